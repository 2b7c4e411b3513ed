// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "ui/Manual.h"

#include "res/resource.h"

// The cases add the same base to the template id as the help context does. A dialog without a case
// here opens the manual at its start.
std::string ManualTopic(DWORD dwContext)
{
    switch (dwContext)
    {
    case HID_BASE_RESOURCE + IDD_VORNIC_DIALOG:
        return "calculator";
    case HID_BASE_RESOURCE + IDD_ABOUTBOX:
        return "about";
    case HID_BASE_RESOURCE + IDD_TAPE:
        return "history";
    default:
        return "";
    }
}

std::vector<std::string> ManualFolders(const std::string& strExeDir)
{
    // The ".." stays in the path: "/usr/bin" gives "/usr/bin/../share/kelvaro".
    return { strExeDir + "/../share/kelvaro", strExeDir + "/manual" };
}

std::vector<std::string> ManualCandidates(const std::vector<std::string>& folders,
                                          const std::vector<std::string>& languages)
{
    std::vector<std::string> files;
    // The folder is the outer loop, so the first folder's English manual comes before a
    // translation in the second.
    for (const std::string& strFolder : folders)
    {
        for (const std::string& strLanguage : languages)
            files.push_back(strFolder + "/manual." + strLanguage + ".html");
        files.push_back(strFolder + "/manual.html");
    }
    return files;
}
