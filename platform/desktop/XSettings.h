// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// XSETTINGS: the settings an X11 desktop publishes to its programs (font,
// double-click time, cursor blink...) on the window that owns the
// _XSETTINGS_S<screen> selection.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

struct xcb_connection_t;

// A value is an integer or a string; colour settings are left out.
using XSETTINGSMAP = std::map<std::string, std::variant<int, std::string>>;

// The settings in the bytes of the _XSETTINGS_SETTINGS property. Whatever
// the bytes hold, a malformed setting ends the list: the ones before it are
// kept.
XSETTINGSMAP AfxParseXSettings(std::string_view data);

// Reads the settings of the screen given by $DISPLAY through pConnection;
// blocks on the round trips, so it belongs on a thread of its own. false
// when no settings manager runs.
bool AfxReadXSettings(xcb_connection_t* pConnection, XSETTINGSMAP& settings);
