// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Telling a screen reader something that happened away from the focus. Qt
// 6.4 has no call for it; what Orca reads is a notification appearing. So
// each announcement is a new, hidden object with the notification role
// whose name is the text; it is shown to the reader (not on the screen),
// and the one before it goes. A new object each time means no reader can
// answer from a name it kept.
#pragma once

#include <string_view>

class QWidget;

// strText is UTF-8. Does nothing while no screen reader runs.
void AfxAnnounce(QWidget* pWindow, std::string_view strText);
