// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CMeasured: a number as the user wrote it, its value and the count of
// decimal places it was written with. It reads itself from text, carries its
// decimal places through arithmetic and writes itself back cut to its
// places, never rounded there. It knows nothing of errors (CUncertain) or
// keys (the engine).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Which digits a number is written with.
enum class DigitRule
{
    // The value's decimal digits without the binary noise below the 15th
    // significant digit: 0.3 with 1 place is 0.3, 3.75 with 2 places 3.75.
    Decimal,
    // Each digit the truncated quotient by the double nearest its power of
    // ten, as the program wrote them before: 0.3 with 1 place is 0.2, 3.75
    // with 2 places 3.74.
    Classic,
};

class CMeasured
{
public:
    void Set(double dValue, int nDecimals);

    // Overwrites both fields from an 8-bit text: the decimal places are the
    // characters after the first ".", the value is ReadValue of the text.
    void Parse(std::string_view strText);

    double GetValue() const { return m_dValue; }
    int GetDecimals() const { return m_nDecimals; }

    CMeasured Add(CMeasured b) const;
    CMeasured Subtract(CMeasured b) const;
    CMeasured Multiply(CMeasured b) const;
    CMeasured Divide(CMeasured b) const;
    CMeasured Scale(double k) const;
    CMeasured Shrink(double k) const;
    CMeasured Root(double n) const;
    CMeasured Power(double n) const;

    // The text of this number: "-" before a negative magnitude, exactly
    // m_nDecimals digits after the point, cut, not rounded; "inf", "-inf",
    // "nan".
    std::string Format(DigitRule rule = DigitRule::Decimal) const;

    // The two halves of Parse, for callers that need only one.
    static int CountDecimals(std::string_view strText);
    static double ReadValue(std::string_view strText);

    // Format for a bare pair, without making a CMeasured.
    static std::string FormatValue(double dValue, int nDecimals, DigitRule rule = DigitRule::Decimal);

private:
    double m_dValue = 0.0;
    int32_t m_nDecimals = 0;
};
