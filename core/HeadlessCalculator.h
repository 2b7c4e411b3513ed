// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CHeadlessCalculator: the engine with two plain strings standing in for the
// value and error fields, for the key driver and for tests. Setting a field
// string is what typing into that field by hand would do.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/KeyTable.h"

class CHeadlessCalculator : public CVornicEngine
{
public:
    CHeadlessCalculator() { StartEngine(); }

    void Press(const KEYDEF& key) { PressKey(*this, key); }

    // What the two fields show.
    std::string m_strValueField;
    std::string m_strErrorField;

protected:
    void PullDisplay() override
    {
        m_strValue = m_strValueField;
        m_strError = m_strErrorField;
    }

    void PushDisplay() override
    {
        // A field that already shows the text is left alone, as in the window.
        if (m_strValueField != m_strValue)
            m_strValueField = m_strValue;
        if (m_strErrorField != m_strError)
            m_strErrorField = m_strError;
    }
};
