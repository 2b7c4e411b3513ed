// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The fuzz targets' invariants on generated cases with a fixed seed: texts
// built from the pieces of numbers, doubles of every size, and key sequences
// with hand-typed texts, each compared with the reference calculator. A
// failure names the case; the checks themselves are in fuzz/Invariants and
// fuzz/CheckedCalculator, the reference in fuzz/Reference*.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/Measured.h"
#include "fuzz/CheckedCalculator.h"
#include "fuzz/FuzzInputs.h"
#include "fuzz/Invariants.h"
#include "tools/KeyText.h"

namespace
{
class CGenerator
{
public:
    explicit CGenerator(uint64_t nSeed) : m_random(nSeed) {}

    // 0 to n - 1.
    int Below(int n) { return static_cast<int>(m_random() % static_cast<uint64_t>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }

    std::string Digits(int nCount)
    {
        std::string str;
        // Runs of zeros and nines, where carries and cut digits hide.
        const int nKind = Below(4);
        for (int i = 0; i < nCount; ++i)
            str += nKind == 0 ? '0' : nKind == 1 ? '9' : static_cast<char>('0' + Below(10));
        return str;
    }

    int Length()
    {
        // Mostly short; sometimes past the 25 digits that count.
        return OneIn(8) ? Below(60) : Below(12);
    }

    // A text made of the pieces the reading rule looks for, each present or
    // not, with odd bytes between them now and then.
    std::string Text()
    {
        if (OneIn(10))
            return RandomBytes(Below(20));
        if (OneIn(20))
            return Halfway();
        std::string str;
        static const char kBlanks[] = " \t\n\v\f\r";
        for (int n = OneIn(3) ? Below(4) : 0; n > 0; --n)
            str += kBlanks[Below(6)];
        if (OneIn(12))
        {
            static const char* const kWords[] = { "inf", "-inf", "nan", "INF", "+inf", "infinity", "nan(1)" };
            str += kWords[Below(7)];
            if (OneIn(3))
                str += RandomBytes(Below(3));
            return str;
        }
        if (OneIn(3))
            str += "+-"[Below(2)];
        if (OneIn(6))
            str += std::string(static_cast<size_t>(Below(30)), '0');
        str += Digits(Length());
        if (!OneIn(3))
            str += '.' + Digits(Length());
        if (OneIn(3))
        {
            str += "eEdDfx"[Below(6)];
            if (OneIn(2))
                str += "+-"[Below(2)];
            str += OneIn(20) ? Digits(300) : Digits(Below(5));
        }
        if (OneIn(4))
            str += OneIn(2) ? "." + Digits(Below(4)) : RandomBytes(Below(5));
        return str;
    }

    // Halfway between two neighbouring doubles, 2^53 + odd, and a nonzero
    // digit up to the 26th significant place: only digits up to the 25th
    // may tip the rounding (9007199254740993.000000001 reads 2^53 + 2,
    // 9007199254740993.0000000001 reads 2^53).
    std::string Halfway()
    {
        const uint64_t nOdd = (uint64_t{ 1 } << 53) + 1 + 2 * (m_random() % (uint64_t{ 1 } << 51));
        const int nPlaces = 1 + Below(10);
        std::string str = std::to_string(nOdd) + "." + std::string(static_cast<size_t>(nPlaces - 1), '0') +
                          static_cast<char>('1' + Below(9));
        return OneIn(2) ? "-" + str : str;
    }

    std::string RandomBytes(int nCount)
    {
        std::string str;
        for (int i = 0; i < nCount; ++i)
            str += static_cast<char>(Below(256));
        return str;
    }

    // Doubles of every kind: any bit pattern, decimals of everyday sizes,
    // neighbours of powers of ten, large integers and subnormals.
    double Value()
    {
        switch (Below(6))
        {
        case 0: return std::bit_cast<double>(m_random());
        case 1:
        case 2:
        {
            const double dInteger = static_cast<double>(static_cast<int64_t>(m_random()) >> Below(64));
            return dInteger / std::pow(10.0, Below(20));
        }
        case 3:
        {
            const double dPower = std::pow(10.0, Below(640) - 320);
            const double dNear = OneIn(2) ? dPower : std::nextafter(dPower, OneIn(2) ? 0.0 : std::numeric_limits<double>::infinity());
            return OneIn(4) ? -dNear : dNear;
        }
        case 4: return std::ldexp(static_cast<double>(m_random() >> 11), Below(100)) * (OneIn(2) ? 1 : -1);
        default: return std::ldexp(static_cast<double>(m_random() >> Below(64)), -1074);
        }
    }

    // A decimal as a user types it, with at most 15 significant digits and
    // every one of them shown: an optional "-", the integer digits (at least
    // "0"), and after a point as many places as the digits need and a few
    // zeros more. Sizes of every day mostly, and out to 1e-300 and 1e300.
    std::string TypedDecimal()
    {
        const int nDigits = 1 + Below(15);
        std::string strDigits = std::string(1, static_cast<char>('1' + Below(9))) + Digits(nDigits - 1);
        const int nLead = OneIn(10) ? Below(600) - 300 : Below(30) - 15;
        const int nLast = nLead - nDigits + 1; // the position of the last digit
        const int nPlaces = std::max(0, -nLast) + (OneIn(2) ? Below(4) : 0);
        std::string str;
        for (int i = std::max(nLead, 0); i >= -nPlaces; --i)
        {
            const int k = nLead - i;
            str += k >= 0 && k < nDigits ? strDigits[static_cast<size_t>(k)] : '0';
            if (i == 0 && nPlaces > 0)
                str += '.';
        }
        return OneIn(4) ? "-" + str : str;
    }

    int Decimals()
    {
        if (OneIn(20))
            return Below(FuzzInputs::kMaxDecimals + 1);
        return Below(30);
    }

private:
    std::mt19937_64 m_random;
};

TEST(ReadingProperties, GeneratedTexts)
{
    CGenerator gen(20261222);
    for (int n = 0; n < 200000; ++n)
    {
        const std::string strText = gen.Text();
        const std::string str = Invariants::CheckReading(strText);
        ASSERT_EQ("", str) << "case " << n;
    }
}

TEST(ReadingProperties, LongTextsAreReadWhole)
{
    // A million characters made of a repeated piece: the decimal places count
    // them all, and the value is that of the number the text starts with.
    CGenerator gen(7);
    for (int n = 0; n < 40; ++n)
    {
        const std::string strPiece = gen.Text();
        ASSERT_EQ("", Invariants::CheckLongReading(strPiece, 1 << 20)) << "case " << n;
    }
}

TEST(FormattingProperties, GeneratedValues)
{
    CGenerator gen(1074);
    for (int n = 0; n < 60000; ++n)
    {
        const double dValue = gen.Value();
        const int nDecimals = gen.Decimals();
        ASSERT_EQ("", Invariants::CheckFormatting(dValue, nDecimals)) << "case " << n;
    }
}

TEST(FormattingProperties, NonFiniteAndZeroValues)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    for (double dValue : { kInf, -kInf, std::numeric_limits<double>::quiet_NaN(), 0.0, -0.0,
                           std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::max() })
        for (int nDecimals : { 0, 1, 17, 400, FuzzInputs::kMaxDecimals })
            EXPECT_EQ("", Invariants::CheckFormatting(dValue, nDecimals)) << dValue << " with " << nDecimals;
}

// Every decimal of at most 15 significant digits shows as typed: read and
// written again, and as the result of + 0 =, which goes through the engine.
TEST(FormattingProperties, TypedDecimalsShowAsTyped)
{
    CGenerator gen(15);
    const KEYDEF* pPlus = FindKeyByToken("+");
    const KEYDEF* pEquals = FindKeyByToken("=");
    ASSERT_TRUE(pPlus && pEquals);
    for (int n = 0; n < 50000; ++n)
    {
        const std::string strTyped = gen.TypedDecimal();
        CMeasured m;
        m.Parse(strTyped);
        ASSERT_EQ(strTyped, m.Format()) << "read as " << Invariants::DescribeDouble(m.GetValue());
        CHeadlessCalculator calc;
        calc.SetField(0, strTyped);
        calc.Press(*pPlus);
        calc.SetField(0, "0");
        calc.Press(*pEquals);
        ASSERT_EQ(strTyped, calc.GetField(0)) << "value=" << strTyped << " + 0 =";
    }
}

// Writing, reading back and writing again gives the same text, so a chain
// that goes on from a shown result does not drift (0.7 + 0 = + 0 = stays 0.7).
TEST(FormattingProperties, WrittenTextsReadBackAsThemselves)
{
    CGenerator gen(2026);
    for (int n = 0; n < 100000; ++n)
    {
        const double dValue = gen.Value();
        const int nDecimals = gen.OneIn(2) ? gen.Below(20) : gen.Decimals();
        ASSERT_EQ("", Invariants::CheckRewriting(CMeasured::FormatValue(dValue, nDecimals)))
            << Invariants::DescribeDouble(dValue) << " with " << nDecimals << " places";
    }
}

// The read-back check on its own: a text one unit off passes (the exact
// comparison with the reference is what rejects it), two units off or out
// of shape does not, so the read-back property is not vacuous.
TEST(FormattingProperties, ToleranceIsOneUnitOfTheLastPlace)
{
    struct
    {
        const char* pszText;
        double dValue;
        int nDecimals;
        bool bPasses;
    } cases[] = {
        // 3.75 is exact in binary: the decimal digits are 3.75, the classic
        // ones 3.74, one unit low
        { "3.75", 3.75, 2, true },
        { "3.74", 3.75, 2, true },
        { "3.76", 3.75, 2, true },   // one unit high, where a quotient rounds up
        { "3.73", 3.75, 2, false },
        { "3.77", 3.75, 2, false },
        // The double nearest 0.3 lies below it, so cut to 1 place it is 0.2
        { "0.2", 0.3, 1, true },
        { "0.1", 0.3, 1, true },
        { "0.3", 0.3, 1, true },
        { "0.0", 0.3, 1, false },
        { "0.4", 0.3, 1, false },
        { "-0.74", -0.75, 2, true },
        { "0.74", -0.75, 2, false }, // lost its sign
        { "-0.00", 0.0, 2, false },  // a sign on zero
        { "0.00", -0.0, 2, true },
        { "0.2", 0.3, 2, false },    // too few places
        { "00.2", 0.3, 1, false },   // a leading zero
        { ".2", 0.3, 1, false },     // no digit before the point
        { "1.", 1.0, 0, false },
        { "1e2", 100.0, 0, false },
        { "inf", 1e308, 0, false },
        { "nan", -std::numeric_limits<double>::infinity(), 0, false },
    };
    for (const auto& c : cases)
    {
        const std::string str = Invariants::CheckFormattedText(c.pszText, c.dValue, c.nDecimals);
        EXPECT_EQ(c.bPasses, str.empty()) << c.pszText << " for " << c.dValue << ": " << str;
    }
    // At 1e300 the double's own precision dwarfs the last place.
    const std::string strPower = "1" + std::string(300, '0');
    EXPECT_EQ("", Invariants::CheckFormattedText(strPower, 1e300, 0));
    EXPECT_NE("", Invariants::CheckFormattedText("2" + std::string(300, '0'), 1e300, 0));
}

// A key sequence in the key driver's words, for a failure message that can
// be replayed with vornic-keys.
class CSequence
{
public:
    void AddKey(const KEYDEF& key)
    {
        Add(std::string(key.strAlias.empty() ? key.strToken : key.strAlias));
    }
    void AddTyped(int nField, const std::string& strText)
    {
        std::string strEscaped;
        for (char c : KeyText::EncodeFieldText(strText))
            strEscaped += c == ' ' ? std::string("\\s") : std::string(1, c);
        Add((nField == 0 ? "value=" : "error=") + strEscaped);
    }
    const std::string& GetText() const { return m_str; }

private:
    void Add(const std::string& str) { m_str += (m_str.empty() ? "" : " ") + str; }
    std::string m_str;
};

TEST(EngineProperties, GeneratedKeySequences)
{
    CGenerator gen(1018);
    const std::span<const KEYDEF> keys = GetKeyTable();
    for (int n = 0; n < 10000; ++n)
    {
        CCheckedCalculator calc;
        CSequence sequence;
        for (int nSteps = gen.Below(60); nSteps > 0; --nSteps)
        {
            if (gen.OneIn(8))
            {
                // By hand: a number-like text, or the text of a result.
                const int nField = gen.Below(2);
                const std::string strText =
                    gen.OneIn(3) ? CMeasured::FormatValue(gen.Value(), gen.Below(12)) : gen.Text();
                calc.Type(nField, strText);
                sequence.AddTyped(nField, strText);
                continue;
            }
            const KEYDEF& key = keys[static_cast<size_t>(gen.Below(static_cast<int>(keys.size())))];
            sequence.AddKey(key);
            const std::string str = calc.PressChecked(key);
            ASSERT_EQ("", str) << sequence.GetText();
        }
    }
}
} // namespace

