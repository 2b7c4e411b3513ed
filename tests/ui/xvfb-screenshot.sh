#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Runs the real program on a private X server with the X11 platform: waits
# for the window titled "Kelvaro", saves it as a PNG, opens the About box
# from the system menu (Alt+Space, then "a") and saves that too, closes both
# with Esc and checks that the program ended by itself with status 0.
# Everything it starts, it stops.
set -eu
vornic=$1
outdir=$2
tmp=$(mktemp -d)
xvfb_pid=""
vornic_pid=""
cleanup() {
    [ -n "$vornic_pid" ] && kill "$vornic_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "xvfb-screenshot: $*" >&2
    [ -s "$tmp/vornic.err" ] && sed 's/^/vornic: /' "$tmp/vornic.err" >&2
    exit 1
}

# Waits up to ten seconds for a top-level window with this exact title and
# prints its id.
wait_for_window() {
    i=0
    while [ $i -lt 100 ]; do
        id=$(xwininfo -root -tree 2>/dev/null | grep -F " \"$1\": " | awk '{ print $1; exit }')
        if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            echo "$id"
            return 0
        fi
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

# Waits up to ten seconds for the program's second visible window: the
# system menu, a popup without a title.
wait_for_menu() {
    i=0
    while [ $i -lt 100 ]; do
        [ "$(xdotool search --onlyvisible --class vornic 2>/dev/null | wc -l)" -ge 2 ] && return 0
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

# Waits up to ten seconds until window $1 is no longer shown.
wait_until_hidden() {
    i=0
    while [ $i -lt 100 ]; do
        xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

shot() {
    xwd -id "$1" -silent > "$tmp/shot.xwd"
    convert "xwd:$tmp/shot.xwd" "$2"
    echo "xvfb-screenshot: saved $2 ($(convert "$2" -format '%wx%h' info:))"
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
i=0
while [ ! -s "$tmp/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -s "$tmp/display" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
DISPLAY=":$(cat "$tmp/display")"
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY || true

"$vornic" 2>"$tmp/vornic.err" &
vornic_pid=$!

main=$(wait_for_window Kelvaro) || fail "no window titled Kelvaro appeared"
sleep 0.3
shot "$main" "$outdir/vornic-xvfb.png"

xdotool windowfocus --sync "$main"
xdotool key alt+space
wait_for_menu || fail "Alt+Space opened no system menu"
xdotool key a
about=$(wait_for_window "About Vornic") || fail "the About box did not open from the system menu"
sleep 0.3
shot "$about" "$outdir/vornic-about-xvfb.png"
xdotool key Escape
wait_until_hidden "$about" || fail "Esc did not close the About box"

xdotool windowfocus --sync "$main"
xdotool key Escape
i=0
while kill -0 "$vornic_pid" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
kill -0 "$vornic_pid" 2>/dev/null && fail "Esc did not close the window"
status=0
wait "$vornic_pid" || status=$?
vornic_pid=""
[ "$status" -eq 0 ] || fail "vornic exited with status $status"
echo "xvfb-screenshot: window shown, About box opened, both closed by Esc"
