// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CVornicApp: the application object. Its start-up runs the calculator
// window modally and then ends the program; there is no message loop of
// its own.
#pragma once

#include <string>
#include <vector>

#include "platform/WinApp.h"

class CVornicApp : public CWinApp
{
public:
    CVornicApp();
    bool InitInstance() override;
    bool OnCmdMsg(UINT nID) override;
    // Opens the manual at the topic of dwData (ui/Manual.h), or says that
    // help cannot be shown when no manual can be read.
    void WinHelp(DWORD dwData, UINT nCmd = HELP_CONTEXT) override;

    // Where the manual is looked for; empty for the folders beside the
    // program (ManualFolders).
    std::vector<std::string> m_manualFolders;

private:
    static const COMMANDENTRY<CVornicApp> s_commandMap[];
};
