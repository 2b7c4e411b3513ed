// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "res/Resources.h"

#include "core/KeyTable.h"
#include "platform/Resources.h"
#include "res/resource.h"

namespace
{
// The icon: a black pocket calculator, 32 x 32 and 16 x 16, 16 colours
// (res/Vornic32.xpm, Vornic16.xpm), below as pixel arrays.

// A keypad button: the key table gives its caption, so the window and the
// key driver cannot disagree on what a key is called; the template gives
// where it sits and what a screen reader says.
constexpr DLGITEMTEMPLATE KeyItem(int nID, int x, int y, int cx, int cy, const char* pszSpokenName,
                                  DWORD dwStyle = WS_TABSTOP)
{
    return { nID, CK_PUSHBUTTON, KeyById(nID).pszCaption, x, y, cx, cy, dwStyle, pszSpokenName };
}

// The calculator window, in template (and tab) order. Texts are Windows-1252.
constexpr DLGITEMTEMPLATE kVornicItems[] = {
    // id              kind           caption   left, top, width, height  styles                              spoken as
    { IDOK,            CK_PUSHBUTTON, "Exit",    55, 110, 20, 15, 0,                                          "exit" },
    { IDC_VALUE,       CK_EDIT,       nullptr,    5,   5, 60, 15, WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, "value" },
    { IDC_ERROR,       CK_EDIT,       nullptr,   76,   5, 45, 15, WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,  "error" },
    { IDC_STATIC,      CK_STATIC,     "\xB1",    65,   5, 10, 15, SS_CENTER | WS_GROUP,                       nullptr },
    { IDC_COPY,        CK_PUSHBUTTON, "Copy",    35, 110, 20, 15, WS_DISABLED | WS_TABSTOP,                   "copy" },
    //       id             left, top, width, height  spoken as
    KeyItem(IDC_DIGIT1,      35,  30, 15, 15,         "one"),
    KeyItem(IDC_DIGIT2,      55,  30, 15, 15,         "two"),
    KeyItem(IDC_DIGIT3,      75,  30, 15, 15,         "three"),
    KeyItem(IDC_DIGIT4,      35,  50, 15, 15,         "four"),
    KeyItem(IDC_DIGIT5,      55,  50, 15, 15,         "five"),
    KeyItem(IDC_DIGIT6,      75,  50, 15, 15,         "six"),
    KeyItem(IDC_DIGIT7,      35,  70, 15, 15,         "seven"),
    KeyItem(IDC_DIGIT8,      55,  70, 15, 15,         "eight"),
    KeyItem(IDC_DIGIT9,      75,  70, 15, 15,         "nine"),
    KeyItem(IDC_DIGIT0,      35,  90, 15, 15,         "zero"),
    KeyItem(IDC_ADD,        101,  30, 20, 15,         "plus"),
    KeyItem(IDC_SUBTRACT,   101,  50, 20, 15,         "minus"),
    KeyItem(IDC_MULTIPLY,   101,  70, 20, 15,         "multiply"),
    KeyItem(IDC_DIVIDE,     101,  90, 20, 15,         "divide"),
    KeyItem(IDC_ROOT,         5,  50, 20, 15,         "root"),
    KeyItem(IDC_EQUALS,      81, 110, 40, 15,         "equals", WS_TABSTOP | BS_DEFPUSHBUTTON),
    KeyItem(IDC_POINT,       75,  90, 15, 15,         "decimal point"),
    KeyItem(IDC_PLUSMINUS,   55,  90, 15, 15,         "plus or minus", WS_TABSTOP | BS_CHECKSTATE),
    KeyItem(IDC_CLEAR,        5,  30, 20, 15,         "clear"),
    KeyItem(IDC_MEMSTORE,     5,  85, 20, 15,         "memory store"),
    KeyItem(IDC_MEMRECALL,    5, 100, 20, 15,         "memory recall"),
    KeyItem(IDC_POWER,        5,  65, 20, 15,         "power"),
};

// Every key of the table has exactly one button.
constexpr bool EveryKeyOnce(std::span<const DLGITEMTEMPLATE> items)
{
    for (const KEYDEF& key : kKeyTable)
    {
        int nButtons = 0;
        for (const DLGITEMTEMPLATE& item : items)
            nButtons += item.nID == key.nID;
        if (nButtons != 1)
            return false;
    }
    return true;
}
static_assert(EveryKeyOnce(kVornicItems));

constexpr DLGITEMTEMPLATE kAboutItems[] = {
    { IDC_STATIC, CK_ICON,       nullptr,                            10, 20,  20, 20, 0, "Kelvaro", IDR_MAINFRAME },
    { IDC_STATIC, CK_STATIC,     "Vornic Version 1.5",               40, 10, 119,  8, SS_LEFT | SS_NOPREFIX | WS_GROUP, nullptr },
    { IDC_STATIC, CK_STATIC,     "Calculator for value \xB1 error",   40, 25, 119,  8, SS_LEFT | WS_GROUP, nullptr },
    { IDOK,       CK_PUSHBUTTON, "OK",                              178,  7,  32, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, nullptr },
    { IDC_STATIC, CK_STATIC,     "Copyright (C) Kelvaro developers", 40, 40, 120, 10, SS_LEFT | WS_GROUP, nullptr },
};

constexpr DLGTEMPLATE kDialogs[] = {
    { IDD_VORNIC_DIALOG, "Kelvaro", 128, 130, "MS Sans Serif", 8,
      DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_EX_APPWINDOW, kVornicItems },
    { IDD_ABOUTBOX, "About Vornic", 217, 61, "MS Sans Serif", 8,
      DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, kAboutItems },
};

constexpr STRINGRESOURCE kStrings[] = {
    { IDS_ABOUTBOX, "&About Vornic..." },
};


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
    { "FileVersion", "1, 5, 0, 0" },
    { "InternalName", "Vornic" },
    { "LegalCopyright", "Copyright (C) Kelvaro developers" },
    { "OriginalFilename", "Vornic.exe" },
    { "ProductName", "Kelvaro" },
    { "ProductVersion", "1, 5, 0, 0" },
};

constexpr VERSIONINFO kVersion = { { 1, 5, 0, 0 }, { 1, 5, 0, 0 }, kVersionEntries };

constexpr RESOURCETABLE kResources = { kDialogs, kStrings, kIcons, &kVersion };
} // namespace

const RESOURCETABLE& VornicResources()
{
    return kResources;
}
