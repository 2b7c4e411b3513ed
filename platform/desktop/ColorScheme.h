// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Light or dark: what a GTK-based desktop asks of its programs, and the two
// palettes that answer it. The palettes are GNOME's Adwaita and Adwaita-dark
// as the theme publishes them (its theme_bg_color, theme_fg_color and so
// on), written down here rather than asked of GTK, which the program does
// not load. Where Adwaita's own pair of colours is too faint to read, the
// palette takes the nearest colour of GNOME's palette that is (see
// ColorScheme.cpp); what it leaves to the style is only how to draw.
#pragma once

#include <optional>
#include <string>

#include <QColor>
#include <QPalette>

// What the desktop says about light and dark, from where GTK looks.
struct COLORSCHEMEHINTS
{
    // The settings portal's org.freedesktop.appearance color-scheme: 0 no
    // preference, 1 prefer dark, 2 prefer light.
    std::optional<unsigned> nColorScheme;
    // The GTK theme: XSETTINGS Net/ThemeName, or the portal's
    // org.gnome.desktop.interface gtk-theme.
    std::optional<std::string> strThemeName;
    // gtk-application-prefer-dark-theme (XSETTINGS
    // Gtk/ApplicationPreferDarkTheme), where the desktop gives it.
    std::optional<bool> bPreferDark;

    bool operator==(const COLORSCHEMEHINTS&) const = default;
};

// In this order: the portal's preference when it states one, a theme whose
// name ends in "-dark", GTK's prefer-dark switch; light when none says dark.
bool AfxPrefersDark(const COLORSCHEMEHINTS& hints);

// The whole palette, the same in active and inactive windows.
QPalette AfxDesktopPalette(bool bDark);

// The ring around the control that has the keyboard focus: it must show on
// the window and on a field, which the selection colour does not in the
// dark palette.
QColor AfxDesktopFocusColor(bool bDark);
