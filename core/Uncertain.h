// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CUncertain: a reading value ± error, and how the error travels through the
// six operations. Errors combine linearly and keep their signs: no absolute
// values, no root of squares. Decimal places come from CMeasured.
#pragma once

#include <string>
#include <string_view>

#include "core/Measured.h"

class CUncertain
{
public:
    void Set(CMeasured value, CMeasured error);
    void Parse(std::string_view strValue, std::string_view strError);

    const CMeasured& GetValue() const { return m_value; }
    const CMeasured& GetError() const { return m_error; }

    std::string FormatPart(bool bValuePart, DigitRule rule = DigitRule::Decimal) const;

    CUncertain Add(CUncertain b) const;
    CUncertain Subtract(CUncertain b) const;
    CUncertain Multiply(CUncertain b) const;
    CUncertain Divide(CUncertain b) const;
    CUncertain Root(double n) const;
    CUncertain Power(double n) const;

private:
    CMeasured m_value;
    CMeasured m_error;
};
