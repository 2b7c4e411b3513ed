// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Dialog-data exchange: DoDataExchange lists which member goes with which
// control, and UpdateData runs that list in one direction. It and CDialog
// include each other on purpose: the dialog starts an exchange, and the
// exchange finds the dialog's controls.
//
// The members are the program's texts in its code page, Windows-1252, and
// the controls hold Qt's UTF-16: the texts cross between the two here and
// nowhere else. Each byte is one character and back; a character the code
// page lacks, including any outside the Basic Multilingual Plane, becomes
// one "?". The functions touch each character once and allocate at most the
// result, since a field may hold megabytes.
#pragma once

#include <string>
#include <string_view>

class CDialog;
class QString;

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

// The text of edit control nIDC and a Windows-1252 member: no validation and
// no length limit either way. Loading a text that the field already shows
// leaves the field alone, so its caret and selection stay. The dialog keeps
// a copy of the member's text from the last exchange, so a field nobody has
// changed since (its change count says) is not read again, and a member that
// goes on from that text adds only its new end to the field.
void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value);

// An edit control's input filter for a field that DDX_Text reads: each
// character the code page lacks becomes the "?" it would be read as, so
// what the field shows is what the program reads. A text that needs no
// change is not touched (nor copied).
void AfxKeepToCodePage(QString& str);

QString AfxToQString(std::string_view str);
std::string AfxFromQString(const QString& str);
// Whether str shows exactly the characters of qstr, without converting either.
bool AfxIsSameText(const QString& qstr, std::string_view str);
