// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/Resources.h"

#include <cstring>

namespace
{
const RESOURCETABLE* g_pResources = nullptr;

// The entry of table whose nID is nID, or nullptr.
template <class T>
const T* FindById(std::span<const T> table, UINT nID)
{
    for (const T& entry : table)
        if (entry.nID == nID)
            return &entry;
    return nullptr;
}
} // namespace

void AfxSetResourceTable(const RESOURCETABLE& table)
{
    g_pResources = &table;
}

const DLGTEMPLATE* AfxFindDialogTemplate(UINT nID)
{
    return g_pResources ? FindById(g_pResources->dialogs, nID) : nullptr;
}

const ICONRESOURCE* AfxFindIconResource(UINT nID)
{
    return g_pResources ? FindById(g_pResources->icons, nID) : nullptr;
}

const VERSIONINFO* AfxGetVersionInfo()
{
    return g_pResources ? g_pResources->pVersion : nullptr;
}

bool AfxLoadString(UINT nID, std::string& str)
{
    const STRINGRESOURCE* pEntry = g_pResources ? FindById(g_pResources->strings, nID) : nullptr;
    if (pEntry)
        str = pEntry->pszText;
    return pEntry != nullptr;
}

std::string AfxLoadString(UINT nID)
{
    std::string str;
    AfxLoadString(nID, str);
    return str;
}

const char* AfxGetVersionEntry(const char* pszKey)
{
    if (const VERSIONINFO* pVersion = AfxGetVersionInfo())
        for (const VERSIONENTRY& entry : pVersion->entries)
            if (std::strcmp(entry.pszKey, pszKey) == 0)
                return entry.pszValue;
    return nullptr;
}
