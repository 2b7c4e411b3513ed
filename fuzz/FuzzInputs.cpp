// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "fuzz/FuzzInputs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/TapeFile.h"
#include "fuzz/CheckedCalculator.h"
#include "fuzz/Invariants.h"
#include "fuzz/SequenceInvariants.h"

// Decodes raw bytes into a case for one of five independent checks and returns the first failure
// as a text, or an empty text when the case passes. The checks share no state. Reading,
// formatting, keys and sequences are handed on to other checkers, while the tape check compares
// several reads of the same bytes here.
std::string FuzzInputs::CheckReadInput(const uint8_t* pData, size_t nSize)
{
    const std::string_view strText(reinterpret_cast<const char*>(pData), nSize);
    std::string str = Invariants::CheckReading(strText);
    // The leading 0 is only a marker and is dropped before repeating; a lone 0 leaves an empty
    // text, which CheckLongReading accepts at once.
    if (str.empty() && nSize > 0 && pData[0] == 0)
        str = Invariants::CheckLongReading(strText.substr(1), kLongText);
    return str;
}

std::string FuzzInputs::CheckFormatInput(const uint8_t* pData, size_t nSize)
{
    uint8_t bytes[12] = {};
    std::memcpy(bytes, pData, nSize < sizeof bytes ? nSize : sizeof bytes);
    uint64_t nBits = 0;
    // Going from byte 7 down leaves byte 0 in the lowest bits, whatever the byte order of the
    // machine.
    for (int i = 7; i >= 0; --i)
        nBits = nBits << 8 | bytes[i];
    const int nDecimals = (bytes[8] | bytes[9] << 8) % (kMaxDecimals + 1);
    double dValue = std::bit_cast<double>(nBits);
    if (nSize > 11)
    {
        // Gives k from -323 to 308, powers of ten that a double can hold as nonzero and finite.
        const int k = (bytes[10] | bytes[11] << 8) % 632 - 323;
        const int64_t nSteps = static_cast<int8_t>(bytes[0]);
        // Stepping the bits steps the doubles, as long as it stays finite.
        dValue = std::bit_cast<double>(std::bit_cast<uint64_t>(std::pow(10.0, k)) + nSteps);
        // Stepping down from the smallest powers can wrap the bits past zero. 10^-323 is two steps
        // above 0, so five steps down gives the bits of a NaN, and the unstepped power is used
        // instead.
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
    // A fresh calculator, so no register or field carries over from the decimal run.
    CCheckedCalculator classic(DigitRule::Classic);
    str = classic.PlayBytes(pData, nSize);
    return str.empty() ? str : "with the classic digits, " + str;
}

std::string FuzzInputs::CheckKeysInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return SequenceInvariants::CheckSequences({}, {});
    // The limit keeps the sizes inside the input: a first byte of 7 with four bytes in all gives
    // three sizes and an empty sequence.
    const size_t nSizes = std::min<size_t>(pData[0] % 8, nSize - 1);
    std::vector<size_t> chunkSizes;
    for (size_t i = 1; i <= nSizes; ++i)
        chunkSizes.push_back(pData[i] % 16 + 1);
    const std::string_view strBytes(reinterpret_cast<const char*>(pData) + 1 + nSizes, nSize - 1 - nSizes);
    return SequenceInvariants::CheckSequences(strBytes, chunkSizes);
}

std::string FuzzInputs::CheckTapeInput(const uint8_t* pData, size_t nSize)
{
    const std::string_view bytes(reinterpret_cast<const char*>(pData), nSize);
    // The second argument caps the entries kept; nSize + 1 exceeds the number of lines these bytes
    // can hold.
    const CTapeRead read = TapeFile::Read(bytes, nSize + 1);
    if (read.nValidEnd > nSize)
        return "the valid part ends past the bytes";
    if ((read.rest == TapeRest::None) != (read.nValidEnd == nSize))
        return "a rest is reported exactly when the valid part stops short";
    if (read.nValidEnd > 0 && bytes[read.nValidEnd - 1] != '\n')
        return "the valid part ends inside a line";
    // The header belongs to the valid part, so it is written only when that part is not empty.
    std::string strWritten = read.nValidEnd > 0 ? std::string(TapeFile::Header()) : std::string();
    for (const CTapeEntry& entry : read.entries)
    {
        TapeFile::AppendLine(strWritten, entry);
        // Shown and exported without a fault, one line each.
        if (Tape::ReadableText(entry).find('\n') != std::string::npos)
            return "an entry's text spans lines";
        std::string strCsv;
        Tape::AppendCsvRow(strCsv, entry);
    }
    if (strWritten != bytes.substr(0, read.nValidEnd))
        return "the entries written back differ from the valid part";
    const CTapeRead alone = TapeFile::Read(bytes.substr(0, read.nValidEnd), nSize + 1);
    if (alone.rest != TapeRest::None || alone.entries != read.entries)
        return "the valid part alone reads differently";
    // A cap of 2 may change only which entries are kept: of five, the last two, with the same
    // valid end and rest.
    const CTapeRead newest = TapeFile::Read(bytes, 2);
    if (newest.nValidEnd != read.nValidEnd || newest.rest != read.rest ||
        !std::equal(newest.entries.begin(), newest.entries.end(),
                    read.entries.end() - static_cast<std::ptrdiff_t>(newest.entries.size())) ||
        newest.entries.size() != std::min<size_t>(2, read.entries.size()))
        return "keeping the newest two entries reads differently";
    return {};
}
