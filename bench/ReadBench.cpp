// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The reading rule beside std::from_chars on the same texts. Every text is
// one from_chars accepts as a whole, so both read the same number.
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "bench/CoreBenchmarks.h"
#include "core/Measured.h"

namespace
{
struct TEXTSET
{
    const char* pszName;
    std::vector<std::string_view> texts;
};

const std::vector<TEXTSET>& GetTextSets()
{
    static const std::vector<TEXTSET> sets = {
        // What a user keys in: a few digits, a point, a sign.
        { "short", { "1.5", "0.27", "42", "3.75", ".05", "2", "6.00", "-0.75" } },
        { "17 digits",
          { "0.33333333333333331", "1.4142135623730951", "2.7182818284590451", "12345678.901234567",
            "0.10000000000000001", "98765.432109876543", "-3.1415926535897931", "299792458.00000000" } },
        // The most digits that count; the slow path of a correctly rounded reader.
        { "25 digits",
          { "3.141592653589793238462643", "1234567890.123456789012345", "0.1234567890123456789012345",
            "2.718281828459045235360287", "-1.414213562373095048801688", "9999999999999999999999999",
            "0.5000000000000000000000001", "6.022140760000000000000000" } },
        { "exponents",
          { "1.5e3", "6.02214076e23", "1.602176634e-19", "6.674e-11", "2.99792458E8", "1e-5",
            "9.1093837015e-31", "-1.380649e-23" } },
    };
    return sets;
}

void ReadRule(benchmark::State& state, const TEXTSET* pSet)
{
    for (auto _ : state)
        for (std::string_view str : pSet->texts)
        {
            CMeasured m;
            m.Parse(str);
            benchmark::DoNotOptimize(m);
        }
    SetItemsPerIteration(state, pSet->texts.size());
}

void FromChars(benchmark::State& state, const TEXTSET* pSet)
{
    for (auto _ : state)
        for (std::string_view str : pSet->texts)
        {
            double d = 0;
            std::from_chars(str.data(), str.data() + str.size(), d);
            benchmark::DoNotOptimize(d);
        }
    SetItemsPerIteration(state, pSet->texts.size());
}
} // namespace

void RegisterReadBenchmarks(CBenchSummary& summary)
{
    for (const TEXTSET& set : GetTextSets())
    {
        const std::string strName = std::string("read ") + set.pszName;
        const std::string strFloor = strName + " [from_chars]";
        benchmark::RegisterBenchmark(strName.c_str(), ReadRule, &set);
        benchmark::RegisterBenchmark(strFloor.c_str(), FromChars, &set);
        summary.AddRatio(strName, strName, strFloor, 1.5);
    }
}
