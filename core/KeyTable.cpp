// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "core/KeyTable.h"

#include "core/Engine.h"

// Finds keys by scanning the constant table in order and turns a key's action into one engine
// call; returned pointers refer to static storage, so callers must not free them.
std::span<const KEYDEF> GetKeyTable()
{
    return kKeyTable;
}

const KEYDEF* FindKeyById(int nID)
{
    for (const KEYDEF& key : kKeyTable)
        if (key.nID == nID)
            return &key;
    return nullptr;
}

const KEYDEF* FindKeyByName(std::string_view strName)
{
    // The nullptr test must come first, as a string_view cannot be compared with a null pointer;
    // "*" matches key 1015 by alias.
    for (const KEYDEF& key : kKeyTable)
        if (strName == key.pszCaption || (key.pszAlias && strName == key.pszAlias))
            return &key;
    return nullptr;
}

void PressKey(CVornicEngine& engine, const KEYDEF& key)
{
    // There is no default, so an action without a case does nothing.
    switch (key.nAction)
    {
    case KA_DIGIT: engine.OnDigit(static_cast<char>(key.nArg)); break;
    case KA_TOGGLE: engine.OnToggleField(); break;
    case KA_OPERATOR: engine.OnOperator(key.nArg); break;
    case KA_EQUALS: engine.OnEquals(); break;
    case KA_CLEAR: engine.OnClear(); break;
    case KA_MEMSTORE: engine.OnMemoryStore(); break;
    case KA_MEMRECALL: engine.OnMemoryRecall(); break;
    }
}
