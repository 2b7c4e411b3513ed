// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The line file with the tape's format: what it writes, how it keeps to its
// newest lines, what it does with a file it cannot read whole, and with a
// folder or disk it cannot write.
#include <random>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include "tests/platform/store/TapeLines.h"

namespace
{
const QString kName = QString::fromLatin1(TapeFile::kFileName);

QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Lines(long long nFirst, long long nEnd)
{
    QByteArray bytes;
    for (long long i = nFirst; i < nEnd; ++i)
        bytes += TapeLines::Line(TapeLines::Numbered(i)) + '\n';
    return bytes;
}

// The folder's names, the lock file left out.
QStringList Names(const QString& strFolder)
{
    QStringList names = QDir(strFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    names.removeAll(kName + QStringLiteral(".lock"));
    return names;
}
} // namespace

class CLineFileTest : public QObject
{
    Q_OBJECT

private slots:
    void WritesOneLineAnAppendAndReadsThemInTheNextRun()
    {
        QTemporaryDir dir;
        const QString strFolder = dir.filePath(QStringLiteral("state/kelvaro"));
        {
            CLineFile file(strFolder, kName, TapeLines::Format(), 1000);
            QVERIFY(!QDir(strFolder).exists()); // nothing before the first use
            for (int i = 0; i < 3; ++i)
                file.Append(TapeLines::Line(TapeLines::Numbered(i)));
            QCOMPARE(file.Report(), LINE_FILE_REPORT());
        }
        QCOMPARE(ReadAll(QDir(strFolder).filePath(kName)), TapeLines::Header() + Lines(0, 3));
        // The user's own: the folder and the file are nobody else's to read.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(strFolder) & others, QFile::Permissions());
        QCOMPARE(QFile::permissions(QDir(strFolder).filePath(kName)) & others, QFile::Permissions());

        CLineFile again(strFolder, kName, TapeLines::Format(), 1000);
        const QList<QByteArray> expected = Lines(0, 3).chopped(1).split('\n');
        QCOMPARE(again.Lines(), expected);
        again.Clear();
        QVERIFY(again.Lines().isEmpty());
        QCOMPARE(ReadAll(again.Path()), TapeLines::Header());
        QCOMPARE(Names(strFolder), QStringList{ kName });
    }

    // Ten newest kept, the file trimmed once it holds eleven and then twelve.
    void KeepsToTheNewestLines()
    {
        QTemporaryDir dir;
        CLineFile file(dir.path(), kName, TapeLines::Format(), 10);
        for (int i = 0; i < 11; ++i)
            file.Append(TapeLines::Line(TapeLines::Numbered(i)));
        QCOMPARE(ReadAll(file.Path()), TapeLines::Header() + Lines(0, 11));
        file.Append(TapeLines::Line(TapeLines::Numbered(11)));
        QCOMPARE(ReadAll(file.Path()), TapeLines::Header() + Lines(2, 12));
        QCOMPARE(file.Lines(), Lines(2, 12).chopped(1).split('\n'));
        QCOMPARE(Names(dir.path()), QStringList{ kName }); // no new file left behind

        // Lines another program appended meanwhile are kept by the trim.
        QFile other(file.Path());
        QVERIFY(other.open(QIODevice::Append));
        other.write(Lines(12, 13));
        other.close();
        for (int i = 13; i < 14; ++i)
            file.Append(TapeLines::Line(TapeLines::Numbered(i)));
        QCOMPARE(ReadAll(file.Path()), TapeLines::Header() + Lines(2, 14)); // 12 lines: not yet
        file.Append(TapeLines::Line(TapeLines::Numbered(14)));
        QCOMPARE(ReadAll(file.Path()), TapeLines::Header() + Lines(5, 15));
    }

    // Lines are kept by their bytes too: of the newest, those that fit, and
    // always the newest one; the file is trimmed a tenth past that, and the
    // next run reads what fits. Lines 3 and 10 carry 256 KiB each.
    void KeepsToTheBytesOfTheNewestLines()
    {
        QTemporaryDir dir;
        const qsizetype nBudget = 1 << 18;
        const auto line = [](long long i) { return TapeLines::Line(TapeLines::Numbered(i)); };
        CLineFile file(dir.path(), kName, TapeLines::Format(), 1000, nBudget);
        for (int i = 0; i < 3; ++i)
            file.Append(line(i));
        QCOMPARE(file.Lines(), Lines(0, 3).chopped(1).split('\n'));
        file.Append(line(3));
        QCOMPARE(file.Lines(), QList<QByteArray>{ line(3) });
        QCOMPARE(ReadAll(file.Path()), TapeLines::Header() + Lines(0, 4));
        for (int i = 4; i < 7; ++i)
            file.Append(line(i));
        QCOMPARE(file.Lines(), Lines(4, 7).chopped(1).split('\n'));
        {
            CLineFile again(dir.path(), kName, TapeLines::Format(), 1000, nBudget);
            QCOMPARE(again.Lines(), Lines(4, 7).chopped(1).split('\n'));
        }
        file.Append(line(10));
        QCOMPARE(ReadAll(file.Path()), TapeLines::Header() + Lines(10, 11));
        QCOMPARE(file.Lines(), QList<QByteArray>{ line(10) });
        QCOMPARE(Names(dir.path()), QStringList{ kName });
    }

