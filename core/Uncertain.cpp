// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "core/Uncertain.h"

namespace
{
// Carries a value and its error through the arithmetic as two separate CMeasured numbers. Sums and
// differences add the errors directly, while products, quotients, roots and powers first form a
// relative error and then multiply it by the new value. Each operation returns a new pair built by
// Make and leaves both operands unchanged.
CUncertain Make(CMeasured value, CMeasured error)
{
    CUncertain u;
    u.Set(value, error);
    return u;
}
} // namespace

void CUncertain::Set(CMeasured value, CMeasured error)
{
    m_value = value;
    m_error = error;
}

void CUncertain::Parse(std::string_view strValue, std::string_view strError)
{
    m_value.Parse(strValue);
    m_error.Parse(strError);
}

std::string CUncertain::FormatPart(bool bValuePart, DigitRule rule) const
{
    return bValuePart ? m_value.Format(rule) : m_error.Format(rule);
}

CUncertain CUncertain::Add(CUncertain b) const
{
    return Make(m_value.Add(b.m_value), m_error.Add(b.m_error));
}

CUncertain CUncertain::Subtract(CUncertain b) const
{
    // The errors add for a difference too.
    return Make(m_value.Subtract(b.m_value), m_error.Add(b.m_error));
}

CUncertain CUncertain::Multiply(CUncertain b) const
{
    CMeasured product = m_value.Multiply(b.m_value);
    // Multiplying 10 ± 1 by 20 ± 1 adds the relative errors 0.1 and 0.05, so the product 200 gets
    // the error 30.
    CMeasured relative = m_error.Divide(m_value).Add(b.m_error.Divide(b.m_value));
    return Make(product, product.Multiply(relative));
}

CUncertain CUncertain::Divide(CUncertain b) const
{
    CMeasured quotient = m_value.Divide(b.m_value);
    CMeasured relative = m_error.Divide(m_value).Add(b.m_error.Divide(b.m_value));
    return Make(quotient, quotient.Multiply(relative));
}

CUncertain CUncertain::Root(double n) const
{
    CMeasured root = m_value.Root(n);
    // The relative error comes from the original value, not from the root.
    return Make(root, root.Multiply(m_error.Divide(m_value).Shrink(n)));
}

CUncertain CUncertain::Power(double n) const
{
    CMeasured power = m_value.Power(n);
    return Make(power, power.Multiply(m_error.Divide(m_value).Scale(n)));
}
