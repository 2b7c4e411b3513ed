// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/DataExchange.h"

#include <algorithm>
#include <cstddef>

#include <QString>

#include "platform/Dialog.h"
#include "platform/edit/Edit.h"
#include "text/Cp1252.h"

namespace
{
// The character of byte ch; ASCII, most of any text, without the table.
char16_t CharOf(char ch)
{
    const auto n = static_cast<unsigned char>(ch);
    return n < 0x80 ? n : static_cast<char16_t>(Cp1252::ToUnicode(n));
}

// The byte of the UTF-16 character at p, stepping over the low half of a
// surrogate pair: a character beyond the BMP is one "?", not one per half.
char ByteOf(const QChar*& p, const QChar* pEnd)
{
    const char16_t ch = p->unicode();
    if (ch < 0x80)
        return static_cast<char>(ch);
    if (QChar::isHighSurrogate(ch))
    {
        if (p + 1 < pEnd && p[1].isLowSurrogate())
            ++p;
        return '?';
    }
    return Cp1252::FromUnicode(ch);
}

constexpr std::ptrdiff_t kBlock = 32;

bool IsAsciiBlock(const char* p)
{
    unsigned char chAll = 0;
    for (std::ptrdiff_t i = 0; i < kBlock; ++i)
        chAll |= static_cast<unsigned char>(p[i]);
    return chAll < 0x80;
}

bool IsAsciiBlock(const QChar* pChars)
{
    const auto* p = reinterpret_cast<const char16_t*>(pChars);
    char16_t chAll = 0;
    for (std::ptrdiff_t i = 0; i < kBlock; ++i)
        chAll |= p[i];
    return chAll < 0x80;
}

// A block of ASCII from bytes to characters and back; the pointers are
// declared not to overlap so that each loop becomes vector instructions.
void Widen(char16_t* __restrict pOut, const unsigned char* __restrict p)
{
    for (std::ptrdiff_t i = 0; i < kBlock; ++i)
        pOut[i] = p[i];
}

void Narrow(char* __restrict pOut, const char16_t* __restrict p)
{
    for (std::ptrdiff_t i = 0; i < kBlock; ++i)
        pOut[i] = static_cast<char>(p[i]);
}

// AfxFromQString; bAsIs becomes false when a character turned into "?".
std::string FromQString(const QString& qstr, bool& bAsIs)
{
    // Written through a pointer: a paste may bring ten million characters.
    std::string str(static_cast<size_t>(qstr.size()), '\0');
    char* pOut = str.data();
    const QChar* p = qstr.constData();
    const QChar* const pEnd = p + qstr.size();
    while (p < pEnd)
    {
        if (pEnd - p >= kBlock && IsAsciiBlock(p))
        {
            Narrow(pOut, reinterpret_cast<const char16_t*>(p));
            p += kBlock;
            pOut += kBlock;
            continue;
        }
        for (const QChar* pStop = p + std::min<std::ptrdiff_t>(kBlock, pEnd - p); p < pStop; ++p)
        {
            const char16_t ch = p->unicode();
            *pOut = ByteOf(p, pEnd);
            bAsIs = bAsIs && CharOf(*pOut) == ch;
            ++pOut;
        }
    }
    str.resize(static_cast<size_t>(pOut - str.data()));
    return str;
}

// The text of a field into value, and whether the field shows exactly what
// value holds now.
void PullText(const CEdit& edit, std::string& value, bool& bShownAsIs)
{
    const QString& strShown = edit.GetWindowText();
    bShownAsIs = true;
    if (!AfxIsSameText(strShown, value))
        value = FromQString(strShown, bShownAsIs);
}

// Makes a field show value: a field that already does is left alone, and
// one that value goes on from gets only the new end.
void PushText(CEdit& edit, std::string_view strValue)
{
    const QString& strShown = edit.GetWindowText();
    const size_t nShown = static_cast<size_t>(strShown.size());
    if (AfxIsSameText(strShown, strValue))
        return;
    if (strValue.size() > nShown && AfxIsSameText(strShown, strValue.substr(0, nShown)))
        edit.AppendWindowText(AfxToQString(strValue.substr(nShown)));
    else
        edit.SetWindowText(AfxToQString(strValue));
}

bool InCodePage(char16_t ch)
{
    return ch < 0x80 || (!QChar::isSurrogate(ch) && Cp1252::ToUnicode(static_cast<unsigned char>(Cp1252::FromUnicode(ch))) == ch);
}
} // namespace

