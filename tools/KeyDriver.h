// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic-keys: plays key sequences on a fresh calculator and prints what the
// value and error fields show, for people and for programs that drive it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Runs the driver on its arguments (without the program name), reading key
// sequences from in when there are no keys. Returns the exit status.
int RunKeyDriver(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err);
