// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The two digit rules behind CMeasured::FormatValue, which settles the sign,
// inf and nan and the decimal places before either is asked.
#pragma once

#include <string>

namespace MeasuredDigits
{
// The text of a finite magnitude v >= 0 with nDecimals >= 0 places, with a
// "-" before it when bNegative.
std::string WriteDecimal(double v, int nDecimals, bool bNegative);
std::string WriteClassic(double v, int nDecimals, bool bNegative);
} // namespace MeasuredDigits
