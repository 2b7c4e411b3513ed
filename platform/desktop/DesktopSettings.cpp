// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "platform/desktop/DesktopSettings.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <malloc.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QStyleHints>

#include "platform/desktop/DesktopStyle.h"
#include "platform/desktop/SettingsSources.h"
#include "platform/desktop/StartupWarmup.h"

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

// Whether the variable or the toolkit's command-line option asks for one.
bool Asked(const char* pszVariable, const char* pszOption, int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty(pszVariable))
        return true;
    const size_t nLength = std::strlen(pszOption);
    for (int i = 1; i < argc; ++i)
    {
        const char* psz = argv[i];
        if (!psz || psz[0] != '-')
            continue;
        psz += psz[1] == '-' ? 2 : 1; // the toolkit takes "--style" as "-style"
        if (std::strncmp(psz, pszOption, nLength) == 0 && (psz[nLength] == '\0' || psz[nLength] == '='))
            return true;
    }
    return false;
}

bool g_bOwnSettings = false;
bool g_bOwnColors = false; // no style asked for: the palette and style here
bool g_bSetNoGlib = false;

// How long the first window waits for light or dark before it shows: the
// portal answers within a few milliseconds once it runs, but one that the
// bus must start first takes longer, and then its answer follows the
// first frame.
constexpr auto kFirstFrameWait = std::chrono::milliseconds(150);
// How long a menu or a message box waits for its font.
constexpr auto kPopupWait = std::chrono::seconds(1);

// What the reading thread found, and the changes since.
struct SHARED
{
    std::mutex mutex;
    std::condition_variable arrived;
    bool bXRead = false; // XSETTINGS read, or known to be absent
    bool bXManager = false;
    DESKTOPSETTINGS x;
    bool bPortalRead = false; // answered, or will not
    DESKTOPSETTINGS portal;
    QObject* pReceiver = nullptr; // null once the application ends

    // GTK reads XSETTINGS where a manager runs and GSettings elsewhere; the
    // light or dark preference is the portal's in either case.
    DESKTOPSETTINGS Merged() const
    {
        DESKTOPSETTINGS settings = bXManager ? x : portal;
        settings.scheme.nColorScheme = portal.scheme.nColorScheme;
        if (bXManager && !settings.scheme.strThemeName)
            settings.scheme.strThemeName = portal.scheme.strThemeName;
        return settings;
    }
    bool FontsKnown() const { return bXRead && (bXManager || bPortalRead); }
    bool SchemeKnown() const { return bXRead && bPortalRead; }
};
SHARED g_shared;
std::thread g_reader;

// What is in force; the main thread's alone.
struct APPLIED
{
    std::optional<DESKTOPSETTINGS> settings;
    std::optional<bool> bDark;
    bool bWindowShown = false; // from then on light or dark is due
};
APPLIED g_applied;
QObject* g_pFilter = nullptr; // watches for windows until everything is in force
CPortalWatch* g_pPortalWatch = nullptr;
std::unique_ptr<CXSettingsSource> g_pXSettings;
QAbstractNativeEventFilter* g_pXSettingsWatch = nullptr;
CDesktopStyle* g_pStyle = nullptr;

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

void ApplyColors(bool bDark)
{
    g_pStyle->SetFocusColor(AfxDesktopFocusColor(bDark));
    // Every widget hears of it, the menus and message boxes that are open too.
    QApplication::setPalette(AfxDesktopPalette(bDark));
}

enum class WAIT
{
    None,
    Window, // a window is about to show: for light or dark, briefly
    Popup,  // a menu or a message box: for everything, up to a second
};

// Puts in force what has arrived; waits as asked first. A popup that waited
// in vain gets GTK's defaults (the real settings follow when they arrive),
// a window light, unless the desktop said otherwise by then.
void Update(WAIT wait)
{
    std::unique_lock lock(g_shared.mutex);
    if (wait == WAIT::Window)
        g_shared.arrived.wait_for(lock, kFirstFrameWait, [] { return g_shared.SchemeKnown(); });
    else if (wait == WAIT::Popup)
        g_shared.arrived.wait_for(lock, kPopupWait,
                                  [] { return g_shared.FontsKnown() && g_shared.SchemeKnown(); });
    const bool bFontsKnown = g_shared.FontsKnown();
    const bool bSchemeKnown = g_shared.SchemeKnown();
    const DESKTOPSETTINGS settings = g_shared.Merged();
    lock.unlock();

    g_applied.bWindowShown = g_applied.bWindowShown || wait != WAIT::None;
    if ((bFontsKnown || wait == WAIT::Popup) && g_applied.settings != settings)
    {
        g_applied.settings = settings;
        ApplySettings(settings);
    }
    if (g_bOwnColors && (bSchemeKnown || g_applied.bWindowShown))
    {
        const bool bDark = AfxPrefersDark(settings.scheme);
        if (g_applied.bDark != bDark)
        {
            g_applied.bDark = bDark;
            ApplyColors(bDark);
        }
    }
    // Once everything is in force, windows need no more watching.
    if (bFontsKnown && bSchemeKnown && g_pFilter)
        qApp->removeEventFilter(g_pFilter);
}

