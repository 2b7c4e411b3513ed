// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include <iostream>
#include <string>
#include <vector>

#include "tools/FdStreams.h"
#include "tools/KeyDriver.h"

// Runs the key driver on descriptors 0 and 1, with the buffers declared before their streams so
// that they outlive them.
int main(int argc, char** argv)
{
    CFdInBuf inBuf(0);
    CFdOutBuf outBuf(1);
    std::istream in(&inBuf);
    std::ostream out(&outBuf);
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunKeyDriver(args, in, out, std::cerr);
}
