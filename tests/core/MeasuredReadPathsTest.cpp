// The reading rule takes short typed numbers, longer numbers and everything
// else by different ways; each must read exactly what the rule says. The
// reference here is the rule written out plainly: the first 25 significant
// digits, then strtod on a normalised text.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "core/Measured.h"

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

double ReferenceValue(const std::string& str)
{
    size_t i = 0;
    while (i < str.size() && (str[i] == ' ' || (str[i] >= '\t' && str[i] <= '\r')))
        ++i;
    const std::string strRest = str.substr(i);
    if (strRest == "inf")
        return std::numeric_limits<double>::infinity();
    if (strRest == "-inf")
        return -std::numeric_limits<double>::infinity();
    if (strRest == "nan")
        return std::numeric_limits<double>::quiet_NaN();

    bool bNegative = false;
    if (i < str.size() && (str[i] == '+' || str[i] == '-'))
        bNegative = str[i++] == '-';
    std::string strDigits; // every mantissa digit, point left out
    long long nPointAt = -1;
    for (; i < str.size(); ++i)
    {
        if (IsDigit(str[i]))
            strDigits += str[i];
        else if (str[i] == '.' && nPointAt < 0)
            nPointAt = static_cast<long long>(strDigits.size());
        else
            break;
    }
    if (strDigits.empty())
        return 0.0;
    long long nExponent = 0;
    if (i < str.size() && std::string("eEdD").find(str[i]) != std::string::npos)
    {
        size_t j = i + 1;
        bool bNegativeExponent = false;
        if (j < str.size() && (str[j] == '+' || str[j] == '-'))
            bNegativeExponent = str[j++] == '-';
        if (j < str.size() && IsDigit(str[j]))
        {
            for (; j < str.size() && IsDigit(str[j]); ++j)
                if (nExponent < 1000000000)
                    nExponent = nExponent * 10 + (str[j] - '0');
            if (bNegativeExponent)
                nExponent = -nExponent;
        }
    }
    if (nPointAt < 0)
        nPointAt = static_cast<long long>(strDigits.size());
    const size_t nFirst = strDigits.find_first_not_of('0');
    if (nFirst == std::string::npos)
        return bNegative ? -0.0 : 0.0;
    // 0.ddd…e(position of the first significant digit + exponent)
    const std::string strKept = strDigits.substr(nFirst, 25);
    const long long nPosition = nPointAt - static_cast<long long>(nFirst) + nExponent;
    const std::string strNormal = "0." + strKept + "e" + std::to_string(nPosition);
    const double d = std::strtod(strNormal.c_str(), nullptr);
    return bNegative ? -d : d;
}

int ReferenceDecimals(const std::string& str)
{
    const size_t nPoint = str.find('.');
    return nPoint == std::string::npos ? 0 : static_cast<int>(str.size() - nPoint - 1);
}

::testing::AssertionResult ReadsAsReference(const std::string& str)
{
    CMeasured m;
    m.Parse(str);
    const double dExpected = ReferenceValue(str);
    const double dValue = CMeasured::ReadValue(str);
    const bool bSame = std::bit_cast<uint64_t>(dExpected) == std::bit_cast<uint64_t>(m.GetValue()) ||
                       (std::isnan(dExpected) && std::isnan(m.GetValue()));
    const bool bSameAlone = std::bit_cast<uint64_t>(dValue) == std::bit_cast<uint64_t>(m.GetValue()) ||
                            (std::isnan(dValue) && std::isnan(m.GetValue()));
    if (bSame && bSameAlone && m.GetDecimals() == ReferenceDecimals(str) &&
        CMeasured::CountDecimals(str) == m.GetDecimals())
        return ::testing::AssertionSuccess();
    char sz[160];
    std::snprintf(sz, sizeof sz, "expected %a with %d places, Parse gives %a with %d, ReadValue %a", dExpected,
                  ReferenceDecimals(str), m.GetValue(), m.GetDecimals(), dValue);
    return ::testing::AssertionFailure() << '"' << str << "\": " << sz;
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
            ASSERT_EQ(ReferenceDecimals(str), CMeasured::CountDecimals(str)) << "size " << nSize << ", point " << nPoint;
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
