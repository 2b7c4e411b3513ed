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

class CHeadlessCalculator : protected IEngineDisplay
{
public:
    CHeadlessCalculator() : CHeadlessCalculator(DigitRule::Decimal) {}
    explicit CHeadlessCalculator(DigitRule rule) : m_engine(*this, rule) { m_engine.StartEngine(); }
    CHeadlessCalculator(const CHeadlessCalculator& other)
        : m_engine(other.m_engine, *this), m_strTyped { other.m_strTyped[0], other.m_strTyped[1] },
          m_bTyped { other.m_bTyped[0], other.m_bTyped[1] }
    {
    }
    CHeadlessCalculator& operator=(const CHeadlessCalculator& other)
    {
        m_engine = other.m_engine;
        for (int nField : { 0, 1 })
        {
            m_strTyped[nField] = other.m_strTyped[nField];
            m_bTyped[nField] = other.m_bTyped[nField];
        }
        return *this;
    }
    virtual ~CHeadlessCalculator() = default;

    void Press(Key nKey) { PressKey(m_engine, nKey); }
    void Press(const KEYDEF& key) { Press(key.nKey); }

    const CVornicEngine& GetEngine() const { return m_engine; }
    // Every operation completed from now on goes to pRecorder (see
    // CVornicEngine::SetTapeRecorder); kept when another calculator's state
    // is assigned to this one.
    void SetTapeRecorder(ITapeRecorder* pRecorder) { m_engine.SetTapeRecorder(pRecorder); }
    ENGINESTATE State() const { return m_engine.State(); }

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
    void PullDisplay(std::string& strValue, std::string& strError) override
    {
        std::string* pTexts[] = { &strValue, &strError };
        for (int nField : { 0, 1 })
            if (m_bTyped[nField])
            {
                *pTexts[nField] = std::move(m_strTyped[nField]);
                m_strTyped[nField].clear();
                m_bTyped[nField] = false;
            }
    }

    // The fields show the display texts again: whatever was typed is gone.
    void PushDisplay(std::string&, std::string&) override
    {
        for (int nField : { 0, 1 })
            if (m_bTyped[nField])
            {
                m_strTyped[nField].clear();
                m_bTyped[nField] = false;
            }
    }

private:
    const std::string& Shown(int nField) const
    {
        return nField == 0 ? m_engine.GetValueText() : m_engine.GetErrorText();
    }

    CVornicEngine m_engine { *this };

    // A text typed into a field since the last pull or push.
    std::string m_strTyped[2];
    bool m_bTyped[2] = { false, false };
};
