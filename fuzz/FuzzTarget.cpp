// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// A libFuzzer target around one of the FuzzInputs checks, which FUZZ_CHECK
// names; each target is this file built with its own check.
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string str = FuzzInputs::FUZZ_CHECK(pData, nSize);
    if (!str.empty())
    {
        // An abort is what libFuzzer reports as a crash and saves the input of.
        std::fprintf(stderr, "broken invariant: %s\n", str.c_str());
        std::abort();
    }
    return 0;
}
