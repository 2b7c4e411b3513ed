#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Without a window manager nobody but the program gives the focus back when
# one of its boxes closes: after the About box and the manual that F1 opens
# (help-window.sh does the same for the "Failed to launch help." box), the
# window they were opened from has the X input focus again,
# and typing reaches the field that had it (the error field here, not the
# first one).
x11_name=focus-back
vornic=$1
. "$(dirname "$0")/x11-session.sh"

x11_start_server
x11_start_vornic
x11_wm_running && x11_fail "a window manager runs on the private server"
xdotool type 1
xdotool key Tab
xdotool type 2

xdotool key alt+space
x11_wait_for_windows 2 || x11_fail "Alt+Space opened no system menu"
xdotool key a
about=$(x11_wait_for_window "About Vornic") || x11_fail "the About box did not open"
xdotool key Escape
x11_wait_until_hidden "$about" || x11_fail "Esc did not close the About box"
x11_until x11_focus_is "$x11_main" || x11_fail "the window did not get the focus back from the About box"
xdotool type 7
x11_expect_field 27 "typed after the About box closed"
x11_say "About box, Esc, 7: the error field shows 27"

xdotool key F1
help=$(x11_wait_for_window "Kelvaro Help") || x11_fail "F1 did not open the manual"
xdotool key Escape
x11_wait_until_hidden "$help" || x11_fail "Esc did not close the manual"
x11_until x11_focus_is "$x11_main" || x11_fail "the window did not get the focus back from the manual"
xdotool type 8
x11_expect_field 278 "typed after the manual closed"
x11_say "manual, Esc, 8: the error field shows 278"
