// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "ui/VornicDlg.h"

#include <string>

#include "core/KeyTable.h"
#include "platform/DataExchange.h"
#include "platform/Menu.h"
#include "platform/Resources.h"
#include "platform/WinApp.h"
#include "res/resource.h"
#include "ui/AboutDlg.h"

// The system-menu command of the About box must leave the low four bits
// free, and stay below the system's own commands.
static_assert((IDM_ABOUTBOX & 0xFFF0) == IDM_ABOUTBOX && IDM_ABOUTBOX < 0xF000);

const COMMANDENTRY<CVornicDlg> CVornicDlg::s_commandMap[] = {
    // "Exit" is IDOK and "Copy" is never enabled; both go to the base class.
    { IDC_FIRST_KEY, IDC_LAST_KEY, nullptr, &CVornicDlg::OnKey },
};

CVornicDlg::CVornicDlg() : CDialog(IDD_VORNIC_DIALOG), m_hIcon(AfxGetApp() ? AfxGetApp()->LoadIcon(IDR_MAINFRAME) : nullptr)
{
}

bool CVornicDlg::OnCmdMsg(UINT nID)
{
    return DispatchCommand<CVornicDlg>(*this, s_commandMap, nID) || CDialog::OnCmdMsg(nID);
}

void CVornicDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VALUE, m_strValue);
    DDX_Text(pDX, IDC_ERROR, m_strError);
}

bool CVornicDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (CMenu* pSysMenu = GetSystemMenu(false))
    {
        std::string strAboutMenu;
        if (AfxLoadString(IDS_ABOUTBOX, strAboutMenu) && !strAboutMenu.empty())
        {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);

    StartEngine();
    // The focus goes to the first control with a tab stop: the value field.
    return true;
}

void CVornicDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX)
    {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    }
    else
        CDialog::OnSysCommand(nID, lParam);
}

void CVornicDlg::OnKey(UINT nID)
{
    // 1022 lies in the range but is no key.
    if (const KEYDEF* pKey = FindKeyById(static_cast<int>(nID)))
        PressKey(*this, *pKey);
}
