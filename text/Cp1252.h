// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The code page of the calculator's texts, Windows-1252, against Unicode.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the C1 controls of the same number, so every byte has a
// character and every text survives a round trip.
#pragma once

namespace Cp1252
{
// The character of a byte.
char32_t ToUnicode(unsigned char ch);

// The byte of a character, or '?' where the code page lacks it.
char FromUnicode(char32_t ch);
} // namespace Cp1252
