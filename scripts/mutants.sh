#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Breaks the calculator one line at a time in a scratch copy of the tree and
# shows what catches each break: the read, format and engine fuzz targets,
# each from an empty corpus (with its dictionary) for at most SECONDS (60),
# and the property tests.
# Usage: scripts/mutants.sh [SECONDS]      (make mutants)
# Exit status: 0 when the fuzzers and the property tests caught every break,
# 1 when one got past either, 2 when the scratch copy could not be set up
# (a break that no longer applies to the code counts here too).
set -eu
cd "$(dirname "$0")/.."
BUDGET=${1:-60}
JOBS=${JOBS:-4}
# The fuzz targets that race on a break, and for how long. The reading
# break is for fuzz-read alone, within CI's 30 s: its dictionary must reach
# the long mantissas on its own (the formatter's read-back check catches it
# too, which would stop it first).
targets_of() {
    case $1 in
    fast-read-26) echo read ;;
    *) echo read format engine ;;
    esac
}
budget_of() {
    case $1 in
    fast-read-26) [ "$BUDGET" -lt 30 ] && echo "$BUDGET" || echo 30 ;;
    *) echo "$BUDGET" ;;
    esac
}
# The suites of tests/core/PropertyTest.cpp.
PROPERTY_TESTS='ReadingProperties.*:FormattingProperties.*:EngineProperties.*'

# One break a line: a name, the file, the exact text, a tab-free separator
# "=>", and what it becomes (no single quotes: the list is one quoted word).
MUTANTS='rounds|core/MeasuredFormat.cpp|    const double v = std::fabs(dValue);=>    const double v = std::fabs(dValue) + 0.5 * std::pow(10.0, -nDecimals);
threshold-15|core/MeasuredFormat.cpp|constexpr int kShownFromKept = 14;=>constexpr int kShownFromKept = 15;
round-16|core/MeasuredFormat.cpp|    const int nPower = kKeptDigits - 1 - nLead;=>    const int nPower = kKeptDigits - nLead;
log10|core/MeasuredFormatClassic.cpp|    const int nLead = v < 1 ? 0 : PowersOfTen::LeadingPosition(v);=>    const int nLead = v < 1 ? 0 : static_cast<int>(std::log10(v));
fast-read-26|core/MeasuredRead.cpp| && nLeft - 1 <= kSignificantDigits)=> && nLeft - 2 <= kSignificantDigits)
difference-error|core/Uncertain.cpp|    return Make(m_value.Subtract(b.m_value), m_error.Add(b.m_error));=>    return Make(m_value.Subtract(b.m_value), m_error.Subtract(b.m_error));
repeat-rereads|core/Engine.cpp|        m_nPendingOp = m_nLastOp;=>        m_nPendingOp = m_nLastOp, m_operand.Parse(m_strValue, m_strError);
root0-minus1|core/Measured.cpp|    if (n == 0 && std::fabs(m_dValue) == 1)=>    if (n == 0 && m_dValue == 1)'

describe() {
    case $1 in
    rounds) echo "the formatter rounds to its last place instead of truncating" ;;
    threshold-15) echo "the decimal digits are cut from the 15-digit rounding with 15 shown digits, not 14" ;;
    round-16) echo "the decimal digits are rounded at 16 significant digits instead of 15" ;;
    log10) echo "the classic leading position comes from a truncated double-precision logarithm" ;;
    fast-read-26) echo "a text of 26 significant digits with a point goes to the fast reading path, which keeps all 26" ;;
    difference-error) echo "a difference's error subtracts" ;;
    repeat-rereads) echo "repeated \"=\" re-reads its operand from the fields" ;;
    root0-minus1) echo "the 0th root of -1 gives 1" ;;
    esac
}

scratch=$(mktemp -d /tmp/vornic-mutants.XXXXXX)
trap 'rm -rf "$scratch"; exit 2' INT TERM

# The scratch copy stays for a look at its logs.
setup_failed() {
    echo "mutants: $1" >&2
    exit 2
}

# The tree as it is now, tracked and new files alike, without build output.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$scratch"
else
    tar --exclude=./build --exclude='./build-*' -cf - . | tar -xf - -C "$scratch"
fi || setup_failed "cannot copy the tree to $scratch"

