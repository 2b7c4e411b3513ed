// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// XSETTINGS: the settings an X11 desktop publishes to its programs (font,
// double-click time, cursor blink, theme...) on the window that owns the
// _XSETTINGS_S<screen> selection.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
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

// The settings of the screen given by $DISPLAY, read through a connection
// that the toolkit also reads its events from.
class CXSettingsSource
{
public:
    explicit CXSettingsSource(xcb_connection_t* pConnection) : m_pConnection(pConnection) {}

    // Reads the settings; false when no settings manager runs. Blocks on
    // the round trips: the first read belongs on a thread of its own. From
    // then on the connection hears when the manager changes them.
    bool Read(XSETTINGSMAP& settings);

    // Whether an event on the connection says that the settings changed: a
    // new value on the manager's window, or a new manager. pEvent is an
    // xcb_generic_event_t.
    bool IsChange(const void* pEvent) const;

private:
    bool InternAtoms();

    xcb_connection_t* m_pConnection;
    std::mutex m_mutex; // one read at a time
    std::atomic<uint32_t> m_selection { 0 }, m_property { 0 }, m_manager { 0 };
    std::atomic<uint32_t> m_owner { 0 }; // the window the settings are on
};
