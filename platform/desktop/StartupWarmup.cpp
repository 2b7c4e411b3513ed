// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "platform/desktop/StartupWarmup.h"

#include <thread>

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QDBusConnection>
#include <QLibraryInfo>
#include <QString>

namespace
{
std::thread g_fonts;
std::thread g_plugins;
std::thread g_bus;

// The X11 plugins the toolkit is about to load: none when it will choose
// another platform (a Wayland session, QT_QPA_PLATFORM) or input method.
QList<QByteArray> PluginsToLoad()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool bXcb = platform == "xcb" ||
                      (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                       qgetenv("XDG_SESSION_TYPE") != "wayland" && !qEnvironmentVariableIsEmpty("DISPLAY"));
    if (!bXcb)
        return {};
    const QByteArray strDir = QLibraryInfo::path(QLibraryInfo::PluginsPath).toLocal8Bit();
    QList<QByteArray> plugins { strDir + "/platforms/libqxcb.so" };
    const QByteArray inputMethod = qgetenv("QT_IM_MODULE");
    if (inputMethod.isEmpty() || inputMethod == "compose")
        plugins << strDir + "/platforminputcontexts/libcomposeplatforminputcontextplugin.so";
    return plugins;
}
} // namespace

void AfxStartWarmup()
{
    if (g_fonts.joinable() || g_plugins.joinable())
        return;
    // fontconfig reads its XML configuration the first time it is used:
    // 6 to 9 ms on the main thread before the first frame; done here while
    // the toolkit starts, by the time the window measures its font.
    g_fonts = std::thread([] { FcInit(); });
    // Qt's libraries are bound at load time, and loading the X11 platform
    // plugin with its libraries is the dynamic linker's largest single
    // piece of work inside the QApplication's construction; started here,
    // it overlaps the toolkit's own start (about 5% of the time to the
    // first frame on an X server). The toolkit's later dlopen finds them
    // loaded; the handles are kept for the life of the process, as the
    // toolkit keeps its plugins.
    const QList<QByteArray> plugins = PluginsToLoad();
    if (!plugins.isEmpty())
        g_plugins = std::thread([plugins] {
            for (const QByteArray& path : plugins)
                dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        });
}

void AfxJoinWarmup()
{
    if (g_plugins.joinable())
        g_plugins.join();
    if (g_fonts.joinable())
        g_fonts.join();
}

void AfxContinueWarmup()
{
    AfxJoinWarmup();
    // The accessibility bridge connects to the session bus when the first
    // widget shows, and waits for the handshake: about 5% of the time to
    // the first frame on an X server with a session bus. Connected here
    // while the window is built, the bridge finds the connection made.
    // Only to a bus the session names: without one, connecting forks
    // dbus-launch, which is left to the main thread as the toolkit does it
    // (forked from this thread beside the others, a sanitized build hung
    // at start now and then).
    if (!g_bus.joinable() && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        g_bus = std::thread([] { QDBusConnection::sessionBus(); });
}

void AfxEndWarmup()
{
    if (g_bus.joinable())
        g_bus.join();
}
