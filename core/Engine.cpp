// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "core/Engine.h"

#include <utility>

#include "core/Tape.h"

void CVornicEngine::StartEngine()
{
    OnClear();
    m_bMemoryEmpty = true;
}

ENGINESTATE CVornicEngine::State() const
{
    return { m_accum, m_operand, m_result, m_memory, m_nPendingOp, m_nLastOp, m_nEntryField, m_bMemoryEmpty };
}

void CVornicEngine::OnDigit(char ch)
{
    // Nothing is checked: a second ".", leading zeros, and a digit after a
    // shown result are appended as they come (1 + 2 = 5 shows 35).
    PullDisplay();
    (m_nEntryField == 0 ? m_strValue : m_strError) += ch;
    PushDisplay();
}

void CVornicEngine::OnToggleField()
{
    m_nEntryField = m_nEntryField == 0 ? 1 : 0;
}

void CVornicEngine::OnOperator(Operation nOperation)
{
    if (nOperation == Operation::None)
        return; // not an operation key
    // Finish the pending operation first, so 1 + 2 + 3 = is 1 + 2 = + 3 =,
    // and the chain goes on from the shown, truncated text.
    if (m_nPendingOp != Operation::None)
        OnEquals();
    PullDisplay();
    m_accum.Parse(m_strValue, m_strError);
    m_nPendingOp = nOperation;
    // The texts just read are emptied anyway: the tape takes them as they
    // are, without a copy.
    if (m_tape.pRecorder)
        m_tapeFirst = CTapePair::FromTexts(std::move(m_strValue), std::move(m_strError));
    m_strValue.clear();
    m_strError.clear();
    PushDisplay();
    m_nEntryField = 0;
}

void CVornicEngine::OnEquals()
{
    PullDisplay();
    // Without a pending operation, "=" repeats the last one on the previous
    // result with the same operand: 2 + 3 = = = shows 5, 8, 11.
    // A repeated "=" takes its left operand from the last result, not from a
    // text, so its entry begins with that result.
    const bool bRepeat = m_nPendingOp == Operation::None;
    if (!bRepeat)
        m_operand.Parse(m_strValue, m_strError);
    else
        m_nPendingOp = m_nLastOp;

    const double n = m_operand.GetValue().GetValue();
    switch (m_nPendingOp)
    {
    case Operation::Add: m_result = m_accum.Add(m_operand); break;
    case Operation::Subtract: m_result = m_accum.Subtract(m_operand); break;
    case Operation::Multiply: m_result = m_accum.Multiply(m_operand); break;
    case Operation::Divide: m_result = m_accum.Divide(m_operand); break;
    case Operation::Root: m_result = m_accum.Root(n); break;
    case Operation::Power: m_result = m_accum.Power(n); break;
    case Operation::None: break;
    }

    if (m_nPendingOp != Operation::None)
    {
        if (m_tape.pRecorder)
        {
            // The operand's texts are about to be overwritten by the result's.
            // Only the operand stays with the engine, for a repeated "=".
            if (!bRepeat)
                m_tapeSecond = CTapePair::FromTexts(std::move(m_strValue), std::move(m_strError));
            // A repeat's left operand is the last result, still in m_accum.
            m_tape.pRecorder->RecordEntry(
                { bRepeat ? CTapePair::FromResult(m_accum, m_digitRule) : std::move(m_tapeFirst), m_nPendingOp,
                  m_tapeSecond, CTapePair::FromResult(m_result, m_digitRule) });
        }
        m_strValue = m_result.FormatPart(true, m_digitRule);
        m_strError = m_result.FormatPart(false, m_digitRule);
        PushDisplay();
        m_accum = m_result;
        m_nLastOp = m_nPendingOp;
    }
    m_nPendingOp = Operation::None;
    m_nEntryField = 0;
}

void CVornicEngine::OnClear()
{
    // Forgets the operations, not the memory or the registers.
    m_nPendingOp = Operation::None;
    m_nLastOp = Operation::None;
    m_strValue.clear();
    m_strError.clear();
    PushDisplay();
    m_nEntryField = 0;
}

void CVornicEngine::OnMemoryStore()
{
    PullDisplay();
    m_memory.Parse(m_strValue, m_strError);
    m_bMemoryEmpty = false;
}

void CVornicEngine::OnMemoryRecall()
{
    // A pair recalled while an operation is pending is its operand at "=".
    if (m_bMemoryEmpty)
        return;
    m_strValue = m_memory.FormatPart(true, m_digitRule);
    m_strError = m_memory.FormatPart(false, m_digitRule);
    PushDisplay();
}
