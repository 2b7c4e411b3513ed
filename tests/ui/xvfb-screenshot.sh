#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Runs the real program on a private X server with the X11 platform: waits
# for the window titled "Kelvaro", saves it as a PNG, opens the About box
# from the system menu (Alt+Space, then "a") and saves that too, closes both
# with Esc and checks that the program ended by itself with status 0.
# Everything it starts, it stops.
x11_name=xvfb-screenshot
vornic=$1
outdir=$2
. "$(dirname "$0")/x11-session.sh"

shot() {
    xwd -id "$1" -silent > "$x11_tmp/shot.xwd"
    convert "xwd:$x11_tmp/shot.xwd" "$2"
    x11_say "saved $2 ($(convert "$2" -format '%wx%h' info:))"
}

x11_need xwd convert
x11_start_server
x11_start_vornic
sleep 0.3
shot "$x11_main" "$outdir/vornic-xvfb.png"

xdotool key alt+space
x11_wait_for_windows 2 || x11_fail "Alt+Space opened no system menu"
xdotool key a
about=$(x11_wait_for_window "About Vornic") || x11_fail "the About box did not open from the system menu"
sleep 0.3
shot "$about" "$outdir/vornic-about-xvfb.png"
xdotool key Escape
x11_wait_until_hidden "$about" || x11_fail "Esc did not close the About box"

xdotool windowfocus --sync "$x11_main"
xdotool key Escape
x11_expect_exit "Esc in the window"
x11_say "window shown, About box opened, both closed by Esc"
