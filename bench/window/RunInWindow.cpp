// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "bench/window/RunInWindow.h"

#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "bench/BenchSummary.h"
#include "platform/Dialog.h"

// Polls from a 1 ms timer inside the modal loop until the window is visible, then runs the
// benchmarks there.
void RunBenchmarksInWindow(CDialog& dlg, CBenchSummary& summary)
{
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* pWnd = dlg.GetSafeHwnd();
        if (!pWnd || !pWnd->isVisible())
            return;
        // Stopped first, since a benchmark that processes events would let it fire again and nest
        // a second run.
        timer.stop();
        CSummaryReporter reporter(summary, benchmark::ConsoleReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        dlg.EndDialog(IDOK);
    });
    timer.start(1);
    dlg.DoModal();
}
