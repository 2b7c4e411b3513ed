// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Work the toolkit does on its way to the first frame that can start
// earlier, on threads of their own, while the main thread builds the
// application object: each piece is kept because bench/startup shows it
// to help (see StartupWarmup.cpp).
#pragma once

// At the program's entry, before the QApplication exists.
void AfxStartWarmup();
// Once the QApplication exists, before the first use of a font: waits for
// the threads above.
void AfxJoinWarmup();
// Then starts the ones that need the application.
void AfxContinueWarmup();
// Before the QApplication ends: waits for those.
void AfxEndWarmup();
