#include "platform/Resources.h"

#include <cstring>

namespace
{
const RESOURCETABLE* g_pResources = nullptr;
} // namespace

void AfxSetResourceTable(const RESOURCETABLE& table)
{
    g_pResources = &table;
}

const DLGTEMPLATE* AfxFindDialogTemplate(UINT nID)
{
    if (g_pResources)
        for (const DLGTEMPLATE& dlg : g_pResources->dialogs)
            if (dlg.nID == nID)
                return &dlg;
    return nullptr;
}

const ICONRESOURCE* AfxFindIconResource(UINT nID)
{
    if (g_pResources)
        for (const ICONRESOURCE& icon : g_pResources->icons)
            if (icon.nID == nID)
                return &icon;
    return nullptr;
}

const VERSIONINFO* AfxGetVersionInfo()
{
    return g_pResources ? g_pResources->pVersion : nullptr;
}

bool AfxLoadString(UINT nID, std::string& str)
{
    if (g_pResources)
        for (const STRINGRESOURCE& entry : g_pResources->strings)
            if (entry.nID == nID)
            {
                str = entry.pszText;
                return true;
            }
    return false;
}

const char* AfxGetVersionEntry(const char* pszKey)
{
    if (const VERSIONINFO* pVersion = AfxGetVersionInfo())
        for (const VERSIONENTRY& entry : pVersion->entries)
            if (std::strcmp(entry.pszKey, pszKey) == 0)
                return entry.pszValue;
    return nullptr;
}
