// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/edit/EditLayout.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

namespace
{
// Measures character advances in a font and places one line of text in an area, scrolling it when
// it does not fit. CEditLayout holds no text: it adds up advances outward from an anchor position
// with a known x, so each call must be given the text that the anchor belongs to. MoveAnchor is
// therefore called before an edit, while the old text still gives the right x, and Update after
// it. CCharWidths supplies the advances, the first 256 from a table and the others from pages
// filled on demand.
size_t Size(QStringView str)
{
    return static_cast<size_t>(str.size());
}
} // namespace

CCharWidths::CCharWidths() : m_dMin(1), m_dMax(1)
{
    m_dLow.fill(1);
}

CCharWidths::CCharWidths(const QFont& font) : m_pMetrics(std::make_shared<QFontMetricsF>(font))
{
    m_dMin = m_dMax = 0;
    for (int ch = 0; ch < kLow; ++ch)
    {
        const double dAdvance = std::max(1.0, m_pMetrics->horizontalAdvance(QChar(ShownChar(static_cast<char16_t>(ch)))));
        m_dLow[static_cast<size_t>(ch)] = dAdvance;
        // The first character sets the minimum, because the starting value of 0 would win every
        // comparison.
        m_dMin = ch == 0 ? dAdvance : std::min(m_dMin, dAdvance);
        m_dMax = std::max(m_dMax, dAdvance);
    }
}

double CCharWidths::Measure(char16_t ch) const
{
    if (!m_pMetrics)
        return 1;
    if (!m_pHigh)
        m_pHigh = std::make_shared<HIGH>();
    // The high byte picks the page and the low byte the slot: U+20AC is slot 0xAC of page 0x20.
    // New pages are all zeros, which operator[] reads as not measured; the floor of 1 keeps a
    // measured advance from looking like that.
    auto& pPage = m_pHigh->pages[ch >> 8];
    if (!pPage)
        pPage = std::make_unique<std::array<double, 256>>();
    const double dAdvance = std::max(1.0, m_pMetrics->horizontalAdvance(QChar(ShownChar(ch))));
    (*pPage)[ch & 0xFF] = dAdvance;
    m_dMin = std::min(m_dMin, dAdvance);
    m_dMax = std::max(m_dMax, dAdvance);
    return dAdvance;
}

char16_t CCharWidths::ShownChar(char16_t ch)
{
    if (ch == 0xAD)
        return u'-';
    // C0 controls, DEL and the C1 controls.
    if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0))
        return u' ';
    if (QChar::isSurrogate(ch))
        return 0xFFFD;
    return ch;
}

void CEditLayout::SetArea(double dWidth, double dCaretWidth)
{
    m_dWidth = std::max(0.0, dWidth);
    m_dCaretWidth = std::max(0.0, dCaretWidth);
}

double CEditLayout::Usable() const
{
    return std::max(0.0, m_dWidth - m_dCaretWidth);
}

void CEditLayout::Reset()
{
    m_nAnchor = 0;
    m_dAnchorX = 0;
    m_dPhase = 0;
}

void CEditLayout::MoveAnchor(QStringView str, size_t n)
{
    const double x = X(str, n);
    if (x <= kFarLeft || x >= kFarRight)
    {
        // Where the start lies is not known, nor needed: nothing of what
        // was shown stays in view.
        m_dAnchorX = x <= kFarLeft ? 0 : Usable();
        m_dPhase = 0;
    }
    else
    {
        // Advances are whole 64ths of a pixel, so these sums are exact.
        const double dPhase = m_dPhase + (x - m_dAnchorX);
        // Keeps only the fraction: a phase of 0.25 and a move of -0.5 give -0.25, stored as 0.75.
        m_dPhase = dPhase - std::floor(dPhase);
        m_dAnchorX = x;
    }
    // Set last, since X() above measures from the old anchor.
    m_nAnchor = std::min(n, Size(str));
}

double CEditLayout::Snap(double x) const
{
    // With a phase of 0.25, an x of 99 becomes 0.25 + 99 = 99.25, which puts the text's start on a
    // whole pixel.
    return m_dPhase + std::round(x - m_dPhase);
}

