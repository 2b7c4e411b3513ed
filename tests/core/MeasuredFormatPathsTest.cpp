// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The formatter takes short cuts where its digit rules are provably exact;
// every text must still be the one the rule gives. The reference is each
// rule written out plainly (fuzz/Reference.h): the decimal digits from the
// exact decimal expansion, rounded to 15 digits by hand, and the shortest
// digits found by trying 1 to 17; the classic digits, for each position the
// truncated quotient by the double nearest its power of ten, clamped to a
// digit, and 0 below the smallest power a double holds, with its own powers
// of ten.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "core/Measured.h"
#include "fuzz/Reference.h"

namespace
{
::testing::AssertionResult FormatsAsReference(double v, int nDecimals)
{
    for (const auto& [rule, referenceRule] : { std::pair{ DigitRule::Decimal, Reference::RULE::Decimal },
                                              std::pair{ DigitRule::Classic, Reference::RULE::Classic } })
    {
        const std::string strExpected = Reference::FormatValue(v, nDecimals, referenceRule);
        const std::string strText = CMeasured::FormatValue(v, nDecimals, rule);
        if (strText != strExpected)
        {
            char sz[64];
            std::snprintf(sz, sizeof sz, "%a", v);
            return ::testing::AssertionFailure()
                   << (rule == DigitRule::Classic ? "classic digits, " : "") << sz << " with " << nDecimals
                   << ": expected " << strExpected << ", got " << strText;
        }
    }
    return ::testing::AssertionSuccess();
}

// Values where a short cut could go wrong: at and beside powers of ten and
// their multiples, where a quotient rounds up to the next digit; at the
// ends of the exact integers; the largest and smallest doubles.
TEST(FormatterPaths, EdgesOfTheShortCuts)
{
    for (int k = -30; k <= 30; ++k)
        for (int nMultiple = 1; nMultiple <= 10; ++nMultiple)
        {
            const double dAt = nMultiple * std::stod("1e" + std::to_string(k));
            double v = dAt;
            for (int n = 0; n < 3; ++n)
                v = std::nextafter(v, 0.0);
            for (int n = 0; n < 7; ++n, v = std::nextafter(v, INFINITY))
                for (int nDecimals : { 0, 1, 2, 5, 17, 25, 40 })
                    ASSERT_TRUE(FormatsAsReference(v, nDecimals));
        }
    // Where 15-digit rounding turns: 16 significant digits ending in 5, one
    // double either side, and 15 nines.
    for (const char* pszText : { "0.1000000000000005", "1.234567890123455", "9.999999999999995", "99999999999999.95",
                                 "0.9999999999999995", "1.000000000000005e100", "2.345678901234565e-300",
                                 "999999999999999", "0.999999999999999", "1000000000000005", "1000000000000015" })
    {
        double v = std::stod(pszText);
        v = std::nextafter(v, 0.0);
        for (int n = 0; n < 3; ++n, v = std::nextafter(v, INFINITY))
            for (int nDecimals : { 0, 1, 13, 14, 15, 16, 17, 20, 300 })
                ASSERT_TRUE(FormatsAsReference(v, nDecimals));
    }
    // Every power of two: below one the doubles lie twice as close as
    // above it, so the shortest digits may lie on the far side.
    for (int k = -1074; k <= 1023; ++k)
        for (int nDecimals : { 0, 20 })
            ASSERT_TRUE(FormatsAsReference(std::ldexp(1.0, k), nDecimals));
    const double values[] = { 0x1p53, 0x1p53 + 2, 0x1p63, 0x1p64, 1e19, 9999999999999999999.0, 1e21, 1e22,
                              1e23, 0.5, 0.25, 0.1, 0.3, 0.7, 2.675, 1.0 / 3.0, 2.0 / 3.0, DBL_MAX, DBL_MIN,
                              DBL_TRUE_MIN, 1e-300, 5e-324, 1e-308, 2.2250738585072009e-308, 0.0, -0.0 };
    for (double v : values)
        for (int nDecimals : { 0, 1, 3, 16, 17, 20, 30, 330, 400 })
        {
            ASSERT_TRUE(FormatsAsReference(v, nDecimals));
            ASSERT_TRUE(FormatsAsReference(-v, nDecimals));
        }
}

// Random doubles of every size, everyday sizes, and values read from short
// decimal texts (the results a user sees), with 0 to 40 places.
TEST(FormatterPaths, RandomValuesFormatAsTheRuleSays)
{
    std::mt19937_64 random(11);
    for (int n = 0; n < 300000; ++n)
    {
        double v = 0;
        switch (n % 3)
        {
        case 0:
            do
                v = std::bit_cast<double>(random());
            while (!std::isfinite(v));
            break;
        case 1: v = std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 90)); break;
        default:
        {
            // A value of up to 12 digits with 0 to 8 of them after the point.
            const double dDigits = static_cast<double>(random() % 1000000000000);
            v = dDigits / std::pow(10.0, static_cast<double>(random() % 9));
            break;
        }
        }
        const int nDecimals = static_cast<int>(random() % 41);
        ASSERT_TRUE(FormatsAsReference(v, nDecimals));
    }
}
} // namespace
