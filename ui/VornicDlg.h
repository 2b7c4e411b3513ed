// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CVornicDlg: the calculator window. It owns the engine by deriving from it;
// the window only moves texts between the two fields and the engine, and
// turns each keypad click into that key's engine action.
#pragma once

#include "core/Engine.h"
#include "platform/Dialog.h"

class CVornicDlg : public CDialog, public CVornicEngine
{
public:
    CVornicDlg();

    bool OnCmdMsg(UINT nID) override;

    HICON m_hIcon;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSysCommand(UINT nID, LPARAM lParam) override;

    // The engine sees the two fields through the dialog-data exchange.
    void PullDisplay() override { UpdateData(true); }
    void PushDisplay() override { UpdateData(false); }

private:
    // Every keypad button: its action in the key table.
    void OnKey(UINT nID);
    void ShowEntryField();

    static const COMMANDENTRY<CVornicDlg> s_commandMap[];
};
