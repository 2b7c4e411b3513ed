// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Keys pressed on the headless calculator for the benchmarks, recording to
// a recorder of the benchmark's choice: the core's benchmarks (KeyBench.cpp)
// take the entry and let it go, the tape's (StoreBench.cpp) hand it to the
// window's recorder and its line store. Each iteration presses one key, or
// one burst of keys, on the same prepared state; putting back a state that
// takes long is not timed.
#pragma once

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchSummary.h"
#include "core/HeadlessCalculator.h"
#include "core/Tape.h"
#include "tools/KeySequence.h"

namespace KeyPress
{
// A key as a key sequence names it.
inline const KEYDEF& KeyNamed(const char* pszName)
{
    return *ReadKeyToken(pszName).pKey;
}

// A recorder that keeps the newest entry and lets the one before go.
class CNewestEntry : public ITapeRecorder
{
public:
    void RecordEntry(CTapeEntry&& entry) override { m_entry = std::move(entry); }

private:
    CTapeEntry m_entry;
};

// What a benchmark does between two keys, untimed: nothing.
struct NO_PAUSE
{
    template <typename RECORDER>
    void operator()(RECORDER&) const
    {
    }
};

// 1 . 5 ± . 1 × 2 ± . 0 5 =, the "=" alone, recording to a RECORDER made
// for the run or to nobody. The state is put back with each key, since it
// is short: a row recording and one not pay it alike.
template <typename RECORDER>
class CKeyedEquals
{
public:
    explicit CKeyedEquals(bool bRecording)
    {
        m_multiplying.SetTapeRecorder(&m_first); // so that the first pair is kept
        m_multiplying.SetField(0, "1.5");
        m_multiplying.SetField(1, "0.1");
        m_multiplying.Press(KeyNamed("*"));
        if (bRecording)
            m_calc.SetTapeRecorder(&m_tape);
    }

    RECORDER& Tape() { return m_tape; }

    void Press()
    {
        // Back to 1.5 ± 0.1 ×: the registers and two empty texts.
        m_calc = m_multiplying;
        m_calc.SetField(0, "2");
        m_calc.SetField(1, ".05");
        m_calc.Press(m_equals);
        benchmark::DoNotOptimize(m_calc.GetField(1));
    }

private:
    CNewestEntry m_first;
    CHeadlessCalculator m_multiplying;
    RECORDER m_tape;
    CHeadlessCalculator m_calc;
    const KEYDEF& m_equals = KeyNamed("=");
};

// The keyed "=" back to back, one an iteration.
template <typename RECORDER>
void EqualsOnKeyedTexts(benchmark::State& state, bool bRecording)
{
    CKeyedEquals<RECORDER> keys(bRecording);
    for (auto _ : state)
        keys.Press();
}

// The keyed "=" in bursts of nKeys back to back, one burst an iteration,
// and pause(recorder) untimed after each. The burst is timed here, for a
// benchmark registered with UseManualTime: the benchmark's own pause would
// time a read of the process's CPU clock with each burst, a call to the
// system that would weigh on both rows alike and hide part of what
// recording costs. The figure is that of one key (SetItemsPerIteration).
template <typename RECORDER, typename PAUSE>
void EqualsInBursts(benchmark::State& state, bool bRecording, int nKeys, PAUSE pause)
{
    CKeyedEquals<RECORDER> keys(bRecording);
    SetItemsPerIteration(state, static_cast<size_t>(nKeys));
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < nKeys; ++i)
            keys.Press();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        pause(keys.Tape());
    }
}

struct SCENARIO
{
    const char* pszName;
    CHeadlessCalculator calc;
};

// 2 + and then a value field of nSize characters pasted in; the memory
// holds that same text. Made recording, so that the tape's pairs of the
// pending operation are there when a recording copy completes it.
inline SCENARIO MakeFieldScenario(const char* pszName, size_t nSize)
{
    static CNewestEntry tape;
    SCENARIO scenario{ pszName, {} };
    CHeadlessCalculator& calc = scenario.calc;
    calc.SetTapeRecorder(&tape);
    calc.SetField(0, "0." + std::string(nSize - 2, '3'));
    calc.SetField(1, "0.1");
    calc.Press(KeyNamed("MS"));
    const std::string strField = calc.GetField(0);
    calc.SetField(0, "2");
    calc.SetField(1, "");
    calc.Press(KeyNamed("+"));
    calc.SetField(0, strField);
    calc.SetField(1, "0.1");
    return scenario;
}

// Keys that leave the state as it was, or only append to a field, are
// pressed again and again (bReset false); the rest start from the prepared
// state each time, put back untimed, and then pause(recorder).
template <typename RECORDER, typename PAUSE = NO_PAUSE>
void PressOnScenario(benchmark::State& state, const SCENARIO* pScenario, const KEYDEF* pKey, bool bReset,
                     bool bRecording, PAUSE pause = {})
{
    RECORDER tape;
    CHeadlessCalculator calc = pScenario->calc; // a copy records nowhere
    if (bRecording)
        calc.SetTapeRecorder(&tape);
    for (auto _ : state)
    {
        if (bReset)
        {
            state.PauseTiming();
            calc = pScenario->calc;
            pause(tape);
            state.ResumeTiming();
        }
        calc.Press(*pKey);
        benchmark::DoNotOptimize(calc.GetField(0).data());
    }
}
} // namespace KeyPress
