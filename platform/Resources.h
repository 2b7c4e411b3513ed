// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The program's resources as data: dialog templates, the string table,
// icons and the version block. The program hands its table to the layer once
// at start-up (AfxSetResourceTable); dialogs, icons and strings are found in
// it by id. All texts are UTF-8 and written in English; the layer shows each
// in the language of the installed catalogues (platform/Translations.h),
// looked up in the context AfxResourceTexts names for it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Afx.h"

// Styles of a dialog and of its controls. Only the marked ones change what
// the layer builds; the others are kept so a template reads as it was laid
// out (WS_GROUP, for one, marks the groups that the arrow keys would walk).
enum : DWORD
{
    // Dialog
    DS_MODALFRAME = 0x0001,   // fixed size (*)
    WS_CAPTION = 0x0002,      // title bar (*)
    WS_SYSMENU = 0x0004,      // system menu and close button (*)
    WS_MINIMIZEBOX = 0x0008,  // (*)
    WS_MAXIMIZEBOX = 0x0010,  // (*)
    WS_EX_APPWINDOW = 0x0020, // a window of its own on the taskbar (*)
    WS_VISIBLE = 0x0040,
    WS_POPUP = 0x0080,
    // Controls
    WS_TABSTOP = 0x0100,      // reached by Tab (*)
    WS_GROUP = 0x0200,
    WS_DISABLED = 0x0400,     // (*)
    WS_BORDER = 0x0800,
    BS_DEFPUSHBUTTON = 0x1000, // pressed by Enter when no push button has the focus (*)
    ES_LEFT = 0x0000,
    ES_RIGHT = 0x2000,        // (*)
    ES_AUTOHSCROLL = 0x4000,
    SS_LEFT = 0x0000,
    SS_CENTER = 0x8000,       // (*)
    SS_NOPREFIX = 0x10000,    // "&" is shown as it is (*)
    BS_CHECKSTATE = 0x20000,  // a push button with a checked state that only a screen reader is told of (*)
    SS_WORDWRAP = 0x40000,    // a long text goes on in the next line (*)
};

enum CONTROLKIND
{
    CK_PUSHBUTTON,
    CK_EDIT,
    CK_STATIC, // text
    CK_ICON,   // static icon; nIconID names it
    CK_LISTBOX, // lines of text, several of them selected with Shift and Ctrl (platform/ListBox.h)
};

struct DLGITEMTEMPLATE
{
    int nID;                 // IDC_STATIC for static controls
    CONTROLKIND nKind;
    const char* pszCaption;  // may be nullptr
    int x, y, cx, cy;        // dialog units
    DWORD dwStyle;
    const char* pszAccessibleName; // what a screen reader says; nullptr: the caption
    UINT nIconID = 0;
    const char* pszTooltip = nullptr; // nullptr or empty: none
    // What a screen reader says after the name; nullptr: the tooltip.
    const char* pszDescription = nullptr;
};

struct DLGTEMPLATE
{
    UINT nID;
    const char* pszCaption;
    int cx, cy; // client area, dialog units
    const char* pszFontName;
    int nPointSize;
    DWORD dwStyle;
    std::span<const DLGITEMTEMPLATE> items; // template order is tab order
    // The translation context of the dialog's texts (see AfxResourceTexts).
    const char* pszTextContext = "Dialog";
};

struct STRINGRESOURCE
{
    UINT nID;
    const char* pszText;
};

// An image as 32-bit pixels 0xAARRGGBB (not premultiplied), row by row,
// ready to draw: nothing to decode at start-up.
struct ICONIMAGE
{
    int cx, cy;
    const std::uint32_t* pPixels;
};

// One icon group: its images as XPM, largest first, and images as pixel
// arrays (no parsing at start-up), each of its own size.
struct ICONRESOURCE
{
    UINT nID;
    std::span<const char* const* const> images;
    std::span<const ICONIMAGE> pixelImages = {};
};

struct VERSIONENTRY
{
    const char* pszKey;
    const char* pszValue;
};

struct VERSIONINFO
{
    unsigned short nFileVersion[4];
    unsigned short nProductVersion[4];
    std::span<const VERSIONENTRY> entries;
};

struct RESOURCETABLE
{
    std::span<const DLGTEMPLATE> dialogs;
    std::span<const STRINGRESOURCE> strings;
    std::span<const ICONRESOURCE> icons;
    const VERSIONINFO* pVersion;
};

void AfxSetResourceTable(const RESOURCETABLE& table);

// nullptr when the table has no such resource (or there is no table).
const DLGTEMPLATE* AfxFindDialogTemplate(UINT nID);
const ICONRESOURCE* AfxFindIconResource(UINT nID);
const VERSIONINFO* AfxGetVersionInfo();

// False, with str left alone, when the string table has no such string.
bool AfxLoadString(UINT nID, std::string& str);
// The string, or an empty one when the table has none.
std::string AfxLoadString(UINT nID);

// A text entry of the version block, or nullptr.
const char* AfxGetVersionEntry(const char* pszKey);

// The translation context of the string table's texts.
inline constexpr const char* AFX_STRINGS_CONTEXT = "Strings";

// A text of the table that the user reads or hears, in the translation
// context it is looked up under, and where it is shown (for translators).
struct RESOURCETEXT
{
    const char* pszContext;
    const char* pszText;
    std::string strWhere;
};

// Every such text of table, in table order: the dialogs' titles, captions,
// names and descriptions for screen readers and tooltips, under each dialog's context, and
// the strings, under AFX_STRINGS_CONTEXT. A text without a letter ("1",
// "±") is the same in every language and left out; so is the version block,
// which nobody reads.
std::vector<RESOURCETEXT> AfxResourceTexts(const RESOURCETABLE& table);
