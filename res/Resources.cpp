// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "res/Resources.h"

#include <array>
#include <cstddef>

#include "res/Keypad.h"
#include "res/LayerStrings.h"
#include "res/Version.h"
#include "platform/Resources.h"
#include "res/resource.h"

namespace
{
// The icon: a black pocket calculator, 32 x 32 and 16 x 16, 16 colours
// (res/Vornic32.xpm, Vornic16.xpm), below as pixel arrays.

// The controls around the keypad, first in the template (and tab) order.
// Their tooltips say what each holds or does, as the keypad's do; a screen
// reader, which says a field's name first, hears only the rest.
constexpr DLGITEMTEMPLATE kFixedItems[] = {
    // id              kind           caption   left, top, width, height  styles                              spoken as, icon, tooltip, description
    { IDOK,            CK_PUSHBUTTON, "Exit",    55, 110, 20, 15, 0,                                          "exit", 0,
      "Closes the calculator" },
    { IDC_VALUE,       CK_EDIT,       nullptr,    5,   5, 60, 15, WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, "value", 0,
      "The value; the decimal point is always .", "the decimal point is always ." },
    { IDC_ERROR,       CK_EDIT,       nullptr,   76,   5, 45, 15, WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,  "error", 0,
      "The error of the value; the decimal point is always .", "the decimal point is always ." },
    { IDC_STATIC,      CK_STATIC,     "±",       65,   5, 10, 15, SS_CENTER | WS_GROUP,                       nullptr },
    { IDC_COPY,        CK_PUSHBUTTON, "Copy",    35, 110, 20, 15, WS_DISABLED | WS_TABSTOP,                   "copy", 0,
      "Unused: Ctrl+Shift+C in a field copies value ± error" },
};

// The rows of first, then those of second.
template <class T, std::size_t nFirst, std::size_t nSecond>
constexpr std::array<T, nFirst + nSecond> Join(const std::array<T, nFirst>& first, const std::array<T, nSecond>& second)
{
    std::array<T, nFirst + nSecond> rows {};
    std::size_t n = 0;
    for (const T& row : first)
        rows[n++] = row;
    for (const T& row : second)
        rows[n++] = row;
    return rows;
}

// The keypad's buttons, in its table's order.
constexpr auto kKeypadItems = [] {
    std::array<DLGITEMTEMPLATE, std::size(kKeypad)> items {};
    for (std::size_t n = 0; n < std::size(kKeypad); ++n)
    {
        const KEYPADKEY& key = kKeypad[n];
        items[n] = { key.nID, CK_PUSHBUTTON, key.pszCaption, key.x, key.y, key.cx, key.cy, key.dwStyle,
                     key.pszSpokenName, 0, key.pszTooltip, key.pszDescription };
    }
    return items;
}();

// The calculator window: the controls around the keypad, then its buttons.
constexpr auto kVornicItems = Join(std::to_array(kFixedItems), kKeypadItems);

constexpr DLGITEMTEMPLATE kAboutItems[] = {
    { IDC_STATIC, CK_ICON,       nullptr,                            10, 20,  20, 20, 0, "Kelvaro", IDR_MAINFRAME },
    { IDC_STATIC, CK_STATIC,     "Vornic Version " VORNIC_VERSION_SHORT,               40, 10, 119,  8, SS_LEFT | SS_NOPREFIX | WS_GROUP, nullptr },
    { IDC_STATIC, CK_STATIC,     "Calculator for value ± error",   40, 25, 119,  8, SS_LEFT | WS_GROUP, nullptr },
    { IDOK,       CK_PUSHBUTTON, "OK",                              178,  7,  32, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, nullptr },
    { IDC_STATIC, CK_STATIC,     "Copyright (C) Kelvaro developers", 40, 40, 120, 10, SS_LEFT | WS_GROUP, nullptr },
};

// The tape window: a line that says what there is to say of the tape, its
// entries, and what can be done with them. It has no default button: Enter
// on an entry recalls it (IDOK), on a button presses that button.
constexpr DLGITEMTEMPLATE kTapeItems[] = {
    { IDC_TAPE_NOTICE,   CK_STATIC,     nullptr,          5,   4, 250,  17, SS_LEFT | SS_NOPREFIX | SS_WORDWRAP, nullptr },
    { IDC_TAPE_LIST,     CK_LISTBOX,    nullptr,          5,  23, 250, 130, WS_BORDER | WS_TABSTOP | WS_GROUP, "Entries" },
    { IDC_TAPE_COPY_CSV, CK_PUSHBUTTON, "Copy as CSV",    5, 158,  80,  14, WS_TABSTOP | WS_GROUP, nullptr },
    { IDC_TAPE_CLEAR,    CK_PUSHBUTTON, "Clear History", 90, 158,  80,  14, WS_TABSTOP, nullptr },
    { IDCANCEL,          CK_PUSHBUTTON, "Close",        195, 158,  60,  14, WS_TABSTOP, nullptr },
};

constexpr DLGTEMPLATE kDialogs[] = {
    { IDD_VORNIC_DIALOG, "Kelvaro", 128, 130, "MS Sans Serif", 8,
      DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_EX_APPWINDOW, kVornicItems, "Calculator" },
    { IDD_ABOUTBOX, "About Vornic", 217, 61, "MS Sans Serif", 8,
      DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, kAboutItems, "About box" },
    { IDD_TAPE, "Vornic History", 260, 177, "MS Sans Serif", 8,
      DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, kTapeItems, "History" },
};

constexpr STRINGRESOURCE kProgramStrings[] = {
    { IDS_ABOUTBOX, "&About Vornic..." },
    { IDS_SPOKEN_BLANK, "blank" },
    { IDS_HELP_TITLE, "Kelvaro Help" },
    // the fields' menu item that copies both as one text
    { IDS_COPY_PAIR, "Copy &value ± error" },
    // the system menu's item that opens the tape window
    { IDS_HISTORY, "&History..." },
    // the tape window's notices, one at a time
    { IDS_TAPE_EMPTY, "No calculations yet." },
    // %s: the path of the file as it was
    { IDS_TAPE_KEPT, "Part of the history file could not be read; the file as it was is kept as %s." },
    // %s: the path that failed and the system's words for why
    { IDS_TAPE_MEMORY_ONLY, "The history cannot be saved: %s. It is kept for this run only." },
    { IDS_TAPE_CLEAR_QUESTION, "Clear the history? All its entries are deleted." },
    // what a screen reader says for × and ÷ inside an entry of the tape, as
    // in "4 times 2 equals 8"; the keys' own names are the keypad's
    { IDS_SPOKEN_TIMES, "times" },
    { IDS_SPOKEN_DIVIDED_BY, "divided by" },
};

// The program's strings and then the dialog layer's.
constexpr auto kStrings = Join(std::to_array(kProgramStrings), std::to_array(kLayerStrings));


// The window's own images, kVornic32 and kVornic16, made from the XPM files
// by the build (res/CMakeLists.txt) with the theme icons' light rim, which
// shows them on a dark title bar: reading XPM at start-up would run Qt's XPM
// parser and the C library's sscanf, pages no other start-up work touches. Then renderings of the scalable icon at 48, 64 and 128 pixels for
// window managers that show a large one, made from the theme PNGs:
// kVornic48, kVornic64, kVornic128.
#include "res/VornicPixels.inc"

constexpr ICONIMAGE kMainframePixels[] = {
    { 32, 32, kVornic32 },
    { 16, 16, kVornic16 },
    { 48, 48, kVornic48 },
    { 64, 64, kVornic64 },
    { 128, 128, kVornic128 },
};

constexpr ICONRESOURCE kIcons[] = {
    { IDR_MAINFRAME, {}, kMainframePixels },
};

constexpr VERSIONENTRY kVersionEntries[] = {
    { "Comments", "Kelvaro" },
    { "CompanyName", "Kelvaro developers" },
    { "FileDescription", "Kelvaro" },
    { "FileVersion", VORNIC_VERSION_COMMAS },
    { "InternalName", "Vornic" },
    { "LegalCopyright", "Copyright (C) Kelvaro developers" },
    { "OriginalFilename", "Vornic.exe" },
    { "ProductName", "Kelvaro" },
    { "ProductVersion", VORNIC_VERSION_COMMAS },
};

constexpr VERSIONINFO kVersion = { { VORNIC_VERSION_NUMBERS }, { VORNIC_VERSION_NUMBERS }, kVersionEntries };

constexpr RESOURCETABLE kResources = { kDialogs, kStrings, kIcons, &kVersion };
} // namespace

std::span<const KEYPADKEY> GetKeypad()
{
    return kKeypad;
}

const KEYPADKEY* FindKeypadKey(int nID)
{
    for (const KEYPADKEY& key : kKeypad)
        if (key.nID == nID)
            return &key;
    return nullptr;
}

const RESOURCETABLE& VornicResources()
{
    return kResources;
}
