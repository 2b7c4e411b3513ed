#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Plays every sequence of the tape table through the real vornic-keys --tape
# on standard input and compares its output with the table's blocks.
set -eu
driver=$1
table=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sed -n 's/^> //p' "$table" > "$tmp/keys"
grep -v -e '^#' -e '^> ' -e '^$' "$table" > "$tmp/expected"
"$driver" --tape < "$tmp/keys" > "$tmp/actual"
if ! diff -u "$tmp/expected" "$tmp/actual"; then
    echo "tape table: output differs (sequences in order of the table)" >&2
    exit 1
fi
echo "tape table: $(wc -l < "$tmp/keys") sequences match"
