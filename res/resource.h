// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Resource and control ids of the calculator.
#pragma once

// Dialog templates, strings and icons
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_VORNIC_DIALOG 102
#define IDR_MAINFRAME 128

// The system-menu item that opens the About box
#define IDM_ABOUTBOX 0x0010

// Controls of the calculator window; "Exit" is IDOK (1).
#define IDC_VALUE 1000
#define IDC_ERROR 1001
#define IDC_COPY 1002
#define IDC_DIGIT1 1003
#define IDC_DIGIT2 1004
#define IDC_DIGIT3 1005
#define IDC_DIGIT4 1006
#define IDC_DIGIT5 1007
#define IDC_DIGIT6 1008
#define IDC_DIGIT7 1009
#define IDC_DIGIT8 1010
#define IDC_DIGIT9 1011
#define IDC_DIGIT0 1012
#define IDC_ADD 1013
#define IDC_SUBTRACT 1014
#define IDC_MULTIPLY 1015
#define IDC_DIVIDE 1016
#define IDC_ROOT 1017
#define IDC_EQUALS 1018
#define IDC_POINT 1019
#define IDC_PLUSMINUS 1020
#define IDC_CLEAR 1021
// 1022 is not used.
#define IDC_MEMSTORE 1023
#define IDC_MEMRECALL 1024
#define IDC_POWER 1025

// The keypad: every engine key's id lies in this range.
#define IDC_FIRST_KEY IDC_DIGIT1
#define IDC_LAST_KEY IDC_POWER
