// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CTapePair: one value ± error pair of a tape entry (Tape.h), on its own so
// that the engine can hold the pairs it has read. Defined in Tape.cpp, but
// for the two ways of making one, which a recording key calls.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Uncertain.h"

// A value ± error pair as the tape holds it: two texts (Windows-1252 bytes)
// or a computed pair written by CUncertain's formatter when asked.
//
// A key builds, copies and moves pairs, so a pair is a few words that copy
// as bytes: two short texts are held in the pair itself (keyed numbers,
// which a key then takes without an allocation), a computed pair as its
// registers, and longer texts behind a pointer shared, never changed, by
// every copy. The count of those copies is atomic, since an entry's copy may
// go to another thread.
class CTapePair
{
public:
    CTapePair() = default; // two empty texts
    CTapePair(const CTapePair& other) noexcept : m_rep(other.m_rep) { Hold(); }
    CTapePair(CTapePair&& other) noexcept : m_rep(other.m_rep) { other.Forget(); }
    CTapePair& operator=(const CTapePair& other) noexcept
    {
        other.Hold();
        Release();
        m_rep = other.m_rep;
        return *this;
    }
    CTapePair& operator=(CTapePair&& other) noexcept
    {
        if (this != &other)
        {
            Release();
            m_rep = other.m_rep;
            other.Forget();
        }
        return *this;
    }
    ~CTapePair() { Release(); }

    // Takes the texts: long ones are moved in, short ones copied and left
    // as they are.
    static CTapePair FromTexts(std::string&& strValue, std::string&& strError);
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
    struct SHARED
    {
        std::atomic<int> nCopies;
        std::string strValue;
        std::string strError;
    };

    enum class Kind : uint8_t
    {
        Inline,
        Computed,
        Shared,
    };

    // Room for both texts in the pair: what its other members leave of
    // six words.
    static constexpr size_t kInlineChars = 40;

    // A CUncertain as bytes, which a union may hold.
    struct COMPUTED
    {
        alignas(CUncertain) unsigned char result[sizeof(CUncertain)];
        DigitRule rule;
    };
    static_assert(std::is_trivially_copyable_v<CUncertain>);

    // The pair's bytes, which copy as they are.
    struct REP
    {
        union
        {
            char szInline[kInlineChars]; // the value's text and then the error's
            COMPUTED computed;
            SHARED* pShared;
        };
        uint8_t nValueLength = 0;
        uint8_t nErrorLength = 0;
        Kind nKind = Kind::Inline;
    };
    static_assert(std::is_trivially_copyable_v<REP>);

    // Two empty texts again, once the bytes are another pair's.
    void Forget()
    {
        m_rep.nKind = Kind::Inline;
        m_rep.nValueLength = m_rep.nErrorLength = 0;
    }
    void Hold() const
    {
        if (m_rep.nKind == Kind::Shared)
            m_rep.pShared->nCopies.fetch_add(1, std::memory_order_relaxed);
    }
    void Release()
    {
        if (m_rep.nKind == Kind::Shared && m_rep.pShared->nCopies.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete m_rep.pShared;
    }

    REP m_rep;
};
static_assert(sizeof(CTapePair) == 48);

// Inline: a key that records builds its entry's pairs in place.
inline CTapePair CTapePair::FromTexts(std::string&& strValue, std::string&& strError)
{
    CTapePair pair;
    REP& rep = pair.m_rep;
    if (strValue.size() + strError.size() <= kInlineChars)
    {
        rep.nValueLength = static_cast<uint8_t>(strValue.size());
        rep.nErrorLength = static_cast<uint8_t>(strError.size());
        std::memcpy(rep.szInline, strValue.data(), strValue.size());
        std::memcpy(rep.szInline + strValue.size(), strError.data(), strError.size());
        return pair;
    }
    rep.nKind = Kind::Shared;
    rep.pShared = new SHARED{ { 1 }, std::move(strValue), std::move(strError) };
    return pair;
}

inline CTapePair CTapePair::FromResult(const CUncertain& result, DigitRule rule)
{
    CTapePair pair;
    REP& rep = pair.m_rep;
    rep.nKind = Kind::Computed;
    std::memcpy(rep.computed.result, &result, sizeof result);
    rep.computed.rule = rule;
    return pair;
}
