// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "ui/WindowTape.h"

#include <utility>

#include "ui/TapeLines.h"

CWindowTape::CWindowTape() = default;

// The store finishes the lines already queued as it goes, those held back
// too.
CWindowTape::~CWindowTape()
{
    if (!m_pStore)
        return;
    HandOver();
    m_pStore->SetHandOver({});
}

CLineStore& CWindowTape::Store()
{
    if (!m_pStore)
    {
        m_pStore = std::make_unique<CLineStore>(TapeLines::Folder(), TapeLines::FileName(), TapeLines::Format(),
                                                Tape::kLength, Tape::kBytes);
        m_pHeldBack = std::make_unique<std::array<CTapeEntry, kHeldBack>>();
        m_pStore->SetHandOver([this] { HandOver(); });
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
    // freed there. While some are held back the store will take them, and
    // the key touches nothing of the store's.
    if (m_nHeldBack == 0)
    {
        CLineStore& store = Store();
        if (!store.HoldBack())
        {
            store.Append<&TapeLines::Line>(std::move(entry));
            return;
        }
    }
    (*m_pHeldBack)[m_nHeldBack++] = std::move(entry);
    if (m_nHeldBack == kHeldBack)
        HandOver();
}

void CWindowTape::HandOver()
{
    // Called again from inside Append, it finds none.
    const int nHeldBack = std::exchange(m_nHeldBack, 0);
    for (int i = 0; i < nHeldBack; ++i)
        m_pStore->Append<&TapeLines::Line>(std::move((*m_pHeldBack)[i]));
}
