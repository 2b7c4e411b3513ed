// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The line store: its work on a thread of its own, in the order asked, none
// before the first call, all of it done before the store is gone.
#include <atomic>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/store/LineStore.h"
#include "tests/platform/store/TapeLines.h"

namespace
{
const QString kName = QString::fromLatin1(TapeFile::kFileName);

QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QByteArray> Numbered(int nFirst, int nEnd)
{
    QList<QByteArray> lines;
    for (int i = nFirst; i < nEnd; ++i)
        lines.append(TapeLines::Line(TapeLines::Numbered(i)));
    return lines;
}
} // namespace

class CLineStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void WorksOnItsOwnThreadInOrder()
    {
        QTemporaryDir dir;
        const QString strFolder = dir.filePath(QStringLiteral("kelvaro"));
        std::atomic<int> nOnCaller{ 0 };
        QThread* pCaller = QThread::currentThread();
        auto append = [&](CLineStore& store, int i) {
            store.Append([i, pCaller, &nOnCaller] {
                nOnCaller += QThread::currentThread() == pCaller;
                return TapeLines::Line(TapeLines::Numbered(i));
            });
        };
        {
            CLineStore store(strFolder, kName, TapeLines::Format(), 1000);
            QList<QList<QByteArray>> loads;
            connect(&store, &CLineStore::Loaded, this, [&](const QList<QByteArray>& lines) { loads.append(lines); });
            QTest::qWait(20);
            QVERIFY(!QDir(strFolder).exists()); // no file, and no thread either, before the first call
            for (int i = 0; i < 30; ++i)
                append(store, i);
            store.Load();
            for (int i = 30; i < 40; ++i)
                append(store, i);
            QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 1, 10000);
            QCOMPARE(loads[0], Numbered(0, 30));
            store.Remove(Numbered(35, 37));
            store.Load();
            QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 2, 10000);
            QCOMPARE(loads[1], Numbered(0, 35) + Numbered(37, 40));
            QCOMPARE(ReadAll(QDir(strFolder).filePath(kName)),
                     TapeLines::Header() + (Numbered(0, 35) + Numbered(37, 40)).join('\n') + '\n');
            store.Clear();
            for (int i = 40; i < 45; ++i)
                append(store, i);
        } // gone at once: the five appends queued last are written first
        QCOMPARE(ReadAll(QDir(strFolder).filePath(kName)), TapeLines::Header() + Numbered(40, 45).join('\n') + '\n');
        QCOMPARE(nOnCaller.load(), 0);
    }

    void ReportsWhatItKeptAsideOnce()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(kName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TapeLines::Header() + Numbered(0, 2).join('\n') + "\n#rubbish\n");
        file.close();
        CLineStore store(dir.path(), kName, TapeLines::Format(), 1000);
        QList<LINE_FILE_REPORT> reports;
        QList<QList<QByteArray>> loads;
        connect(&store, &CLineStore::Reported, this, [&](const LINE_FILE_REPORT& report) { reports.append(report); });
        connect(&store, &CLineStore::Loaded, this, [&](const QList<QByteArray>& lines) { loads.append(lines); });
        store.Load();
        store.Append([] { return TapeLines::Line(TapeLines::Numbered(2)); });
        store.Load();
        QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 2, 10000);
        QCOMPARE(loads[0], Numbered(0, 2));
        QCOMPARE(loads[1], Numbered(0, 3));
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].nRest, int(TapeRest::Damaged));
        QVERIFY(QFile::exists(reports[0].strKeptPath));
        QVERIFY(!reports[0].bMemoryOnly);
    }

    void StateHomeFollowsXdg_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        const QString strDefault = QDir::homePath() + QStringLiteral("/.local/state");
        QTest::newRow("set") << QByteArray("/var/tmp/state/") << QStringLiteral("/var/tmp/state");
        QTest::newRow("empty") << QByteArray("") << strDefault;
        QTest::newRow("relative: ignored, as the base directory rules say") << QByteArray("state") << strDefault;
    }

    void StateHomeFollowsXdg()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        const QByteArray old = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", value);
        const QString strHome = CLineStore::StateHome();
        qputenv("XDG_STATE_HOME", old);
        QCOMPARE(strHome, expected);
    }
};

QTEST_GUILESS_MAIN(CLineStoreTest)
#include "LineStoreTest.moc"
