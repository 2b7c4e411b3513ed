// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic-bench-core: the core's benchmarks. Google Benchmark's own flags work
// as usual; --rows=FILE also writes the summary rows (benchmark, figure,
// floor, ratio, target, met; tab-separated) for bench/run to print.
#include <string>

#include <unistd.h>

#include "bench/CoreBenchmarks.h"

int main(int argc, char** argv)
{
    const std::string strRows = TakeRowsArgument(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    CBenchSummary summary;
    RegisterReadBenchmarks(summary);
    RegisterFormatBenchmarks(summary);
    RegisterKeyBenchmarks(summary);

    // Colour only on a terminal: the output is often kept in a file.
    CSummaryReporter reporter(summary, isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                               : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    return WriteSummaryRows(summary, strRows);
}
