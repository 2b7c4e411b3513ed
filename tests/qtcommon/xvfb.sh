# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Sourced by the scripts that run a test on a private X server of their own.
#
#   xvfb_start SCRATCHDIR [SCREEN] || fail "$xvfb_error"
#
# Starts Xvfb on a display it picks itself (-displayfd), SCREEN 1024x768x24
# unless given, and exports DISPLAY once the server takes connections. Its
# output goes to SCRATCHDIR/xvfb.log. xvfb_pid is the server's pid from the
# moment it starts, success or not: the caller's cleanup stops it. On failure
# the status is 1 and xvfb_error is one line that names the cause, then the
# server's log.
#
# -noreset: the server would reset whenever its last client leaves, and
# refuse the next one for a moment (a helper starting just then), and a
# keyboard layout set by a client that has gone would go with it.

xvfb_pid=""
xvfb_error=""

xvfb_start() {
    xvfb_dir=$1
    xvfb_screen=${2:-1024x768x24}
    for xvfb_tool in Xvfb:xvfb xprop:x11-utils; do
        command -v "${xvfb_tool%%:*}" >/dev/null 2>&1 || {
            xvfb_error="${xvfb_tool%%:*} is missing: install ${xvfb_tool#*:} (scripts/install-deps.sh)"
            return 1
        }
    done
    # The display the server reports is checked to take connections; if it
    # does not, another server is started, three in all.
    xvfb_attempt=0
    while :; do
        xvfb_attempt=$((xvfb_attempt + 1))
        : >"$xvfb_dir/display"
        Xvfb -displayfd 3 -screen 0 "$xvfb_screen" -nolisten tcp -noreset \
            3>"$xvfb_dir/display" >"$xvfb_dir/xvfb.log" 2>&1 &
        xvfb_pid=$!
        # Up to 20 s for the display number, unless the server ends first.
        xvfb_i=0
        until grep -q '^[0-9][0-9]*$' "$xvfb_dir/display" 2>/dev/null; do
            if ! kill -0 "$xvfb_pid" 2>/dev/null; then
                xvfb_status=0
                wait "$xvfb_pid" 2>/dev/null || xvfb_status=$?
                xvfb_pid=""
                xvfb_error="Xvfb did not start: it ended with status $xvfb_status: $(cat "$xvfb_dir/xvfb.log")"
                return 1
            fi
            if [ $xvfb_i -ge 200 ]; then
                xvfb_error="Xvfb did not start: no display number after 20 s: $(cat "$xvfb_dir/xvfb.log")"
                return 1
            fi
            sleep 0.1
            xvfb_i=$((xvfb_i + 1))
        done
        xvfb_display=":$(cat "$xvfb_dir/display")"
        xvfb_i=0
        until DISPLAY=$xvfb_display xprop -root >/dev/null 2>&1; do
            xvfb_i=$((xvfb_i + 1))
            [ $xvfb_i -ge 50 ] && break
            sleep 0.1
        done
        if [ $xvfb_i -lt 50 ]; then
            DISPLAY=$xvfb_display
            export DISPLAY
            return 0
        fi
        if [ $xvfb_attempt -ge 3 ]; then
            xvfb_error="Xvfb on $xvfb_display takes no connections after 5 s, three servers tried: $(cat "$xvfb_dir/xvfb.log")"
            return 1
        fi
        # Xvfb ends on TERM, as the callers' cleanups expect too.
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
}
