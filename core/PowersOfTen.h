// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Every power of ten that a double can approach, as the double nearest to it,
// with exact comparison against the true power. Read from a table made in
// exact arithmetic: pow() and repeated multiplication both drift. The table
// is visible here so that the formatter's digit loop reads it inline.
#pragma once

#include <array>
#include <cstddef>

namespace PowersOfTen
{
constexpr int kLowest = -323;  // 10^-324 rounds to 0
constexpr int kHighest = 308;  // 10^309 overflows
// Below this the reciprocal of the nearest double is no longer a normal double.
constexpr int kLowestReciprocal = -307;

struct POWER
{
    double dNearest;
    int nSide; // sign of (dNearest - 10^k)
};

extern const POWER g_powers[kHighest - kLowest + 1];
extern const std::array<double, -kLowestReciprocal> g_reciprocals; // k = -1 down to kLowestReciprocal

// The double nearest to 10^k, for kLowest <= k <= kHighest.
inline double Nearest(int k)
{
    return g_powers[k - kLowest].dNearest;
}

// Whether v >= 10^k exactly, for kLowest <= k <= kHighest.
inline bool IsAtLeast(double v, int k)
{
    // No double lies strictly between 10^k and its nearest double, so one
    // comparison with that double decides, strict when it lies below.
    const POWER& power = g_powers[k - kLowest];
    return power.nSide < 0 ? v > power.dNearest : v >= power.dNearest;
}

// The largest k with 10^k <= v, exactly, for 10^kLowest <= v < infinity:
// 1000 gives 3 and 999.9999999999999 gives 2.
int LeadingPosition(double v);

// 1 / Nearest(k) rounded to the nearest double, for kLowestReciprocal <= k <= -1.
inline double Reciprocal(int k)
{
    return g_reciprocals[static_cast<std::size_t>(-1 - k)];
}
} // namespace PowersOfTen
