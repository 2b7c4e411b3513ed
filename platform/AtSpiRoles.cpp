// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "platform/AtSpiRoles.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>

namespace
{
// The AT-SPI protocol's names and numbers (atspi-constants.h).
constexpr unsigned kAtspiRoleToggleButton = 62; // ATSPI_ROLE_TOGGLE_BUTTON
const char kAccessibleInterface[] = "org.a11y.atspi.Accessible";
const char kAccessiblePath[] = "/org/a11y/atspi/accessible";
// Qt's own connection to the accessibility bus.
const char kBridgeConnection[] = "a11y";

class CRoleFilter : public QDBusVirtualObject
{
public:
    explicit CRoleFilter(QDBusVirtualObject* pBridge) : m_pBridge(pBridge) {}

    QString introspect(const QString& strPath) const override
    {
        return m_pBridge ? m_pBridge->introspect(strPath) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (!m_pBridge)
            return false;
        if (message.type() == QDBusMessage::MethodCallMessage && message.interface() == QLatin1String(kAccessibleInterface) &&
            IsToggleButton(message.path()))
        {
            const QString strMember = message.member();
            if (strMember == QLatin1String("GetRole"))
                return connection.send(message.createReply(QVariant::fromValue(kAtspiRoleToggleButton)));
            if (strMember == QLatin1String("GetRoleName") || strMember == QLatin1String("GetLocalizedRoleName"))
                return connection.send(message.createReply(QStringLiteral("toggle button")));
        }
        return m_pBridge->handleMessage(message, connection);
    }

private:
    // The bridge names each object by its accessibility id, the last part
    // of its path.
    static bool IsToggleButton(const QString& strPath)
    {
        const QLatin1String prefix(kAccessiblePath);
        if (!strPath.startsWith(prefix) || strPath.size() <= prefix.size() + 1 || strPath[prefix.size()] != u'/')
            return false;
        bool bNumber = false;
        const QAccessible::Id id = QStringView(strPath).mid(prefix.size() + 1).toUInt(&bNumber);
        if (!bNumber)
            return false;
        QAccessibleInterface* pInterface = QAccessible::accessibleInterface(id);
        return pInterface && pInterface->isValid() && pInterface->role() == QAccessible::Button &&
               pInterface->state().checkable;
    }

    QPointer<QDBusVirtualObject> m_pBridge;
};

// Puts the filter in front of the bridge's objects, once they are there.
void InstallFilter()
{
    QDBusConnection connection{ QLatin1String(kBridgeConnection) };
    if (!connection.isConnected())
        return;
    const QString strPath = QLatin1String(kAccessiblePath);
    auto* pBridge = qobject_cast<QDBusVirtualObject*>(connection.objectRegisteredAt(strPath));
    if (!pBridge || dynamic_cast<CRoleFilter*>(pBridge))
        return;
    auto* pFilter = new CRoleFilter(pBridge);
    pFilter->setParent(pBridge);
    connection.unregisterObject(strPath);
    if (!connection.registerVirtualObject(strPath, pFilter, QDBusConnection::SubPath))
        connection.registerVirtualObject(strPath, pBridge, QDBusConnection::SubPath);
}

// The bridge registers its objects right after it turns active, in the same
// call; the filter follows from the event loop.
class CActivationObserver : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool bActive) override
    {
        if (bActive)
            QTimer::singleShot(0, InstallFilter);
    }
};
} // namespace

void AfxInstallAtSpiRoles()
{
    static const bool bInstalled = [] {
        // Never destroyed: Qt may tell it of a change while the program ends.
        static auto* s_pObserver = new CActivationObserver;
        QAccessible::installActivationObserver(s_pObserver);
        if (QAccessible::isActive())
            QTimer::singleShot(0, InstallFilter);
        return true;
    }();
    (void)bInstalled;
}
