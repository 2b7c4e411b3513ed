// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The dialog layer's own texts in the program's words (the Close item of the
// system menu, the message when help fails, the edit control's menu), for
// the program's string table. The layer's tests take them from here too.
#pragma once

#include "platform/Resources.h"

inline constexpr STRINGRESOURCE kLayerStrings[] = {
    { AFX_IDS_SCCLOSE, "&Close" },
    { AFX_IDS_HELP_FAILED, "Failed to launch help." },
    { AFX_IDS_EDIT_UNDO, "&Undo" },
    { AFX_IDS_EDIT_CUT, "Cu&t" },
    { AFX_IDS_EDIT_COPY, "&Copy" },
    { AFX_IDS_EDIT_PASTE, "&Paste" },
    { AFX_IDS_EDIT_DELETE, "&Delete" },
    { AFX_IDS_EDIT_SELECT_ALL, "Select &All" },
};
