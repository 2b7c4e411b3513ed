// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// A small fixture for the dialog layer's tests: two templates, a dialog
// that records every command it gets, and an application that records help
// requests instead of asking the desktop.
#pragma once

#include <vector>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/edit/Edit.h"
#include "platform/Menu.h"
#include "platform/Resources.h"
#include "platform/WinApp.h"
#include "res/LayerStrings.h"

namespace Fixture
{
// IDC_NOTAB to IDC_GO must stay consecutive, 20 to 23, because CFixtureDlg's constructor loops
// over that range. IDM_EXTRA has its low four bits clear, as Win32 asks of system menu items.
enum
{
    IDD_FIXTURE = 500,
    IDD_INNER = 501,
    IDC_TEXT = 10,
    IDC_OTHER = 11,
    IDC_NOTAB = 20,
    IDC_TWO = 21,
    IDC_OFF = 22,
    IDC_GO = 23,
    IDM_EXTRA = 0x0020,
};

// The buttons differ on purpose: NoTab lacks WS_TABSTOP, Off starts disabled, and the default
// button is Go rather than OK.
inline constexpr DLGITEMTEMPLATE kFixtureItems[] = {
    { IDC_TEXT, CK_EDIT, nullptr, 5, 5, 60, 12, WS_TABSTOP | ES_RIGHT, "text" },
    { IDC_STATIC, CK_STATIC, "Label &x", 70, 5, 40, 8, SS_LEFT, nullptr },
    { IDC_STATIC, CK_STATIC, "A&&B", 70, 15, 40, 8, SS_LEFT | SS_NOPREFIX, nullptr },
    { IDC_NOTAB, CK_PUSHBUTTON, "NoTab", 5, 30, 30, 14, 0, nullptr },
    { IDC_TWO, CK_PUSHBUTTON, "Two", 40, 30, 30, 14, WS_TABSTOP, "second" },
    { IDC_OFF, CK_PUSHBUTTON, "Off", 75, 30, 30, 14, WS_TABSTOP | WS_DISABLED, nullptr },
    { IDC_GO, CK_PUSHBUTTON, "Go", 5, 50, 30, 14, WS_TABSTOP | BS_DEFPUSHBUTTON, nullptr },
    { IDC_OTHER, CK_EDIT, nullptr, 40, 50, 30, 12, WS_TABSTOP, nullptr },
    { IDOK, CK_PUSHBUTTON, "OK", 75, 50, 30, 14, WS_TABSTOP, nullptr },
};

// Reuses IDC_TEXT, so CFixtureDlg's data exchange finds its field under either template.
inline constexpr DLGITEMTEMPLATE kInnerItems[] = {
    { IDC_TEXT, CK_EDIT, nullptr, 5, 5, 60, 12, WS_TABSTOP, nullptr },
    { IDOK, CK_PUSHBUTTON, "OK", 5, 20, 30, 14, WS_TABSTOP, nullptr },
};

// The inner template leaves out WS_SYSMENU, unlike the first.
inline constexpr DLGTEMPLATE kDialogs[] = {
    { IDD_FIXTURE, "Fixture ±", 120, 70, "MS Sans Serif", 8, DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, kFixtureItems },
    { IDD_INNER, "Inner", 80, 40, "MS Sans Serif", 8, DS_MODALFRAME | WS_CAPTION, kInnerItems },
};

inline constexpr RESOURCETABLE kResources = { kDialogs, kLayerStrings, {}, nullptr };

// Records every command and system command it gets.
class CFixtureDlg : public CDialog
{
public:
    explicit CFixtureDlg(UINT nID = IDD_FIXTURE) : CDialog(nID)
    {
        // Capturing nButton by value gives every handler its own number: a press of Two records
        // 21. OK gets no handler here, so it is not recorded.
        for (UINT nButton = IDC_NOTAB; nButton <= IDC_GO; ++nButton)
            SetCommandHandler(nButton, [this, nButton] { m_commands.push_back(nButton); });
    }

    // The cast is unchecked, so nID must name an edit control.
    CEdit* Edit(int nID) const { return static_cast<CEdit*>(GetDlgItem(nID)); }
    QWidget* Window() const { return GetSafeHwnd(); }

    std::vector<UINT> m_commands;
    std::vector<UINT> m_sysCommands;
    std::string m_strText;

protected:
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Without a system menu the extra item is simply skipped.
        if (CMenu* pMenu = GetSystemMenu(false))
            pMenu->AppendMenu(MF_STRING, IDM_EXTRA, "E&xtra");
        return true;
    }

    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_TEXT, m_strText); }

    void OnSysCommand(UINT nID, LPARAM lParam) override
    {
        // Recorded before the base acts, so the entry is there even when the command closes the
        // dialog.
        m_sysCommands.push_back(nID);
        CDialog::OnSysCommand(nID, lParam);
    }
};

// Records help requests instead of asking the desktop, unless told not to.
class CFixtureApp : public CWinApp
{
public:
    bool OnCmdMsg(UINT nID) override
    {
        // The first and last identifier are equal, a range of one. A command not handled through
        // this map goes on to the base.
        static constexpr COMMANDENTRY<CFixtureApp> kMap[] = { { ID_HELP, ID_HELP, &CFixtureApp::OnHelp } };
        return DispatchCommand<CFixtureApp>(*this, kMap, nID) || CWinApp::OnCmdMsg(nID);
    }

    void WinHelp(DWORD dwData, UINT nCmd) override
    {
        // Both paths record the context; m_bAskDesktop decides just whether the base is called
        // too.
        m_helpContexts.push_back(dwData);
        if (m_bAskDesktop)
            CWinApp::WinHelp(dwData, nCmd);
    }

    std::vector<DWORD> m_helpContexts;
    bool m_bAskDesktop = false;
};
} // namespace Fixture
