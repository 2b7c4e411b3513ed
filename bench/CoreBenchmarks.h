// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The core's benchmark families. Each registers its benchmarks with Google
// Benchmark and its comparisons with the summary.
#pragma once

#include "bench/BenchSummary.h"

void RegisterReadBenchmarks(CBenchSummary& summary);
void RegisterFormatBenchmarks(CBenchSummary& summary);
void RegisterKeyBenchmarks(CBenchSummary& summary);
