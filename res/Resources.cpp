#include "res/Resources.h"

#include "platform/Resources.h"
#include "res/resource.h"

namespace
{
// The icon: a black pocket calculator, 32 x 32 and 16 x 16, 16 colours.
#include "res/Vornic32.xpm"
#include "res/Vornic16.xpm"

constexpr DWORD kKey = WS_TABSTOP;

// The calculator window, in template (and tab) order. Texts are Windows-1252.
constexpr DLGITEMTEMPLATE kVornicItems[] = {
    // id              kind           caption   left, top, width, height  styles                              spoken as
    { IDOK,            CK_PUSHBUTTON, "Exit",    55, 110, 20, 15, 0,                                          "exit" },
    { IDC_VALUE,       CK_EDIT,       nullptr,    5,   5, 60, 15, WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, "value" },
    { IDC_ERROR,       CK_EDIT,       nullptr,   76,   5, 45, 15, WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,  "error" },
    { IDC_STATIC,      CK_STATIC,     "\xB1",    65,   5, 10, 15, SS_CENTER | WS_GROUP,                       nullptr },
    { IDC_COPY,        CK_PUSHBUTTON, "Copy",    35, 110, 20, 15, WS_DISABLED | WS_TABSTOP,                   "copy" },
    { IDC_DIGIT1,      CK_PUSHBUTTON, "1",       35,  30, 15, 15, kKey,                                       "one" },
    { IDC_DIGIT2,      CK_PUSHBUTTON, "2",       55,  30, 15, 15, kKey,                                       "two" },
    { IDC_DIGIT3,      CK_PUSHBUTTON, "3",       75,  30, 15, 15, kKey,                                       "three" },
    { IDC_DIGIT4,      CK_PUSHBUTTON, "4",       35,  50, 15, 15, kKey,                                       "four" },
    { IDC_DIGIT5,      CK_PUSHBUTTON, "5",       55,  50, 15, 15, kKey,                                       "five" },
    { IDC_DIGIT6,      CK_PUSHBUTTON, "6",       75,  50, 15, 15, kKey,                                       "six" },
    { IDC_DIGIT7,      CK_PUSHBUTTON, "7",       35,  70, 15, 15, kKey,                                       "seven" },
    { IDC_DIGIT8,      CK_PUSHBUTTON, "8",       55,  70, 15, 15, kKey,                                       "eight" },
    { IDC_DIGIT9,      CK_PUSHBUTTON, "9",       75,  70, 15, 15, kKey,                                       "nine" },
    { IDC_DIGIT0,      CK_PUSHBUTTON, "0",       35,  90, 15, 15, kKey,                                       "zero" },
    { IDC_ADD,         CK_PUSHBUTTON, "+",      101,  30, 20, 15, kKey,                                       "plus" },
    { IDC_SUBTRACT,    CK_PUSHBUTTON, "-",      101,  50, 20, 15, kKey,                                       "minus" },
    { IDC_MULTIPLY,    CK_PUSHBUTTON, "\xD7",   101,  70, 20, 15, kKey,                                       "multiply" },
    { IDC_DIVIDE,      CK_PUSHBUTTON, "\xF7",   101,  90, 20, 15, kKey,                                       "divide" },
    { IDC_ROOT,        CK_PUSHBUTTON, "Root",     5,  50, 20, 15, kKey,                                       "root" },
    { IDC_EQUALS,      CK_PUSHBUTTON, "=",       81, 110, 40, 15, kKey | BS_DEFPUSHBUTTON,                    "equals" },
    { IDC_POINT,       CK_PUSHBUTTON, ".",       75,  90, 15, 15, kKey,                                       "decimal point" },
    { IDC_PLUSMINUS,   CK_PUSHBUTTON, "\xB1",    55,  90, 15, 15, kKey | BS_CHECKSTATE,                       "plus or minus" },
    { IDC_CLEAR,       CK_PUSHBUTTON, "Clear",    5,  30, 20, 15, kKey,                                       "clear" },
    { IDC_MEMSTORE,    CK_PUSHBUTTON, "MS",       5,  85, 20, 15, kKey,                                       "memory store" },
    { IDC_MEMRECALL,   CK_PUSHBUTTON, "MR",       5, 100, 20, 15, kKey,                                       "memory recall" },
    { IDC_POWER,       CK_PUSHBUTTON, "Pow",      5,  65, 20, 15, kKey,                                       "power" },
};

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

constexpr const char* const* kMainframeImages[] = { vornic32_xpm, vornic16_xpm };

constexpr ICONRESOURCE kIcons[] = {
    { IDR_MAINFRAME, kMainframeImages },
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
