// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "core/KeyTable.h"

#include "core/Engine.h"

// Serves the key table: tokens are found by linear scan, pressed keys by enum index.
std::span<const KEYDEF> GetKeyTable()
{
    return kKeyTable;
}

const KEYDEF* FindKeyByToken(std::string_view strToken)
{
    // The empty check keeps an empty strToken from matching a row without an alias.
    for (const KEYDEF& key : kKeyTable)
        if (strToken == key.strToken || (!key.strAlias.empty() && strToken == key.strAlias))
            return &key;
    return nullptr;
}

void PressKey(CVornicEngine& engine, Key nKey)
{
    PressKeyOn(engine, GetKeyDef(nKey));
}
