// The reading rule of CMeasured. It is fixed here, not borrowed from the C
// library, so that every platform reads a text the same way: blanks, a sign,
// digits with one point, an exponent after e, E, d or D, the longest such
// prefix, the first 25 significant digits, the nearest double.
#include "core/Measured.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <limits>

namespace
{
constexpr int kSignificantDigits = 25;

// Written exponents stop growing here; any larger one already overflows or
// underflows every mantissa that fits in a text.
constexpr int64_t kExponentCap = 1'000'000'000'000'000;

// Beyond these decimal exponents of the leading digit no double is reached.
constexpr int64_t kHighestLead = 309;
constexpr int64_t kLowestLead = -326;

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
} // namespace

int CMeasured::CountDecimals(std::string_view strText)
{
    size_t nPoint = strText.find('.');
    if (nPoint == std::string_view::npos)
        return 0;
    size_t nAfter = strText.size() - nPoint - 1;
    return nAfter > INT_MAX ? INT_MAX : static_cast<int>(nAfter);
}

double CMeasured::ReadValue(std::string_view strText)
{
    const char* p = strText.data();
    const char* const end = p + strText.size();
    while (p != end && IsBlank(*p))
        ++p;

    // The formatter's words for non-finite values read back as what they
    // name, so 1 ÷ 0 = + 1 = goes on from inf rather than from 0.
    std::string_view strRest(p, static_cast<size_t>(end - p));
    if (strRest == "inf")
        return std::numeric_limits<double>::infinity();
    if (strRest == "-inf")
        return -std::numeric_limits<double>::infinity();
    if (strRest == "nan")
        return std::numeric_limits<double>::quiet_NaN();

    bool bNegative = false;
    if (p != end && (*p == '+' || *p == '-'))
        bNegative = *p++ == '-';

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
