// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Writing, and the classic digit rule, position by position and nothing else
// (the decimal one is ReferenceDecimal.cpp): from the leading
// position L down to -d, c is the double nearest to 10^i, the digit is
// v / c truncated, and v becomes v - digit * c. So 0.3 with 1 place is
// "0.2" (0.3 / 0.1 is 2.9999999999999996) and 3.75 with 2 places "3.74".
#include "fuzz/Reference.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace
{
constexpr int kLowestPower = -400; // far below the last that does not round to 0
constexpr int kHighestPower = 308; // no double reaches 10^309

// Each power converted once from its text; from_chars rounds to nearest and
// leaves the double alone (0 here) when the power rounds to 0.
const std::array<double, kHighestPower - kLowestPower + 1>& NearestPowers()
{
    static const auto powers = [] {
        std::array<double, kHighestPower - kLowestPower + 1> a{};
        for (int k = kLowestPower; k <= kHighestPower; ++k)
        {
            const std::string str = "1e" + std::to_string(k);
            std::from_chars(str.data(), str.data() + str.size(), a[static_cast<size_t>(k - kLowestPower)]);
        }
        return a;
    }();
    return powers;
}

// The magnitude's digits; v >= 0 (or -0), finite.
std::string WriteDigits(double v, int nDecimals)
{
    std::string str;
    const int nLead = Reference::LeadingPosition(v);
    for (int i = nLead; i >= -nDecimals; --i)
    {
        const double c = Reference::NearestPowerOfTen(i);
        double q = 0.0;
        // Below the smallest power a double holds there is nothing to divide
        // by: the digit is 0.
        if (c != 0.0)
        {
            q = std::trunc(v / c);
            // A digit stays a digit: v / c rounds up to 10 just below 10^23,
            // and once v - q * c has gone below 0 every later quotient would.
            if (q > 9)
                q = 9;
            if (!(q >= 0))
                q = 0;
            v = v - q * c;
        }
        str += static_cast<char>('0' + static_cast<int>(q));
        if (i == 0 && nDecimals != 0)
            str += '.';
    }
    return str;
}
} // namespace

double Reference::NearestPowerOfTen(int k)
{
    if (k < kLowestPower || k > kHighestPower)
        return 0.0;
    return NearestPowers()[static_cast<size_t>(k - kLowestPower)];
}

int Reference::LeadingPosition(double v)
{
    if (!(v >= 1))
        return 0;
    // A double of 1 or more has at most 52 binary places, so 52 decimal
    // places write it exactly, and its integer digits are then exact too:
    // 999.9999999999999 has 3 of them, not the 4 a rounded logarithm gives.
    char sz[309 + 1 + 52 + 1];
    const auto [end, ec] = std::to_chars(sz, sz + sizeof sz, v, std::chars_format::fixed, 52);
    (void)ec;
    int nIntegerDigits = 0;
    for (const char* p = sz; p < end && *p != '.'; ++p)
        ++nIntegerDigits;
    return nIntegerDigits - 1;
}

std::string Reference::FormatValue(double dValue, int nDecimals, RULE rule)
{
    if (std::isnan(dValue))
        return "nan";
    if (std::isinf(dValue))
        return dValue < 0 ? "-inf" : "inf";
    // A negative value is "-" and its magnitude with the same places, so it
    // reads back as the value cut to them; -0 is not below 0.
    if (nDecimals < 0)
        nDecimals = 0;
    const double v = std::fabs(dValue);
    const std::string strDigits = rule == RULE::Classic ? WriteDigits(v, nDecimals) : WriteDecimalDigits(v, nDecimals);
    return dValue < 0 ? "-" + strDigits : strDigits;
}

std::string Reference::Format(MEASURED m, RULE rule)
{
    return FormatValue(m.dValue, m.nDecimals, rule);
}
