// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "core/TapeFile.h"

#include "text/Cp1252.h"
#include "text/EscapedText.h"

namespace
{
constexpr std::string_view kHeaderWord = "kelvaro-tape ";
constexpr std::string_view kEntryKind = "e";
constexpr size_t kFields = 8; // the kind, six texts, the operation

// The bytes a text writes as \x and two hex digits: the control characters
// that have no letter of their own.
bool EscapedAsHex(unsigned char ch)
{
    return ch != '\t' && ch != '\n' && ch != '\r' && EscapedText::IsControl(Cp1252::ToUnicode(ch));
}

void AppendPair(std::string& strOut, const CTapePair& pair)
{
    std::string strScratch;
    EscapedText::AppendEscaped(strOut, pair.View(true, strScratch));
    strOut += '\t';
    EscapedText::AppendEscaped(strOut, pair.View(false, strScratch));
}

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1; // small letters too: the writer has one spelling of each byte
}

enum class Verdict
{
    Valid,   // the whole field is a text
    Short,   // valid as far as it goes, but cut off inside an escape or a character
    Invalid, // it never was a text
};

// One field of an entry's line back to its Windows-1252 bytes, exactly as
// EscapedText::AppendEscaped wrote them; any other spelling is not this format's.
Verdict DecodeText(std::string_view strField, std::string& strText)
{
    strText.clear();
    strText.reserve(strField.size());
    size_t i = 0;
    while (i < strField.size())
    {
        const unsigned char ch = static_cast<unsigned char>(strField[i]);
        if (ch >= 0x20 && ch < 0x7F && ch != '\\')
        {
            strText += static_cast<char>(ch);
            ++i;
            continue;
        }
        if (ch == '\\')
        {
            if (i + 1 >= strField.size())
                return Verdict::Short;
            const char chEscape = strField[i + 1];
            if (chEscape == 'x')
            {
                if (i + 2 >= strField.size())
                    return Verdict::Short;
                if (i + 3 >= strField.size())
                    return HexDigit(strField[i + 2]) >= 0 ? Verdict::Short : Verdict::Invalid;
                const int nHigh = HexDigit(strField[i + 2]), nLow = HexDigit(strField[i + 3]);
                if (nHigh < 0 || nLow < 0 || !EscapedAsHex(static_cast<unsigned char>(nHigh << 4 | nLow)))
                    return Verdict::Invalid;
                strText += static_cast<char>(nHigh << 4 | nLow);
                i += 4;
                continue;
            }
            const char chByte = chEscape == '\\' ? '\\' : chEscape == 't' ? '\t' : chEscape == 'n' ? '\n'
                              : chEscape == 'r'  ? '\r'
                                                 : 0;
            if (chByte == 0)
                return Verdict::Invalid;
            strText += chByte;
            i += 2;
            continue;
        }
        // A character in UTF-8, of two or three bytes: the code page has
        // nothing above U+FFFF.
        const size_t nLength = ch >= 0xC2 && ch <= 0xDF ? 2 : ch >= 0xE0 && ch <= 0xEF ? 3 : 0;
        if (nLength == 0)
            return Verdict::Invalid;
        char32_t u = ch & (nLength == 2 ? 0x1F : 0x0F);
        for (size_t k = 1; k < nLength; ++k)
        {
            if (i + k >= strField.size())
                return Verdict::Short;
            const unsigned char chNext = static_cast<unsigned char>(strField[i + k]);
            if ((chNext & 0xC0) != 0x80)
                return Verdict::Invalid;
            u = u << 6 | (chNext & 0x3F);
        }
        // Overlong forms and surrogates are no characters; a control is
        // written as an escape, and a character the code page lacks cannot
        // be in a text.
        const char chByte = Cp1252::FromUnicode(u);
        if (u < (nLength == 2 ? 0x80u : 0x800u) || (u >= 0xD800 && u < 0xE000) || (chByte == '?' && u != U'?') ||
            EscapedAsHex(static_cast<unsigned char>(chByte)))
            return Verdict::Invalid;
        strText += chByte;
        i += nLength;
    }
    return Verdict::Valid;
}

bool IsWord(std::string_view str)
{
    if (str.empty())
        return false;
    for (const char ch : str)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-'))
            return false;
    return true;
}

// The fields of a line, at its tabs; false when there are more than kFields.
bool SplitFields(std::string_view strLine, std::string_view (&fields)[kFields], size_t& nFields)
{
    nFields = 0;
    size_t nStart = 0;
    for (;;)
    {
        const size_t nTab = strLine.find('\t', nStart);
        if (nFields == kFields)
            return false;
        fields[nFields++] = strLine.substr(nStart, nTab == std::string_view::npos ? nTab : nTab - nStart);
        if (nTab == std::string_view::npos)
            return true;
        nStart = nTab + 1;
    }
}

