#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# What Orca says, as text: runs Orca against the real window on private
# X, session and accessibility buses, with a private speech-dispatcher
# whose output module appends each spoken text to a file instead of
# sounding it (Orca's own debug file is not flushed, and without a sound
# device its speech would block). Plays a fixed tour of the window with
# xdotool and prints every spoken line, with "===" lines saying what was
# done. Not part of `make test`: it needs orca and speech-dispatcher, and
# Orca's timing is its own.
#
#   tests/ui/orca-speech.sh build/vornic
set -eu

if [ -z "${ORCA_SPEECH_ON_BUS:-}" ]; then
    ORCA_SPEECH_ON_BUS=1 exec "$(dirname "$0")/../qtcommon/with-a11y-bus.sh" "$0" "$@"
fi

vornic=$1
for tool in orca speech-dispatcher xdotool; do
    command -v "$tool" >/dev/null || { echo "orca-speech: $tool is missing" >&2; exit 1; }
done
tmp=$(mktemp -d)
speechd_pid=""
orca_pid=""
vornic_pid=""
cleanup() {
    for pid in $vornic_pid $orca_pid $speechd_pid; do kill "$pid" 2>/dev/null || true; done
    for pid in $vornic_pid $orca_pid $speechd_pid; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT

speech=$tmp/speech.txt
: >"$speech"
mkdir -p "$tmp/speechd/modules" "$tmp/orca"
cat >"$tmp/speechd/speechd.conf" <<EOF
LogLevel 3
LogDir "$tmp"
DefaultModule text
DefaultLanguage "en"
AddModule "text" "sd_generic" "text.conf"
AudioOutputMethod "libao"
EOF
cat >"$tmp/speechd/modules/text.conf" <<EOF
GenericExecuteSynth "echo \\'\$DATA\\' >> $speech"
AddVoice "en" "MALE1" "text"
DefaultVoice "text"
GenericLanguage "en" "en" "utf-8"
EOF
# libao's null driver: no sound device is needed or touched.
printf 'default_driver=null\nquiet\n' >"$tmp/.libao"
HOME=$tmp speech-dispatcher -s -t 0 -c unix_socket -S "$tmp/speechd.sock" -C "$tmp/speechd" \
    -m /usr/lib/speech-dispatcher-modules -L "$tmp" >"$tmp/speechd.out" 2>&1 &
speechd_pid=$!
i=0
while [ ! -S "$tmp/speechd.sock" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -S "$tmp/speechd.sock" ] || { echo "orca-speech: speech-dispatcher did not start" >&2; exit 1; }
SPEECHD_ADDRESS=unix_socket:$tmp/speechd.sock
export SPEECHD_ADDRESS

orca -u "$tmp/orca" >"$tmp/orca.out" 2>&1 &
orca_pid=$!
i=0
while ! grep -q "Screen reader on" "$speech" && [ $i -lt 200 ]; do sleep 0.1; i=$((i + 1)); done
grep -q "Screen reader on" "$speech" || { echo "orca-speech: Orca did not start: $(cat "$tmp/orca.out")" >&2; exit 1; }

say() { echo "=== $*" >>"$speech"; }
# Orca speaks from its own thread; each step leaves it a moment.
key() { xdotool key "$@"; sleep 1.2; }
type_text() { xdotool type --delay 120 "$1"; sleep 1; }
tabs() { n=$1; while [ "$n" -gt 1 ]; do xdotool key "$2"; sleep 0.3; n=$((n - 1)); done; key "$2"; }

say "vornic starts"
"$vornic" &
vornic_pid=$!
sleep 3
say "type 12.5, Tab, type 0.35"
type_text 12.5
key Tab
type_text 0.35
say "Shift+Tab into the value field holding 12.5"
key shift+Tab
say "Tab into the error field holding 0.35"
key Tab
say "Tab to the key 1, Space"
key Tab
key space
say "Tab on to the key plus or minus, Space, Space"
tabs 17 Tab
key space
key space
say "Shift+Tab to multiply, Space"
tabs 5 shift+Tab
key space
say "Shift+Tab back to the value field, type 2, Tab, type 0.05, Enter (=)"
tabs 14 shift+Tab
type_text 2
key Tab
type_text 0.05
key Return
say "Tab to memory store, Space; Tab to memory recall, Space; Tab to Clear (Shift+Tab 2), Space"
tabs 20 Tab
key space
key Tab
key space
tabs 2 shift+Tab
key space
say "Alt+Space, a: the About box"
key alt+space
key a
sleep 1.5
say "Esc"
key Escape
cat "$speech"
