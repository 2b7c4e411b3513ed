#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The calculator window on Wayland: starts a headless weston of its own (its
# own runtime folder and socket), records the protocol with weston-debug,
# runs the window program there (vornic-wayland-window clicks keys, compares
# with vornic-keys, takes a screenshot and presses Esc) and checks that the
# window asked for the app id org.kelvaro.Kelvaro and its fixed size, and
# ended with status 0. A weston that cannot start fails the test.
#   wayland.sh VORNIC_WAYLAND_WINDOW VORNIC_KEYS
set -eu
window_program=$1
keys_program=$2
tmp=$(mktemp -d)
runtime=$tmp/runtime
mkdir -m 700 "$runtime"
weston_pid=""
debug_pid=""
cleanup() {
    [ -n "$debug_pid" ] && kill "$debug_pid" 2>/dev/null && wait "$debug_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "wayland: $*" >&2
    [ -s "$tmp/weston.log" ] && tail -n 20 "$tmp/weston.log" | sed 's/^/weston: /' >&2
    exit 1
}

unset DISPLAY QT_QPA_PLATFORM || true
export XDG_RUNTIME_DIR="$runtime"
export WAYLAND_DISPLAY="kelvaro-test-$$"

# --debug lets weston-debug and weston-screenshooter in; no idle blanking.
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --debug --idle-time=0 \
    --log="$tmp/weston.log" >"$tmp/weston.out" 2>&1 &
weston_pid=$!
i=0
while [ ! -S "$runtime/$WAYLAND_DISPLAY" ] && kill -0 "$weston_pid" 2>/dev/null && [ $i -lt 100 ]; do
    sleep 0.1
    i=$((i + 1))
done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(cat "$tmp/weston.out")"

# The protocol as weston sees it. Recording has begun once a client that
# comes after it (weston-info) shows up in it.
weston-debug proto >"$tmp/proto.log" 2>"$tmp/debug.err" &
debug_pid=$!
i=0
while ! grep -q 'get_registry' "$tmp/proto.log" 2>/dev/null; do
    kill -0 "$debug_pid" 2>/dev/null || fail "weston-debug did not start: $(cat "$tmp/debug.err")"
    [ $i -lt 50 ] || fail "weston-debug recorded nothing"
    weston-info >/dev/null 2>&1 || fail "weston-info cannot reach weston"
    sleep 0.1
    i=$((i + 1))
done

status=0
QT_QPA_PLATFORM=wayland "$window_program" "$keys_program" >"$tmp/window.out" 2>"$tmp/window.err" || status=$?
cat "$tmp/window.out"
if [ "$status" -ne 0 ]; then
    sed 's/^/vornic: /' "$tmp/window.err" >&2
    fail "the window program ended with status $status"
fi

size=$(sed -n 's/^wayland-window: size \([0-9]*\)x\([0-9]*\)$/\1, \2/p' "$tmp/window.out")
[ -n "$size" ] || fail "the window program gave no size"
grep -qF 'set_app_id("org.kelvaro.Kelvaro")' "$tmp/proto.log" ||
    fail "the window did not ask for the app id org.kelvaro.Kelvaro: $(grep -F set_app_id "$tmp/proto.log")"
grep -qF "set_min_size($size)" "$tmp/proto.log" && grep -qF "set_max_size($size)" "$tmp/proto.log" ||
    fail "the window did not ask for its fixed size ($size): $(grep -F _size "$tmp/proto.log")"
echo "wayland: mapped as org.kelvaro.Kelvaro at a fixed $size, keys and screenshot as expected, Esc ended it"
