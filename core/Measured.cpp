// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Set and the arithmetic of CMeasured (reading is in MeasuredRead.cpp): each result takes its value from one
// IEEE operation and its decimal places from the operands.
#include "core/Measured.h"

#include <algorithm>
#include <cmath>
#include <limits>

void CMeasured::Set(double dValue, int nDecimals)
{
    m_dValue = dValue;
    m_nDecimals = nDecimals;
}

namespace
{
CMeasured Make(double dValue, int nDecimals)
{
    CMeasured m;
    m.Set(dValue, nDecimals);
    return m;
}
} // namespace

CMeasured CMeasured::Add(CMeasured b) const
{
    return Make(m_dValue + b.m_dValue, std::max(m_nDecimals, b.m_nDecimals));
}

CMeasured CMeasured::Subtract(CMeasured b) const
{
    return Make(m_dValue - b.m_dValue, std::max(m_nDecimals, b.m_nDecimals));
}

CMeasured CMeasured::Multiply(CMeasured b) const
{
    return Make(m_dValue * b.m_dValue, std::max(m_nDecimals, b.m_nDecimals));
}

CMeasured CMeasured::Divide(CMeasured b) const
{
    return Make(m_dValue / b.m_dValue, std::max(m_nDecimals, b.m_nDecimals));
}

CMeasured CMeasured::Scale(double k) const
{
    return Make(m_dValue * k, m_nDecimals);
}

CMeasured CMeasured::Shrink(double k) const
{
    return Make(m_dValue / k, m_nDecimals);
}

CMeasured CMeasured::Root(double n) const
{
    // The 0th root raises to 1/0 = +inf. pow(±1, ±inf) is 1 in C, but the
    // root is undefined there: 1 Root 0 = gives nan, not 1.
    if (n == 0 && std::fabs(m_dValue) == 1)
        return Make(std::numeric_limits<double>::quiet_NaN(), m_nDecimals);
    return Make(std::pow(m_dValue, 1.0 / n), m_nDecimals);
}

CMeasured CMeasured::Power(double n) const
{
    return Make(std::pow(m_dValue, n), m_nDecimals);
}
