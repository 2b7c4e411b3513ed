// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/edit/EditLayout.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include "text/Cp1252.h"

CCharWidths::CCharWidths() : m_dMin(1), m_dMax(1)
{
    m_dAdvance.fill(1);
}

CCharWidths::CCharWidths(const QFont& font)
{
    const QFontMetricsF metrics(font);
    m_dMin = m_dMax = 0;
    for (int ch = 0; ch < 256; ++ch)
    {
        const double dAdvance = std::max(1.0, metrics.horizontalAdvance(QChar(ShownChar(static_cast<unsigned char>(ch)))));
        m_dAdvance[static_cast<size_t>(ch)] = dAdvance;
        m_dMin = ch == 0 ? dAdvance : std::min(m_dMin, dAdvance);
        m_dMax = std::max(m_dMax, dAdvance);
    }
}

char16_t CCharWidths::ShownChar(unsigned char ch)
{
    if (ch == 0xAD)
        return u'-';
    const char32_t chShown = Cp1252::ToUnicode(ch);
    // C0 controls, DEL and the five C1 controls the code page leaves undefined.
    if (chShown < 0x20 || (chShown >= 0x7F && chShown < 0xA0))
        return u' ';
    return static_cast<char16_t>(chShown);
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

void CEditLayout::MoveAnchor(std::string_view str, size_t n)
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
        m_dPhase = dPhase - std::floor(dPhase);
        m_dAnchorX = x;
    }
    m_nAnchor = std::min(n, str.size());
}

double CEditLayout::Snap(double x) const
{
    return m_dPhase + std::round(x - m_dPhase);
}

double CEditLayout::X(std::string_view str, size_t n) const
{
    n = std::min(n, str.size());
    const size_t nAnchor = std::min(m_nAnchor, str.size());
    // Beyond these, a position is far enough out that only its side matters.
    const double dLow = -m_dWidth - m_widths.GetMax();
    const double dHigh = 2 * m_dWidth + m_widths.GetMax();
    double x = m_dAnchorX;
    if (n >= nAnchor)
    {
        if (m_dAnchorX + static_cast<double>(n - nAnchor) * m_widths.GetMin() > dHigh)
            return kFarRight;
        for (size_t i = nAnchor; i < n; ++i)
            x += m_widths[static_cast<unsigned char>(str[i])];
    }
    else
    {
        if (m_dAnchorX - static_cast<double>(nAnchor - n) * m_widths.GetMin() < dLow)
            return kFarLeft;
        for (size_t i = nAnchor; i > n; --i)
            x -= m_widths[static_cast<unsigned char>(str[i - 1])];
    }
    return x;
}

size_t CEditLayout::PositionAt(std::string_view str, double x) const
{
    x = std::clamp(x, -m_dWidth, 2 * m_dWidth);
    size_t n = std::min(m_nAnchor, str.size());
    double xPos = m_dAnchorX;
    if (x >= xPos)
    {
        for (; n < str.size(); ++n)
        {
            const double dAdvance = m_widths[static_cast<unsigned char>(str[n])];
            if (x < xPos + dAdvance / 2)
                return n;
            xPos += dAdvance;
        }
        return n;
    }
    for (; n > 0; --n)
    {
        const double dAdvance = m_widths[static_cast<unsigned char>(str[n - 1])];
        if (x >= xPos - dAdvance / 2)
            return n;
        xPos -= dAdvance;
    }
    return 0;
}

size_t CEditLayout::FirstShown(std::string_view str, double xLeft, double& x) const
{
    size_t n = std::min(m_nAnchor, str.size());
    x = m_dAnchorX;
    for (; n > 0 && x > xLeft; --n)
        x -= m_widths[static_cast<unsigned char>(str[n - 1])];
    return n;
}

void CEditLayout::Update(std::string_view str, size_t nCaret, bool bRightAligned)
{
    const double dUsable = Usable();
    nCaret = std::min(nCaret, str.size());
    // A text of more bytes than the area has pixels (over the narrowest
    // advance) cannot fit, so only a short text is measured.
    if (static_cast<double>(str.size()) * m_widths.GetMin() <= dUsable)
    {
        double dTotal = 0;
        for (char ch : str)
            dTotal += m_widths[static_cast<unsigned char>(ch)];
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
    const double xEnd = X(str, str.size());
    if (xEnd < dUsable)
        m_dAnchorX = Snap(m_dAnchorX + (dUsable - xEnd));
    const double xStart = X(str, 0);
    if (xStart > 0)
        m_dAnchorX -= xStart;
}
