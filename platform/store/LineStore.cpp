// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/store/LineStore.h"

#include <QAbstractEventDispatcher>
#include <QDir>

CLineStore::CLineStore(QString strFolder, QString strName, LINE_FORMAT format, int nKeep, qsizetype nKeepBytes,
                       QObject* pParent)
    : QObject(pParent), m_pFile(std::make_unique<CLineFile>(std::move(strFolder), std::move(strName), std::move(format),
                                                            nKeep, nKeepBytes))
{
}

CLineStore::~CLineStore()
{
    if (!m_pThread)
        return;
    HandOver();
    {
        const std::lock_guard lock(m_mutex);
        m_bStop = true;
        m_pQueue->Woken();
    }
    m_wake.notify_one();
    m_pThread->wait(); // it runs the work still queued first
}

void CLineStore::StartThread()
{
    m_pQueue = std::make_unique<CWorkQueue>();
    m_pThread.reset(QThread::create([this] { Run(); }));
    m_pThread->setObjectName(QStringLiteral("line store"));
    m_pThread->start();
    if (QAbstractEventDispatcher* pDispatcher = QAbstractEventDispatcher::instance())
    {
        connect(pDispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CLineStore::OnCallerIdle);
        m_pCaller = QThread::currentThread();
    }
}

bool CLineStore::CallerInLoop()
{
    if (!m_pQueue)
        StartThread();
    return m_pCaller && m_pCaller->loopLevel() > 0;
}

void CLineStore::HandOver()
{
    // Its appends come back here, and find nothing more held back.
    if (std::exchange(m_bHeldBack, false) && m_handOver)
        m_handOver();
}

void CLineStore::WakeNowOrWhenIdle()
{
    // Outside an event loop nothing says when the caller is idle. Inside
    // one, the key that queued the work pays neither the look at the other
    // thread's flag nor the call that wakes it.
    if (CallerInLoop())
        m_bAtIdle = true;
    else if (m_pQueue->Sleeping())
        Wake();
}

void CLineStore::OnCallerIdle()
{
    if (!m_bAtIdle)
        return;
    HandOver();
    m_bAtIdle = false;
    if (m_pQueue->Sleeping())
        Wake();
}

void CLineStore::Wake()
{
    {
        const std::lock_guard lock(m_mutex);
        m_pQueue->Woken();
    }
    m_wake.notify_one();
}

void CLineStore::Run()
{
    for (;;)
    {
        while (m_pQueue->RunNext(*m_pFile))
            ReportChange();
        // The work is never run under the lock, so that a caller that wakes
        // the thread never waits on the disk.
        m_pQueue->MaySleep();
        if (m_pQueue->RunNext(*m_pFile)) // queued before the caller could see it asleep
        {
            m_pQueue->Woken();
            ReportChange();
            continue;
        }
        std::unique_lock lock(m_mutex);
        if (m_bStop)
            break;
        m_wake.wait(lock, [this] { return !m_pQueue->Sleeping(); });
    }
    // Stopped: what was queued before is seen now, under the lock taken.
    while (m_pQueue->RunNext(*m_pFile))
        ReportChange();
}

void CLineStore::ReportChange()
{
    if (m_pFile->Report() == m_lastReport)
        return;
    m_lastReport = m_pFile->Report();
    QMetaObject::invokeMethod(this, [this, report = m_lastReport] { emit Reported(report); }, Qt::QueuedConnection);
}

void CLineStore::Load()
{
    QueueAndWake([this](CLineFile& file) {
        QList<QByteArray> lines = file.Lines();
        QMetaObject::invokeMethod(this, [this, lines = std::move(lines)] { emit Loaded(lines); }, Qt::QueuedConnection);
    });
}

void CLineStore::Clear()
{
    QueueAndWake([](CLineFile& file) { file.Clear(); });
}

void CLineStore::Remove(QList<QByteArray> lines)
{
    QueueAndWake([lines = std::move(lines)](CLineFile& file) { file.Remove(lines); });
}

QString CLineStore::StateHome()
{
    const QString strHome = qEnvironmentVariable("XDG_STATE_HOME");
    if (!strHome.isEmpty() && QDir::isAbsolutePath(strHome))
        return QDir::cleanPath(strHome);
    return QDir::homePath() + QStringLiteral("/.local/state");
}

