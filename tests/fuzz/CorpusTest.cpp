// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Every committed fuzz input, seeds and saved findings alike, replayed through
// the checks its target runs, so the ordinary suite keeps what fuzzing found.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzInputs.h"

namespace
{
using CheckInput = std::string (*)(const uint8_t*, size_t);

void ReplayCorpus(const std::string& strTarget, CheckInput pCheck)
{
    const std::filesystem::path folder = std::filesystem::path(VORNIC_FUZZ_CORPUS) / strTarget;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int nInputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<char> bytes{ std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
        EXPECT_EQ("", pCheck(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) << entry.path();
        ++nInputs;
    }
    EXPECT_GT(nInputs, 0) << "no inputs in " << folder;
}

TEST(FuzzCorpus, Read)
{
    ReplayCorpus("read", FuzzInputs::CheckReadInput);
}

TEST(FuzzCorpus, Format)
{
    ReplayCorpus("format", FuzzInputs::CheckFormatInput);
}

TEST(FuzzCorpus, Engine)
{
    ReplayCorpus("engine", FuzzInputs::CheckEngineInput);
}

TEST(FuzzCorpus, Keys)
{
    ReplayCorpus("keys", FuzzInputs::CheckKeysInput);
}

TEST(FuzzCorpus, Tape)
{
    ReplayCorpus("tape", FuzzInputs::CheckTapeInput);
}
} // namespace
