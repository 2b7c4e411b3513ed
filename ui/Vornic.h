// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CVornicApp: the application object. Its start-up runs the calculator
// window modally and then ends the program; there is no message loop of
// its own.
#pragma once

#include "platform/WinApp.h"

class CVornicApp : public CWinApp
{
public:
    CVornicApp();
    bool InitInstance() override;
    bool OnCmdMsg(UINT nID) override;

private:
    static const COMMANDENTRY<CVornicApp> s_commandMap[];
};
