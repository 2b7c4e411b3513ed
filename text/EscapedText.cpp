// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "text/EscapedText.h"

#include "text/Cp1252.h"

// Turns Windows-1252 bytes into one printable line of UTF-8. AppendEscaped copies runs of plain
// ASCII in one piece and gives each other byte its named escape, its hex escape or its UTF-8 form,
// tried in that order. The functions keep no state.
void EscapedText::AppendUtf8(std::string& strOut, char32_t ch)
{
    if (ch < 0x80)
        strOut += static_cast<char>(ch);
    else if (ch < 0x800)
    {
        // é, U+00E9, becomes C3 A9.
        strOut += static_cast<char>(0xC0 | (ch >> 6));
        strOut += static_cast<char>(0x80 | (ch & 0x3F));
    }
    else
    {
        // The euro sign, U+20AC, becomes E2 82 AC.
        strOut += static_cast<char>(0xE0 | (ch >> 12));
        strOut += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        strOut += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

bool EscapedText::IsControl(char32_t ch)
{
    return ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
}

void EscapedText::AppendHexEscape(std::string& strOut, unsigned char ch)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    strOut += "\\x";
    strOut += kHex[ch >> 4];
    strOut += kHex[ch & 15];
}

bool EscapedText::AppendNamedEscape(std::string& strOut, char32_t ch)
{
    switch (ch)
    {
    case '\\': strOut += "\\\\"; return true;
    case '\t': strOut += "\\t"; return true;
    case '\n': strOut += "\\n"; return true;
    case '\r': strOut += "\\r"; return true;
    default: return false;
    }
}

void EscapedText::AppendEscaped(std::string& strOut, std::string_view strCp1252)
{
    size_t nPlain = 0; // the start of the run of printable ASCII not yet copied
    for (size_t i = 0; i < strCp1252.size(); ++i)
    {
        const unsigned char ch = static_cast<unsigned char>(strCp1252[i]);
        if (ch >= 0x20 && ch < 0x7F && ch != '\\')
            continue;
        strOut.append(strCp1252.substr(nPlain, i - nPlain));
        nPlain = i + 1;
        // The names come first: a tab is a control too and would otherwise be written \x09.
        if (AppendNamedEscape(strOut, ch))
            continue;
        if (IsControl(Cp1252::ToUnicode(ch)))
            AppendHexEscape(strOut, ch);
        else
            AppendUtf8(strOut, Cp1252::ToUnicode(ch));
    }
    // After an escape at the very end, nPlain equals the size and substr gives an empty piece.
    strOut.append(strCp1252.substr(nPlain));
}
