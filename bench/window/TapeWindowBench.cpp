// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic-bench-tape-window: opening the tape window over the calculator on
// the offscreen platform, timed from the open to the window painted with
// every entry, for a tape file of 1,000 entries. Each opening is the first
// of its run: a new store reads the file on its thread. The floor is the
// same opening of an empty tape, which reads a file of no entries and paints
// its notice.
//
//   build/vornic-bench-tape-window [--benchmark_filter=...] [--rows=FILE]
#include <memory>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/BenchSummary.h"
#include "bench/window/RunInWindow.h"

#include "core/Tape.h"
#include "core/TapeFile.h"
#include "platform/Resources.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "ui/TapeDlg.h"
#include "ui/TapeLines.h"
#include "ui/VornicDlg.h"
#include "ui/WindowTape.h"

namespace
{
CVornicDlg* g_pDlg = nullptr;

// A state folder whose tape holds nEntries entries such as a lab sheet's.
std::unique_ptr<QTemporaryDir> MakeStateHome(int nEntries)
{
    auto pHome = std::make_unique<QTemporaryDir>();
    const QString strFolder = QDir(pHome->path()).filePath(QString::fromLatin1(TapeFile::kFolderName));
    QDir().mkpath(strFolder);
    QByteArray bytes = TapeLines::Format().header;
    for (int i = 0; i < nEntries; ++i)
    {
        const CTapeEntry entry{ CTapePair::FromTexts(std::to_string(i) + ".25", "0.05"), Operation::Multiply,
                                CTapePair::FromTexts("3.5", "0.1"),
                                CTapePair::FromTexts(std::to_string(i * 3.5 + 0.875), "0.14") };
        bytes += TapeLines::Line(entry) + '\n';
    }
    QFile file(QDir(strFolder).filePath(QString::fromLatin1(TapeFile::kFileName)));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return pHome;
}

void BM_OpenTape(benchmark::State& state, int nEntries)
{
    const std::unique_ptr<QTemporaryDir> pHome = MakeStateHome(nEntries);
    qputenv("XDG_STATE_HOME", pHome->path().toLocal8Bit());
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            CWindowTape tape;
            tape.Store(); // the store made, its file not read
            CTapeDlg dlg(tape, {});
            state.ResumeTiming();
            dlg.Open(g_pDlg);
            // In: every entry listed, or for an empty tape its notice.
            const auto* pList = qobject_cast<QListWidget*>(dlg.GetDlgItem(IDC_TAPE_LIST));
            const auto* pNotice = qobject_cast<QLabel*>(dlg.GetDlgItem(IDC_TAPE_NOTICE));
            while (pList && pNotice && (nEntries > 0 ? pList->count() < nEntries : pNotice->text().isEmpty()))
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // Shown: the offscreen platform has no screen, so the window
            // is painted into an image.
            benchmark::DoNotOptimize(dlg.GetSafeHwnd()->grab());
            state.PauseTiming();
            if (!pList || pList->count() != nEntries)
                state.SkipWithError("the tape window did not list the entries");
        }
        QApplication::processEvents(); // the closed window goes
        state.ResumeTiming();
    }
}

constexpr double kMaxShown = 0.100; // a tape of 1,000 entries on the screen

void RegisterTapeBenchmarks(CBenchSummary& summary)
{
    benchmark::RegisterBenchmark("tape window, empty", BM_OpenTape, 0)->Unit(benchmark::kMillisecond)->Iterations(20);
    benchmark::RegisterBenchmark("tape window, 1,000 entries", BM_OpenTape, Tape::kLength)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    summary.AddTime("window tape of 1,000 entries opened", "tape window, 1,000 entries", "tape window, empty",
                    kMaxShown);
}
} // namespace

int main(int argc, char** argv)
{
    const std::string strRows = TakeRowsArgument(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);
    AfxSetResourceTable(VornicResources());

    CBenchSummary summary;
    RegisterTapeBenchmarks(summary);

    CVornicDlg dlg;
    g_pDlg = &dlg;
    RunBenchmarksInWindow(dlg, summary);
    benchmark::Shutdown();
    return WriteSummaryRows(summary, strRows);
}
