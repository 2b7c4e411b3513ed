// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic-bench-window: key presses in the calculator window on the offscreen
// platform, each with a field text of millions of characters, timed from the
// click (or key) to the repainted window. Prints milliseconds per key;
// --rows=FILE also writes the summary rows for bench/run.
//
//   build/vornic-bench-window [--benchmark_filter=...] [--rows=FILE]
//                             [--figures=FILE] [--floors=FILE]
// --figures writes the figures of this run, --floors reads those of an
// earlier one as floors (the screen-reader rows, bench/run).
#include <cstdio>
#include <fstream>
#include <string>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/BenchSummary.h"
#include "bench/window/RunInWindow.h"

#include "platform/DataExchange.h"
#include "platform/edit/Edit.h"
#include "platform/Resources.h"
#include "res/Resources.h"
#include "res/Keypad.h"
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
    Click(KeypadId(Key::Clear));
    g_pDlg->GetEditCtrl(IDC_VALUE)->SetWindowText(AfxToQString(strValue));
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
        Click(KeypadId(Key::Digit1));
        Repaint();
    }
}

// What a screen reader's bridge does with each event it is sent: it asks
// for the object and turns the texts the event carries into UTF-8 for the
// bus. It is put in place of the real one, so no bus is needed.
void ListenLikeAReader(QAccessibleEvent* pEvent)
{
    QAccessibleInterface* pInterface = pEvent->accessibleInterface();
    switch (pEvent->type())
    {
    case QAccessible::TextUpdated:
    {
        const auto* pUpdate = static_cast<QAccessibleTextUpdateEvent*>(pEvent);
        benchmark::DoNotOptimize(pUpdate->textRemoved().toUtf8());
        benchmark::DoNotOptimize(pUpdate->textInserted().toUtf8());
        break;
    }
    case QAccessible::TextInserted:
        benchmark::DoNotOptimize(static_cast<QAccessibleTextInsertEvent*>(pEvent)->textInserted().toUtf8());
        break;
    case QAccessible::TextRemoved:
        benchmark::DoNotOptimize(static_cast<QAccessibleTextRemoveEvent*>(pEvent)->textRemoved().toUtf8());
        break;
    case QAccessible::TextCaretMoved:
        if (pInterface && pInterface->textInterface())
            benchmark::DoNotOptimize(pInterface->textInterface()->cursorPosition());
        break;
    case QAccessible::ObjectShow:
    case QAccessible::NameChanged:
        if (pInterface)
            benchmark::DoNotOptimize(pInterface->text(QAccessible::Name).toUtf8());
        break;
    default:
        break;
    }
}

// The keypad's "1" as BM_DigitButton, with a screen reader listening or
// without one. Qt 6.4 switches accessibility on only as it starts, so the two
// run in two processes on an accessibility bus (bench/run): "no reader"
// with accessibility off, "reader" with it on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON),
// reading the figure of the first (--floors).
void BM_DigitButtonReader(benchmark::State& state, size_t nLength, bool bListening)
{
    if (QAccessible::isActive() != bListening)
    {
        state.SkipWithError(bListening ? "accessibility is off: run it on an accessibility bus with it on"
                                       : "accessibility is on: run it with accessibility off");
        return;
    }
    const QAccessible::UpdateHandler previous =
        bListening ? QAccessible::installUpdateHandler(ListenLikeAReader) : nullptr;
    ShowValue(std::string(nLength, '7'));
    for (auto _ : state)
    {
        Click(KeypadId(Key::Digit1));
        Repaint();
    }
    if (bListening)
        QAccessible::installUpdateHandler(previous);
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
        Click(KeypadId(Key::Divide));
        Click(KeypadId(Key::Digit3));
        Repaint();
        state.ResumeTiming();
        Click(KeypadId(Key::Equals));
        Repaint();
    }
    if (g_pDlg->GetEngine().GetValueText().size() != strValue.size())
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
    if (g_pDlg->GetEngine().GetValueText().size() != nLength)
        state.SkipWithError("the paste did not arrive whole");
}
constexpr double kMaxKeySmall = 0.020; // a key with 1 MB in a field
constexpr double kMaxKeyLarge = 0.100; // 10 MB or a million places: well under a second
constexpr double kMaxListenedRatio = 2.0; // a key with a screen reader listening, against without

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
    // A screen reader listening costs no more than the key itself again.
    add("window 1 clicked on 10 MB, no reader", BM_DigitButtonReader, size_t{ 10000000 }, false);
    add("window 1 clicked on 10 MB, reader", BM_DigitButtonReader, size_t{ 10000000 }, true);
    summary.AddRatio("window 1 clicked on 10 MB, reader", "window 1 clicked on 10 MB, reader",
                     "window 1 clicked on 10 MB, no reader", kMaxListenedRatio);
    add("window = to 10^6 places", BM_EqualsMillionPlaces);
    summary.AddTime("window = to 10^6 places", "window = to 10^6 places", "window paint on 1 MB", kMaxKeyLarge);
    add("window paste of 10 MB", BM_Paste, size_t{ 10000000 });
    summary.AddTime("window paste of 10 MB", "window paste of 10 MB", "window paint on 10 MB", kMaxKeyLarge);
}
} // namespace

int main(int argc, char** argv)
{
    const std::string strRows = TakeRowsArgument(argc, argv);
    const std::string strFigures = TakeArgument(argc, argv, "figures");
    const std::string strFloors = TakeArgument(argc, argv, "floors");

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window records every "=" on its tape: thousands of keys on
    // megabytes go to a tape of the run's own, not the user's, where they
    // would stay and be read again at every start.
    QTemporaryDir stateHome;
    if (!stateHome.isValid())
    {
        std::fprintf(stderr, "vornic-bench-window: cannot make a folder for the tape in the temporary folder\n");
        return 1;
    }
    qputenv("XDG_STATE_HOME", stateHome.path().toLocal8Bit());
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
    RunBenchmarksInWindow(dlg, summary);
    benchmark::Shutdown();

    if (!strFigures.empty())
    {
        std::ofstream out(strFigures);
        summary.WriteFigures(out);
        if (!out)
            return 1;
    }
    if (!strFloors.empty())
    {
        std::ifstream in(strFloors);
        if (!in)
        {
            std::fprintf(stderr, "vornic-bench-window: cannot read %s\n", strFloors.c_str());
            return 1;
        }
        summary.ReadFigures(in);
    }
    return WriteSummaryRows(summary, strRows);
}
