// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Resource and control ids of the calculator.
#pragma once

// Dialog templates, strings and icons
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_VORNIC_DIALOG 102
#define IDS_SPOKEN_BLANK 103
#define IDS_HELP_TITLE 104
#define IDS_COPY_PAIR 105
#define IDR_MAINFRAME 128

// The system-menu item that opens the About box
#define IDM_ABOUTBOX 0x0010

// Controls of the calculator window besides the keypad, whose ids are in its
// table (res/Keypad.h); "Exit" is IDOK (1).
#define IDC_VALUE 1000
#define IDC_ERROR 1001
#define IDC_COPY 1002
