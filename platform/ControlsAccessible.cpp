// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// What a screen reader sees of the controls in Controls.h: the static icon
// is an image, the push button with a checked state a checkable button
// (AtSpiRoles.h has it heard as a toggle button on the Linux desktop).
#include <QAccessibleWidget>

#include "platform/AtSpiRoles.h"
#include "platform/Controls.h"

namespace
{
class CAccessibleStaticIcon : public QAccessibleWidget
{
public:
    explicit CAccessibleStaticIcon(QWidget* pWidget) : QAccessibleWidget(pWidget, QAccessible::Graphic) {}
};

// The Qt button underneath is not made checkable, so a click does not flip its state. The checked
// state reported here is the one SetCheck stored, and the press action only clicks.
class CAccessibleCheckPushButton : public QAccessibleWidget
{
public:
    explicit CAccessibleCheckPushButton(CCheckPushButton* pButton) : QAccessibleWidget(pButton, QAccessible::Button) {}

    // The constructor accepts nothing but a CCheckPushButton, so the static cast holds.
    CCheckPushButton* Button() const { return static_cast<CCheckPushButton*>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->GetCheck();
        state.pressed = Button()->isDown();
        if (Button()->isDefault())
            state.defaultButton = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        // A disabled button offers no press action; doAction tests again, as the button may have
        // been disabled since the names were read.
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& strAction) override
    {
        if (strAction == pressAction())
        {
            // click() emits the same signal as the mouse, so the dialog gets its command either
            // way.
            if (widget()->isEnabled())
                Button()->click();
            // A press is finished here even when the button is disabled; it does not fall through
            // to the base class.
            return;
        }
        QAccessibleWidget::doAction(strAction);
    }

    QStringList keyBindingsForAction(const QString& strAction) const override
    {
        if (strAction == pressAction())
            return { QStringLiteral("space") };
        return QAccessibleWidget::keyBindingsForAction(strAction);
    }
};

// Qt calls this with the object's class name and then with those of its base classes, so a derived
// control also finds its interface. A null result leaves the object to other factories. Qt owns
// the interface returned.
QAccessibleInterface* ControlFactory(const QString& strClass, QObject* pObject)
{
    if (strClass == QLatin1String("CStaticIcon"))
        if (auto* pIcon = qobject_cast<CStaticIcon*>(pObject))
            return new CAccessibleStaticIcon(pIcon);
    if (strClass == QLatin1String("CCheckPushButton"))
        if (auto* pButton = qobject_cast<CCheckPushButton*>(pObject))
            return new CAccessibleCheckPushButton(pButton);
    return nullptr;
}
} // namespace

void AfxInstallControlAccessibility()
{
    // The initialiser of a local static runs on the first call alone, so each control's
    // constructor can call this function freely.
    static const bool bInstalled = [] {
        QAccessible::installFactory(ControlFactory);
        AfxInstallAtSpiRoles();
        return true;
    }();
    (void)bInstalled;
}
