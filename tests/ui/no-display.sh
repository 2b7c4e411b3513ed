#!/bin/sh
# Without a display the program says so in one line and exits with status 1,
# instead of the toolkit's abort.
set -u
vornic=$1
tail='; the tests run without one on QT_QPA_PLATFORM=offscreen'

# expect WHAT LINE ENV...: runs vornic with the environment changed by ENV
expect() {
    what=$1
    line=$2
    shift 2
    err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$vornic" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [ "$err" != "$line$tail" ]; then
        echo "no-display: $what: status $status, standard error:" >&2
        printf '%s\n' "$err" >&2
        exit 1
    fi
}

expect "DISPLAY not set" 'vornic: cannot open a window: no display (DISPLAY is not set)' -u DISPLAY
expect "unreachable display" 'vornic: cannot open a window: the display ":7777" cannot be reached' DISPLAY=:7777
echo "no-display: one line and status 1"
