// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

// The application object's Help command. It is the one place where the
// application object reaches into the dialogs, to ask which one holds the
// focus: the loop with Dialog.cpp, which hands the application object the
// commands a dialog leaves unhandled, is deliberate and stops here.
#include "platform/WinApp.h"

#include "platform/Dialog.h"

void CWinApp::OnHelp()
{
    // The help context of the dialog that holds the focus, counted from its
    // template id; the main window's when none does.
    const CDialog* pDlg = AfxGetFocusDialog();
    if (!pDlg)
        pDlg = m_pMainWnd;
    WinHelp(HID_BASE_RESOURCE + (pDlg ? pDlg->m_nIDHelp : 0), HELP_CONTEXT);
}
