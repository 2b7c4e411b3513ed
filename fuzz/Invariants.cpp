// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "fuzz/Invariants.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/Measured.h"
#include "fuzz/Reference.h"

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The count of decimal places of a finite double's exact decimal expansion:
// m 2^k with m odd has -k of them when k < 0. At most 1074.
int ExactPlaces(double d)
{
    const uint64_t nBits = std::bit_cast<uint64_t>(std::fabs(d));
    if (nBits == 0)
        return 0;
    int nExponent = static_cast<int>(nBits >> 52);
    uint64_t nMantissa = nBits & ((uint64_t{ 1 } << 52) - 1);
    if (nExponent != 0)
        nMantissa |= uint64_t{ 1 } << 52;
    else
        nExponent = 1; // subnormal
    const int k = nExponent - 1075 + std::countr_zero(nMantissa);
    return k < 0 ? -k : 0;
}

// The double nearest to dValue cut (toward zero) to nDecimals places. The
// cut is taken on dValue's exact decimal expansion, so only the final
// conversion rounds.
double CutToPlaces(double dValue, int nDecimals)
{
    const int nExact = ExactPlaces(dValue);
    const int nKept = std::min(nDecimals, nExact);
    char sz[1 + 309 + 1 + 1074 + 8];
    char* p = sz;
    if (std::signbit(dValue))
        *p++ = '-';
    const auto [end, ec] = std::to_chars(p, sz + sizeof sz, std::fabs(dValue), std::chars_format::fixed, nExact);
    (void)ec;
    char* pPoint = std::find(p, end, '.');
    char* pCut = nKept == 0 ? pPoint : pPoint + 1 + nKept;
    double dCut = 0.0;
    std::from_chars(sz, pCut, dCut);
    return dCut;
}

// The double nearest to 10^-nDecimals; 0 below the smallest subnormal.
double Unit(int nDecimals)
{
    const std::string str = "1e-" + std::to_string(nDecimals);
    double d = 0.0;
    std::from_chars(str.data(), str.data() + str.size(), d);
    return d;
}
} // namespace

