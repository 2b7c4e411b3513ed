// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// A Windows-1252 text written as one line of printable UTF-8 that still
// names every byte: what the key driver prints and the tape's file holds.
#pragma once

#include <string>
#include <string_view>

namespace EscapedText
{
// A character in UTF-8 (the code page has nothing above U+FFFF, but any
// character below U+10000 is written).
void AppendUtf8(std::string& strOut, char32_t ch);

// The C0 and C1 controls and DEL: characters no line shows.
bool IsControl(char32_t ch);

// "\x" and the byte's two hex digits, capitals.
void AppendHexEscape(std::string& strOut, unsigned char ch);

// The escapes with names: a backslash "\\", a tab "\t", a line feed "\n",
// a carriage return "\r"; false, and nothing appended, for any other
// character.
bool AppendNamedEscape(std::string& strOut, char32_t ch);

// The text's characters in UTF-8, except a backslash, written "\\", a tab
// "\t", a line feed "\n", a carriage return "\r", and the other controls
// (0x00-0x1F, 0x7F and the five bytes the code page leaves to C1 controls),
// written with AppendHexEscape.
void AppendEscaped(std::string& strOut, std::string_view strCp1252);
} // namespace EscapedText
