// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Where CEdit's text sits and how it is drawn: the frame from the style, the
// shown characters one by one, the selection and the caret.
#include <algorithm>
#include <climits>
#include <cmath>

#include <QPainter>
#include <QPaintEngine>
#include <QStyle>
#include <QStyleOptionFrame>

#include "platform/edit/Edit.h"
#include "platform/Resources.h"

namespace
{
// Room between the frame's inside and the text, as line edits leave it.
constexpr int kHorzMargin = 2;
constexpr int kVertMargin = 1;

int CaretWidth(const QWidget& widget)
{
    return std::max(1, widget.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &widget));
}

// The top of the text line in rc, centred as a line edit centres it.
int TextTop(const QRect& rc, const QFontMetrics& metrics)
{
    return rc.y() + (rc.height() - metrics.height() + 1) / 2;
}
} // namespace

void CEdit::Relayout()
{
    // An empty field needs no advances, so the window opens without them.
    if (!m_bWidthsMeasured && !m_strText.isEmpty())
    {
        m_layout.SetWidths(CCharWidths(font()));
        m_bWidthsMeasured = true;
    }
    const QRect rc = GetRect();
    m_layout.SetArea(rc.width(), CaretWidth(*this));
    m_layout.Update(m_strText, m_nCaret, (m_dwStyle & ES_RIGHT) != 0);
}

void CEdit::InitStyleOption(QStyleOptionFrame& option) const
{
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
}

QRect CEdit::GetRect() const
{
    QStyleOptionFrame option;
    InitStyleOption(option);
    const QRect rc = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return rc.adjusted(kHorzMargin, kVertMargin, -kHorzMargin, -kVertMargin);
}

double CEdit::TextX(size_t n) const
{
    return m_layout.X(m_strText, n);
}

QPoint CEdit::PosFromChar(size_t n) const
{
    const QRect rc = GetRect();
    const int nTop = TextTop(rc, QFontMetrics(font()));
    const double x = TextX(n);
    if (x <= CEditLayout::kFarLeft)
        return { INT_MIN, nTop };
    if (x >= CEditLayout::kFarRight)
        return { INT_MAX, nTop };
    return { rc.x() + qRound(x), nTop };
}

size_t CEdit::CharFromPos(QPoint pt) const
{
    return m_layout.PositionAt(m_strText, pt.x() - GetRect().x());
}

QRect CEdit::GetCaretRect() const
{
    const QPoint pt = PosFromChar(m_nCaret);
    return { pt, QSize(CaretWidth(*this), QFontMetrics(font()).height()) };
}

QSize CEdit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    // Room for about seventeen characters, like other line edits.
    const QSize contents(17 * metrics.horizontalAdvance(u'x') + 2 * kHorzMargin,
                         std::max(metrics.height(), 14) + 2 * kVertMargin);
    QStyleOptionFrame option;
    InitStyleOption(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this);
}

QSize CEdit::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    return { std::min(hint.width(), hint.height() + QFontMetrics(font()).maxWidth()), hint.height() };
}

void CEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame option;
    InitStyleOption(option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

    const QRect rc = GetRect();
    const QFontMetrics metrics(font());
    const int nTop = TextTop(rc, metrics);
    const double dBaseline = nTop + QFontMetricsF(font()).ascent();
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    const QPalette& pal = palette();
    // Glyphs cut by the area's edges show into the margins, up to the frame.
    painter.setClipRect(rc.adjusted(-kHorzMargin, -kVertMargin, kHorzMargin, kVertMargin));

    const size_t nSelStart = SelStart();
    const size_t nSelEnd = SelEnd();
    if (nSelStart < nSelEnd)
    {
        const double dLimit = rc.width() + kHorzMargin + 1.0;
        const double xFrom = std::clamp(TextX(nSelStart), -kHorzMargin - 1.0, dLimit);
        const double xTo = std::clamp(TextX(nSelEnd), -kHorzMargin - 1.0, dLimit);
        // Every pixel the selection touches is highlighted.
        const int nLeft = static_cast<int>(std::floor(rc.x() + xFrom));
        const int nRight = static_cast<int>(std::ceil(rc.x() + xTo));
        painter.fillRect(QRect(nLeft, nTop, nRight - nLeft, metrics.height()), pal.brush(group, QPalette::Highlight));
    }

    // One character at a time at its measured place, so the glyphs sit
    // exactly where the caret and the mouse expect them.
    const CCharWidths& widths = m_layout.GetWidths();
    double x = 0;
    size_t n = m_layout.FirstShown(m_strText, -kHorzMargin, x);
    int nPenRole = -1;
    for (; n < Len() && x < rc.width() + kHorzMargin; ++n)
    {
        const QChar ch = m_strText[static_cast<qsizetype>(n)];
        const char16_t chShown = CCharWidths::ShownChar(ch.unicode());
        if (chShown != u' ')
        {
            const int nRole = (n >= nSelStart && n < nSelEnd) ? QPalette::HighlightedText : QPalette::Text;
            if (nRole != nPenRole)
            {
                painter.setPen(pal.color(group, static_cast<QPalette::ColorRole>(nRole)));
                nPenRole = nRole;
            }
            painter.drawText(QPointF(rc.x() + x, dBaseline), QString(QChar(chShown)));
        }
        x += widths[ch];
    }

    if (hasFocus() && isEnabled() && m_bCaretShown)
    {
        // The caret inverts what is under it, so it shows on the selection too.
        const QRect rcCaret = GetCaretRect();
        if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        {
            painter.setCompositionMode(QPainter::RasterOp_NotDestination);
            painter.fillRect(rcCaret, Qt::white);
        }
        else
            painter.fillRect(rcCaret, pal.color(group, QPalette::Text));
    }
}