bool Invariants::SameDouble(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

std::string Invariants::DescribeDouble(double d)
{
    char sz[64];
    std::snprintf(sz, sizeof sz, "%.17g (%a)", d, d);
    return sz;
}

std::string Invariants::Describe(std::string_view strText)
{
    constexpr size_t kShown = 120;
    std::string str = "\"";
    for (size_t i = 0; i < strText.size() && i < kShown; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(strText[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"')
            str += static_cast<char>(c);
        else
        {
            char sz[8];
            std::snprintf(sz, sizeof sz, "\\x%02X", c);
            str += sz;
        }
    }
    str += '"';
    if (strText.size() > kShown)
        str += "... (" + std::to_string(strText.size()) + " characters)";
    return str;
}

std::string Invariants::DescribeDifference(std::string_view str, std::string_view strReference)
{
    constexpr size_t kContext = 20;
    const size_t nCommon = static_cast<size_t>(
        std::mismatch(str.begin(), str.end(), strReference.begin(), strReference.end()).first - str.begin());
    if (nCommon < 60)
        return Describe(str) + ", the reference has " + Describe(strReference);
    const size_t nFrom = nCommon - kContext;
    return std::to_string(str.size()) + " characters, the reference has " + std::to_string(strReference.size()) +
           "; from character " + std::to_string(nFrom + 1) + " on, " + Describe(str.substr(nFrom, 80)) + " and " +
           Describe(strReference.substr(nFrom, 80));
}

std::string Invariants::CheckReading(std::string_view strText)
{
    const int nExpected = Reference::CountDecimals(strText);
    const int nDecimals = CMeasured::CountDecimals(strText);
    if (nDecimals != nExpected)
        return Describe(strText) + ": " + std::to_string(nDecimals) + " decimal places, not " +
               std::to_string(nExpected);

    const double dValue = CMeasured::ReadValue(strText);
    CMeasured m;
    m.Parse(strText);
    if (m.GetDecimals() != nDecimals || !SameDouble(m.GetValue(), dValue))
        return Describe(strText) + ": Parse gives " + DescribeDouble(m.GetValue()) + " with " +
               std::to_string(m.GetDecimals()) + " places, its halves " + DescribeDouble(dValue);

    bool bRefused = false;
    const double dReference = Reference::ReadValue(strText, bRefused);
    if (bRefused)
        return Describe(strText) + ": from_chars does not take the number this text starts with";
    if (!SameDouble(dReference, dValue))
        return Describe(strText) + ": reads " + DescribeDouble(dValue) + ", the reading rule gives " +
               DescribeDouble(dReference);
    return {};
}

std::string Invariants::CheckLongReading(std::string_view strText, size_t nLength)
{
    if (strText.empty())
        return {};
    std::string strLong(strText);
    while (strLong.size() < nLength)
        strLong += strLong;
    return CheckReading(strLong);
}

bool Invariants::HasFormatterShape(std::string_view strText, int nDecimals)
{
    if (strText == "inf" || strText == "-inf" || strText == "nan")
        return true;
    size_t i = 0;
    const size_t n = strText.size();
    if (i < n && strText[i] == '-')
        ++i;
    const size_t nStart = i;
    while (i < n && IsDigit(strText[i]))
        ++i;
    if (i == nStart || (i - nStart > 1 && strText[nStart] == '0'))
        return false;
    if (nDecimals <= 0)
        return i == n;
    if (i == n || strText[i] != '.')
        return false;
    ++i;
    if (n - i != static_cast<size_t>(nDecimals))
        return false;
    for (; i < n; ++i)
        if (!IsDigit(strText[i]))
            return false;
    return true;
}

// The round-trip tolerance. Write T for the text's exact decimal value, C
// for dValue cut to d places, u = 10^-d. The decimal digits drop the noise
// below the 15th significant digit before the cut, so T can be one unit
// high in the last place (0.9999999999999999 with 2 places is "1.00"); the
// classic digits take digit i as the truncated quotient by the double
// nearest 10^i, so:
// - T is one unit low (or, where a quotient rounds up to a whole number,
//   one unit high) in the last place: |T - C| <= u, the allowance for
//   truncating by inexact powers (0.3 with 1 place is "0.2");
// - each power is off by at most half an ulp and each product and
//   difference rounds once, adding up to about 3 |v| 2^-53 over all digits:
//   the double's own precision, which is all that matters once u is below
//   the double's resolution (1e300 with 0 places is "1" and 300 zeros);
// - below 1e-308 the powers are subnormal and only absolutely exact, and
//   positions below 1e-323 are written 0: an absolute allowance of about a
//   hundred of the smallest subnormals (2^-1074);
// - reading T back keeps 25 significant digits (relative 1e-24) and rounds
//   to the nearest double, as does C's conversion (2^-53 each).
// All together: |read(T) - double(C)| <= u + |v| 2^-50 + 2^-1064, where
// 2^-50 = 8 x 2^-53 leaves room over the 5 x 2^-53 the steps add up to.
std::string Invariants::CheckFormattedText(std::string_view strText, double dValue, int nDecimals)
{
    const int nPlaces = nDecimals < 0 ? 0 : nDecimals;
    const std::string strCase = Describe(strText) + " for " + DescribeDouble(dValue) + " with " + std::to_string(nDecimals) +
                                " places";
    if (!HasFormatterShape(strText, nPlaces))
        return strCase + ": not a formatter text";
    const double dBack = CMeasured::ReadValue(strText);
    if (std::isnan(dValue))
        return strText == "nan" && std::isnan(dBack) ? std::string() : strCase + ": nan is written \"nan\"";
    if (std::isinf(dValue))
    {
        const char* pszWord = dValue < 0 ? "-inf" : "inf";
        return strText == pszWord && dBack == dValue ? std::string() : strCase + ": should be " + pszWord;
    }
    if ((strText[0] == '-') != (dValue < 0))
        return strCase + ": the sign is wrong";
    if (CMeasured::CountDecimals(strText) != nPlaces)
        return strCase + ": reads back with " + std::to_string(CMeasured::CountDecimals(strText)) + " places";

    const double dCut = CutToPlaces(dValue, nPlaces);
    const double dTolerance = Unit(nPlaces) + std::fabs(dValue) * 0x1p-50 + 0x1p-1064;
    if (!(std::fabs(dBack - dCut) <= dTolerance))
        return strCase + ": reads back as " + DescribeDouble(dBack) + ", the value cut to its places is " + DescribeDouble(dCut);
    return {};
}

namespace
{
std::string CheckFormattingIn(double dValue, int nDecimals, DigitRule rule)
{
    CMeasured m;
    m.Set(dValue, nDecimals);
    const std::string strFirst = m.Format(rule);
    const std::string strSecond = m.Format(rule);
    if (strFirst != strSecond)
        return Invariants::Describe(strFirst) + " then " + Invariants::Describe(strSecond) + " for " +
               Invariants::DescribeDouble(dValue);
    if (!Invariants::SameDouble(m.GetValue(), dValue) || m.GetDecimals() != nDecimals)
        return "formatting changed " + Invariants::DescribeDouble(dValue) + " to " +
               Invariants::DescribeDouble(m.GetValue());
    if (CMeasured::FormatValue(dValue, nDecimals, rule) != strFirst)
        return "FormatValue and Format differ for " + Invariants::DescribeDouble(dValue);
    const Reference::RULE referenceRule = rule == DigitRule::Classic ? Reference::RULE::Classic : Reference::RULE::Decimal;
    const std::string strReference = Reference::FormatValue(dValue, nDecimals, referenceRule);
    if (strFirst != strReference)
        return "for " + Invariants::DescribeDouble(dValue) + " with " + std::to_string(nDecimals) + " places: writes " +
               Invariants::DescribeDifference(strFirst, strReference);
    return Invariants::CheckFormattedText(strFirst, dValue, nDecimals);
}
} // namespace

std::string Invariants::CheckRewriting(std::string_view strText)
{
    CMeasured m;
    m.Parse(strText);
    // A subnormal double holds fewer than 15 significant digits, so the
    // digits it keeps of a text are not always the text's.
    if (m.GetValue() != 0 && std::fabs(m.GetValue()) < DBL_MIN)
        return {};
    const std::string strAgain = m.Format();
    // A negative value that cuts to 0 reads back as -0, which has no sign.
    const bool bNegativeZero = !strText.empty() && strText[0] == '-' && m.GetValue() == 0;
    if (strAgain == (bNegativeZero ? strText.substr(1) : strText))
        return {};
    return Describe(strText) + " reads back as " + DescribeDouble(m.GetValue()) + ", which is written " +
           Describe(strAgain);
}

std::string Invariants::CheckFormatting(double dValue, int nDecimals)
{
    std::string str = CheckFormattingIn(dValue, nDecimals, DigitRule::Decimal);
    if (str.empty())
        str = CheckRewriting(CMeasured::FormatValue(dValue, nDecimals));
    if (str.empty())
    {
        str = CheckFormattingIn(dValue, nDecimals, DigitRule::Classic);
        if (!str.empty())
            str = "with the classic digits, " + str;
    }
    return str;
}
