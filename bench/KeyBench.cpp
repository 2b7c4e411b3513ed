// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Key actions on the headless calculator: one "=" on keyed texts beside the
// same work done with the standard library's conversions, and every key on
// huge texts: a 1 MB and a 10 MB value field, and a result with a million
// decimal places (KeyPress.h). The keys that complete an operation also run
// with the engine handing its entries to a recorder, beside the same key
// without one.
#include <charconv>
#include <string>
#include <utility>

#include "bench/CoreBenchmarks.h"
#include "bench/KeyPress.h"

namespace
{
constexpr double kMaxKeySmall = 20e-3; // a 1 MB field
constexpr double kMaxKeyLarge = 0.1;   // 10 MB, a million places: well under a second
constexpr int kKeyIterations = 20;
constexpr int kKeyRepetitions = 3;
constexpr double kMaxRecordingRatio = 1.1;

using KeyPress::KeyNamed;
using KeyPress::SCENARIO;

// The engine's hand-off alone: the recorder takes each entry and lets the
// one before go, as the window's does when its store's thread is done with
// it. StoreBench.cpp times the window's recorder itself.
void EngineEquals(benchmark::State& state, bool bRecording)
{
    KeyPress::EqualsOnKeyedTexts<KeyPress::CNewestEntry>(state, bRecording);
}

// The least that "=" has to do: take both texts, read them, propagate, write
// both results into the fields.
void EngineEqualsFloor(benchmark::State& state)
{
    const double dAccumValue = 1.5, dAccumError = 0.1;
    std::string strValueField, strErrorField, strValue, strError;
    char sz[64];
    for (auto _ : state)
    {
        strValueField = "2";
        strErrorField = ".05";
        strValue = strValueField;
        strError = strErrorField;
        double dValue = 0, dError = 0;
        std::from_chars(strValue.data(), strValue.data() + strValue.size(), dValue);
        std::from_chars(strError.data(), strError.data() + strError.size(), dError);
        const double dProduct = dAccumValue * dValue;
        const double dProductError = dProduct * (dAccumError / dAccumValue + dError / dValue);
        strValueField.assign(sz, std::to_chars(sz, sz + sizeof sz, dProduct, std::chars_format::fixed, 1).ptr);
        strErrorField.assign(sz, std::to_chars(sz, sz + sizeof sz, dProductError, std::chars_format::fixed, 2).ptr);
        benchmark::DoNotOptimize(strErrorField);
    }
}

// 1.000… (a million zeros) ÷ 3 = MS: both fields show a million decimal
// places, and "=" repeats the division.
SCENARIO MakeResultScenario(const char* pszName)
{
    static KeyPress::CNewestEntry tape;
    SCENARIO scenario{ pszName, {} };
    CHeadlessCalculator& calc = scenario.calc;
    calc.SetTapeRecorder(&tape);
    calc.SetField(0, "1." + std::string(1000000, '0'));
    calc.Press(KeyNamed("/"));
    calc.SetField(0, "3");
    calc.Press(KeyNamed("="));
    calc.Press(KeyNamed("MS"));
    return scenario;
}

void PressOnScenario(benchmark::State& state, const SCENARIO* pScenario, const KEYDEF* pKey, bool bReset,
                     bool bRecording)
{
    KeyPress::PressOnScenario<KeyPress::CNewestEntry>(state, pScenario, pKey, bReset, bRecording);
}

// Copying the value field once: every key that pulls does at least this.
void CopyField(benchmark::State& state, const SCENARIO* pScenario)
{
    std::string str = pScenario->calc.GetField(0);
    for (auto _ : state)
    {
        str = pScenario->calc.GetField(0);
        benchmark::DoNotOptimize(str.data());
        benchmark::ClobberMemory();
    }
}
} // namespace

void RegisterKeyBenchmarks(CBenchSummary& summary)
{
    benchmark::RegisterBenchmark("key = on keyed texts", EngineEquals, false);
    benchmark::RegisterBenchmark("key = on keyed texts, recording", EngineEquals, true);
    summary.AddRatio("key = recording / not, keyed texts", "key = on keyed texts, recording", "key = on keyed texts",
                     kMaxRecordingRatio);
    benchmark::RegisterBenchmark("key = on keyed texts [from_chars, to_chars]", EngineEqualsFloor);
    summary.AddFigure("key = on keyed texts", "key = on keyed texts", "key = on keyed texts [from_chars, to_chars]");

    // Made once and kept for the whole run: the benchmarks point into them.
    static const SCENARIO scenarios[] = {
        KeyPress::MakeFieldScenario("1 MB field", 1000000),
        KeyPress::MakeFieldScenario("10 MB field", 10000000),
        MakeResultScenario("10^6 places result"),
    };
    static const struct
    {
        const char* pszKey; // ASCII, for the table
        bool bReset;
    } keys[] = {
        { "5", false }, { ".", false },     { "pm", false }, { "+", true },
        { "=", true },  { "Clear", true }, { "MS", false }, { "MR", true },
    };

    for (const SCENARIO& scenario : scenarios)
    {
        const SCENARIO* pScenario = &scenario;
        const std::string strCopy = std::string("copy ") + pScenario->pszName;
        benchmark::RegisterBenchmark(strCopy.c_str(), CopyField, pScenario)->Unit(benchmark::kMillisecond);
        const double dMaxSeconds = pScenario == &scenarios[0] ? kMaxKeySmall : kMaxKeyLarge;
        for (const auto& key : keys)
        {
            const std::string strName = std::string("key ") + key.pszKey + " on " + pScenario->pszName;
            // A fixed count: putting a 10 MB state back takes longer than
            // most keys, and would otherwise be repeated millions of times.
            benchmark::RegisterBenchmark(strName.c_str(), PressOnScenario, pScenario, &KeyNamed(key.pszKey), key.bReset,
                                         false)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(kKeyIterations)
                ->Repetitions(kKeyRepetitions);
            summary.AddTime(strName, strName, strCopy, dMaxSeconds);
            // The keys that complete an operation, recording.
            if (key.pszKey[0] != '+' && key.pszKey[0] != '=')
                continue;
            const std::string strRecording = strName + ", recording";
            benchmark::RegisterBenchmark(strRecording.c_str(), PressOnScenario, pScenario, &KeyNamed(key.pszKey),
                                         key.bReset, true)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(kKeyIterations)
                ->Repetitions(kKeyRepetitions);
            summary.AddRatio(std::string("key ") + key.pszKey + " recording / not, " + pScenario->pszName, strRecording,
                             strName, kMaxRecordingRatio);
        }
    }
}
