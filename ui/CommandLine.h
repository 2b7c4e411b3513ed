// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The window program's command line, read before the toolkit starts, so
// that --help and --version need no display. Qt's own options (-platform,
// -display, -style, ...) are left to Qt; anything else is refused.
#pragma once

#include <cstdio>

// The exit status when the command line is all the program does: 0 after
// --help or --version, 2 for an argument that is not an option of ours or
// Qt's (one line on pErr naming it) or when the text cannot be written.
// -1 when the program goes on to open its window.
int VornicCommandLine(int argc, char** argv, std::FILE* pOut = stdout, std::FILE* pErr = stderr);
