// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The calculator's resources: its dialog templates (the calculator, the
// About box, the tape window), string table, icon and version block, for AfxSetResourceTable. Texts are UTF-8.
#pragma once

struct RESOURCETABLE;

const RESOURCETABLE& VornicResources();
