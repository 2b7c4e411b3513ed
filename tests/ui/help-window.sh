#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# F1 on a private X server, as a user presses it:
#     help-window.sh VORNIC MANUAL-FOLDER OUTDIR none|openbox
# The program and its manual are copied into a prefix of their own, laid out
# as an installation (bin/vornic, share/kelvaro/manual.html). F1 in the
# calculator and in the About box opens the manual, saved as
# OUTDIR/vornic-help-calculator-WM.png and OUTDIR/vornic-help-about-WM.png;
# the two show different topics. With the manual removed, and with a
# folder in its place, F1 says "Failed to launch help." instead. After each
# window closes the focus is back where it was.
x11_name=help-window
manual_folder=$2
outdir=$3
wm=$4
. "$(dirname "$0")/x11-session.sh"
x11_name="help-window ($wm)"

shot() {
    xwd -id "$1" -silent > "$x11_tmp/shot.xwd"
    convert "xwd:$x11_tmp/shot.xwd" "$2"
    x11_say "saved $2 ($(convert "$2" -format '%wx%h' info:))"
}

# F1 opens the manual; shot NAME of it; Esc closes it and gives the focus
# back to window $1.
expect_manual() {
    xdotool key F1
    help=$(x11_wait_for_window "Kelvaro Help") || x11_fail "F1 did not open the manual ($2)"
    sleep 0.5
    shot "$help" "$outdir/vornic-help-$2-$wm.png"
    xdotool key Escape
    x11_wait_until_hidden "$help" || x11_fail "Esc did not close the manual ($2)"
    x11_until x11_focus_is "$1" || x11_fail "the focus did not come back after the manual ($2)"
}

# The shown window titled "vornic": the message box, not the hidden window
# of the same name that Qt keeps.
find_box() {
    for id in $(xwininfo -root -tree 2>/dev/null | grep -F ' "vornic": ' | awk '{ print $1 }'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id" && return 0
    done
    return 1
}

expect_failure_box() {
    xdotool key F1
    box=$(x11_until find_box) || x11_fail "F1 without a readable manual showed no box ($1)"
    x11_find_window "Kelvaro Help" >/dev/null && x11_fail "F1 opened a manual that cannot be read ($1)"
    xdotool key Escape
    x11_wait_until_hidden "$box" || x11_fail "Esc did not close the box ($1)"
    x11_until x11_focus_is "$x11_main" || x11_fail "the focus did not come back after the box ($1)"
}

x11_need xwd convert compare
prefix="$x11_tmp/prefix"
mkdir -p "$prefix/bin" "$prefix/share/kelvaro"
cp "$1" "$prefix/bin/vornic"
cp "$manual_folder/manual.html" "$prefix/share/kelvaro/"
vornic="$prefix/bin/vornic"

x11_start_server
[ "$wm" = none ] || x11_start_wm "$wm"
x11_start_vornic

xdotool type 12
expect_manual "$x11_main" calculator
x11_say "F1 in the calculator: the manual, Esc closes it"

# Tab, Tab: onto the key "1", where Shift+F10 opens the window's menu.
xdotool key Tab Tab shift+F10
x11_wait_for_windows 2 || x11_fail "Shift+F10 on a button opened no menu"
xdotool key a
about=$(x11_wait_for_window "About Vornic") || x11_fail "the About box did not open"
expect_manual "$about" about
xdotool key Escape
x11_wait_until_hidden "$about" || x11_fail "Esc did not close the About box"
x11_until x11_focus_is "$x11_main" || x11_fail "the focus did not come back after the About box"
x11_say "F1 in the About box: the manual, Esc closes it"

differ=$(compare -metric AE "$outdir/vornic-help-calculator-$wm.png" "$outdir/vornic-help-about-$wm.png" \
    null: 2>&1 || true)
[ "${differ%% *}" != 0 ] || x11_fail "the manual showed the same from the calculator and the About box"

rm "$prefix/share/kelvaro/manual.html"
expect_failure_box "manual removed"
mkdir "$prefix/share/kelvaro/manual.html"
expect_failure_box "a folder in its place"
x11_say "without a readable manual: the box, Esc closes it"

# The field still has what was typed before it all.
xdotool key shift+Tab shift+Tab
x11_expect_field 12 "typed before the help windows"
xdotool key Escape
x11_expect_exit "Esc in the window"
