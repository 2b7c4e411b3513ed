// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// How the keypad looks: one row a key, with its control id, caption, the
// name a screen reader says, its tooltip and its place. What a key does is
// core's key table (core/KeyTable.h); the window's template, the window's
// command handlers, the tests and the benchmarks' baseline dialog all take
// the keypad from here. Texts are UTF-8.
//
// A new key is one row here and one in core's table; a key without a row
// here, or with two, fails the build naming it.
#pragma once

#include <cstddef>
#include <span>

#include "core/KeyTable.h"
#include "platform/Resources.h"

struct KEYPADKEY
{
    Key nKey;
    int nID;                   // the button's control id
    const char* pszCaption;    // what the button shows
    const char* pszSpokenName; // what a screen reader says
    const char* pszTooltip;    // empty: none
    int x, y, cx, cy;          // dialog units
    DWORD dwStyle;
};

// In the window's template (and tab) order.
inline constexpr KEYPADKEY kKeypad[] = {
    // key               id    caption   spoken as          tooltip  left, top, width, height  styles
    { Key::Digit1,       1003, "1",      "one",             "",       35,  30, 15, 15, WS_TABSTOP },
    { Key::Digit2,       1004, "2",      "two",             "",       55,  30, 15, 15, WS_TABSTOP },
    { Key::Digit3,       1005, "3",      "three",           "",       75,  30, 15, 15, WS_TABSTOP },
    { Key::Digit4,       1006, "4",      "four",            "",       35,  50, 15, 15, WS_TABSTOP },
    { Key::Digit5,       1007, "5",      "five",            "",       55,  50, 15, 15, WS_TABSTOP },
    { Key::Digit6,       1008, "6",      "six",             "",       75,  50, 15, 15, WS_TABSTOP },
    { Key::Digit7,       1009, "7",      "seven",           "",       35,  70, 15, 15, WS_TABSTOP },
    { Key::Digit8,       1010, "8",      "eight",           "",       55,  70, 15, 15, WS_TABSTOP },
    { Key::Digit9,       1011, "9",      "nine",            "",       75,  70, 15, 15, WS_TABSTOP },
    { Key::Digit0,       1012, "0",      "zero",            "",       35,  90, 15, 15, WS_TABSTOP },
    { Key::Add,          1013, "+",      "plus",            "",      101,  30, 20, 15, WS_TABSTOP },
    { Key::Subtract,     1014, "-",      "minus",           "",      101,  50, 20, 15, WS_TABSTOP },
    { Key::Multiply,     1015, "×",      "multiply",        "",      101,  70, 20, 15, WS_TABSTOP },
    { Key::Divide,       1016, "÷",      "divide",          "",      101,  90, 20, 15, WS_TABSTOP },
    { Key::Root,         1017, "Root",   "root",            "",        5,  50, 20, 15, WS_TABSTOP },
    { Key::Equals,       1018, "=",      "equals",          "",       81, 110, 40, 15, WS_TABSTOP | BS_DEFPUSHBUTTON },
    { Key::Point,        1019, ".",      "decimal point",   "",       75,  90, 15, 15, WS_TABSTOP },
    { Key::PlusMinus,    1020, "±",      "plus or minus",   "",       55,  90, 15, 15, WS_TABSTOP | BS_CHECKSTATE },
    { Key::Clear,        1021, "Clear",  "clear",           "",        5,  30, 20, 15, WS_TABSTOP },
    { Key::MemoryStore,  1023, "MS",     "memory store",    "",        5,  85, 20, 15, WS_TABSTOP },
    { Key::MemoryRecall, 1024, "MR",     "memory recall",   "",        5, 100, 20, 15, WS_TABSTOP },
    { Key::Power,        1025, "Pow",    "power",           "",        5,  65, 20, 15, WS_TABSTOP },
};
static_assert(EveryKeyHasOneRow<kKeypad>());

std::span<const KEYPADKEY> GetKeypad();

// The row of nKey.
constexpr const KEYPADKEY& GetKeypadKey(Key nKey)
{
    for (const KEYPADKEY& row : kKeypad)
        if (row.nKey == nKey)
            return row;
    return kKeypad[0]; // never: every key has a row
}

constexpr int KeypadId(Key nKey)
{
    return GetKeypadKey(nKey).nID;
}

// The row whose button has control id nID, or nullptr.
const KEYPADKEY* FindKeypadKey(int nID);
