#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers

# vornic-keys when its input or output fails: one row per case, each with the
# exit status, the one line on standard error and what standard output got.
#
#   failures.sh VORNIC_KEYS [--no-address-limit]
#
# --no-address-limit leaves out the prlimit row, for sanitizer builds, which
# reserve more address space than any sensible limit.
set -u
driver=$1
address_limit=${2:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export driver
failed=0

# check NAME STATUS STDERR STDOUT SCRIPT: SCRIPT runs in sh with $driver set;
# it writes the driver's own status to $tmp/status when a pipeline hides it,
# and the driver's standard output to $tmp/out when there is one to compare.
check() {
    name=$1 want_status=$2 want_err=$3 want_out=$4 script=$5
    rm -f "$tmp/status" "$tmp/out"
    : > "$tmp/out"
    tmp=$tmp sh -c "$script" 2> "$tmp/err"
    status=$?
    [ -f "$tmp/status" ] && status=$(cat "$tmp/status")
    err=$(cat "$tmp/err")
    out=$(cat "$tmp/out")
    if [ "$status" != "$want_status" ] || [ "$err" != "$want_err" ] || [ "$out" != "$want_out" ]; then
        echo "FAIL $name: status $status (want $want_status)" >&2
        echo "  stderr: $err" >&2
        echo "  want:   $want_err" >&2
        echo "  stdout: $out" >&2
        echo "  want:   $want_out" >&2
        failed=1
    else
        echo "ok   $name: status $status${err:+, $err}"
    fi
}

for tool in prlimit env yes head tr seq; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "failures.sh: $tool is missing (util-linux, coreutils)" >&2
        exit 1
    fi
done

tab=$(printf '\t')

check "full disk" 2 "vornic-keys: write error: No space left on device" "" \
    '"$driver" 1 + 2 = > /dev/full'
check "full disk, from standard input" 2 "vornic-keys: write error: No space left on device" "" \
    'printf "1 + 2 =\n3\n" | "$driver" > /dev/full'
check "closed standard output" 2 "vornic-keys: write error: Bad file descriptor" "" \
    '"$driver" 1 + 2 = >&-'
check "help to a full disk" 2 "vornic-keys: write error: No space left on device" "" \
    '"$driver" --help > /dev/full'
check "directory on standard input" 2 "vornic-keys: read error: Is a directory" "" \
    '"$driver" < / > "$tmp/out"'
# The reader takes one line and goes; the driver would read on forever.
check "pipe closed by its reader, SIGPIPE ignored" 2 "vornic-keys: write error: Broken pipe" "3${tab}0" \
    'yes "1 + 2 =" | { env --ignore-signal=PIPE "$driver"; echo $? > "$tmp/status"; } | head -n 1 > "$tmp/out"'
check "pipe closed by its reader, SIGPIPE default" 141 "" "3${tab}0" \
    'yes "1 + 2 =" | { env --default-signal=PIPE "$driver"; echo $? > "$tmp/status"; } | head -n 1 > "$tmp/out"'
if [ "$address_limit" != "--no-address-limit" ]; then
    # 100 MB of address space, and a field text of 200 MB on line 2: the
    # line before it is printed, the one after it is not played.
    check "address space exhausted by a long line" 2 \
        "vornic-keys: line 2: out of memory: a field's text grew past what fits" "3${tab}0" \
        '{ echo "1 + 2 ="; printf value=; head -c 200000000 /dev/zero | tr "\0" 7; echo; echo "3 ="; } |
         prlimit --as=100000000 "$driver" > "$tmp/out"'
    # A token of 300 MB of NUL bytes is counted, not kept.
    check "300 MB of NUL bytes within 100 MB of address space" 1 \
        "vornic-keys: line 1: unknown key '$(printf '%.0s\\x00' $(seq 60))...' (300000000 bytes)" "" \
        'head -c 300000000 /dev/zero | prlimit --as=100000000 "$driver" > "$tmp/out"'
else
    echo "skip address space exhausted by a long line: sanitizer build"
    echo "skip 300 MB of NUL bytes within 100 MB of address space: sanitizer build"
fi
check "unknown option" 2 "vornic-keys: unknown option '--keys'; try 'vornic-keys --help'" "" \
    '"$driver" --keys 1 > "$tmp/out"'
check "unknown key" 1 "vornic-keys: line 2: unknown key 'x'" "3${tab}0
4${tab}" \
    'printf "1 + 2 =\nx\n4\n" | "$driver" > "$tmp/out"'
check "every result written" 0 "" "3${tab}0" \
    '"$driver" 1 + 2 = > "$tmp/out"'

exit $failed
