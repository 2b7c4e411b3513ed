#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The system menu from the keyboard under a real window manager (openbox),
# which keeps Alt+Space for its own window menu: Shift+F10 on a button opens
# the program's menu and "a" its About box; in a field Shift+F10 opens the
# field's edit menu; the Menu key opens the system menu with its first item,
# Close, selected.
x11_name=system-menu-keys
vornic=$1
. "$(dirname "$0")/x11-session.sh"

x11_start_server
x11_start_wm openbox
x11_start_vornic
others=$(x11_count_others)

# Alt+Space is openbox's: its menu opens, ours does not, and Esc closes it
# without reaching the window.
# On a loaded machine openbox may take in the window, or grab its keys,
# a moment after the window shows: a key it missed is pressed again, up
# to five times two seconds apart.
x11_until x11_active_is "$x11_main" || x11_fail "openbox did not make the window its active one"
menu_opened() {
    i=0
    while [ $i -lt 20 ]; do
        x11_others_are $((others + 1)) && return 0
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}
tries=0
until xdotool key alt+space && menu_opened; do
    tries=$((tries + 1))
    [ $tries -lt 5 ] || x11_fail "Alt+Space opened no window menu of openbox"
done
x11_has_windows 1 || x11_fail "Alt+Space reached the program under openbox"
xdotool key Escape
x11_until x11_others_are "$others" || x11_fail "Esc did not close openbox's window menu"
x11_ended && x11_fail "the Esc for openbox's menu closed the window"
x11_say "Alt+Space opens openbox's window menu, and Esc closes it"

# Tab, Tab: past the error field and the disabled Copy, onto the key "1".
x11_until x11_focus_is "$x11_main" || x11_fail "the window lost the focus to openbox's menu"
xdotool key Tab Tab
xdotool key shift+F10
x11_wait_for_windows 2 || x11_fail "Shift+F10 on a button opened no menu"
xdotool key a
about=$(x11_wait_for_window "About Vornic") || x11_fail "Shift+F10, a did not open the About box"
xdotool key Escape
x11_wait_until_hidden "$about" || x11_fail "Esc did not close the About box"
x11_say "Shift+F10 on a button, a: the About box; Esc closes it"

# Back into the value field: Shift+F10 there is the field's menu, whose "a"
# selects all.
x11_until x11_focus_is "$x11_main" || x11_fail "the window did not get the focus back from the About box"
xdotool key shift+Tab shift+Tab
xdotool type 12
xdotool key shift+F10
x11_wait_for_windows 2 || x11_fail "Shift+F10 in a field opened no menu"
xdotool key a
x11_until x11_primary_is 12 || x11_fail "Shift+F10, a in the value field did not select its text"
x11_wait_for_windows 1 || x11_fail "the field's menu did not close"
x11_find_window "About Vornic" >/dev/null && x11_fail "Shift+F10 in a field opened the system menu"
x11_say "Shift+F10 in the value field, a: Select All of the field's own menu"

# The Menu key on a button; its first item is selected, so Enter is Close.
xdotool key Tab Tab
xdotool key Menu
x11_wait_for_windows 2 || x11_fail "the Menu key on a button opened no menu"
xdotool key Return
x11_expect_exit "Menu, Enter should choose Close, the first item"
x11_say "the Menu key on a button opens the system menu at Close: Enter closes the window"
