// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// fontconfig reads its XML configuration the first time it is used, on the
// way to the first frame. Started on a thread while the toolkit starts,
// that work is done by the time the window measures its font.
#pragma once

// At the program's entry.
void AfxStartFontWarmup();
// Before the first use of a font; waits for the thread.
void AfxFinishFontWarmup();
