// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CWindowTape: the calculator window's tape recorder. Each entry the engine
// completes is queued on the tape's line store (TapeLines.h), whose thread
// writes its line, so that a key never waits on the disk nor formats a long
// text. Nothing is made, read or written before the first entry or the
// first look at the tape: start-up stays as it is.
#pragma once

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
    std::unique_ptr<CLineStore> m_pStore;
    std::function<void(const CTapeEntry&)> m_listener;
    LINE_FILE_REPORT m_lastReport;
};
