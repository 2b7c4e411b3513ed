// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "bench/BenchSummary.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

namespace
{
// Turns benchmark runs into rows of a summary table. Comparisons are registered by benchmark name,
// the reporter records one figure in seconds under each name as results arrive, and the rows are
// then made by looking those names up, so a name given at registration must match the benchmark's
// own exactly. This counter name is the link between SetItemsPerIteration and ReportRuns, which
// divides by the count stored under it.
constexpr const char* kItemsCounter = "items";

std::string FormatRatio(double dRatio)
{
    char sz[32];
    std::snprintf(sz, sizeof sz, dRatio < 10 ? "%.2f" : "%.1f", dRatio);
    return sz;
}
} // namespace

void SetItemsPerIteration(benchmark::State& state, size_t nItems)
{
    state.counters[kItemsCounter] = static_cast<double>(nItems);
}

std::string FormatSeconds(double dSeconds)
{
    // Largest unit first, since the first one that fits is used: 0.0032 misses "s", fits "ms" and
    // gives "3.20 ms".
    static const struct
    {
        double dScale;
        const char* pszUnit;
    } kUnits[] = { { 1, "s" }, { 1e-3, "ms" }, { 1e-6, "us" }, { 1e-9, "ns" } };
    for (const auto& unit : kUnits)
    {
        // The last unit takes whatever is left, so 0 comes out as "0.00 ns".
        if (dSeconds >= unit.dScale || unit.dScale == 1e-9)
        {
            const double d = dSeconds / unit.dScale;
            char sz[32];
            std::snprintf(sz, sizeof sz, d < 10 ? "%.2f %s" : d < 100 ? "%.1f %s" : "%.0f %s", d, unit.pszUnit);
            return sz;
        }
    }
    return "?";
}

void CBenchSummary::AddRatio(std::string strRow, std::string strBench, std::string strFloor, double dMaxRatio)
{
    m_comparisons.push_back({ std::move(strRow), std::move(strBench), std::move(strFloor), dMaxRatio, 0 });
}

void CBenchSummary::AddTime(std::string strRow, std::string strBench, std::string strFloor, double dMaxSeconds)
{
    // The zero ratio limit marks this as a time target; WriteRows tests the ratio limit first.
    m_comparisons.push_back({ std::move(strRow), std::move(strBench), std::move(strFloor), 0, dMaxSeconds });
}

void CBenchSummary::AddFigure(std::string strRow, std::string strBench, std::string strFloor)
{
    m_comparisons.push_back({ std::move(strRow), std::move(strBench), std::move(strFloor), 0, 0 });
}

void CBenchSummary::Record(const std::string& strBench, double dSeconds)
{
    // Assignment lets a later figure replace an earlier one, which is how the median supersedes
    // the single repetitions.
    m_figures[strBench] = dSeconds;
}

void CBenchSummary::WriteRows(std::ostream& out) const
{
    for (const COMPARISON& c : m_comparisons)
    {
        const auto itBench = m_figures.find(c.strBench);
        if (itBench == m_figures.end())
            continue; // not run: filtered out
        const double dFigure = itBench->second;
        // An empty floor name and a floor that has no figure both end up as end(), so both print
        // "-".
        const auto itFloor = c.strFloor.empty() ? m_figures.end() : m_figures.find(c.strFloor);
        const bool bHaveFloor = itFloor != m_figures.end() && itFloor->second > 0;
        const double dFloor = bHaveFloor ? itFloor->second : 0;

        std::string strTarget = "-", strMet = "-";
        if (c.dMaxRatio > 0)
        {
            // Without a floor the target is still shown but "met" stays "-". With 24 ns beside 16
            // ns and a limit of 2.0, 24 <= 32 gives "yes".
            strTarget = "ratio <= " + FormatRatio(c.dMaxRatio);
            if (bHaveFloor)
                strMet = dFigure <= c.dMaxRatio * dFloor ? "yes" : "NO";
        }
        else if (c.dMaxSeconds > 0)
        {
            strTarget = "< " + FormatSeconds(c.dMaxSeconds);
            // Needs no floor, and unlike the ratio limit, a figure equal to the limit does not
            // meet it.
            strMet = dFigure < c.dMaxSeconds ? "yes" : "NO";
        }
        out << c.strRow << '\t' << FormatSeconds(dFigure) << '\t' << (bHaveFloor ? FormatSeconds(dFloor) : "-")
            << '\t' << (bHaveFloor ? FormatRatio(dFigure / dFloor) : "-") << '\t' << strTarget << '\t' << strMet
            << '\n';
    }
}

void CBenchSummary::WriteFigures(std::ostream& out) const
{
    char sz[32];
    for (const auto& [strBench, dSeconds] : m_figures)
    {
        // Nine significant digits, because FormatSeconds would round too coarsely for ratios
        // worked out in another process.
        std::snprintf(sz, sizeof sz, "%.9g", dSeconds);
        out << strBench << '\t' << sz << '\n';
    }
}

void CBenchSummary::ReadFigures(std::istream& in)
{
    std::string strLine;
    while (std::getline(in, strLine))
    {
        const size_t nTab = strLine.rfind('\t');
        if (nTab == std::string::npos)
            continue;
        char* pEnd = nullptr;
        const double dSeconds = std::strtod(strLine.c_str() + nTab + 1, &pEnd);
        // When no number could be read, strtod leaves pEnd at its start and the line is dropped.
        // emplace doesn't overwrite a name already present.
        if (pEnd != strLine.c_str() + nTab + 1)
            m_figures.emplace(strLine.substr(0, nTab), dSeconds);
    }
}

void CSummaryReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
    {
        // A failed run records no figure, so its comparison is left out of the rows.
        if (run.error_occurred)
            continue;
        // With repetitions the median comes last and stands; without, the one run.
        const bool bMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type != Run::RT_Iteration && !bMedian)
            continue;
        // The time is per iteration in the run's own unit, and the multiplier is units per second:
        // 160 ns / 1e9 is 1.6e-7 s, and with 8 items 20 ns each.
        double dSeconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const auto it = run.counters.find(kItemsCounter);
        if (it != run.counters.end() && it->second.value > 0)
            dSeconds /= it->second.value;
        // The registered name alone: a min_time or repetitions suffix is not part of it.
        m_summary.Record(run.run_name.function_name, dSeconds);
    }
}

std::string TakeArgument(int& argc, char** argv, const std::string& strName)
{
    const std::string strPrefix = "--" + strName + "=";
    std::string strValue;
    // Starts at 1 to keep the program name. Other arguments move down over the removed ones in
    // their old order; if the option is repeated, the last value wins.
    int nKept = 1;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strncmp(argv[i], strPrefix.c_str(), strPrefix.size()) == 0)
            strValue = argv[i] + strPrefix.size();
        else
            argv[nKept++] = argv[i];
    }
    argc = nKept;
    return strValue;
}

std::string TakeRowsArgument(int& argc, char** argv)
{
    return TakeArgument(argc, argv, "rows");
}

int WriteSummaryRows(const CBenchSummary& summary, const std::string& strRows)
{
    if (strRows.empty())
    {
        summary.WriteRows(std::cout);
        return 0;
    }
    std::ofstream out(strRows);
    summary.WriteRows(out);
    // If the file could not be opened, the stream is already in a failed state and the result is
    // 1.
    return out ? 0 : 1;
}
