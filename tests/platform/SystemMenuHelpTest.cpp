// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The dialog layer on its fixture: the system menu, F1 and the help file.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "tests/platform/Fixture.h"
#include "tests/qtcommon/ModalTest.h"

using namespace Fixture;

namespace
{
// Opens fixture dialogs and checks the system menu, the field's edit menu and F1, using events
// sent straight to the widgets. A handler for the menu or box is registered before the key or
// click that opens it; it notes what it sees and closes it, and the results are compared once the
// key or click returns. m_app is shared by the tests: init() clears its record and its flag, but
// the help path and the application name stay as the last test set them.
void RightClick(QWidget* pWnd, QPoint pt)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pWnd->mapToGlobal(pt));
    QApplication::sendEvent(pWnd, &event);
}

// Closes the message box that opens next and reports what it said.
struct MESSAGEBOXSEEN
{
    QString strText, strTitle;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool bSeen = false;
};

// Only registers the handler and returns, so call it before the action that opens the box. The
// caller's seen is filled in later through the reference and must live until then.
void CloseNextMessageBox(QWidget* pOver, MESSAGEBOXSEEN& seen)
{
    WhenModalOpens(pOver, [&seen](QWidget* pModal) {
        auto* pBox = qobject_cast<QMessageBox*>(pModal);
        QVERIFY(pBox);
        // Read before the click below, which closes the box. The values follow the order of the
        // struct's members, and the final true marks that a box came at all.
        seen = { pBox->text(), pBox->windowTitle(), pBox->icon(), true };
        QTest::mouseClick(pBox->button(QMessageBox::Ok), Qt::LeftButton);
    });
}
} // namespace

// Receives the URLs the desktop would have opened.
class CUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> m_urls;
public slots:
    // Has to be a slot taking a QUrl, because QDesktopServices calls it by its name.
    void Open(const QUrl& url) { m_urls << url; }
};

class CSystemMenuHelpTest : public QObject
{
    Q_OBJECT

    CFixtureApp m_app;

private slots:
    void initTestCase() { AfxSetResourceTable(kResources); }
    // Qt Test runs this before each test function and each data row, so no test sees the contexts
    // of an earlier one.
    void init() { m_app.m_helpContexts.clear(); m_app.m_bAskDesktop = false; }

    void SystemMenuHasCloseAndWhatWasAppended()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.Window();
            QStringList texts;
            WhenMenuOpens([&](QMenu* pMenu) {
                for (const QAction* pAction : pMenu->actions())
                    texts << pAction->text();
                // X is the mnemonic of "E&xtra"; pressing it chooses the item and closes the menu.
                QTest::keyClick(pMenu, Qt::Key_X);
            });
            PressKey(pWnd, Qt::Key_Space, Qt::AltModifier);
            QCOMPARE(texts, QStringList({ "&Close", "E&xtra" }));
            QCOMPARE(dlg.m_sysCommands, std::vector<UINT>({ IDM_EXTRA }));

