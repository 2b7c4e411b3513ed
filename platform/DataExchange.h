// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Dialog-data exchange: DoDataExchange lists which member goes with which
// control, and UpdateData runs that list in one direction. It and CDialog
// include each other on purpose: the dialog starts an exchange, and the
// exchange finds the dialog's controls.
#pragma once

#include <string>

class CDialog;

class CDataExchange
{
public:
    CDataExchange(CDialog* pDlgWnd, bool bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
    {
    }

    bool m_bSaveAndValidate; // true: controls into members
    CDialog* m_pDlgWnd;
};

// The text of edit control nIDC and a Windows-1252 member, as they are: no
// validation and no length limit either way. Loading a text that the field
// already shows leaves the field alone, so its caret and selection stay.
void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value);
