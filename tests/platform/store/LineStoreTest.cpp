// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The line store: its work on a thread of its own, in the order asked, none
// before the first call, all of it done before the store is gone.
#include <array>
#include <atomic>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/store/LineStore.h"
#include "tests/qtcommon/IdleLoop.h"
#include "tests/platform/store/TapeLines.h"

namespace
{
const QString kName = QString::fromLatin1(TapeFile::kFileName);

QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Entry i's line without the long error texts, for tests that append
// thousands.
QByteArray ShortLine(int i)
{
    return TapeLines::Line({ CTapePair::FromTexts(std::to_string(i), "0.1"), Operation::Add, CTapePair::FromTexts("1", "0"),
                             CTapePair::FromTexts(std::to_string(i + 1), "0.1") });
}

QList<QByteArray> ShortLines(int nFirst, int nEnd)
{
    QList<QByteArray> lines;
    for (int i = nFirst; i < nEnd; ++i)
        lines.append(ShortLine(i));
    return lines;
}

// Counts the copies of it destroyed on another thread than the one that
// made it: the store's.
struct CDestroyedElsewhere
{
    explicit CDestroyedElsewhere(std::atomic<int>& nElsewhere) : pnElsewhere(&nElsewhere), pMaker(QThread::currentThread()) {}
    CDestroyedElsewhere(const CDestroyedElsewhere& other) = default;
    ~CDestroyedElsewhere() { *pnElsewhere += QThread::currentThread() != pMaker; }
    std::atomic<int>* pnElsewhere;
    QThread* pMaker;
};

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

    // The queue holds its work in blocks and wakes a sleeping thread: many
    // appends, pauses long enough for the thread to sleep and short ones
    // that land while it goes to sleep, every one of them in order.
    void KeepsOrderAndWakesThroughPausesOfEveryLength()
    {
        QTemporaryDir dir;
        CLineStore store(dir.path(), kName, TapeLines::Format(), 100000);
        QList<QList<QByteArray>> loads;
        connect(&store, &CLineStore::Loaded, this, [&](const QList<QByteArray>& lines) { loads.append(lines); });
        std::mt19937 random(7);
        constexpr int kLines = 3000;
        for (int i = 0; i < kLines; ++i)
        {
            store.Append([i] { return ShortLine(i); });
            const unsigned nPause = random() % 100;
            if (nPause < 2)
                QThread::msleep(5); // asleep by now
            else if (nPause < 30)
                QThread::usleep(random() % 50);
            if (i == 1000)
                store.Load();
        }
        store.Load();
        QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 2, 10000);
        QCOMPARE(loads[0], ShortLines(0, 1001));
        QCOMPARE(loads[1], ShortLines(0, kLines));

