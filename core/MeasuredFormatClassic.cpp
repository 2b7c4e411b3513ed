// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The classic digit rule of CMeasured, kept for comparing with displays of
// the program as it was: digit by digit from the leading position down to
// the last decimal place, each digit the truncated quotient by the double
// nearest to its power of ten. Nothing is rounded, so 0.3 with 1 decimal
// place is written 0.2: 0.3 / 0.1 is 2.9999999999999996.
//
// Two short cuts give the same digits faster where that is provable: the
// integer part below 10^19 is written from one integer conversion, and a
// decimal place takes its quotient from a multiplication by the reciprocal
// when that cannot truncate differently from the division.
#include "core/MeasuredDigits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/PowersOfTen.h"

namespace
{
// Up to this position every integer digit can come from uint64_t.
constexpr int kHighestExactLead = 18;

// Quotients this close to an integer are left to the division.
constexpr double kMargin = 1e-14;

constexpr double kTwo52 = 0x1p52;

// One position by the rule itself: the quotient v / c truncated; rounding
// of v / c can reach 10 (v just below 10^23, say), and a digit stays a digit.
inline int TakeDigit(double& v, double c)
{
    double q = std::trunc(v / c);
    if (q > 9)
        q = 9;
    else if (!(q >= 0))
        q = 0;
    v = v - q * c;
    return static_cast<int>(q);
}

// Positions nLead down to 0 of v >= 0 into p[0..nLead]; v becomes what is
// left for the decimal places. Once v is used up (or overshot below 0) the
// digits are the 0s that p already holds.
//
// For i <= 18 and 0 <= v < 10^(i+1) the rule's digits at positions i..0
// are those of the integer floor(v), and what is left is v - floor(v),
// exactly: 10^i and every k * 10^i for k <= 9 are doubles, so v / 10^i
// rounds to k or more exactly when v >= k * 10^i (the largest double below
// k * 10^i is at most k * 10^i * (1 - 2^-53), whose quotient rounds below
// k); q * 10^i is then exact, and so is v - q * 10^i (Sterbenz), which
// keeps the condition for position i - 1.
void WriteInteger(char* p, double& v, int nLead)
{
    for (int i = nLead; i >= 0 && v > 0; --i)
    {
        if (i <= kHighestExactLead && v < PowersOfTen::Nearest(i + 1))
        {
            const uint64_t n = static_cast<uint64_t>(v);
            v = v - static_cast<double>(n);
            char sz[24];
            const char* const pEnd = std::to_chars(sz, sz + sizeof sz, n).ptr;
            const size_t nLength = static_cast<size_t>(pEnd - sz);
            if (n != 0)
                std::memcpy(p + nLead + 1 - nLength, sz, nLength);
            return;
        }
        p[nLead - i] = static_cast<char>('0' + TakeDigit(v, PowersOfTen::Nearest(i)));
    }
}

// Decimal places 1 to nDecimals of v >= 0 into p[0..nDecimals-1], which
// holds 0s.
//
// The rule's quotient Y = v / c and y = v * (1 / c) both lie within a
// relative 2^-52 of the true v / c (1 / c is a normal double down to
// position -307), so for y below 10 they differ by less than 3.4e-15. When
// y lies more than kMargin above an integer t in 0..9 and below t + 1, Y
// truncates to t as well; otherwise the division decides.
void WriteFraction(char* p, double v, int nDecimals)
{
    int i = -1;
    for (; i >= -nDecimals && v > 0 && i >= PowersOfTen::kLowestReciprocal; --i)
    {
        const double c = PowersOfTen::Nearest(i);
        const double y = v * PowersOfTen::Reciprocal(i);
        // y - 0.5 rounded to an integer: floor(y) unless y is one.
        const double t = (y + (kTwo52 - 0.5)) - kTwo52;
        const double f = y - t;
        int nDigit;
        if (t >= 0 && t <= 9 && f > kMargin && f < 1 - kMargin)
        {
            nDigit = static_cast<int>(t);
            v = v - t * c;
        }
        else
            nDigit = TakeDigit(v, c);
        p[-1 - i] = static_cast<char>('0' + nDigit);
    }
    // Below the smallest power a double holds every position is 0.
    for (; i >= -nDecimals && v > 0 && i >= PowersOfTen::kLowest; --i)
        p[-1 - i] = static_cast<char>('0' + TakeDigit(v, PowersOfTen::Nearest(i)));
}
} // namespace

std::string MeasuredDigits::WriteClassic(double v, int nDecimals, bool bNegative)
{
    const int nLead = v < 1 ? 0 : PowersOfTen::LeadingPosition(v);

    const size_t nInteger = static_cast<size_t>(nLead) + 1;
    const size_t nFraction = nDecimals == 0 ? 0 : static_cast<size_t>(nDecimals) + 1;
    std::string str(size_t{ bNegative } + nInteger + nFraction, '0');
    char* p = str.data();
    if (bNegative)
        *p++ = '-';
    WriteInteger(p, v, nLead);
    if (nDecimals != 0)
    {
        p[nInteger] = '.';
        WriteFraction(p + nInteger + 1, v, nDecimals);
    }
    return str;
}
