// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/Text.h"

#include <QString>

#include "text/Cp1252.h"

// Converts texts between Windows-1252 bytes and Unicode by passing one character at a time through
// the Cp1252 functions. AfxToQString and AfxToUtf8 widen bytes, AfxFromQString narrows UTF-16
// units again, and AfxIsSameText compares the two forms in place. The functions share no state and
// need no order of calls.
QString AfxToQString(std::string_view str)
{
    // The units start out uninitialized, so the loop must write every one of them.
    QString qstr(static_cast<qsizetype>(str.size()), Qt::Uninitialized);
    QChar* pOut = qstr.data();
    for (char ch : str)
        *pOut++ = QChar(static_cast<char16_t>(Cp1252::ToUnicode(static_cast<unsigned char>(ch))));
    return qstr;
}

std::string AfxToUtf8(std::string_view str)
{
    std::string strUtf8;
    strUtf8.reserve(str.size());
    for (char ch : str)
    {
        const char32_t chUnicode = Cp1252::ToUnicode(static_cast<unsigned char>(ch));
        if (chUnicode < 0x80)
            strUtf8 += static_cast<char>(chUnicode);
        else if (chUnicode < 0x800)
        {
            // Two bytes: "é" (0xE9) becomes 0xC3 0xA9.
            strUtf8 += static_cast<char>(0xC0 | (chUnicode >> 6));
            strUtf8 += static_cast<char>(0x80 | (chUnicode & 0x3F));
        }
        else
        {
            // Three bytes are the longest form needed, as the code page has no character above
            // U+FFFF: "€" (U+20AC) becomes 0xE2 0x82 0xAC.
            strUtf8 += static_cast<char>(0xE0 | (chUnicode >> 12));
            strUtf8 += static_cast<char>(0x80 | ((chUnicode >> 6) & 0x3F));
            strUtf8 += static_cast<char>(0x80 | (chUnicode & 0x3F));
        }
    }
    return strUtf8;
}

bool AfxIsAscii(std::string_view str)
{
    // Bits are only ever added, so one byte of 0x80 or more keeps the result at 0x80 or more. An
    // empty text counts as ASCII.
    unsigned char chAll = 0;
    for (char ch : str)
        chAll |= static_cast<unsigned char>(ch);
    return chAll < 0x80;
}

std::string AfxFromQString(const QString& qstr)
{
    // Written through a pointer: a paste may bring ten million characters.
    std::string str(static_cast<size_t>(qstr.size()), '\0');
    char* pOut = str.data();
    const QChar* p = qstr.constData();
    const QChar* pEnd = p + qstr.size();
    for (; p < pEnd; ++p)
    {
        const char16_t ch = p->unicode();
        if (ch < 0x80)
            *pOut++ = static_cast<char>(ch);
        else if (QChar::isHighSurrogate(ch))
        {
            // A character beyond the BMP is one "?", not one per half.
            if (p + 1 < pEnd && p[1].isLowSurrogate())
                ++p;
            *pOut++ = '?';
        }
        else
            *pOut++ = Cp1252::FromUnicode(ch);
    }
    // Each surrogate pair took two units but wrote one byte, so the unused tail is cut off: "a"
    // and an emoji are three units and end as two bytes.
    str.resize(static_cast<size_t>(pOut - str.data()));
    return str;
}

bool AfxIsSameText(const QString& qstr, std::string_view str)
{
    // Every byte is one UTF-16 unit, so texts of different lengths differ.
    if (static_cast<size_t>(qstr.size()) != str.size())
        return false;
    // Comparing in Unicode keeps a character the code page lacks different from the "?" that
    // AfxFromQString would write for it.
    const QChar* p = qstr.constData();
    for (char ch : str)
        if ((p++)->unicode() != Cp1252::ToUnicode(static_cast<unsigned char>(ch)))
            return false;
    return true;
}
