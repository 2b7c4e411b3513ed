// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/Focus.h"
#include "platform/WinApp.h"

// Runs a blocking notice or question over the active window and maps the Qt button pressed to a
// dialog id. The owner is picked before the box is shown, since the box then becomes the active
// modal window itself, and gets the focus back after exec() returns.
int AfxMessageBox(const std::string& strText, UINT nType, const std::string& strCaption)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (nType & MB_ICONEXCLAMATION)
        icon = QMessageBox::Warning;
    else if (nType & MB_ICONQUESTION)
        icon = QMessageBox::Question;
    QWidget* pOwner = QApplication::activeModalWidget();
    if (!pOwner)
        pOwner = QApplication::activeWindow();
    const CWinApp* pApp = AfxGetApp();
    QString strTitle = QString::fromStdString(strCaption);
    // An empty caption falls back to the application object's name, or to Qt's when there is no
    // such object.
    if (strTitle.isEmpty())
        strTitle = pApp ? QString::fromStdString(pApp->m_strAppName) : QApplication::applicationName();
    const QPointer<QWidget> pOwnerAlive(pOwner);
    const bool bYesNo = (nType & MB_YESNO) == MB_YESNO;
    QMessageBox box(icon, strTitle, QString::fromStdString(strText),
                    bYesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, pOwner);
    if (bYesNo)
    {
        // A question that deletes something is not answered by a stray Enter.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    }
    const int nButton = box.exec();
    AfxRestoreFocus(pOwnerAlive);
    // With a lone OK button, Esc and the close button end the box too, and all count as IDOK.
    if (!bYesNo)
        return IDOK;
    return nButton == QMessageBox::Yes ? IDYES : IDNO;
}
