#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Runs a test program on a private X server with the X11 platform, for what
# the offscreen platform lacks (the primary selection, real X11 clipboard
# ownership), and returns its status. Stops the server it started.
set -eu
. "$(dirname "$0")/xvfb.sh"
tmp=$(mktemp -d)
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

if ! xvfb_start "$tmp"; then
    echo "on-xvfb: $xvfb_error" >&2
    exit 1
fi
status=0
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" || status=$?
exit $status
