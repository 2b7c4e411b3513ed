// Every power of ten that a double can approach, as the double nearest to it,
// with exact comparison against the true power. Read from a table made in
// exact arithmetic: pow() and repeated multiplication both drift.
#pragma once

namespace PowersOfTen
{
constexpr int kLowest = -323;  // 10^-324 rounds to 0
constexpr int kHighest = 308;  // 10^309 overflows

// The double nearest to 10^k, for kLowest <= k <= kHighest.
double Nearest(int k);

// Whether v >= 10^k exactly, for kLowest <= k <= kHighest.
bool IsAtLeast(double v, int k);
} // namespace PowersOfTen
