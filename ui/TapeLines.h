// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The tape's line file (core/TapeFile.h) as the line store takes it: its
// header and scan, an entry's line and back, and where the file is kept.
// Qt Core and the core only, so that the store's tests and benchmarks use
// the very format the window writes.
#pragma once

#include "core/Tape.h"
#include "platform/store/LineFile.h" // and the Qt texts it speaks

namespace TapeLines
{
LINE_FORMAT Format();

// An entry's line without its line feed, as the store takes it.
QByteArray Line(const CTapeEntry& entry);
// A stored line's entry; false for a line that is none (the store keeps
// only lines the format read, so only a file changed meanwhile has one).
bool ReadLine(const QByteArray& line, CTapeEntry& entry);

// $XDG_STATE_HOME/kelvaro (by default ~/.local/state/kelvaro), and the
// file's name in it.
QString Folder();
QString FileName();
} // namespace TapeLines
