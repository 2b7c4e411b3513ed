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
#define IDD_TAPE 106
#define IDS_HISTORY 107
#define IDS_TAPE_EMPTY 108
#define IDS_TAPE_KEPT 109
#define IDS_TAPE_MEMORY_ONLY 110
#define IDS_TAPE_CLEAR_QUESTION 111
#define IDS_SPOKEN_TIMES 112
#define IDS_SPOKEN_DIVIDED_BY 113
#define IDR_MAINFRAME 128

// The system-menu items that open the About box and the tape window
#define IDM_ABOUTBOX 0x0010
#define IDM_HISTORY 0x0020

// Controls of the calculator window besides the keypad, whose ids are in its
// table (res/Keypad.h); "Exit" is IDOK (1).
#define IDC_VALUE 1000
#define IDC_ERROR 1001
#define IDC_COPY 1002

// Controls of the tape window; "Close" is IDCANCEL (2).
#define IDC_TAPE_NOTICE 1100
#define IDC_TAPE_LIST 1101
#define IDC_TAPE_COPY_CSV 1102
#define IDC_TAPE_CLEAR 1103