// A window takes the palette and the application font when it is polished,
// before it is shown and measures itself.
class CBeforeWindows : public QObject
{
public:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Polish && pObject->isWidgetType() && static_cast<QWidget*>(pObject)->isWindow())
            Update(qobject_cast<QMenu*>(pObject) || qobject_cast<QMessageBox*>(pObject) ? WAIT::Popup : WAIT::Window);
        return false;
    }
};

// Tells of a change of the XSETTINGS manager's settings; they are read
// again once the events at hand are handled.
class CXSettingsWatch : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& eventType, void* pMessage, qintptr*) override
    {
        if (m_bPending || eventType != "xcb_generic_event_t" ||
            !g_pXSettings->IsChange(pMessage))
            return false;
        m_bPending = true;
        QMetaObject::invokeMethod(
            g_pFilter,
            [this] {
                m_bPending = false;
                XSETTINGSMAP map;
                const bool bManager = g_pXSettings->Read(map);
                {
                    std::lock_guard lock(g_shared.mutex);
                    g_shared.bXManager = bManager;
                    g_shared.x = AfxSettingsFromXSettings(map);
                }
                Update(WAIT::None);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool m_bPending = false;
};

void OnPortalChange(const QString& strNamespace, const QString& strKey, const QVariant& value)
{
    {
        std::lock_guard lock(g_shared.mutex);
        if (!AfxTakePortalSetting(strNamespace, strKey, value, g_shared.portal))
            return;
    }
    Update(WAIT::None);
}

// Tells the main thread that something arrived.
void Arrived()
{
    g_shared.arrived.notify_all();
    if (g_shared.pReceiver)
        QMetaObject::invokeMethod(g_shared.pReceiver, [] { Update(WAIT::None); }, Qt::QueuedConnection);
}

// The reading thread: XSETTINGS first, the portal after it.
void ReadSettings(bool bPortal)
{
    // libxcb is thread-safe: the replies come here while the toolkit reads
    // its events on the same connection.
    XSETTINGSMAP map;
    const bool bManager = g_pXSettings && g_pXSettings->Read(map);
    {
        std::lock_guard lock(g_shared.mutex);
        g_shared.bXRead = true;
        g_shared.bXManager = bManager;
        g_shared.x = AfxSettingsFromXSettings(map);
        Arrived();
    }
    DESKTOPSETTINGS portal;
    if (bPortal)
    {
        // Subscribed first, so that no change after the reading goes unheard.
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.isConnected())
        {
            // Without the signal the settings still count as they are now.
            g_pPortalWatch->Subscribe(bus);
            AfxReadPortalSettings(bus, portal, 1000);
        }
    }
    std::lock_guard lock(g_shared.mutex);
    g_shared.bPortalRead = true;
    g_shared.portal = std::move(portal);
    Arrived();
}

// What the toolkit is to start with, told through its environment: Qt's own
// event loop, and on a GTK-based desktop its built-in GNOME theme.
void ChooseDesktop(int argc, char** argv)
{
    if (Asked("QT_QPA_PLATFORMTHEME", "platformtheme", argc, argv))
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
    g_bOwnColors = !Asked("QT_STYLE_OVERRIDE", "style", argc, argv);
    QGuiApplication::setDesktopSettingsAware(false);
    qputenv("QT_QPA_PLATFORMTHEME", "gnome");
}
} // namespace

void AfxPrepareDesktop(int argc, char** argv)
{
    // One malloc arena for every thread: the X event reader, the D-Bus
    // connection and the threads here would each start one of their own,
    // about 150 kB more peak memory by the first frame.
    mallopt(M_ARENA_MAX, 1);
    ChooseDesktop(argc, argv);
    // The warm-up threads read the environment (fontconfig, the dynamic
    // linker), and setenv may free the array a getenv on another thread is
    // walking: it is changed before they start and after they end.
    AfxStartWarmup();
}

CDesktopSettings::CDesktopSettings()
{
    AfxJoinWarmup();
    // Programs this one starts choose for themselves.
    if (g_bSetNoGlib)
        qunsetenv("QT_NO_GLIB");
    if (g_bOwnSettings)
        qunsetenv("QT_QPA_PLATFORMTHEME");
    AfxContinueWarmup();
    if (!g_bOwnSettings)
        return;
    QGuiApplication::setDesktopSettingsAware(true);

    if (g_bOwnColors)
    {
        g_pStyle = new CDesktopStyle;
        QApplication::setStyle(g_pStyle);
    }
    g_pFilter = new CBeforeWindows;
    qApp->installEventFilter(g_pFilter);
    g_shared.pReceiver = g_pFilter;
    g_pPortalWatch = new CPortalWatch(OnPortalChange);

    if (auto* pX11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
    {
        g_pXSettings = std::make_unique<CXSettingsSource>(pX11->connection());
        g_pXSettingsWatch = new CXSettingsWatch;
        qApp->installNativeEventFilter(g_pXSettingsWatch);
    }
    // Only a bus the session names: without one there is no portal to ask,
    // and connecting would start a bus of its own.
    const bool bPortal = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
    g_reader = std::thread(ReadSettings, bPortal);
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
    if (g_pXSettingsWatch)
        qApp->removeNativeEventFilter(g_pXSettingsWatch);
    delete g_pXSettingsWatch;
    g_pXSettingsWatch = nullptr;
    g_pXSettings.reset();
    delete g_pPortalWatch;
    g_pPortalWatch = nullptr;
    delete g_pFilter;
    g_pFilter = nullptr;
}
