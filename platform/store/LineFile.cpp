// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/store/LineFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner;

// Another program of ours holds the lock only for one read or write; one
// that hangs longer is not waited for.
constexpr int kLockWaitMs = 10000;

// The turn of this program at the file, taken for as long as it lives if it
// can be. A lock of the kernel's on a file that stays (never renamed or
// deleted): it goes with a program that is killed, where a lock file would
// stay behind. Without it (a folder that cannot be written) there is
// nothing to share anyway.
class CTurn
{
public:
    explicit CTurn(const QString& strPath)
        : m_fd(::open(QFile::encodeName(strPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        for (int nWaited = 0; m_fd >= 0 && flock(m_fd, LOCK_EX | LOCK_NB) != 0 && nWaited < kLockWaitMs; nWaited += 10)
            QThread::msleep(10);
    }
    ~CTurn()
    {
        if (m_fd >= 0)
            ::close(m_fd); // and with it the lock
    }
    CTurn(const CTurn&) = delete;
    CTurn& operator=(const CTurn&) = delete;

private:
    int m_fd;
};

// A name beside strPath that nothing has: tape.txt becomes
// tape.kept-20261225-235900.txt, then tape.kept-20261225-235900-2.txt.
QString KeptPath(const QString& strPath)
{
    const QFileInfo info(strPath);
    const QString strStamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString strSuffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1;; ++n)
    {
        const QString strName = info.completeBaseName() + QStringLiteral(".kept-") + strStamp +
                                (n > 1 ? QLatin1Char('-') + QString::number(n) : QString()) + strSuffix;
        const QString strKept = info.dir().filePath(strName);
        if (!QFileInfo::exists(strKept))
            return strKept;
    }
}

// A second name for the same file where the file system has them, so
// that nothing is copied and the file never goes missing; a copy elsewhere.
bool LinkOrCopy(const QString& strFrom, const QString& strTo, QString& strError)
{
    std::error_code error;
    std::filesystem::create_hard_link(QFile::encodeName(strFrom).toStdString(),
                                      QFile::encodeName(strTo).toStdString(), error);
    if (!error)
        return true;
    QFile file(strFrom);
    if (file.copy(strTo))
        return true;
    strError = QString::fromLocal8Bit(error.message());
    return false;
}
} // namespace

CLineFile::CLineFile(QString strFolder, QString strName, LINE_FORMAT format, int nKeep, qsizetype nKeepBytes)
    : m_strFolder(std::move(strFolder)), m_strName(std::move(strName)), m_format(std::move(format)),
      m_nKeep(nKeep > 0 ? nKeep : 1), m_nKeepBytes(std::clamp<qsizetype>(nKeepBytes, 1, kAnyBytes))
{
}

QString CLineFile::Path() const
{
    return QDir(m_strFolder).filePath(m_strName);
}

const QList<QByteArray>& CLineFile::Lines()
{
    if (!m_bOpen)
        Open();
    return m_lines;
}

void CLineFile::Append(const QByteArray& strLine)
{
    if (!m_bOpen)
        Open();
    m_lines.append(strLine);
    m_nLineBytes += strLine.size() + 1;
    while (m_lines.size() > 1 && (m_lines.size() > m_nKeep || m_nLineBytes > m_nKeepBytes))
        m_nLineBytes -= m_lines.takeFirst().size() + 1;
    if (m_report.bMemoryOnly)
        return;
    const CTurn turn(Path() + QStringLiteral(".lock"));
    if (!WriteLine(strLine))
        return;
    ++m_nFileLines;
    m_nFileBytes += strLine.size() + 1;
    if (OverBudget())
        Trim();
}

bool CLineFile::OverBudget() const
{
    return m_nFileLines > m_nKeep + (m_nKeep + 9) / 10 ||
           (m_nFileLines > 1 && m_nFileBytes > m_nKeepBytes + (m_nKeepBytes + 9) / 10);
}

