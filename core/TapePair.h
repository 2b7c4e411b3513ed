// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CTapePair: one value ± error pair of a tape entry (Tape.h), on its own so
// that the engine can hold the pairs it has read. Defined in Tape.cpp.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Uncertain.h"

// A value ± error pair as the tape holds it: two texts (Windows-1252 bytes)
// or a computed pair written by CUncertain's formatter when asked.
class CTapePair
{
public:
    CTapePair() = default; // two empty texts

    static CTapePair FromTexts(std::string strValue, std::string strError);
    // Written with rule, as the engine that computed it writes it.
    static CTapePair FromResult(const CUncertain& result, DigitRule rule = DigitRule::Decimal);

    // The value's (bValuePart) or the error's text. A text that is held is
    // returned as a view of it; a computed one is written into strScratch
    // and viewed there, so it lives as long as strScratch is left alone.
    std::string_view View(bool bValuePart, std::string& strScratch) const;
    // The same as a string of its own.
    std::string Text(bool bValuePart) const;

    // Pairs are equal when their texts are: a result equals the texts it
    // is shown as.
    bool operator==(const CTapePair& other) const;

private:
    struct TEXTS
    {
        std::string strValue;
        std::string strError;
    };

    // Texts that fit in a string of their own without an allocation are
    // held here, where copying them costs no more than sharing would (and
    // a key pays no allocation for them); longer ones are shared.
    enum class Kind
    {
        Computed,
        Inline,
        Shared,
    };
    Kind m_nKind = Kind::Inline;
    TEXTS m_inline;
    std::shared_ptr<const TEXTS> m_pTexts;
    CUncertain m_result;
    DigitRule m_rule = DigitRule::Decimal;

    const TEXTS& Texts() const { return m_nKind == Kind::Shared ? *m_pTexts : m_inline; }
};
