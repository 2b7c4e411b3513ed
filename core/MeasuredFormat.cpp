// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The formatter of CMeasured, and its decimal digit rule: the value's
// decimal digits cut after the last place, never rounded there, with the
// binary noise below the 15th significant digit left out first. So 0.3 with
// 1 place is 0.3, 0.1 + 0.2 with 2 places is 0.30, and a shown text read
// back is shown again as the same text.
//
// D is the value rounded to 15 significant digits. Where every shown
// position lies among D's first 14 digits, the text is D cut; where more
// are shown, the double's own shortest digits (those that read back as it)
// are, so 2 / 3 with 20 places is 0.66666666666666660000, never a rounded
// 0.66666666666666700000.
#include "core/Measured.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/MeasuredDigits.h"

namespace
{
// Significant digits kept before the cut, and the shown positions D may fill.
constexpr int kKeptDigits = 15;
constexpr int kShownFromKept = 14;

// Significant digits with the leading position: the number is
// 0.d1d2...dn x 10^(nLead + 1).
struct DIGITS
{
    char sz[24];
    int nCount;
    int nLead;
};

// The digits and exponent of a to_chars text in scientific notation,
// "d[.ddd]e[+-]XX".
DIGITS ReadScientific(const char* p, const char* pEnd)
{
    DIGITS digits{};
    for (; p < pEnd && *p != 'e'; ++p)
        if (*p != '.')
            digits.sz[digits.nCount++] = *p;
    ++p; // the 'e'
    const bool bNegative = *p == '-';
    int nExponent = 0;
    for (++p; p < pEnd; ++p)
        nExponent = nExponent * 10 + (*p - '0');
    digits.nLead = bNegative ? -nExponent : nExponent;
    return digits;
}

DIGITS Shortest(double v)
{
    char sz[32];
    const char* const pEnd = std::to_chars(sz, sz + sizeof sz, v, std::chars_format::scientific).ptr;
    return ReadScientific(sz, pEnd);
}

DIGITS RoundedExactly(double v)
{
    char sz[32];
    const char* const pEnd =
        std::to_chars(sz, sz + sizeof sz, v, std::chars_format::scientific, kKeptDigits - 1).ptr;
    return ReadScientific(sz, pEnd);
}

// v rounded to 15 significant digits, correctly from its exact value, ties
// to even. From the shortest digits S where that is provably the same:
// - S of at most 15 digits is D: a normal double lies within half an ulp
//   (a relative 2^-53) of S, far less than half the spacing of 15-digit
//   numbers (a relative 5e-16 at least), so no other one is nearer.
// - S of 16 or 17 digits rounds to D by its own digits unless its 16th
//   digit is its last and a 5: were a rounding boundary (15 digits and a 5)
//   strictly between v and S, it would read back as v, be nearer to v than
//   S and no longer, and the shortest digits would be it.
// Subnormal doubles have fewer bits than that, and ties need the exact value.
DIGITS RoundedTo15(double v, const DIGITS& shortest)
{
    if (v < DBL_MIN)
        return RoundedExactly(v);
    DIGITS d = shortest;
    if (d.nCount <= kKeptDigits)
        return d;
    const char chNext = d.sz[kKeptDigits];
    if (d.nCount == kKeptDigits + 1 && chNext == '5')
        return RoundedExactly(v);
    d.nCount = kKeptDigits;
    if (chNext < '5')
        return d;
    int i = kKeptDigits - 1;
    for (; i >= 0 && d.sz[i] == '9'; --i)
        d.sz[i] = '0';
    if (i >= 0)
        ++d.sz[i];
    else
    {
        // 9.99...95 and more: the next power of ten.
        d.sz[0] = '1';
        ++d.nLead;
    }
    return d;
}

// The digits cut to nDecimals places: integer positions (at least "0"),
// then "." and the first nDecimals places; positions the digits do not
// reach are 0.
std::string Cut(const DIGITS& digits, int nDecimals, bool bNegative)
{
    const int nLead = digits.nLead;
    const size_t nInteger = nLead >= 0 ? static_cast<size_t>(nLead) + 1 : 1;
    const size_t nFraction = nDecimals == 0 ? 0 : static_cast<size_t>(nDecimals) + 1;
    std::string str(size_t{ bNegative } + nInteger + nFraction, '0');
    char* p = str.data();
    if (bNegative)
        *p++ = '-';
    // Digit k stands at position nLead - k.
    if (nLead >= 0)
        std::memcpy(p, digits.sz, static_cast<size_t>(std::min(digits.nCount, nLead + 1)));
    if (nDecimals != 0)
    {
        p[nInteger] = '.';
        char* const pFraction = p + nInteger + 1; // position -1
        const long long nFirst = std::max(0, nLead + 1);
        const long long nLast = std::min<long long>(digits.nCount, static_cast<long long>(nLead) + nDecimals + 1);
        if (nFirst < nLast)
            std::memcpy(pFraction + (nFirst - nLead - 1), digits.sz + nFirst, static_cast<size_t>(nLast - nFirst));
    }
    return str;
}
} // namespace

std::string MeasuredDigits::WriteDecimal(double v, int nDecimals, bool bNegative)
{
    const DIGITS shortest = Shortest(v);
    const DIGITS kept = RoundedTo15(v, shortest);
    // Positions kept.nLead down to -nDecimals are shown.
    if (static_cast<long long>(kept.nLead) + nDecimals + 1 <= kShownFromKept)
        return Cut(kept, nDecimals, bNegative);
    return Cut(shortest, nDecimals, bNegative);
}

std::string CMeasured::FormatValue(double dValue, int nDecimals, DigitRule rule)
{
    if (std::isnan(dValue))
        return "nan";
    if (std::isinf(dValue))
        return dValue < 0 ? "-inf" : "inf";
    if (nDecimals < 0)
        nDecimals = 0;
    // -0 is not below 0, so it is written without a sign.
    const bool bNegative = dValue < 0;
    const double v = std::fabs(dValue);
    return rule == DigitRule::Classic ? MeasuredDigits::WriteClassic(v, nDecimals, bNegative)
                                      : MeasuredDigits::WriteDecimal(v, nDecimals, bNegative);
}

std::string CMeasured::Format(DigitRule rule) const
{
    return FormatValue(m_dValue, m_nDecimals, rule);
}
