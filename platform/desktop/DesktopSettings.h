// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The desktop's settings without the toolkit's GTK theme. On a GTK-based
// desktop (GNOME, Cinnamon, MATE, Xfce...) Qt would load its GTK 3 platform
// theme, which costs more than half of the start-up, a third more memory,
// and registers a second, empty accessible application. The windows take
// their look from their templates and need none of it; what the theme
// passed on to the program (the font of menus and message boxes, the
// double-click time, the cursor blink, the drag distance, the icon theme)
// is read here instead, off the first frame's path: from XSETTINGS on X11,
// from the settings portal elsewhere, and applied when it arrives, at the
// latest before a menu or a message box opens.
//
// QT_QPA_PLATFORMTHEME (or -platformtheme) still chooses a theme, and then
// the toolkit does all of this itself.
#pragma once

#include <optional>
#include <string>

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
