// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/Focus.h"
#include "platform/WinApp.h"

int AfxMessageBox(const std::string& strText, UINT nType)
{
    const QMessageBox::Icon icon = (nType & MB_ICONEXCLAMATION) ? QMessageBox::Warning : QMessageBox::NoIcon;
    QWidget* pOwner = QApplication::activeModalWidget();
    if (!pOwner)
        pOwner = QApplication::activeWindow();
    const CWinApp* pApp = AfxGetApp();
    const QString strTitle = pApp ? QString::fromStdString(pApp->m_strAppName) : QApplication::applicationName();
    const QPointer<QWidget> pOwnerAlive(pOwner);
    QMessageBox box(icon, strTitle, QString::fromStdString(strText), QMessageBox::Ok, pOwner);
    box.exec();
    AfxRestoreFocus(pOwnerAlive);
    return IDOK;
}
