// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The help file: named after the executable, with ".HLP" in place of its
// extension. No viewer for that format exists on Linux; the desktop gets the
// file to open as it sees fit.
#pragma once

#include <string>
#include <string_view>

// strExePath with the extension of its last component replaced by ".HLP",
// or ".HLP" appended where that component has none. A leading dot (a
// hidden file) does not start an extension.
std::string AfxHelpFilePath(std::string_view strExePath);

// Asks the desktop to open the help file, as a file and never through a
// shell. False when it does not exist or the desktop cannot open it.
bool AfxOpenHelpFile(const std::string& strPath);
