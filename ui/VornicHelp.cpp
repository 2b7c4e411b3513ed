// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// F1: the manual at the topic of the dialog that asked, in the language of
// the window's texts where it has been translated.
#include <filesystem>
#include <system_error>

#include "platform/HelpWindow.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/Translations.h"
#include "res/resource.h"
#include "ui/Manual.h"
#include "ui/Vornic.h"

namespace
{
std::string ExeDir()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}
} // namespace

void CVornicApp::WinHelp(DWORD dwData, UINT)
{
    const std::vector<std::string> folders = m_manualFolders.empty() ? ManualFolders(ExeDir()) : m_manualFolders;
    std::vector<std::string> languages;
    if (const std::string strLanguage = AfxTextLanguage(m_strCatalogue); !strLanguage.empty())
        languages.push_back(strLanguage);
    const HELPWINDOWTEXTS texts { AfxLoadString(IDS_HELP_TITLE) };
    for (const std::string& strFile : ManualCandidates(folders, languages))
        if (AfxShowHelpWindow(strFile, ManualTopic(dwData), texts))
            return;
    AfxMessageBox(AfxLoadString(AFX_IDS_HELP_FAILED), MB_ICONEXCLAMATION | MB_OK);
}
