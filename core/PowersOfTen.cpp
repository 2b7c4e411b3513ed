// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "core/PowersOfTen.h"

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
} // namespace PowersOfTen
