// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Error propagation: each result part, its value, decimal places and text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Uncertain.h"

namespace
{
// The number of digits typed after the point sets the decimal places, so "6.00" and "6" are equal
// in value but give results with different places.
CUncertain U(const char* pszValue, const char* pszError)
{
    CUncertain u;
    u.Parse(pszValue, pszError);
    return u;
}

struct PROPAGATION
{
    const char* pszName;
    // The operation has already run by the time a case is built; the test body only compares.
    CUncertain result;
    // These are the uncut numbers, so they can hold more digits than the texts: Power expects 2.25
    // here but "2.2" as text with one place.
    double dValue, dError;
    int nValueDecimals, nErrorDecimals;
    const char *pszValue, *pszError;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const PROPAGATION& c, std::ostream* os)
{
    *os << c.pszName;
}

class Propagation : public ::testing::TestWithParam<PROPAGATION>
{
};

TEST_P(Propagation, ValueErrorPlacesAndTexts)
{
    const PROPAGATION& c = GetParam();
    // Compares within 4 ULPs, because sums such as 0.1 + 0.05 do not land exactly on the double
    // nearest 0.15.
    EXPECT_DOUBLE_EQ(c.dValue, c.result.GetValue().GetValue());
    EXPECT_DOUBLE_EQ(c.dError, c.result.GetError().GetValue());
    EXPECT_EQ(c.nValueDecimals, c.result.GetValue().GetDecimals());
    EXPECT_EQ(c.nErrorDecimals, c.result.GetError().GetDecimals());
    EXPECT_EQ(c.pszValue, c.result.FormatPart(true));
    EXPECT_EQ(c.pszError, c.result.FormatPart(false));
}

// For products and quotients the error is the result times the sum of the relative errors: Divide
// gives 2 * (0.12/6 + 0.3/3) = 0.24. Root divides the relative error by n and Power multiplies it,
// so RootOfHalf gives 16 * (1/4) / 0.5 = 8. The names become test name suffixes, so they must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Operations, Propagation,
    ::testing::Values(
        PROPAGATION{ "Add", U("1.5", "0.1").Add(U("2.25", "0.05")), 3.75, 0.15, 2, 2, "3.75", "0.15" },
        // The errors add for a difference too
        PROPAGATION{ "Subtract", U("1.5", "0.1").Subtract(U("2.25", "0.05")), -0.75, 0.15, 2, 2, "-0.75", "0.15" },
        // The error carries the largest of all four places, cut, not
        // rounded: 0.275 with 2 places is 0.27
        PROPAGATION{ "Multiply", U("1.5", "0.1").Multiply(U("2", "0.05")), 3.0, 0.275, 1, 2, "3.0", "0.27" },
        PROPAGATION{ "Divide", U("6.00", "0.12").Divide(U("3", "0.3")), 2.0, 0.24, 2, 2, "2.00", "0.24" },
        PROPAGATION{ "Root", U("2.00", "0.05").Root(2), std::sqrt(2.0), std::sqrt(2.0) * 0.0125, 2, 2, "1.41",
                     "0.01" },
        PROPAGATION{ "Power", U("1.5", "0.1").Power(2), 2.25, 0.3, 1, 1, "2.2", "0.3" },
        PROPAGATION{ "RootOfHalf", U("4", "1").Root(0.5), 16.0, 8.0, 0, 0, "16", "8" },
        // Relative errors carry the signs of the values and partly cancel
        PROPAGATION{ "SignedRelativeErrors", U("-2", "0.1").Multiply(U("3", "0.1")), -6.0, 0.1, 0, 1, "-6", "0.1" }),
    [](const ::testing::TestParamInfo<PROPAGATION>& info) { return std::string(info.param.pszName); });

TEST(PropagationFailures, ZeroValuesGiveNanErrors)
{
    // The relative error 0/0 is nan and spreads to the error alone; the value stays 0.
    const CUncertain product = U("0", "0").Multiply(U("5", "1"));
    EXPECT_EQ(0.0, product.GetValue().GetValue());
    // A nan equals nothing, itself included, so only isnan can check it.
    EXPECT_TRUE(std::isnan(product.GetError().GetValue()));
    EXPECT_EQ("nan", product.FormatPart(false));

    const CUncertain quotient = U("1", "0").Divide(U("0", "0"));
    EXPECT_EQ("inf", quotient.FormatPart(true));
    EXPECT_EQ("nan", quotient.FormatPart(false));

    // An even root of a negative number has no real value, so here the value is nan as well as the
    // error.
    const CUncertain root = U("-4", "1").Root(2);
    EXPECT_EQ("nan", root.FormatPart(true));
    EXPECT_EQ("nan", root.FormatPart(false));
}

TEST(PropagationFailures, FormatPartLeavesTheValueAlone)
{
    // Both numbers are exact in binary, so the exact comparisons below hold.
    const CUncertain u = U("1.25", "0.5");
    EXPECT_EQ(u.FormatPart(true), u.FormatPart(true));
    EXPECT_EQ(1.25, u.GetValue().GetValue());
    EXPECT_EQ(0.5, u.GetError().GetValue());
}
} // namespace
