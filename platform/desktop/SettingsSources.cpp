// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "platform/desktop/SettingsSources.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace
{
// Translates the two sources of desktop settings into the fields of DESKTOPSETTINGS. The XSETTINGS
// side converts a finished map in one go. On the portal side, the values of the ReadAll answer and
// those of later SettingChanged signals are meant for the same function, AfxTakePortalSetting, so
// names and types are judged in one place. A field stays empty, or keeps its earlier value, when
// the source gives nothing usable for it.
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kMouse = QStringLiteral("org.gnome.desktop.peripherals.mouse");

// T must match the type held in the map exactly: a missing name or another type leaves value
// untouched, so a caller that reuses a variable has to clear it first.
template <typename T>
void Take(const XSETTINGSMAP& map, const char* pszName, std::optional<T>& value)
{
    const auto it = map.find(pszName);
    if (it != map.end())
        if (const T* p = std::get_if<T>(&it->second))
            value = *p;
}

// A value of the type the setting has, or nothing.
void Text(const QVariant& v, std::optional<std::string>& value)
{
    if (v.metaType().id() == QMetaType::QString)
        value = v.toString().toStdString();
}

// Takes signed and unsigned integers alike; a string or a Bool leaves the earlier number standing.
void Number(const QVariant& v, std::optional<int>& value)
{
    if (v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::UInt)
        value = v.toInt();
}
} // namespace

// GTK's own names for what it reads on X11.
DESKTOPSETTINGS AfxSettingsFromXSettings(const XSETTINGSMAP& map)
{
    DESKTOPSETTINGS settings;
    Take(map, "Gtk/FontName", settings.strFontName);
    Take(map, "Net/DoubleClickTime", settings.nDoubleClickTime);
    // These switches come as integers, so they pass through n: 0 gives false, 1 gives true, and an
    // absent name leaves the field empty rather than false.
    std::optional<int> n;
    Take(map, "Net/CursorBlink", n);
    if (n)
        settings.bCursorBlink = *n != 0;
    Take(map, "Net/CursorBlinkTime", settings.nCursorBlinkTime);
    Take(map, "Net/DndDragThreshold", settings.nDragThreshold);
    Take(map, "Net/IconThemeName", settings.strIconTheme);
    Take(map, "Gtk/CursorThemeName", settings.strCursorTheme);
    Take(map, "Gtk/CursorThemeSize", settings.nCursorSize);
    Take(map, "Net/ThemeName", settings.scheme.strThemeName);
    // Without this, a desktop that sends Net/CursorBlink 1 but no dark switch would end up with
    // bPreferDark true.
    n.reset();
    Take(map, "Gtk/ApplicationPreferDarkTheme", n);
    if (n)
        settings.scheme.bPreferDark = *n != 0;
    return settings;
}

// True mostly means that the name is known, not that a field changed: a font-name holding a number
// returns true and changes nothing. It takes no lock, so a caller passing shared settings must
// hold theirs.
bool AfxTakePortalSetting(const QString& strNamespace, const QString& strKey, const QVariant& value,
                          DESKTOPSETTINGS& settings)
{
    if (strNamespace == kAppearance && strKey == QLatin1String("color-scheme"))
    {
        if (value.metaType().id() == QMetaType::UInt || value.metaType().id() == QMetaType::Int)
            settings.scheme.nColorScheme = value.toUInt();
    }
    else if (strNamespace == kInterface)
    {
        const std::string strName = strKey.toStdString();
        // A cursor-blink that is no Bool matches none of the later names either and returns false.
        if (strName == "font-name")
            Text(value, settings.strFontName);
        else if (strName == "cursor-blink" && value.metaType().id() == QMetaType::Bool)
            settings.bCursorBlink = value.toBool();
        else if (strName == "cursor-blink-time")
            Number(value, settings.nCursorBlinkTime);
        else if (strName == "icon-theme")
            Text(value, settings.strIconTheme);
        else if (strName == "cursor-theme")
            Text(value, settings.strCursorTheme);
        else if (strName == "cursor-size")
            Number(value, settings.nCursorSize);
        else if (strName == "gtk-theme")
            Text(value, settings.scheme.strThemeName);
        else
            return false;
    }
    else if (strNamespace == kMouse && strKey == QLatin1String("double-click"))
        Number(value, settings.nDoubleClickTime);
    else if (strNamespace == kMouse && strKey == QLatin1String("drag-threshold"))
        Number(value, settings.nDragThreshold);
    else
        return false;
    return true;
}

bool AfxReadPortalSettings(QDBusConnection& bus, DESKTOPSETTINGS& settings, int nTimeoutMs)
{
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface,
                                                       QStringLiteral("ReadAll"));
    call << QStringList { kAppearance, kInterface, kMouse };
    // Blocks the calling thread, here the reading thread, so the main thread can go on meanwhile.
    const QDBusMessage reply = bus.call(call, QDBus::Block, nTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    QMap<QString, QVariantMap> namespaces;
    // Namespace to key to value; this extraction already unwraps the D-Bus variants, so the values
    // go on as they are.
    reply.arguments().at(0).value<QDBusArgument>() >> namespaces;
    for (auto it = namespaces.cbegin(); it != namespaces.cend(); ++it)
        for (auto key = it.value().cbegin(); key != it.value().cend(); ++key)
            AfxTakePortalSetting(it.key(), key.key(), key.value(), settings);
    return true;
}

bool CPortalWatch::Subscribe(QDBusConnection& bus)
{
    return bus.connect(kPortalService, kPortalPath, kPortalInterface, QStringLiteral("SettingChanged"), this,
                       SLOT(OnSettingChanged(QDBusMessage)));
}

void CPortalWatch::OnSettingChanged(const QDBusMessage& message)
{
    // (namespace, key, value)
    const QVariantList arguments = message.arguments();
    // Here the value is still wrapped in a QDBusVariant and must be unwrapped, or the type checks
    // would refuse it. A signal of another shape is dropped.
    if (arguments.size() == 3)
        m_handler(arguments[0].toString(), arguments[1].toString(), arguments[2].value<QDBusVariant>().variant());
}
