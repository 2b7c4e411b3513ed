// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// What every reading and every written text must satisfy, whatever the input:
// the same value, places and text as the reference (fuzz/Reference.h), and
// what the rules promise beyond that. The fuzz targets and the property
// tests run the same checks; each returns an empty text when the invariant
// holds and a description of the first broken one otherwise, so that
// neither side needs the other's framework.
#pragma once

#include <string>
#include <string_view>

namespace Invariants
{
// The reading rule on one text: the same decimal places and the same double
// as the reference reader, and Parse agrees with CountDecimals and
// ReadValue.
std::string CheckReading(std::string_view strText);

// The text repeated until it is at least nLength characters long, then
// CheckReading on it: a reader that is not linear in the length times out.
std::string CheckLongReading(std::string_view strText, size_t nLength);

// Whether strText has the formatter's shape for nDecimals places:
// -?(0|[1-9][0-9]*)(\.[0-9]{nDecimals})? (the point exactly when nDecimals
// is not 0), or inf, -inf, nan.
bool HasFormatterShape(std::string_view strText, int nDecimals);

// What the exact text promises beyond its digits: strText, as the text of
// dValue with nDecimals places, has the formatter's shape and sign, reads
// back with nDecimals places, and reads back within one unit of the last
// place of dValue cut to nDecimals places (the tolerance is spelled out in
// Invariants.cpp), so a chain that goes on from a shown result goes on from
// nearly the value. It does not decide the digits; the reference does.
std::string CheckFormattedText(std::string_view strText, double dValue, int nDecimals);

// Formats dValue with nDecimals places twice, in each digit rule: the same
// text both times, the value unchanged, the reference's text in that rule
// byte for byte, and CheckFormattedText on the text; and the decimal text
// passes CheckRewriting.
std::string CheckFormatting(double dValue, int nDecimals);

// A text the formatter wrote, read back and written again with the decimal
// digits, is the same text, so a chain does not drift; except that a
// negative value cut to 0 ("-0.00") reads back as -0, written "0.00", and
// that a text read as a subnormal double (below 2.2e-308), which holds fewer
// than 15 significant digits, is not checked.
std::string CheckRewriting(std::string_view strText);

// Identical bits, or both nan: which nan the rules give is theirs to leave
// open, and every nan is written "nan".
bool SameDouble(double a, double b);

// A double as %.17g and %a, for failure messages.
std::string DescribeDouble(double d);

// Two texts that differ, as "A, the reference has B"; when their first 60
// characters agree, their lengths and both from a little before where they
// first differ.
std::string DescribeDifference(std::string_view str, std::string_view strReference);

// A text with its control and non-ASCII bytes escaped, cut to a readable
// length, for failure messages.
std::string Describe(std::string_view strText);
} // namespace Invariants
