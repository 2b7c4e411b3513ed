// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The tape's file against a writer process (tape-writer) that is killed
// with SIGKILL at random moments, again and again, and in a folder that
// process may not write.
#include <random>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/platform/store/TapeLines.h"

namespace
{
const QString kName = QString::fromLatin1(TapeFile::kFileName);

QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CTapeRead ReadTape(const QByteArray& bytes)
{
    return TapeFile::Read(std::string_view(bytes.data(), bytes.size()), static_cast<size_t>(bytes.size()) + 1);
}

long long IndexOf(const CTapeEntry& entry)
{
    return std::stoll(entry.first.Text(true));
}

// The numbers after "appended " in the writer's output; -1 for none.
long long LastAppended(const QByteArray& output)
{
    long long nLast = -1;
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("appended "))
            nLast = line.mid(9).toLongLong();
    return nLast;
}

// Until the writer reports entry nIndex written, or two seconds.
void WaitForAppends(const QString& strReport, long long nIndex)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 2000 && LastAppended(ReadAll(strReport)) < nIndex)
        QThread::usleep(500);
}

// Until a line is seen half written (the file grew and does not end with a
// line feed; a big line is written a page at a time), or a second: a kill
// then lands while a line is being written.
void WaitForAHalfWrittenLine(const QString& strPath)
{
    const QByteArray path = QFile::encodeName(strPath);
    QElapsedTimer timer;
    timer.start();
    off_t nLastSize = -1;
    while (timer.elapsed() < 1000)
    {
        struct stat st
        {
        };
        if (stat(path.constData(), &st) != 0 || st.st_size == nLastSize)
            continue;
        const bool bGrew = nLastSize >= 0 && st.st_size > nLastSize;
        nLastSize = st.st_size;
        char chLast = '\n';
        const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0)
        {
            if (pread(fd, &chLast, 1, st.st_size - 1) != 1)
                chLast = '\n';
            close(fd);
        }
        if (bGrew && chLast != '\n')
            return;
    }
}
} // namespace

class CTapeWriterTest : public QObject
{
    Q_OBJECT

private slots:
    // Each round the writer goes on from the newest entry and is killed, a
    // random moment after it wrote a random number of entries or (every
    // other round) as soon as a line is seen half written. After each kill the file holds a run of entries with no gap,
    // ending with the newest one known to be written (before this round, or
    // reported in it) or the one after it (written, not yet reported: the
    // kill came during the write or the trim after it), and at most a
    // cut-short line after them: never anything else.
    void KilledWriterLeavesEveryEntryBeforeTheOneBeingWritten()
    {
        QTemporaryDir dir, reports;
        constexpr int kKeep = 10;
        constexpr int kRounds = 100;
        const unsigned nSeed = std::random_device()();
        qInfo("seed %u", nSeed);
        std::mt19937 random(nSeed);
        long long nNewestBefore = -1;
        int nTorn = 0;
        for (int nRound = 0; nRound < kRounds; ++nRound)
        {
            // What it reports goes straight into a file: a pipe's unread
            // bytes may be dropped with the killed process.
            QProcess writer;
            const QString strReport = reports.filePath(QStringLiteral("round-%1").arg(nRound));
            writer.setStandardOutputFile(strReport);
            writer.start(QStringLiteral(TAPE_WRITER), { dir.path(), QString::number(kKeep), QStringLiteral("1000000") });
            QVERIFY(writer.waitForStarted());
            if (nRound % 2 == 0)
            {
                WaitForAppends(strReport, nNewestBefore + 1 + static_cast<long long>(random() % 12));
                QThread::usleep(random() % 5000);
            }
            else
                WaitForAHalfWrittenLine(dir.filePath(kName));
            writer.kill();
            QVERIFY(writer.waitForFinished());
            const QByteArray output = ReadAll(strReport);
            QVERIFY2(!output.contains("memory"), output.constData());
            const long long nKnown = std::max(nNewestBefore, LastAppended(output));

            const CTapeRead read = ReadTape(ReadAll(dir.filePath(kName)));
            const QByteArray strWhere = "round " + QByteArray::number(nRound) + ", seed " + QByteArray::number(nSeed);
            QVERIFY2(read.rest == TapeRest::None || read.rest == TapeRest::Torn, strWhere);
            nTorn += read.rest == TapeRest::Torn;
            if (read.entries.empty())
            {
                QVERIFY2(nKnown < 0, strWhere);
                continue;
            }
            const long long nFirst = IndexOf(read.entries.front());
            for (size_t i = 0; i < read.entries.size(); ++i)
                QVERIFY2(read.entries[i] == TapeLines::Numbered(nFirst + static_cast<long long>(i)), strWhere);
            const long long nNewest = IndexOf(read.entries.back());
            QVERIFY2(nNewest == nKnown || nNewest == nKnown + 1, strWhere);
            QVERIFY2(static_cast<long long>(read.entries.size()) >= std::min<long long>(nNewest + 1, kKeep), strWhere);
            nNewestBefore = nNewest;
        }
        qInfo("%lld entries written, %d rounds ended on a cut-short line", nNewestBefore + 1, nTorn);
        QVERIFY2(nNewestBefore > 2 * kKeep, "the writer got far enough to trim its file");
        QVERIFY2(nTorn > 0, "some kill landed while a line was being written");
        // Every file kept aside is the tape as it was: entries, then a cut-short line.
        const QStringList kept = QDir(dir.path()).entryList({ QStringLiteral("tape.kept-*") }, QDir::Files);
        QVERIFY(!kept.isEmpty());
        for (const QString& strKept : kept)
            QCOMPARE(ReadTape(ReadAll(dir.filePath(strKept))).rest, TapeRest::Torn);
    }

