// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

// The language of key sequences, read in this one place for every player:
// the key driver, the tests, the fuzz targets and the benchmarks. A
// sequence is one line of tokens separated by runs of blanks (spaces and
// tabs); a line may end in CR LF. A token is a key, by its caption or its alias in UTF-8 ("2", "+",
// "\xC3\x97" or "*"), or value=TEXT and error=TEXT, a whole field typed by
// hand, where \\ \s \t \n \v \f \r \xHH stand for bytes. The reader goes
// token by token and keeps no more of the input than the field text it
// decodes; players only apply the steps it gives.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "core/KeyTable.h"

enum KEYSTEPKIND
{
    KS_KEY,        // press pKey
    KS_TYPE,       // type strText (Windows-1252) into field nField: 0 value, 1 error
    KS_UNKNOWN,    // a token that is no key
    KS_BAD_ESCAPE, // value=TEXT or error=TEXT with the malformed escape strEscape
    KS_END,        // the end of a sequence
};

struct KEYSTEP
{
    KEYSTEPKIND nKind = KS_END;
    const KEYDEF* pKey = nullptr;
    int nField = 0;
    std::string strText;
    // KS_UNKNOWN and KS_BAD_ESCAPE: the token's bytes as written, cut after
    // kShownCharacters characters, its whole length, and the escape.
    std::string strToken;
    size_t nTokenBytes = 0;
    std::string strEscape;
    long nLine = 0; // from 1; 0 for a token read on its own
};

// How much of a bad token a message quotes.
inline constexpr size_t kShownCharacters = 60;

// The token as a message quotes it: 'value=\q', or its first characters and
// its length when it was cut.
std::string QuoteToken(const KEYSTEP& step);

// One whole token, such as a command-line argument: blanks and line breaks
// in it are part of it.
KEYSTEP ReadKeyToken(std::string_view strToken);

// The steps of one line of keys, without the KS_END.
std::vector<KEYSTEP> ReadKeySteps(std::string_view strLine);

class CKeySequenceReader
{
public:
    explicit CKeySequenceReader(std::streambuf& in) : m_in(in) {}

    // The next step, false at the end of the input. Every line ends with a
    // KS_END, the last one also without a line break; an empty line is an
    // empty sequence.
    bool Next(KEYSTEP& step);

private:
    std::streambuf& m_in;
    long m_nLine = 1;
    bool m_bLineOpen = false; // a byte of this line was read
};
