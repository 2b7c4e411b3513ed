// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "platform/Announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "platform/Text.h"

namespace
{
const char kAnnouncementName[] = "afx_announcement";

class CAnnouncement : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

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
    if (strClass == QLatin1String("CAnnouncement"))
        if (auto* pWidget = qobject_cast<CAnnouncement*>(pObject))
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

    delete pWindow->findChild<CAnnouncement*>(QLatin1String(kAnnouncementName), Qt::FindDirectChildrenOnly);
    auto* pAnnouncement = new CAnnouncement(pWindow);
    pAnnouncement->setObjectName(QLatin1String(kAnnouncementName));
    pAnnouncement->setAccessibleName(AfxToQString(strText));
    pAnnouncement->setFocusPolicy(Qt::NoFocus);
    pAnnouncement->hide();
    QAccessibleEvent created(pAnnouncement, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
    QAccessibleEvent shown(pAnnouncement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#include "Announce.moc"
