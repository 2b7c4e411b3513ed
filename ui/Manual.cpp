// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "ui/Manual.h"

#include <algorithm>
#include <string_view>

#include "res/resource.h"

std::string ManualTopic(DWORD dwContext)
{
    switch (dwContext)
    {
    case HID_BASE_RESOURCE + IDD_VORNIC_DIALOG:
        return "calculator";
    case HID_BASE_RESOURCE + IDD_ABOUTBOX:
        return "about";
    default:
        return "";
    }
}

std::vector<std::string> ManualFolders(const std::string& strExeDir)
{
    return { strExeDir + "/../share/kelvaro", strExeDir + "/manual" };
}

namespace
{
bool IsSafeName(std::string_view str)
{
    return !str.empty() && std::all_of(str.begin(), str.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
               || ch == '-';
    });
}

void AddLocale(std::vector<std::string>& languages, std::string_view strLocale)
{
    // language[_territory][.codeset][@modifier]
    strLocale = strLocale.substr(0, strLocale.find_first_of(".@"));
    if (strLocale == "C" || strLocale == "POSIX" || !IsSafeName(strLocale))
        return;
    for (std::string_view str : { strLocale, strLocale.substr(0, strLocale.find('_')) })
        if (std::find(languages.begin(), languages.end(), str) == languages.end())
            languages.emplace_back(str);
}

bool IsSet(const char* psz)
{
    return psz && *psz;
}
} // namespace

std::vector<std::string> ManualLanguages(const char* pszLanguage, const char* pszLcAll, const char* pszLcMessages,
                                         const char* pszLang)
{
    const char* pszLocale = IsSet(pszLcAll) ? pszLcAll : IsSet(pszLcMessages) ? pszLcMessages : pszLang;
    const std::string_view strLocale = IsSet(pszLocale) ? pszLocale : "";
    std::vector<std::string> languages;
    const std::string_view strName = strLocale.substr(0, strLocale.find_first_of(".@"));
    if (strName.empty() || strName == "C" || strName == "POSIX")
        return languages;
    if (IsSet(pszLanguage))
    {
        std::string_view strList = pszLanguage;
        while (!strList.empty())
        {
            const size_t nColon = strList.find(':');
            AddLocale(languages, strList.substr(0, nColon));
            strList = nColon == std::string_view::npos ? std::string_view() : strList.substr(nColon + 1);
        }
    }
    AddLocale(languages, strLocale);
    return languages;
}

std::vector<std::string> ManualCandidates(const std::vector<std::string>& folders,
                                          const std::vector<std::string>& languages)
{
    std::vector<std::string> files;
    for (const std::string& strFolder : folders)
    {
        for (const std::string& strLanguage : languages)
            files.push_back(strFolder + "/manual." + strLanguage + ".html");
        files.push_back(strFolder + "/manual.html");
    }
    return files;
}
