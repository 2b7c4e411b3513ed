// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CHeadlessCalculator: the engine with plain strings standing in for the
// value and error fields, for the key driver and for tests. Setting a field
// is what typing into that field by hand would do.
//
// After every key the fields show exactly the engine's two display texts,
// so the fields are those texts until something is typed: a key costs no
// copy of a field, and a million digits in a row take linear time.
#pragma once

#include <string>
#include <utility>

#include "core/Engine.h"
#include "core/KeyTable.h"

class CHeadlessCalculator : public CVornicEngine
{
public:
    CHeadlessCalculator() { StartEngine(); }
    explicit CHeadlessCalculator(DigitRule rule)
    {
        m_digitRule = rule;
        StartEngine();
    }

    void Press(const KEYDEF& key) { PressKey(*this, key); }

    // What field nField shows: 0 the value, 1 the error.
    const std::string& GetField(int nField) const
    {
        return m_bTyped[nField] ? m_strTyped[nField] : Shown(nField);
    }

    // Types str into field nField by hand, replacing its whole text.
    void SetField(int nField, std::string str)
    {
        m_strTyped[nField] = std::move(str);
        m_bTyped[nField] = true;
    }

protected:
    void PullDisplay() override
    {
        for (int nField : { 0, 1 })
            if (m_bTyped[nField])
            {
                Shown(nField) = std::move(m_strTyped[nField]);
                m_strTyped[nField].clear();
                m_bTyped[nField] = false;
            }
    }

    // The fields show the display texts again: whatever was typed is gone.
    void PushDisplay() override
    {
        for (int nField : { 0, 1 })
            if (m_bTyped[nField])
            {
                m_strTyped[nField].clear();
                m_bTyped[nField] = false;
            }
    }

private:
    std::string& Shown(int nField) { return nField == 0 ? m_strValue : m_strError; }
    const std::string& Shown(int nField) const { return nField == 0 ? m_strValue : m_strError; }

    // A text typed into a field since the last pull or push.
    std::string m_strTyped[2];
    bool m_bTyped[2] = { false, false };
};
