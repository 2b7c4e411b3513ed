// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "fuzz/CheckedCalculator.h"

#include "fuzz/Invariants.h"

namespace
{
std::string KeyName(const KEYDEF& key)
{
    return std::string("key ") + (key.pszAlias ? key.pszAlias : key.pszCaption);
}

// The two texts a register shows, as the formatter would write them.
std::string CheckShows(const std::pair<std::string, std::string>& push, const CUncertain& reg)
{
    std::string str = Invariants::CheckFormattedText(push.first, reg.GetValue().GetValue(), reg.GetValue().GetDecimals());
    if (str.empty())
        str = Invariants::CheckFormattedText(push.second, reg.GetError().GetValue(), reg.GetError().GetDecimals());
    return str;
}

std::string DescribePush(const std::pair<std::string, std::string>& push)
{
    return Invariants::Describe(push.first) + " | " + Invariants::Describe(push.second);
}
} // namespace

void CCheckedCalculator::PushDisplay()
{
    CHeadlessCalculator::PushDisplay();
    m_pushes.emplace_back(m_strValue, m_strError);
}

void CCheckedCalculator::Type(int nField, std::string_view strText)
{
    (nField == 0 ? m_strValueField : m_strErrorField) = strText;
}

std::string CCheckedCalculator::PressChecked(const KEYDEF& key)
{
    const int nPending = m_nPendingOp;
    const int nLast = m_nLastOp;
    const int nEntry = m_nEntryField;
    const bool bMemoryEmpty = m_bMemoryEmpty;
    const std::string strValue = m_strValueField;
    const std::string strError = m_strErrorField;
    m_pushes.clear();
    Press(key);
    std::string str = CheckState(key, nPending, nLast, nEntry, bMemoryEmpty);
    if (str.empty())
        str = CheckPushes(key, nPending, nLast, nEntry, bMemoryEmpty, strValue, strError);
    return str.empty() ? str : KeyName(key) + ": " + str;
}

// The transitions of the keys: operation keys, "=" and Clear send the keypad
// back to the value field; "=" and an operation key after a pending one make
// it the last operation (2 + 3 × is 2 + 3 = ×); Clear forgets both; digits,
// MS and MR leave the operations and the entry field alone.
std::string CCheckedCalculator::CheckState(const KEYDEF& key, int nPendingBefore, int nLastBefore,
                                           int nEntryBefore, bool bMemoryEmptyBefore) const
{
    if (m_nPendingOp < OP_NONE || m_nPendingOp > OP_POWER || m_nLastOp < OP_NONE || m_nLastOp > OP_POWER)
        return "operation codes " + std::to_string(m_nPendingOp) + ", " + std::to_string(m_nLastOp);
    if (m_nEntryField != 0 && m_nEntryField != 1)
        return "entry field " + std::to_string(m_nEntryField);

    int nPending = nPendingBefore, nLast = nLastBefore, nEntry = nEntryBefore;
    bool bMemoryEmpty = bMemoryEmptyBefore;
    switch (key.nAction)
    {
    case KA_DIGIT: break;
    case KA_TOGGLE: nEntry = 1 - nEntryBefore; break;
    case KA_OPERATOR:
    case KA_EQUALS:
        if (nPendingBefore != OP_NONE)
            nLast = nPendingBefore;
        nPending = key.nAction == KA_OPERATOR ? key.nArg : OP_NONE;
        nEntry = 0;
        break;
    case KA_CLEAR: nPending = nLast = nEntry = 0; break;
    case KA_MEMSTORE: bMemoryEmpty = false; break;
    case KA_MEMRECALL: break;
    }
    if (m_nPendingOp != nPending || m_nLastOp != nLast || m_nEntryField != nEntry || m_bMemoryEmpty != bMemoryEmpty)
        return "state pending " + std::to_string(m_nPendingOp) + " last " + std::to_string(m_nLastOp) + " entry " +
               std::to_string(m_nEntryField) + " memory empty " + std::to_string(m_bMemoryEmpty) + ", not " +
               std::to_string(nPending) + " " + std::to_string(nLast) + " " + std::to_string(nEntry) + " " +
               std::to_string(bMemoryEmpty);
    return {};
}

