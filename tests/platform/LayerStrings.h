// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The dialog layer's own texts as a program supplies them in its string
// table, for the tests of the layer alone; a table with only these.
#pragma once

#include "platform/Resources.h"

namespace LayerStrings
{
inline constexpr STRINGRESOURCE kStrings[] = {
    { AFX_IDS_SCCLOSE, "&Close" },
    { AFX_IDS_HELP_FAILED, "Failed to launch help." },
    { AFX_IDS_EDIT_UNDO, "&Undo" },
    { AFX_IDS_EDIT_CUT, "Cu&t" },
    { AFX_IDS_EDIT_COPY, "&Copy" },
    { AFX_IDS_EDIT_PASTE, "&Paste" },
    { AFX_IDS_EDIT_DELETE, "&Delete" },
    { AFX_IDS_EDIT_SELECT_ALL, "Select &All" },
};

inline constexpr RESOURCETABLE kResources = { {}, kStrings, {}, nullptr };
} // namespace LayerStrings
