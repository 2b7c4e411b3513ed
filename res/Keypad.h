// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// How the keypad looks: one row a key, with its control id, caption, the
// name a screen reader says, its tooltip (and what a reader says of it) and
// its place. What a key does is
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
    const char* pszTooltip;    // what the key does, in a few words
    int x, y, cx, cy;          // dialog units
    DWORD dwStyle;
    // What a screen reader says after the name, where the tooltip would
    // repeat it; nullptr: the tooltip.
    const char* pszDescription = nullptr;
};

// In the window's template (and tab) order. A tooltip says what the key does
// without its name, which the caption shows and a screen reader says first.
inline constexpr KEYPADKEY kKeypad[] = {
    // key               id    caption   spoken as          tooltip                                              left, top, width, height  styles
    { Key::Digit1,       1003, "1",      "one",             "Appends this digit to the field",                    35,  30, 15, 15, WS_TABSTOP },
    { Key::Digit2,       1004, "2",      "two",             "Appends this digit to the field",                    55,  30, 15, 15, WS_TABSTOP },
    { Key::Digit3,       1005, "3",      "three",           "Appends this digit to the field",                    75,  30, 15, 15, WS_TABSTOP },
    { Key::Digit4,       1006, "4",      "four",            "Appends this digit to the field",                    35,  50, 15, 15, WS_TABSTOP },
    { Key::Digit5,       1007, "5",      "five",            "Appends this digit to the field",                    55,  50, 15, 15, WS_TABSTOP },
    { Key::Digit6,       1008, "6",      "six",             "Appends this digit to the field",                    75,  50, 15, 15, WS_TABSTOP },
    { Key::Digit7,       1009, "7",      "seven",           "Appends this digit to the field",                    35,  70, 15, 15, WS_TABSTOP },
    { Key::Digit8,       1010, "8",      "eight",           "Appends this digit to the field",                    55,  70, 15, 15, WS_TABSTOP },
    { Key::Digit9,       1011, "9",      "nine",            "Appends this digit to the field",                    75,  70, 15, 15, WS_TABSTOP },
    { Key::Digit0,       1012, "0",      "zero",            "Appends this digit to the field",                    35,  90, 15, 15, WS_TABSTOP },
    { Key::Add,          1013, "+",      "plus",            "Add: key in the second number, then =",             101,  30, 20, 15, WS_TABSTOP,
      "key in the second number, then =" },
    { Key::Subtract,     1014, "-",      "minus",           "Subtract: key in the second number, then =",        101,  50, 20, 15, WS_TABSTOP,
      "key in the second number, then =" },
    { Key::Multiply,     1015, "×",      "multiply",        "Multiply: key in the second number, then =",        101,  70, 20, 15, WS_TABSTOP,
      "key in the second number, then =" },
    { Key::Divide,       1016, "÷",      "divide",          "Divide: key in the second number, then =",          101,  90, 20, 15, WS_TABSTOP,
      "key in the second number, then =" },
    { Key::Root,         1017, "Root",   "root",            "n-th root: key in n, then =",                          5,  50, 20, 15, WS_TABSTOP,
      "of degree n: key in n, then =" },
    { Key::Equals,       1018, "=",      "equals",          "Shows the result; again repeats the operation",      81, 110, 40, 15, WS_TABSTOP | BS_DEFPUSHBUTTON },
    { Key::Point,        1019, ".",      "decimal point",   "Starts the decimal places",                          75,  90, 15, 15, WS_TABSTOP },
    { Key::PlusMinus,    1020, "±",      "plus or minus",   "Switches the keypad between value and error",        55,  90, 15, 15, WS_TABSTOP | BS_CHECKSTATE },
    { Key::Clear,        1021, "Clear",  "clear",           "Empties both fields and forgets the operation",       5,  30, 20, 15, WS_TABSTOP },
    { Key::MemoryStore,  1023, "MS",     "memory store",    "Store the value and its error in the memory",         5,  85, 20, 15, WS_TABSTOP },
    { Key::MemoryRecall, 1024, "MR",     "memory recall",   "Puts the stored value and error back",                5, 100, 20, 15, WS_TABSTOP },
    { Key::Power,        1025, "Pow",    "power",           "n-th power: key in n, then =",                         5,  65, 20, 15, WS_TABSTOP,
      "with exponent n: key in n, then =" },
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
