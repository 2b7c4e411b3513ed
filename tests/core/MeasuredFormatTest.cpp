// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The formatter: digits cut, not rounded, to exactly the decimal places
// carried, in both digit rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "core/Measured.h"

namespace
{
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

std::string Format(double dValue, int nDecimals, DigitRule rule = DigitRule::Decimal)
{
    CMeasured m;
    m.Set(dValue, nDecimals);
    return m.Format(rule);
}

bool AllDigits(const std::string& str)
{
    return std::all_of(str.begin(), str.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct FORMATCASE
{
    double dValue;
    int nDecimals;
    const char* pszText;
};

void PrintTo(const FORMATCASE& c, std::ostream* os)
{
    *os << c.dValue << " with " << c.nDecimals;
}

class Formatter : public ::testing::TestWithParam<FORMATCASE>
{
};

TEST_P(Formatter, WritesExactText)
{
    const FORMATCASE& c = GetParam();
    EXPECT_EQ(c.pszText, Format(c.dValue, c.nDecimals)) << c.dValue << " with " << c.nDecimals;
}

const std::string kAfter300 = "1" + std::string(300, '0');
const std::string kLargest = "17976931348623157" + std::string(292, '0');
const std::string kSmallest = "0." + std::string(323, '0') + "4940656";

INSTANTIATE_TEST_SUITE_P(
    Values, Formatter,
    ::testing::Values(
        FORMATCASE{ 0.0, 0, "0" }, FORMATCASE{ 0.0, 3, "0.000" }, FORMATCASE{ 0.5, 0, "0" },
        FORMATCASE{ 0.5, 1, "0.5" }, FORMATCASE{ 12.0, 0, "12" }, FORMATCASE{ 1.2, 3, "1.200" },
        // The decimal digits, not those of the binary fraction below them
        FORMATCASE{ 0.3, 1, "0.3" }, FORMATCASE{ 0.3 - 0.1, 1, "0.2" }, FORMATCASE{ 3.75, 2, "3.75" },
        FORMATCASE{ 0.15, 2, "0.15" }, FORMATCASE{ 0.7, 2, "0.70" }, FORMATCASE{ 1.5, 1, "1.5" },
        FORMATCASE{ 447.42278 * 11, 5, "4921.65058" },
        // Cut, never rounded: 2.00 Root 2 is 1.41, 1 ÷ 3 with no places 0
        FORMATCASE{ 1.4142135623730951, 2, "1.41" }, FORMATCASE{ 1.0 / 3.0, 0, "0" },
        FORMATCASE{ 2.0 / 3.0, 2, "0.66" }, FORMATCASE{ 2.0 / 3.0, 14, "0.66666666666666" },
        // From 15 shown positions on, the double's shortest digits: no
        // rounded 15th digit, and zeros past the 16 that 2 / 3 has
        FORMATCASE{ 2.0 / 3.0, 15, "0.666666666666666" },
        FORMATCASE{ 2.0 / 3.0, 20, "0.66666666666666660000" },
        FORMATCASE{ 0.1 + 0.2, 14, "0.30000000000000" }, FORMATCASE{ 0.1 + 0.2, 16, "0.3000000000000000" },
        FORMATCASE{ 0.1 + 0.2, 17, "0.30000000000000004" },
        FORMATCASE{ 123456789012345.6, 0, "123456789012345" }, FORMATCASE{ 123456789012345.6, 1, "123456789012345.6" },
        // The noise below the 15th digit goes before the cut, so the largest
        // doubles below 1 and 1000 show as 1 and 1000 with few places, and
        // as themselves with all of theirs
        FORMATCASE{ 0.9999999999999999, 0, "1" }, FORMATCASE{ 0.9999999999999999, 2, "1.00" },
        FORMATCASE{ 0.9999999999999999, 16, "0.9999999999999999" },
        FORMATCASE{ 999.9999999999999, 0, "1000" }, FORMATCASE{ 999.9999999999999, 1, "1000.0" },
        FORMATCASE{ 999.9999999999999, 13, "999.9999999999999" },
        FORMATCASE{ 1000.0, 0, "1000" }, FORMATCASE{ 100.0, 1, "100.0" }, FORMATCASE{ 9.0, 0, "9" },
        FORMATCASE{ 10.0, 0, "10" }, FORMATCASE{ 1.0, 0, "1" },
        FORMATCASE{ 1e22, 0, "10000000000000000000000" },
        // The double nearest 1e23 is 99999999999999991611392; its shortest
        // digits are 1e23
        FORMATCASE{ 1e23, 0, "100000000000000000000000" },
        FORMATCASE{ 1e300, 0, kAfter300.c_str() }, FORMATCASE{ DBL_MAX, 0, kLargest.c_str() },
        // A subnormal's 15 digits are those of its exact value
        FORMATCASE{ 5e-324, 330, kSmallest.c_str() }, FORMATCASE{ 5e-324, 0, "0" },
        // Negative values: a minus before the magnitude's text; -0 has none
        FORMATCASE{ -1.5, 1, "-1.5" }, FORMATCASE{ -0.75, 2, "-0.75" }, FORMATCASE{ -6.0, 0, "-6" },
        FORMATCASE{ -0.0, 0, "0" }, FORMATCASE{ -0.0, 2, "0.00" }, FORMATCASE{ -0.05, 1, "-0.0" },
        // Non-finite values, whatever the decimal places
        FORMATCASE{ kInf, 0, "inf" }, FORMATCASE{ kInf, 5, "inf" }, FORMATCASE{ -kInf, 2, "-inf" },
        FORMATCASE{ kNan, 3, "nan" }, FORMATCASE{ -kNan, 0, "nan" }));

// The digit rule the program had, which vornic-keys --classic-digits keeps.
class ClassicFormatter : public ::testing::TestWithParam<FORMATCASE>
{
};

TEST_P(ClassicFormatter, WritesExactText)
{
    const FORMATCASE& c = GetParam();
    EXPECT_EQ(c.pszText, Format(c.dValue, c.nDecimals, DigitRule::Classic)) << c.dValue << " with " << c.nDecimals;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ClassicFormatter,
    ::testing::Values(
        FORMATCASE{ 0.0, 0, "0" }, FORMATCASE{ 0.0, 3, "0.000" }, FORMATCASE{ 0.5, 0, "0" },
        FORMATCASE{ 0.5, 1, "0.5" }, FORMATCASE{ 12.0, 0, "12" }, FORMATCASE{ 1.2, 3, "1.199" },
        // Truncation by inexact powers of ten: one unit low in the last place
        FORMATCASE{ 0.3, 1, "0.2" }, FORMATCASE{ 3.75, 2, "3.74" }, FORMATCASE{ 0.15, 2, "0.14" },
        FORMATCASE{ 0.7, 2, "0.69" }, FORMATCASE{ 1.5, 1, "1.5" },
        FORMATCASE{ 1000.0, 0, "1000" }, FORMATCASE{ 100.0, 1, "100.0" }, FORMATCASE{ 9.0, 0, "9" },
        FORMATCASE{ 10.0, 0, "10" }, FORMATCASE{ 1.0, 0, "1" },
        // The leading position is exact next to a power of ten
        FORMATCASE{ 999.9999999999999, 0, "999" }, FORMATCASE{ 999.9999999999999, 1, "999.9" },
        FORMATCASE{ 0.9999999999999999, 0, "0" },
        FORMATCASE{ 1e22, 0, "10000000000000000000000" },
        // The double nearest 1e23 is 99999999999999991611392, 23 digits; its
        // first quotient rounds up to 10 and stays the digit 9
        FORMATCASE{ 1e23, 0, "99999999999999995805696" },
        FORMATCASE{ -1.5, 1, "-1.5" }, FORMATCASE{ -0.75, 2, "-0.74" }, FORMATCASE{ -6.0, 0, "-6" },
        FORMATCASE{ -0.0, 0, "0" }, FORMATCASE{ -0.0, 2, "0.00" }, FORMATCASE{ -0.05, 1, "-0.0" },
        FORMATCASE{ kInf, 0, "inf" }, FORMATCASE{ kInf, 5, "inf" }, FORMATCASE{ -kInf, 2, "-inf" },
        FORMATCASE{ kNan, 3, "nan" }, FORMATCASE{ -kNan, 0, "nan" },
        // Below the smallest power of ten a double holds, positions are 0
        FORMATCASE{ 5e-324, 0, "0" }));

TEST(FormatterPowersOfTen, LeadingPositionIsExactAtEveryPower)
{
    // Classic digits: below each power the text has one digit less than at
    // it. The double nearest 10^k lies below 10^k for some k (10^23 among
    // them), and then its text has only k digits.
    for (int k = 1; k <= 308; ++k)
    {
        const double dPower = std::stod("1e" + std::to_string(k));
        const double dBelow = std::nextafter(dPower, 0.0);
        const std::string strAt = Format(dPower, 0, DigitRule::Classic);
        const std::string strBelow = Format(dBelow, 0, DigitRule::Classic);
        EXPECT_TRUE(AllDigits(strAt)) << strAt;
        EXPECT_TRUE(AllDigits(strBelow)) << strBelow;
        EXPECT_EQ(static_cast<size_t>(k), strBelow.size()) << "below 1e" << k;
        EXPECT_TRUE(strAt.size() == static_cast<size_t>(k) + 1 || strAt.size() == static_cast<size_t>(k))
            << "at 1e" << k;
        if (k <= 22)
        {
            EXPECT_EQ("1" + std::string(k, '0'), strAt);
        }
        const double dAbove = std::nextafter(dPower, kInf);
        EXPECT_EQ(static_cast<size_t>(k) + 1, Format(dAbove, 0, DigitRule::Classic).size()) << "above 1e" << k;
    }
}

TEST(FormatterPowersOfTen, DecimalDigitsAtAndBesideEveryPower)
{
    // Each power of ten is its 1 and k zeros. The double just below it shows
    // as the power while the text has at most 14 digits (the noise below
    // the 15th goes), and as its own shortest digits, all 9s but the last
    // few, from 15 on.
    for (int k = 1; k <= 308; ++k)
    {
        const std::string strPower = "1" + std::string(static_cast<size_t>(k), '0');
        const double dPower = std::stod("1e" + std::to_string(k));
        EXPECT_EQ(strPower, Format(dPower, 0)) << "at 1e" << k;
        const std::string strBelow = Format(std::nextafter(dPower, 0.0), 0);
        if (k < 14)
            EXPECT_EQ(strPower, strBelow) << "below 1e" << k;
        else
        {
            EXPECT_EQ(static_cast<size_t>(k), strBelow.size()) << "below 1e" << k;
            EXPECT_EQ(std::string(static_cast<size_t>(std::min(k, 15)), '9'), strBelow.substr(0, 15)) << "below 1e" << k;
        }
        const std::string strAbove = Format(std::nextafter(dPower, kInf), 0);
        EXPECT_EQ(k < 14 ? strPower : strPower.substr(0, 15), strAbove.substr(0, std::min(k + 1, 15)))
            << "above 1e" << k;
        EXPECT_EQ(static_cast<size_t>(k) + 1, strAbove.size()) << "above 1e" << k;
    }
}

TEST(FormatterExtremes, LargestDoubleHasAllItsDigits)
{
    const std::string str = Format(DBL_MAX, 2);
    ASSERT_EQ(309u + 3u, str.size());
    EXPECT_EQ("1797693134862315", str.substr(0, 16));
    EXPECT_TRUE(AllDigits(str.substr(0, 309)));
    EXPECT_EQ(".", str.substr(309, 1));
}

TEST(FormatterExtremes, MillionDecimalPlaces)
{
    const int nDecimals = 1000000;
    const std::string str = Format(1.0 / 3.0, nDecimals);
    ASSERT_EQ(static_cast<size_t>(nDecimals) + 2, str.size());
    EXPECT_EQ("0.333333333333333", str.substr(0, 17));
    EXPECT_TRUE(AllDigits(str.substr(2)));
    // Past the smallest power a double holds, every digit is 0.
    EXPECT_EQ(std::string::npos, str.find_first_not_of('0', 2 + 330));

    const std::string strNegative = Format(-2.5, nDecimals);
    EXPECT_EQ("-2.5", strNegative.substr(0, 4));
    EXPECT_EQ(static_cast<size_t>(nDecimals) + 3, strNegative.size());
}

TEST(FormatterExtremes, SubnormalDigitsStayDigits)
{
    const std::string str = Format(DBL_TRUE_MIN * 3, 400);
    ASSERT_EQ(402u, str.size());
    EXPECT_EQ("0.", str.substr(0, 2));
    EXPECT_TRUE(AllDigits(str.substr(2)));
    EXPECT_EQ(std::string(320, '0'), str.substr(2, 320));
}

// Random doubles of every size and sign: the text has the decided shape,
// reads back as the value cut to its places within one unit of the last
// place, and writing twice gives the same text.
TEST(FormatterProperties, ShapeRoundTripAndStability)
{
    std::mt19937_64 random(20261222);
    for (int n = 0; n < 20000; ++n)
    {
        double v;
        do
            v = std::bit_cast<double>(random());
        while (!std::isfinite(v));
        if (n % 2)
            v = std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 80)); // everyday sizes
        const int nDecimals = static_cast<int>(random() % 30);
        CMeasured m;
        m.Set(v, nDecimals);
        const std::string str = m.Format();
        ASSERT_EQ(str, m.Format());
        ASSERT_EQ(v, m.GetValue());

        const bool bNegative = str[0] == '-';
        const std::string strMagnitude = bNegative ? str.substr(1) : str;
        ASSERT_EQ(bNegative, v < 0) << str;
        const size_t nPoint = strMagnitude.find('.');
        if (nDecimals == 0)
            ASSERT_TRUE(AllDigits(strMagnitude) && !strMagnitude.empty()) << str;
        else
        {
            ASSERT_NE(std::string::npos, nPoint) << str;
            ASSERT_TRUE(nPoint > 0 && AllDigits(strMagnitude.substr(0, nPoint))) << str;
            ASSERT_EQ(static_cast<size_t>(nDecimals), strMagnitude.size() - nPoint - 1) << str;
            ASSERT_TRUE(AllDigits(strMagnitude.substr(nPoint + 1))) << str;
        }

        // Within one unit of the last place of the value cut to its places,
        // allowing for the double's own precision at this size.
        CMeasured back;
        back.Parse(str);
        ASSERT_EQ(nDecimals, back.GetDecimals());
        const double dUnit = std::pow(10.0, -nDecimals);
        const double dSlack = std::fabs(v) * 1e-15;
        // Where the double has no digits left at the last place, the cut is v.
        const double dCut = std::fabs(v) >= 0x1p53 * dUnit ? v : std::trunc(v / dUnit) * dUnit;
        ASSERT_LE(std::fabs(back.GetValue() - dCut), dUnit * 1.0000001 + dSlack) << v << " " << str;
    }
}
} // namespace