void CLineFile::Clear()
{
    if (!m_bOpen)
        Open();
    m_lines.clear();
    m_nLineBytes = 0;
    if (m_report.bMemoryOnly)
        return;
    const CTurn turn(Path() + QStringLiteral(".lock"));
    if (Rewrite(m_format.header))
        m_nFileLines = m_nFileBytes = 0;
}

namespace
{
// Takes the newest line equal to line out of lines; false when none is.
bool TakeNewest(QList<QByteArray>& lines, const QByteArray& line)
{
    const qsizetype n = lines.lastIndexOf(line);
    if (n < 0)
        return false;
    lines.removeAt(n);
    return true;
}
} // namespace

void CLineFile::Remove(const QList<QByteArray>& lines)
{
    if (!m_bOpen)
        Open();
    for (const QByteArray& line : lines)
        if (TakeNewest(m_lines, line))
            m_nLineBytes -= line.size() + 1;
    if (m_report.bMemoryOnly)
        return;
    const CTurn turn(Path() + QStringLiteral(".lock"));
    const QByteArray valid = ReadAndMend();
    if (m_report.bMemoryOnly || valid.isEmpty())
        return;
    const qsizetype nHeaderEnd = valid.indexOf('\n') + 1;
    QList<QByteArray> fileLines = valid.sliced(nHeaderEnd).split('\n');
    fileLines.removeLast(); // after the last line feed
    bool bTaken = false;
    for (const QByteArray& line : lines)
        bTaken = TakeNewest(fileLines, line) || bTaken;
    if (!bTaken)
        return;
    QByteArray bytes = m_format.header;
    for (const QByteArray& line : fileLines)
        bytes += line + '\n';
    if (Rewrite(bytes))
        CountFile(bytes);
}

void CLineFile::Open()
{
    m_bOpen = true;
    // The folder is private, as the user's state is; its parents are made
    // as any other program would.
    const std::filesystem::path folder(QFile::encodeName(m_strFolder).toStdString());
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
    {
        std::filesystem::create_directories(folder.parent_path(), error);
        if (!error && std::filesystem::create_directory(folder, error))
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
        if (error)
        {
            FallBackToMemory(LINE_FILE_REPORT::Failure::MakeFolder, m_strFolder,
                             QString::fromLocal8Bit(error.message()));
            return;
        }
    }
    const CTurn turn(Path() + QStringLiteral(".lock"));
    SplitLines(ReadAndMend());
}

