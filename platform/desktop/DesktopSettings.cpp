// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "platform/desktop/DesktopSettings.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <malloc.h>

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QStyleHints>

#include "platform/desktop/StartupWarmup.h"
#include "platform/desktop/XSettings.h"

namespace
{
// The desktops on which Qt would choose its GTK 3 theme.
bool IsGtkDesktop()
{
    const QList<QByteArray> desktops = qgetenv("XDG_CURRENT_DESKTOP").split(':');
    for (const char* pszName : { "GNOME", "X-CINNAMON", "UNITY", "MATE", "XFCE", "LXDE" })
        if (desktops.contains(pszName))
            return true;
    return false;
}

bool ThemeAsked(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (argv[i] && (std::strcmp(argv[i], "-platformtheme") == 0 || std::strcmp(argv[i], "--platformtheme") == 0))
            return true;
    return false;
}

bool g_bOwnSettings = false;
bool g_bSetNoGlib = false;

struct SHARED
{
    std::mutex mutex;
    std::condition_variable arrived;
    std::optional<DESKTOPSETTINGS> settings; // set once by the reading thread
    bool bApplied = false;                   // the arrived settings are in force
    QObject* pReceiver = nullptr;            // null once the application ends
};
SHARED g_shared;
std::thread g_reader;
QObject* g_pFilter = nullptr; // watches for popups until the settings are in force

template <typename T>
void Take(const XSETTINGSMAP& map, const char* pszName, std::optional<T>& value)
{
    const auto it = map.find(pszName);
    if (it != map.end())
        if (const T* p = std::get_if<T>(&it->second))
            value = *p;
}

// GTK's own names for what it reads on X11.
DESKTOPSETTINGS FromXSettings(const XSETTINGSMAP& map)
{
    DESKTOPSETTINGS settings;
    Take(map, "Gtk/FontName", settings.strFontName);
    Take(map, "Net/DoubleClickTime", settings.nDoubleClickTime);
    std::optional<int> nBlink;
    Take(map, "Net/CursorBlink", nBlink);
    if (nBlink)
        settings.bCursorBlink = *nBlink != 0;
    Take(map, "Net/CursorBlinkTime", settings.nCursorBlinkTime);
    Take(map, "Net/DndDragThreshold", settings.nDragThreshold);
    Take(map, "Net/IconThemeName", settings.strIconTheme);
    Take(map, "Gtk/CursorThemeName", settings.strCursorTheme);
    Take(map, "Gtk/CursorThemeSize", settings.nCursorSize);
    return settings;
}

// What GTK reads from GSettings where there is no XSETTINGS, through the
// settings portal.
DESKTOPSETTINGS FromPortal()
{
    DESKTOPSETTINGS settings;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return settings;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("ReadAll"));
    call << QStringList { QStringLiteral("org.gnome.desktop.interface"),
                          QStringLiteral("org.gnome.desktop.peripherals.mouse") };
    const QDBusMessage reply = bus.call(call, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return settings;
    QMap<QString, QVariantMap> namespaces;
    reply.arguments().at(0).value<QDBusArgument>() >> namespaces;
    const QVariantMap interface = namespaces.value(QStringLiteral("org.gnome.desktop.interface"));
    const QVariantMap mouse = namespaces.value(QStringLiteral("org.gnome.desktop.peripherals.mouse"));
    const auto text = [](const QVariantMap& map, const char* pszKey, std::optional<std::string>& value) {
        const QVariant v = map.value(QLatin1String(pszKey));
        if (v.metaType().id() == QMetaType::QString)
            value = v.toString().toStdString();
    };
    const auto number = [](const QVariantMap& map, const char* pszKey, std::optional<int>& value) {
        const QVariant v = map.value(QLatin1String(pszKey));
        if (v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::UInt)
            value = v.toInt();
    };
    text(interface, "font-name", settings.strFontName);
    const QVariant blink = interface.value(QStringLiteral("cursor-blink"));
    if (blink.metaType().id() == QMetaType::Bool)
        settings.bCursorBlink = blink.toBool();
    number(interface, "cursor-blink-time", settings.nCursorBlinkTime);
    text(interface, "icon-theme", settings.strIconTheme);
    text(interface, "cursor-theme", settings.strCursorTheme);
    number(interface, "cursor-size", settings.nCursorSize);
    number(mouse, "double-click", settings.nDoubleClickTime);
    number(mouse, "drag-threshold", settings.nDragThreshold);
    return settings;
}

// A Pango font description as Qt's GNOME theme reads one: the size after
// the last space, the family before it.
QFont PangoFont(const std::string& strDescription)
{
    const QString str = QString::fromStdString(strDescription);
    const qsizetype nSplit = str.lastIndexOf(QLatin1Char(' '));
    const int nSize = static_cast<int>(QStringView(str).mid(nSplit + 1).toFloat());
    if (nSplit <= 0 || nSize <= 0)
        return QFont(str.trimmed().isEmpty() ? QStringLiteral("Sans") : str.trimmed(), 10);
    return QFont(str.left(nSplit), nSize);
}

// GTK's defaults stand in for what the desktop does not say, as they did
// when GTK read the settings.
void ApplySettings(const DESKTOPSETTINGS& settings)
{
    QApplication::setFont(PangoFont(settings.strFontName.value_or("Sans 10")));
    // The widgets hear of it through posted events; a menu being polished
    // right now must have its font before it measures itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
    QStyleHints* pHints = QGuiApplication::styleHints();
    pHints->setMouseDoubleClickInterval(settings.nDoubleClickTime.value_or(400));
    // A desktop that turns blinking off gets a steady caret.
    pHints->setCursorFlashTime(settings.bCursorBlink.value_or(true) ? settings.nCursorBlinkTime.value_or(1200) : 0);
    pHints->setStartDragDistance(settings.nDragThreshold.value_or(8));
    pHints->setMousePressAndHoldInterval(500);
    QIcon::setThemeName(QString::fromStdString(settings.strIconTheme.value_or("Adwaita")));
    QIcon::setFallbackThemeName(QString());
    // Wayland clients draw their own cursor from these, loaded at its first use.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    {
        if (settings.strCursorTheme && qEnvironmentVariableIsEmpty("XCURSOR_THEME"))
            qputenv("XCURSOR_THEME", QByteArray::fromStdString(*settings.strCursorTheme));
        if (settings.nCursorSize && *settings.nCursorSize > 0 && qEnvironmentVariableIsEmpty("XCURSOR_SIZE"))
            qputenv("XCURSOR_SIZE", QByteArray::number(*settings.nCursorSize));
    }
}

