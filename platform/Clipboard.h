// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The clipboard and the X11 primary selection, for plain texts. A QString
// shares its data, so putting ten million characters there is no copy.
#pragma once

#include <string_view>

#include <QClipboard>
#include <QString>

void AfxSetClipboardText(const QString& str, QClipboard::Mode mode = QClipboard::Clipboard);

// Puts strText (UTF-8) on the clipboard and, where there is one, in the
// primary selection.
void AfxCopyToClipboardAndSelection(std::string_view strText);

// Whether the clipboard (or the selection) holds a text; nothing is converted.
bool AfxClipboardHasText(QClipboard::Mode mode = QClipboard::Clipboard);

// The text on the clipboard; empty when there is no text.
QString AfxGetClipboardText(QClipboard::Mode mode = QClipboard::Clipboard);