// A keypad key pulls a field and pushes it again, and a field of ten million
// characters is most of the time what it was at the last exchange. So each
// exchange keeps the member's text beside the field's change count: while
// the count stands, the field reads as that text, and the member is compared
// with it byte for byte instead of with the field's UTF-16 (two thirds of
// the memory to read, and one loop the library has made fast). Nothing of the member is taken on trust: it may
// have been rewritten in place, and a pull or a push still finds that.
void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value)
{
    auto* pEdit = dynamic_cast<CEdit*>(pDX->m_pDlgWnd->GetDlgItem(nIDC));
    if (!pEdit)
        return;
    CDialog::EXCHANGEDTEXT& last = pDX->m_pDlgWnd->ExchangedText(nIDC);
    const bool bFieldAsLeft = last.pEdit == pEdit && last.nChanges == pEdit->GetChangeCount();
    const std::string_view strValue = value;
    // A copy of its own size: a cleared field does not keep ten megabytes.
    auto remember = [&last](const std::string& str) { last.strText = std::string(str); };
    if (pDX->m_bSaveAndValidate)
    {
        if (!bFieldAsLeft)
        {
            PullText(*pEdit, value, last.bShownAsIs);
            remember(value);
        }
        else if (strValue != last.strText)
            value = last.strText;
    }
    else if (!bFieldAsLeft || !last.bShownAsIs)
    {
        PushText(*pEdit, strValue);
        remember(value);
    }
    else if (!strValue.starts_with(last.strText))
    {
        pEdit->SetWindowText(AfxToQString(strValue));
        remember(value);
    }
    else if (strValue.size() > last.strText.size())
    {
        // A digit keyed onto a field: only the new end is converted and added.
        const std::string_view strTail = strValue.substr(last.strText.size());
        pEdit->AppendWindowText(AfxToQString(strTail));
        last.strText.append(strTail);
    }
    if (!pDX->m_bSaveAndValidate)
        last.bShownAsIs = true;
    last.pEdit = pEdit;
    last.nChanges = pEdit->GetChangeCount();
}

void AfxKeepToCodePage(QString& str)
{
    // Read without detaching until the first character to change.
    const QChar* pBegin = str.constData();
    const QChar* pEnd = pBegin + str.size();
    const QChar* p = pBegin;
    while (p < pEnd && InCodePage(p->unicode()))
        ++p;
    if (p == pEnd)
        return;
    QString strKept(str.size(), Qt::Uninitialized);
    QChar* pOut = std::copy(pBegin, p, strKept.data());
    for (; p < pEnd; ++p)
        *pOut++ = QChar(CharOf(ByteOf(p, pEnd)));
    strKept.truncate(pOut - strKept.constData());
    str = std::move(strKept);
}

// The conversions go by blocks of ASCII, which most texts are all of, in
// loops of a fixed length that the compiler turns into vector instructions;
// a block with any other character goes one character at a time.
QString AfxToQString(std::string_view str)
{
    QString qstr(static_cast<qsizetype>(str.size()), Qt::Uninitialized);
    auto* pOut = reinterpret_cast<char16_t*>(qstr.data());
    const char* p = str.data();
    const char* const pEnd = p + str.size();
    while (p < pEnd)
    {
        if (pEnd - p >= kBlock && IsAsciiBlock(p))
        {
            Widen(pOut, reinterpret_cast<const unsigned char*>(p));
            p += kBlock;
            pOut += kBlock;
            continue;
        }
        for (const char* pStop = p + std::min<std::ptrdiff_t>(kBlock, pEnd - p); p < pStop; ++p)
            *pOut++ = CharOf(*p);
    }
    return qstr;
}

std::string AfxFromQString(const QString& qstr)
{
    bool bAsIs = true;
    return FromQString(qstr, bAsIs);
}

bool AfxIsSameText(const QString& qstr, std::string_view str)
{
    // Every byte is one UTF-16 unit, so texts of different lengths differ.
    if (static_cast<size_t>(qstr.size()) != str.size())
        return false;
    // A keypad key compares the whole field, so this goes by long blocks in
    // one pass: a block whose bytes are all ASCII and each equal to its
    // character is the same; any other is looked at character by character.
    constexpr std::ptrdiff_t kCompared = 256;
    const auto* pShown = reinterpret_cast<const char16_t*>(qstr.constData());
    const auto* p = reinterpret_cast<const unsigned char*>(str.data());
    const auto* const pEnd = p + str.size();
    while (p < pEnd)
    {
        const std::ptrdiff_t nBlock = std::min(kCompared, pEnd - p);
        if (nBlock == kCompared)
        {
            unsigned char chAll = 0;
            char16_t chDiffer = 0;
            for (std::ptrdiff_t i = 0; i < kCompared; ++i)
            {
                chAll |= p[i];
                chDiffer |= static_cast<char16_t>(pShown[i] ^ p[i]);
            }
            if (chAll < 0x80 && chDiffer == 0)
            {
                p += kCompared;
                pShown += kCompared;
                continue;
            }
        }
        for (const auto* pStop = p + nBlock; p < pStop; ++p)
            if (*pShown++ != CharOf(static_cast<char>(*p)))
                return false;
    }
    return true;
}
