// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic-bench-window: key presses in the calculator window on the offscreen
// platform, each with a field text of millions of characters, timed from the
// click (or key) to the repainted window. Prints milliseconds per key;
// --rows=FILE also writes the summary rows for bench/run.
//
//   build/vornic-bench-window [--benchmark_filter=...] [--rows=FILE]
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "bench/BenchSummary.h"

#include "platform/Resources.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "ui/VornicDlg.h"

namespace
{
CVornicDlg* g_pDlg = nullptr;

void Click(int nID)
{
    static_cast<QAbstractButton*>(g_pDlg->GetDlgItem(nID))->click();
}

// What the user sees after the key: the whole window painted again. The
// offscreen platform has no screen to repaint, so it is painted into an image.
void Repaint()
{
    benchmark::DoNotOptimize(g_pDlg->GetSafeHwnd()->grab());
}

// A fresh calculator whose value field shows strValue.
void ShowValue(const std::string& strValue)
{
    Click(IDC_CLEAR);
    g_pDlg->m_strValue = strValue;
    g_pDlg->UpdateData(false);
    Repaint();
}

void SendKey(QWidget* pTarget, int nKey, Qt::KeyboardModifiers mods, const QString& strText = {})
{
    QKeyEvent press(QEvent::KeyPress, nKey, mods, strText);
    QApplication::sendEvent(pTarget, &press);
    QKeyEvent release(QEvent::KeyRelease, nKey, mods, strText);
    QApplication::sendEvent(pTarget, &release);
}

// The floor of every figure below: painting the window again, no key.
void BM_RepaintOnly(benchmark::State& state, size_t nLength)
{
    ShowValue(std::string(nLength, '7'));
    for (auto _ : state)
        Repaint();
}

// The keypad's "1" with a value field of nLength characters.
void BM_DigitButton(benchmark::State& state, size_t nLength)
{
    ShowValue(std::string(nLength, '7'));
    for (auto _ : state)
    {
        Click(IDC_DIGIT1);
        Repaint();
    }
}

// "1" typed on the keyboard at the end of a value field of nLength
// characters.
void BM_DigitTyped(benchmark::State& state, size_t nLength)
{
    ShowValue(std::string(nLength, '7'));
    QWidget* pValue = g_pDlg->GetDlgItem(IDC_VALUE);
    pValue->setFocus();
    for (auto _ : state)
    {
        SendKey(pValue, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        Repaint();
    }
}

// 1.000...0 (a million places) ÷ 3 =: a result with a million places.
void BM_EqualsMillionPlaces(benchmark::State& state)
{
    const std::string strValue = "1." + std::string(1000000, '0');
    for (auto _ : state)
    {
        state.PauseTiming();
        ShowValue(strValue);
        Click(IDC_DIVIDE);
        Click(IDC_DIGIT3);
        Repaint();
        state.ResumeTiming();
        Click(IDC_EQUALS);
        Repaint();
    }
    if (g_pDlg->m_strValue.size() != strValue.size())
        state.SkipWithError("the result does not have a million places");
}

// Ctrl+V of a text of nLength characters into the empty value field.
void BM_Paste(benchmark::State& state, size_t nLength)
{
    QApplication::clipboard()->setText(QString(static_cast<qsizetype>(nLength), QChar(u'4')));
    QWidget* pValue = g_pDlg->GetDlgItem(IDC_VALUE);
    for (auto _ : state)
    {
        state.PauseTiming();
        ShowValue({});
        pValue->setFocus();
        state.ResumeTiming();
        SendKey(pValue, Qt::Key_V, Qt::ControlModifier);
        Repaint();
    }
    g_pDlg->UpdateData(true);
    if (g_pDlg->m_strValue.size() != nLength)
        state.SkipWithError("the paste did not arrive whole");
}
constexpr double kMaxKeySmall = 0.020; // a key with 1 MB in a field
constexpr double kMaxKeyLarge = 0.100; // 10 MB or a million places: well under a second

void RegisterWindowBenchmarks(CBenchSummary& summary)
{
    struct
    {
        const char* pszName;
        size_t nLength;
        double dMaxSeconds;
    } sizes[] = { { "1 MB", 1000000, kMaxKeySmall }, { "10 MB", 10000000, kMaxKeyLarge } };
    auto add = [](const std::string& strName, auto fn, auto... args) {
        benchmark::RegisterBenchmark(strName.c_str(), fn, args...)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    for (const auto& size : sizes)
    {
        const std::string strOn = std::string(" on ") + size.pszName;
        const std::string strFloor = "window paint" + strOn;
        add(strFloor, BM_RepaintOnly, size.nLength);
        add("window 1 clicked" + strOn, BM_DigitButton, size.nLength);
        add("window 1 typed" + strOn, BM_DigitTyped, size.nLength);
        summary.AddTime("window 1 clicked" + strOn, "window 1 clicked" + strOn, strFloor, size.dMaxSeconds);
        summary.AddTime("window 1 typed" + strOn, "window 1 typed" + strOn, strFloor, size.dMaxSeconds);
    }
    add("window = to 10^6 places", BM_EqualsMillionPlaces);
    summary.AddTime("window = to 10^6 places", "window = to 10^6 places", "window paint on 1 MB", kMaxKeyLarge);
    add("window paste of 10 MB", BM_Paste, size_t{ 10000000 });
    summary.AddTime("window paste of 10 MB", "window paste of 10 MB", "window paint on 10 MB", kMaxKeyLarge);
}
} // namespace

int main(int argc, char** argv)
{
    const std::string strRows = TakeRowsArgument(argc, argv);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);
    AfxSetResourceTable(VornicResources());

    CBenchSummary summary;
    RegisterWindowBenchmarks(summary);

    CVornicDlg dlg;
    g_pDlg = &dlg;
    // The benchmarks run inside the window's own event loop, once it shows.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* pWnd = dlg.GetSafeHwnd();
        if (!pWnd || !pWnd->isVisible())
            return;
        timer.stop();
        CSummaryReporter reporter(summary, benchmark::ConsoleReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        dlg.EndDialog(IDOK);
    });
    timer.start(1);
    dlg.DoModal();
    benchmark::Shutdown();

    return WriteSummaryRows(summary, strRows);
}
