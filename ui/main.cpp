// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic: the calculator window.
#include <QGuiApplication>

#include "platform/Resources.h"
#include "platform/WinApp.h"
#include "res/Resources.h"
#include "ui/Vornic.h"

// The one application object, made before main runs.
CVornicApp theApp;

int main(int argc, char** argv)
{
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kelvaro.Kelvaro"));
    AfxSetResourceTable(VornicResources());
    return AfxWinMain(argc, argv);
}
