// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/DialogUnits.h"

#include <QFontMetrics>

QFont AfxDialogFont(const char* pszFontName, int nPointSize)
{
    QFont font(QString::fromLatin1(pszFontName), nPointSize);
    // Where the named face is missing, fontconfig picks by this hint.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

DIALOGBASEUNITS AfxMeasureBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int nWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The string has 52 letters; dividing by 26 and then halving with 1 added rounds the average:
    // 390 pixels give 15, then 8.
    return { (nWidth / 26 + 1) / 2, metrics.height() };
}

int AfxMulDiv(int x, int num, int den)
{
    // The product is taken in 64 bits so it cannot overflow. The rounding needs a positive den: -5
    // * 2 / 4 becomes (-10 - 2) / 4 = -3.
    const long long n = static_cast<long long>(x) * num;
    const long long q = (n >= 0 ? n + den / 2 : n - den / 2) / den;
    return static_cast<int>(q);
}

QRect AfxMapDialogRect(int x, int y, int cx, int cy, DIALOGBASEUNITS units)
{
    const int nLeft = AfxMulDiv(x, units.cx, 4);
    const int nTop = AfxMulDiv(y, units.cy, 8);
    // With units.cx 7, x 2 and cx 1, the edges are 4 and 5, one pixel wide; mapping cx alone would
    // give 2 and overlap a neighbour at x 3.
    const int nRight = AfxMulDiv(x + cx, units.cx, 4);
    const int nBottom = AfxMulDiv(y + cy, units.cy, 8);
    return QRect(QPoint(nLeft, nTop), QSize(nRight - nLeft, nBottom - nTop));
}
