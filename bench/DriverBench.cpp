// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

// vornic-bench-driver: vornic-keys on long input, timed and measured as a
// process: wall time from fork to exit, and the peak resident memory the
// kernel reports for it. The floor is this program copying the same input
// to its output byte by byte through the same stream buffers, which is the
// reading and writing no player of keys can skip.
//
//   build/vornic-bench-driver [--rows=FILE] [VORNIC_KEYS]
//
// Rows: 10^6 digit keys in one sequence and a 100 MB line of "+" keys,
// each in time and in peak memory beside the floor; and N digit keys beside
// N/2, for N from about 10^5 to 10^7, where a doubling may cost at most 2.2x.
// The memory target is 2 bytes per input byte plus the largest field text,
// counted above the floor's own peak (the program and its libraries).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "bench/BenchSummary.h"
#include "tools/FdStreams.h"

namespace
{
constexpr double kMaxDoubling = 2.2;
constexpr int kRepetitions = 3;

struct MEASURE
{
    double dSeconds = 0;
    double dPeakBytes = 0;
};

double Now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// Runs argv with the file as standard input and /dev/null as output: the
// fastest of kRepetitions runs, and the largest peak.
MEASURE Run(const std::vector<std::string>& args, const std::string& strInput)
{
    MEASURE best;
    best.dSeconds = 1e300;
    for (int i = 0; i < kRepetitions; ++i)
    {
        const double dStart = Now();
        const pid_t pid = fork();
        if (pid == 0)
        {
            const int fdIn = open(strInput.c_str(), O_RDONLY);
            const int fdOut = open("/dev/null", O_WRONLY);
            if (fdIn < 0 || fdOut < 0 || dup2(fdIn, 0) < 0 || dup2(fdOut, 1) < 0)
                _exit(127);
            std::vector<char*> argv;
            for (const std::string& str : args)
                argv.push_back(const_cast<char*>(str.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int nStatus = 0;
        rusage usage{};
        if (pid < 0 || wait4(pid, &nStatus, 0, &usage) != pid || !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0)
        {
            std::cerr << "vornic-bench-driver: " << args[0] << " failed on " << strInput << '\n';
            std::exit(1);
        }
        best.dSeconds = std::min(best.dSeconds, Now() - dStart);
        best.dPeakBytes = std::max(best.dPeakBytes, usage.ru_maxrss * 1024.0);
    }
    return best;
}

// The floor: standard input to standard output, a byte at a time.
int Echo()
{
    CFdInBuf in(0);
    CFdOutBuf out(1);
    for (int c; (c = in.sbumpc()) != std::char_traits<char>::eof();)
        out.sputc(static_cast<char>(c));
    return out.pubsync() == 0 ? 0 : 1;
}

std::string FormatBytes(double dBytes)
{
    char sz[32];
    std::snprintf(sz, sizeof sz, "%.1f MB", dBytes / 1e6);
    return sz;
}

std::string FormatRatio(double dRatio)
{
    char sz[32];
    std::snprintf(sz, sizeof sz, "%.2f", dRatio);
    return sz;
}

// One line of nKeys keys, each strKey and a blank.
std::string WriteLine(const std::string& strDir, const std::string& strName, const std::string& strKey, size_t nKeys)
{
    const std::string strPath = strDir + "/" + strName;
    std::ofstream out(strPath, std::ios::binary);
    std::string strChunk;
    for (int i = 0; i < 4096; ++i)
        strChunk += strKey + " ";
    for (size_t n = 0; n < nKeys; n += 4096)
    {
        const size_t nNow = std::min<size_t>(4096, nKeys - n);
        out.write(strChunk.data(), static_cast<std::streamsize>(nNow * (strKey.size() + 1)));
    }
    out << "\n";
    if (!out)
    {
        std::cerr << "vornic-bench-driver: cannot write " << strPath << '\n';
        std::exit(1);
    }
    return strPath;
}

class CRows
{
public:
    void Add(const std::string& strRow, const std::string& strFigure, const std::string& strFloor,
             const std::string& strRatio, const std::string& strTarget, const std::string& strMet)
    {
        m_str += strRow + '\t' + strFigure + '\t' + strFloor + '\t' + strRatio + '\t' + strTarget + '\t' + strMet + '\n';
        std::cout << strRow << ": " << strFigure << " (floor " << strFloor << ", ratio " << strRatio << ", target "
                  << strTarget << ", met " << strMet << ")" << std::endl;
    }

    // Time and memory of the driver on one input beside the floor on it.
    void AddPair(const std::string& strName, const MEASURE& keys, const MEASURE& floor, double dMaxExtraBytes)
    {
        Add(strName, FormatSeconds(keys.dSeconds), FormatSeconds(floor.dSeconds),
            FormatRatio(keys.dSeconds / floor.dSeconds), "-", "-");
        const double dExtra = keys.dPeakBytes - floor.dPeakBytes;
        Add(strName + ", peak memory", FormatBytes(keys.dPeakBytes), FormatBytes(floor.dPeakBytes),
            FormatRatio(keys.dPeakBytes / floor.dPeakBytes), "+ " + FormatBytes(dMaxExtraBytes),
            dExtra <= dMaxExtraBytes ? "yes" : "NO");
    }

    const std::string& Text() const { return m_str; }

private:
    std::string m_str;
};
} // namespace

int main(int argc, char** argv)
{
    std::string strRows, strDriver = "build/vornic-keys";
    for (int i = 1; i < argc; ++i)
    {
        const std::string strArg = argv[i];
        if (strArg == "--echo")
            return Echo();
        if (strArg.rfind("--rows=", 0) == 0)
            strRows = strArg.substr(7);
        else
            strDriver = strArg;
    }
    char szSelf[4096];
    const ssize_t nSelf = readlink("/proc/self/exe", szSelf, sizeof szSelf - 1);
    if (nSelf <= 0 || access(strDriver.c_str(), X_OK) != 0)
    {
        std::cerr << "vornic-bench-driver: " << strDriver << " is not built (make build)\n";
        return 1;
    }
    const std::vector<std::string> echo = { std::string(szSelf, static_cast<size_t>(nSelf)), "--echo" };
    const std::vector<std::string> keys = { strDriver };

    char szDir[] = "/tmp/vornic-bench-driver.XXXXXX";
    if (!mkdtemp(szDir))
    {
        std::cerr << "vornic-bench-driver: no temporary folder\n";
        return 1;
    }
    const std::string strDir = szDir;
    CRows rows;

    // 10^6 digits: input 2 bytes a key, the value field 1 byte a key.
    {
        const std::string strInput = WriteLine(strDir, "digits-1e6", "1", 1000000);
        rows.AddPair("keys 10^6 digits in one sequence", Run(keys, strInput), Run(echo, strInput),
                     2 * 2e6 + 1e6);
        std::remove(strInput.c_str());
    }
    // 100 MB of "+ ": every key finishes the pending operation on empty fields.
    {
        const std::string strInput = WriteLine(strDir, "plus-100MB", "+", 50000000);
        rows.AddPair("keys 100 MB line of + keys", Run(keys, strInput), Run(echo, strInput), 2 * 100e6);
        std::remove(strInput.c_str());
    }
    // N digits beside N/2: linear time makes each ratio about 2.
    {
        std::vector<size_t> sizes;
        for (size_t n = 10000000; n >= 50000; n /= 2)
            sizes.insert(sizes.begin(), n);
        std::vector<MEASURE> times;
        for (size_t n : sizes)
        {
            const std::string strInput = WriteLine(strDir, "digits", "1", n);
            times.push_back(Run(keys, strInput));
            std::remove(strInput.c_str());
        }
        for (size_t i = 1; i < sizes.size(); ++i)
        {
            const double dRatio = times[i].dSeconds / times[i - 1].dSeconds;
            rows.Add("keys " + std::to_string(sizes[i]) + " digits beside " + std::to_string(sizes[i - 1]),
                     FormatSeconds(times[i].dSeconds), FormatSeconds(times[i - 1].dSeconds), FormatRatio(dRatio),
                     "ratio <= " + FormatRatio(kMaxDoubling), dRatio <= kMaxDoubling ? "yes" : "NO");
        }
    }
    rmdir(strDir.c_str());

    if (strRows.empty())
        return 0;
    std::ofstream out(strRows);
    out << rows.Text();
    return out ? 0 : 1;
}