    // The newest of equal lines goes, the others keep their order, a line
    // another program added meanwhile stays, and one not there changes
    // nothing; a folder that cannot be written takes them out of memory.
    void RemovesLinesFromTheFileAsItIsNow()
    {
        QTemporaryDir dir;
        CLineFile file(dir.path(), kName, TapeLines::Format(), 1000);
        const QByteArray twice = TapeLines::Line(TapeLines::Numbered(1));
        for (int i : { 0, 1, 2, 1, 3 })
            file.Append(TapeLines::Line(TapeLines::Numbered(i)));
        QFile other(file.Path());
        QVERIFY(other.open(QIODevice::Append));
        other.write(Lines(4, 5));
        other.close();

        file.Remove({ twice, TapeLines::Line(TapeLines::Numbered(3)), TapeLines::Line(TapeLines::Numbered(9)) });
        QCOMPARE(ReadAll(file.Path()), TapeLines::Header() + Lines(0, 3) + Lines(4, 5));
        QCOMPARE(file.Lines(), Lines(0, 3).chopped(1).split('\n'));
        QCOMPARE(Names(dir.path()), QStringList{ kName });

        const QByteArray before = ReadAll(file.Path());
        file.Remove({ TapeLines::Line(TapeLines::Numbered(9)) });
        QCOMPARE(ReadAll(file.Path()), before);
        file.Remove({ TapeLines::Line(TapeLines::Numbered(0)), twice, TapeLines::Line(TapeLines::Numbered(2)),
                      TapeLines::Line(TapeLines::Numbered(4)) });
        QCOMPARE(ReadAll(file.Path()), TapeLines::Header());
        QVERIFY(file.Lines().isEmpty());

        CLineFile inMemory(QStringLiteral("/proc/no-such-folder/kelvaro"), kName, TapeLines::Format(), 1000);
        inMemory.Append(twice);
        inMemory.Append(TapeLines::Line(TapeLines::Numbered(5)));
        inMemory.Remove({ twice });
        QCOMPARE(inMemory.Lines(), QList<QByteArray>{ TapeLines::Line(TapeLines::Numbered(5)) });
    }

    // What the first use makes of a file that is not all valid: the whole
    // file under a second name, its valid part as the file, lines added
    // after it, and nothing to say the next time.
    void KeepsAsideWhatItCannotRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("nValidLines"); // -1: no header either
        QTest::addColumn<int>("nRest");
        const QByteArray good = TapeLines::Header() + Lines(0, 2);
        QTest::newRow("valid") << good << 2 << 0;
        QTest::newRow("empty") << QByteArray() << -1 << 0;
        QTest::newRow("last line cut short") << good + Lines(2, 3).left(9) << 2 << int(TapeRest::Torn);
        QTest::newRow("a bad byte") << good + "e\t1\xFF" + Lines(2, 3) << 2 << int(TapeRest::Damaged);
        QTest::newRow("a line of a newer version") << good + "n\tnote\n" + Lines(2, 3) << 2 << int(TapeRest::Newer);
        QTest::newRow("a newer version's file") << "kelvaro-tape 2\n" + Lines(0, 1) << -1 << int(TapeRest::Newer);
        QTest::newRow("nulls after a power cut") << good + QByteArray(4096, '\0') << 2 << int(TapeRest::Damaged);
        std::mt19937 random(10);
        QByteArray noise(10 << 20, '\0');
        for (char& ch : noise)
            ch = static_cast<char>(random());
        QTest::newRow("10 MB of random bytes") << noise << -1 << int(TapeRest::Damaged);
    }

    void KeepsAsideWhatItCannotRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, nValidLines);
        QFETCH(int, nRest);
        QTemporaryDir dir;
        const QString strPath = dir.filePath(kName);
        WriteAll(strPath, bytes);
        const QByteArray valid = nValidLines < 0 ? QByteArray() : TapeLines::Header() + Lines(0, nValidLines);
        {
            CLineFile file(dir.path(), kName, TapeLines::Format(), 1000);
            QCOMPARE(file.Lines().size(), qMax(nValidLines, 0));
            QCOMPARE(file.Report().nRest, nRest);
            QVERIFY(!file.Report().bMemoryOnly);
            if (nRest == 0)
            {
                QVERIFY(file.Report().strKeptPath.isEmpty());
                QCOMPARE(ReadAll(strPath), bytes);
            }
            else
            {
                QVERIFY(file.Report().strKeptPath.startsWith(dir.filePath(QStringLiteral("tape.kept-"))));
                QVERIFY(file.Report().strKeptPath.endsWith(QStringLiteral(".txt")));
                QCOMPARE(ReadAll(file.Report().strKeptPath), bytes);
                QCOMPARE(ReadAll(strPath), valid.isEmpty() ? TapeLines::Header() : valid);
            }
            file.Append(TapeLines::Line(TapeLines::Numbered(7)));
        }
        CLineFile next(dir.path(), kName, TapeLines::Format(), 1000);
        QCOMPARE(next.Lines().size(), qMax(nValidLines, 0) + 1);
        QCOMPARE(next.Lines().back(), TapeLines::Line(TapeLines::Numbered(7)));
        QCOMPARE(next.Report(), LINE_FILE_REPORT());
        QCOMPARE(Names(dir.path()).size(), nRest == 0 ? 1 : 2);
    }

    // A line cut short by another program after this one read the file is
    // kept aside before the next line goes in, so that lines never run on.
    void MendsATornLineBeforeAppending()
    {
        QTemporaryDir dir;
        CLineFile file(dir.path(), kName, TapeLines::Format(), 1000);
        file.Append(TapeLines::Line(TapeLines::Numbered(0)));
        QFile other(file.Path());
        QVERIFY(other.open(QIODevice::Append));
        other.write(Lines(1, 2).left(5));
        other.close();
        file.Append(TapeLines::Line(TapeLines::Numbered(2)));
        QCOMPARE(ReadAll(file.Path()), TapeLines::Header() + Lines(0, 1) + Lines(2, 3));
        QCOMPARE(file.Report().nRest, int(TapeRest::Torn));
        QCOMPARE(ReadAll(file.Report().strKeptPath), TapeLines::Header() + Lines(0, 1) + Lines(1, 2).left(5));
    }

    // A folder that cannot be made: the lines live for this run, in memory.
    void KeepsLinesInMemoryWhenTheFolderCannotBeMade()
    {
        QTemporaryDir dir;
        WriteAll(dir.filePath(QStringLiteral("state")), "a file, not a folder");
        CLineFile file(dir.filePath(QStringLiteral("state/kelvaro")), kName, TapeLines::Format(), 2);
        for (int i = 0; i < 3; ++i)
            file.Append(TapeLines::Line(TapeLines::Numbered(i)));
        QVERIFY(file.Report().bMemoryOnly);
        QCOMPARE(file.Report().failure, LINE_FILE_REPORT::Failure::MakeFolder);
        QCOMPARE(file.Report().strFailedPath, dir.filePath(QStringLiteral("state/kelvaro")));
        QCOMPARE(file.Report().strError, QStringLiteral("Not a directory"));
        QCOMPARE(file.Lines(), Lines(1, 3).chopped(1).split('\n'));
    }

    // A full disk (here a limit on the file's size): the part of the line
    // that went in is taken back, and the lines go on in memory.
    void KeepsLinesInMemoryWhenTheDiskIsFull()
    {
        QTemporaryDir dir;
        CLineFile file(dir.path(), kName, TapeLines::Format(), 1000);
        file.Append(TapeLines::Line(TapeLines::Numbered(0)));
        const QByteArray before = ReadAll(file.Path());
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = static_cast<rlim_t>(before.size() + 100);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        file.Append(TapeLines::Line(TapeLines::Numbered(3))); // 256 KB: only 100 bytes fit
        file.Append(TapeLines::Line(TapeLines::Numbered(4)));
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(file.Report().bMemoryOnly);
        QCOMPARE(file.Report().failure, LINE_FILE_REPORT::Failure::Write);
        QCOMPARE(file.Report().strFailedPath, file.Path());
        QCOMPARE(file.Report().strError, QStringLiteral("File too large")); // the system's words
        QCOMPARE(ReadAll(file.Path()), before);
        QCOMPARE(file.Lines().size(), 3);
    }
};

QTEST_GUILESS_MAIN(CLineFileTest)
#include "LineFileTest.moc"
