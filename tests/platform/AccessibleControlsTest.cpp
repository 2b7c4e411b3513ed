// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The controls a screen reader sees differently from the screen: a push
// button whose checked state only a reader is told of, and a static icon
// that is an image with a name.
#include <QAccessible>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "platform/Dialog.h"
#include "platform/Resources.h"
#include "tests/qtcommon/ModalTest.h"

namespace
{
enum
{
    IDD_CONTROLS = 600,
    IDC_CHECK = 10,
    IDC_PLAIN = 11,
};

constexpr DLGITEMTEMPLATE kItems[] = {
    { IDC_STATIC, CK_ICON, nullptr, 5, 5, 20, 20, 0, "Picture", 0 },
    { IDC_CHECK, CK_PUSHBUTTON, "±", 30, 5, 15, 15, WS_TABSTOP | BS_CHECKSTATE, "plus or minus" },
    { IDC_PLAIN, CK_PUSHBUTTON, "1", 50, 5, 15, 15, WS_TABSTOP, "one" },
};
constexpr DLGTEMPLATE kDialogs[] = {
    { IDD_CONTROLS, "Controls", 80, 30, "MS Sans Serif", 8, DS_MODALFRAME | WS_CAPTION, kItems },
};
constexpr RESOURCETABLE kResources = { kDialogs, {}, {}, nullptr };

// Keeps the ID of every command in the order received, so a test can tell which buttons acted and
// how often. The ID is stored before the base class handles it, so it is on record whatever the
// base returns.
class CControlsDlg : public CDialog
{
public:
    CControlsDlg() : CDialog(IDD_CONTROLS) {}

    bool OnCmdMsg(UINT nID) override
    {
        m_commands.push_back(nID);
        return CDialog::OnCmdMsg(nID);
    }

    std::vector<UINT> m_commands;
};
} // namespace

// Checks a button from three sides: the dialog's own answer, the accessible interface and Qt's
// widget state. The checks sit in the lambda given to RunModal because the controls exist only
// while the window does; a failing QVERIFY or QCOMPARE there leaves the lambda, not the test slot.
class CAccessibleControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // Must come before the first dialog, which finds its template by ID in this table. The table
    // is at namespace scope, so it outlives the dialogs.
    void initTestCase() { AfxSetResourceTable(kResources); }

    void CheckedStateIsHeardNotSeen()
    {
        CControlsDlg dlg;
        RunModal(dlg, [&] {
            // The cast gives null both for a missing control and for one that is no push button,
            // so the next check covers the two cases.
            auto* pButton = qobject_cast<QPushButton*>(dlg.GetDlgItem(IDC_CHECK));
            QVERIFY(pButton);
            QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pButton);
            // The role stays Button although the state is checkable.
            QCOMPARE(pAccessible->role(), QAccessible::Button);
            QCOMPARE(pAccessible->text(QAccessible::Name), QString("plus or minus"));
            QVERIFY(pAccessible->state().checkable);
            QVERIFY(!pAccessible->state().checked);
            QCOMPARE(dlg.IsDlgButtonChecked(IDC_CHECK), BST_UNCHECKED);
            // Taken while unchecked, as the picture the checked button must still match.
            const QImage imgBefore = pButton->grab().toImage();

            dlg.CheckDlgButton(IDC_CHECK, BST_CHECKED);
            QCOMPARE(dlg.IsDlgButtonChecked(IDC_CHECK), BST_CHECKED);
            QVERIFY(pAccessible->state().checked);
            // The screen shows nothing of it: Qt's own checked state is not
            // used, and the button looks as it did.
            QVERIFY(!pButton->isCheckable());
            QVERIFY(!pButton->isChecked());
            QCOMPARE(pButton->grab().toImage(), imgBefore);

            dlg.CheckDlgButton(IDC_CHECK, BST_UNCHECKED);
            QVERIFY(!pAccessible->state().checked);

            // A reader's press is a click, and leaves the state to the program.
            QAccessibleActionInterface* pActions = pAccessible->actionInterface();
            QVERIFY(pActions);
            QVERIFY(pActions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            pActions->doAction(QAccessibleActionInterface::pressAction());
            // The comparison is exact: the two CheckDlgButton calls above sent no command, and the
            // press sent one.
            QCOMPARE(dlg.m_commands, std::vector<UINT>({ UINT(IDC_CHECK) }));
            QCOMPARE(dlg.IsDlgButtonChecked(IDC_CHECK), BST_UNCHECKED);
        });
    }

    void OtherControlsHaveNoCheckedState()
    {
        CControlsDlg dlg;
        RunModal(dlg, [&] {
            // IDC_PLAIN lacks BS_CHECKSTATE, so the call has no effect on it.
            dlg.CheckDlgButton(IDC_PLAIN, BST_CHECKED);
            QCOMPARE(dlg.IsDlgButtonChecked(IDC_PLAIN), BST_UNCHECKED);
            // No item has the ID 999; asking for it answers unchecked.
            QCOMPARE(dlg.IsDlgButtonChecked(999), BST_UNCHECKED);
            QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(dlg.GetDlgItem(IDC_PLAIN));
            QVERIFY(!pAccessible->state().checkable);
        });
        // Without a window nothing is there to check.
        dlg.CheckDlgButton(IDC_CHECK, BST_CHECKED);
        // IDC_CHECK does carry a checked state, but RunModal has returned and the window that held
        // it is gone.
        QCOMPARE(dlg.IsDlgButtonChecked(IDC_CHECK), BST_UNCHECKED);
    }

    void StaticIconIsANamedImage()
    {
        CControlsDlg dlg;
        RunModal(dlg, [&] {
            QAccessibleInterface* pWindow = QAccessible::queryAccessibleInterface(dlg.GetSafeHwnd());
            QAccessibleInterface* pIcon = nullptr;
            for (int i = 0; i < pWindow->childCount(); ++i)
                if (pWindow->child(i)->role() == QAccessible::Graphic)
                    pIcon = pWindow->child(i);
            // Still null if no child is a Graphic.
            QVERIFY(pIcon);
            QCOMPARE(pIcon->text(QAccessible::Name), QString("Picture"));
            // Client is the role Qt gives a plain widget by default; no control of the dialog may
            // fall back to it.
            for (int i = 0; i < pWindow->childCount(); ++i)
                QVERIFY(pWindow->child(i)->role() != QAccessible::Client);
        });
    }
};

QTEST_MAIN(CAccessibleControlsTest)
#include "AccessibleControlsTest.moc"
