#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# A build without tests needs only Qt: configuring one with GoogleTest and
# Google Benchmark made unfindable works, and looks for none of the test
# tools (rsvg-convert, Xvfb, the validators, lintian, weston, xcb-damage).
#   no-test-build.sh SOURCE_DIR CMAKE
set -eu
src=$1
cmake=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! "$cmake" -S "$src" -B "$tmp/build" -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    --trace-expand --trace-redirect="$tmp/trace" >"$tmp/out" 2>&1; then
    cat "$tmp/out" >&2
    echo "no-test-build: a build without tests does not configure without GoogleTest and Google Benchmark" >&2
    exit 1
fi
# Look-ups made by our own files, not by Qt's or CMake's.
grep -E "^$src/[^(]*\([0-9]+\): +(find_package|find_program|pkg_check_modules)\(" "$tmp/trace" >"$tmp/lookups" || true
sed "s|^$src/||" "$tmp/lookups"
if grep -Eiv "find_package\(Qt6 " "$tmp/lookups" >"$tmp/others"; then
    echo "no-test-build: a build without tests looks for more than Qt:" >&2
    sed "s|^$src/||" "$tmp/others" >&2
    exit 1
fi
echo "no-test-build: configures with Qt alone"
