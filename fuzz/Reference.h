// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// A second calculator to hold the real one to: the reading rule, the digit
// rule of the formatter, the decimal places of the arithmetic and the
// propagation of errors, each written straight from its rule, slowly and
// plainly, with nothing taken from core/. The formatter has no short cut.
// Its decimal digits come from the double's exact decimal expansion in
// integer arithmetic, rounded to 15 digits by hand, and the shortest digits
// from trying 1 to 17 of them with this reference's reading. Its classic
// digits come from the exact leading position, then one quotient and one
// subtraction per position by the nearest double of that power of ten,
// which it converts from the text "1e<k>" itself. Nothing here includes
// core/, so a fault in the calculator cannot be copied into the yardstick
// it is measured with.
#pragma once

#include <string>
#include <string_view>

namespace Reference
{
struct MEASURED
{
    double dValue = 0.0;
    int nDecimals = 0;
};

struct UNCERTAIN
{
    MEASURED value;
    MEASURED error;
};

// Reading: the characters after the first "." (INT_MAX at most), and the
// value of the number the text starts with, converted by std::from_chars.
// bRefused is set when from_chars does not take the number as scanned,
// which means this reference is wrong, not the text.
int CountDecimals(std::string_view strText);
double ReadValue(std::string_view strText, bool& bRefused);
MEASURED Parse(std::string_view strText, bool& bRefused);
UNCERTAIN Parse(std::string_view strValue, std::string_view strError, bool& bRefused);

// Which digits the writing gives: the value's decimal digits without the
// binary noise below the 15th significant digit, or the truncated quotients
// by the nearest powers of ten.
enum class RULE
{
    Decimal,
    Classic,
};

// Writing: the digit rule for a magnitude, "-" before a negative one, and
// "inf", "-inf", "nan".
std::string Format(MEASURED m, RULE rule = RULE::Decimal);
std::string FormatValue(double dValue, int nDecimals, RULE rule = RULE::Decimal);

// Significant digits (no leading zeros) and the position of the first:
// the number is 0.<strDigits> x 10^(nLead + 1). Zero is "0" at position 0.
struct DIGITS
{
    std::string strDigits;
    int nLead = 0;
};

// The pieces of the decimal rule, for a finite v >= 0: every digit of v's
// exact value (no trailing zeros), those rounded to 15 digits (ties to
// even), the fewest digits that read back as v, and the magnitude's text.
DIGITS ExactDigits(double v);
DIGITS RoundedTo15(double v);
DIGITS ShortestDigits(double v);
std::string WriteDecimalDigits(double v, int nDecimals);

// The largest L with 10^L <= v, from v's exact decimal expansion; 0 below 1.
int LeadingPosition(double v);

// The double nearest to 10^k; 0 where that rounds to 0 (k below -323).
double NearestPowerOfTen(int k);

// The arithmetic of decimal places.
MEASURED Add(MEASURED a, MEASURED b);
MEASURED Subtract(MEASURED a, MEASURED b);
MEASURED Multiply(MEASURED a, MEASURED b);
MEASURED Divide(MEASURED a, MEASURED b);
MEASURED Scale(MEASURED a, double k);
MEASURED Shrink(MEASURED a, double k);
MEASURED Root(MEASURED a, double n);
MEASURED Power(MEASURED a, double n);

// The propagation of errors: linear, signed, relative for products,
// quotients, roots and powers.
UNCERTAIN Add(UNCERTAIN a, UNCERTAIN b);
UNCERTAIN Subtract(UNCERTAIN a, UNCERTAIN b);
UNCERTAIN Multiply(UNCERTAIN a, UNCERTAIN b);
UNCERTAIN Divide(UNCERTAIN a, UNCERTAIN b);
UNCERTAIN Root(UNCERTAIN a, double n);
UNCERTAIN Power(UNCERTAIN a, double n);
} // namespace Reference
