// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The reference calculator the fuzzers and property tests hold the real one
// to, on the worked examples of its rules: if the yardstick were wrong in
// the same way as the calculator, comparing the two would show nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "fuzz/CheckedCalculator.h"
#include "fuzz/Reference.h"
#include "tests/common/KeySequences.h"
#include "tools/KeySequence.h"
#include "tools/KeyText.h"

namespace
{
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ReferenceReading, WorkedExamples)
{
    struct
    {
        const char* pszText;
        double dValue;
        int nDecimals;
    } cases[] = {
        { "", 0.0, 0 },
        { ".5", 0.5, 1 },
        { "12.", 12.0, 0 },
        { "1.2.3", 1.2, 3 },         // the places count from the first point
        { "abc", 0.0, 0 },
        { "1.5e3", 1500.0, 3 },      // the places are characters, not digits read
        { " \t-2.5D1x", -25.0, 4 },  // blanks, a sign, d for e, the rest ignored
        { "1e", 1.0, 0 },            // an exponent letter without digits is not one
        { "1e+", 1.0, 0 },
        { "0x10", 0.0, 0 },          // no hexadecimal
        { "1e999", kInf, 0 },
        { "-1e-999", -0.0, 0 },
        { " -inf", -kInf, 0 },       // the formatter's own words read back
        { "inf5", 0.0, 0 },          // and no other word
        { "Infinity", 0.0, 0 },
        // Only 25 significant digits count: the 26th cannot tip the rounding.
        { "9007199254740993.000000001", 9007199254740994.0, 9 },
        { "9007199254740993.0000000001", 9007199254740992.0, 10 },
    };
    for (const auto& c : cases)
    {
        bool bRefused = false;
        const Reference::MEASURED m = Reference::Parse(c.pszText, bRefused);
        EXPECT_FALSE(bRefused) << c.pszText;
        EXPECT_EQ(c.nDecimals, m.nDecimals) << c.pszText;
        EXPECT_EQ(c.dValue, m.dValue) << c.pszText;
        EXPECT_EQ(std::signbit(c.dValue), std::signbit(m.dValue)) << c.pszText;
    }
    bool bRefused = false;
    EXPECT_TRUE(std::isnan(Reference::ReadValue("nan", bRefused)));
}

struct FORMATCASE
{
    double dValue;
    int nDecimals;
    const char* pszText;
};

void ExpectTexts(std::span<const FORMATCASE> cases, Reference::RULE rule)
{
    for (const FORMATCASE& c : cases)
        EXPECT_EQ(c.pszText, Reference::FormatValue(c.dValue, c.nDecimals, rule)) << c.dValue << " with " << c.nDecimals;
}

TEST(ReferenceFormat, DecimalWorkedExamples)
{
    const FORMATCASE cases[] = {
        { 0.0, 0, "0" },
        { 0.0, 3, "0.000" },
        { 0.3, 1, "0.3" },
        { 0.3 - 0.1, 1, "0.2" },
        { 3.75, 2, "3.75" },
        { 0.15, 2, "0.15" },
        { 1.2, 3, "1.200" },
        { 1.4142135623730951, 2, "1.41" }, // 2.00 Root 2
        { 1.0 / 3.0, 0, "0" },
        { 2.7, 0, "2" }, // cut, never rounded
        { 2.0 / 3.0, 14, "0.66666666666666" },
        { 2.0 / 3.0, 15, "0.666666666666666" },
        { 2.0 / 3.0, 20, "0.66666666666666660000" },
        { 0.1 + 0.2, 16, "0.3000000000000000" },
        { 0.9999999999999999, 2, "1.00" },
        { 0.9999999999999999, 16, "0.9999999999999999" },
        { 999.9999999999999, 13, "999.9999999999999" },
        { 999.9999999999999, 0, "1000" },
        { 1e23, 0, "100000000000000000000000" },
        { -0.75, 2, "-0.75" },
        { -0.0, 2, "0.00" },
        { kInf, 3, "inf" },
        { -kInf, 0, "-inf" },
        { std::numeric_limits<double>::quiet_NaN(), 1, "nan" },
    };
    ExpectTexts(cases, Reference::RULE::Decimal);

    EXPECT_EQ("1" + std::string(300, '0'), Reference::FormatValue(1e300, 0));
    EXPECT_EQ("17976931348623157" + std::string(292, '0'),
              Reference::FormatValue(std::numeric_limits<double>::max(), 0));
    EXPECT_EQ("0." + std::string(323, '0') + "4940656",
              Reference::FormatValue(std::numeric_limits<double>::denorm_min(), 330));
}

