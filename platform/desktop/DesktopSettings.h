// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The desktop's settings without the toolkit's GTK theme. On a GTK-based
// desktop (GNOME, Cinnamon, MATE, Xfce...) Qt would load its GTK 3 platform
// theme, which costs more than half of the start-up, a third more memory,
// and registers a second, empty accessible application. The windows take
// their layout from their templates and need none of it; what the theme
// passed on to the program is read here instead, on a thread: from
// XSETTINGS on X11 and from the settings portal (elsewhere, and for the
// light or dark preference everywhere).
// - Light or dark (ColorScheme.h) must be in force before the first frame:
//   the first window waits for it briefly as it is polished.
// - The font of menus and message boxes, the double-click time, the cursor
//   blink, the drag distance and the icon theme are applied when they
//   arrive, at the latest before a menu or a message box opens.
// - Later changes, from the portal's SettingChanged signal or a change of
//   the XSETTINGS manager's property, take effect as they come.
//
// QT_QPA_PLATFORMTHEME (or -platformtheme) still chooses a theme, and then
// the toolkit does all of this itself; QT_STYLE_OVERRIDE (or -style) still
// chooses a style, which then keeps its own colours.
#pragma once

#include <optional>
#include <string>

#include "platform/desktop/ColorScheme.h"

// Before the QApplication exists.
void AfxPrepareDesktop(int argc, char** argv);

// What the settings give; an empty field is left at GTK's default.
struct DESKTOPSETTINGS
{
    std::optional<std::string> strFontName; // a Pango description: "Cantarell 11"
    std::optional<int> nDoubleClickTime;    // ms
    std::optional<bool> bCursorBlink;
    std::optional<int> nCursorBlinkTime; // ms, a whole on-off cycle
    std::optional<int> nDragThreshold;   // pixels
    std::optional<std::string> strIconTheme;
    std::optional<std::string> strCursorTheme;
    std::optional<int> nCursorSize;
    COLORSCHEMEHINTS scheme;

    bool operator==(const DESKTOPSETTINGS&) const = default;
};

// From just after the QApplication's creation to just before its end.
class CDesktopSettings
{
public:
    CDesktopSettings();
    ~CDesktopSettings();
    CDesktopSettings(const CDesktopSettings&) = delete;
    CDesktopSettings& operator=(const CDesktopSettings&) = delete;
};
