// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The reading rule of CMeasured. It is fixed here, not borrowed from the C
// library, so that every platform reads a text the same way: blanks, a sign,
// digits with one point, an exponent after e, E, d or D, the longest such
// prefix, the first 25 significant digits, the nearest double. Three ways
// lead there, quickest first: a typed number in one pass, from_chars for
// other short numbers, and the long way digit by digit for everything else.
#include "core/Measured.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace
{
constexpr int kSignificantDigits = 25;

// Written exponents of any length stop growing here; any larger one already
// overflows or underflows every mantissa that fits in a text.
constexpr int64_t kExponentCap = 1'000'000'000'000'000;

// Beyond these decimal exponents of the leading digit no double is reached.
constexpr int64_t kHighestLead = 309;
constexpr int64_t kLowestLead = -326;

// Texts up to this long are tried as a typed number first, in one pass.
constexpr size_t kMaxTypedLength = 16;
// Texts up to this long are tried with from_chars; longer ones go straight
// the long way, which reads them in one pass.
constexpr ptrdiff_t kMaxFromCharsLength = 64;

// The powers of ten that a double holds exactly.
constexpr double kExactPowers[] = { 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
constexpr int kHighestExactPower = 22;

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsExponentLetter(char c)
{
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// Reads "[+-]digits" after an exponent letter; leaves p alone when no digit
// follows, since the letter then is not part of the number.
int64_t ReadExponent(const char*& p, const char* end)
{
    const char* q = p;
    bool bNegative = false;
    if (q != end && (*q == '+' || *q == '-'))
        bNegative = *q++ == '-';
    if (q == end || !IsDigit(*q))
        return 0;
    int64_t nExponent = 0;
    for (; q != end && IsDigit(*q); ++q)
        if (nExponent < kExponentCap)
            nExponent = nExponent * 10 + (*q - '0');
    p = q;
    return bNegative ? -nExponent : nExponent;
}

// The characters after the first ".", all of them.
inline int CountDecimalsOf(std::string_view strText)
{
    // A number is a few characters long, and for those eight bytes at a
    // time are quicker than the call to memchr behind find: the lowest
    // byte flagged by the zero-byte test is always a true ".".
    if (strText.size() <= 32)
    {
        size_t i = 0;
        if constexpr (std::endian::native == std::endian::little)
            for (; i + 8 <= strText.size(); i += 8)
            {
                uint64_t nBytes;
                std::memcpy(&nBytes, strText.data() + i, 8);
                const uint64_t nPoints = nBytes ^ 0x2E2E2E2E2E2E2E2E;
                const uint64_t nFlags = (nPoints - 0x0101010101010101) & ~nPoints & 0x8080808080808080;
                if (nFlags != 0)
                    return static_cast<int>(strText.size() - (i + std::countr_zero(nFlags) / 8) - 1);
            }
        for (; i < strText.size(); ++i)
            if (strText[i] == '.')
                return static_cast<int>(strText.size() - i - 1);
        return 0;
    }
    size_t nPoint = strText.find('.');
    if (nPoint == std::string_view::npos)
        return 0;
    size_t nAfter = strText.size() - nPoint - 1;
    return nAfter > INT_MAX ? INT_MAX : static_cast<int>(nAfter);
}

// Past blanks and sign: the rule digit by digit, for every text that the
// short way leaves. pAfterBlanks is where a word would start.
[[gnu::noinline]] double ReadLongWay(const char* p, const char* end, const char* pAfterBlanks, bool bNegative)
{
    // The formatter's words for non-finite values read back as what they
    // name, so 1 ÷ 0 = + 1 = goes on from inf rather than from 0.
    const std::string_view strRest(pAfterBlanks, static_cast<size_t>(end - pAfterBlanks));
    if (strRest == "inf")
        return std::numeric_limits<double>::infinity();
    if (strRest == "-inf")
        return -std::numeric_limits<double>::infinity();
    if (strRest == "nan")
        return std::numeric_limits<double>::quiet_NaN();

    // The mantissa becomes the integer szDigits times 10^nScale.
    char szDigits[kSignificantDigits + 32];
    int nDigits = 0;
    int64_t nScale = 0;
    bool bAnyDigit = false;
    for (; p != end && IsDigit(*p); ++p)
    {
        bAnyDigit = true;
        if (nDigits == 0 && *p == '0')
            continue;
        if (nDigits < kSignificantDigits)
            szDigits[nDigits++] = *p;
        else
            ++nScale;
    }
    if (p != end && *p == '.')
    {
        for (++p; p != end && IsDigit(*p); ++p)
        {
            bAnyDigit = true;
            if (nDigits == 0 && *p == '0')
                --nScale;
            else if (nDigits < kSignificantDigits)
            {
                szDigits[nDigits++] = *p;
                --nScale;
            }
        }
    }
    if (!bAnyDigit)
        return 0.0; // "", ".", "-", "abc": no number at all
    if (p != end && IsExponentLetter(*p))
    {
        ++p;
        nScale += ReadExponent(p, end);
    }

    double dValue = 0.0;
    const int64_t nLead = nScale + nDigits - 1;
    if (nDigits == 0 || nLead < kLowestLead)
        dValue = 0.0;
    else if (nLead > kHighestLead)
        dValue = std::numeric_limits<double>::infinity();
    else
    {
        // Digits and a small exponent: from_chars rounds correctly.
        char* q = szDigits + nDigits;
        *q++ = 'e';
        q = std::to_chars(q, szDigits + sizeof szDigits, nScale).ptr;
        auto [ptr, ec] = std::from_chars(szDigits, q, dValue);
        (void)ptr;
        if (ec == std::errc::result_out_of_range)
            dValue = nLead > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return bNegative ? -dValue : dValue;
}

// Whether [p, end), which from_chars took as a number, has at most 25
// significant digits: leading zeros and the point do not count. Every
// character left after the leading zeros is a digit, the point or part of
// an exponent, so most texts are decided by their length.
bool HasFewDigits(const char* p, const char* end)
{
    while (p != end && (*p == '0' || *p == '.'))
        ++p;
    const ptrdiff_t nLeft = end - p;
    if (nLeft <= kSignificantDigits)
        return true;
    const char* q = p;
    while (q != end && *q != '.' && *q != 'e' && *q != 'E')
        ++q;
    if (q != end && *q == '.' && nLeft - 1 <= kSignificantDigits)
        return true;
    int nDigits = 0;
    for (; p != end && *p != 'e' && *p != 'E'; ++p)
        nDigits += IsDigit(*p);
    return nDigits <= kSignificantDigits;
}

// Blanks, a sign, and then from_chars where it reads as the rule does.
[[gnu::always_inline]] inline double ReadValueOf(std::string_view strText)
{
    const char* p = strText.data();
    const char* const end = p + strText.size();
    while (p != end && IsBlank(*p))
        ++p;
    const char* const pAfterBlanks = p;

    bool bNegative = false;
    if (p != end && (*p == '+' || *p == '-'))
        bNegative = *p++ == '-';

    // Most texts are short numbers, and from_chars reads those exactly as the
    // rule does: the same digits, point and e/E exponent and nothing else
    // (its words need a letter first, and the sign is taken already). It is
    // left to the long way when the rule reads further or differently: a d/D
    // exponent, more than 25 significant digits, a range error, or a long
    // text, which the long way reads in one pass.
    if (p != end && (IsDigit(*p) || *p == '.') && end - p <= kMaxFromCharsLength)
    {
        double dValue = 0.0;
        const auto [ptr, ec] = std::from_chars(p, end, dValue);
        if (ec == std::errc() && (ptr == end || (*ptr != 'd' && *ptr != 'D')) &&
            (ptr - p <= kSignificantDigits || HasFewDigits(p, ptr)))
            return bNegative ? -dValue : dValue;
    }
    return ReadLongWay(p, end, pAfterBlanks, bNegative);
}

// A typed number such as 1.5, -0.75 or 6.674e-11, in one pass: at most 16
// characters, every one of them part of the number (no blanks, no junk, no
// d exponent), so fewer than 25 significant digits. When its digits make an
// integer m up to 2^53 and it is m times 10^e for |e| <= 22, one IEEE
// multiplication or division of those two exact doubles rounds it to the
// nearest double, as the rule wants; otherwise from_chars, which reads
// this form exactly as the rule does, rounds it. Any other text, and a
// range error, returns false and is read the general way.
bool ReadTypedNumber(std::string_view strText, double& dValue, int& nDecimals)
{
    if (strText.empty() || strText.size() > kMaxTypedLength)
        return false;
    const char* p = strText.data();
    const char* const end = p + strText.size();
    bool bNegative = false;
    if (*p == '+' || *p == '-')
        bNegative = *p++ == '-';
    const char* const pNumber = p;

    // Digits, a point, digits; at most 16 of them: no overflow.
    uint64_t nMantissa = 0;
    for (; p != end && IsDigit(*p); ++p)
        nMantissa = nMantissa * 10 + static_cast<unsigned>(*p - '0');
    const char* pPoint = nullptr;
    int nFraction = 0;
    if (p != end && *p == '.')
    {
        pPoint = p++;
        const char* const pFraction = p;
        for (; p != end && IsDigit(*p); ++p)
            nMantissa = nMantissa * 10 + static_cast<unsigned>(*p - '0');
        nFraction = static_cast<int>(p - pFraction);
    }
    if (p - pNumber == (pPoint ? 1 : 0))
        return false; // no digit at all

    // In kMaxTypedLength characters an exponent has at most 14 digits, which
    // int64_t holds: unlike ReadExponent's, this one needs no cap.
    int64_t nExponent = 0;
    if (p != end && (*p == 'e' || *p == 'E'))
    {
        ++p;
        bool bNegativeExponent = false;
        if (p != end && (*p == '+' || *p == '-'))
            bNegativeExponent = *p++ == '-';
        if (p == end)
            return false; // "1e", "1e-": the letter is not part of the number
        for (; p != end && IsDigit(*p); ++p)
            nExponent = nExponent * 10 + (*p - '0');
        if (bNegativeExponent)
            nExponent = -nExponent;
    }
    if (p != end)
        return false;

    double d = 0.0;
    const int64_t nScale = nExponent - nFraction;
    if (nMantissa <= (uint64_t{ 1 } << 53) && nScale >= -kHighestExactPower && nScale <= kHighestExactPower)
    {
        d = static_cast<double>(nMantissa);
        if (nScale < 0)
            d /= kExactPowers[-nScale];
        else
            d *= kExactPowers[nScale];
    }
    else if (std::from_chars(pNumber, end, d).ec != std::errc())
        return false;
    dValue = bNegative ? -d : d;
    nDecimals = pPoint ? static_cast<int>(end - pPoint - 1) : 0;
    return true;
}
} // namespace

void CMeasured::Parse(std::string_view strText)
{
    if (strText.size() <= kMaxTypedLength && ReadTypedNumber(strText, m_dValue, m_nDecimals))
        return;
    m_nDecimals = CountDecimalsOf(strText);
    m_dValue = ReadValueOf(strText);
}

int CMeasured::CountDecimals(std::string_view strText)
{
    return CountDecimalsOf(strText);
}

double CMeasured::ReadValue(std::string_view strText)
{
    double dValue;
    int nDecimals;
    if (strText.size() <= kMaxTypedLength && ReadTypedNumber(strText, dValue, nDecimals))
        return dValue;
    return ReadValueOf(strText);
}