// What each key may push: a digit the pulled text with its character
// appended; "=" (with an operation to do) the result's two formatter texts;
// an operation key the result first when one was pending, then two empty
// texts; Clear two empty texts; MR the memory's formatter texts once it
// holds something. "±", MS, and "=" with nothing to do push nothing.
std::string CCheckedCalculator::CheckPushes(const KEYDEF& key, int nPendingBefore, int nLastBefore,
                                            int nEntryBefore, bool bMemoryEmptyBefore,
                                            const std::string& strValueBefore,
                                            const std::string& strErrorBefore) const
{
    enum
    {
        RESULT,
        MEMORY,
        EMPTY,
        TYPED
    };
    std::vector<int> expected;
    switch (key.nAction)
    {
    case KA_DIGIT: expected = { TYPED }; break;
    case KA_TOGGLE: break;
    case KA_OPERATOR:
        if (nPendingBefore != OP_NONE)
            expected.push_back(RESULT);
        expected.push_back(EMPTY);
        break;
    case KA_EQUALS:
        if (nPendingBefore != OP_NONE || nLastBefore != OP_NONE)
            expected = { RESULT };
        break;
    case KA_CLEAR: expected = { EMPTY }; break;
    case KA_MEMSTORE: break;
    case KA_MEMRECALL:
        if (!bMemoryEmptyBefore)
            expected = { MEMORY };
        break;
    }
    if (m_pushes.size() != expected.size())
        return std::to_string(m_pushes.size()) + " pushes, not " + std::to_string(expected.size());

    for (size_t i = 0; i < expected.size(); ++i)
    {
        const std::pair<std::string, std::string>& push = m_pushes[i];
        std::string str;
        switch (expected[i])
        {
        case RESULT: str = CheckShows(push, m_result); break;
        case MEMORY: str = CheckShows(push, m_memory); break;
        case EMPTY:
            if (!push.first.empty() || !push.second.empty())
                str = "pushed " + DescribePush(push) + ", not two empty texts";
            break;
        case TYPED:
        {
            std::pair<std::string, std::string> typed(strValueBefore, strErrorBefore);
            (nEntryBefore == 0 ? typed.first : typed.second) += static_cast<char>(key.nArg);
            if (push != typed)
                str = "pushed " + DescribePush(push) + ", not " + DescribePush(typed);
            break;
        }
        }
        if (!str.empty())
            return "push " + std::to_string(i + 1) + ": " + str;
    }

    // The fields show the latest push, or what they showed.
    const std::pair<std::string, std::string> shown(m_strValueField, m_strErrorField);
    const std::pair<std::string, std::string> latest =
        m_pushes.empty() ? std::pair(strValueBefore, strErrorBefore) : m_pushes.back();
    if (shown != latest)
        return "the fields show " + DescribePush(shown) + ", not " + DescribePush(latest);
    return {};
}

std::string CCheckedCalculator::PlayBytes(const uint8_t* pData, size_t nSize)
{
    const std::span<const KEYDEF> keys = GetKeyTable();
    size_t i = 0;
    while (i < nSize)
    {
        const size_t nPick = pData[i++] % (keys.size() + 2);
        if (nPick < keys.size())
        {
            std::string str = PressChecked(keys[nPick]);
            if (!str.empty())
                return str;
            continue;
        }
        size_t nLength = i < nSize ? pData[i++] : 0;
        if (nLength > nSize - i)
            nLength = nSize - i;
        Type(static_cast<int>(nPick - keys.size()), std::string_view(reinterpret_cast<const char*>(pData + i), nLength));
        i += nLength;
    }
    return {};
}
