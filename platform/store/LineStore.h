// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CLineStore: a CLineFile (LineFile.h) on a thread of its own, so that the
// thread that calls it, the window's, never waits on the disk. Each call
// only queues its work and returns at once; the work runs in the order it
// was queued, and what it finds comes back as signals on the caller's
// thread. Nothing happens, no thread and no file, before the first call.
// Destroying the store finishes the work already queued, so that a line
// appended just before the program ends is written. It is called on one
// thread, the one that made it.
//
// Queueing takes no lock and wakes the store's thread only when it sleeps
// (WorkQueue.h): a line queued costs a few stores, not a queued call.
// Waking the thread is a call to the system; a caller inside an event
// loop, as a window's key is, leaves it to the moment its thread is about
// to wait for the next event, after the key. Such a caller may hold its
// appends back until then too (HoldBack), in memory only its own thread
// touches: the queue's slots were last touched by the store's thread, on
// another core.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include <QObject>
#include <QThread>

#include "platform/store/LineFile.h"
#include "platform/store/WorkQueue.h"

class CLineStore : public QObject
{
    Q_OBJECT

public:
    CLineStore(QString strFolder, QString strName, LINE_FORMAT format, int nKeep,
               qsizetype nKeepBytes = CLineFile::kAnyBytes, QObject* pParent = nullptr);
    ~CLineStore() override;

    // Appends the line that makeLine() returns; it runs on the store's
    // thread, so that a line of many megabytes is made there and not by the
    // caller, and makeLine is destroyed there too.
    template <typename MAKELINE>
    void Append(MAKELINE&& makeLine)
    {
        Queue([makeLine = std::forward<MAKELINE>(makeLine)](CLineFile& file) mutable { file.Append(makeLine()); });
    }
    // The same with the line LINE(item): item is moved once, into the
    // queue, and destroyed on the store's thread.
    template <auto LINE, typename ITEM>
    void Append(ITEM&& item)
    {
        QueueMade<APPENDITEM<std::decay_t<ITEM>, LINE>>(std::forward<ITEM>(item));
    }
    // For a caller that holds appends back while HoldBack() says it may:
    // handOver appends them, and the store calls it when the caller's event
    // loop is about to wait, before it queues any other call's work, and
    // when it is gone. Outside an event loop nothing says when the caller
    // is idle, and HoldBack() is false: append at once.
    void SetHandOver(std::function<void()> handOver) { m_handOver = std::move(handOver); }
    bool HoldBack()
    {
        if (!m_bHeldBack && !CallerInLoop())
            return false;
        m_bHeldBack = m_bAtIdle = true;
        return true;
    }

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
    template <typename ITEM, auto LINE>
    struct APPENDITEM
    {
        ITEM item;
        void operator()(CLineFile& file) const { file.Append(LINE(item)); }
    };

    // work(CLineFile&) on the store's thread, then the report if it changed.
    template <typename WORK>
    void Queue(WORK&& work)
    {
        QueueMade<std::decay_t<WORK>>(std::forward<WORK>(work));
    }
    // The same for what a user asked for (a look at the lines, a clear):
    // the thread is woken at once, whatever the caller's loop does next.
    template <typename WORK>
    void QueueAndWake(WORK&& work)
    {
        Queue(std::forward<WORK>(work));
        if (m_pQueue->Sleeping())
            Wake();
    }
    // The same with the work a STORED made from args.
    template <typename STORED, typename... ARGS>
    void QueueMade(ARGS&&... args)
    {
        if (!m_pQueue)
            StartThread();
        HandOver();
        m_pQueue->Emplace<STORED>(std::forward<ARGS>(args)...);
        if (!m_bAtIdle)
            WakeNowOrWhenIdle();
    }
    void StartThread();
    bool CallerInLoop();
    void HandOver(); // what the caller held back, first
    void WakeNowOrWhenIdle();
    void OnCallerIdle(); // the caller's thread is about to wait for events
    void Wake();
    void Run(); // the store's thread
    void ReportChange(); // on the store's thread

    std::unique_ptr<CLineFile> m_pFile;
    std::unique_ptr<CWorkQueue> m_pQueue; // and the thread, from the first call on
    std::unique_ptr<QThread> m_pThread;
    std::mutex m_mutex; // for sleeping and waking only
    std::condition_variable m_wake;
    bool m_bStop = false; // under m_mutex
    QThread* m_pCaller = nullptr; // whose event dispatcher says when it waits
    bool m_bAtIdle = false; // and then takes what is held back and wakes the thread if it sleeps
    bool m_bHeldBack = false; // the caller holds appends back
    std::function<void()> m_handOver;
    LINE_FILE_REPORT m_lastReport; // touched on the store's thread only
};
