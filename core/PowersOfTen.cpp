// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "core/PowersOfTen.h"

#include <bit>
#include <cstdint>

namespace PowersOfTen
{
constexpr POWER g_powers[kHighest - kLowest + 1] = {
#include "core/PowersOfTen.inc"
};

// Made by the compiler, which divides correctly rounded as the machine does.
constexpr std::array<double, -kLowestReciprocal> MakeReciprocals()
{
    std::array<double, -kLowestReciprocal> reciprocals{};
    for (int k = -1; k >= kLowestReciprocal; --k)
        reciprocals[static_cast<std::size_t>(-1 - k)] = 1.0 / g_powers[k - kLowest].dNearest;
    return reciprocals;
}

constexpr std::array<double, -kLowestReciprocal> g_reciprocals = MakeReciprocals();

int LeadingPosition(double v)
{
    // From the binary exponent, log10(2) ~ 1233 / 4096: off by at most one
    // for a normal double, and then corrected; from below for a subnormal.
    const int nBinary = static_cast<int>((std::bit_cast<uint64_t>(v) >> 52) & 0x7FF) - 1023;
    int nLead = (nBinary * 1233) >> 12;
    if (nLead > kHighest)
        nLead = kHighest;
    while (nLead < kHighest && IsAtLeast(v, nLead + 1))
        ++nLead;
    while (nLead > kLowest && !IsAtLeast(v, nLead))
        --nLead;
    return nLead;
}
} // namespace PowersOfTen
