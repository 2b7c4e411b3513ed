// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Where the focus goes when a modal box of ours (a dialog or a message box)
// closes.
#pragma once

class QWidget;

// Gives the focus back to pOwner, the window the box was opened from; its
// focused control gets it again. Without a window manager nobody else does:
// the X server leaves the focus on the root window and typing goes nowhere.
// Does nothing when pOwner is null or hidden.
void AfxRestoreFocus(QWidget* pOwner);
