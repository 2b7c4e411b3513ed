// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Roles that Qt's AT-SPI bridge cannot say. Qt 6.4 reports every button as
// a push button (or a checkable one as a check box) and has no toggle
// button; a screen reader then never says "pressed". Once the bridge is up,
// this puts itself in front of it on the accessibility bus and answers the
// role questions for a checkable push button as a toggle button; every
// other message goes to the bridge unchanged. Should the bridge not be
// found where it lives in Qt 6.4, nothing changes and the button stays a
// push button with a checked state.
#pragma once

// Arranges it once; harmless while no screen reader runs.
void AfxInstallAtSpiRoles();
