// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Texts between the key driver's UTF-8 side (command line, standard input,
// messages) and the calculator's Windows-1252 fields.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace KeyText
{
// UTF-8 to Windows-1252, fed one byte at a time so that a reader never has
// to hold the text it converts. A character the code page lacks becomes
// "?", and so does each byte of a sequence that is not valid UTF-8 (an
// invalid or overlong sequence, or a surrogate).
class CUtf8Decoder
{
public:
    void Feed(unsigned char c, std::string& strOut);
    // Ends the text: an unfinished sequence gives its "?"s.
    void Finish(std::string& strOut);

private:
    void FlushBad(std::string& strOut);

    char32_t m_ch = 0;
    char32_t m_chMin = 0; // smallest character the sequence may encode
    int m_nMore = 0;      // continuation bytes still expected
    int m_nHave = 0;      // continuation bytes seen
};

// The whole text at once.
std::string FromUtf8(std::string_view strUtf8);

// A field's text for the output line: Windows-1252 to UTF-8, with backslash,
// tab, newline, carriage return and every other control written as an escape.
std::string EncodeFieldText(std::string_view strCp1252);
// The same, written to out.
void WriteFieldText(std::ostream& out, std::string_view strCp1252);

// Input as the user wrote it, for a message, with the output's escapes:
// UTF-8 characters as they are; backslash, tab, newline and carriage return
// as \\ \t \n \r; other controls and bytes that are not UTF-8 as \xHH, so
// a terminal shows them and the text "\x00" is told from the byte 0.
std::string ShowAsWritten(std::string_view strUtf8);
} // namespace KeyText
