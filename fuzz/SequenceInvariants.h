// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

// What reading key sequences must satisfy, whatever the bytes: the reader on
// a stream that refills anywhere gives exactly what ReadKeySteps gives line
// by line and ReadKeyToken gives token by token; each token is of the kind
// its spelling says, with the text or the escape read plainly here; a bad
// token is quoted cut to kShownCharacters characters with its whole length;
// and the steps played on a checked calculator keep every engine invariant.
// Like Invariants, each check returns an empty text or the first broken one.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace SequenceInvariants
{
// The bytes through CKeySequenceReader, handed out in chunks of
// chunkSizes (each at least 1, used in turn; none: one chunk), against the
// lines and tokens of the same bytes; then every line's steps on a fresh
// CCheckedCalculator, as the key driver plays them.
std::string CheckSequences(std::string_view strBytes, std::span<const size_t> chunkSizes);
} // namespace SequenceInvariants
