#!/bin/sh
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

for target in read format engine; do
    work="$BUILD/fuzz-work/$target"
    mkdir -p "$work/corpus" "$work/artifacts"
    # The seeds join whatever earlier runs found.
    cp -R "fuzz/corpus/$target/." "$work/corpus/"
    dict=""
    [ "$target" = format ] || dict="-dict=fuzz/number.dict"
    log="$work/fuzz.log"
    echo "fuzz-$target: ${BUDGET}s"
    # A reading or a key takes milliseconds: 2 s is a hang.
    # shellcheck disable=SC2086
    if "$BUILD/fuzz-$target" -max_total_time="$BUDGET" -max_len=4096 -timeout=2 \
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
