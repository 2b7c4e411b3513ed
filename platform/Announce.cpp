// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "platform/Announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>


namespace
{
// The hidden window that carries one announcement, known by its name.
const char kAnnouncementName[] = "afx_announcement";

class CAccessibleAnnouncement : public QAccessibleWidget
{
public:
    explicit CAccessibleAnnouncement(QWidget* pWidget) : QAccessibleWidget(pWidget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

QAccessibleInterface* AnnouncementFactory(const QString& strClass, QObject* pObject)
{
    if (strClass == QLatin1String("QWidget") && pObject->objectName() == QLatin1String(kAnnouncementName))
        if (auto* pWidget = qobject_cast<QWidget*>(pObject))
            return new CAccessibleAnnouncement(pWidget);
    return nullptr;
}
} // namespace

void AfxAnnounce(QWidget* pWindow, std::string_view strText)
{
    if (!pWindow || !QAccessible::isActive())
        return;
    static const bool bInstalled = [] {
        QAccessible::installFactory(AnnouncementFactory);
        return true;
    }();
    (void)bInstalled;

    // A window of its own, never shown: inside the dialog a reader would say
    // the dialog's name before every announcement. It goes with the window.
    static QPointer<QWidget> s_pLast;
    delete s_pLast;
    auto* pAnnouncement = new QWidget(nullptr, Qt::Tool);
    pAnnouncement->setObjectName(QLatin1String(kAnnouncementName));
    s_pLast = pAnnouncement;
    QObject::connect(pWindow, &QObject::destroyed, pAnnouncement, [pAnnouncement] { delete pAnnouncement; });
    pAnnouncement->setAccessibleName(QString::fromUtf8(strText.data(), static_cast<qsizetype>(strText.size())));
    pAnnouncement->setFocusPolicy(Qt::NoFocus);
    QAccessibleEvent created(pAnnouncement, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
    QAccessibleEvent shown(pAnnouncement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
