// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CCheckedCalculator: the headless calculator with every key checked as it
// runs. It records what each action pushes and compares it, and the state the
// action leaves, with what that key may do from the state before it. It does
// not decide what the arithmetic gives; the formatter's invariants do that
// for the texts a result or the memory shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/HeadlessCalculator.h"

class CCheckedCalculator : public CHeadlessCalculator
{
public:
    // Presses the key; the first broken invariant, or an empty text.
    std::string PressChecked(const KEYDEF& key);

    // Types strText into the value field (nField 0) or the error field (1).
    void Type(int nField, std::string_view strText);

    // Plays the keys and typed texts decoded from bytes, checking each key;
    // stops at the first broken invariant and returns it. Each byte b picks
    // b % 24: 0-21 the key at that place in the key table; 22 and 23 type
    // into the value and the error field the text of the next n bytes, where
    // n is the byte after b.
    std::string PlayBytes(const uint8_t* pData, size_t nSize);

protected:
    void PushDisplay() override;

private:
    std::string CheckPushes(const KEYDEF& key, int nPendingBefore, int nLastBefore, int nEntryBefore,
                            bool bMemoryEmptyBefore, const std::string& strValueBefore,
                            const std::string& strErrorBefore) const;
    std::string CheckState(const KEYDEF& key, int nPendingBefore, int nLastBefore, int nEntryBefore,
                           bool bMemoryEmptyBefore) const;

    // What each push of the running action showed: value, error.
    std::vector<std::pair<std::string, std::string>> m_pushes;
};
