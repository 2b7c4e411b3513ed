// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "fuzz/FuzzInputs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "fuzz/CheckedCalculator.h"
#include "fuzz/Invariants.h"
#include "fuzz/SequenceInvariants.h"

std::string FuzzInputs::CheckReadInput(const uint8_t* pData, size_t nSize)
{
    const std::string_view strText(reinterpret_cast<const char*>(pData), nSize);
    std::string str = Invariants::CheckReading(strText);
    if (str.empty() && nSize > 0 && pData[0] == 0)
        str = Invariants::CheckLongReading(strText.substr(1), kLongText);
    return str;
}

std::string FuzzInputs::CheckFormatInput(const uint8_t* pData, size_t nSize)
{
    uint8_t bytes[12] = {};
    std::memcpy(bytes, pData, nSize < sizeof bytes ? nSize : sizeof bytes);
    uint64_t nBits = 0;
    for (int i = 7; i >= 0; --i)
        nBits = nBits << 8 | bytes[i];
    const int nDecimals = (bytes[8] | bytes[9] << 8) % (kMaxDecimals + 1);
    double dValue = std::bit_cast<double>(nBits);
    if (nSize > 11)
    {
        const int k = (bytes[10] | bytes[11] << 8) % 632 - 323;
        const int64_t nSteps = static_cast<int8_t>(bytes[0]);
        // Stepping the bits steps the doubles, as long as it stays finite.
        dValue = std::bit_cast<double>(std::bit_cast<uint64_t>(std::pow(10.0, k)) + nSteps);
        if (!std::isfinite(dValue))
            dValue = std::pow(10.0, k);
        if (bytes[1] & 1)
            dValue = -dValue;
    }
    else if (nSize > 10)
        dValue = static_cast<double>(static_cast<int64_t>(nBits)) / std::pow(10.0, bytes[10] % 40);
    return Invariants::CheckFormatting(dValue, nDecimals);
}

std::string FuzzInputs::CheckEngineInput(const uint8_t* pData, size_t nSize)
{
    CCheckedCalculator calc;
    std::string str = calc.PlayBytes(pData, nSize);
    if (!str.empty())
        return str;
    CCheckedCalculator classic(DigitRule::Classic);
    str = classic.PlayBytes(pData, nSize);
    return str.empty() ? str : "with the classic digits, " + str;
}

std::string FuzzInputs::CheckKeysInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return SequenceInvariants::CheckSequences({}, {});
    const size_t nSizes = std::min<size_t>(pData[0] % 8, nSize - 1);
    std::vector<size_t> chunkSizes;
    for (size_t i = 1; i <= nSizes; ++i)
        chunkSizes.push_back(pData[i] % 16 + 1);
    const std::string_view strBytes(reinterpret_cast<const char*>(pData) + 1 + nSizes, nSize - 1 - nSizes);
    return SequenceInvariants::CheckSequences(strBytes, chunkSizes);
}
