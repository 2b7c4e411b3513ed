#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The tape window on a real X server under openbox, driven by keys: Ctrl+H
# and the system menu's "History..." open it, Enter recalls an entry into
# the calculator's fields, Ctrl+C puts the selected entries' lines on the
# clipboard (xclip reads it), Esc closes the tape and leaves the
# calculator, and after a restart the tape holds the same entries. The
# tape lives in the session's private XDG_STATE_HOME.
#   tape-window.sh VORNIC VORNIC_KEYS
x11_name="tape-window"
vornic=$1
vornic_keys=$2
. "$(dirname "$0")/x11-session.sh"

x11_clipboard_file_is() {
    timeout 5 xclip -o -selection clipboard >"$x11_tmp/clipboard" 2>/dev/null && cmp -s "$x11_tmp/clipboard" "$1"
}

x11_start_server
x11_start_wm openbox
export LC_ALL=C.UTF-8

# An entry of an earlier run.
mkdir -p "$XDG_STATE_HOME/kelvaro"
printf 'kelvaro-tape 1\ne\t9\t\troot\t2\t\t3\t0\n' >"$XDG_STATE_HOME/kelvaro/tape.txt"
x11_start_vornic

# 12.5 ± 0.3 × 4 =, keyed as in the clipboard test: the fields typed, Tab
# to "×" and back.
xdotool type 12.5
xdotool key Tab
xdotool type 0.3
for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13; do xdotool key Tab; done
xdotool key space
for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do xdotool key shift+Tab; done
xdotool type 4
xdotool key Return
"$vornic_keys" --tape 9 Root 2 = >"$x11_tmp/keys" || x11_fail "vornic-keys failed"
"$vornic_keys" --tape value=12.5 error=0.3 × value=4 = >>"$x11_tmp/keys" || x11_fail "vornic-keys failed"
sed -n '2p;4p' "$x11_tmp/keys" >"$x11_tmp/lines"
[ "$(wc -l <"$x11_tmp/lines")" -eq 2 ] || x11_fail "vornic-keys printed no entries"
x11_expect_field "$(sed -n 3p "$x11_tmp/keys" | cut -f1)" "the value after 12.5 ± 0.3 × 4 ="

# Ctrl+H: the tape, the newest entry selected; all of them copied.
xdotool key ctrl+h
tape=$(x11_wait_for_window "Vornic History") || x11_fail "Ctrl+H opened no tape window"
x11_until x11_focus_is "$tape" || x11_fail "the tape window did not take the focus"
xdotool key Home shift+End ctrl+c
x11_until x11_clipboard_file_is "$x11_tmp/lines" \
    || x11_fail "the clipboard holds \"$(cat "$x11_tmp/clipboard")\", not \"$(cat "$x11_tmp/lines")\""
x11_say "Ctrl+H opens the tape; Ctrl+C copies its two lines"

# Enter on the older entry: 3 ± 0 in the calculator's fields; the tape
# stays open.
xdotool key Home Return
xdotool windowactivate --sync "$x11_main" 2>/dev/null || xdotool windowfocus --sync "$x11_main"
x11_until x11_focus_is "$x11_main" || x11_fail "the calculator did not take the focus back"
x11_expect_field 3 "the value recalled from the tape"
xdotool key Tab
x11_expect_field 0 "the error recalled from the tape"
x11_find_window "Vornic History" >/dev/null || x11_fail "Enter closed the tape window"
x11_say "Enter recalls 3 ± 0 into the fields"

# Esc in the tape closes it alone.
xdotool key ctrl+h
x11_until x11_focus_is "$tape" || x11_fail "Ctrl+H did not bring the open tape window back"
xdotool key Escape
x11_wait_until_hidden "$tape" || x11_fail "Esc did not close the tape window"
x11_ended && x11_fail "Esc in the tape window closed the calculator"
x11_find_window Kelvaro >/dev/null || x11_fail "the calculator went with the tape window"

# The system menu from a button (Shift+F10), "h": the tape again.
x11_until x11_focus_is "$x11_main" || x11_fail "the calculator did not take the focus back from the tape"
xdotool key shift+Tab shift+Tab
xdotool key shift+F10
x11_wait_for_windows 2 || x11_fail "Shift+F10 on a button opened no menu"
xdotool key h
tape=$(x11_wait_for_window "Vornic History") || x11_fail "the system menu's History... opened no tape window"
xdotool key Escape
x11_wait_until_hidden "$tape" || x11_fail "Esc did not close the tape window opened from the menu"
x11_say "the system menu's History... opens it, Esc closes it and not the calculator"

# The next run: the same two entries.
x11_until x11_focus_is "$x11_main" || x11_fail "the calculator did not take the focus back"
xdotool key Escape
x11_expect_exit "Esc in the calculator"
x11_start_vornic
xdotool key ctrl+h
tape=$(x11_wait_for_window "Vornic History") || x11_fail "Ctrl+H opened no tape window after the restart"
x11_until x11_focus_is "$tape" || x11_fail "the tape window did not take the focus after the restart"
printf 'x' | xclip -selection clipboard
xdotool key Home shift+End ctrl+c
x11_until x11_clipboard_file_is "$x11_tmp/lines" \
    || x11_fail "after the restart the clipboard holds \"$(cat "$x11_tmp/clipboard")\", not \"$(cat "$x11_tmp/lines")\""
x11_say "after a restart the tape holds the same two entries"
