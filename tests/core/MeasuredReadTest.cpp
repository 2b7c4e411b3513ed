// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The reading rule: what each kind of text reads as, value and decimal places.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#include "core/Measured.h"
#include "tests/common/KeySequences.h"

namespace
{
constexpr double kInf = std::numeric_limits<double>::infinity();

struct READCASE
{
    // Also becomes the test's name suffix, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* pszName;
    std::string strText;
    double dValue;
    int nDecimals;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name; some of the texts
// are a million characters long.
void PrintTo(const READCASE& c, std::ostream* os)
{
    *os << c.pszName;
}

// Same value and same sign of zero; nan equals nan.
::testing::AssertionResult SameDouble(double dExpected, double dActual)
{
    // Comparing bits tells -0 from +0, which == takes as equal. nan has many bit patterns, so two
    // nans pass whatever their bits.
    if (std::bit_cast<uint64_t>(dExpected) == std::bit_cast<uint64_t>(dActual) ||
        (std::isnan(dExpected) && std::isnan(dActual)))
        return ::testing::AssertionSuccess();
    char sz[128];
    // %a shows the exact bits in hexadecimal, so neighbouring doubles can be told apart. The
    // longest output is under 128 characters.
    std::snprintf(sz, sizeof sz, "expected %.17g (%a), got %.17g (%a)", dExpected, dExpected, dActual, dActual);
    return ::testing::AssertionFailure() << sz;
}

class ReadRule : public ::testing::TestWithParam<READCASE>
{
};

// One Parse must set both results. They follow separate rules: "x.12" has no value but still has 2
// decimal places.
TEST_P(ReadRule, ReadsValueAndDecimals)
{
    const READCASE& c = GetParam();
    CMeasured m;
    m.Parse(c.strText);
    EXPECT_TRUE(SameDouble(c.dValue, m.GetValue()));
    EXPECT_EQ(c.nDecimals, m.GetDecimals());
}

// Exactly as many digits as count towards a value, so whatever is appended can only scale it.
const std::string k25 = "1234567890123456789012345";

// Expected places include exponent characters: "1.7976931348623157e308" has 16 digits and 4 more
// characters after the point, hence 20. In TwentySixthIgnored the first 25 digits give 2^53 + 1, a
// tie that rounds to the even 2^53. In MillionFractionZeros the 1 stands at place 1000001 and the
// exponent cancels that exactly, so limiting either number before they are combined would lose the
// value 1; its places are 1000000 zeros, the 1 and 8 exponent characters. The "\xA0" literal is
// split because the hex escape would otherwise swallow the 42.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadRule,
    ::testing::Values(
        // No number at all reads as +0
        READCASE{ "Empty", "", 0.0, 0 }, READCASE{ "LonePoint", ".", 0.0, 0 },
        READCASE{ "LoneMinus", "-", 0.0, 0 }, READCASE{ "MinusPoint", "-.", 0.0, 0 },
        READCASE{ "Letters", "abc", 0.0, 0 }, READCASE{ "OnlyBlanks", " \t\n", 0.0, 0 },
        // Decimal places count every character after the first point
        READCASE{ "PointFive", ".5", 0.5, 1 }, READCASE{ "TrailingPoint", "12.", 12.0, 0 },
        READCASE{ "TwoPoints", "1.2.3", 1.2, 3 }, READCASE{ "ExponentCounts", "1.5e3", 1500.0, 3 },
        READCASE{ "JunkCounts", "2.5kg", 2.5, 3 }, READCASE{ "PointInJunk", "x.12", 0.0, 2 },
        READCASE{ "TrailingZeros", "3.000", 3.0, 3 },
        // Blanks and signs
        READCASE{ "AllBlanks", " \t\n\v\f\r42", 42.0, 0 }, READCASE{ "NoBreakSpace", "\xA0" "42", 0.0, 0 },
        READCASE{ "Plus", "+5", 5.0, 0 }, READCASE{ "Minus", "-5", -5.0, 0 },
        READCASE{ "MinusZero", "-0", -0.0, 0 }, READCASE{ "MinusPointZero", "-.0", -0.0, 1 },
        READCASE{ "TwoSigns", "--5", 0.0, 0 }, READCASE{ "PlusMinus", "+-5", 0.0, 0 },
        READCASE{ "BlankAfterSign", "- 5", 0.0, 0 }, READCASE{ "TrailingJunk", "7 8", 7.0, 0 },
        // Exponents: e, E, d, D, only when digits follow
        READCASE{ "LowerE", "1e2", 100.0, 0 }, READCASE{ "UpperD", "1D-2", 0.01, 0 },
        READCASE{ "LowerD", "25d1", 250.0, 0 }, READCASE{ "PlusExponent", "1E+2x", 100.0, 0 },
        READCASE{ "BareE", "1e", 1.0, 0 }, READCASE{ "ESign", "1e+", 1.0, 0 },
        READCASE{ "EMinus", "3e-", 3.0, 0 }, READCASE{ "DoubleE", "1ee2", 1.0, 0 },
        READCASE{ "PointE", "1.e2", 100.0, 2 }, READCASE{ "OnlyExponent", "e5", 0.0, 0 },
        READCASE{ "PointExponent", ".e2", 0.0, 2 }, READCASE{ "ExponentThenPoint", "1e2.5", 100.0, 1 },
        READCASE{ "LetterF", "1f2", 1.0, 0 },
        // No hexadecimal
        READCASE{ "Hex", "0x10", 0.0, 0 }, READCASE{ "HexFloat", "0x1p3", 0.0, 0 },
        // The formatter's words, exactly, after blanks; every other word is 0
        READCASE{ "Inf", "inf", kInf, 0 }, READCASE{ "MinusInf", "-inf", -kInf, 0 },
        READCASE{ "BlanksInf", " \tinf", kInf, 0 }, READCASE{ "UpperInf", "INF", 0.0, 0 },
        READCASE{ "PlusInf", "+inf", 0.0, 0 }, READCASE{ "Infinity", "infinity", 0.0, 0 },
        READCASE{ "InfBlank", "inf ", 0.0, 0 }, READCASE{ "InfDigit", "inf5", 0.0, 0 },
        READCASE{ "MinusNan", "-nan", 0.0, 0 }, READCASE{ "NanParen", "nan(1)", 0.0, 0 },
        // Only 25 significant digits count; later ones only scale
        READCASE{ "TwentySix", k25 + "9999", 1234567890123456789012345e4, 0 },
        READCASE{ "FractionDigitsDropped", "1." + std::string(40, '9'), 1.999999999999999999999999, 40 },
        // 2^53 + 1 + 1e-10 rounds up in full, but its 26th digit does not count
        READCASE{ "TwentySixthIgnored", "9007199254740993.0000000001", 9007199254740992.0, 10 },
        READCASE{ "LeadingZerosFree", "0." + std::string(31, '0') + "1234", 1.234e-32, 35 },
        READCASE{ "IntegerZeros", "000000000000000000000000000000012", 12.0, 0 },
        // Range
        READCASE{ "Overflow", "1e309", kInf, 0 }, READCASE{ "NegativeOverflow", "-1e309", -kInf, 0 },
        READCASE{ "LargestDouble", "1.7976931348623157e308", 1.7976931348623157e308, 20 },
        READCASE{ "Underflow", "1e-400", 0.0, 0 }, READCASE{ "NegativeUnderflow", "-1e-400", -0.0, 0 },
        READCASE{ "SmallestSubnormal", "4.9406564584124654e-324", 4.9406564584124654e-324, 21 },
        READCASE{ "ZeroHugeExponent", "0e99999999999999999999", 0.0, 0 },
        READCASE{ "HundredsOfExponentDigits", "1e" + std::string(300, '9'), kInf, 0 },
        READCASE{ "HundredsOfNegativeDigits", "-1e-" + std::string(300, '9'), -0.0, 0 },
        READCASE{ "ExponentLeadingZeros", "5e" + std::string(300, '0') + "1", 50.0, 0 },
        // Position and exponent together, with a million digits
        READCASE{ "MillionIntegerZeros", "1" + std::string(1000000, '0') + "e-1000000", 1.0, 0 },
        READCASE{ "MillionFractionZeros", "0." + std::string(1000000, '0') + "1e1000001", 1.0, 1000009 },
        READCASE{ "MillionOnes", std::string(1000000, '1'), kInf, 0 },
        READCASE{ "MillionDecimals", "0." + std::string(1000000, '3'), 0.3333333333333333, 1000000 },
        READCASE{ "MillionJunk", std::string(1000000, 'x') + "5", 0.0, 0 }),
    [](const ::testing::TestParamInfo<READCASE>& info) { return std::string(info.param.pszName); });

// Each byte value, before and after a digit, reads by the rule.
TEST(ReadRuleBytes, EveryByteBeforeAndAfterADigit)
{
    // The loop variable is an int because a char could not count to 256; the expected values below
    // are worked out from the rule, not from the reader.
    for (int b = 0; b < 256; ++b)
    {
        const char ch = static_cast<char>(b);
        // Tab to carriage return are bytes 9 to 13. Testing b rather than ch avoids negative
        // values where char is signed.
        const bool bBlank = ch == ' ' || (b >= 9 && b <= 13);
        const bool bDigit = ch >= '0' && ch <= '9';

        // Stays 0 for every byte that can neither start a number nor be skipped, since the 5 after
        // it is then never reached.
        double dBefore = 0.0;
        if (bBlank || ch == '+')
            dBefore = 5.0;
        else if (ch == '-')
            dBefore = -5.0;
        else if (ch == '.')
            dBefore = 0.5;
        else if (bDigit)
            dBefore = (b - '0') * 10 + 5;
        // The brace list builds a string of exactly two characters, so byte 0 is tested too; a C
        // string would end there.
        std::string strBefore{ ch, '5' };
        EXPECT_TRUE(SameDouble(dBefore, CMeasured::ReadValue(strBefore))) << "byte " << b << " before 5";
        EXPECT_EQ(ch == '.' ? 1 : 0, CMeasured::CountDecimals(strBefore)) << "byte " << b;

        std::string strAfter{ '5', ch, '1' };
        // A digit joins the number, so '3' gives 5, 3, 1 = 531; a point gives 5.1; after other
        // bytes reading stops at 5.
        double dAfter = bDigit ? 500 + (b - '0') * 10 + 1 : ch == '.' ? 5.1 : 5.0;
        // The four exponent letters have a digit after them, so the text is 5 times 10^1 and the
        // 5.0 chosen above is replaced.
        if (ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D')
            dAfter = 50.0;
        EXPECT_TRUE(SameDouble(dAfter, CMeasured::ReadValue(strAfter))) << "byte " << b << " after 5";
    }
}

// The public decimal-to-double vectors, bit for bit.
TEST(ReadRuleVectors, EveryConversionVector)
{
    std::ifstream in(TestDataPath("decimal-to-double.txt"));
    // Without this a missing file would skip the loop, and the only sign would be a wrong line
    // count.
    ASSERT_TRUE(in) << "decimal-to-double.txt is missing";
    std::string strBits, strText;
    int nLines = 0, nFailures = 0;
    // Each entry is the expected bits in hexadecimal and then the text. Extraction splits at white
    // space, so no text here can contain a blank.
    while (in >> strBits >> strText)
    {
        ++nLines;
        uint64_t nExpected = std::stoull(strBits, nullptr, 16);
        double dActual = CMeasured::ReadValue(strText);
        // The comparison has no allowance for nan or for the last bit. The counter sits after the
        // && so that it rises only on a mismatch; past 20 the messages stop but the counting goes
        // on.
        if (std::bit_cast<uint64_t>(dActual) != nExpected && ++nFailures <= 20)
            ADD_FAILURE() << strText << ": expected " << strBits << ", got " << std::hex
                          << std::bit_cast<uint64_t>(dActual);
    }
    EXPECT_EQ(0, nFailures);
    // A shortened file, or one that stops parsing early, would otherwise pass with fewer vectors.
    // The number has to change together with the file.
    EXPECT_EQ(39131, nLines) << "the vector file is incomplete";
}
} // namespace
