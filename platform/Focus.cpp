// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "platform/Focus.h"

#include <QWidget>

void AfxRestoreFocus(QWidget* pOwner)
{
    // With a window manager this asks it to activate the window, which it
    // mostly has done already; without one it sets the X input focus.
    if (pOwner && pOwner->isVisible())
        pOwner->activateWindow();
}
