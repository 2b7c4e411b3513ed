// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "fuzz/ReferenceEngine.h"

using Reference::UNCERTAIN;

CReferenceEngine::CReferenceEngine()
{
    // The pair of empty texts that Clear pushes is the first entry in m_pushes. Clear leaves the
    // memory alone, so its empty state is set here.
    OnClear();
    m_bMemoryEmpty = true;
}

// Type writes the fields only, so a key that works on what is shown must pull first, or it goes on
// from older texts.
void CReferenceEngine::PullDisplay()
{
    m_strValue = m_strValueField;
    m_strError = m_strErrorField;
}

// A push is recorded even when the texts have not changed, so m_pushes keeps the number and order
// of pushes as well as their contents.
void CReferenceEngine::PushDisplay()
{
    m_strValueField = m_strValue;
    m_strErrorField = m_strError;
    m_pushes.emplace_back(m_strValue, m_strError);
}

void CReferenceEngine::Type(int nField, std::string_view strText)
{
    (nField == 0 ? m_strValueField : m_strErrorField) = strText;
}

UNCERTAIN CReferenceEngine::Read(const std::optional<UNCERTAIN>& reg, const char* pszName)
{
    // Only the first fault is kept. An unset register then counts as zeros with 0 places, so the
    // keys that follow still run.
    if (!reg && m_strFault.empty())
        m_strFault = std::string("the ") + pszName + " is read before any key set it";
    return reg.value_or(UNCERTAIN{});
}

UNCERTAIN CReferenceEngine::ParseTexts()
{
    bool bRefused = false;
    const UNCERTAIN u = Reference::Parse(m_strValue, m_strError, bRefused);
    if (bRefused && m_strFault.empty())
        m_strFault = "from_chars refused the number the reference scanned";
    return u;
}

// Digits append as they come: 1 + 2 = 5 shows 35.
void CReferenceEngine::OnDigit(char ch)
{
    PullDisplay();
    if (m_nEntryField == 0)
        m_strValue += ch;
    else
        m_strError += ch;
    PushDisplay();
}

void CReferenceEngine::OnToggleField()
{
    m_nEntryField = m_nEntryField == 0 ? 1 : 0;
}

// 1 + 2 + 3 = goes on from the shown 3, read back from its text.
void CReferenceEngine::OnOperator(Operation nOperation)
{
    // The pending operation is finished first, and its pushed text is what the pull below reads
    // back. The accumulator therefore drops the digits not shown: 1 / 3 shows 0, and going on with
    // * 3 = gives 0, not 1.
    if (m_nPendingOp != Operation::None)
        OnEquals();
    PullDisplay();
    m_accum = ParseTexts();
    m_nPendingOp = nOperation;
    m_strValue.clear();
    m_strError.clear();
    PushDisplay();
    m_nEntryField = 0;
}

// A repeated = applies the last operation to the full result with the same
// operand, and does not read the fields: 2 + 3 = = shows 8.
void CReferenceEngine::OnEquals()
{
    PullDisplay();
    // Only a pending operation reads a new operand. Otherwise m_operand keeps its pair and the
    // last operation is taken up again: after 2 + 3 = the accumulator is 5 and the operand 3, so =
    // gives 8.
    if (m_nPendingOp != Operation::None)
        m_operand = ParseTexts();
    else
        m_nPendingOp = m_nLastOp;

    switch (m_nPendingOp)
    {
    case Operation::Add: m_result = Reference::Add(Read(m_accum, "accumulator"), Read(m_operand, "operand")); break;
    case Operation::Subtract: m_result = Reference::Subtract(Read(m_accum, "accumulator"), Read(m_operand, "operand")); break;
    case Operation::Multiply: m_result = Reference::Multiply(Read(m_accum, "accumulator"), Read(m_operand, "operand")); break;
    case Operation::Divide: m_result = Reference::Divide(Read(m_accum, "accumulator"), Read(m_operand, "operand")); break;
    // Root and Power take the operand's value as a plain number; its error and its decimal places
    // do not enter the result.
    case Operation::Root: m_result = Reference::Root(Read(m_accum, "accumulator"), Read(m_operand, "operand").value.dValue); break;
    case Operation::Power: m_result = Reference::Power(Read(m_accum, "accumulator"), Read(m_operand, "operand").value.dValue); break;
    case Operation::None: break;
    }

    // With no operation since Clear, both are None: = has only pulled the fields, and nothing is
    // computed or pushed.
    if (m_nPendingOp != Operation::None)
    {
        const UNCERTAIN result = Read(m_result, "result");
        m_strValue = Reference::Format(result.value, m_rule);
        m_strError = Reference::Format(result.error, m_rule);
        PushDisplay();
        // The full result is kept here, not its shown text, so a repeated = loses no digits.
        m_accum = result;
        m_nLastOp = m_nPendingOp;
    }
    m_nPendingOp = Operation::None;
    m_nEntryField = 0;
}

// Nothing is pulled; the registers and the memory stay.
void CReferenceEngine::OnClear()
{
    m_nPendingOp = Operation::None;
    m_nLastOp = Operation::None;
    m_strValue.clear();
    m_strError.clear();
    PushDisplay();
    m_nEntryField = 0;
}

void CReferenceEngine::OnMemoryStore()
{
    PullDisplay();
    m_memory = ParseTexts();
    m_bMemoryEmpty = false;
}

// Nothing is pulled: a pair recalled while an operation is pending is its
// operand at =.
void CReferenceEngine::OnMemoryRecall()
{
    // Recalling an empty memory pushes nothing. Otherwise both fields are replaced, whichever one
    // digits go to.
    if (m_bMemoryEmpty)
        return;
    const UNCERTAIN memory = Read(m_memory, "memory");
    m_strValue = Reference::Format(memory.value, m_rule);
    m_strError = Reference::Format(memory.error, m_rule);
    PushDisplay();
}
