#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The window program's command line:
#     command-line.sh VORNIC KELVARO VERSION
# --help and --version print and exit 0 without a display; Qt's own options
# open the window as usual; anything else is one line and status 2.
set -u
vornic=$1
kelvaro=$2
version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "command-line: $*" >&2
    exit 1
}

# run ARGS...: the program without any window system to reach; its output
# lands in $tmp/out and $tmp/err, its status in $status.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$tmp/out" 2>"$tmp/err" || status=$?
}

# expect WHAT STATUS OUT ERR: what the last run gave, exactly.
expect() {
    if [ "$status" -ne "$2" ] || [ "$(cat "$tmp/out")" != "$3" ] || [ "$(cat "$tmp/err")" != "$4" ]; then
        echo "command-line: $1: status $status (expected $2); standard output:" >&2
        cat "$tmp/out" >&2
        echo "standard error:" >&2
        cat "$tmp/err" >&2
        echo "expected output:" >&2
        printf '%s\n' "$3" >&2
        echo "expected error:" >&2
        printf '%s\n' "$4" >&2
        exit 1
    fi
}

usage='Usage: vornic [QT-OPTION...]
Opens the Kelvaro calculator window: a calculator for measured values and
their errors. Key in value ± error, pick an operation (+, -, ×, ÷, Root, Pow),
key in the second operand and press =; the result and its propagated error
appear side by side. F1 in the window opens the manual, Ctrl+H the history
of its calculations.

  -h, --help  print this help and exit
  --version   print the program'"'"'s name and version and exit

Qt'"'"'s own options work as well, such as -platform NAME, -display DISPLAY
(X11) and -style NAME.

Environment:
  QT_QPA_PLATFORM       the window system: xcb (X11) or wayland; unset, a
                        Wayland session tries Wayland first, others use X11
  DISPLAY               the X11 display, such as :0
  WAYLAND_DISPLAY       the Wayland compositor'"'"'s socket (wayland-0 when unset)
  QT_QPA_PLATFORMTHEME  a Qt platform theme, such as gtk3; unset, the
                        program reads the desktop'"'"'s settings itself
  LANG                  the language of the window and the manual, German
                        or French (LANGUAGE, LC_ALL and LC_MESSAGES come
                        first when set); English for any other
  XDG_STATE_HOME        the history of calculations is kept in
                        $XDG_STATE_HOME/kelvaro/tape.txt
                        (~/.local/state/kelvaro/ when unset)

Exit status: 0 when the window was closed or this help printed; 1 when no
window could be opened; 2 for an unknown option or argument.'

for option in --help -h; do
    run "$vornic" "$option"
    expect "$option" 0 "$usage" ""
done
run "$vornic" --version
expect "--version" 0 "vornic (Kelvaro) $version" ""
run "$kelvaro" --version
expect "kelvaro --version" 0 "vornic (Kelvaro) $version" ""
# Options after Qt's are read too.
run "$vornic" -platform xcb --version
expect "-platform xcb --version" 0 "vornic (Kelvaro) $version" ""

for option in --bogus -x - -help --platformx; do
    run "$vornic" "$option"
    expect "$option" 2 "" "vornic: unknown option '$option'; 'vornic --help' lists the options"
done
run "$kelvaro" -platform offscreen --bogus
expect "kelvaro -platform offscreen --bogus" 2 "" "kelvaro: unknown option '--bogus'; 'kelvaro --help' lists the options"
run "$vornic" 2+3
expect "2+3" 2 "" "vornic: unexpected argument '2+3': the calculator takes no files or numbers; 'vornic --help' says how it is used"

# A help that cannot be written is no success.
status=0
"$vornic" --help >/dev/full 2>"$tmp/err" || status=$?
[ "$status" -eq 2 ] || fail "--help into a full disk: status $status"
[ "$(cat "$tmp/err")" = "vornic: cannot write to standard output: No space left on device" ] \
    || fail "--help into a full disk said: $(cat "$tmp/err")"

# Qt's own options, with and without their values, in both spellings: the
# window opens and runs until it is stopped.
for options in "-platform offscreen" "--platform offscreen -style fusion -reverse" \
    "-platform offscreen -style=fusion -qwindowtitle Sums -session x1"; do
    status=0
    # shellcheck disable=SC2086 # the options are words
    timeout 3 "$vornic" $options >"$tmp/out" 2>"$tmp/err" || status=$?
    [ "$status" -eq 124 ] || fail "vornic $options: status $status: $(cat "$tmp/err")"
done
echo "command-line: --help, --version, unknown options and Qt's options as they should be"
