// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CDesktopStyle: the toolkit's Fusion style in the desktop's colours, with
// one change: the keyboard focus is a ring of its own colour, two pixels
// wide as GTK draws it, around a field and around a button reached from the
// keyboard. Fusion derives its focus outline from the selection colour,
// which is too dark to show on a dark window.
#pragma once

#include <QColor>
#include <QProxyStyle>

class CDesktopStyle : public QProxyStyle
{
public:
    CDesktopStyle();

    void SetFocusColor(const QColor& color) { m_focus = color; }
    QColor GetFocusColor() const { return m_focus; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;

private:
    void DrawFocusRing(const QRect& rc, QPainter* pPainter) const;

    QColor m_focus;
};
