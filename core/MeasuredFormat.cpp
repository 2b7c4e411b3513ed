// The formatter of CMeasured: digit by digit from the leading position down
// to the last decimal place, each digit the truncated quotient by the double
// nearest to its power of ten. Nothing is rounded, so 0.3 with 1 decimal
// place is written 0.2: 0.3 / 0.1 is 2.9999999999999996.
#include "core/Measured.h"

#include <cmath>

#include "core/PowersOfTen.h"

namespace
{
// The largest L with 10^L <= v, exactly, for 1 <= v < infinity:
// 1000 gives 3 and 999.9999999999999 gives 2.
int LeadingPosition(double v)
{
    int nLead = static_cast<int>(std::log10(v)); // off by at most one
    if (nLead > PowersOfTen::kHighest)
        nLead = PowersOfTen::kHighest;
    while (nLead < PowersOfTen::kHighest && PowersOfTen::IsAtLeast(v, nLead + 1))
        ++nLead;
    while (nLead > 0 && !PowersOfTen::IsAtLeast(v, nLead))
        --nLead;
    return nLead;
}

// Appends the digits of v >= 0 for positions nLead down to -nDecimals.
void AppendDigits(std::string& str, double v, int nDecimals)
{
    const int nLead = v < 1 ? 0 : LeadingPosition(v);
    str.reserve(str.size() + static_cast<size_t>(nLead) + 2 + static_cast<size_t>(nDecimals));
    int i = nLead;
    // Once v is used up (or overshot below 0), and below the smallest power
    // a double holds, every further digit is 0: append those in one go.
    for (; i >= -nDecimals && v > 0 && i >= PowersOfTen::kLowest; --i)
    {
        const double c = PowersOfTen::Nearest(i);
        double q = std::trunc(v / c);
        // Rounding of v / c can reach 10 (v just below 10^23, say); a digit
        // stays a digit.
        if (q > 9)
            q = 9;
        else if (!(q >= 0))
            q = 0;
        str += static_cast<char>('0' + static_cast<int>(q));
        const double dTaken = q * c;
        v = v - dTaken;
        if (i == 0 && nDecimals != 0)
            str += '.';
    }
    if (i >= 0)
    {
        str.append(static_cast<size_t>(i) + 1, '0');
        if (nDecimals != 0)
            str += '.';
        i = -1;
    }
    if (i >= -nDecimals)
        str.append(static_cast<size_t>(i + nDecimals) + 1, '0');
}
} // namespace

std::string CMeasured::FormatValue(double dValue, int nDecimals)
{
    if (std::isnan(dValue))
        return "nan";
    if (std::isinf(dValue))
        return dValue < 0 ? "-inf" : "inf";
    if (nDecimals < 0)
        nDecimals = 0;
    std::string str;
    // -0 is not below 0, so it is written without a sign.
    if (dValue < 0)
    {
        str = '-';
        dValue = -dValue;
    }
    AppendDigits(str, dValue, nDecimals);
    return str;
}

std::string CMeasured::Format() const
{
    return FormatValue(m_dValue, m_nDecimals);
}