QByteArray CLineFile::ReadAndMend()
{
    QFile file(Path());
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
    {
        FallBackToMemory(LINE_FILE_REPORT::Failure::Read, Path(), file.errorString());
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
    {
        FallBackToMemory(LINE_FILE_REPORT::Failure::Read, Path(), file.errorString());
        return {};
    }
    file.close();
    LINE_SCAN scan = m_format.scan(bytes);
    scan.nValidEnd = std::clamp<qsizetype>(scan.nValidEnd, 0, bytes.size());
    if (scan.nValidEnd == bytes.size() && scan.nRest == 0)
        return bytes;
    m_report.nRest = scan.nRest != 0 ? scan.nRest : -1;
    KeepAside(bytes, scan.nValidEnd);
    return bytes.left(scan.nValidEnd);
}

bool CLineFile::KeepAside(const QByteArray& bytes, qsizetype nValidEnd)
{
    const QString strKept = KeptPath(Path());
    QString strError;
    if (!LinkOrCopy(Path(), strKept, strError))
    {
        FallBackToMemory(LINE_FILE_REPORT::Failure::KeepAside, strKept, strError);
        return false;
    }
    m_report.strKeptPath = strKept;
    return Rewrite(nValidEnd > 0 ? bytes.left(nValidEnd) : m_format.header);
}

bool CLineFile::Rewrite(const QByteArray& bytes)
{
    // A new file renamed over the old: a crash leaves one or the other.
    QSaveFile file(Path());
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    FallBackToMemory(LINE_FILE_REPORT::Failure::Write, Path(), file.errorString());
    return false;
}

bool CLineFile::WriteLine(const QByteArray& strLine)
{
    QFile file(Path());
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered, kPrivate))
    {
        FallBackToMemory(LINE_FILE_REPORT::Failure::Write, Path(), file.errorString());
        return false;
    }
    const qint64 nSize = file.size();
    QByteArray bytes;
    if (nSize == 0)
        bytes = m_format.header;
    else
    {
        // Another program killed while it wrote: its rest goes aside first.
        char chLast = 0;
        if (!file.seek(nSize - 1) || !file.getChar(&chLast))
        {
            FallBackToMemory(LINE_FILE_REPORT::Failure::Read, Path(), file.errorString());
            return false;
        }
        if (chLast != '\n')
        {
            file.close();
            m_nFileLines = 0;
            const QByteArray valid = ReadAndMend();
            if (m_report.bMemoryOnly)
                return false;
            CountFile(valid);
            return WriteLine(strLine);
        }
    }
    bytes += strLine;
    bytes += '\n';
    // One write: the line goes in whole, or (killed in the middle of it)
    // cut short at the end of the file.
    const qint64 nWritten = file.write(bytes);
    if (nWritten == bytes.size())
        return true;
    // Cut short (a full disk): the rest once more, for the system's reason,
    // or in the rare case that it goes in after all.
    if (nWritten >= 0 && file.write(bytes.constData() + nWritten, bytes.size() - nWritten) == bytes.size() - nWritten)
        return true;
    const QString strError = file.errorString();
    file.resize(nSize); // a full disk: take back what part of the line went in
    FallBackToMemory(LINE_FILE_REPORT::Failure::Write, Path(), strError);
    return false;
}

bool CLineFile::Trim()
{
    // The file as it is now: another program may have added to it.
    const QByteArray valid = ReadAndMend();
    if (m_report.bMemoryOnly)
        return false;
    QByteArray bytes = m_format.header;
    bytes += QByteArrayView(valid).sliced(StartOfKept(valid));
    if (!Rewrite(bytes))
        return false;
    CountFile(bytes);
    return true;
}

qsizetype CLineFile::StartOfKept(const QByteArray& validPart) const
{
    const qsizetype nHeaderEnd = validPart.indexOf('\n') + 1;
    qsizetype nStart = validPart.size();
    for (qsizetype n = 0; n < m_nKeep && nStart > nHeaderEnd; ++n)
    {
        const qsizetype nLineStart = validPart.lastIndexOf('\n', nStart - 2) + 1;
        if (n > 0 && validPart.size() - nLineStart > m_nKeepBytes)
            break;
        nStart = nLineStart;
    }
    return nStart;
}

void CLineFile::CountFile(const QByteArray& validPart)
{
    if (validPart.isEmpty())
    {
        m_nFileLines = m_nFileBytes = 0;
        return;
    }
    m_nFileLines = validPart.count('\n') - 1;
    m_nFileBytes = validPart.size() - (validPart.indexOf('\n') + 1);
}

void CLineFile::SplitLines(const QByteArray& validPart)
{
    m_lines.clear();
    m_nLineBytes = 0;
    CountFile(validPart);
    if (validPart.isEmpty())
        return;
    qsizetype nStart = StartOfKept(validPart);
    m_nLineBytes = validPart.size() - nStart;
    for (qsizetype nEnd; nStart < validPart.size(); nStart = nEnd + 1)
    {
        nEnd = validPart.indexOf('\n', nStart);
        m_lines.append(validPart.sliced(nStart, nEnd - nStart));
    }
}

void CLineFile::FallBackToMemory(LINE_FILE_REPORT::Failure failure, const QString& strPath, const QString& strError)
{
    if (m_report.bMemoryOnly)
        return; // the first cause is the one to tell
    m_report.bMemoryOnly = true;
    m_report.failure = failure;
    m_report.strFailedPath = strPath;
    m_report.strError = strError;
}
