// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The small vocabulary that the dialog layer and its programs share: integer
// types, the standard command ids, message-box and help flags.
#pragma once

#include <cstdint>

using UINT = unsigned int;
using DWORD = std::uint32_t;
using LPARAM = std::intptr_t;
using INT_PTR = std::intptr_t;

// Standard commands. IDOK and IDCANCEL are also the ids of the OK and Cancel
// push buttons, so a click and the keyboard reach the same handler.
constexpr UINT IDOK = 1;
constexpr UINT IDCANCEL = 2;
constexpr UINT ID_HELP = 0xE146;

// Static controls carry no id of their own.
constexpr int IDC_STATIC = -1;

// System commands live at 0xF000 and above; a program's own system-menu
// items use small ids, compared with their low four bits cleared.
constexpr UINT SC_CLOSE = 0xF060;

// The texts the layer itself shows, taken from the program's string table
// (AfxLoadString) so that they are the program's words, in its language; a
// text the table lacks is shown empty.
constexpr UINT AFX_IDS_SCCLOSE = 0xEF00;         // the system menu's Close item
constexpr UINT AFX_IDS_HELP_FAILED = 0xEF01;     // the message when help cannot be shown
constexpr UINT AFX_IDS_EDIT_UNDO = 0xEF02;       // the edit control's context menu
constexpr UINT AFX_IDS_EDIT_CUT = 0xEF03;
constexpr UINT AFX_IDS_EDIT_COPY = 0xEF04;
constexpr UINT AFX_IDS_EDIT_PASTE = 0xEF05;
constexpr UINT AFX_IDS_EDIT_DELETE = 0xEF06;
constexpr UINT AFX_IDS_EDIT_SELECT_ALL = 0xEF07;

// The checked state of a button.
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;

// Message-box kinds; one button set and one icon may be combined.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0100;

// The buttons a message box returns besides IDOK and IDCANCEL.
constexpr UINT IDYES = 6;
constexpr UINT IDNO = 7;

// Help requests: a context number, and the base that the context of a
// dialog's template id is counted from.
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr DWORD HID_BASE_RESOURCE = 0x20000;
