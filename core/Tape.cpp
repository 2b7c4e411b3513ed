// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "core/Tape.h"

#include <cstring>

#include "text/Cp1252.h"
#include "text/EscapedText.h"

namespace
{
// Turns tape entries into text people can take away, and reads back the texts a pair holds.
// ReadableText and AppendCsvRow walk an entry in the order first pair, operation, second pair,
// result, and get each text through CTapePair::View, which formats a computed pair only then. Pair
// texts stay Windows-1252 until they are appended, when each byte becomes UTF-8. One constant
// table supplies the words and captions and also maps words back to operations.
struct OPERATION
{
    Operation nOp;
    std::string_view strWord;
    std::string_view strCaption;
};

// The words are part of the tape's file format: if "multiply" were renamed here,
// TapeFile::ReadLine would report a line with the old word as Newer and reading would stop there.
constexpr OPERATION kOperations[] = {
    { Operation::Add, "add", "+" },
    { Operation::Subtract, "subtract", "-" },
    { Operation::Multiply, "multiply", "\u00D7" },
    { Operation::Divide, "divide", "\u00F7" },
    { Operation::Root, "root", "Root" },
    { Operation::Power, "power", "Pow" },
};

const OPERATION* FindOperation(Operation nOp)
{
    for (const OPERATION& op : kOperations)
        if (op.nOp == nOp)
            return &op;
    return nullptr;
}

// A text for the readable line: UTF-8, controls as spaces.
void AppendShown(std::string& strOut, std::string_view strText)
{
    for (const char ch : strText)
    {
        const char32_t u = Cp1252::ToUnicode(static_cast<unsigned char>(ch));
        EscapedText::AppendUtf8(strOut, EscapedText::IsControl(u) ? U' ' : u);
    }
}

void AppendShownPair(std::string& strOut, const CTapePair& pair)
{
    std::string strScratch;
    const std::string_view strValue = pair.View(true, strScratch);
    if (!strValue.empty())
    {
        AppendShown(strOut, strValue);
        strOut += ' ';
    }
    std::string strErrorScratch;
    const std::string_view strError = pair.View(false, strErrorScratch);
    if (!strError.empty())
    {
        // Appended directly because it is UTF-8 already; AppendShown would take its two bytes for
        // two Windows-1252 characters.
        strOut += "\u00B1 ";
        AppendShown(strOut, strError);
        strOut += ' ';
    }
}

void AppendCsvField(std::string& strOut, std::string_view strText)
{
    if (strText.find_first_of(",\"\r\n") == std::string_view::npos)
    {
        Tape::AppendUtf8(strOut, strText);
        return;
    }
    strOut += '"';
    for (const char ch : strText)
    {
        if (ch == '"')
            strOut += '"';
        // One byte is one whole character in Windows-1252, so converting byte by byte splits
        // nothing: a"b comes out as "a""b".
        Tape::AppendUtf8(strOut, std::string_view(&ch, 1));
    }
    strOut += '"';
}

void AppendCsvPair(std::string& strOut, const CTapePair& pair)
{
    std::string strScratch;
    AppendCsvField(strOut, pair.View(true, strScratch));
    strOut += ',';
    // The scratch can be reused because the value has already been copied into strOut; this call
    // may overwrite it.
    AppendCsvField(strOut, pair.View(false, strScratch));
}
} // namespace

std::string_view CTapePair::View(bool bValuePart, std::string& strScratch) const
{
    switch (m_rep.nKind)
    {
    case Kind::Computed:
    {
        CUncertain result;
        // The registers are kept as raw bytes, so they are copied into a real CUncertain before
        // its formatter is called.
        std::memcpy(&result, m_rep.computed.result, sizeof result);
        strScratch = result.FormatPart(bValuePart, m_rep.computed.rule);
        return strScratch;
    }
    case Kind::Shared: return bValuePart ? m_rep.pShared->strValue : m_rep.pShared->strError;
    case Kind::Inline: break;
    }
    // The two texts lie end to end without terminators: with "12.5" and "0.3" the value is bytes 0
    // to 3 and the error starts at byte 4.
    return bValuePart ? std::string_view(m_rep.szInline, m_rep.nValueLength)
                      : std::string_view(m_rep.szInline + m_rep.nValueLength, m_rep.nErrorLength);
}

std::string CTapePair::Text(bool bValuePart) const
{
    std::string strScratch;
    const std::string_view str = View(bValuePart, strScratch);
    // A view that starts at the scratch's own buffer is a computed text, which is moved out; a
    // held text must be copied, since the pair keeps it.
    return str.data() == strScratch.data() ? std::move(strScratch) : std::string(str);
}

bool CTapePair::operator==(const CTapePair& other) const
{
    if (m_rep.nKind == Kind::Shared && other.m_rep.nKind == Kind::Shared && m_rep.pShared == other.m_rep.pShared)
        return true;
    // Two scratches, since both sides may be computed and the second formatting would overwrite
    // the first view.
    std::string a, b;
    if (View(true, a) != other.View(true, b))
        return false;
    return View(false, a) == other.View(false, b);
}

std::string_view Tape::OperationWord(Operation nOp)
{
    const OPERATION* pOp = FindOperation(nOp);
    return pOp ? pOp->strWord : std::string_view();
}

std::string_view Tape::OperationCaption(Operation nOp)
{
    const OPERATION* pOp = FindOperation(nOp);
    return pOp ? pOp->strCaption : std::string_view();
}

Operation Tape::OperationFromWord(std::string_view strWord)
{
    for (const OPERATION& op : kOperations)
        if (op.strWord == strWord)
            return op.nOp;
    return Operation::None;
}

std::string Tape::ReadableText(const CTapeEntry& entry)
{
    std::string str;
    AppendShownPair(str, entry.first);
    str += OperationCaption(entry.nOp);
    str += ' ';
    AppendShownPair(str, entry.second);
    str += "= ";
    AppendShownPair(str, entry.result);
    // Even with an empty result there is a space to remove, the one from "= ".
    str.pop_back(); // the space after the last text
    return str;
}

std::string_view Tape::CsvHeader()
{
    // The column order must match the order in which AppendCsvRow writes its seven fields.
    return "value,error,operation,operand value,operand error,result value,result error\r\n";
}

void Tape::AppendCsvRow(std::string& strOut, const CTapeEntry& entry)
{
    AppendCsvPair(strOut, entry.first);
    strOut += ',';
    strOut += OperationWord(entry.nOp);
    strOut += ',';
    AppendCsvPair(strOut, entry.second);
    strOut += ',';
    AppendCsvPair(strOut, entry.result);
    strOut += "\r\n";
}

void Tape::AppendUtf8(std::string& strOut, std::string_view strText)
{
    for (const char ch : strText)
    {
        if (static_cast<unsigned char>(ch) < 0x80)
            strOut += ch;
        else
            EscapedText::AppendUtf8(strOut, Cp1252::ToUnicode(static_cast<unsigned char>(ch)));
    }
}
