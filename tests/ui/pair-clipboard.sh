#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# A value and its error travel as one text through the real X11 clipboard:
# a pair put on the clipboard by another program (xclip) and pasted with
# Ctrl+V fills both fields, the next key works on them as on typed texts
# (checked against vornic-keys), and Ctrl+Shift+C puts the result back on
# the clipboard and in the primary selection as "value ± error".
#   pair-clipboard.sh VORNIC VORNIC_KEYS
x11_name="pair-clipboard"
vornic=$1
vornic_keys=$2
. "$(dirname "$0")/x11-session.sh"

x11_clipboard_is() {
    [ "$(timeout 5 xclip -o -selection "$1" 2>/dev/null || true)" = "$2" ]
}

x11_start_server
x11_start_vornic
export LC_ALL=C.UTF-8

# A line copied from elsewhere, with its newline, into the value field.
echo "12.5 ± 0.3" | xclip -selection clipboard
xdotool key ctrl+v
x11_expect_field 12.5 "the value side of the pasted pair"
xdotool key Tab
x11_expect_field 0.3 "the error side of the pasted pair"

# Tab to "×" (the error field, then the keys 1 to 0, "+", "-"), press it,
# back to the value field, type 2 over the selected text, Enter for "=".
for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13; do xdotool key Tab; done
xdotool key space
for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do xdotool key shift+Tab; done
xdotool type 2
xdotool key Return
expected=$("$vornic_keys" value=12.5 error=0.3 × value=2 =) || x11_fail "vornic-keys failed"
value=$(printf '%s' "$expected" | cut -f1)
error=$(printf '%s' "$expected" | cut -f2)
x11_expect_field "$value" "the value after × 2 = on the pasted pair"
xdotool key Tab
x11_expect_field "$error" "the error after × 2 = on the pasted pair"

# Copied from the error field; both selections hold the pair.
xdotool key ctrl+shift+c
x11_until x11_clipboard_is clipboard "$value ± $error" \
    || x11_fail "the clipboard holds \"$(timeout 5 xclip -o -selection clipboard || true)\", not \"$value ± $error\""
x11_until x11_clipboard_is primary "$value ± $error" \
    || x11_fail "the primary selection holds \"$(timeout 5 xclip -o -selection primary || true)\", not \"$value ± $error\""

# Any other text is an ordinary paste into the focused field.
printf '7.5' | xclip -selection clipboard
xdotool key ctrl+a ctrl+v
x11_expect_field 7.5 "a plain number pasted into the error field"
xdotool key shift+Tab
x11_expect_field "$value" "the value field after the plain paste"
x11_say "a pasted pair fills both fields, × 2 = gives \"$value ± $error\" as vornic-keys does, Ctrl+Shift+C copies it to both selections"
