// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CReferenceEngine: the calculator's keys written step by step from their
// definitions, on the reference numbers, with two plain strings for the
// fields. A register that no key has set yet is empty rather than 0, so
// reading one before it is set is caught as a fault of the rules, not
// hidden by a default.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Engine.h"
#include "fuzz/Reference.h"

class CReferenceEngine
{
public:
    // The window is up with empty fields: Clear, and the memory is empty.
    CReferenceEngine();

    void OnDigit(char ch);
    void OnToggleField();
    void OnOperator(Operation nOperation);
    void OnEquals();
    void OnClear();
    void OnMemoryStore();
    void OnMemoryRecall();

    // What typing into the value field (0) or the error field (1) does.
    void Type(int nField, std::string_view strText);

    std::string m_strValue;
    std::string m_strError;
    std::optional<Reference::UNCERTAIN> m_accum;
    std::optional<Reference::UNCERTAIN> m_operand;
    std::optional<Reference::UNCERTAIN> m_result;
    std::optional<Reference::UNCERTAIN> m_memory;
    Operation m_nPendingOp = Operation::None;
    Operation m_nLastOp = Operation::None;
    int m_nEntryField = 0;
    bool m_bMemoryEmpty = true;

    // The digits results and recalled pairs are written with.
    Reference::RULE m_rule = Reference::RULE::Decimal;

    // What the two fields show.
    std::string m_strValueField;
    std::string m_strErrorField;

    // Every push since the caller last emptied this: value, error.
    std::vector<std::pair<std::string, std::string>> m_pushes;

    // The first fault of the rules or of this reference (an unset register
    // read, a number from_chars refused); empty while there is none.
    std::string m_strFault;

private:
    void PullDisplay();
    void PushDisplay();
    Reference::UNCERTAIN Read(const std::optional<Reference::UNCERTAIN>& reg, const char* pszName);
    Reference::UNCERTAIN ParseTexts();
};
