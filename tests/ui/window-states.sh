#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The window has a fixed size, and keeps it when the window manager is asked
# to make it full screen or maximised (wmctrl, as a window menu would):
#   window-states.sh VORNIC openbox|xfwm4
x11_name="window-states $2"
vornic=$1
. "$(dirname "$0")/x11-session.sh"
x11_need wmctrl

x11_start_server
x11_start_wm "$2"
x11_start_vornic

size() {
    xwininfo -id "$x11_main" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w "x" h }'
}

has_state() {
    xprop -id "$x11_main" _NET_WM_STATE | grep -q "_NET_WM_STATE_$1"
}

refused() {
    ! has_state FULLSCREEN && ! has_state MAXIMIZED_VERT && ! has_state MAXIMIZED_HORZ && [ "$(size)" = "$fixed" ]
}

fixed=$(size)
for state in fullscreen maximized_vert,maximized_horz; do
    wmctrl -i -r "$x11_main" -b "add,$state" || x11_fail "wmctrl could not ask for $state"
    # The window manager takes requests in order: once "above" shows, it
    # has made the window $state, and the program has been told.
    wmctrl -i -r "$x11_main" -b add,above
    x11_until has_state ABOVE || x11_fail "$2 did not take a later request (above) after $state: $(xprop -id "$x11_main" _NET_WM_STATE)"
    x11_until refused || x11_fail "the window took $state: size $(size), $(xprop -id "$x11_main" _NET_WM_STATE)"
    wmctrl -i -r "$x11_main" -b remove,above
    x11_until eval '! has_state ABOVE' || x11_fail "$2 did not take the request to drop \"above\""
    x11_say "asked for $state, the window stays $fixed"
done
