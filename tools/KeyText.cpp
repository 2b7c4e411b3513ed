// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "tools/KeyText.h"

#include "text/Cp1252.h"

namespace
{
// Decodes one UTF-8 character at p; an invalid or overlong sequence, or a
// surrogate, is one bad byte and gives U+FFFD.
char32_t NextCharacter(std::string_view str, size_t& p)
{
    const unsigned char c0 = static_cast<unsigned char>(str[p++]);
    if (c0 < 0x80)
        return c0;
    int nMore;
    char32_t ch;
    char32_t chMin;
    if (c0 >= 0xC2 && c0 <= 0xDF)
        nMore = 1, ch = c0 & 0x1F, chMin = 0x80;
    else if (c0 >= 0xE0 && c0 <= 0xEF)
        nMore = 2, ch = c0 & 0x0F, chMin = 0x800;
    else if (c0 >= 0xF0 && c0 <= 0xF4)
        nMore = 3, ch = c0 & 0x07, chMin = 0x10000;
    else
        return 0xFFFD;
    size_t q = p;
    for (int i = 0; i < nMore; ++i, ++q)
    {
        if (q >= str.size() || (static_cast<unsigned char>(str[q]) & 0xC0) != 0x80)
            return 0xFFFD;
        ch = (ch << 6) | (static_cast<unsigned char>(str[q]) & 0x3F);
    }
    if (ch < chMin || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
        return 0xFFFD;
    p = q;
    return ch;
}

void AppendUtf8(std::string& str, char32_t ch)
{
    if (ch < 0x80)
        str += static_cast<char>(ch);
    else if (ch < 0x800)
    {
        str += static_cast<char>(0xC0 | (ch >> 6));
        str += static_cast<char>(0x80 | (ch & 0x3F));
    }
    else
    {
        str += static_cast<char>(0xE0 | (ch >> 12));
        str += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        str += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F || (Cp1252::ToUnicode(c) >= 0x80 && Cp1252::ToUnicode(c) < 0xA0);
}
} // namespace

std::string KeyText::FromUtf8(std::string_view strUtf8)
{
    std::string str;
    str.reserve(strUtf8.size());
    for (size_t p = 0; p < strUtf8.size();)
        str += Cp1252::FromUnicode(NextCharacter(strUtf8, p));
    return str;
}

std::optional<std::string> KeyText::DecodeFieldText(std::string_view strText)
{
    std::string str;
    str.reserve(strText.size());
    size_t nPlain = 0; // start of the UTF-8 run not yet converted
    auto flush = [&](size_t nEnd) { str += FromUtf8(strText.substr(nPlain, nEnd - nPlain)); };
    for (size_t p = 0; p < strText.size(); ++p)
    {
        if (strText[p] != '\\')
            continue;
        flush(p);
        if (p + 1 >= strText.size())
            return std::nullopt;
        char chByte;
        switch (strText[p + 1])
        {
        case '\\': chByte = '\\'; break;
        case 's': chByte = ' '; break;
        case 't': chByte = '\t'; break;
        case 'n': chByte = '\n'; break;
        case 'v': chByte = '\v'; break;
        case 'f': chByte = '\f'; break;
        case 'r': chByte = '\r'; break;
        case 'x':
        {
            int nHigh = p + 2 < strText.size() ? HexDigit(strText[p + 2]) : -1;
            int nLow = p + 3 < strText.size() ? HexDigit(strText[p + 3]) : -1;
            if (nHigh < 0 || nLow < 0)
                return std::nullopt;
            chByte = static_cast<char>(nHigh * 16 + nLow);
            p += 2;
            break;
        }
        default: return std::nullopt;
        }
        str += chByte;
        ++p;
        nPlain = p + 1;
    }
    flush(strText.size());
    return str;
}

std::string KeyText::EncodeFieldText(std::string_view strCp1252)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string str;
    str.reserve(strCp1252.size());
    for (char chByte : strCp1252)
    {
        const unsigned char c = static_cast<unsigned char>(chByte);
        switch (c)
        {
        case '\\': str += "\\\\"; break;
        case '\t': str += "\\t"; break;
        case '\n': str += "\\n"; break;
        case '\r': str += "\\r"; break;
        default:
            if (IsControl(c))
            {
                str += "\\x";
                str += kHex[c >> 4];
                str += kHex[c & 15];
            }
            else
                AppendUtf8(str, Cp1252::ToUnicode(c));
        }
    }
    return str;
}
