// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Dialog units: a template lays its controls out in quarters of the dialog
// font's average character width and eighths of its height, so a layout
// keeps its proportions, and its captions their room, at any font size and
// screen scale.
#pragma once

#include <QFont>
#include <QRect>

struct DIALOGBASEUNITS
{
    int cx; // average width of the letters A-Z a-z, in pixels
    int cy; // line height, in pixels
};

// The template's font, or the closest sans font the machine has at its size.
QFont AfxDialogFont(const char* pszFontName, int nPointSize);

DIALOGBASEUNITS AfxMeasureBaseUnits(const QFont& font);

// x * num / den rounded to the nearest integer, halves away from zero.
int AfxMulDiv(int x, int num, int den);

// Maps a rectangle given in dialog units to pixels. Edges are mapped one by
// one, so controls that touch in dialog units touch in pixels.
QRect AfxMapDialogRect(int x, int y, int cx, int cy, DIALOGBASEUNITS units);
