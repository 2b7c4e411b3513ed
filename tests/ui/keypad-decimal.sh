#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The keypad's decimal key types the point in both fields, whatever the
# keyboard layout gives it, while the main keyboard's comma stays a comma.
# Keys are sent as key codes, so the layout decides what they mean:
#   keypad-decimal.sh VORNIC LAYOUT OPTION COMMA-KEYCODE
# with OPTION "-" for none and COMMA-KEYCODE the main keyboard's "," key.
x11_name="keypad-decimal $2"
vornic=$1
layout=$2
option=$3
comma=$4
. "$(dirname "$0")/x11-session.sh"
x11_need setxkbmap

x11_start_server
if [ "$option" = - ]; then
    setxkbmap -layout "$layout" || x11_fail "setxkbmap -layout $layout failed"
else
    setxkbmap -layout "$layout" -option "$option" || x11_fail "setxkbmap -layout $layout -option $option failed"
fi
x11_start_vornic
# A fresh server starts with Num Lock off; the keypad types digits with it on.
xdotool key Num_Lock

# Keypad 1, decimal, 5 (evdev codes + 8); then the main keyboard's comma.
xdotool key 87 91 84
x11_expect_field 1.5 "keypad 1, decimal, 5 in the value field"
xdotool key "$comma"
x11_expect_field 1.5, "the main keyboard's comma after it"
xdotool key Tab 88 91 84
x11_expect_field 2.5 "keypad 2, decimal, 5 in the error field"
x11_say "keypad 1 decimal 5 types 1.5, the main comma types \",\", in both fields"
