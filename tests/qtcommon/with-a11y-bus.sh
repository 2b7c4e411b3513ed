#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Runs a command the way a screen reader's desktop would: on a private X
# server, with a private session bus and a private accessibility bus (the
# bus launcher and the registry it activates), Qt's accessibility switched on
# and the X11 platform. The command gets DISPLAY, DBUS_SESSION_BUS_ADDRESS and
# XDG_RUNTIME_DIR, and finds the accessibility bus as a desktop's programs
# do, through org.a11y.Bus on the session bus; its status is returned.
# Everything started here is stopped again, by its process id.
#
#   with-a11y-bus.sh COMMAND [ARG...]
set -eu

. "$(dirname "$0")/xvfb.sh"
tmp=$(mktemp -d)
session_pid=""
launcher_pid=""
a11y_pids=""

fail() {
    echo "with-a11y-bus: $*" >&2
    exit 1
}

cleanup() {
    # The launcher stops its own bus and reaps it; whatever of that is left
    # after it (the registry, or the bus) is stopped by its id. Then the
    # session bus and the X server.
    if [ -n "$launcher_pid" ]; then
        kill "$launcher_pid" 2>/dev/null || true
        wait "$launcher_pid" 2>/dev/null || true
    fi
    for pid in $a11y_pids; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $session_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $session_pid $xvfb_pid; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || fail "at-spi-bus-launcher is missing: install at-spi2-core (scripts/install-deps.sh)"
command -v dbus-daemon >/dev/null || fail "dbus-daemon is missing: install dbus-daemon (scripts/install-deps.sh)"

# Waits up to ten seconds for file $1 to have content.
wait_for_file() {
    i=0
    while [ ! -s "$1" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    [ -s "$1" ]
}

mkdir -m 700 "$tmp/runtime"
XDG_RUNTIME_DIR="$tmp/runtime"
export XDG_RUNTIME_DIR

xvfb_start "$tmp" || fail "$xvfb_error"

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$tmp/session" >"$tmp/session.log" 2>&1 &
session_pid=$!
wait_for_file "$tmp/session" || fail "the session bus did not start: $(cat "$tmp/session.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$tmp/session")
export DBUS_SESSION_BUS_ADDRESS

# The registry it starts makes the keys of Atspi.generate_keyboard_event on
# this display.
"$launcher" --launch-immediately >"$tmp/launcher.log" 2>&1 &
launcher_pid=$!
# The launcher owns org.a11y.Bus on the session bus once its own bus runs.
i=0
AT_SPI_BUS_ADDRESS=""
while [ $i -lt 100 ]; do
    AT_SPI_BUS_ADDRESS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || true
    [ -n "$AT_SPI_BUS_ADDRESS" ] && break
    kill -0 "$launcher_pid" 2>/dev/null || break
    sleep 0.1
    i=$((i + 1))
done
[ -n "$AT_SPI_BUS_ADDRESS" ] || fail "the accessibility bus did not start: $(cat "$tmp/launcher.log")"
# Not exported: Qt 6.4 given the address in AT_SPI_BUS_ADDRESS connects
# before its bridge listens, and never switches accessibility on.
unset AT_SPI_BUS_ADDRESS
a11y_pids=$(pgrep -P "$launcher_pid" 2>/dev/null || true)

unset WAYLAND_DISPLAY QT_QPA_PLATFORM || true
QT_QPA_PLATFORM=xcb
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON

status=0
"$@" || status=$?
# The registry was activated on the launcher's bus; it is a child of that
# bus's daemon.
for pid in $a11y_pids; do
    a11y_pids="$a11y_pids $(pgrep -P "$pid" 2>/dev/null || true)"
done
exit $status
