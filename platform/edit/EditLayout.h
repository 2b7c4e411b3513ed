// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Where the characters of a one-line edit field sit. Each byte's advance
// comes from a table of the 256 bytes in the field's font, and the layout
// remembers one position and its x; every other position is measured from
// there. So finding the caret, the shown run of characters or the character
// under the mouse costs what the field shows, never what the text holds: a
// field of ten million characters answers as fast as one of ten.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

class QFont;

// The advance of every byte in one font. Each is at least 1 pixel, so a text
// of n bytes is at least n pixels wide and a long text is known not to fit
// without measuring it.
class CCharWidths
{
public:
    CCharWidths();
    explicit CCharWidths(const QFont& font);

    double operator[](unsigned char ch) const { return m_dAdvance[ch]; }
    double GetMin() const { return m_dMin; }
    double GetMax() const { return m_dMax; }

    // The character a byte is painted as: its code-page character, a space
    // for a control character (tab and newline included, as a line edit
    // shows them), and a hyphen for the soft hyphen, which has no width of
    // its own.
    static char16_t ShownChar(unsigned char ch);

private:
    std::array<double, 256> m_dAdvance;
    double m_dMin;
    double m_dMax;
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
    void MoveAnchor(std::string_view str, size_t n);
    size_t GetAnchor() const { return m_nAnchor; }

    // The x of position n, or kFarLeft / kFarRight when it lies more than
    // about a field's width outside the area.
    double X(std::string_view str, size_t n) const;

    // The position nearest to x.
    size_t PositionAt(std::string_view str, double x) const;

    // The first position at or left of xLeft, and its x.
    size_t FirstShown(std::string_view str, double xLeft, double& x) const;

    // Lays the text out again after an edit, a caret move or a resize. A
    // text that fits is aligned left or right; a wider one scrolls as little
    // as keeps the caret in the area, and never leaves the area empty past
    // either end of the text.
    void Update(std::string_view str, size_t nCaret, bool bRightAligned);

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
