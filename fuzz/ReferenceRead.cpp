// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The reading rule: scan the number a text starts with as the grammar says,
// keep 25 significant digits of its mantissa, and let std::from_chars (which
// rounds correctly) convert what is left.
#include "fuzz/Reference.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <limits>

namespace
{
constexpr double kInf = std::numeric_limits<double>::infinity();

// Later digits of a mantissa only scale it.
constexpr int kSignificantDigits = 25;

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

int Reference::CountDecimals(std::string_view strText)
{
    const size_t nPoint = strText.find('.');
    if (nPoint == std::string_view::npos)
        return 0;
    const size_t nAfter = strText.size() - nPoint - 1;
    return nAfter > INT_MAX ? INT_MAX : static_cast<int>(nAfter);
}

// The number is rebuilt for from_chars with "+" dropped, d and D spelled e,
// and the significant digits past the 25th dropped (those before the point
// become zeros, so the magnitude stays).
double Reference::ReadValue(std::string_view strText, bool& bRefused)
{
    size_t i = 0;
    const size_t n = strText.size();
    while (i < n && IsBlank(strText[i]))
        ++i;
    // The three texts the formatter writes for non-finite values read back
    // as what they name; no other word is a number.
    const std::string_view strRest = strText.substr(i);
    if (strRest == "inf")
        return kInf;
    if (strRest == "-inf")
        return -kInf;
    if (strRest == "nan")
        return std::numeric_limits<double>::quiet_NaN();

    std::string strNumber;
    if (i < n && (strText[i] == '+' || strText[i] == '-'))
    {
        if (strText[i] == '-')
            strNumber += '-';
        ++i;
    }

    bool bAnyDigit = false;
    int64_t nSignificant = 0;   // digits from the first nonzero one on
    int64_t nIntegerDigits = 0; // of them, before the point
    int64_t nFractionZeros = 0; // zeros after the point before any nonzero
    for (; i < n && IsDigit(strText[i]); ++i)
    {
        bAnyDigit = true;
        if (nSignificant > 0 || strText[i] != '0')
        {
            ++nSignificant;
            ++nIntegerDigits;
        }
        strNumber += nSignificant > kSignificantDigits ? '0' : strText[i];
    }
    if (i < n && strText[i] == '.')
    {
        strNumber += '.';
        for (++i; i < n && IsDigit(strText[i]); ++i)
        {
            bAnyDigit = true;
            if (nSignificant > 0 || strText[i] != '0')
                ++nSignificant;
            else
                ++nFractionZeros;
            if (nSignificant <= kSignificantDigits)
                strNumber += strText[i];
        }
    }
    if (!bAnyDigit)
        return 0.0; // no number at all, whatever sign came before

    // Position of the leading nonzero digit relative to the point, to tell
    // an overflow from an underflow when from_chars reports out of range.
    int64_t nLead = nIntegerDigits > 0 ? nIntegerDigits - 1 : -nFractionZeros - 1;

    // An exponent letter counts only with digits after it (and its sign).
    if (i < n && (strText[i] == 'e' || strText[i] == 'E' || strText[i] == 'd' || strText[i] == 'D'))
    {
        size_t j = i + 1;
        bool bNegative = false;
        if (j < n && (strText[j] == '+' || strText[j] == '-'))
            bNegative = strText[j++] == '-';
        if (j < n && IsDigit(strText[j]))
        {
            strNumber += bNegative ? "e-" : "e";
            int64_t nExponent = 0;
            for (; j < n && IsDigit(strText[j]); ++j)
            {
                strNumber += strText[j];
                if (nExponent < 1'000'000'000)
                    nExponent = nExponent * 10 + (strText[j] - '0');
            }
            nLead += bNegative ? -nExponent : nExponent;
        }
    }

    double dValue = 0.0;
    const auto [ptr, ec] = std::from_chars(strNumber.data(), strNumber.data() + strNumber.size(), dValue);
    if (ec == std::errc::result_out_of_range)
    {
        // Beyond the double range: an infinity, or a zero, of the sign.
        dValue = nLead > 0 ? kInf : 0.0;
        return strNumber[0] == '-' ? -dValue : dValue;
    }
    if (ec != std::errc() || ptr != strNumber.data() + strNumber.size())
    {
        bRefused = true;
        return 0.0;
    }
    return dValue;
}

Reference::MEASURED Reference::Parse(std::string_view strText, bool& bRefused)
{
    // The two halves are independent: "1.2.3" is 1.2 with 3 places.
    return { ReadValue(strText, bRefused), CountDecimals(strText) };
}

Reference::UNCERTAIN Reference::Parse(std::string_view strValue, std::string_view strError, bool& bRefused)
{
    return { Parse(strValue, bRefused), Parse(strError, bRefused) };
}