double CEditLayout::X(QStringView str, size_t n) const
{
    n = std::min(n, Size(str));
    const size_t nAnchor = std::min(m_nAnchor, Size(str));
    // Beyond these, a position is far enough out that only its side matters.
    const double dLow = -m_dWidth - m_widths.GetMax();
    const double dHigh = 2 * m_dWidth + m_widths.GetMax();
    double x = m_dAnchorX;
    if (n >= nAnchor)
    {
        // Decided by count before any character is read, which also bounds the loop below. With a
        // width of 100, a widest advance of 12 and a narrowest of 4, 60 characters right of an
        // anchor at 0 take at least 240, beyond 212.
        if (m_dAnchorX + static_cast<double>(n - nAnchor) * m_widths.GetMin() > dHigh)
            return kFarRight;
        for (size_t i = nAnchor; i < n; ++i)
            x += m_widths[str[static_cast<qsizetype>(i)]];
    }
    else
    {
        if (m_dAnchorX - static_cast<double>(nAnchor - n) * m_widths.GetMin() < dLow)
            return kFarLeft;
        for (size_t i = nAnchor; i > n; --i)
            x -= m_widths[str[static_cast<qsizetype>(i - 1)]];
    }
    return x;
}

size_t CEditLayout::PositionAt(QStringView str, double x) const
{
    // Keeps the scan short when the pointer is dragged far outside the field.
    x = std::clamp(x, -m_dWidth, 2 * m_dWidth);
    size_t n = std::min(m_nAnchor, Size(str));
    double xPos = m_dAnchorX;
    if (x >= xPos)
    {
        for (; n < Size(str); ++n)
        {
            const double dAdvance = m_widths[str[static_cast<qsizetype>(n)]];
            // The middle of a character divides its two gaps: with an advance of 8 from 0, 3 gives
            // the gap before it and 4 the gap after.
            if (x < xPos + dAdvance / 2)
                return n;
            xPos += dAdvance;
        }
        return n;
    }
    for (; n > 0; --n)
    {
        const double dAdvance = m_widths[str[static_cast<qsizetype>(n - 1)]];
        if (x >= xPos - dAdvance / 2)
            return n;
        xPos -= dAdvance;
    }
    return 0;
}

size_t CEditLayout::FirstShown(QStringView str, double xLeft, double& x) const
{
    size_t n = std::min(m_nAnchor, Size(str));
    x = m_dAnchorX;
    // Walks left only; an anchor already at or left of xLeft is returned as it is.
    for (; n > 0 && x > xLeft; --n)
        x -= m_widths[str[static_cast<qsizetype>(n - 1)]];
    return n;
}

void CEditLayout::Update(QStringView str, size_t nCaret, bool bRightAligned)
{
    const double dUsable = Usable();
    nCaret = std::min(nCaret, Size(str));
    // A text of more characters than the area has pixels (over the narrowest
    // advance) cannot fit, so only a short text is measured.
    if (static_cast<double>(Size(str)) * m_widths.GetMin() <= dUsable)
    {
        double dTotal = 0;
        for (QChar ch : str)
            dTotal += m_widths[ch];
        if (dTotal <= dUsable)
        {
            // Right-aligned, the caret at the end keeps a pixel free of the
            // area's edge, as line edits draw it.
            Reset();
            if (bRightAligned)
                m_dAnchorX = std::max(0.0, dUsable - 1 - std::round(dTotal));
            return;
        }
    }
    MoveAnchor(str, nCaret);
    if (m_dAnchorX > dUsable)
        m_dAnchorX = Snap(dUsable);
    else if (m_dAnchorX < 0)
        m_dAnchorX = Snap(0);
    const double xEnd = X(str, Size(str));
    // Closes a gap after the text's end first; the start is corrected last, so it never stays
    // right of the area's left edge.
    if (xEnd < dUsable)
        m_dAnchorX = Snap(m_dAnchorX + (dUsable - xEnd));
    const double xStart = X(str, 0);
    if (xStart > 0)
        m_dAnchorX -= xStart;
}
