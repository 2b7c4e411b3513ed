// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// A modal message box over the window the user is in, titled with the
// application's name. Returns the id of the button that closed it. It and
// the application object use each other on purpose (its title, and the
// application's word that help failed), and neither reaches into dialogs.
#pragma once

#include <string>

#include "platform/Afx.h"

// strText is UTF-8. MB_YESNO asks, with No as the default, and returns
// IDYES or IDNO (IDNO for Esc and the close button too). strCaption, when
// not empty, is the title instead of the application's name.
int AfxMessageBox(const std::string& strText, UINT nType = MB_OK, const std::string& strCaption = {});
