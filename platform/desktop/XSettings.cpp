// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "platform/desktop/XSettings.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <xcb/xcb.h>

namespace
{
// Reads the property's fields in the byte order its first byte gives.
class CXSettingsReader
{
public:
    explicit CXSettingsReader(std::string_view data) : m_data(data) {}

    bool Card8(uint32_t& n) { return Take(1, n); }
    bool Card16(uint32_t& n) { return Take(2, n); }
    bool Card32(uint32_t& n) { return Take(4, n); }
    bool Skip(size_t n)
    {
        // Subtracting keeps the test exact for a huge n: m_nAt never passes the size, whereas
        // m_nAt + n could wrap around.
        if (m_data.size() - m_nAt < n)
            return false;
        m_nAt += n;
        return true;
    }
    // A string of n bytes, padded to a multiple of four.
    bool Text(size_t n, std::string& str)
    {
        // A length of 5 takes up 8 bytes, a length of 8 takes 8, and 0 takes none.
        const size_t nPadded = (n + 3) & ~size_t(3);
        // The first test is for an n so large that rounding it up wraps nPadded to a small number:
        // with a 32-bit size_t, 0xFFFFFFFF gives 0, which the second test alone would let through.
        if (n > m_data.size() || m_data.size() - m_nAt < nPadded)
            return false;
        str.assign(m_data.substr(m_nAt, n));
        m_nAt += nPadded;
        return true;
    }
    // Set once the first byte is known; a single byte reads the same in either order, so Card8 can
    // fetch that byte beforehand.
    bool m_bMsbFirst = false;

private:
    bool Take(size_t nBytes, uint32_t& n)
    {
        if (m_data.size() - m_nAt < nBytes)
            return false;
        n = 0;
        for (size_t i = 0; i < nBytes; ++i)
        {
            const uint32_t nByte = static_cast<unsigned char>(m_data[m_nAt + i]);
            // The bytes 01 02 read as 0x0102 (258) with the most significant byte first, otherwise
            // as 0x0201 (513).
            n |= m_bMsbFirst ? nByte << (8 * (nBytes - 1 - i)) : nByte << (8 * i);
        }
        m_nAt += nBytes;
        return true;
    }

