// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The tape: one entry for every operation the calculator completed, holding
// the texts it read and wrote, and the two ways people take an entry away
// (a line of text, a row of CSV). The entries' line file is TapeFile.h; where
// the file is kept and when it is written is the store's business, not this.
//
// Taking an entry must cost a key next to nothing, also with a 10 MB field,
// so an entry copies no text: the texts the engine read are moved in (it
// empties or overwrites them anyway) and shared, never changed, by every copy
// of the entry; a result is kept as the pair it is and becomes text only when
// the tape is written or shown. Entries are immutable, so a copy may go to
// another thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Engine.h"
#include "core/Uncertain.h"

// A value ± error pair as the tape holds it: two texts (Windows-1252 bytes)
// or a computed pair written by CUncertain's formatter when asked.
class CTapePair
{
public:
    CTapePair() = default; // two empty texts

    static CTapePair FromTexts(std::string strValue, std::string strError);
    static CTapePair FromResult(const CUncertain& result);

    // The value's (bValuePart) or the error's text. A text that is held is
    // returned as a view of it; a computed one is written into strScratch
    // and viewed there, so it lives as long as strScratch is left alone.
    std::string_view View(bool bValuePart, std::string& strScratch) const;
    // The same as a string of its own.
    std::string Text(bool bValuePart) const;

    // Pairs are equal when their texts are: a result equals the texts it
    // is shown as.
    bool operator==(const CTapePair& other) const;

private:
    struct TEXTS
    {
        std::string strValue;
        std::string strError;
    };

    std::shared_ptr<const TEXTS> m_pTexts; // null for a computed pair
    CUncertain m_result;
};

// first op second = result, the operation one of Add to Power; for a
// root or a power the second pair is the n the engine read.
struct CTapeEntry
{
    CTapePair first;
    Operation nOp = Operation::Add;
    CTapePair second;
    CTapePair result;

    bool operator==(const CTapeEntry& other) const = default;
};

namespace Tape
{
// How many entries the tape keeps: the newest ones.
constexpr int kLength = 1000;

// The operation's word in the tape's file and CSV ("add" … "power"), and
// its key's caption in the entry's text ("+", "-", "×", "÷", "Root", "Pow",
// UTF-8); empty for Operation::None.
std::string_view OperationWord(Operation nOp);
std::string_view OperationCaption(Operation nOp);
// The operation of a word, or Operation::None.
Operation OperationFromWord(std::string_view strWord);

// The entry as people read it, UTF-8: "12.5 ± 0.3 × 4 ± 0 = 50.0 ± 1.2".
// Each text is shown as it stands, with the field's controls (a pasted tab
// or line break) as spaces as the fields show them, so the entry stays one
// line; an empty error text leaves out its "± ", and an empty value text
// leaves out itself ("5 + = 5 ± 0").
std::string ReadableText(const CTapeEntry& entry);

// CSV as RFC 4180 has it, UTF-8: the header row and an entry's row, each
// with its CRLF. A field is quoted when it holds a comma, a double quote, a
// CR or an LF, and a double quote inside is doubled; other texts stand as
// they are, controls included.
std::string_view CsvHeader();
void AppendCsvRow(std::string& strOut, const CTapeEntry& entry);

// A Windows-1252 text appended to strOut as UTF-8.
void AppendUtf8(std::string& strOut, std::string_view strText);
} // namespace Tape
