// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CVornicEngine: the calculator's registers and the action behind every key.
// It reaches its display only through PullDisplay and PushDisplay, which the
// window (and, without a window, the key driver and the tests) supply, so the
// window takes the engine over by deriving from it.
#pragma once

#include <string>

#include "core/Uncertain.h"

// OperationCode: the engine keeps these in plain int fields.
enum
{
    OP_NONE = 0,
    OP_ADD = 1,
    OP_SUBTRACT = 2,
    OP_MULTIPLY = 3,
    OP_DIVIDE = 4,
    OP_ROOT = 5,
    OP_POWER = 6,
};

class CVornicEngine
{
public:
    virtual ~CVornicEngine() = default;

    // Called once at start-up, after the empty fields are shown.
    void StartEngine();

    void OnDigit(char ch);
    void OnToggleField();
    void OnOperator(int nCode);
    void OnEquals();
    void OnClear();
    void OnMemoryStore();
    void OnMemoryRecall();

    // Display texts: 8-bit Windows-1252, mirroring the value and error fields.
    std::string m_strValue;
    std::string m_strError;

    CUncertain m_accum;
    CUncertain m_operand;
    CUncertain m_result;
    CUncertain m_memory;

    int m_nPendingOp = OP_NONE;
    int m_nLastOp = OP_NONE;
    int m_nEntryField = 0; // 0: keypad types into the value, 1: the error
    bool m_bMemoryEmpty = true;

    // How results and recalled pairs are written; the window always uses
    // the decimal digits, the key driver can ask for the classic ones.
    DigitRule m_digitRule = DigitRule::Decimal;

protected:
    // Take the two fields' texts into m_strValue and m_strError.
    virtual void PullDisplay() = 0;
    // Show m_strValue and m_strError in the two fields.
    virtual void PushDisplay() = 0;
};
