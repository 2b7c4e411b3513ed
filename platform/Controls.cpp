// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "platform/Controls.h"

#include <QAccessible>
#include <QPainter>

#include "platform/Icon.h"

CStaticIcon::CStaticIcon(HICON hIcon, QWidget* pParent) : QWidget(pParent), m_hIcon(hIcon)
{
    // Registering in the constructor puts the factory in place before a screen reader can ask
    // about the control.
    AfxInstallControlAccessibility();
}

void CStaticIcon::paintEvent(QPaintEvent*)
{
    if (!m_hIcon)
        return;
    const QSize iconSize(AFX_CXICON, AFX_CYICON);
    QPainter painter(this);
    m_hIcon->paint(&painter, QRect(AfxCenterIcon(size(), iconSize), iconSize));
}

CCheckPushButton::CCheckPushButton(const QString& strText, QWidget* pParent) : QPushButton(strText, pParent)
{
    AfxInstallControlAccessibility();
}

void CCheckPushButton::SetCheck(bool bChecked)
{
    // Setting the same state again sends no event, so a screen reader does not repeat it.
    if (bChecked == m_bChecked)
        return;
    m_bChecked = bChecked;
    if (QAccessible::isActive())
    {
        // These flags say which states changed, not their new values, so checked is set for
        // unchecking too. The listener reads the value from the control, which is why m_bChecked
        // is stored first.
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}
