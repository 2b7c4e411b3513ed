// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "fuzz/CheckedCalculator.h"

#include <algorithm>
#include <optional>

#include "fuzz/Invariants.h"

namespace
{
// Presses each key on the calculator and on the reference engine, and turns the first mismatch
// into a text; an empty text means that they agree. PressChecked hands the typed fields to the
// reference, empties both push lists, presses both sides, then compares the results and finally
// consults the transition table. PushDisplay records what the calculator shows, so that pushes can
// be matched by position. PlayBytes drives all this from raw bytes and stops at the first failure.
std::string KeyName(const KEYDEF& key)
{
    return "key " + std::string(key.strAlias.empty() ? key.strToken : key.strAlias);
}

std::string DescribePush(const std::pair<std::string, std::string>& push)
{
    return Invariants::Describe(push.first) + " | " + Invariants::Describe(push.second);
}

std::string DescribeMeasured(double dValue, int nDecimals)
{
    return Invariants::DescribeDouble(dValue) + " with " + std::to_string(nDecimals) + " places";
}

std::string CompareMeasured(const char* pszName, const char* pszPart, const CMeasured& m,
                            const Reference::MEASURED& reference)
{
    // Values are compared by their bits, so 0 and -0 differ while two NaNs match. Equal values
    // with different place counts fail as well.
    if (Invariants::SameDouble(m.GetValue(), reference.dValue) && m.GetDecimals() == reference.nDecimals)
        return {};
    return std::string(pszName) + " " + pszPart + " " + DescribeMeasured(m.GetValue(), m.GetDecimals()) +
           ", the reference has " + DescribeMeasured(reference.dValue, reference.nDecimals);
}

// A register against the reference's; one the reference has not set yet
// holds whatever the calculator starts with, which no key can see.
std::string CompareRegister(const char* pszName, const CUncertain& reg,
                            const std::optional<Reference::UNCERTAIN>& reference)
{
    if (!reference)
        return {};
    // The value goes first, so a mismatch in the error is reported only when the values agree.
    const std::string str = CompareMeasured(pszName, "value", reg.GetValue(), reference->value);
    return str.empty() ? CompareMeasured(pszName, "error", reg.GetError(), reference->error) : str;
}

std::string CompareText(const std::string& strName, const std::string& str, const std::string& strReference)
{
    if (str == strReference)
        return {};
    return strName + " " + Invariants::DescribeDifference(str, strReference);
}

std::string CompareInt(const char* pszName, int n, int nReference)
{
    if (n == nReference)
        return {};
    return std::string(pszName) + " " + std::to_string(n) + ", the reference has " + std::to_string(nReference);
}

int Code(Operation nOperation)
{
    return static_cast<int>(nOperation);
}
} // namespace

CCheckedCalculator::CCheckedCalculator(DigitRule rule) : CHeadlessCalculator(rule)
{
    // Both sides must write with the same digits, or the text comparisons would fail on correct
    // keys.
    m_reference.m_rule = rule == DigitRule::Classic ? Reference::RULE::Classic : Reference::RULE::Decimal;
}

void CCheckedCalculator::PushDisplay(std::string& strValue, std::string& strError)
{
    // The base runs first and gets the strings by reference, so the record holds them as they
    // stand after its call.
    CHeadlessCalculator::PushDisplay(strValue, strError);
    m_pushes.emplace_back(strValue, strError);
}

void CCheckedCalculator::Type(int nField, std::string_view strText)
{
    // Only the calculator's field is set here. The reference receives the text at the start of the
    // next PressChecked, so text typed after the last key is not compared.
    SetField(nField, std::string(strText));
}

void CCheckedCalculator::PressReference(const KEYDEF& key)
{
    PressKeyOn(m_reference, key);
}

std::string CCheckedCalculator::PressChecked(const KEYDEF& key)
{
    // Taken before the press, because CheckTransitions derives the expected state from it.
    const ENGINESTATE before = State();
    // Whatever the fields show now was typed there since the last key (the
    // fields after that key were compared), so the reference sees it too.
    m_reference.m_strValueField = GetField(0);
    m_reference.m_strErrorField = GetField(1);
    // Pushes are matched by index and count, so entries left from an earlier key would be held
    // against this one.
    m_pushes.clear();
    m_reference.m_pushes.clear();
    Press(key);
    PressReference(key);
    std::string str = CompareWithReference();
    // The table is consulted only once both engines agree, so it can still catch a wrong
    // transition that they share.
    if (str.empty())
        str = CheckTransitions(key, before);
    return str.empty() ? str : KeyName(key) + ": " + str;
}

