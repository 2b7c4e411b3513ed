// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The clipboard and the X11 primary selection, for Windows-1252 texts. A
// text put there is kept as its bytes and turned into Unicode only when a
// program asks for it, so copying ten million characters is one copy; a
// paste of a text this program put there takes the bytes back unconverted.
#pragma once

#include <string>
#include <string_view>

#include <QClipboard>

void AfxSetClipboardText(std::string_view str, QClipboard::Mode mode = QClipboard::Clipboard);

// Puts strText (UTF-8) on the clipboard and, where there is one, in the
// primary selection, in the code page as a field's copy would be.
void AfxCopyToClipboardAndSelection(std::string_view strText);

// Whether the clipboard (or the selection) holds a text; nothing is converted.
bool AfxClipboardHasText(QClipboard::Mode mode = QClipboard::Clipboard);

// The text on the clipboard in Windows-1252: a character the code page lacks
// becomes "?"; empty when there is no text.
std::string AfxGetClipboardText(QClipboard::Mode mode = QClipboard::Clipboard);