    // A folder the writer may read but not write: it reads the tape,
    // touches nothing, and keeps what it adds in memory. The writer runs
    // as nobody when the tests run as root, whom no permission stops.
    void KeepsTheTapeInMemoryInAFolderItCannotWrite_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("nEntries");
        QTest::addColumn<QString>("strRest");
        QByteArray good = TapeLines::Header();
        for (int i = 0; i < 3; ++i)
            good += TapeLines::Line(TapeLines::Numbered(i)) + '\n';
        QTest::newRow("a whole tape") << good << 3 << QString();
        QTest::newRow("a cut-short line") << good + "e\t3\t0." << 3 << QStringLiteral("rest %1 ").arg(int(TapeRest::Torn));
        QTest::newRow("no tape yet") << QByteArray() << 0 << QString();
    }

    void KeepsTheTapeInMemoryInAFolderItCannotWrite()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, nEntries);
        QFETCH(QString, strRest);
        QTemporaryDir dir;
        const QString strFolder = dir.filePath(QStringLiteral("kelvaro"));
        QVERIFY(QDir().mkdir(strFolder));
        if (!bytes.isEmpty())
        {
            QFile file(QDir(strFolder).filePath(kName));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(dir.path(), readOnly));
        QVERIFY(QFile::setPermissions(strFolder, readOnly));
        const QStringList before = QDir(strFolder).entryList(QDir::Files);

        QProcess writer;
        if (geteuid() == 0)
            writer.setChildProcessModifier([] {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(99);
            });
        writer.start(QStringLiteral(TAPE_WRITER), { strFolder, QStringLiteral("1000"), QStringLiteral("2") });
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitCode(), 0);
        const QString strOutput = QString::fromUtf8(writer.readAllStandardOutput());
        QVERIFY2(strOutput.contains(QRegularExpression(QStringLiteral("^memory .+$"), QRegularExpression::MultilineOption)),
                 qPrintable(strOutput));
        QVERIFY2(!strOutput.contains(QStringLiteral("appended")), qPrintable(strOutput));
        QVERIFY2(strRest.isEmpty() ? !strOutput.contains(QStringLiteral("rest ")) : strOutput.contains(strRest),
                 qPrintable(strOutput));
        QVERIFY2(strOutput.endsWith(QStringLiteral("lines %1 0 %2\n").arg(nEntries + 2).arg(nEntries + 1)), qPrintable(strOutput));
        QCOMPARE(ReadAll(QDir(strFolder).filePath(kName)), bytes);
        QCOMPARE(QDir(strFolder).entryList(QDir::Files), before);
        QFile::setPermissions(strFolder, readOnly | QFile::WriteOwner);
        QFile::setPermissions(dir.path(), readOnly | QFile::WriteOwner);
    }
};

QTEST_GUILESS_MAIN(CTapeWriterTest)
#include "TapeWriterTest.moc"