// Every operation between the operands where the rules turn: zeros of both
// signs, ±1, magnitudes above and below 1, the non-finite texts, errors of
// both signs, with a repeated "=" (same operand, full result) and a chain
// that goes on from the shown text after each; every key against the
// reference. 1 Root 0 = is nan, and -1 Root 0 = must be too.
TEST(EngineProperties, EveryOperationOnTurningPoints)
{
    const char* const kValues[] = { "",   "0",     "-0",  "1",   "-1",  "2",    "-2",  "0.5",
                                    "-0.25", "1.000", "10.5", "1e3", "inf", "-inf", "nan", "1e999" };
    const char* const kErrors[] = { "", "0.1", "-0.05", "0" };
    const char* const kOperations[] = { "+", "-", "*", "/", "Root", "Pow" };
    const KEYDEF* pEquals = FindKeyByToken("=");
    ASSERT_NE(nullptr, pEquals);
    for (const char* pszOperation : kOperations)
    {
        const KEYDEF* pOperation = FindKeyByToken(pszOperation);
        ASSERT_NE(nullptr, pOperation) << pszOperation;
        for (const char* pszA : kValues)
            for (const char* pszAError : kErrors)
                for (const char* pszB : kValues)
                    for (const char* pszBError : kErrors)
                    {
                        CCheckedCalculator calc;
                        CSequence sequence;
                        const auto type = [&](int nField, const char* psz) {
                            calc.Type(nField, psz);
                            sequence.AddTyped(nField, psz);
                        };
                        const auto press = [&](const KEYDEF& key) {
                            sequence.AddKey(key);
                            return calc.PressChecked(key);
                        };
                        type(0, pszA);
                        type(1, pszAError);
                        ASSERT_EQ("", press(*pOperation)) << sequence.GetText();
                        type(0, pszB);
                        type(1, pszBError);
                        for (const KEYDEF* pKey : { pEquals, pEquals, pOperation, pEquals })
                            ASSERT_EQ("", press(*pKey)) << sequence.GetText();
                    }
    }
}
