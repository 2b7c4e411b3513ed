// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include <iostream>
#include <string>
#include <vector>

#include "tools/KeyDriver.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunKeyDriver(args, std::cin, std::cout, std::cerr);
}
