#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Runs a test program on a private X server with the X11 platform, for what
# the offscreen platform lacks (the primary selection, real X11 clipboard
# ownership), and returns its status. Stops the server it started.
set -eu
tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
i=0
while [ ! -s "$tmp/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
if [ ! -s "$tmp/display" ]; then
    echo "on-xvfb: Xvfb did not start: $(cat "$tmp/xvfb.log")" >&2
    exit 1
fi
status=0
env -u WAYLAND_DISPLAY DISPLAY=":$(cat "$tmp/display")" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit $status
