// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The decimal digit rule, from the double's exact decimal expansion:
// 1. D is v rounded to 15 significant digits, by hand on the exact digits,
//    ties to even; e is D's leading position.
// 2. When e + d + 1 <= 14 the text is D cut to d places.
// 3. Otherwise it is the shortest digits that read back as v, found by
//    trying 1 to 17 digits, just below and just above v, with this
//    reference's own reading, the nearer when both do; cut to d places or
//    filled with zeros.
// The exact expansion comes from integer arithmetic: a double is m 2^k, and
// for k < 0 that is m 5^-k / 10^-k.
#include "fuzz/Reference.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// A non-negative integer in base 10^9, lowest limb first.
class CBigNumber
{
public:
    explicit CBigNumber(uint64_t n)
    {
        do
        {
            m_limbs.push_back(static_cast<uint32_t>(n % kBase));
            n /= kBase;
        } while (n != 0);
    }

    // Times f, for f below 2^32.
    void Multiply(uint32_t f)
    {
        uint64_t nCarry = 0;
        for (uint32_t& limb : m_limbs)
        {
            const uint64_t n = uint64_t{ limb } * f + nCarry;
            limb = static_cast<uint32_t>(n % kBase);
            nCarry = n / kBase;
        }
        while (nCarry != 0)
        {
            m_limbs.push_back(static_cast<uint32_t>(nCarry % kBase));
            nCarry /= kBase;
        }
    }

    std::string Decimal() const
    {
        std::string str = std::to_string(m_limbs.back());
        for (size_t i = m_limbs.size() - 1; i-- > 0;)
        {
            const std::string strLimb = std::to_string(m_limbs[i]);
            str += std::string(9 - strLimb.size(), '0') + strLimb;
        }
        return str;
    }

private:
    static constexpr uint64_t kBase = 1000000000;
    std::vector<uint32_t> m_limbs;
};

// One unit more in the last digit; a carry out of the first digit makes it
// "1" one position higher.
Reference::DIGITS RoundUp(Reference::DIGITS digits)
{
    std::string& str = digits.strDigits;
    size_t i = str.size();
    while (i > 0 && str[i - 1] == '9')
        str[--i] = '0';
    if (i > 0)
        ++str[i - 1];
    else
    {
        str = "1" + std::string(str.size() - 1, '0');
        ++digits.nLead;
    }
    return digits;
}

// Rounds the significant digits to n of them, to nearest, ties to even.
Reference::DIGITS RoundTo(const Reference::DIGITS& exact, size_t n)
{
    Reference::DIGITS rounded = exact;
    if (exact.strDigits.size() <= n)
        return rounded;
    rounded.strDigits.resize(n);
    const std::string strRest = exact.strDigits.substr(n);
    bool bUp = false;
    if (strRest[0] > '5')
        bUp = true;
    else if (strRest[0] == '5')
    {
        const bool bMoreThanHalf = strRest.find_first_not_of('0', 1) != std::string::npos;
        bUp = bMoreThanHalf || (rounded.strDigits[n - 1] - '0') % 2 == 1;
    }
    return bUp ? RoundUp(rounded) : rounded;
}

// The digits read back through the reference's reading rule.
double ReadBack(const Reference::DIGITS& digits)
{
    const std::string strText = "0." + digits.strDigits + "e" + std::to_string(digits.nLead + 1);
    bool bRefused = false;
    return Reference::ReadValue(strText, bRefused);
}

// The digits cut to d places: integer positions down to 0 (at least "0"),
// then "." and positions -1 to -d; positions the digits do not reach are 0.
std::string Cut(const Reference::DIGITS& digits, int nDecimals)
{
    std::string str;
    const int nTop = digits.nLead > 0 ? digits.nLead : 0;
    for (long long i = nTop; i >= -static_cast<long long>(nDecimals); --i)
    {
        const long long k = digits.nLead - i; // the digit's index
        str += k >= 0 && k < static_cast<long long>(digits.strDigits.size()) ? digits.strDigits[static_cast<size_t>(k)]
                                                                             : '0';
        if (i == 0 && nDecimals != 0)
            str += '.';
    }
    return str;
}
} // namespace

Reference::DIGITS Reference::ExactDigits(double v)
{
    DIGITS exact;
    if (v == 0)
    {
        exact.strDigits = "0";
        return exact;
    }
    const uint64_t nBits = std::bit_cast<uint64_t>(v);
    const int nBiased = static_cast<int>(nBits >> 52);
    uint64_t m = nBits & ((uint64_t{ 1 } << 52) - 1);
    if (nBiased != 0)
        m |= uint64_t{ 1 } << 52;
    int k = (nBiased != 0 ? nBiased : 1) - 1075;

    CBigNumber n(m);
    int nPoint = 0; // the integer's digits, then nPoint of them after the point
    // 2^29 and 5^13 are the largest of their powers below 2^32.
    for (; k >= 29; k -= 29)
        n.Multiply(uint32_t{ 1 } << 29);
    for (; k > 0; --k)
        n.Multiply(2);
    for (; k <= -13; k += 13, nPoint += 13)
        n.Multiply(1220703125);
    for (; k < 0; ++k, ++nPoint)
        n.Multiply(5);
    std::string str = n.Decimal();
    // The leading digit's position, and no trailing zeros.
    exact.nLead = static_cast<int>(str.size()) - 1 - nPoint;
    str.erase(str.find_last_not_of('0') + 1);
    exact.strDigits = str;
    return exact;
}

Reference::DIGITS Reference::RoundedTo15(double v)
{
    return RoundTo(ExactDigits(v), 15);
}

Reference::DIGITS Reference::ShortestDigits(double v)
{
    const DIGITS exact = ExactDigits(v);
    if (v == 0)
        return exact;
    // For n digits, the ones just below and just above v: the nearest of
    // those that read back. Both sides are tried, since at a power of two
    // the doubles below lie closer together than those above, and the
    // nearer one may not read back where the farther one does.
    for (size_t n = 1; n <= 17; ++n)
    {
        DIGITS below = exact;
        if (below.strDigits.size() > n)
            below.strDigits.resize(n);
        const bool bExact = below.strDigits.size() == exact.strDigits.size();
        DIGITS above = bExact ? below : RoundUp(below);
        const bool bBelow = ReadBack(below) == v;
        const bool bAbove = ReadBack(above) == v;
        DIGITS digits;
        if (bBelow && bAbove)
            digits = RoundTo(exact, n);
        else if (bBelow)
            digits = below;
        else if (bAbove)
            digits = above;
        else
            continue;
        digits.strDigits.erase(digits.strDigits.find_last_not_of('0') + 1);
        return digits;
    }
    return exact; // not reached: 17 digits always read back
}

std::string Reference::WriteDecimalDigits(double v, int nDecimals)
{
    const DIGITS kept = RoundedTo15(v);
    if (static_cast<long long>(kept.nLead) + nDecimals + 1 <= 14)
        return Cut(kept, nDecimals);
    return Cut(ShortestDigits(v), nDecimals);
}
