// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// What a screen reader sees of a CEdit: an editable text whose value is the
// field's text, with its caret, selection and text by character, word or
// line, and which it may edit. Texts cross into Unicode only when a reader
// asks for them, so a field of ten million characters costs nothing while
// no reader is running.
#pragma once

// Registers the interface with Qt's accessibility once; every CEdit calls it.
void AfxInstallEditAccessibility();
