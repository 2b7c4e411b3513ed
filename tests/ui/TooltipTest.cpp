// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The window's tooltips as a pointer resting on a control shows them: every
// key's, both fields', "Exit"'s and the disabled "Copy"'s, each its
// template's text.
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "platform/Resources.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "tests/qtcommon/ModalTest.h"
#include "ui/Vornic.h"
#include "ui/VornicDlg.h"

class CTooltipTest : public QObject
{
    Q_OBJECT

    CVornicApp m_app;

private slots:
    void initTestCase() { AfxSetResourceTable(VornicResources()); }

    void EveryControlShowsItsTooltip()
    {
        const DLGTEMPLATE* pDlg = AfxFindDialogTemplate(IDD_VORNIC_DIALOG);
        QVERIFY(pDlg);
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            int nShown = 0;
            for (const DLGITEMTEMPLATE& item : pDlg->items)
            {
                if (item.nID == IDC_STATIC)
                    continue;
                QWidget* pItem = dlg.GetDlgItem(item.nID);
                QVERIFY(pItem);
                const QByteArray what = QByteArray::number(item.nID);
                QVERIFY2(item.pszTooltip && *item.pszTooltip, what);
                QToolTip::hideText();
                const QPoint pt = pItem->rect().center();
                QHelpEvent event(QEvent::ToolTip, pt, pItem->mapToGlobal(pt));
                QApplication::sendEvent(pItem, &event);
                QVERIFY2(QToolTip::isVisible(), what);
                QCOMPARE(QToolTip::text(), QString::fromUtf8(item.pszTooltip));
                ++nShown;
            }
            QToolTip::hideText();
            QVERIFY(!dlg.GetDlgItem(IDC_COPY)->isEnabled());
            QCOMPARE(nShown, 26); // the 22 keys, both fields, "Exit" and "Copy"
        });
    }
};

QTEST_MAIN(CTooltipTest)
#include "TooltipTest.moc"
