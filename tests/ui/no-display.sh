#!/bin/sh
# Without a display the program says so in one line and exits with status 1,
# instead of the toolkit's abort.
set -u
vornic=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$vornic" 2>&1 >/dev/null)
status=$?
expected='vornic: cannot open a window: no display (DISPLAY is not set); the tests run without one on QT_QPA_PLATFORM=offscreen'
if [ "$status" -ne 1 ] || [ "$err" != "$expected" ]; then
    echo "no-display: status $status, standard error:" >&2
    printf '%s\n' "$err" >&2
    exit 1
fi
err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:7777 "$vornic" 2>&1 >/dev/null)
status=$?
expected='vornic: cannot open a window: the display ":7777" cannot be reached; the tests run without one on QT_QPA_PLATFORM=offscreen'
if [ "$status" -ne 1 ] || [ "$err" != "$expected" ]; then
    echo "no-display: unreachable display: status $status, standard error:" >&2
    printf '%s\n' "$err" >&2
    exit 1
fi
echo "no-display: one line and status 1"
