// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The tape's file format as the line store takes it, and the numbered
// entries the store's tests and their writer process append: entry i is
// "i + 1 = i+1", and every seventh one carries 256 KB of error text, so
// that a kill often lands while a line is being written.
#pragma once

#include <string>
#include <string_view>

#include "core/TapeFile.h"
#include "platform/store/LineFile.h"

namespace TapeLines
{
inline LINE_FORMAT Format()
{
    const std::string_view strHeader = TapeFile::Header();
    return { QByteArray(strHeader.data(), static_cast<qsizetype>(strHeader.size())), [](QByteArrayView bytes) {
                const CTapeRead read = TapeFile::Read(std::string_view(bytes.data(), bytes.size()), 0);
                return LINE_SCAN{ static_cast<qsizetype>(read.nValidEnd), static_cast<int>(read.rest) };
            } };
}

inline CTapeEntry Numbered(long long i)
{
    std::string strError = i % 7 == 3 ? std::string(1 << 18, '5') : std::string("0.1");
    return { CTapePair::FromTexts(std::to_string(i), std::move(strError)), Operation::Add, CTapePair::FromTexts("1", "0"),
             CTapePair::FromTexts(std::to_string(i + 1), "0.1") };
}

// An entry's line without its line feed, as the store takes it.
inline QByteArray Line(const CTapeEntry& entry)
{
    std::string str;
    TapeFile::AppendLine(str, entry);
    str.pop_back();
    return QByteArray::fromStdString(str);
}

inline QByteArray Header()
{
    return Format().header;
}
} // namespace TapeLines
