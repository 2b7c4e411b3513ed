// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// What every reading and every written text must satisfy, whatever the input.
// The fuzz targets and the property tests run the same checks; each returns
// an empty text when the invariant holds and a description of the first
// broken one otherwise, so that neither side needs the other's framework.
#pragma once

#include <string>
#include <string_view>

namespace Invariants
{
// The reading rule on one text: the decimal places are the characters after
// the first "."; Parse agrees with CountDecimals and ReadValue; the value is
// std::from_chars of the number the text starts with (after blanks, up to
// where the rule stops), which for a plain decimal of at most 25 significant
// digits is that decimal itself, and past them is the decimal with its later
// digits dropped.
std::string CheckReading(std::string_view strText);

// The text repeated until it is at least nLength characters long, then
// CheckReading on it: a reader that is not linear in the length times out.
std::string CheckLongReading(std::string_view strText, size_t nLength);

// Whether strText has the formatter's shape for nDecimals places:
// -?(0|[1-9][0-9]*)(\.[0-9]{nDecimals})? (the point exactly when nDecimals
// is not 0), or inf, -inf, nan.
bool HasFormatterShape(std::string_view strText, int nDecimals);

// strText as the formatter's text of dValue with nDecimals places: its
// shape, its sign, its decimal places read back, and its value read back
// within one unit of the last place of dValue cut to nDecimals places (the
// tolerance is spelled out in Invariants.cpp).
std::string CheckFormattedText(std::string_view strText, double dValue, int nDecimals);

// Formats dValue with nDecimals places twice: the same text both times, the
// value unchanged, and CheckFormattedText on the text.
std::string CheckFormatting(double dValue, int nDecimals);

// A text with its control and non-ASCII bytes escaped, cut to a readable
// length, for failure messages.
std::string Describe(std::string_view strText);
} // namespace Invariants