            // A right-click on the background or a static text opens it, on a
            // button or a field it does not.
            int nOpened = 0;
            // Closing chooses nothing, which is why the count of system commands is still 1 at the
            // end.
            auto closeMenu = [&nOpened](QMenu* pMenu) { ++nOpened; pMenu->close(); };
            WhenMenuOpens(closeMenu);
            // The bottom right corner is bare background: the nearest control, OK, ends at 105, 64
            // of the template's 120 by 70 units.
            RightClick(pWnd, QPoint(pWnd->width() - 2, pWnd->height() - 2));
            WhenMenuOpens(closeMenu);
            // A label's geometry is in its parent's coordinates, which are the ones RightClick
            // expects for pWnd.
            RightClick(pWnd, pWnd->findChild<QLabel*>()->geometry().center());
            QCOMPARE(nOpened, 2);
            // No handler waits for these two clicks, as neither may open a menu.
            RightClick(pWnd, dlg.GetDlgItem(IDC_TWO)->geometry().center());
            RightClick(pWnd, dlg.GetDlgItem(IDC_OFF)->geometry().center());
            QCOMPARE(dlg.m_sysCommands.size(), size_t(1));
        });
        // It is built anew for each run of the dialog.
        QVERIFY(!dlg.GetSystemMenu(false));
    }

    void NoSystemMenuWithoutTheStyle()
    {
        CFixtureDlg dlg(IDD_INNER);
        RunModal(dlg, [&] {
            QVERIFY(!dlg.GetSystemMenu(false));
            PressKey(dlg.Window(), Qt::Key_Space, Qt::AltModifier);
            QVERIFY(!QApplication::activePopupWidget());
            // With the focus on a button, Shift+F10 would ask for the system menu; in a field it
            // would open the field's own menu.
            dlg.GetDlgItem(IDOK)->setFocus(Qt::TabFocusReason);
            PressKey(dlg.Window(), Qt::Key_F10, Qt::ShiftModifier);
            QVERIFY(!QApplication::activePopupWidget());
        });
    }

    // From the keyboard the system menu opens with its first item selected,
    // so that Enter chooses it and a screen reader names it: Shift+F10 and
    // the Menu key below the focused button, Alt+Space at the window's corner.
    void KeyboardOpensTheSystemMenuOnItsFirstItem_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("bAtButton");
        QTest::newRow("Shift+F10 on a button") << "Shift+F10" << true;
        QTest::newRow("the Menu key on a button") << "Menu" << true;
        QTest::newRow("Alt+Space") << "Alt+Space" << false;
    }

    void KeyboardOpensTheSystemMenuOnItsFirstItem()
    {
        QFETCH(QString, how);
        QFETCH(bool, bAtButton);
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.Window();
            QWidget* pTwo = dlg.GetDlgItem(IDC_TWO);
            pTwo->setFocus(Qt::TabFocusReason);
            QString strActive;
            QPoint ptMenu;
            WhenMenuOpens([&](QMenu* pMenu) {
                // The first item may be selected only after the menu has appeared, so this waits
                // for it.
                QTRY_VERIFY(pMenu->activeAction());
                strActive = pMenu->activeAction()->text();
                ptMenu = pMenu->pos();
                // Enter chooses "Close", so each row also ends the dialog.
                QTest::keyClick(pMenu, Qt::Key_Return);
            });
            if (how == "Menu")
            {
                // What Qt sends the focused control for the Menu key.
                const QPoint pt = pTwo->rect().center();
                // The event goes to the button, not the window, so it has to find its way from
                // there. Its position is the button's centre, yet the menu is expected below the
                // button.
                QContextMenuEvent event(QContextMenuEvent::Keyboard, pt, pTwo->mapToGlobal(pt));
                QApplication::sendEvent(pTwo, &event);
            }
            else
            {
                // The row's text is parsed as a shortcut, and [0] is its first and only key with
                // its modifiers.
                const QKeyCombination key = QKeySequence::fromString(how)[0];
                PressKey(pWnd, key.key(), key.keyboardModifiers());
            }
            QCOMPARE(strActive, QString("&Close"));
            // A popup's pos() is in screen coordinates, so both expected corners are mapped to the
            // screen: the button's lower left, or the window's upper left inside the frame.
            QCOMPARE(ptMenu, bAtButton ? pTwo->mapToGlobal(QPoint(0, pTwo->height())) : pWnd->mapToGlobal(QPoint(0, 0)));
        });
        QCOMPARE(dlg.m_sysCommands, std::vector<UINT>({ SC_CLOSE }));
        // Enter went to the menu and did not press the focused button as well.
        QVERIFY(dlg.m_commands.empty());
    }

    // A right-click opens it with nothing selected, as any menu the mouse opens.
    void MouseOpensTheSystemMenuWithNothingSelected()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.Window();
            // Starts as true, so that the test fails if no menu opens.
            bool bSelected = true;
            WhenMenuOpens([&](QMenu* pMenu) {
                // Gives a selection made late the time to show itself.
                QTest::qWait(50);
                bSelected = pMenu->activeAction() != nullptr;
                pMenu->close();
            });
            RightClick(pWnd, QPoint(pWnd->width() - 2, pWnd->height() - 2));
            QVERIFY(!bSelected);
        });
    }

    // In a field Shift+F10 is the field's own menu, not the system menu.
    void ShiftF10InAFieldOpensItsEditMenu()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.Window();
            dlg.Edit(IDC_TEXT)->setFocus(Qt::TabFocusReason);
            QStringList texts;
            WhenMenuOpens([&](QMenu* pMenu) {
                for (const QAction* pAction : pMenu->actions())
                    if (!pAction->isSeparator())
                        texts << pAction->text().section(u'\t', 0, 0);
                pMenu->close();
            });
            PressKey(pWnd, Qt::Key_F10, Qt::ShiftModifier);
            QCOMPARE(texts, QStringList({ "&Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All" }));
        });
        QVERIFY(dlg.m_sysCommands.empty());
    }

    // F1 asks for help on the template of the dialog that holds the focus.
    void F1AsksForHelpOnTheFocusedDialog()
    {
        CFixtureDlg dlg;
        CFixtureDlg inner(IDD_INNER);
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.Window();
            PressKey(pWnd, Qt::Key_F1);
            // F1 with Shift, Ctrl or Alt asks for nothing; the list at the end has no entry for
            // these three.
            PressKey(pWnd, Qt::Key_F1, Qt::ShiftModifier);
            PressKey(pWnd, Qt::Key_F1, Qt::ControlModifier);
            PressKey(pWnd, Qt::Key_F1, Qt::AltModifier);
            QTest::mouseClick(dlg.GetDlgItem(IDC_TWO), Qt::LeftButton);
            PressKey(pWnd, Qt::Key_F1);
            // Registered before DoModal, which does not return until the inner dialog ends; the
            // Esc in the handler ends it.
            WhenModalOpens(pWnd, [&](QWidget* pInner) {
                // The inner dialog was given no parent, yet its window belongs to the dialog that
                // is open.
                QCOMPARE(pInner->parentWidget(), pWnd);
                PressKey(pInner, Qt::Key_F1);
                PressKey(pInner, Qt::Key_Escape);
            });
            inner.DoModal();
        });
        // A context is 0x20000 plus the template's ID. The entries are F1 in the field, F1 on the
        // button and F1 in the inner dialog.
        QCOMPARE(m_app.m_helpContexts, std::vector<DWORD>({ 0x20000 + 500, 0x20000 + 500, 0x20000 + 501 }));
        QVERIFY(dlg.m_commands.size() == 1);
    }

    void HelpThatCannotStartSaysSo_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("no such file") << "missing";
        QTest::newRow("a folder of that name") << "folder";
    }

    void HelpThatCannotStartSaysSo()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString strPath = dir.filePath("vornic.HLP");
        // In the other row nothing is created, and the path leads nowhere. A folder does exist
        // under the name, so a test for mere existence would not tell it from a help file.
        if (what == "folder")
            QVERIFY(QDir(dir.path()).mkdir("vornic.HLP"));
        // The path is kept as bytes in the file system's encoding, which encodeName produces.
        m_app.m_strHelpFilePath = QFile::encodeName(strPath).toStdString();
        m_app.m_strAppName = "vornic";
        // Without this the fixture only records the request, and no message box would appear.
        m_app.m_bAskDesktop = true;
        CFixtureDlg dlg;
        MESSAGEBOXSEEN seen;
        RunModal(dlg, [&] {
            CloseNextMessageBox(dlg.Window(), seen);
            PressKey(dlg.Window(), Qt::Key_F1);
        });
        QVERIFY(seen.bSeen);
        QCOMPARE(seen.strText, QString("Failed to launch help."));
        QCOMPARE(seen.strTitle, QString("vornic"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
    }

    void AnExistingHelpFileGoesToTheDesktopAsAFile()
    {
        QTemporaryDir dir;
        // A name a shell would act on stays a plain file name.
        const QString strPath = dir.filePath("v $(touch x);.HLP");
        QFile file(strPath);
        // Opening for writing creates the file; empty is enough, since only its existence matters
        // here.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        m_app.m_strHelpFilePath = QFile::encodeName(strPath).toStdString();
        m_app.m_bAskDesktop = true;
        CUrlCatcher catcher;
        // Takes over the file scheme for the whole process, so the URL reaches the catcher instead
        // of the desktop.
        QDesktopServices::setUrlHandler("file", &catcher, "Open");
        CFixtureDlg dlg;
        RunModal(dlg, [&] { PressKey(dlg.Window(), Qt::Key_F1); });
        // Must come before catcher goes out of scope, as the handler refers to it.
        QDesktopServices::unsetUrlHandler("file");
        // Exactly one URL, equal to the one Qt builds from the path, so the name's special
        // characters arrive unchanged.
        QCOMPARE(catcher.m_urls, QList<QUrl>({ QUrl::fromLocalFile(strPath) }));
        QVERIFY(!QFile::exists(dir.filePath("x")));
    }
};

QTEST_MAIN(CSystemMenuHelpTest)
#include "SystemMenuHelpTest.moc"
