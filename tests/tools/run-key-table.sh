#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Plays every sequence of the key table through the real vornic-keys on
# standard input and compares its output with the table's two text columns.
set -eu
driver=$1
table=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
grep -v '^#' "$table" | cut -f1 > "$tmp/keys"
grep -v '^#' "$table" | cut -f2,3 > "$tmp/expected"
"$driver" < "$tmp/keys" > "$tmp/actual"
if ! diff -u "$tmp/expected" "$tmp/actual"; then
    echo "key table: output differs (keys in order of the table)" >&2
    exit 1
fi
echo "key table: $(wc -l < "$tmp/keys") sequences match"
