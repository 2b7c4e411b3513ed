// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The manual that F1 opens: the topic that each dialog's help context names,
// and where the file lies. The manual is one HTML file, manual.html, with a
// translation beside it as manual.<language>.html (manual.de.html); a
// language without one gets the English manual.
#pragma once

#include <string>
#include <vector>

#include "platform/Afx.h"

// The manual's anchor for a help context (HID_BASE_RESOURCE plus a dialog's
// template id); empty, the manual's start, for any other.
std::string ManualTopic(DWORD dwContext);

// Where an installed program and one in its build tree have the manual:
// share/kelvaro beside the program's bin folder (/usr/share/kelvaro for
// /usr/bin/vornic, whatever the prefix), then manual/ beside the program.
std::vector<std::string> ManualFolders(const std::string& strExeDir);

// The files to try in order: in each folder, the manual of each language,
// then the English one. A language is one the program's texts are shown in
// (platform/Translations.h), so the manual always matches the window.
std::vector<std::string> ManualCandidates(const std::vector<std::string>& folders,
                                          const std::vector<std::string>& languages);
