// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/store/LineStore.h"

#include <QDir>

CLineStore::CLineStore(QString strFolder, QString strName, LINE_FORMAT format, int nKeep, QObject* pParent)
    : QObject(pParent),
      m_pFile(std::make_shared<CLineFile>(std::move(strFolder), std::move(strName), std::move(format), nKeep))
{
    m_thread.setObjectName(QStringLiteral("line store"));
}

CLineStore::~CLineStore()
{
    if (!m_pWorker)
        return;
    // Queued behind the work already waiting, so that all of it is done.
    QMetaObject::invokeMethod(m_pWorker, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    m_thread.wait();
    delete m_pWorker;
}

void CLineStore::StartThread()
{
    m_pWorker = new QObject;
    m_pWorker->moveToThread(&m_thread);
    m_thread.start();
}

template <typename WORK>
void CLineStore::Queue(WORK work)
{
    if (!m_pWorker)
        StartThread();
    // One queued call, and the work moved into it: this is what a key pays.
    QMetaObject::invokeMethod(
        m_pWorker,
        [this, work = std::move(work)]() mutable {
            work(*m_pFile);
            ReportChange();
        },
        Qt::QueuedConnection);
}

void CLineStore::ReportChange()
{
    if (m_pFile->Report() == m_lastReport)
        return;
    m_lastReport = m_pFile->Report();
    QMetaObject::invokeMethod(this, [this, report = m_lastReport] { emit Reported(report); }, Qt::QueuedConnection);
}

void CLineStore::Append(std::function<QByteArray()> makeLine)
{
    Queue([makeLine = std::move(makeLine)](CLineFile& file) { file.Append(makeLine()); });
}

void CLineStore::Load()
{
    Queue([this](CLineFile& file) {
        QList<QByteArray> lines = file.Lines();
        QMetaObject::invokeMethod(this, [this, lines = std::move(lines)] { emit Loaded(lines); }, Qt::QueuedConnection);
    });
}

void CLineStore::Clear()
{
    Queue([](CLineFile& file) { file.Clear(); });
}

void CLineStore::Remove(QList<QByteArray> lines)
{
    Queue([lines = std::move(lines)](CLineFile& file) { file.Remove(lines); });
}

QString CLineStore::StateHome()
{
    const QString strHome = qEnvironmentVariable("XDG_STATE_HOME");
    if (!strHome.isEmpty() && QDir::isAbsolutePath(strHome))
        return QDir::cleanPath(strHome);
    return QDir::homePath() + QStringLiteral("/.local/state");
}

