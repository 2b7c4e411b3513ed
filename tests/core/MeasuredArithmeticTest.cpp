// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// How values and decimal places travel through CMeasured's arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Measured.h"

namespace
{
// Checks that the arithmetic of CMeasured works on the full double while the number of decimal
// places travels beside it and takes effect only when the text is written. Operands are built
// directly from a double and a count, and results are compared exactly, without a tolerance.
// Results that are not a number need std::isnan, because such a value equals nothing, itself
// included.
constexpr double kInf = std::numeric_limits<double>::infinity();

CMeasured M(double dValue, int nDecimals)
{
    CMeasured m;
    m.Set(dValue, nDecimals);
    return m;
}

TEST(MeasuredArithmetic, TwoOperandsTakeTheLargerDecimals)
{
    const CMeasured a = M(1.5, 1), b = M(2.25, 2);
    EXPECT_EQ(3.75, a.Add(b).GetValue());
    EXPECT_EQ(-0.75, a.Subtract(b).GetValue());
    // The count is 2, yet the value keeps its third decimal: only Format cuts. 1.5, 2.25 and these
    // results are exact in binary, so the literals can be compared directly.
    EXPECT_EQ(3.375, a.Multiply(b).GetValue());
    EXPECT_EQ(1.5 / 2.25, a.Divide(b).GetValue());
    // The last two swap the operands, so a count simply taken from the left one would show up as
    // 1.
    for (const CMeasured& r : { a.Add(b), a.Subtract(b), a.Multiply(b), a.Divide(b), b.Add(a), b.Divide(a) })
        EXPECT_EQ(2, r.GetDecimals());
    EXPECT_EQ("3.75", a.Add(b).Format());
}

// The argument here is a bare double with no places of its own, so the result keeps the 2 of the
// operand, even where the root has endless digits.
TEST(MeasuredArithmetic, PlainNumberKeepsOwnDecimals)
{
    const CMeasured a = M(2.0, 2);
    EXPECT_EQ(6.0, a.Scale(3).GetValue());
    EXPECT_EQ(0.5, a.Shrink(4).GetValue());
    EXPECT_EQ(8.0, a.Power(3).GetValue());
    EXPECT_EQ(std::sqrt(2.0), a.Root(2).GetValue());
    for (const CMeasured& r : { a.Scale(3), a.Shrink(4), a.Power(3), a.Root(2) })
        EXPECT_EQ(2, r.GetDecimals());
    EXPECT_EQ("1.41", a.Root(2).Format());
}

TEST(MeasuredArithmetic, OperandsAreUnchanged)
{
    const CMeasured a = M(1.5, 1), b = M(2.25, 2);
    (void)a.Add(b);
    (void)a.Root(0.5);
    // The value and the count are stored side by side, so both are read back for each operand.
    EXPECT_EQ(1.5, a.GetValue());
    EXPECT_EQ(1, a.GetDecimals());
    EXPECT_EQ(2.25, b.GetValue());
    EXPECT_EQ(2, b.GetDecimals());
}

struct POWCASE
{
    double dBase;
    // The exponent, or the degree of the root when bRoot is set: 4 with 0.5 is 4 to the power 1 /
    // 0.5, which is 16.
    double n;
    bool bRoot;
    double dExpected; // nan where nan is expected
};

// Power gives 1 for 1 to the infinite power, but the 0th root of 1 must be nan, so Root cannot
// just pass 1 / n on to the power function. A negative base gives nan even for the 3rd root, as
// 1/3 is not a whole exponent.
TEST(MeasuredArithmetic, NonFiniteResultsOfPowAndRoot)
{
    const double kNan = std::numeric_limits<double>::quiet_NaN();
    const POWCASE cases[] = {
        // The 0th root raises to +inf, and is undefined for magnitude 1
        { 2.0, 0.0, true, kInf }, { 0.5, 0.0, true, 0.0 }, { 1.0, 0.0, true, kNan },
        { -1.0, 0.0, true, kNan }, { 1.0, -0.0, true, kNan }, { -2.0, 0.0, true, kInf },
        { 4.0, 0.5, true, 16.0 }, { -4.0, 2.0, true, kNan }, { -8.0, 3.0, true, kNan },
        { 0.0, 0.0, false, 1.0 }, { 0.0, -1.0, false, kInf }, { -0.0, -1.0, false, -kInf },
        { -2.0, 0.5, false, kNan }, { 10.0, 400.0, false, kInf }, { 1.0, kInf, false, 1.0 },
    };
    for (const POWCASE& c : cases)
    {
        const CMeasured a = M(c.dBase, 0);
        const double dActual = (c.bRoot ? a.Root(c.n) : a.Power(c.n)).GetValue();
        if (std::isnan(c.dExpected))
            EXPECT_TRUE(std::isnan(dActual)) << c.dBase << (c.bRoot ? " root " : " pow ") << c.n;
        else
            EXPECT_EQ(c.dExpected, dActual) << c.dBase << (c.bRoot ? " root " : " pow ") << c.n;
    }
}

TEST(MeasuredArithmetic, DivisionByZeroGivesSignedInfinityAndNan)
{
    EXPECT_EQ(kInf, M(1, 0).Divide(M(0, 0)).GetValue());
    EXPECT_EQ(-kInf, M(-1, 0).Divide(M(0, 0)).GetValue());
    // The sign of a zero divisor counts, so Set has to keep the minus of -0.0 for this to come out
    // negative.
    EXPECT_EQ(-kInf, M(1, 0).Divide(M(-0.0, 0)).GetValue());
    EXPECT_TRUE(std::isnan(M(0, 0).Divide(M(0, 0)).GetValue()));
}
} // namespace
