// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CWindowTape: the calculator window's tape recorder. Each entry the engine
// completes goes to the tape's line store (TapeLines.h), whose thread
// writes its line, so that a key never waits on the disk nor formats a long
// text. A key only moves its entry into a row of a few the recorder keeps;
// the store takes them once the window's loop is idle, after the key. Nothing
// is made, read or written before the first entry or the first look at the
// tape: start-up stays as it is.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "core/Tape.h"
#include "platform/store/LineStore.h"

class CWindowTape : public ITapeRecorder
{
public:
    CWindowTape();
    ~CWindowTape();

    void RecordEntry(CTapeEntry&& entry) override;

    // The store, made at the first call.
    CLineStore& Store();

    // fn sees each entry as it is recorded (the tape window, while it is
    // open); an empty fn: nobody.
    void SetEntryListener(std::function<void(const CTapeEntry&)> fn) { m_listener = std::move(fn); }
    // What the store reported last; none before the store was made.
    const LINE_FILE_REPORT& LastReport() const { return m_lastReport; }

private:
    // Entries held back until the window's loop is idle: more than a fast
    // typist's keys between two idle moments; a loop that is never idle
    // hands them over as the row fills.
    static constexpr int kHeldBack = 64;

    void HandOver();

    std::unique_ptr<std::array<CTapeEntry, kHeldBack>> m_pHeldBack; // made with the store
    int m_nHeldBack = 0;
    std::unique_ptr<CLineStore> m_pStore;
    std::function<void(const CTapeEntry&)> m_listener;
    LINE_FILE_REPORT m_lastReport;
};
