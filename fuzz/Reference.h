// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// A second calculator to hold the real one to: the reading rule, the digit
// rule of the formatter, the decimal places of the arithmetic and the
// propagation of errors, each written straight from its rule, slowly and
// plainly, with nothing taken from core/. The formatter has no short cut:
// the exact leading position, then one quotient and one subtraction per
// position by the nearest double of that power of ten, which it converts
// from the text "1e<k>" itself. Nothing here includes core/, so a fault in
// the calculator cannot be copied into the yardstick it is measured with.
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

// Writing: the digit rule for a magnitude, "-" before a negative one, and
// "inf", "-inf", "nan".
std::string Format(MEASURED m);
std::string FormatValue(double dValue, int nDecimals);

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
