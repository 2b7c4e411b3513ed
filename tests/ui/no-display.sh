#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# When no window system can be started the program says which one it tried
# and what to do, in one line, and exits with status 1, instead of the
# toolkit's abort. The toolkit's start-up warnings it held back are printed
# as the toolkit prints them.
set -u
vornic=$1
tmp=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
point='; point it at one with DISPLAY (X11) or WAYLAND_DISPLAY (Wayland), or choose with QT_QPA_PLATFORM=xcb or QT_QPA_PLATFORM=wayland'
choose='; choose QT_QPA_PLATFORM=xcb (X11) or QT_QPA_PLATFORM=wayland, or leave it unset'

# expect WHAT LINE ENV... [-- ARGS]: runs vornic with the environment changed
# by ENV; its standard error must be exactly LINE, its status 1.
expect() {
    what=$1
    line=$2
    shift 2
    err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [ "$err" != "$line" ]; then
        echo "no-display: $what: status $status, standard error:" >&2
        printf '%s\n' "$err" >&2
        echo "no-display: expected:" >&2
        printf '%s\n' "$line" >&2
        exit 1
    fi
}

expect "DISPLAY not set" "vornic: cannot open a window: no X11 display is set (DISPLAY is empty)$point" \
    -u DISPLAY "$vornic"
expect "unreachable display" "vornic: cannot open a window: the X11 display \":7777\" cannot be reached$point" \
    DISPLAY=:7777 "$vornic"
expect "unreachable Wayland socket" \
    "vornic: cannot open a window: the Wayland socket \"$tmp/no-such-socket\" cannot be reached$point" \
    QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$tmp" WAYLAND_DISPLAY=no-such-socket "$vornic"
expect "both tried" "vornic: cannot open a window: the Wayland socket \"$tmp/no-such-socket\" cannot be reached, and the X11 display \":7777\" cannot be reached$point" \
    "QT_QPA_PLATFORM=wayland;xcb" XDG_RUNTIME_DIR="$tmp" WAYLAND_DISPLAY=no-such-socket DISPLAY=:7777 "$vornic"
expect "unknown QT_QPA_PLATFORM" "vornic: cannot open a window: there is no window system \"bogus\"$choose" \
    QT_QPA_PLATFORM=bogus "$vornic"
expect "unknown -platform" "vornic: cannot open a window: there is no window system \"bogus\"$choose" \
    DISPLAY=:7777 "$vornic" -platform bogus

# A start-up warning without a category, replayed once the window system is
# up: exactly Qt's text, nothing in front of it.
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/proc/no-such-dir "$vornic" 2>"$tmp/err" >/dev/null &
pid=$!
want="QStandardPaths: error creating runtime directory '/proc/no-such-dir' (No such file or directory)"
i=0
while ! grep -qxF "$want" "$tmp/err" && kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""
if ! grep -qxF "$want" "$tmp/err" || grep -q '^: ' "$tmp/err"; then
    echo "no-display: the held start-up warning was not replayed as Qt prints it:" >&2
    cat "$tmp/err" >&2
    exit 1
fi
echo "no-display: one line and status 1; held warnings replayed as Qt prints them"
