// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Texts between the key driver's UTF-8 command line and the calculator's
// Windows-1252 fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KeyText
{
// UTF-8 to Windows-1252; a character the code page lacks, or a byte that is
// not valid UTF-8, becomes "?".
std::string FromUtf8(std::string_view strUtf8);

// The TEXT of value=TEXT: the escapes \\ \s \t \n \v \f \r \xHH stand for
// their bytes, the rest is UTF-8. Nothing when an escape is malformed.
std::optional<std::string> DecodeFieldText(std::string_view strText);

// A field's text for the output line: Windows-1252 to UTF-8, with backslash,
// tab, newline, carriage return and every other control written as an escape.
std::string EncodeFieldText(std::string_view strCp1252);
} // namespace KeyText
