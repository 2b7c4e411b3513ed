// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The window benchmarks run inside the window's own modal loop, as the keys
// they time do.
#pragma once

class CBenchSummary;
class CDialog;

// Runs dlg modally and, once its window shows, every registered benchmark,
// with their figures kept in summary; then ends the dialog.
void RunBenchmarksInWindow(CDialog& dlg, CBenchSummary& summary);
