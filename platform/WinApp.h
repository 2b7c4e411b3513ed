// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CWinApp: the application object. The program makes one global instance of
// a class derived from it; AfxWinMain starts the toolkit and calls its
// InitInstance, and enters a message loop only when that returns true.
// The layer knows no program: what the desktop is to be told about it
// (its desktop entry) the derived class sets before AfxWinMain runs.
//
// The application object never reaches into the dialogs, except in the Help
// command (AppHelp.cpp), which asks which dialog holds the focus; the dialogs
// reach the application object for the commands they leave unhandled.
#pragma once

#include <string>

#include "platform/Afx.h"
#include "platform/CmdTarget.h"
#include "platform/Icon.h"

class CDialog;

class CWinApp : public CCmdTarget
{
public:
    // Becomes the application that AfxGetApp returns, until destroyed.
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual bool InitInstance();
    // The message loop, until the last window closes; returns the exit status.
    virtual int Run();
    // The exit status when InitInstance returns false.
    virtual int ExitInstance();

    // Asks for help on dwData in m_strHelpFilePath; says so in a message box
    // when that cannot be done.
    virtual void WinHelp(DWORD dwData, UINT nCmd = HELP_CONTEXT);

    HICON LoadIcon(UINT nID) const;

    CDialog* m_pMainWnd = nullptr;
    std::string m_strAppName;      // the executable's name without extension
    std::string m_strHelpFilePath; // see AfxHelpFilePath
    // The desktop entry without ".desktop", by which the desktop matches the
    // windows to the entry's name and icon; none when empty.
    std::string m_strDesktopFileName;
    // The name of the program's translation catalogues (see
    // platform/Translations.h); its texts stay as written when empty.
    std::string m_strCatalogue;

protected:
    // The standard Help command: help on the dialog that holds the focus.
    void OnHelp();
};

// nullptr when no application object exists.
CWinApp* AfxGetApp();

// The program's entry: starts the toolkit and runs the application object.
// Without a display it says so in one line, named after argv[0] (or the
// executable when argv[0] is empty), and returns 1.
int AfxWinMain(int argc, char** argv);
