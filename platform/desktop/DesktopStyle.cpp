// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "platform/desktop/DesktopStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

CDesktopStyle::CDesktopStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void CDesktopStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                                  const QWidget* pWidget) const
{
    // A field shows its focus whatever moved it there; a button only after
    // the keyboard moved it, as Fusion and GTK have it.
    const bool bFocusedField = element == PE_FrameLineEdit && (pOption->state & State_HasFocus);
    const bool bFocusedButton = element == PE_PanelButtonCommand && (pOption->state & State_HasFocus) &&
                                (pOption->state & State_KeyboardFocusChange);
    if (!m_focus.isValid() || !(bFocusedField || bFocusedButton))
    {
        QProxyStyle::drawPrimitive(element, pOption, pPainter, pWidget);
        return;
    }
    if (bFocusedField)
    {
        // The plain frame beneath, the ring over it.
        QStyleOptionFrame plain;
        if (const auto* pFrame = qstyleoption_cast<const QStyleOptionFrame*>(pOption))
            plain = *pFrame;
        else
            plain.QStyleOption::operator=(*pOption);
        plain.state &= ~State_HasFocus;
        QProxyStyle::drawPrimitive(element, &plain, pPainter, pWidget);
    }
    else
        QProxyStyle::drawPrimitive(element, pOption, pPainter, pWidget);
    DrawFocusRing(pOption->rect, pPainter);
}

void CDesktopStyle::DrawFocusRing(const QRect& rc, QPainter* pPainter) const
{
    pPainter->save();
    pPainter->setRenderHint(QPainter::Antialiasing, true);
    pPainter->setBrush(Qt::NoBrush);
    pPainter->setPen(QPen(m_focus, 1));
    // On the pixel centres, as Fusion draws its frames.
    pPainter->translate(0.5, 0.5);
    pPainter->drawRoundedRect(rc.adjusted(0, 0, -1, -1), 2, 2);
    pPainter->drawRoundedRect(rc.adjusted(1, 1, -2, -2), 1.5, 1.5);
    pPainter->restore();
}
