// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic: the calculator window.
#include "platform/Resources.h"
#include "platform/WinApp.h"
#include "res/Resources.h"
#include "ui/CommandLine.h"
#include "ui/Vornic.h"

// The one application object, made before main runs.
CVornicApp theApp;

int main(int argc, char** argv)
{
    if (const int nStatus = VornicCommandLine(argc, argv); nStatus >= 0)
        return nStatus;
    AfxSetResourceTable(VornicResources());
    return AfxWinMain(argc, argv);
}