        // A thread long asleep is woken by the next call.
        QThread::msleep(50);
        store.Append([] { return ShortLine(kLines); });
        store.Load();
        QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 3, 10000);
        QCOMPARE(loads[2], ShortLines(0, kLines + 1));
    }

    // A call that lands just as the thread goes to sleep still wakes it:
    // each round's Load is answered, without a later call to wake the
    // thread.
    void AnswersACallMadeAsTheThreadFallsAsleep()
    {
        QTemporaryDir dir;
        CLineStore store(dir.path(), kName, TapeLines::Format(), 100000);
        int nLoads = 0;
        QEventLoop loop;
        connect(&store, &CLineStore::Loaded, this, [&] {
            ++nLoads;
            loop.quit();
        });
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        std::mt19937 random(11);
        for (int i = 0; i < 6000; ++i)
        {
            store.Append([i] { return ShortLine(i); });
            // Busy, so that the Load comes a few microseconds later, at
            // random, about when the append is done.
            QElapsedTimer pause;
            pause.start();
            const qint64 nPause = random() % 40000;
            while (pause.nsecsElapsed() < nPause)
            {
            }
            store.Load();
            timeout.start(2000);
            loop.exec();
            QCOMPARE(nLoads, i + 1);
        }
    }

    // Called from inside an event loop, as a window's key is, the store
    // wakes its sleeping thread once the loop waits for the next event: the
    // line is written with no later call to wake it.
    void WritesACallFromAnEventLoopOnceTheLoopWaits()
    {
        QTemporaryDir dir;
        const QString strPath = QDir(dir.path()).filePath(kName);
        CLineStore store(dir.path(), kName, TapeLines::Format(), 1000);
        store.Append([] { return ShortLine(0); });
        QTRY_COMPARE_WITH_TIMEOUT(ReadAll(strPath), TapeLines::Header() + ShortLine(0) + '\n', 10000);
        QThread::msleep(20); // the thread is asleep
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] { store.Append([] { return ShortLine(1); }); });
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (ReadAll(strPath).count('\n') == 3)
                loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(ReadAll(strPath), TapeLines::Header() + ShortLines(0, 2).join('\n') + '\n');
    }

    // A caller inside an event loop may hold its appends back: the store
    // takes them when the loop waits, before any other call's work, and
    // when it is gone; outside a loop it may not.
    void TakesWhatTheCallerHeldBackWhenTheLoopWaits()
    {
        QTemporaryDir dir;
        const QString strPath = QDir(dir.path()).filePath(kName);
        QList<QByteArray> loaded;
        std::vector<int> held;
        {
            CLineStore store(dir.path(), kName, TapeLines::Format(), 1000);
            connect(&store, &CLineStore::Loaded, this, [&](const QList<QByteArray>& lines) { loaded = lines; });
            store.SetHandOver([&] {
                for (const int i : std::exchange(held, {}))
                    store.Append([i] { return ShortLine(i); });
            });
            auto holdOrAppend = [&](int i) {
                if (store.HoldBack())
                    held.push_back(i);
                else
                    store.Append([i] { return ShortLine(i); });
            };
            holdOrAppend(0);
            QVERIFY(held.empty()); // no loop: appended at once

            // Held back in one event; the file has them once the loop waits.
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                for (int i = 1; i < 4; ++i)
                    holdOrAppend(i);
                QCOMPARE(held.size(), size_t(3));
            });
            QVERIFY(DoneOnceIdle([&] { return ReadAll(strPath) == TapeLines::Header() + ShortLines(0, 4).join('\n') + '\n'; }));

            // A look at the lines in the same event sees those held back.
            QTimer::singleShot(0, &loop, [&] {
                holdOrAppend(4);
                store.Append([] { return ShortLine(5); });
                holdOrAppend(6);
                store.Load();
                QVERIFY(held.empty());
            });
            QVERIFY(DoneOnceIdle([&] { return loaded == ShortLines(0, 7); }));

            // And the store's end takes them too.
            QTimer::singleShot(0, &loop, [&] {
                holdOrAppend(7);
                loop.quit();
            });
            loop.exec();
            QCOMPARE(held.size(), size_t(1));
        }
        QVERIFY(held.empty());
        QCOMPARE(ReadAll(strPath), TapeLines::Header() + ShortLines(0, 8).join('\n') + '\n');
    }

    // A line maker too large for the queue's room is kept aside for it; both
    // kinds run in their order, and are destroyed on the store's thread,
    // where a long entry's texts are freed.
    void RunsAndDestroysLargeAndSmallWorkOnItsThread()
    {
        QTemporaryDir dir;
        std::atomic<int> nElsewhere{ 0 };
        {
            CLineStore store(dir.path(), kName, TapeLines::Format(), 1000);
            for (int i = 0; i < 200; ++i)
            {
                const CDestroyedElsewhere counted(nElsewhere);
                if (i % 3 == 0)
                {
                    std::array<char, 4096> large{};
                    large[0] = '0';
                    store.Append([i, large, counted] { return ShortLine(i + large[0] - '0'); });
                }
                else
                    store.Append([i, counted] { return ShortLine(i); });
            }
        } // and what is still queued is written before the store is gone
        QCOMPARE(ReadAll(QDir(dir.path()).filePath(kName)), TapeLines::Header() + ShortLines(0, 200).join('\n') + '\n');
        QCOMPARE(nElsewhere.load(), 200); // the queued one of each, once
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

    // The queue alone, its thread's side run here: grown by many blocks
    // and drained, grown again past the blocks it keeps, each time every
    // piece of work run once, in order; work left queued is dropped with
    // the queue, never run.
    void QueueRunsInOrderThroughBlocksUsedAgain()
    {
        QTemporaryDir dir;
        CLineFile file(dir.path(), kName, TapeLines::Format(), 10);
        std::vector<int> ran;
        struct NOTE
        {
            std::vector<int>* pRan;
            int n;
            std::string strHeld; // on the heap, for the sanitizers to see a loss
            void operator()(CLineFile&) const { pRan->push_back(n); }
        };
        int nNext = 0;
        std::vector<int> expected;
        {
            CWorkQueue queue;
            for (const int nCount : { 64, 1, 700, 130, 63, 1000 })
            {
                for (int i = 0; i < nCount; ++i, ++nNext)
                {
                    queue.Emplace<NOTE>(&ran, nNext, std::string(40, 'x'));
                    expected.push_back(nNext);
                }
                while (queue.RunNext(file))
                {
                }
                QCOMPARE(ran, expected);
            }
            for (int i = 0; i < 200; ++i)
                queue.Emplace<NOTE>(&ran, -1, std::string(40, 'x'));
            QVERIFY(queue.RunNext(file));
            expected.push_back(-1);
        }
        QCOMPARE(ran, expected);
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
