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
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

#include "core/MeasuredDigits.h"
#include "core/PowersOfTen.h"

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
// "d[.ddd]e[+-]XX[X]".
DIGITS ReadScientific(const char* p, const char* pEnd)
{
    DIGITS digits{};
    // The exponent has two or three digits.
    const char* const pE = pEnd[-4] == 'e' ? pEnd - 4 : pEnd - 5;
    digits.sz[0] = p[0];
    digits.nCount = 1;
    if (pE - p > 2)
    {
        // "d.ddd": the digits after the point follow the first.
        std::memcpy(digits.sz + 1, p + 2, static_cast<size_t>(pE - p - 2));
        digits.nCount = static_cast<int>(pE - p - 1);
    }
    int nExponent = 0;
    for (const char* q = pE + 2; q < pEnd; ++q)
        nExponent = nExponent * 10 + (*q - '0');
    digits.nLead = pE[1] == '-' ? -nExponent : nExponent;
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

// The text of the integer m / 10^nDecimals, which has at most 15 digits.
std::string FixedPoint(uint64_t m, int nDecimals, bool bNegative)
{
    char sz[24];
    const char* const pEnd = std::to_chars(sz, sz + sizeof sz, m).ptr;
    const size_t nDigits = static_cast<size_t>(pEnd - sz);
    const size_t nPlaces = static_cast<size_t>(nDecimals);
    // At least one digit before the point.
    const size_t nWidth = std::max(nDigits, nPlaces + 1);
    std::string str(size_t{ bNegative } + nWidth + (nPlaces != 0 ? 1 : 0), '0');
    char* p = str.data() + (bNegative ? 1 : 0);
    if (bNegative)
        str[0] = '-';
    const size_t nInteger = nWidth - nPlaces;
    // The digits end at the last place; the 0s before them are in place.
    char* const pLast = p + nWidth + (nPlaces != 0 ? 1 : 0);
    if (nPlaces == 0)
        std::memcpy(pLast - nDigits, sz, nDigits);
    else
    {
        const size_t nFraction = std::min(nDigits, nPlaces);
        std::memcpy(pLast - nFraction, pEnd - nFraction, nFraction);
        if (nDigits > nPlaces)
            std::memcpy(p + nInteger - (nDigits - nPlaces), sz, nDigits - nPlaces);
        p[nInteger] = '.';
    }
    return str;
}

constexpr uint64_t kPowers[] = { 1,
                                 10,
                                 100,
                                 1000,
                                 10000,
                                 100000,
                                 1000000,
                                 10000000,
                                 100000000,
                                 1000000000,
                                 10000000000,
                                 100000000000,
                                 1000000000000,
                                 10000000000000,
                                 100000000000000,
                                 1000000000000000 };

// The everyday case without to_chars: every shown position lies among D's
// first 14 digits. With e the leading position and p = 14 - e, D is v 10^p
// rounded to an integer n: 10^p is exact for p <= 22, and the product,
// below 10^15 < 2^50, is off by at most 1/16, so it rounds as the exact
// product does unless it lies that close to a half. The text is then
// n / 10^(p - d), integer division, with d places. Otherwise nothing is
// written, and whether the shortest digits are shown is said in bShortest.
std::optional<std::string> WriteFromProduct(double v, int nDecimals, bool bNegative, bool& bShortest)
{
    bShortest = false;
    if (!(v >= DBL_MIN))
        return std::nullopt;
    const int nLead = PowersOfTen::LeadingPosition(v);
    // D's leading position is e, or e + 1 where the rounding carries.
    const long long nShown = static_cast<long long>(nLead) + nDecimals + 1;
    if (nShown > kShownFromKept)
    {
        bShortest = true;
        return std::nullopt;
    }
    const int nPower = kKeptDigits - 1 - nLead;
    if (nPower > 22)
        return std::nullopt;
    const double y = v * PowersOfTen::Nearest(nPower);
    const double dFloor = std::floor(y);
    const double f = y - dFloor;
    if (f > 0.5 - 0.0625 && f < 0.5 + 0.0625)
        return std::nullopt;
    const uint64_t n = static_cast<uint64_t>(dFloor) + (f > 0.5 ? 1 : 0);
    if (n >= kPowers[kKeptDigits] && nShown == kShownFromKept)
    {
        bShortest = true;
        return std::nullopt;
    }
    // The digits below the last place go: 14 - e - d >= 0 of them, and
    // past 15 that is all of n.
    const size_t nCut = static_cast<size_t>(nPower - nDecimals);
    return FixedPoint(nCut < std::size(kPowers) ? n / kPowers[nCut] : 0, nDecimals, bNegative);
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
    bool bShortest = false;
    if (v == 0)
        return FixedPoint(0, nDecimals, bNegative);
    if (std::optional<std::string> str = WriteFromProduct(v, nDecimals, bNegative, bShortest))
        return std::move(*str);
    const DIGITS shortest = Shortest(v);
    if (bShortest)
        return Cut(shortest, nDecimals, bNegative);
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