// Everything the engine holds, and everything the key showed.
std::string CCheckedCalculator::CompareWithReference() const
{
    // A fault noted by the reference itself is reported ahead of any comparison, since its state
    // is then no yardstick.
    if (!m_reference.m_strFault.empty())
        return "the reference: " + m_reference.m_strFault;
    const ENGINESTATE state = State();
    // All of these comparisons run before the loop looks at them; their order in the array decides
    // which mismatch is reported when several exist.
    const std::string checks[] = {
        CompareRegister("accumulator", state.accum, m_reference.m_accum),
        CompareRegister("operand", state.operand, m_reference.m_operand),
        CompareRegister("result", state.result, m_reference.m_result),
        CompareRegister("memory", state.memory, m_reference.m_memory),
        CompareInt("pending operation", Code(state.nPendingOp), Code(m_reference.m_nPendingOp)),
        CompareInt("last operation", Code(state.nLastOp), Code(m_reference.m_nLastOp)),
        CompareInt("entry field", state.nEntryField, m_reference.m_nEntryField),
        CompareInt("memory empty", state.bMemoryEmpty, m_reference.m_bMemoryEmpty),
        CompareText("value text", GetEngine().GetValueText(), m_reference.m_strValue),
        CompareText("error text", GetEngine().GetErrorText(), m_reference.m_strError),
        CompareText("value field", GetField(0), m_reference.m_strValueField),
        CompareText("error field", GetField(1), m_reference.m_strErrorField),
    };
    for (const std::string& str : checks)
        if (!str.empty())
            return str;

    // Running to the longer list reports both missing and surplus pushes. With one push here and
    // two in the reference, i = 1 finds "push 2 missing".
    const size_t nPushes = std::max(m_pushes.size(), m_reference.m_pushes.size());
    for (size_t i = 0; i < nPushes; ++i)
    {
        const std::string strNumber = "push " + std::to_string(i + 1) + " ";
        if (i >= m_pushes.size())
            return strNumber + "missing, the reference pushes " + DescribePush(m_reference.m_pushes[i]);
        if (i >= m_reference.m_pushes.size())
            return strNumber + DescribePush(m_pushes[i]) + ", the reference pushes no more";
        std::string str = CompareText(strNumber + "value", m_pushes[i].first, m_reference.m_pushes[i].first);
        if (str.empty())
            str = CompareText(strNumber + "error", m_pushes[i].second, m_reference.m_pushes[i].second);
        if (!str.empty())
            return str;
    }
    return {};
}

// The transitions of the keys: operation keys, "=" and Clear send the keypad
// back to the value field; "=" and an operation key after a pending one make
// it the last operation (2 + 3 × is 2 + 3 = ×); Clear forgets both; digits,
// MS and MR leave the operations and the entry field alone.
std::string CCheckedCalculator::CheckTransitions(const KEYDEF& key, const ENGINESTATE& before) const
{
    // Starting from the old state means that whatever a case does not touch must come out of the
    // key unchanged.
    ENGINESTATE after = before;
    switch (key.nAction)
    {
    case KeyAction::Digit: break;
    // Swaps 0, the value field, and 1, the error field.
    case KeyAction::ToggleField: after.nEntryField = 1 - before.nEntryField; break;
    case KeyAction::Operator:
    case KeyAction::Equals:
        // Without a pending operation the last one stays. After 2 + 3 = the last operation is +
        // and none is pending, so a second = must still leave + as the last.
        if (before.nPendingOp != Operation::None)
            after.nLastOp = before.nPendingOp;
        // Must follow the lines above in spirit and order: they read the pending operation from
        // before, and this one replaces it in after.
        after.nPendingOp = key.nAction == KeyAction::Operator ? key.nOperation : Operation::None;
        after.nEntryField = 0;
        break;
    case KeyAction::Clear:
        after.nPendingOp = after.nLastOp = Operation::None;
        after.nEntryField = 0;
        break;
    case KeyAction::MemoryStore: after.bMemoryEmpty = false; break;
    case KeyAction::MemoryRecall: break;
    }
    const ENGINESTATE now = State();
    // Only the operation codes, entry field and memory flag are judged here; the registers and
    // texts were already compared with the reference.
    if (now.nPendingOp != after.nPendingOp || now.nLastOp != after.nLastOp || now.nEntryField != after.nEntryField ||
        now.bMemoryEmpty != after.bMemoryEmpty)
        return "state pending " + std::to_string(Code(now.nPendingOp)) + " last " + std::to_string(Code(now.nLastOp)) +
               " entry " + std::to_string(now.nEntryField) + " memory empty " + std::to_string(now.bMemoryEmpty) +
               ", the transition table says " + std::to_string(Code(after.nPendingOp)) + " " +
               std::to_string(Code(after.nLastOp)) + " " + std::to_string(after.nEntryField) + " " +
               std::to_string(after.bMemoryEmpty);
    return {};
}

std::string CCheckedCalculator::PlayBytes(const uint8_t* pData, size_t nSize)
{
    const std::span<const KEYDEF> keys = GetKeyTable();
    size_t i = 0;
    while (i < nSize)
    {
        // The two picks past the end of the table stand for typing. With 22 keys, byte 45 gives 45
        // % 24 = 21, the last key, while byte 46 gives 22, the value field.
        const size_t nPick = pData[i++] % (keys.size() + 2);
        if (nPick < keys.size())
        {
            std::string str = PressChecked(keys[nPick]);
            if (!str.empty())
                return str;
            continue;
        }
        // When the input ends right after the pick, the length counts as 0 and an empty text is
        // typed.
        size_t nLength = i < nSize ? pData[i++] : 0;
        // Cuts the length to what is left, which keeps the view inside the input and i at most
        // nSize. A length of 5 with 3 bytes left types 3.
        if (nLength > nSize - i)
            nLength = nSize - i;
        // The difference is 0 or 1, which is the field number Type expects.
        Type(static_cast<int>(nPick - keys.size()), std::string_view(reinterpret_cast<const char*>(pData + i), nLength));
        i += nLength;
    }
    return {};
}