// The decimal rule's three pieces on values whose digits are known.
TEST(ReferenceFormat, ExactRoundedAndShortestDigits)
{
    using Reference::DIGITS;
    const auto Same = [](const DIGITS& a, const char* pszDigits, int nLead) {
        return a.strDigits == pszDigits && a.nLead == nLead;
    };
    EXPECT_TRUE(Same(Reference::ExactDigits(0.0), "0", 0));
    EXPECT_TRUE(Same(Reference::ExactDigits(3.75), "375", 0));
    EXPECT_TRUE(Same(Reference::ExactDigits(1e23), "99999999999999991611392", 22));
    EXPECT_TRUE(Same(Reference::ExactDigits(0.3), "299999999999999988897769753748434595763683319091796875", -1));
    EXPECT_EQ(751u, Reference::ExactDigits(std::numeric_limits<double>::denorm_min()).strDigits.size());
    EXPECT_TRUE(Same(Reference::RoundedTo15(0.3), "300000000000000", -1));
    EXPECT_TRUE(Same(Reference::RoundedTo15(999.9999999999999), "100000000000000", 3));
    EXPECT_TRUE(Same(Reference::RoundedTo15(2.0 / 3.0), "666666666666667", -1));
    // An exact tie at the 16th digit goes to the even 15th.
    EXPECT_TRUE(Same(Reference::RoundedTo15(1000000000000005.0), "100000000000000", 15));
    EXPECT_TRUE(Same(Reference::RoundedTo15(1000000000000015.0), "100000000000002", 15));
    EXPECT_TRUE(Same(Reference::ShortestDigits(0.3), "3", -1));
    EXPECT_TRUE(Same(Reference::ShortestDigits(0.1 + 0.2), "30000000000000004", -1));
    EXPECT_TRUE(Same(Reference::ShortestDigits(2.0 / 3.0), "6666666666666666", -1));
    EXPECT_TRUE(Same(Reference::ShortestDigits(std::numeric_limits<double>::denorm_min()), "5", -324));
    // Below a power of two the doubles lie twice as close: the 16 digits
    // just below 2^305 do not read back, those just above do.
    EXPECT_TRUE(Same(Reference::ShortestDigits(0x1p305), "6518515124270356", 91));
}

TEST(ReferenceFormat, ClassicWorkedExamples)
{
    const FORMATCASE cases[] = {
        { 0.0, 0, "0" },
        { 0.5, 1, "0.5" },
        { 12.0, 0, "12" },
        { 1.2, 3, "1.199" },
        { 3.75, 2, "3.74" },  // 3.75 / 0.1 rounds to 37.5 but 0.5 / 0.01 to 49.99...
        { 0.3, 1, "0.2" },
        { 0.15, 2, "0.14" },
        { 0.7, 2, "0.69" },
        { 1000.0, 0, "1000" },
        { 100.0, 1, "100.0" },
        { 0.0, 3, "0.000" },
        { 0.5, 0, "0" },
        { 2.7, 0, "2" },      // truncated, never rounded
        { 999.5, 0, "999" },
        { 0.25, 1, "0.2" },
        { 999.9999999999999, 0, "999" }, // the leading position is 2, not 3
        { 1e22, 0, "10000000000000000000000" },
        // Just below 10^23 the first quotient rounds to 10 and stays 9.
        { 1e23, 0, "99999999999999995805696" },
        { -0.75, 2, "-0.74" },
        { -0.0, 2, "0.00" },
        { -2.0, 0, "-2" },
        { kInf, 3, "inf" },
        { -kInf, 0, "-inf" },
        { std::numeric_limits<double>::quiet_NaN(), 1, "nan" },
    };
    constexpr Reference::RULE kClassic = Reference::RULE::Classic;
    ExpectTexts(cases, kClassic);

    // Below 10^-323 a double holds no power of ten: those positions are 0.
    EXPECT_EQ("0." + std::string(322, '0') + "1", Reference::FormatValue(1e-323, 323, kClassic));
    EXPECT_EQ("0." + std::string(324, '0'),
              Reference::FormatValue(std::numeric_limits<double>::denorm_min(), 324, kClassic));
}

