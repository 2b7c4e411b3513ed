#include "core/PowersOfTen.h"

namespace
{
struct POWER
{
    double dNearest;
    int nSide; // sign of (dNearest - 10^k)
};

constexpr POWER kPowers[] = {
#include "core/PowersOfTen.inc"
};

static_assert(sizeof kPowers / sizeof kPowers[0] == PowersOfTen::kHighest - PowersOfTen::kLowest + 1);
} // namespace

double PowersOfTen::Nearest(int k)
{
    return kPowers[k - kLowest].dNearest;
}

bool PowersOfTen::IsAtLeast(double v, int k)
{
    // No double lies strictly between 10^k and its nearest double, so one
    // comparison with that double decides, strict when it lies below.
    const POWER& power = kPowers[k - kLowest];
    return power.nSide < 0 ? v > power.dNearest : v >= power.dNearest;
}
