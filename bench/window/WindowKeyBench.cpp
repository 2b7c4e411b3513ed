// Key presses in the calculator window on the offscreen platform, each with
// a field text of millions of characters, timed from the click (or key) to
// the repainted window. Prints milliseconds per key.
//
//   build/bench_window_keys [--benchmark_filter=...]
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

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
void BM_RepaintOnly(benchmark::State& state)
{
    ShowValue(std::string(static_cast<size_t>(state.range(0)), '7'));
    for (auto _ : state)
        Repaint();
}
BENCHMARK(BM_RepaintOnly)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The keypad's "1" with a value field of state.range(0) characters.
void BM_DigitButton(benchmark::State& state)
{
    ShowValue(std::string(static_cast<size_t>(state.range(0)), '7'));
    for (auto _ : state)
    {
        Click(IDC_DIGIT1);
        Repaint();
    }
}
BENCHMARK(BM_DigitButton)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// "1" typed on the keyboard at the end of a value field of state.range(0)
// characters.
void BM_DigitTyped(benchmark::State& state)
{
    ShowValue(std::string(static_cast<size_t>(state.range(0)), '7'));
    QWidget* pValue = g_pDlg->GetDlgItem(IDC_VALUE);
    pValue->setFocus();
    for (auto _ : state)
    {
        SendKey(pValue, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        Repaint();
    }
}
BENCHMARK(BM_DigitTyped)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime();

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
BENCHMARK(BM_EqualsMillionPlaces)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ctrl+V of a text of state.range(0) characters into the empty value field.
void BM_Paste(benchmark::State& state)
{
    QApplication::clipboard()->setText(QString(static_cast<qsizetype>(state.range(0)), QChar(u'4')));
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
    if (g_pDlg->m_strValue.size() != static_cast<size_t>(state.range(0)))
        state.SkipWithError("the paste did not arrive whole");
}
BENCHMARK(BM_Paste)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);
    AfxSetResourceTable(VornicResources());

    CVornicDlg dlg;
    g_pDlg = &dlg;
    // The benchmarks run inside the window's own event loop, once it shows.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* pWnd = dlg.GetSafeHwnd();
        if (!pWnd || !pWnd->isVisible())
            return;
        timer.stop();
        benchmark::RunSpecifiedBenchmarks();
        dlg.EndDialog(IDOK);
    });
    timer.start(1);
    dlg.DoModal();
    benchmark::Shutdown();
    return 0;
}
