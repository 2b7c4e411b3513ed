// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CCheckedCalculator: the headless calculator with every key checked as it
// runs. The same key goes to the reference engine, and afterwards every
// register must hold the same bits and decimal places, the operation codes,
// entry field, memory flag, display texts and fields must be the same, and
// the key must have pushed the same texts, byte for byte, as often, in the
// digit rule the two calculators were made with. The
// operation codes are also held to the transition table of the keys, which
// states them a second way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/HeadlessCalculator.h"
#include "fuzz/ReferenceEngine.h"

class CCheckedCalculator : public CHeadlessCalculator
{
public:
    // Both calculators write with the digits of rule.
    explicit CCheckedCalculator(DigitRule rule = DigitRule::Decimal);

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

    // The reference as the latest key left it.
    const CReferenceEngine& GetReference() const { return m_reference; }

protected:
    void PushDisplay(std::string& strValue, std::string& strError) override;

private:
    void PressReference(const KEYDEF& key);
    std::string CompareWithReference() const;
    std::string CheckTransitions(const KEYDEF& key, const ENGINESTATE& before) const;

    CReferenceEngine m_reference;

    // What each push of the running action showed: value, error.
    std::vector<std::pair<std::string, std::string>> m_pushes;
};
