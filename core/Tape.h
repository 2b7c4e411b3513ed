// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The tape: one entry for every operation the calculator completed, holding
// the texts it read and wrote, and the two ways people take an entry away
// (a line of text, a row of CSV). The entries' line file is TapeFile.h; where
// the file is kept and when it is written is the store's business, not this.
//
// Taking an entry must cost a key next to nothing, also with a 10 MB field,
// so an entry copies no long text: the texts the engine read are moved in
// (it empties or overwrites them anyway) and shared, never changed, by every
// copy of the entry (short ones, copied as cheaply, are held in the entry); a result is kept as the pair it is and becomes text only when
// the tape is written or shown. Entries are immutable, so a copy may go to
// another thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Engine.h"
#include "core/TapePair.h"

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

// What the engine hands every entry to (CVornicEngine::SetTapeRecorder).
// Called on the engine's thread, inside the key that completed the
// operation, so it must not do more than keep the entry; the entry is the
// recorder's to move from.
class ITapeRecorder
{
public:
    virtual void RecordEntry(CTapeEntry&& entry) = 0;

protected:
    ~ITapeRecorder() = default;
};

namespace Tape
{
// How many entries the tape keeps: the newest ones.
constexpr int kLength = 1000;
// And how many bytes of them, at most, in its file and its memory (always
// the newest entry): "=" again and again on a field of ten million digits
// would otherwise keep thousands of megabytes.
constexpr long long kBytes = 64LL << 20;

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
