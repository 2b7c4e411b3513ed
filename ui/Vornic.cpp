// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "ui/Vornic.h"

#include "ui/VornicDlg.h"

const COMMANDENTRY<CVornicApp> CVornicApp::s_commandMap[] = {
    // F1 in any of the program's dialogs
    { ID_HELP, ID_HELP, &CVornicApp::OnHelp },
};

CVornicApp::CVornicApp()
{
    // Lets the desktop match the window to its menu entry and icon
    // (res/linux/org.kelvaro.Kelvaro.desktop).
    m_strDesktopFileName = "org.kelvaro.Kelvaro";
    // res/i18n/kelvaro_<language>.ts
    m_strCatalogue = "kelvaro";
}

bool CVornicApp::OnCmdMsg(UINT nID)
{
    return DispatchCommand<CVornicApp>(*this, s_commandMap, nID) || CWinApp::OnCmdMsg(nID);
}

bool CVornicApp::InitInstance()
{
    CVornicDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal(); // Exit and Cancel end the program alike
    // The window dies with this routine.
    m_pMainWnd = nullptr;
    // Returning false ends the program instead of entering a message loop.
    return false;
}