// A last line without its line feed: is it the beginning of a line this
// version, or a newer one, could have been writing?
TapeRest ReadTornLine(std::string_view strLine)
{
    std::string_view fields[kFields];
    size_t nFields = 0;
    const bool bFits = SplitFields(strLine, fields, nFields);
    const bool bKindWhole = nFields > 1;
    if (bKindWhole && fields[0] != kEntryKind)
        return IsWord(fields[0]) ? TapeRest::Newer : TapeRest::Damaged;
    if (!bFits)
        return TapeRest::Damaged;
    if (!bKindWhole)
        return fields[0].empty() || IsWord(fields[0]) ? TapeRest::Torn : TapeRest::Damaged;
    std::string strText;
    for (size_t i = 1; i < nFields; ++i)
    {
        const bool bLast = i + 1 == nFields;
        if (i == 3)
        {
            if (!fields[i].empty() && !IsWord(fields[i]))
                return TapeRest::Damaged;
            if (!bLast && Tape::OperationFromWord(fields[i]) == Operation::None)
                return TapeRest::Newer;
            continue;
        }
        const Verdict verdict = DecodeText(fields[i], strText);
        if (verdict == Verdict::Invalid || (verdict == Verdict::Short && !bLast))
            return TapeRest::Damaged;
    }
    return TapeRest::Torn;
}

// The header line without its line feed.
TapeRest ReadHeader(std::string_view strLine)
{
    if (strLine == TapeFile::Header().substr(0, TapeFile::Header().size() - 1))
        return TapeRest::None;
    if (!strLine.starts_with(kHeaderWord))
        return TapeRest::Damaged;
    const std::string_view strVersion = strLine.substr(kHeaderWord.size());
    if (strVersion.empty() || strVersion[0] < '1' || strVersion[0] > '9')
        return TapeRest::Damaged;
    for (const char ch : strVersion)
        if (ch < '0' || ch > '9')
            return TapeRest::Damaged;
    return TapeRest::Newer; // a version number, and not this one: only a later version writes it
}

// A file that ends before its header's line feed.
TapeRest ReadTornHeader(std::string_view strStart)
{
    if (strStart.size() <= kHeaderWord.size())
        return kHeaderWord.starts_with(strStart) ? TapeRest::Torn : TapeRest::Damaged;
    const TapeRest rest = ReadHeader(strStart);
    return rest == TapeRest::None ? TapeRest::Torn : rest;
}
} // namespace

std::string_view TapeFile::Header()
{
    return "kelvaro-tape 1\n";
}

void TapeFile::AppendLine(std::string& strOut, const CTapeEntry& entry)
{
    strOut += kEntryKind;
    strOut += '\t';
    AppendPair(strOut, entry.first);
    strOut += '\t';
    strOut += Tape::OperationWord(entry.nOp);
    strOut += '\t';
    AppendPair(strOut, entry.second);
    strOut += '\t';
    AppendPair(strOut, entry.result);
    strOut += '\n';
}

TapeFile::LineKind TapeFile::ReadLine(std::string_view strLine, CTapeEntry& entry)
{
    std::string_view fields[kFields];
    size_t nFields = 0;
    const bool bFits = SplitFields(strLine, fields, nFields);
    if (fields[0] != kEntryKind)
        return IsWord(fields[0]) ? LineKind::Newer : LineKind::Damaged;
    if (!bFits || nFields != kFields)
        return LineKind::Damaged;
    std::string texts[6];
    const size_t kTextFields[6] = { 1, 2, 4, 5, 6, 7 };
    for (int i = 0; i < 6; ++i)
        if (DecodeText(fields[kTextFields[i]], texts[i]) != Verdict::Valid)
            return LineKind::Damaged;
    const Operation nOp = Tape::OperationFromWord(fields[3]);
    if (nOp == Operation::None)
        return IsWord(fields[3]) ? LineKind::Newer : LineKind::Damaged;
    entry.first = CTapePair::FromTexts(std::move(texts[0]), std::move(texts[1]));
    entry.nOp = nOp;
    entry.second = CTapePair::FromTexts(std::move(texts[2]), std::move(texts[3]));
    entry.result = CTapePair::FromTexts(std::move(texts[4]), std::move(texts[5]));
    return LineKind::Entry;
}

CTapeRead TapeFile::Read(std::string_view bytes, size_t nKeep)
{
    CTapeRead read;
    if (bytes.empty())
        return read;
    size_t nEnd = bytes.find('\n');
    if (nEnd == std::string_view::npos)
    {
        read.rest = ReadTornHeader(bytes);
        return read;
    }
    read.rest = ReadHeader(bytes.substr(0, nEnd));
    if (read.rest != TapeRest::None)
        return read;
    size_t nStart = nEnd + 1;
    read.nValidEnd = nStart;
    while (nStart < bytes.size())
    {
        nEnd = bytes.find('\n', nStart);
        if (nEnd == std::string_view::npos)
        {
            read.rest = ReadTornLine(bytes.substr(nStart));
            return read;
        }
        CTapeEntry entry;
        const LineKind kind = ReadLine(bytes.substr(nStart, nEnd - nStart), entry);
        if (kind != LineKind::Entry)
        {
            read.rest = kind == LineKind::Newer ? TapeRest::Newer : TapeRest::Damaged;
            return read;
        }
        if (nKeep > 0)
        {
            if (read.entries.size() == nKeep)
                read.entries.pop_front();
            read.entries.push_back(std::move(entry));
        }
        nStart = nEnd + 1;
        read.nValidEnd = nStart;
    }
    return read;
}
