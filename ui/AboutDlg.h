// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CAboutDlg: the About box. It names the program and its version; OK, Enter,
// Esc and the close button close it through the base class, and nothing it
// does reaches the calculator.
#pragma once

#include "platform/Dialog.h"

class CAboutDlg : public CDialog
{
public:
    CAboutDlg();
};
