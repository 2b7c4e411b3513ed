// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CLineFile: a file of lines in a folder that only grows at its end and is
// kept to its newest lines; what a line means is its format's business, not
// this class's. It does its work on the calling thread and blocks on the
// disk: CLineStore (LineStore.h) runs it on a thread of its own.
//
// - Nothing is read before the first call that needs the lines.
// - An append is one write of one whole line (its line feed included), on a
//   file opened for appending each time, so that a process killed at any
//   moment leaves every line before the one being written, and that one at
//   most cut short; the file itself is never lost.
// - Past the newest nKeep lines and a tenth more, the newest nKeep are
//   written to a new file that is renamed over the old one. Lines are kept
//   by their bytes too: of the newest nKeep, only as many as fit in
//   nKeepBytes (and always the newest one), so that lines of many megabytes
//   fill neither the disk nor the memory; the file is trimmed past a tenth
//   more of those as well.
// - On first use, a rest the format does not read (damaged, cut short, of a
//   newer version) is kept aside: the whole file is given a second name
//   beside it (the ".kept-" name in the report) and the valid part is
//   written back as the file. Nothing is ever deleted.
// - A folder or file that cannot be read or written (read-only, a full
//   disk) turns the file into a list in memory for the rest of the run; the
//   report says what failed.
// - Programs that share the file take turns through a lock on a file
//   beside it (".lock" after the name), which stays.
#pragma once

#include <functional>
#include <limits>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// What a format makes of a file's bytes: they are valid up to nValidEnd (a
// first line, the header, and whole lines); nRest is 0 when that is all of
// them, otherwise the format's own code for what the rest is.
struct LINE_SCAN
{
    qsizetype nValidEnd = 0;
    int nRest = 0;
};

struct LINE_FORMAT
{
    QByteArray header; // the first line of a file, with its line feed
    std::function<LINE_SCAN(QByteArrayView)> scan;
};

struct LINE_FILE_REPORT
{
    // The rest of the file at its first use: the format's code (0 for none)
    // and the name that holds the file as it was.
    int nRest = 0;
    QString strKeptPath;
    // The lines live in memory for this run only, since the first of these
    // failed with the file or folder strFailedPath, in the system's words
    // strError.
    enum class Failure
    {
        None,
        MakeFolder,
        Read,
        KeepAside,
        Write,
    };
    bool bMemoryOnly = false;
    Failure failure = Failure::None;
    QString strFailedPath;
    QString strError;

    bool operator==(const LINE_FILE_REPORT& other) const = default;
};

class CLineFile
{
public:
    static constexpr qsizetype kAnyBytes = std::numeric_limits<qsizetype>::max() / 2;

    CLineFile(QString strFolder, QString strName, LINE_FORMAT format, int nKeep, qsizetype nKeepBytes = kAnyBytes);

    // The newest nKeep lines (no line feeds), oldest first: the file's at
    // the first call, which reads and mends it, and those appended since.
    const QList<QByteArray>& Lines();
    // strLine must hold no line feed.
    void Append(const QByteArray& strLine);
    // No lines: the file holds its header alone.
    void Clear();
    // Takes out one line equal to each of lines, the newest such, from the
    // lines and from the file as it is now (another program may have added
    // to it); the rest keep their order. A line that is not there is passed
    // over.
    void Remove(const QList<QByteArray>& lines);

    const LINE_FILE_REPORT& Report() const { return m_report; }
    QString Path() const;

private:
    void Open();
    // Reads the file under the lock and keeps aside what the format does not
    // read; the valid part, or empty with m_report saying why.
    QByteArray ReadAndMend();
    bool KeepAside(const QByteArray& bytes, qsizetype nValidEnd);
    bool Rewrite(const QByteArray& bytes);
    bool WriteLine(const QByteArray& strLine);
    bool Trim();
    // m_nFileLines and m_nFileBytes of a valid part: a header and whole
    // lines, or nothing.
    void CountFile(const QByteArray& validPart);
    void SplitLines(const QByteArray& validPart);
    // Where the lines to keep of a valid part begin (see above).
    qsizetype StartOfKept(const QByteArray& validPart) const;
    bool OverBudget() const;
    void FallBackToMemory(LINE_FILE_REPORT::Failure failure, const QString& strPath, const QString& strError);

    QString m_strFolder;
    QString m_strName;
    LINE_FORMAT m_format;
    qsizetype m_nKeep;
    qsizetype m_nKeepBytes;
    bool m_bOpen = false;
    QList<QByteArray> m_lines;  // the newest m_nKeep
    qsizetype m_nFileLines = 0; // how many the file holds past its header
    qsizetype m_nFileBytes = 0; // and their bytes, line feeds included
    qsizetype m_nLineBytes = 0; // the bytes of m_lines, a line feed each
    LINE_FILE_REPORT m_report;
};
