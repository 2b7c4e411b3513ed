// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Where the characters of a one-line edit field sit. Each character's
// advance in the field's font is measured once, when it is first met, and
// kept; the layout
// remembers one position and its x; every other position is measured from
// there. So finding the caret, the shown run of characters or the character
// under the mouse costs what the field shows, never what the text holds: a
// field of ten million characters answers as fast as one of ten.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include <QFontMetricsF>
#include <QStringView>

class QFont;

// The advance of each UTF-16 character in one font, measured when first
// asked for. Each is at least 1 pixel, so a text of n characters is at least
// n pixels wide and a long text is known not to fit without measuring it.
// GetMin and GetMax cover the first 256 characters, measured together, and
// every other one met so far.
class CCharWidths
{
public:
    CCharWidths();
    explicit CCharWidths(const QFont& font);

    double operator[](QChar ch) const
    {
        const char16_t n = ch.unicode();
        if (n < kLow)
            return m_dLow[n];
        const double dAdvance = m_pHigh && m_pHigh->pages[n >> 8] ? (*m_pHigh->pages[n >> 8])[n & 0xFF] : 0;
        return dAdvance > 0 ? dAdvance : Measure(n);
    }
    double GetMin() const { return m_dMin; }
    double GetMax() const { return m_dMax; }

    // The character a character is painted as: itself, a space for a
    // control character (tab and newline included, as a line edit shows
    // them), a hyphen for the soft hyphen, which has no width of its own,
    // and the replacement character for half a surrogate pair.
    static char16_t ShownChar(char16_t ch);

private:
    static constexpr char16_t kLow = 256;
    double Measure(char16_t ch) const;

    std::array<double, kLow> m_dLow;
    // The rest, by blocks of 256, 0 until measured; shared by the copies of
    // one measuring.
    struct HIGH
    {
        std::array<std::unique_ptr<std::array<double, 256>>, 256> pages;
    };
    mutable std::shared_ptr<HIGH> m_pHigh;
    std::shared_ptr<QFontMetricsF> m_pMetrics;
    mutable double m_dMin;
    mutable double m_dMax;
};

class CEditLayout
{
public:
    // X of a position too far left or right of the shown part to matter.
    static constexpr double kFarLeft = -1e300;
    static constexpr double kFarRight = 1e300;

    void SetWidths(const CCharWidths& widths) { m_widths = widths; }
    const CCharWidths& GetWidths() const { return m_widths; }

    // The text area's width, and the caret's, which the end of the text
    // leaves room for.
    void SetArea(double dWidth, double dCaretWidth);
    double GetWidth() const { return m_dWidth; }

    // Position 0 at the area's left edge.
    void Reset();
    // Remembers position n at the x it has now; what lies before n keeps
    // its place through an edit at n. A position far out of the area is put
    // at the area's edge on that side.
    void MoveAnchor(QStringView str, size_t n);
    size_t GetAnchor() const { return m_nAnchor; }

    // The x of position n, or kFarLeft / kFarRight when it lies more than
    // about a field's width outside the area.
    double X(QStringView str, size_t n) const;

    // The position nearest to x.
    size_t PositionAt(QStringView str, double x) const;

    // The first position at or left of xLeft, and its x.
    size_t FirstShown(QStringView str, double xLeft, double& x) const;

    // Lays the text out again after an edit, a caret move or a resize. A
    // text that fits is aligned left or right; a wider one scrolls as little
    // as keeps the caret in the area, and never leaves the area empty past
    // either end of the text.
    void Update(QStringView str, size_t nCaret, bool bRightAligned);

private:
    double Usable() const;
    // The x nearest to x at which the text's start falls on a whole pixel,
    // so the glyphs keep their spacing as the text scrolls.
    double Snap(double x) const;

    CCharWidths m_widths;
    double m_dWidth = 0;
    double m_dCaretWidth = 1;
    size_t m_nAnchor = 0;
    double m_dAnchorX = 0;
    double m_dPhase = 0; // the anchor's distance from the text's start, less whole pixels
};
