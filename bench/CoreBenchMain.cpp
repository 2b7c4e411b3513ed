// vornic-bench-core: the core's benchmarks. Google Benchmark's own flags work
// as usual; --rows=FILE also writes the summary rows (benchmark, figure,
// floor, ratio, target, met; tab-separated) for bench/run to print.
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include <unistd.h>

#include "bench/CoreBenchmarks.h"

int main(int argc, char** argv)
{
    std::string strRows;
    int nKept = 1;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strncmp(argv[i], "--rows=", 7) == 0)
            strRows = argv[i] + 7;
        else
            argv[nKept++] = argv[i];
    }
    argc = nKept;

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

    if (strRows.empty())
    {
        summary.WriteRows(std::cout);
        return 0;
    }
    std::ofstream out(strRows);
    summary.WriteRows(out);
    return out ? 0 : 1;
}
