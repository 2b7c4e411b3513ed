// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "platform/desktop/ColorScheme.h"

#include <algorithm>
#include <cctype>

namespace
{
bool EndsInDark(const std::string& strTheme)
{
    constexpr std::string_view kSuffix = "-dark";
    if (strTheme.size() < kSuffix.size())
        return false;
    // "Adwaita-dark", "Arc-Dark", "Mint-Y-Dark".
    return std::equal(kSuffix.begin(), kSuffix.end(), strTheme.end() - static_cast<std::ptrdiff_t>(kSuffix.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

struct SCHEMECOLORS
{
    QRgb window, windowText, base, text, button, buttonText;
    QRgb light, midlight, mid, dark, shadow;
    QRgb highlight, highlightedText, link, linkVisited;
    QRgb disabledText, disabledBase;
    QRgb focus;
};

// Adwaita's published colours: theme_bg_color, theme_fg_color,
// theme_base_color, theme_text_color, borders (mid) and the darker border
// below a button (dark), insensitive_bg_color, link colours.
//
// Two are not Adwaita's own, to stay readable (4.5:1 for text):
// - the light selection: white on Adwaita's #3584e4 is 3.8:1, so it is
//   GNOME's next darker blue, #1c71d8 (4.8:1);
// - disabled text: Adwaita's insensitive_fg_color gives 2.9:1 (light) and
//   4.1:1 (dark) on a button; these greys give at least 4.5:1 on the
//   buttons the style draws.
// The focus ring is Adwaita's #3584e4 in both: 3.3:1 or more against the
// window and the fields of either palette, where Adwaita-dark's own, the
// selection blue #15539e, gives 1.8:1.
constexpr SCHEMECOLORS kLight = {
    0xf6f5f4, 0x2e3436, 0xffffff, 0x000000, 0xf6f5f4, 0x2e3436, //
    0xffffff, 0xfaf9f8, 0xcdc7c2, 0xbfb8b1, 0x8b8e8f,             //
    0x1c71d8, 0xffffff, 0x1b6acb, 0x15539e,                       //
    0x666a6b, 0xfaf9f8,                                           //
    0x3584e4,
};
constexpr SCHEMECOLORS kDark = {
    0x353535, 0xeeeeec, 0x2d2d2d, 0xffffff, 0x353535, 0xeeeeec, //
    0x4a4a4a, 0x3e3e3e, 0x1b1b1b, 0x070707, 0x000000,             //
    0x15539e, 0xffffff, 0x3584e4, 0x1b6acb,                       //
    0xb6b6b4, 0x323232,                                           //
    0x3584e4,
};
} // namespace

bool AfxPrefersDark(const COLORSCHEMEHINTS& hints)
{
    if (hints.nColorScheme == 1u)
        return true;
    if (hints.nColorScheme == 2u)
        return false;
    if (hints.strThemeName && EndsInDark(*hints.strThemeName))
        return true;
    return hints.bPreferDark.value_or(false);
}

QPalette AfxDesktopPalette(bool bDark)
{
    const SCHEMECOLORS& c = bDark ? kDark : kLight;
    QPalette pal;
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
    {
        const bool bDisabled = group == QPalette::Disabled;
        const auto set = [&pal, group](QPalette::ColorRole role, QRgb rgb) { pal.setColor(group, role, QColor(rgb)); };
        set(QPalette::Window, c.window);
        set(QPalette::WindowText, bDisabled ? c.disabledText : c.windowText);
        set(QPalette::Base, bDisabled ? c.disabledBase : c.base);
        set(QPalette::AlternateBase, c.window);
        set(QPalette::Text, bDisabled ? c.disabledText : c.text);
        set(QPalette::PlaceholderText, c.disabledText);
        set(QPalette::Button, bDisabled ? c.disabledBase : c.button);
        set(QPalette::ButtonText, bDisabled ? c.disabledText : c.buttonText);
        set(QPalette::BrightText, 0xffffff);
        set(QPalette::Light, c.light);
        set(QPalette::Midlight, c.midlight);
        set(QPalette::Mid, c.mid);
        set(QPalette::Dark, c.dark);
        set(QPalette::Shadow, c.shadow);
        set(QPalette::Highlight, c.highlight);
        set(QPalette::HighlightedText, c.highlightedText);
        set(QPalette::Link, c.link);
        set(QPalette::LinkVisited, c.linkVisited);
        // Adwaita's tooltips in either: white on black at 80% over the window.
        set(QPalette::ToolTipBase, 0x333333);
        set(QPalette::ToolTipText, 0xffffff);
    }
    return pal;
}

QColor AfxDesktopFocusColor(bool bDark)
{
    return QColor((bDark ? kDark : kLight).focus);
}
