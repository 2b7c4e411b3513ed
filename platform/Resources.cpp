// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/Resources.h"

#include <algorithm>
#include <cstring>

#include <QString>

#include "platform/Translations.h"

namespace
{
// Looks up dialogs, icons, strings and version data in one resource table, and lists the texts in
// it that can be translated. The lookups share this pointer: until AfxSetResourceTable is called
// they find nothing, and as the table is not copied, it must outlive their use. AfxResourceTexts
// works on the table passed to it instead, so it needs no such call.
const RESOURCETABLE* g_pResources = nullptr;

// The entry of table whose nID is nID, or nullptr.
template <class T>
const T* FindById(std::span<const T> table, UINT nID)
{
    // A linear scan: if an id occurs twice, the first entry wins. The result points into the table
    // itself.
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
    // str is written only when the id exists; otherwise the caller's text stays as it was.
    if (pEntry)
        str = AfxTranslateText(AFX_STRINGS_CONTEXT, pEntry->pszText).toStdString();
    return pEntry != nullptr;
}

std::string AfxLoadString(UINT nID)
{
    std::string str;
    AfxLoadString(nID, str);
    // Still empty when the id is unknown, so this form can't tell a missing string from an empty
    // one.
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

namespace
{
bool HasLetter(const char* psz)
{
    // Decoded from UTF-8 first, so that letters outside ASCII count. "&OK" passes; "...", "10 %"
    // and null don't.
    const QString str = QString::fromUtf8(psz ? psz : "");
    return std::any_of(str.begin(), str.end(), [](QChar ch) { return ch.isLetter(); });
}

std::string Size(const DLGITEMTEMPLATE& item)
{
    return std::to_string(item.cx) + " x " + std::to_string(item.cy) + " dialog units";
}

void AddText(std::vector<RESOURCETEXT>& texts, const char* pszContext, const char* pszText, std::string strWhere)
{
    if (HasLetter(pszText))
        texts.push_back({ pszContext, pszText, std::move(strWhere) });
}
} // namespace

std::vector<RESOURCETEXT> AfxResourceTexts(const RESOURCETABLE& table)
{
    std::vector<RESOURCETEXT> texts;
    for (const DLGTEMPLATE& dlg : table.dialogs)
    {
        const char* pszContext = dlg.pszTextContext;
        const std::string strDialog = std::string("the ") + pszContext + " window";
        AddText(texts, pszContext, dlg.pszCaption, "the title of " + strDialog);
        for (const DLGITEMTEMPLATE& item : dlg.items)
        {
            // Static texts can share one id, so a number would not tell them apart. For control 7,
            // 50 by 14, in context "Main", the caption's note reads "the caption of control 7 in
            // the Main window, which is 50 x 14 dialog units: keep it as short".
            const std::string strControl = (item.nID == IDC_STATIC ? std::string("a text")
                                                                    : "control " + std::to_string(item.nID)) +
                                           " in " + strDialog;
            AddText(texts, pszContext, item.pszCaption,
                    "the caption of " + strControl + ", which is " + Size(item) + ": keep it as short");
            AddText(texts, pszContext, item.pszAccessibleName, "what a screen reader says for " + strControl);
            AddText(texts, pszContext, item.pszTooltip, "the tooltip of " + strControl);
            AddText(texts, pszContext, item.pszDescription,
                    "what a screen reader says of " + strControl + " after its name, in place of the tooltip");
        }
    }
    // Listed under the context that AfxLoadString passes when it translates, so the two must stay
    // the same.
    for (const STRINGRESOURCE& entry : table.strings)
        AddText(texts, AFX_STRINGS_CONTEXT, entry.pszText, "string " + std::to_string(entry.nID));
    return texts;
}
