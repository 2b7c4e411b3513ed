// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// How each fuzz target turns its bytes into a case and checks it. The
// libFuzzer entry points and the replay of the committed corpus in the test
// suite call these, so a saved input means the same case in both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace FuzzInputs
{
// Longest text the reading target builds by repetition.
constexpr size_t kLongText = 1 << 18;

// Highest decimal count the formatting target writes: past 1074 places a
// double has no digits left, and past about 330 the formatter writes zeros.
constexpr int kMaxDecimals = 1100;

// The bytes are the text. An input whose first byte is 0 is also read with
// the rest of it repeated to kLongText characters.
std::string CheckReadInput(const uint8_t* pData, size_t nSize);

// Bytes 0-7 are the double's bits (little-endian), bytes 8-9 the decimal
// count modulo kMaxDecimals + 1; missing bytes are 0. With a byte 10, the
// value is instead bytes 0-7 as a signed integer divided by 10 to the power
// byte 10 modulo 40, for values of everyday sizes and places. With byte 11
// too, it is the double nearest 10^k moved by byte 0 (a signed byte) steps
// to the neighbouring doubles, k = (byte 10 + 256 byte 11) modulo 632 - 323,
// negative when byte 1 is odd: where the leading digit and the carries turn.
std::string CheckFormatInput(const uint8_t* pData, size_t nSize);

// Keys and typed texts on a fresh calculator, decoded as
// CCheckedCalculator::PlayBytes does; once with each digit rule.
std::string CheckEngineInput(const uint8_t* pData, size_t nSize);

// Byte 0 modulo 8 is how many of the bytes after it give the sizes of the
// chunks the reader gets, b % 16 + 1 bytes each, used in turn; with none it
// gets one chunk. The rest is the key sequences, checked as
// SequenceInvariants::CheckSequences does. A seed that starts "0" is one
// chunk; "3127" is chunks of 2, 3 and 8 bytes.
std::string CheckKeysInput(const uint8_t* pData, size_t nSize);

// The bytes are a tape's file. Reading it must give a valid part that is
// exactly its entries written back, end at a line feed, read the same alone
// and keeping only the newest entries, and leave a rest exactly when it
// stops short of the end.
std::string CheckTapeInput(const uint8_t* pData, size_t nSize);
} // namespace FuzzInputs
