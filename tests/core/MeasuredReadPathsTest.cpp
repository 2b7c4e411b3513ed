// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The reading rule takes short typed numbers, longer numbers and everything
// else by different ways; each must read exactly what the rule says, as the
// rule written out plainly in fuzz/Invariants reads it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/Measured.h"
#include "fuzz/Invariants.h"

namespace
{
// Parse, ReadValue and CountDecimals agree with each other and with the
// rule written out plainly (the same check the fuzzer runs).
::testing::AssertionResult ReadsAsReference(const std::string& str)
{
    const std::string strFault = Invariants::CheckReading(str);
    if (strFault.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << strFault;
}

// Texts at the edges between the ways: length 16 and 17, 25 and 26
// characters and significant digits, the largest mantissa and power of ten
// that are exact, range errors, exponents that are no exponents.
TEST(ReadRulePaths, EdgesBetweenTheWays)
{
    const char* const texts[] = {
        "9007199254740992", "9007199254740993", "-9007199254740993", "9007199254740993e0", "900719925474099.3",
        "9007199254740992.5", "1e22", "1e23", "1e-22", "1e-23", "15e-23", "123e20", "0.0000000000000000000001",
        "1234567890.12345", "1234567890.123456", "123456789012345.6", "1234567890123456.7",
        "1234567890123456789012345", "12345678901234567890123456", "1234567890123456789012345.5",
        "0.1234567890123456789012345", "0.12345678901234567890123456", "000000000000000000000000000000001.5",
        "1.000000000000000000000001e5", "9999999999999999999999999e-25", "2.2250738585072011e-308",
        "4.9e-324", "2e-324", "1e-400", "-1e-400", "1e309", "-1e400", "1.7976931348623157e308",
        "1.7976931348623159e308", "0e999999", "-0e-999999", "-0", "+0", "-0.0", "0.",
        "1.5d3", "1.5D-3", "1.5e3x", "1.5e", "1.5e+", "1.5E-x", "1.5ee3", "1e0000000000000000022",
        "1e-0000000000000000022", "1e99999999999", "1e4294967295", "1e4294967297", "1e-4294967295", "+.5", "-.5e1", ".e1", "5.", ".", "-", "+-1", "--1",
        "1.2.3", " 1.5", "\t-2.5e1", "1.5 ", "1,5", "0x1p3", "inf", "-inf", "nan", "INF", "+inf",
        "12345678901234567890", "18446744073709551616", "0.000000000000000000000000000000000000001",
    };
    for (const char* psz : texts)
        EXPECT_TRUE(ReadsAsReference(psz));
}

// The first point among bytes of every value, at every place in texts of
// up to 40 bytes, a second point after it, or none at all.
TEST(ReadRulePaths, PointAmongAnyBytes)
{
    int nFiller = 0;
    for (size_t nSize = 1; nSize <= 40; ++nSize)
        for (size_t nPoint = 0; nPoint <= nSize; ++nPoint)
        {
            std::string str;
            for (size_t i = 0; i < nSize; ++i)
            {
                char ch = static_cast<char>(nFiller++ % 256);
                if (ch == '.')
                    ch = static_cast<char>(0xAE); // "." with the top bit set
                str += ch;
            }
            if (nPoint < nSize)
                str[nPoint] = '.';
            if (nPoint + 3 < nSize)
                str[nPoint + 3] = '.';
            // The filler holds no ".", so the first one is at nPoint.
            const int nExpected = nPoint < nSize ? static_cast<int>(nSize - nPoint - 1) : 0;
            ASSERT_EQ(nExpected, CMeasured::CountDecimals(str)) << "size " << nSize << ", point " << nPoint;
            ASSERT_TRUE(ReadsAsReference(str)) << "size " << nSize << ", point " << nPoint;
        }
}

// Random texts near the shape of a number: signs, runs of digits and zeros,
// points, exponent letters with and without digits, junk, blanks.
TEST(ReadRulePaths, RandomTextsReadAsTheRuleSays)
{
    std::mt19937_64 random(5);
    auto Pick = [&](int n) { return static_cast<int>(random() % static_cast<uint64_t>(n)); };
    auto Digits = [&](int nMax) {
        std::string str;
        const int n = Pick(nMax + 1);
        const bool bZeros = Pick(4) == 0;
        for (int i = 0; i < n; ++i)
            str += bZeros && Pick(3) != 0 ? '0' : static_cast<char>('0' + Pick(10));
        return str;
    };
    for (int n = 0; n < 200000; ++n)
    {
        std::string str;
        if (Pick(20) == 0)
            str += " \t"[Pick(2)];
        if (Pick(3) == 0)
            str += "+-"[Pick(2)];
        const int nLong = Pick(5) == 0 ? 24 : 9;
        str += Digits(nLong);
        if (Pick(2))
            str += '.' + Digits(nLong);
        if (Pick(3) == 0)
        {
            str += "eEdD"[Pick(4)];
            if (Pick(2))
                str += "+-"[Pick(2)];
            str += Digits(Pick(8) == 0 ? 12 : 3);
        }
        if (Pick(8) == 0)
            str += "x.5e "[Pick(5)];
        ASSERT_TRUE(ReadsAsReference(str));
    }
}
} // namespace
