// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic-bench-store: what the tape costs. A key with the window's recorder
// beside the same key recording nowhere; on the key's thread, taking an
// entry (its texts moved in, the result kept as its pair) and queueing it
// on the line store; on the store's thread, writing its line and appending
// it to the file. The tape is kept in a folder of the run's own
// ($XDG_STATE_HOME). Google Benchmark's own flags work; --rows=FILE writes
// the summary rows for bench/run.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include "bench/BenchSummary.h"
#include "bench/KeyPress.h"
#include "core/TapeFile.h"
#include "platform/store/LineStore.h"
#include "ui/TapeLines.h"
#include "ui/WindowTape.h"

namespace
{
constexpr int kFixedIterations = 20; // for a state that takes long to put back
constexpr int kQueueIterations = 5000;
constexpr size_t kFieldSize = 10000000;
constexpr double kMaxCapture = 1e-6;
constexpr double kMaxQueue = 5e-6; // a key in the window takes 300 us and more
constexpr double kMaxAppend = 1e-3;
constexpr double kMaxRecordingRatio = 1.1;
// Each key after a pause long enough for the store's thread to write the
// last line and sleep.
constexpr int kPausedKeys = 1000;
constexpr auto kIdle = std::chrono::milliseconds(1);
// Keys back to back, as a fast typist's or a held key's come before the
// loop is idle, and then a pause: the queue is drained between two bursts,
// so that its blocks are used again, and a burst stays within one.
constexpr int kKeysInABurst = 32;
constexpr int kBursts = 400;
// A 10 MB entry's line takes the store longer than the key: a few of them.
constexpr int kFieldKeys = 10;
constexpr int kFieldRepetitions = 3;

// The window's thread between two keys: its event loop waits for the next
// event, and the store's thread, woken as the loop is about to wait, writes
// what the keys queued and sleeps. The loop waits until the store says it is
// done (a look at the lines, queued after them), and then a while more.
struct IDLE_LOOP
{
    void operator()(CWindowTape& tape) const
    {
        QEventLoop loop;
        const QMetaObject::Connection loaded =
            QObject::connect(&tape.Store(), &CLineStore::Loaded, &loop, &QEventLoop::quit);
        tape.Store().Load();
        loop.exec();
        QObject::disconnect(loaded);
        QTimer::singleShot(kIdle, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

// A tape of its own for each run, so that none reads another's lines; the
// window's tape is made in $XDG_STATE_HOME.
class CStateHome
{
public:
    CStateHome() { qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.path())); }

private:
    QTemporaryDir m_dir;
};

// The window's tape with its store's thread already running, as it is
// after the window's first entry: starting it is not a key's cost.
class CRunningTape : public CWindowTape
{
public:
    CRunningTape() { Store().Load(); }
};

// "=" on keyed texts recording to the window's tape, or to nobody, inside
// the event loop as the window's keys are: what the key itself pays, since
// the store's thread is woken once the loop is idle. The keys come in
// bursts, and between two the loop is idle, the store writes the lines and
// sleeps, as between a user's keys; the row that does not record runs the
// same pattern, its store looking at the lines.
void KeyEquals(benchmark::State& state, bool bRecording)
{
    const CStateHome home;
    KeyPress::EqualsInBursts<CRunningTape>(state, bRecording, kKeysInABurst, IDLE_LOOP{});
}

// The same keys as a person types them, each after a pause: the key runs
// on colder caches, and more so where the store's thread ran.
void KeyEqualsAfterAPause(benchmark::State& state, bool bRecording)
{
    const CStateHome home;
    KeyPress::EqualsInBursts<CRunningTape>(state, bRecording, 1, IDLE_LOOP{});
}

// Waking a thread that sleeps on a condition variable: what the window's
// thread pays once a key has been handled, and what a key outside an event
// loop pays itself.
void WakeASleepingThread(benchmark::State& state)
{
    std::mutex mutex;
    std::condition_variable wake;
    bool bWoken = false, bStop = false;
    std::thread sleeper([&] {
        std::unique_lock lock(mutex);
        while (!bStop)
        {
            wake.wait(lock, [&] { return bWoken || bStop; });
            bWoken = false;
        }
    });
    for (auto _ : state)
    {
        state.PauseTiming();
        std::this_thread::sleep_for(kIdle);
        state.ResumeTiming();
        {
            const std::lock_guard lock(mutex);
            bWoken = true;
        }
        wake.notify_one();
    }
    {
        const std::lock_guard lock(mutex);
        bStop = true;
    }
    wake.notify_one();
    sleeper.join();
}

void KeyOnField(benchmark::State& state, const KeyPress::SCENARIO* pScenario, const KEYDEF* pKey, bool bRecording)
{
    const CStateHome home;
    KeyPress::PressOnScenario<CRunningTape>(state, pScenario, pKey, true, bRecording, IDLE_LOOP{});
}

// The keys that complete an operation on keyed texts and on a 10 MB field,
// recording to the window's tape beside recording nowhere. On the 10 MB
// field the store's thread has written each line before the next key, as
// it has when a person presses them.
void RegisterKeys(CBenchSummary& summary)
{
    for (const bool bRecording : { false, true })
    {
        const char* pszRecording = bRecording ? ", recording" : "";
        benchmark::RegisterBenchmark((std::string("tape key = on keyed texts") + pszRecording).c_str(), KeyEquals,
                                     bRecording)
            ->UseManualTime()
            ->Iterations(kBursts);
        benchmark::RegisterBenchmark((std::string("tape key = after a pause") + pszRecording).c_str(),
                                     KeyEqualsAfterAPause, bRecording)
            ->UseManualTime()
            ->Iterations(kPausedKeys);
    }
    summary.AddRatio("tape key = recording / not, keyed texts", "tape key = on keyed texts, recording",
                     "tape key = on keyed texts", kMaxRecordingRatio);
    summary.AddFigure("tape key = recording / not, after a pause", "tape key = after a pause, recording",
                      "tape key = after a pause");
    benchmark::RegisterBenchmark("tape wake of the sleeping store", WakeASleepingThread)->Iterations(kPausedKeys);
    summary.AddFigure("tape wake of the sleeping store", "tape wake of the sleeping store", "");

    static const KeyPress::SCENARIO field = KeyPress::MakeFieldScenario("10 MB field", kFieldSize);
    for (const char* pszKey : { "=", "+" })
    {
        const std::string strName = std::string("tape key ") + pszKey + " on 10 MB field";
        const KEYDEF* pKey = &KeyPress::KeyNamed(pszKey);
        for (const bool bRecording : { false, true })
            benchmark::RegisterBenchmark((strName + (bRecording ? ", recording" : "")).c_str(), KeyOnField, &field,
                                         pKey, bRecording)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(kFieldKeys)
                ->Repetitions(kFieldRepetitions);
        summary.AddRatio(std::string("tape key ") + pszKey + " recording / not, 10 MB field", strName + ", recording",
                         strName, kMaxRecordingRatio);
    }
}

CUncertain Parsed(std::string_view strValue, std::string_view strError)
{
    CUncertain u;
    u.Parse(strValue, strError);
    return u;
}

// What "=" would hand over: the first pair's texts, kept since the
// operation key, the second's moved out of the display texts, the result.
struct CAPTURE
{
    CTapePair first;
    std::string strValue;
    std::string strError;
    CUncertain result;
};

// Taking the entry from keyed texts; they are short, so putting them back
// is timed too.
void CaptureKeyed(benchmark::State& state)
{
    CAPTURE capture{ CTapePair::FromTexts("12.5", "0.3"), "4", "0", Parsed("12.5", "0.3").Multiply(Parsed("4", "0")) };
    for (auto _ : state)
    {
        CTapeEntry entry{ capture.first, Operation::Multiply,
                          CTapePair::FromTexts(std::move(capture.strValue), std::move(capture.strError)),
                          CTapePair::FromResult(capture.result) };
        benchmark::DoNotOptimize(&entry);
        capture.strValue = "4";
        capture.strError = "0";
    }
}

// Taking the entry when the second pair's value is a 10 MB text; putting
// the text back, and letting the entry go, are not timed.
void CaptureField(benchmark::State& state)
{
    const std::string strField = "0." + std::string(kFieldSize - 2, '3');
    CAPTURE capture{ CTapePair::FromTexts("2", ""), strField, "0.1", Parsed("2", "").Add(Parsed("0.3", "0.1")) };
    std::optional<CTapeEntry> entry;
    for (auto _ : state)
    {
        entry.emplace(capture.first, Operation::Add,
                      CTapePair::FromTexts(std::move(capture.strValue), std::move(capture.strError)),
                      CTapePair::FromResult(capture.result));
        benchmark::DoNotOptimize(&*entry);
        state.PauseTiming();
        entry.reset();
        capture.strValue = strField;
        capture.strError = "0.1";
        state.ResumeTiming();
    }
}

CTapeEntry KeyedEntry(std::string strOperand)
{
    return { CTapePair::FromTexts("12.5", "0.3"), Operation::Multiply, CTapePair::FromTexts(std::move(strOperand), "0"),
             CTapePair::FromResult(Parsed("12.5", "0.3").Multiply(Parsed("4", "0"))) };
}

// Queueing an entry on the store, whose thread writes it meanwhile.
void QueueEntry(benchmark::State& state)
{
    QTemporaryDir dir;
    // An entry of its own each time, as the keys make them.
    std::vector<CTapeEntry> entries;
    for (int i = 0; i < kQueueIterations; ++i)
        entries.push_back(KeyedEntry(std::to_string(i)));
    size_t i = 0;
    {
        CLineStore store(dir.path(), QString::fromLatin1(TapeFile::kFileName), TapeLines::Format(), 1000);
        for (auto _ : state)
            store.Append([entry = entries[i++ % entries.size()]] { return TapeLines::Line(entry); });
    } // waits for the writes, after the timed loop
}

// Queueing an empty piece of work on another thread: the least a queue costs.
void QueueNothing(benchmark::State& state)
{
    QThread thread;
    QObject worker;
    worker.moveToThread(&thread);
    thread.start();
    for (auto _ : state)
        QMetaObject::invokeMethod(&worker, [] {}, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&worker, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    thread.wait();
}

// The store's thread: a keyed entry's line appended to the file.
void AppendLine(benchmark::State& state)
{
    QTemporaryDir dir;
    CLineFile file(dir.path(), QString::fromLatin1(TapeFile::kFileName), TapeLines::Format(), 1000);
    const CTapeEntry entry = KeyedEntry("4");
    for (auto _ : state)
        file.Append(TapeLines::Line(entry));
}

// The least an append does: open the file, write the line, close it.
void AppendLineFloor(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray line = TapeLines::Line(KeyedEntry("4")) + '\n';
    for (auto _ : state)
    {
        QFile file(dir.filePath(QString::fromLatin1(TapeFile::kFileName)));
        file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
        file.write(line);
    }
}

// The line of an entry whose second pair is a 10 MB text, made on the
// store's thread.
void LineOfField(benchmark::State& state)
{
    const CTapeEntry entry = KeyedEntry("0." + std::string(kFieldSize - 2, '3'));
    std::string str;
    for (auto _ : state)
    {
        str.clear();
        TapeFile::AppendLine(str, entry);
        benchmark::DoNotOptimize(str.data());
    }
}

// Copying the text once: what taking an entry would cost if it copied.
void CopyField(benchmark::State& state)
{
    const std::string strField = "0." + std::string(kFieldSize - 2, '3');
    std::string str;
    for (auto _ : state)
    {
        str = strField;
        benchmark::DoNotOptimize(str.data());
        benchmark::ClobberMemory();
    }
}
} // namespace

int main(int argc, char** argv)
{
    const std::string strRows = TakeRowsArgument(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    CBenchSummary summary;
    RegisterKeys(summary);
    benchmark::RegisterBenchmark("tape capture, keyed texts", CaptureKeyed);
    summary.AddTime("tape capture, keyed texts", "tape capture, keyed texts", "", kMaxCapture);
    // Nothing of the text is copied: a small part of one copy of it.
    benchmark::RegisterBenchmark("tape capture, 10 MB field", CaptureField)->Iterations(kFixedIterations);
    benchmark::RegisterBenchmark("copy of a 10 MB field", CopyField)->Unit(benchmark::kMillisecond);
    summary.AddRatio("tape capture, 10 MB field", "tape capture, 10 MB field", "copy of a 10 MB field", 0.05);
    benchmark::RegisterBenchmark("tape queue on the key's thread", QueueEntry)->Iterations(kQueueIterations);
    benchmark::RegisterBenchmark("tape queue on the key's thread [empty queued call]", QueueNothing)
        ->Iterations(kQueueIterations);
    summary.AddTime("tape queue on the key's thread", "tape queue on the key's thread",
                    "tape queue on the key's thread [empty queued call]", kMaxQueue);
    benchmark::RegisterBenchmark("tape append, one line", AppendLine);
    benchmark::RegisterBenchmark("tape append, one line [open, write, close]", AppendLineFloor);
    // On the store's thread, amortised over the trims: well below the time
    // between two keys.
    summary.AddTime("tape append, one line", "tape append, one line", "tape append, one line [open, write, close]",
                    kMaxAppend);
    benchmark::RegisterBenchmark("tape line of 10 MB field", LineOfField)->Unit(benchmark::kMillisecond);
    summary.AddFigure("tape line of 10 MB field", "tape line of 10 MB field", "copy of a 10 MB field");

    CSummaryReporter reporter(summary, isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                               : benchmark::ConsoleReporter::OO_Tabular);
    // Inside the event loop, as the window's keys are.
    QTimer::singleShot(0, &app, [&] {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        app.quit();
    });
    app.exec();
    benchmark::Shutdown();
    return WriteSummaryRows(summary, strRows);
}
