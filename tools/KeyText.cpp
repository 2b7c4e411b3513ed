// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "tools/KeyText.h"

#include <ostream>

#include "text/Cp1252.h"
#include "text/EscapedText.h"

namespace
{
using EscapedText::AppendHexEscape;
using EscapedText::AppendNamedEscape;
using EscapedText::IsControl;
} // namespace

// A bad sequence is one "?" for its first byte and one for each continuation
// byte taken so far; the byte that broke it starts afresh.
void KeyText::CUtf8Decoder::FlushBad(std::string& strOut)
{
    strOut.append(1 + m_nHave, '?');
    m_nMore = m_nHave = 0;
}

// m_nMore keeps the full number of continuation bytes until the sequence ends, and m_nHave counts
// up to it. Both are 0 between characters.
void KeyText::CUtf8Decoder::Feed(unsigned char c, std::string& strOut)
{
    if (m_nMore > 0)
    {
        if ((c & 0xC0) == 0x80)
        {
            m_ch = (m_ch << 6) | (c & 0x3F);
            ++m_nHave;
            if (m_nHave < m_nMore)
                return;
            // The value can be judged only when complete: E0 80 80 decodes to 0, below the 0x800
            // that three bytes must reach, and gives three \"?\".
            if (m_ch < m_chMin || m_ch > 0x10FFFF || (m_ch >= 0xD800 && m_ch <= 0xDFFF))
            {
                FlushBad(strOut); // overlong, a surrogate or past U+10FFFF
                return;
            }
            // C3 A9 gives (3 << 6) | 0x29 = 0xE9, a single byte. A valid character outside the
            // code page is one \"?\", however many bytes it had.
            strOut += Cp1252::FromUnicode(m_ch);
            m_nMore = m_nHave = 0;
            return;
        }
        // The byte that broke the sequence goes on to the tests below, so C3 41 gives \"?A\".
        FlushBad(strOut);
    }
    // C0 and C1 could only begin overlong forms and F5 upwards only values past U+10FFFF, so they
    // get a \"?\" at once, as does a stray continuation byte.
    if (c < 0x80)
        strOut += static_cast<char>(c);
    else if (c >= 0xC2 && c <= 0xDF)
        m_nMore = 1, m_ch = c & 0x1F, m_chMin = 0x80;
    else if (c >= 0xE0 && c <= 0xEF)
        m_nMore = 2, m_ch = c & 0x0F, m_chMin = 0x800;
    else if (c >= 0xF0 && c <= 0xF4)
        m_nMore = 3, m_ch = c & 0x07, m_chMin = 0x10000;
    else
        strOut += '?';
}

void KeyText::CUtf8Decoder::Finish(std::string& strOut)
{
    if (m_nMore > 0)
        FlushBad(strOut);
}

std::string KeyText::FromUtf8(std::string_view strUtf8)
{
    std::string str;
    // Enough for the whole result, since no input byte yields more than one output byte.
    str.reserve(strUtf8.size());
    CUtf8Decoder decoder;
    for (char c : strUtf8)
        decoder.Feed(static_cast<unsigned char>(c), str);
    decoder.Finish(str);
    return str;
}

std::string KeyText::EncodeFieldText(std::string_view strCp1252)
{
    std::string str;
    str.reserve(strCp1252.size());
    EscapedText::AppendEscaped(str, strCp1252);
    return str;
}

void KeyText::WriteFieldText(std::ostream& out, std::string_view strCp1252)
{
    // In pieces: a field of a hundred megabytes is not copied whole.
    constexpr size_t kPiece = 4096;
    // Each byte is a whole character in Windows-1252 and is encoded on its own, so a cut between
    // pieces changes nothing.
    for (size_t p = 0; p < strCp1252.size(); p += kPiece)
        out << EncodeFieldText(strCp1252.substr(p, kPiece));
}

std::string KeyText::ShowAsWritten(std::string_view strUtf8)
{
    std::string str;
    str.reserve(strUtf8.size());
    for (size_t p = 0; p < strUtf8.size();)
    {
        // The character at p when a valid sequence starts there; the
        // character need not be in the code page.
        const unsigned char c0 = static_cast<unsigned char>(strUtf8[p]);
        const size_t nLength = c0 < 0x80 ? 1 : c0 < 0xC2 ? 0 : c0 < 0xE0 ? 2 : c0 < 0xF0 ? 3 : c0 < 0xF5 ? 4 : 0;
        bool bValid = nLength > 0 && p + nLength <= strUtf8.size();
        char32_t ch = nLength == 1 ? c0 : c0 & (0x7F >> nLength);
        for (size_t i = 1; bValid && i < nLength; ++i)
        {
            const unsigned char c = static_cast<unsigned char>(strUtf8[p + i]);
            bValid = (c & 0xC0) == 0x80;
            ch = (ch << 6) | (c & 0x3F);
        }
        const char32_t chMin = nLength == 2 ? 0x80 : nLength == 3 ? 0x800 : nLength == 4 ? 0x10000 : 0;
        bValid = bValid && ch >= chMin && ch <= 0x10FFFF && !(ch >= 0xD800 && ch <= 0xDFFF);
        // As the output writes them, so that a backslash and a byte never
        // look the same.
        if (bValid && AppendNamedEscape(str, ch))
        {
            ++p;
            continue;
        }
        if (!bValid || IsControl(ch))
        {
            AppendHexEscape(str, c0);
            ++p;
            continue;
        }
        str.append(strUtf8.substr(p, nLength));
        p += nLength;
    }
    return str;
}
