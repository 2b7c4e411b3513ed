// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Texts cross between the program (8-bit Windows-1252) and Qt (UTF-16) here
// and nowhere else. Each byte is one character and back; a character the code
// page lacks, including any outside the Basic Multilingual Plane, becomes
// one "?". The functions touch each character once and allocate at most the
// result, since a field may hold megabytes.
#pragma once

#include <string>
#include <string_view>

class QString;

QString AfxToQString(std::string_view str);
std::string AfxFromQString(const QString& str);

// The text in UTF-8, for the program's own UTF-8 texts above the code page.
std::string AfxToUtf8(std::string_view str);
// Whether every byte is ASCII, where a text and its UTF-8 are the same.
bool AfxIsAscii(std::string_view str);

// Whether str shows exactly the characters of qstr, without converting either.
bool AfxIsSameText(const QString& qstr, std::string_view str);
