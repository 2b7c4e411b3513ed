// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CBenchSummary: the summary table of a benchmark run. Benchmarks register
// their comparisons here (a figure beside its floor, or beside a fixed time);
// the reporter takes the console's place, keeps every figure it prints, and
// the rows come out once the run is over. It measures nothing itself.
#pragma once

#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// A benchmark that works through several inputs per iteration says how
// many, so that its figure is the real time of one input.
void SetItemsPerIteration(benchmark::State& state, size_t nItems);

class CBenchSummary
{
public:
    // strBench beside strFloor; met when the ratio is at most dMaxRatio.
    void AddRatio(std::string strRow, std::string strBench, std::string strFloor, double dMaxRatio);
    // strBench alone; met when its figure is below dMaxSeconds. strFloor,
    // when not empty, is shown beside it for scale.
    void AddTime(std::string strRow, std::string strBench, std::string strFloor, double dMaxSeconds);
    // strBench beside strFloor, for information: no target.
    void AddFigure(std::string strRow, std::string strBench, std::string strFloor);

    void Record(const std::string& strBench, double dSeconds);

    // One tab-separated line per comparison that ran: benchmark, figure,
    // floor, ratio, target, met ("yes", "NO", or "-" without a floor).
    void WriteRows(std::ostream& out) const;

    // The figures themselves, one "name<TAB>seconds" line each, so that a
    // comparison whose floor must run in another process (another platform
    // set-up) can read them there; a figure of this run is kept over one read.
    void WriteFigures(std::ostream& out) const;
    void ReadFigures(std::istream& in);

private:
    struct COMPARISON
    {
        std::string strRow;
        std::string strBench;
        std::string strFloor;
        double dMaxRatio;   // 0 when the target is not a ratio
        double dMaxSeconds; // 0 when the target is not a time
    };

    std::vector<COMPARISON> m_comparisons;
    std::map<std::string, double> m_figures; // real seconds per item, by benchmark name
};

// The console reporter that also hands each figure to the summary: the
// median when repetitions are asked for, otherwise the one run.
class CSummaryReporter : public benchmark::ConsoleReporter
{
public:
    CSummaryReporter(CBenchSummary& summary, OutputOptions nOptions)
        : ConsoleReporter(nOptions), m_summary(summary)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override;

private:
    CBenchSummary& m_summary;
};

// Takes --rows=FILE out of the arguments before Google Benchmark sees them;
// the FILE, or empty.
std::string TakeRowsArgument(int& argc, char** argv);
// The same for any --NAME=VALUE: the VALUE, or empty.
std::string TakeArgument(int& argc, char** argv, const std::string& strName);

// The summary rows into strRows, or to standard output when it is empty.
// Returns the exit status.
int WriteSummaryRows(const CBenchSummary& summary, const std::string& strRows);

// "21.4 ns", "3.20 ms", "1.05 s".
std::string FormatSeconds(double dSeconds);
