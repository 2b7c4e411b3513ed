// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic-bench-help: F1 in the calculator window on a real X server, timed
// from the key to the manual painted in its help window, which on X11 is
// only after the server has shown it. The floor is F1 without a manual: the
// same key and the same round trip to a modal window, one with nothing to
// read ("Failed to launch help."). The first F1 of the process, with
// everything still to load, is timed on its own before the repeated ones.
//
//   tests/qtcommon/on-xvfb.sh build/vornic-bench-help [--rows=FILE]
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "bench/BenchSummary.h"
#include "bench/window/RunInWindow.h"

#include "platform/Resources.h"
#include "res/Resources.h"
#include "ui/Vornic.h"
#include "ui/VornicDlg.h"

namespace
{
CVornicApp* g_pApp = nullptr;
CVornicDlg* g_pDlg = nullptr;

// Notes the end of the first paint of a window other than the calculator,
// once that whole window has been painted and flushed, and closes it.
class CFirstPaint : public QObject
{
public:
    explicit CFirstPaint(QElapsedTimer& timer) : m_timer(timer) { qApp->installEventFilter(this); }
    ~CFirstPaint() override { qApp->removeEventFilter(this); }

    double m_dSeconds = -1;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        auto* pWidget = qobject_cast<QWidget*>(pObject);
        if (pEvent->type() != QEvent::Paint || !pWidget || m_bSeen || pWidget->window() == g_pDlg->GetSafeHwnd())
            return false;
        m_bSeen = true;
        QWidget* pWindow = pWidget->window();
        QTimer::singleShot(0, pWindow, [this, pWindow] {
            m_dSeconds = static_cast<double>(m_timer.nsecsElapsed()) * 1e-9;
            pWindow->close();
        });
        return false;
    }

private:
    QElapsedTimer& m_timer;
    bool m_bSeen = false;
};

void BM_F1(benchmark::State& state, bool bManual)
{
    g_pApp->m_manualFolders.clear();
    if (!bManual)
        g_pApp->m_manualFolders = { "/nonexistent" };
    QWidget* pWnd = g_pDlg->GetSafeHwnd();
    for (auto _ : state)
    {
        QElapsedTimer timer;
        CFirstPaint paint(timer);
        QWidget* pFocus = pWnd->focusWidget() ? pWnd->focusWidget() : pWnd;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
        timer.start();
        // Returns when the window it opened has closed.
        QApplication::sendEvent(pFocus, &press);
        QApplication::sendEvent(pFocus, &release);
        if (paint.m_dSeconds < 0)
        {
            state.SkipWithError("F1 showed no window");
            break;
        }
        state.SetIterationTime(paint.m_dSeconds);
    }
    g_pApp->m_manualFolders.clear();
}

constexpr double kMaxShown = 0.100; // F1 to the manual on the screen

void RegisterHelpBenchmarks(CBenchSummary& summary)
{
    auto add = [](const char* pszName, bool bManual) {
        return benchmark::RegisterBenchmark(pszName, BM_F1, bManual)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    };
    // Once each, in this order, before anything else has run.
    add("F1 to the box, first", false)->Iterations(1)->Repetitions(1);
    add("F1 to the manual, first", true)->Iterations(1)->Repetitions(1);
    add("F1 to the box", false)->Iterations(20);
    add("F1 to the manual", true)->Iterations(20);
    summary.AddTime("F1 to the manual shown, first time", "F1 to the manual, first", "F1 to the box, first", kMaxShown);
    summary.AddTime("F1 to the manual shown", "F1 to the manual", "F1 to the box", kMaxShown);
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
    RegisterHelpBenchmarks(summary);

    CVornicApp vornicApp;
    g_pApp = &vornicApp;
    CVornicDlg dlg;
    g_pDlg = &dlg;
    RunBenchmarksInWindow(dlg, summary);
    benchmark::Shutdown();
    return WriteSummaryRows(summary, strRows);
}
