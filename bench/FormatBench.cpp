// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The formatter beside std::to_chars in fixed notation with the same count of
// decimal places. to_chars only fills a buffer; the formatter also makes the
// std::string that the display takes, so that cost counts against it.
#include <charconv>
#include <string>
#include <vector>

#include "bench/CoreBenchmarks.h"
#include "core/Measured.h"

namespace
{
struct NUMBER
{
    double dValue;
    int nDecimals;
};

struct NUMBERSET
{
    const char* pszName;
    std::vector<NUMBER> numbers;
};

const std::vector<NUMBERSET>& GetNumberSets()
{
    static const std::vector<NUMBERSET> sets = {
        // Results as the calculator shows them: 3.75 and 0.27, 6.0 and 0.69.
        { "short",
          { { 3.75, 2 }, { 0.275, 2 }, { 6.0, 1 }, { 0.69, 2 }, { 12.0, 0 }, { 1.4142135623730951, 2 },
            { 2.25, 1 }, { -0.75, 2 } } },
        { "17 digits",
          { { 1.0 / 3.0, 17 }, { 1.4142135623730951, 16 }, { 2.718281828459045, 16 }, { 12345678.901234567, 9 },
            { 0.1, 17 }, { 98765.43210987654, 12 }, { -3.141592653589793, 16 }, { 299792458.0, 8 } } },
        // Long texts: big integer parts and many decimal places.
        { "30 digits",
          { { 6.02214076e23, 6 }, { 1.0 / 3.0, 30 }, { 1e22, 8 }, { 2.0 / 7.0, 30 }, { 123456789012.0, 18 },
            { 0.001, 30 }, { -987654321.0, 21 }, { 9007199254740993.0, 14 } } },
        // About 300 digits: the largest values, and many places.
        { "300 digits",
          { { 1e300, 0 }, { 1.7976931348623157e308, 0 }, { 1.0 / 3.0, 300 }, { -2.5e299, 1 }, { 6.02214076e23, 280 },
            { 1e-300, 300 }, { 2.0 / 7.0, 299 }, { 123456789.0, 291 } } },
    };
    return sets;
}

void Formatter(benchmark::State& state, const NUMBERSET* pSet)
{
    for (auto _ : state)
        for (const NUMBER& n : pSet->numbers)
        {
            std::string str = CMeasured::FormatValue(n.dValue, n.nDecimals);
            benchmark::DoNotOptimize(str);
        }
    SetItemsPerIteration(state, pSet->numbers.size());
}

void ToChars(benchmark::State& state, const NUMBERSET* pSet)
{
    char sz[400];
    for (auto _ : state)
        for (const NUMBER& n : pSet->numbers)
        {
            auto result = std::to_chars(sz, sz + sizeof sz, n.dValue, std::chars_format::fixed, n.nDecimals);
            benchmark::DoNotOptimize(result);
            benchmark::ClobberMemory();
        }
    SetItemsPerIteration(state, pSet->numbers.size());
}
} // namespace

void RegisterFormatBenchmarks(CBenchSummary& summary)
{
    for (const NUMBERSET& set : GetNumberSets())
    {
        const std::string strName = std::string("format ") + set.pszName;
        const std::string strFloor = strName + " [to_chars]";
        benchmark::RegisterBenchmark(strName.c_str(), Formatter, &set);
        benchmark::RegisterBenchmark(strFloor.c_str(), ToChars, &set);
        summary.AddRatio(strName, strName, strFloor, 2.0);
    }
}
