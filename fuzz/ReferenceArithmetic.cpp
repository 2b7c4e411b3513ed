// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Decimal places through arithmetic (the larger of two operands', or the
// one operand's) and the propagation of errors built from those steps only,
// in the order the rules write them, so every rounding happens where theirs
// does.
#include "fuzz/Reference.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Reference::MEASURED;
using Reference::UNCERTAIN;

MEASURED Reference::Add(MEASURED a, MEASURED b)
{
    return { a.dValue + b.dValue, std::max(a.nDecimals, b.nDecimals) };
}

MEASURED Reference::Subtract(MEASURED a, MEASURED b)
{
    return { a.dValue - b.dValue, std::max(a.nDecimals, b.nDecimals) };
}

MEASURED Reference::Multiply(MEASURED a, MEASURED b)
{
    return { a.dValue * b.dValue, std::max(a.nDecimals, b.nDecimals) };
}

MEASURED Reference::Divide(MEASURED a, MEASURED b)
{
    return { a.dValue / b.dValue, std::max(a.nDecimals, b.nDecimals) };
}

MEASURED Reference::Scale(MEASURED a, double k)
{
    return { a.dValue * k, a.nDecimals };
}

MEASURED Reference::Shrink(MEASURED a, double k)
{
    return { a.dValue / k, a.nDecimals };
}

MEASURED Reference::Root(MEASURED a, double n)
{
    // The 0th root raises to 1 / 0 = +inf: +inf above 1 in magnitude, 0
    // below, and nan at 1, where pow would say 1 (1 Root 0 = is nan).
    if (n == 0 && (a.dValue == 1 || a.dValue == -1))
        return { std::numeric_limits<double>::quiet_NaN(), a.nDecimals };
    return { std::pow(a.dValue, 1.0 / n), a.nDecimals };
}

MEASURED Reference::Power(MEASURED a, double n)
{
    return { std::pow(a.dValue, n), a.nDecimals };
}

UNCERTAIN Reference::Add(UNCERTAIN a, UNCERTAIN b)
{
    return { Add(a.value, b.value), Add(a.error, b.error) };
}

UNCERTAIN Reference::Subtract(UNCERTAIN a, UNCERTAIN b)
{
    // The errors add for a difference too.
    return { Subtract(a.value, b.value), Add(a.error, b.error) };
}

UNCERTAIN Reference::Multiply(UNCERTAIN a, UNCERTAIN b)
{
    const MEASURED p = Multiply(a.value, b.value);
    return { p, Multiply(p, Add(Divide(a.error, a.value), Divide(b.error, b.value))) };
}

UNCERTAIN Reference::Divide(UNCERTAIN a, UNCERTAIN b)
{
    const MEASURED q = Divide(a.value, b.value);
    return { q, Multiply(q, Add(Divide(a.error, a.value), Divide(b.error, b.value))) };
}

UNCERTAIN Reference::Root(UNCERTAIN a, double n)
{
    const MEASURED r = Root(a.value, n);
    return { r, Multiply(r, Shrink(Divide(a.error, a.value), n)) };
}

UNCERTAIN Reference::Power(UNCERTAIN a, double n)
{
    const MEASURED w = Power(a.value, n);
    return { w, Multiply(w, Scale(Divide(a.error, a.value), n)) };
}
