// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The process the store's tests kill: tape-writer FOLDER KEEP COUNT opens
// the tape in FOLDER (keeping KEEP entries), goes on from its newest entry
// and appends COUNT numbered ones, and tells on standard output, unbuffered,
// what it found and each entry once it is written:
//     rest N KEPT-PATH     what the first use kept aside (N the rest's code)
//     appended I           entry I is in the file
//     memory N PATH: WHY   the tape lives in memory from here on: what
//                          failed (N), with which file or folder, and why
//     lines N FIRST LAST   at the end: the entries it holds
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "tests/platform/store/TapeLines.h"

namespace
{
void Say(const std::string& str)
{
    const std::string strLine = str + "\n";
    if (write(STDOUT_FILENO, strLine.data(), strLine.size()) != static_cast<ssize_t>(strLine.size()))
        std::_Exit(2);
}

long long IndexOf(const QByteArray& strLine)
{
    CTapeEntry entry;
    if (TapeFile::ReadLine(std::string_view(strLine.data(), strLine.size()), entry) != TapeFile::LineKind::Entry)
        std::_Exit(3);
    return std::stoll(entry.first.Text(true));
}

void SayReport(const LINE_FILE_REPORT& report, bool& bToldMemory)
{
    if (report.bMemoryOnly && !bToldMemory)
    {
        Say("memory " + std::to_string(static_cast<int>(report.failure)) + " " + report.strFailedPath.toStdString() + ": " +
            report.strError.toStdString());
        bToldMemory = true;
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: tape-writer FOLDER KEEP COUNT\n");
        return 1;
    }
    CLineFile file(QString::fromLocal8Bit(argv[1]), QString::fromLatin1(TapeFile::kFileName), TapeLines::Format(), std::atoi(argv[2]));
    const QList<QByteArray>& lines = file.Lines();
    bool bToldMemory = false;
    if (file.Report().nRest != 0)
        Say("rest " + std::to_string(file.Report().nRest) + " " + file.Report().strKeptPath.toStdString());
    SayReport(file.Report(), bToldMemory);
    const long long nNext = lines.isEmpty() ? 0 : IndexOf(lines.back()) + 1;
    for (long long i = nNext; i < nNext + std::atoll(argv[3]); ++i)
    {
        file.Append(TapeLines::Line(TapeLines::Numbered(i)));
        SayReport(file.Report(), bToldMemory);
        if (!file.Report().bMemoryOnly)
            Say("appended " + std::to_string(i));
    }
    Say("lines " + std::to_string(lines.size()) + " " + (lines.isEmpty() ? "-" : std::to_string(IndexOf(lines.front()))) +
        " " + (lines.isEmpty() ? "-" : std::to_string(IndexOf(lines.back()))));
    return 0;
}
