// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Where the desktop's settings come from and what their names mean there:
// XSETTINGS on X11 (GTK's own names), and the settings portal
// (org.freedesktop.portal.Settings), which carries GSettings' names and the
// desktop's light or dark preference. When they arrive and take effect is
// DesktopSettings.cpp's business.
#pragma once

#include <functional>

#include <QDBusMessage>
#include <QObject>

#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/XSettings.h"

class QDBusConnection;

DESKTOPSETTINGS AfxSettingsFromXSettings(const XSETTINGSMAP& map);

// One setting as the portal gives it, in ReadAll's answer or in its
// SettingChanged signal; false when it is none of these settings.
bool AfxTakePortalSetting(const QString& strNamespace, const QString& strKey, const QVariant& value,
                          DESKTOPSETTINGS& settings);

// Asks the portal for all of them in one call, waiting up to nTimeoutMs;
// false when it does not answer.
bool AfxReadPortalSettings(QDBusConnection& bus, DESKTOPSETTINGS& settings, int nTimeoutMs);

// Hears the portal's SettingChanged signal on the thread it lives on.
class CPortalWatch : public QObject
{
    Q_OBJECT

public:
    using HANDLER = std::function<void(const QString& strNamespace, const QString& strKey, const QVariant& value)>;
    explicit CPortalWatch(HANDLER handler) : m_handler(std::move(handler)) {}

    // Blocks on the bus's answer; false when the bus refuses.
    bool Subscribe(QDBusConnection& bus);

public slots:
    void OnSettingChanged(const QDBusMessage& message);

private:
    HANDLER m_handler;
};