// Applies the settings once they are there. With bWait, waits for them up
// to a second, and applies GTK's defaults if they are still not there (the
// real ones then follow when they arrive).
void ApplyNow(bool bWait)
{
    std::unique_lock lock(g_shared.mutex);
    if (g_shared.bApplied)
        return;
    if (bWait && !g_shared.settings)
        g_shared.arrived.wait_for(lock, std::chrono::seconds(1), [] { return g_shared.settings.has_value(); });
    if (!g_shared.settings && !bWait)
        return;
    const DESKTOPSETTINGS settings = g_shared.settings.value_or(DESKTOPSETTINGS {});
    g_shared.bApplied = g_shared.settings.has_value();
    lock.unlock();
    ApplySettings(settings);
    // Once they are in force, popups need no more watching.
    if (g_shared.bApplied && g_pFilter)
        qApp->removeEventFilter(g_pFilter);
}

// A menu or a message box takes the application font when it is polished,
// before it measures itself: the settings must be in force by then.
class CBeforePopups : public QObject
{
public:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Polish && (qobject_cast<QMenu*>(pObject) || qobject_cast<QMessageBox*>(pObject)))
            ApplyNow(true);
        return false;
    }
};

} // namespace

void AfxPrepareDesktop(int argc, char** argv)
{
    // One malloc arena for every thread: the X event reader, the D-Bus
    // connection and the threads here would each start one of their own,
    // about 150 kB more peak memory by the first frame.
    mallopt(M_ARENA_MAX, 1);
    AfxStartWarmup();
    if (ThemeAsked(argc, argv))
        return;
    // Without a desktop theme nothing here needs GLib's main loop, and Qt's
    // own event loop starts with about 90 kB less.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
    {
        qputenv("QT_NO_GLIB", "1");
        g_bSetNoGlib = true;
    }
    if (!IsGtkDesktop())
        return;
    // Not desktop-settings aware, Qt leaves the GTK theme out of its choice;
    // "gnome" is its built-in GNOME theme, which keeps GNOME's button
    // order, dialog button icons, keys and icon theme without GTK.
    g_bOwnSettings = true;
    QGuiApplication::setDesktopSettingsAware(false);
    qputenv("QT_QPA_PLATFORMTHEME", "gnome");
}

CDesktopSettings::CDesktopSettings()
{
    AfxContinueWarmup();
    // Programs this one starts choose for themselves.
    if (g_bSetNoGlib)
        qunsetenv("QT_NO_GLIB");
    if (!g_bOwnSettings)
        return;
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication::setDesktopSettingsAware(true);

    g_pFilter = new CBeforePopups;
    qApp->installEventFilter(g_pFilter);
    g_shared.pReceiver = g_pFilter;

    xcb_connection_t* pConnection = nullptr;
    if (auto* pX11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        pConnection = pX11->connection();
    g_reader = std::thread([pConnection] {
        // libxcb is thread-safe: the replies to these requests come here,
        // while the toolkit reads its events on the same connection.
        XSETTINGSMAP map;
        DESKTOPSETTINGS settings =
            pConnection && AfxReadXSettings(pConnection, map) ? FromXSettings(map) : FromPortal();
        std::lock_guard lock(g_shared.mutex);
        g_shared.settings = std::move(settings);
        g_shared.arrived.notify_all();
        if (g_shared.pReceiver)
            QMetaObject::invokeMethod(g_shared.pReceiver, [] { ApplyNow(false); }, Qt::QueuedConnection);
    });
}

CDesktopSettings::~CDesktopSettings()
{
    AfxEndWarmup();
    if (!g_bOwnSettings)
        return;
    {
        std::lock_guard lock(g_shared.mutex);
        g_shared.pReceiver = nullptr;
    }
    if (g_reader.joinable())
        g_reader.join();
    delete g_pFilter;
    g_pFilter = nullptr;
}
