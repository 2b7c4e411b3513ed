// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The kinds of dialog control that Qt has no widget for: a static icon, and
// a push button that keeps a checked state which only a screen reader is
// told of (it is heard as a toggle button, "pressed" or "not pressed", and
// looks like any other push button). Both have their own interface for
// screen readers (ControlsAccessible.cpp).
#pragma once

#include <QPushButton>
#include <QWidget>

#include "platform/Icon.h"

// A static icon: the icon at its standard size, centred in the control. A
// screen reader sees an image with the control's name.
class CStaticIcon : public QWidget
{
    Q_OBJECT

public:
    CStaticIcon(HICON hIcon, QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    HICON m_hIcon;
};

class CCheckPushButton : public QPushButton
{
    Q_OBJECT

public:
    CCheckPushButton(const QString& strText, QWidget* pParent);

    bool GetCheck() const { return m_bChecked; }
    // A screen reader hears the change; nothing on the screen shows it.
    void SetCheck(bool bChecked);

private:
    bool m_bChecked = false;
};

// Registers the controls' interfaces with Qt's accessibility once.
void AfxInstallControlAccessibility();
