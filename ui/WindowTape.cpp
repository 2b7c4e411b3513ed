// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "ui/WindowTape.h"

#include <utility>

#include "ui/TapeLines.h"

CWindowTape::CWindowTape() = default;

// The store finishes the lines already queued as it goes.
CWindowTape::~CWindowTape() = default;

CLineStore& CWindowTape::Store()
{
    if (!m_pStore)
    {
        m_pStore = std::make_unique<CLineStore>(TapeLines::Folder(), TapeLines::FileName(), TapeLines::Format(),
                                                Tape::kLength, Tape::kBytes);
        // Kept for the tape window, which may open after the report came.
        QObject::connect(m_pStore.get(), &CLineStore::Reported, m_pStore.get(),
                         [this](const LINE_FILE_REPORT& report) { m_lastReport = report; });
    }
    return *m_pStore;
}

void CWindowTape::RecordEntry(CTapeEntry&& entry)
{
    if (m_listener)
        m_listener(entry);
    // The line is made on the store's thread, and the entry's texts are
    // freed there.
    Store().Append<&TapeLines::Line>(std::move(entry));
}
