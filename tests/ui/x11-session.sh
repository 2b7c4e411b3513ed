# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Sourced by the tests that drive the real program on a private X server as a
# user would: keys go in through the X server (xdotool), so the keyboard
# layout and the window manager, if any, see them first. A field is read the
# way a user could: Ctrl+A in it makes its text the primary selection, and
# xclip reads that. Everything started here is stopped on exit.
#
# The test sets x11_name before sourcing this file.
set -eu

. "$(dirname "$0")/../qtcommon/xvfb.sh"
x11_tmp=$(mktemp -d)
x11_pids=""
x11_vornic_pid=""

# Asks a process to stop, and makes it after three seconds: xfwm4 now and
# then hangs in its own SIGTERM handling.
x11_stop() {
    kill "$1" 2>/dev/null || return 0
    i=0
    while kill -0 "$1" 2>/dev/null && [ $i -lt 30 ]; do
        sleep 0.1
        i=$((i + 1))
    done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

x11_cleanup() {
    # The program first, then the window manager and its bus, then the server.
    for pid in $x11_vornic_pid $x11_pids $xvfb_pid; do
        x11_stop "$pid"
    done
    rm -rf "$x11_tmp"
}
trap x11_cleanup EXIT

x11_fail() {
    echo "$x11_name: $*" >&2
    [ -s "$x11_tmp/vornic.err" ] && sed 's/^/vornic: /' "$x11_tmp/vornic.err" >&2
    [ -s "$x11_tmp/wm.log" ] && sed 's/^/window manager: /' "$x11_tmp/wm.log" >&2
    exit 1
}

x11_say() {
    echo "$x11_name: $*"
}

# Every tool these tests use; a missing one fails the test.
x11_need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || x11_fail "$tool is not installed (scripts/install-deps.sh installs it)"
    done
}

# Retries a command every tenth of a second for up to ten seconds.
x11_until() {
    i=0
    while [ $i -lt 100 ]; do
        "$@" && return 0
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

x11_start_server() {
    x11_need Xvfb xdotool xwininfo xprop xclip
    # The tests own this server: start it on its own, without a session's
    # settings leaking in.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE || true
    mkdir -p "$x11_tmp/config" "$x11_tmp/runtime"
    chmod 700 "$x11_tmp/runtime"
    XDG_CONFIG_HOME="$x11_tmp/config"
    XDG_RUNTIME_DIR="$x11_tmp/runtime"
    XDG_STATE_HOME="$x11_tmp/state"
    export XDG_CONFIG_HOME XDG_RUNTIME_DIR XDG_STATE_HOME
    xvfb_start "$x11_tmp" || x11_fail "$xvfb_error"
    # Keys must reach the focused window, not the one under the pointer.
    xdotool mousemove 1023 767
}

x11_wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts openbox with its stock key bindings, or xfwm4, and waits until it
# manages the screen.
x11_start_wm() {
    x11_need "$1"
    case "$1" in
    openbox)
        [ -f /etc/xdg/openbox/rc.xml ] || x11_fail "openbox has no /etc/xdg/openbox/rc.xml"
        openbox --config-file /etc/xdg/openbox/rc.xml >"$x11_tmp/wm.log" 2>&1 &
        x11_pids="$! $x11_pids"
        ;;
    xfwm4)
        # xfwm4 keeps its settings on a session bus: a private one, so that
        # nothing autostarts a bus of its own.
        x11_need dbus-daemon
        dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 \
            4>"$x11_tmp/bus" 5>"$x11_tmp/bus.pid" || x11_fail "dbus-daemon did not start"
        x11_pids="$(cat "$x11_tmp/bus.pid") $x11_pids"
        DBUS_SESSION_BUS_ADDRESS=$(cat "$x11_tmp/bus")
        export DBUS_SESSION_BUS_ADDRESS
        xfwm4 --compositor=off --sm-client-disable >"$x11_tmp/wm.log" 2>&1 &
        x11_pids="$! $x11_pids"
        ;;
    esac
    x11_until x11_wm_running || x11_fail "$1 did not start"
}

# Starts the program and waits for its window; x11_main is its id.
x11_start_vornic() {
    "$vornic" 2>"$x11_tmp/vornic.err" &
    x11_vornic_pid=$!
    # Up to thirty seconds while it runs: a sanitized build on a loaded
    # machine starts slowly. One that ends first says how it ended.
    tries=0
    until x11_main=$(x11_wait_for_window Kelvaro); do
        tries=$((tries + 1))
        if ! kill -0 "$x11_vornic_pid" 2>/dev/null; then
            status=0
            wait "$x11_vornic_pid" || status=$?
            x11_vornic_pid=""
            x11_fail "the program ended with status $status before its window appeared"
        fi
        [ $tries -lt 3 ] || x11_fail "no window titled Kelvaro appeared"
    done
    xdotool windowfocus --sync "$x11_main" || x11_fail "the window did not take the focus"
}

x11_find_window() {
    id=$(xwininfo -root -tree 2>/dev/null | grep -F " \"$1\": " | awk '{ print $1; exit }')
    [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"
}

# Waits for a shown window with this exact title and prints its id.
x11_wait_for_window() {
    x11_until x11_find_window "$1"
}

x11_is_hidden() {
    ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

x11_wait_until_hidden() {
    x11_until x11_is_hidden "$1"
}

# The program's shown windows: its window, and a menu or box while one is up.
x11_count_windows() {
    xdotool search --onlyvisible --class vornic 2>/dev/null | wc -l
}

x11_has_windows() {
    [ "$(x11_count_windows)" -eq "$1" ]
}

x11_wait_for_windows() {
    x11_until x11_has_windows "$1"
}

x11_focus_is() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(printf '%d' "$1")" ]
}

# Whether the window manager holds $1 for the active window: its own key
# bindings (openbox's Alt+Space) act on that one, which it may learn of a
# moment after the window took the focus.
x11_active_is() {
    active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# //p')
    [ -n "$active" ] && [ "$(printf '%d' "$active")" = "$(printf '%d' "$1")" ]
}

x11_primary_is() {
    [ "$(timeout 5 xclip -o -selection primary 2>/dev/null || true)" = "$1" ]
}

# Selects all of the focused field, waits until it reads $1, and puts the
# caret back at its end.
x11_expect_field() {
    xdotool key ctrl+a
    x11_until x11_primary_is "$1" \
        || x11_fail "the focused field shows \"$(timeout 5 xclip -o -selection primary 2>/dev/null || true)\", not \"$1\" ($2)"
    xdotool key End
}

x11_ended() {
    ! kill -0 "$x11_vornic_pid" 2>/dev/null
}

# Waits for the program to end by itself and checks its status is 0.
x11_expect_exit() {
    x11_until x11_ended || x11_fail "the window did not close ($1)"
    status=0
    wait "$x11_vornic_pid" || status=$?
    x11_vornic_pid=""
    [ "$status" -eq 0 ] || x11_fail "vornic exited with status $status"
}

# Shown top-level windows that are not the program's: a window manager's
# frames and menus.
x11_count_others() {
    all=$(xdotool search --maxdepth 1 --onlyvisible --name '' 2>/dev/null | wc -l)
    ours=$(xdotool search --maxdepth 1 --onlyvisible --class vornic 2>/dev/null | wc -l)
    echo $((all - ours))
}

x11_others_are() {
    [ "$(x11_count_others)" -eq "$1" ]
}