    std::string_view m_data;
    size_t m_nAt = 0;
};

// XCB hands each reply over as a malloc'd block that the caller must free.
template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t InternAtom(xcb_connection_t* pConnection, const std::string& strName)
{
    // Waits for the server's answer. The 0 asks it to create an atom that does not exist yet, so
    // the names resolve even before a settings manager has started.
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(pConnection,
                              xcb_intern_atom(pConnection, 0, static_cast<uint16_t>(strName.size()), strName.c_str()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The screen number of $DISPLAY (":1.2" is screen 2), 0 when it names none.
int DisplayScreen()
{
    const char* pszDisplay = std::getenv("DISPLAY");
    // The dot is looked for after the last colon, so one in a host name does not count: "a.b:1" is
    // screen 0.
    const char* pszColon = pszDisplay ? std::strrchr(pszDisplay, ':') : nullptr;
    const char* pszDot = pszColon ? std::strchr(pszColon, '.') : nullptr;
    return pszDot ? std::atoi(pszDot + 1) : 0;
}
} // namespace

XSETTINGSMAP AfxParseXSettings(std::string_view data)
{
    XSETTINGSMAP settings;
    CXSettingsReader reader(data);
    uint32_t nOrder = 0, nSerial = 0, nCount = 0;
    if (!reader.Card8(nOrder) || nOrder > 1)
        return settings;
    reader.m_bMsbFirst = nOrder == 1;
    if (!reader.Skip(3) || !reader.Card32(nSerial) || !reader.Card32(nCount))
        return settings;
    for (uint32_t i = 0; i < nCount; ++i)
    {
        uint32_t nType = 0, nNameLength = 0, nLastChange = 0;
        std::string strName;
        if (!reader.Card8(nType) || !reader.Skip(1) || !reader.Card16(nNameLength) ||
            !reader.Text(nNameLength, strName) || !reader.Card32(nLastChange))
            break;
        uint32_t nValue = 0;
        // The type decides how long the value is, so after an unknown type the next setting cannot
        // be found and the loop ends.
        if (nType == 0)
        {
            if (!reader.Card32(nValue))
                break;
            // Goes through int32_t to keep the sign: 0xFFFFFFFF becomes -1. A name that comes
            // twice keeps its later value.
            settings[strName] = static_cast<int>(static_cast<int32_t>(nValue));
        }
        else if (nType == 1)
        {
            std::string strValue;
            if (!reader.Card32(nValue) || !reader.Text(nValue, strValue))
                break;
            settings[strName] = std::move(strValue);
        }
        else if (nType == 2)
        {
            // A colour is four 16-bit numbers; stepping over them puts the reader at the next
            // setting.
            if (!reader.Skip(8))
                break;
        }
        else
            break;
    }
    return settings;
}

bool CXSettingsSource::InternAtoms()
{
    if (m_property != XCB_ATOM_NONE)
        return true;
    const xcb_atom_t selection = InternAtom(m_pConnection, "_XSETTINGS_S" + std::to_string(DisplayScreen()));
    const xcb_atom_t property = InternAtom(m_pConnection, "_XSETTINGS_SETTINGS");
    const xcb_atom_t manager = InternAtom(m_pConnection, "MANAGER");
    if (selection == XCB_ATOM_NONE || property == XCB_ATOM_NONE || manager == XCB_ATOM_NONE)
        return false;
    m_selection = selection;
    m_manager = manager;
    // Stored last, since a non-zero m_property is what tells InternAtoms and IsChange that the
    // other two atoms are set. A failed attempt stores none, so the next Read tries again.
    m_property = property;
    return true;
}

bool CXSettingsSource::Read(XSETTINGSMAP& settings)
{
    std::lock_guard lock(m_mutex);
    if (!InternAtoms())
        return false;
    XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(m_pConnection, xcb_get_selection_owner(m_pConnection, m_selection), nullptr),
        &std::free);
    // Stored even when there is no owner, so that IsChange stops matching the former manager's
    // window.
    m_owner = owner ? owner->owner : xcb_window_t(XCB_WINDOW_NONE);
    if (m_owner == XCB_WINDOW_NONE)
        return false;
    // Before the value is read, so that no change after it goes unheard.
    // The event mask is this client's own on the manager's window. A new
    // manager announces itself on the root window, whose structure events
    // the toolkit already selects.
    const uint32_t nMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_pConnection, m_owner, XCB_CW_EVENT_MASK, &nMask);
    // The whole property at once: 64 kB of settings is far more than any
    // desktop publishes.
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_pConnection,
                               xcb_get_property(m_pConnection, 0, m_owner, m_property, m_property, 0, 16384), nullptr),
        &std::free);
    // A property that does not exist is answered with format 0; the caller's settings then stay as
    // they were.
    if (!reply || reply->format != 8)
        return false;
    settings = AfxParseXSettings(std::string_view(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                                  static_cast<size_t>(xcb_get_property_value_length(reply.get()))));
    return true;
}

bool CXSettingsSource::IsChange(const void* pMessage) const
{
    if (m_property == XCB_ATOM_NONE)
        return false;
    const auto* pEvent = static_cast<const xcb_generic_event_t*>(pMessage);
    // The top bit marks an event sent by another client with SendEvent, as a manager's
    // announcement is: 161 becomes 33, XCB_CLIENT_MESSAGE.
    switch (pEvent->response_type & 0x7F)
    {
    case XCB_PROPERTY_NOTIFY:
    {
        const auto* pNotify = reinterpret_cast<const xcb_property_notify_event_t*>(pEvent);
        return pNotify->window == m_owner && pNotify->atom == m_property;
    }
    case XCB_CLIENT_MESSAGE:
    {
        // A manager that takes the selection says so: MANAGER, with the
        // selection as the second word.
        const auto* pMessage = reinterpret_cast<const xcb_client_message_event_t*>(pEvent);
        // Comparing the selection leaves out managers of other things, or of other screens.
        // m_owner is still the old window here; only another Read moves to the new one and listens
        // to it.
        return pMessage->type == m_manager && pMessage->format == 32 && pMessage->data.data32[1] == m_selection;
    }
    default:
        return false;
    }
}
