// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The tape's file: a header line that names the format's version, then one
// line for each entry, oldest first. It is UTF-8 text a person can read:
//
//     kelvaro-tape 1
//     e<TAB>12.5<TAB>0.3<TAB>multiply<TAB>4<TAB>0<TAB>50.0<TAB>1.2
//
// An entry's line is the kind "e", then the first pair's value and error
// texts, the operation's word, the second pair's texts and the result's,
// separated by tabs and ended by a line feed. A text is its Windows-1252
// characters in UTF-8, except a backslash, written "\\", a tab "\t", a line
// feed "\n", a carriage return "\r", and the other control characters
// (0x00-0x1F, 0x7F and the five bytes the code page leaves to C1 controls),
// written "\x" and the byte's two hex digits in capitals: the key driver's
// spelling of a field (text/EscapedText.h). Each entry has
// exactly one such line, so a file's valid part is its header and entries
// written back.
//
// Reading goes as far as the file is valid and says why it stopped:
// - nothing left: every line was read;
// - a last line without its line feed (the entry being written when the
//   program was stopped), valid as far as it goes: Torn;
// - a header or a line of a newer version (a higher version number, a kind
//   of line or an operation this version does not know): Newer;
// - anything else (a bad byte, malformed UTF-8, a character the code page
//   lacks, a missing or extra field, a bad escape, a header that is not
//   this file's, random bytes): Damaged.
// A file of no bytes is an empty tape. Reading takes time linear in the
// bytes, never more memory than the texts of the entries it keeps, and does
// not look past the first byte that makes a line invalid.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "core/Tape.h"

enum class TapeRest
{
    None,
    Torn,
    Newer,
    Damaged,
};

struct CTapeRead
{
    std::deque<CTapeEntry> entries; // the newest nKeep valid ones, oldest first
    size_t nValidEnd = 0;           // bytes [0, nValidEnd) are the valid part
    TapeRest rest = TapeRest::None; // what the bytes from nValidEnd on are
};

namespace TapeFile
{
constexpr int kVersion = 1;

// Where the tape is kept: this folder in the user's state folder
// ($XDG_STATE_HOME, by default ~/.local/state), this file in it.
constexpr const char* kFolderName = "kelvaro";
constexpr const char* kFileName = "tape.txt";

// The header line, with its line feed.
std::string_view Header();

// An entry's line, with its line feed, appended to strOut.
void AppendLine(std::string& strOut, const CTapeEntry& entry);

// The valid part of a file's bytes, keeping the newest nKeep entries.
CTapeRead Read(std::string_view bytes, size_t nKeep = Tape::kLength);

// How one line reads, when the caller has already split the file at its
// line feeds (strLine without its line feed).
enum class LineKind
{
    Entry,
    Newer,
    Damaged,
};
LineKind ReadLine(std::string_view strLine, CTapeEntry& entry);
} // namespace TapeFile
