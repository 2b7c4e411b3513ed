#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Runs each fuzz target for a set time and prints the executions and the
# coverage it reached. Usage: run-fuzzers.sh [BUILD_DIR [SECONDS_EACH]]
# Each target works on its own corpus under BUILD_DIR/fuzz-work/, seeded from
# fuzz/corpus/ (the repository is never written). Exits 1 when any target
# found a crash, a broken invariant or a hang, and says where the input is.
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build-fuzz}
BUDGET=${2:-60}
status=0

# Sanitizer reports with function names and lines (llvm-14 has the tool
# under its own folder only).
if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ] && [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi

for target in read format engine keys tape; do
    work="$BUILD/fuzz-work/$target"
    mkdir -p "$work/corpus" "$work/artifacts"
    # The seeds join whatever earlier runs found.
    cp -R "fuzz/corpus/$target/." "$work/corpus/"
    case $target in
    format) dict="" ;;
    keys) dict="-dict=fuzz/keys.dict" ;;
    tape) dict="-dict=fuzz/tape.dict" ;;
    *) dict="-dict=fuzz/number.dict" ;;
    esac
    log="$work/fuzz.log"
    echo "fuzz-$target: ${BUDGET}s"
    # An input takes milliseconds: 2 s is a hang, or reading that is not
    # linear in the length. Under ASan the engine target reached 1 GB in a
    # quarter of an hour; 4 GB leaves long runs room.
    # shellcheck disable=SC2086
    if "$BUILD/fuzz-$target" -max_total_time="$BUDGET" -max_len=4096 -timeout=2 -rss_limit_mb=4096 \
        -print_final_stats=1 $dict -artifact_prefix="$work/artifacts/" "$work/corpus" >"$log" 2>&1; then
        result=clean
    else
        result=FAILED
        status=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    last=$(grep ' cov: ' "$log" | tail -n 1 || true)
    cov=$(echo "$last" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
    ft=$(echo "$last" | sed -n 's/.* ft: \([0-9]*\).*/\1/p')
    corp=$(echo "$last" | sed -n 's/.* corp: \([0-9]*\).*/\1/p')
    echo "fuzz-$target: $result, ${runs:-?} executions (${speed:-?}/s), cov: ${cov:-?} ft: ${ft:-?}, corpus ${corp:-?} inputs"
    if [ "$result" = FAILED ]; then
        grep -E 'broken invariant|ERROR: |SUMMARY: |runtime error' "$log" | head -n 20 || true
        unit=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
        echo "fuzz-$target: the input is $unit; replay it with $BUILD/fuzz-$target $unit (full log: $log)"
    fi
done
exit $status