TEST(ReferenceFormat, LeadingPositionIsExact)
{
    struct
    {
        double dValue;
        int nLead;
    } cases[] = {
        { 0.0, 0 },
        { 0.999, 0 },
        { 1.0, 0 },
        { 9.999999999999998, 0 },
        { 10.0, 1 },
        { 999.9999999999999, 2 },
        { 1000.0, 3 },
        { std::nextafter(1e22, 0.0), 21 },
        { 1e22, 22 },
        { 1e23, 22 }, // the double nearest 10^23 lies below it
        { 1e308, 308 },
        { std::numeric_limits<double>::max(), 308 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.nLead, Reference::LeadingPosition(c.dValue)) << c.dValue;
}

TEST(ReferenceFormat, NearestPowersOfTen)
{
    // The compiler's literals are correctly rounded too.
    EXPECT_EQ(0.1, Reference::NearestPowerOfTen(-1));
    EXPECT_EQ(1e-7, Reference::NearestPowerOfTen(-7));
    EXPECT_EQ(1e22, Reference::NearestPowerOfTen(22));
    EXPECT_EQ(1e23, Reference::NearestPowerOfTen(23));
    EXPECT_EQ(1e-308, Reference::NearestPowerOfTen(-308));
    EXPECT_EQ(1e308, Reference::NearestPowerOfTen(308));
    EXPECT_EQ(2 * std::numeric_limits<double>::denorm_min(), Reference::NearestPowerOfTen(-323));
    EXPECT_EQ(0.0, Reference::NearestPowerOfTen(-324));
}

// Each case as the user types it: value ± error texts, an operation, and the
// right operand (its value is n for Root and Pow); the two texts written.
TEST(ReferencePropagation, WorkedExamples)
{
    using Reference::UNCERTAIN;
    struct
    {
        const char* pszA;
        const char* pszAError;
        char chOperation;
        const char* pszB;
        const char* pszBError;
        const char* pszValue;
        const char* pszError;
    } cases[] = {
        { "1.5", "0.1", '+', "2.25", "0.05", "3.75", "0.15" },
        { "1.5", "0.1", '-', "2.25", "0.05", "-0.75", "0.15" }, // the errors add
        { "1.5", "0.1", '*', "2", "0.05", "3.0", "0.27" }, // 0.275, cut
        { "6.00", "0.12", '/', "3", "0.3", "2.00", "0.24" },
        { "2.00", "0.05", 'r', "2", "", "1.41", "0.01" },
        { "1.5", "0.1", 'p', "2", "", "2.2", "0.3" },
        { "4", "1", 'r', "0.5", "", "16", "8" },
        // Relative errors carry the signs of the values and partly cancel.
        { "-2", "0.1", '*', "3", "0.1", "-6", "0.1" },
        { "0", "0", '*', "5", "1", "0", "nan" },
        { "1", "0.1", '/', "0", "0", "inf", "nan" },
        // The 0th root: +inf above 1 in magnitude, 0 below, nan at 1.
        { "2", "", 'r', "0", "", "inf", "nan" },
        { "0.5", "", 'r', "0", "", "0.0", "nan" },
        { "1", "", 'r', "0", "", "nan", "nan" },
        { "-1", "", 'r', "0", "", "nan", "nan" },
        { "-4", "", 'r', "2", "", "nan", "nan" },
    };
    for (const auto& c : cases)
    {
        bool bRefused = false;
        const UNCERTAIN a = Reference::Parse(c.pszA, c.pszAError, bRefused);
        const UNCERTAIN b = Reference::Parse(c.pszB, c.pszBError, bRefused);
        ASSERT_FALSE(bRefused);
        std::optional<UNCERTAIN> result;
        switch (c.chOperation)
        {
        case '+': result = Reference::Add(a, b); break;
        case '-': result = Reference::Subtract(a, b); break;
        case '*': result = Reference::Multiply(a, b); break;
        case '/': result = Reference::Divide(a, b); break;
        case 'r': result = Reference::Root(a, b.value.dValue); break;
        case 'p': result = Reference::Power(a, b.value.dValue); break;
        }
        ASSERT_TRUE(result);
        const std::string strCase = std::string(c.pszA) + " ± " + c.pszAError + " " + c.chOperation + " " + c.pszB +
                                    " ± " + c.pszBError;
        EXPECT_EQ(c.pszValue, Reference::Format(result->value)) << strCase;
        EXPECT_EQ(c.pszError, Reference::Format(result->error)) << strCase;
    }
}

// The shared table of key sequences played through the checked calculator:
// the reference shows the tabled texts, and agrees with the calculator on
// every register and push at every key on the way.
TEST(ReferenceEngine, ShowsTheTabledTexts)
{
    const std::vector<KEYSEQUENCE> rows = LoadKeySequences();
    ASSERT_FALSE(rows.empty());
    for (const KEYSEQUENCE& row : rows)
    {
        CCheckedCalculator calc;
        const std::string strWhere = "line " + std::to_string(row.nLine) + ": " + row.strKeys;
        for (const KEYSTEP& step : ReadKeySteps(row.strKeys))
        {
            ASSERT_TRUE(step.nKind == KS_KEY || step.nKind == KS_TYPE) << strWhere;
            if (step.nKind == KS_TYPE)
                calc.Type(step.nField, step.strText);
            else
                ASSERT_EQ("", calc.PressChecked(*step.pKey)) << strWhere;
        }
        EXPECT_EQ(row.strValue, KeyText::EncodeFieldText(calc.GetReference().m_strValueField)) << strWhere;
        EXPECT_EQ(row.strError, KeyText::EncodeFieldText(calc.GetReference().m_strErrorField)) << strWhere;
    }
}
} // namespace
