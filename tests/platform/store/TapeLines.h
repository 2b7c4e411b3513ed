// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The tape's line format as the window gives it to the line store
// (ui/TapeLines.h), and the numbered entries the store's tests and their writer process append: entry i is
// "i + 1 = i+1", and every seventh one carries 256 KB of error text, so
// that a kill often lands while a line is being written.
#pragma once

#include <string>
#include <string_view>

#include "core/TapeFile.h"
#include "platform/store/LineFile.h"
#include "ui/TapeLines.h"

namespace TapeLines
{
inline CTapeEntry Numbered(long long i)
{
    std::string strError = i % 7 == 3 ? std::string(1 << 18, '5') : std::string("0.1");
    return { CTapePair::FromTexts(std::to_string(i), std::move(strError)), Operation::Add, CTapePair::FromTexts("1", "0"),
             CTapePair::FromTexts(std::to_string(i + 1), "0.1") };
}

inline QByteArray Header()
{
    return Format().header;
}
} // namespace TapeLines
