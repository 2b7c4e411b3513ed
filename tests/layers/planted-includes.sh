#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers

# The layer check fails on a tree with one forbidden include of each kind,
# names each of them with its file and line, and passes the allowed ones.
set -u
check=$1
cmake=${2:-cmake}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# plant FILE LINE...: writes FILE under the tree, one line each
plant() {
    file=$tmp/$1
    shift
    mkdir -p "$(dirname "$file")"
    printf '%s\n' "$@" >"$file"
}

plant text/Cp1252.cpp '#include "text/Cp1252.h"' '#include <QString>'
plant core/Engine.cpp '#include "core/Engine.h"' '#include "text/Cp1252.h"' '#include <vector>' \
    '#include "platform/Dialog.h"' '#include <unistd.h>' '  #  include <QObject>'
plant core/KeyTable.h '#pragma once' '#include "ui/VornicDlg.h" // a comment' '#include "KeyTable.inc"'
plant platform/Dialog.cpp '#include "platform/edit/Edit.h"' '#include <QWidget>' '#include "core/Measured.h"' \
    '#include "ui/Vornic.h"' '#include "res/resource.h"'
plant platform/edit/Edit.cpp '#include "platform/edit/EditLayout.h"' '#include "platform/Clipboard.h"' \
    '#include "platform/Dialog.h"'
plant platform/MessageBox.cpp '#include "platform/WinApp.h"' '#include "platform/DialogWindow.h"'
plant platform/AppHelp.cpp '#include "platform/WinApp.h"' '#include "platform/Dialog.h"'
plant res/Resources.cpp '#include "platform/Resources.h"' '#include "res/Vornic16.xpm"' '#include "core/KeyTable.h"' \
    '#include "ui/VornicDlg.h"'
plant res/Keypad.h '#pragma once' '#include "core/KeyTable.h"' '#include "platform/Dialog.h"'
plant res/linux/IconPng.cpp '#include <QImage>' '#include "res/Vornic32.xpm"'
plant ui/main.cpp '#include "platform/WinApp.h"' '#include "res/Resources.h"' '#include "core/Engine.h"' \
    '#include <QGuiApplication>' '#include <QtCore/QString>' '#include "platform/edit/EditLayout.h"' \
    '#include "platform/DialogWindow.h"'
plant tools/KeyDriver.cpp '#include "core/KeyTable.h"' '#include "text/Cp1252.h"' '#include "platform/Clipboard.h"' \
    '#include "ui/VornicDlg.h"' '#include <QString>' '#include <unistd.h>' '#include <sys/stat.h>'
plant tests/platform/edit/EditTest.cpp '#include "platform/edit/EditLayout.h"' '#include <QTest>'
plant tests/ui/WindowTest.cpp '#include "platform/edit/EditLayout.h"' '#include "core/PowersOfTen.h"'
plant build/Stale.cpp '#include "ui/Vornic.h"'

cat >"$tmp/expected" <<'END'
core/Engine.cpp:4: "platform/Dialog.h": core/ sees only core/, text/
core/Engine.cpp:5: <unistd.h>: core/ takes <...> headers only from the standard library
core/Engine.cpp:6: <QObject>: core/ takes <...> headers only from the standard library
core/KeyTable.h:2: "ui/VornicDlg.h": core/ sees only core/, text/
core/KeyTable.h:3: "KeyTable.inc": core/ sees only core/, text/
platform/Dialog.cpp:3: "core/Measured.h": platform/ sees only platform/, text/
platform/Dialog.cpp:4: "ui/Vornic.h": platform/ sees only platform/, text/
platform/Dialog.cpp:5: "res/resource.h": platform/ sees only platform/, text/
platform/MessageBox.cpp:2: "platform/DialogWindow.h": platform/MessageBox.cpp does not reach into the dialogs
platform/edit/Edit.cpp:3: "platform/Dialog.h": platform/edit/ does not reach into the dialogs
res/Keypad.h:3: "platform/Dialog.h": res/ does not reach into the dialogs
res/Resources.cpp:4: "ui/VornicDlg.h": res/ sees only res/, platform/, core/
tests/ui/WindowTest.cpp:1: "platform/edit/EditLayout.h": private to platform/edit/
tests/ui/WindowTest.cpp:2: "core/PowersOfTen.h": private to core/
text/Cp1252.cpp:2: <QString>: text/ takes <...> headers only from the standard library
tools/KeyDriver.cpp:3: "platform/Clipboard.h": tools/ sees only tools/, core/, text/
tools/KeyDriver.cpp:4: "ui/VornicDlg.h": tools/ sees only tools/, core/, text/
tools/KeyDriver.cpp:5: <QString>: tools/ takes <...> headers only from the standard library and the system's C headers
ui/main.cpp:4: <QGuiApplication>: ui/ takes <...> headers only from the standard library
ui/main.cpp:5: <QtCore/QString>: ui/ takes <...> headers only from the standard library
ui/main.cpp:6: "platform/edit/EditLayout.h": private to platform/edit/
ui/main.cpp:7: "platform/DialogWindow.h": private to platform/
layers: 22 of the includes cross a layer's line
END

"$cmake" -DROOT="$tmp" -P "$check" >"$tmp/out" 2>&1
status=$?
# CMake puts its own frame around the last line.
grep -v -e '^CMake Error at' -e '^ *$' "$tmp/out" | sed 's/^  //' >"$tmp/got"
if [ "$status" -eq 0 ] || ! cmp -s "$tmp/expected" "$tmp/got"; then
    echo "planted-includes: status $status; expected, then what the check said:" >&2
    cat "$tmp/expected" "$tmp/out" >&2
    exit 1
fi
echo "planted-includes: all 22 planted includes found, the allowed ones passed"