if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ] && [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi

# Warnings stay warnings: a break may leave a helper unused.
echo "mutants: building the scratch copy in $scratch"
(cd "$scratch" &&
    cmake --preset default -DVORNIC_WERROR=OFF >"$scratch/configure.log" 2>&1 &&
    cmake --preset fuzz -DVORNIC_WERROR=OFF >>"$scratch/configure.log" 2>&1) ||
    setup_failed "configuring failed, see $scratch/configure.log"

build() {
    (cd "$scratch" &&
        cmake --build build -j "$JOBS" --target core_tests &&
        cmake --build build-fuzz -j "$JOBS" --target fuzz-read fuzz-format fuzz-engine) >"$scratch/build.log" 2>&1
}
build || setup_failed "the unbroken copy does not build, see $scratch/build.log"

# The unbroken copy must pass, or a catch would mean nothing.
"$scratch/build/core_tests" --gtest_filter="$PROPERTY_TESTS" >"$scratch/clean.log" 2>&1 ||
    setup_failed "the property tests fail without a break, see $scratch/clean.log"

now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# fuzz TARGET NAME: runs the target from an empty corpus, with the options
# of run-fuzzers.sh; prints one line. Touching $work/stop and ending the
# fuzzer (its pid is in $work/pid) means another target caught the break.
fuzz() {
    work="$scratch/fuzz/$2/$1"
    rm -rf "$work"
    mkdir -p "$work/corpus"
    dict=""
    [ "$1" = format ] || dict="-dict=fuzz/number.dict"
    start=$(now_ms)
    # shellcheck disable=SC2086
    "$scratch/build-fuzz/fuzz-$1" -max_total_time="$SECONDS_NOW" -max_len=4096 -timeout=2 -rss_limit_mb=4096 \
        -print_final_stats=1 $dict -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1 &
    echo $! >"$work/pid"
    rc=0
    wait $! || rc=$?
    if [ -e "$work/stop" ]; then
        echo "  fuzz-$1: stopped once another target had caught it"
        return
    fi
    if [ $rc -eq 0 ]; then
        echo "  fuzz-$1: not caught in ${SECONDS_NOW} s"
        return
    fi
    seconds=$(( ($(now_ms) - start) / 100 ))
    seconds="$((seconds / 10)).$((seconds % 10))"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
    why=$(sed -n 's/^broken invariant: //p' "$work/log" | head -n 1 | cut -c 1-240)
    [ -n "$why" ] || why=$(grep -E 'ERROR: |runtime error' "$work/log" | head -n 1)
    echo "  fuzz-$1: CAUGHT after $seconds s, ${runs:-?} executions: $why"
}

missed=0
total=0
while IFS='|' read -r name file edit; do
    total=$((total + 1))
    from=${edit%%=>*}
    to=${edit#*=>}
    cp "$file" "$scratch/$file"
    FROM=$from TO=$to perl -pi -e '$n += s/\Q$ENV{FROM}\E/$ENV{TO}/; END { exit($n == 1 ? 0 : 1) }' \
        "$scratch/$file" || setup_failed "$name: the line to break is not once in $file"
    echo
    echo "break $total, $name: $(describe "$name")"
    echo "  $file: $(echo "$to" | sed 's/^ *//')"
    build || setup_failed "$name does not build, see $scratch/build.log"

    # The targets at once, each one process; the first catch ends the others.
    TARGETS=$(targets_of "$name")
    SECONDS_NOW=$(budget_of "$name")
    for target in $TARGETS; do
        : >"$scratch/$target.line"
        fuzz "$target" "$name" >"$scratch/$target.line" &
    done
    while :; do
        done_all=yes
        for target in $TARGETS; do
            [ -s "$scratch/$target.line" ] || done_all=no
        done
        [ $done_all = yes ] && break
        caught=no
        for target in $TARGETS; do
            grep -q CAUGHT "$scratch/$target.line" && caught=yes
        done
        if [ $caught = yes ]; then
            for target in $TARGETS; do
                work="$scratch/fuzz/$name/$target"
                if [ ! -s "$scratch/$target.line" ] && [ -s "$work/pid" ]; then
                    touch "$work/stop"
                    kill "$(cat "$work/pid")" 2>/dev/null || true
                fi
            done
        fi
        sleep 0.2
    done
    wait
    fuzz_caught=no
    for target in $TARGETS; do
        cat "$scratch/$target.line"
        grep -q CAUGHT "$scratch/$target.line" && fuzz_caught=yes
    done

    if "$scratch/build/core_tests" --gtest_filter="$PROPERTY_TESTS" >"$scratch/props.log" 2>&1; then
        props_caught=no
        echo "  property tests: not caught"
    else
        props_caught=yes
        failed=$(sed -n 's/^\[  FAILED  \] \([A-Za-z_]*\.[A-Za-z_]*\).*/\1/p' "$scratch/props.log" | sort -u | tr '\n' ' ')
        first=$(grep -m 1 'Which is:' "$scratch/props.log" | sed 's/^ *Which is: //' | cut -c 1-240)
        echo "  property tests: CAUGHT by $failed"
        echo "    first failure: $first"
    fi
    cp "$file" "$scratch/$file"
    if [ $fuzz_caught = yes ] && [ $props_caught = yes ]; then
        echo "  => caught"
    else
        echo "  => GOT PAST (fuzzers: $fuzz_caught, property tests: $props_caught)"
        missed=$((missed + 1))
    fi
done <<EOF
$MUTANTS
EOF

echo
rm -rf "$scratch"
if [ $missed -ne 0 ]; then
    echo "mutants: $missed of $total breaks got past"
    exit 1
fi
echo "mutants: all $total breaks caught"
