// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Keys pressed on the headless calculator for the benchmarks, recording to
// a recorder of the benchmark's choice: the core's benchmarks (KeyBench.cpp)
// take the entry and let it go, the tape's (StoreBench.cpp) hand it to the
// window's recorder and its line store. Each iteration presses one key on
// the same prepared state; putting back a state that takes long is not
// timed.
#pragma once

#include <string>

#include <benchmark/benchmark.h>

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
    static constexpr bool kPauses = false;
};

// 1 . 5 ± . 1 × 2 ± . 0 5 =, the "=" alone, recording to a RECORDER made
// for the run or to nobody, and pause(recorder) untimed after each key. The
// state is put back in the timed loop, since it is short: both rows pay it
// alike.
template <typename RECORDER, typename PAUSE = NO_PAUSE>
void EqualsOnKeyedTexts(benchmark::State& state, bool bRecording, PAUSE pause = {})
{
    CNewestEntry first;
    CHeadlessCalculator multiplying;
    multiplying.SetTapeRecorder(&first); // so that the first pair is kept
    multiplying.SetField(0, "1.5");
    multiplying.SetField(1, "0.1");
    multiplying.Press(KeyNamed("*"));
    RECORDER tape;
    CHeadlessCalculator calc;
    if (bRecording)
        calc.SetTapeRecorder(&tape);
    const KEYDEF& equals = KeyNamed("=");
    for (auto _ : state)
    {
        // Back to 1.5 ± 0.1 ×: the registers and two empty texts.
        calc = multiplying;
        calc.SetField(0, "2");
        calc.SetField(1, ".05");
        calc.Press(equals);
        benchmark::DoNotOptimize(calc.GetField(1));
        if constexpr (PAUSE::kPauses)
        {
            state.PauseTiming();
            pause(tape);
            state.ResumeTiming();
        }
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
