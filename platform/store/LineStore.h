// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CLineStore: a CLineFile (LineFile.h) on a thread of its own, so that the
// thread that calls it, the window's, never waits on the disk. Each call
// only queues its work and returns at once; the work runs in the order it
// was queued, and what it finds comes back as signals on the caller's
// thread. Nothing happens, no thread and no file, before the first call.
// Destroying the store finishes the work already queued, so that a line
// appended just before the program ends is written.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QThread>

#include "platform/store/LineFile.h"

class CLineStore : public QObject
{
    Q_OBJECT

public:
    CLineStore(QString strFolder, QString strName, LINE_FORMAT format, int nKeep, QObject* pParent = nullptr);
    ~CLineStore() override;

    // Appends the line that makeLine returns; it runs on the store's thread,
    // so that a line of many megabytes is made there and not by the caller.
    void Append(std::function<QByteArray()> makeLine);
    // Loaded follows with the newest lines.
    void Load();
    void Clear();
    // CLineFile::Remove.
    void Remove(QList<QByteArray> lines);

    // Where programs keep their state: $XDG_STATE_HOME, or ~/.local/state
    // when it is unset, empty or not an absolute path.
    static QString StateHome();

signals:
    void Loaded(const QList<QByteArray>& lines);
    // The file's report, each time it changes: a rest kept aside on first
    // use, the switch to memory.
    void Reported(const LINE_FILE_REPORT& report);

private:
    // work(CLineFile&) on the store's thread, then the report if it changed.
    template <typename WORK>
    void Queue(WORK work);
    void StartThread();
    void ReportChange(); // on the store's thread

    QThread m_thread;
    QObject* m_pWorker = nullptr; // the context of the queued work, on m_thread
    std::shared_ptr<CLineFile> m_pFile;
    LINE_FILE_REPORT m_lastReport; // touched on m_thread only
};
