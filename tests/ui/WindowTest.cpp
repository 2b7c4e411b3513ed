// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The calculator window driven as a user drives it: clicks on the keypad by
// the buttons' spoken names, keys, text typed into the fields, the system
// menu and F1.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "core/KeyTable.h"
#include "platform/edit/Edit.h"
#include "platform/Resources.h"
#include "platform/DataExchange.h"
#include "res/Resources.h"
#include "res/Keypad.h"
#include "res/resource.h"
#include "tests/common/KeySequences.h"
#include "tests/qtcommon/ModalTest.h"
#include "tools/KeySequence.h"
#include "ui/Vornic.h"
#include "ui/VornicDlg.h"

namespace
{
// Drives the calculator dialog through Qt events and compares field texts, focus, engine state and
// the modal result with what a user should get. Apart from the InitInstance test, each test builds
// its own dialog and hands RunModal a lambda that acts on the window while it is up. The helpers
// find controls by ID or by accessible name. A test that expects a menu or a further modal window
// registers its handler first and only then sends the key or event that opens it. The application
// object is shared by the tests, so a change to it has to be undone.
QWidget* Item(const CVornicDlg& dlg, int nID)
{
    QWidget* pItem = dlg.GetDlgItem(nID);
    // qFatal ends the whole test program, so callers use the result without a null check.
    if (!pItem)
        qFatal("no control %d", nID);
    return pItem;
}

CEdit* Edit(const CVornicDlg& dlg, int nID)
{
    // The cast is unchecked: Item rules out a missing control but not one of another type, so nID
    // has to be the ID of an edit field.
    return static_cast<CEdit*>(Item(dlg, nID));
}

void Click(const CVornicDlg& dlg, int nID)
{
    QTest::mouseClick(Item(dlg, nID), Qt::LeftButton);
}

// The one button of the window that the accessibility tree calls strName,
// found as screen readers and desktop test tools find it; nullptr when none
// or more than one is.
QWidget* ButtonNamed(const CVornicDlg& dlg, const QString& strName)
{
    QAccessibleInterface* pWindow = QAccessible::queryAccessibleInterface(dlg.GetSafeHwnd());
    QWidget* pFound = nullptr;
    int nFound = 0;
    // A window without an accessibility interface gives no round of the loop, and so nullptr.
    for (int i = 0; pWindow && i < pWindow->childCount(); ++i)
    {
        QAccessibleInterface* pChild = pWindow->child(i);
        if (pChild && pChild->role() == QAccessible::Button && pChild->text(QAccessible::Name) == strName)
        {
            pFound = qobject_cast<QWidget*>(pChild->object());
            // Matches are counted apart from pFound, so that a second button of the same name
            // turns the answer into nullptr instead of the last one found.
            ++nFound;
        }
    }
    return nFound == 1 ? pFound : nullptr;
}

// Plays keys as vornic-keys takes them: each key is a click on the button
// that bears its spoken name in the keypad table, value=TEXT and error=TEXT type into a field by
// hand.
void PlayKeys(CVornicDlg& dlg, const std::string& strKeys)
{
    for (const KEYSTEP& step : ReadKeySteps(strKeys))
    {
        // A failed check returns from PlayKeys alone: the keys after it are not played, but the
        // calling test goes on to its own comparisons. Unknown keys and malformed escapes end up
        // here.
        QVERIFY2(step.nKind == KS_KEY || step.nKind == KS_TYPE, (strKeys + ": " + QuoteToken(step)).c_str());
        if (step.nKind == KS_TYPE)
        {
            TypeIntoField(Item(dlg, step.nField == 0 ? IDC_VALUE : IDC_ERROR), step.strText);
            continue;
        }
        // Going by the spoken name and not by the control ID makes each played key a test of the
        // button's accessible name too.
        const QString strName = QString::fromUtf8(GetKeypadKey(step.pKey->nKey).pszSpokenName);
        QWidget* pButton = ButtonNamed(dlg, strName);
        QVERIFY2(pButton, qPrintable(strName));
        QTest::mouseClick(pButton, Qt::LeftButton);
    }
}

// What the engine holds besides the fields.
struct SNAPSHOT
{
    Operation nPendingOp, nLastOp;
    int nEntryField;
    bool bMemoryEmpty;
    std::string strAccum, strMemory;
    // The defaulted comparison covers every member, so a state added to the struct is compared
    // without further work.
    bool operator==(const SNAPSHOT&) const = default;
};

SNAPSHOT StateOf(const CVornicDlg& dlg)
{
    const ENGINESTATE state = dlg.GetEngine().State();
    // The initialisers go by position and have to keep the order in which SNAPSHOT declares its
    // members.
    return { state.nPendingOp,
             state.nLastOp,
             state.nEntryField,
             state.bMemoryEmpty,
             state.accum.FormatPart(true) + " " + state.accum.FormatPart(false),
             state.memory.FormatPart(true) + " " + state.memory.FormatPart(false) };
}
} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills the table for the slot named before the suffix, which then runs once per row.
class CWindowTest : public QObject
{
    Q_OBJECT

    CVornicApp m_app;

private slots:
    // Runs once before the first test, so the resource table is set before any dialog is built.
    void initTestCase() { AfxSetResourceTable(VornicResources()); }

    void FreshWindow()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.GetSafeHwnd();
            QCOMPARE(pWnd->windowTitle(), QString("Kelvaro"));
            QCOMPARE(AfxFromQString(Edit(dlg, IDC_VALUE)->GetWindowText()), std::string());
            QCOMPARE(AfxFromQString(Edit(dlg, IDC_ERROR)->GetWindowText()), std::string());
            QCOMPARE(pWnd->focusWidget(), Item(dlg, IDC_VALUE));
            QVERIFY(dlg.GetEngine().State().bMemoryEmpty);
            QVERIFY(dlg.GetEngine().State().nPendingOp == Operation::None);
            QVERIFY(dlg.GetEngine().State().nLastOp == Operation::None);
            QVERIFY(!Item(dlg, IDC_COPY)->isEnabled());
            // MR on an empty memory does nothing; the keypad types into the value field.
            Click(dlg, KeypadId(Key::MemoryRecall));
            Click(dlg, KeypadId(Key::Digit7));
            // A lone "7" answers for both clicks: anything that MR had written to the field would
            // show up here.
            QCOMPARE(FieldText(Item(dlg, IDC_VALUE)), std::string("7"));
            QCOMPARE(FieldText(Item(dlg, IDC_ERROR)), std::string());
            // "Copy" can never be pressed.
            Click(dlg, IDC_COPY);
            QCOMPARE(FieldText(Item(dlg, IDC_VALUE)), std::string("7"));
        });
    }

    void WindowIconHasBothSizes()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            const QList<QSize> sizes = dlg.GetSafeHwnd()->windowIcon().availableSizes();
            // Only the presence of the two sizes is asked for, so an icon with further sizes
            // passes as well.
            QVERIFY(sizes.contains(QSize(32, 32)));
            QVERIFY(sizes.contains(QSize(16, 16)));
        });
    }

    // Clicks give the texts that the same keys give through vornic-keys.
    void KeySequences_data()
    {
        // The column names and types have to match the QFETCH lines of KeySequences, which look
        // the values up by name.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        // Rows are named after the line and keys of the sequence, so a failure report leads
        // straight to the entry at fault.
        for (const KEYSEQUENCE& row : LoadKeySequences())
            QTest::addRow("line %d: %s", row.nLine, row.strKeys.c_str())
                << QString::fromStdString(row.strKeys) << QString::fromStdString(row.strValue)
                << QString::fromStdString(row.strError);
    }

    void KeySequences()
    {
        QFETCH(QString, keys);
        QFETCH(QString, value);
        QFETCH(QString, error);
        // The slot is called anew for each row, so every sequence starts on a fresh calculator.
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            PlayKeys(dlg, keys.toStdString());
            QCOMPARE(QString::fromStdString(FieldText(Item(dlg, IDC_VALUE))), value);
            QCOMPARE(QString::fromStdString(FieldText(Item(dlg, IDC_ERROR))), error);
        });
    }

    void EnterPressesTheFocusedButtonElseEquals()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.GetSafeHwnd();
            Click(dlg, KeypadId(Key::Digit5));
            // Clicking a push button gives it the focus, so Enter presses it again.
            QCOMPARE(pWnd->focusWidget(), Item(dlg, KeypadId(Key::Digit5)));
            PressKey(pWnd, Qt::Key_Return);
            QCOMPARE(FieldText(Item(dlg, IDC_VALUE)), std::string("55"));
            Click(dlg, KeypadId(Key::Add));
            Click(dlg, KeypadId(Key::Digit2));
            // In a field, Enter (and keypad Enter) presses "=".
            QTest::mouseClick(Item(dlg, IDC_ERROR), Qt::LeftButton);
            // The click on "2" had left the focus on that button. Without the click into the error
            // field, Enter would type another 2 instead of working out 55 + 2 = 57.
            PressKey(pWnd, Qt::Key_Return);
            QCOMPARE(FieldText(Item(dlg, IDC_VALUE)), std::string("57"));
            // A second "=" with nothing typed in between repeats the last operation, + 2, so 57
            // becomes 59.
            PressKey(pWnd, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(FieldText(Item(dlg, IDC_VALUE)), std::string("59"));
        });
    }

    void TabFollowsTemplateOrder()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.GetSafeHwnd();
            // "Exit" has no tab stop and "Copy" is disabled.
            const int order[] = { IDC_ERROR, KeypadId(Key::Digit1), KeypadId(Key::Digit2) };
            for (int nID : order)
            {
                // The walk starts in the value field, which has the focus when the window opens.
                PressKey(pWnd, Qt::Key_Tab);
                QCOMPARE(pWnd->focusWidget(), Item(dlg, nID));
            }
            // A press still gives "Exit" the focus; released off the button,
            // it does not end the window.
            QTest::mousePress(Item(dlg, IDOK), Qt::LeftButton);
            QCOMPARE(pWnd->focusWidget(), Item(dlg, IDOK));
            // The release goes to the window's corner and not to the button, so no click is
            // completed. A full click on "Exit" would end the dialog with IDOK.
            QTest::mouseRelease(pWnd, Qt::LeftButton, {}, QPoint(1, 1));
            QVERIFY(pWnd->isVisible());
        });
    }

    void ExitPullsTheFieldsEscAndCloseDoNot_data()
    {
        // "how" picks the case in the switch of the test, "result" is what RunModal has to return,
        // and "pulled" is the value text the engine holds afterwards.
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("pulled");
        QTest::newRow("Exit") << 0 << int(IDOK) << "42";
        QTest::newRow("Esc") << 1 << int(IDCANCEL) << "";
        QTest::newRow("close button") << 2 << int(IDCANCEL) << "";
        QTest::newRow("system menu Close") << 3 << int(IDCANCEL) << "";
    }

    void ExitPullsTheFieldsEscAndCloseDoNot()
    {
        QFETCH(int, how);
        QFETCH(int, result);
        QFETCH(QString, pulled);
        CVornicDlg dlg;
        const INT_PTR nResult = RunModal(dlg, [&] {
            // The text goes into the control only. No calculator key follows that would hand it to
            // the engine, so the engine's text at the end tells whether closing the window pulled
            // the fields.
            TypeIntoField(Item(dlg, IDC_VALUE), "42");
            QWidget* pWnd = dlg.GetSafeHwnd();
            switch (how)
            {
            case 0: Click(dlg, IDOK); break;
            case 1: PressKey(pWnd, Qt::Key_Escape); break;
            case 2: pWnd->close(); break;
            case 3:
                // The handler has to be in place before Alt+Space opens the menu. C is the
                // mnemonic of "&Close".
                WhenMenuOpens([](QMenu* pMenu) {
                    QCOMPARE(pMenu->actions().first()->text(), QString("&Close"));
                    QTest::keyClick(pMenu, Qt::Key_C);
                });
                PressKey(pWnd, Qt::Key_Space, Qt::AltModifier);
                break;
            }
        });
        QCOMPARE(nResult, INT_PTR(result));
        // The dialog object outlives its window, so its engine can still be read after RunModal
        // has returned.
        QCOMPARE(QString::fromStdString(dlg.GetEngine().GetValueText()), pulled);
    }

    void SystemMenuHoldsCloseAboutAndHistory()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QStringList texts;
            WhenMenuOpens([&](QMenu* pMenu) {
                // Separators carry no text to compare, so each is noted as "-" to check its place
                // too.
                for (const QAction* pAction : pMenu->actions())
                    texts << (pAction->isSeparator() ? QString("-") : pAction->text());
                pMenu->close();
            });
            // A right-click on the background between "Clear" and "1".
            QWidget* pWnd = dlg.GetSafeHwnd();
            // The x lies midway between the right edge of "Clear" and the left edge of "1": with
            // edges at 100 and 110 it would be 105. The y is the middle of "Clear".
            const QPoint pt((Item(dlg, KeypadId(Key::Clear))->geometry().right() + Item(dlg, KeypadId(Key::Digit1))->x()) / 2,
                            Item(dlg, KeypadId(Key::Clear))->geometry().center().y());
            QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pWnd->mapToGlobal(pt));
            QApplication::sendEvent(pWnd, &event);
            // If the menu never opened, the list is still empty and this comparison fails.
            QCOMPARE(texts, QStringList({ "&Close", "-", "&About Vornic...", "&History..." }));
        });
    }

    void RightClickOnAButtonOpensNoMenu()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.GetSafeHwnd();
            // The event is sent to the window itself, in whose coordinates the button's geometry
            // is given. Only the position says that a button was hit.
            const QPoint pt = Item(dlg, KeypadId(Key::Digit5))->geometry().center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pWnd->mapToGlobal(pt));
            QApplication::sendEvent(pWnd, &event);
            // No menu was left open to run: the event returned at once.
            QVERIFY(!QApplication::activePopupWidget());
        });
    }

    // Every way of closing the About box, several times over, leaves the
    // calculator as it was.
    void AboutBoxLeavesTheCalculatorAlone()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.GetSafeHwnd();
            // The sequence fills each part of the snapshot: MS fills the memory, "=" leaves × as
            // the last operation, and "+" is pending while 3 is being entered.
            PlayKeys(dlg, "1 . 5 ± . 1 MS × 2 ± . 0 5 = + 3");
            TypeIntoField(Item(dlg, IDC_ERROR), "0.7");
            const std::string strValue = FieldText(Item(dlg, IDC_VALUE));
            const SNAPSHOT before = StateOf(dlg);
            QVERIFY(before.nPendingOp == Operation::Add);
            QVERIFY(before.nLastOp == Operation::Multiply);

            enum { OK_BUTTON, ENTER, ESC, CLOSE_BUTTON };
            // Two rounds of four ways open the box eight times on the same calculator, so an
            // effect that builds up would show as well.
            for (int nRound = 0; nRound < 2; ++nRound)
                for (int how : { OK_BUTTON, ENTER, ESC, CLOSE_BUTTON })
                {
                    bool bShown = false;
                    // Both handlers are registered before Alt+Space is sent: the key opens the
                    // menu, A picks "&About Vornic..." by its mnemonic, and the second handler
                    // then closes the box.
                    WhenMenuOpens([](QMenu* pMenu) { QTest::keyClick(pMenu, Qt::Key_A); });
                    WhenModalOpens(pWnd, [&](QWidget* pAbout) {
                        // Without this flag a box that never opened would go unnoticed, since the
                        // checks in this lambda would simply not run.
                        bShown = true;
                        QCOMPARE(pAbout->windowTitle(), QString("About Vornic"));
                        QCOMPARE(pAbout->parentWidget(), pWnd);
                        switch (how)
                        {
                        // findChild takes the first push button it meets, so this relies on OK
                        // being that button.
                        case OK_BUTTON: QTest::mouseClick(pAbout->findChild<QPushButton*>(), Qt::LeftButton); break;
                        case ENTER: PressKey(pAbout, Qt::Key_Return); break;
                        case ESC: PressKey(pAbout, Qt::Key_Escape); break;
                        case CLOSE_BUTTON: pAbout->close(); break;
                        }
                    });
                    PressKey(pWnd, Qt::Key_Space, Qt::AltModifier);
                    QVERIFY(bShown);
                    // The calculator itself runs modally, so it may be the active modal widget
                    // again; a box left open would be neither of the two accepted answers.
                    QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == pWnd);
                    QCOMPARE(FieldText(Item(dlg, IDC_VALUE)), strValue);
                    QCOMPARE(FieldText(Item(dlg, IDC_ERROR)), std::string("0.7"));
                    QVERIFY(StateOf(dlg) == before);
                }
            // The calculator goes on where it was: 3.0 ± 0.27 + 3 ± 0.7.
            Click(dlg, KeypadId(Key::Equals));
            QCOMPARE(FieldText(Item(dlg, IDC_VALUE)), std::string("6.0"));
            // The errors add up, 0.27 + 0.7 = 0.97, so the 0.7 typed by hand went into the sum as
            // well.
            QCOMPARE(FieldText(Item(dlg, IDC_ERROR)), std::string("0.97"));
        });
    }

    // Without a manual; ui_help_tests opens it.
    void F1SaysHelpCannotBeLaunched()
    {
        m_app.m_manualFolders = { "/nonexistent" };
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.GetSafeHwnd();
            for (int nRound = 0; nRound < 2; ++nRound)
            {
                // Declared afresh in each round, so a second F1 that shows no box fails on the
                // empty text instead of passing on the first round's values.
                QString strText;
                QMessageBox::Icon icon = QMessageBox::NoIcon;
                QMessageBox::StandardButtons buttons;
                WhenModalOpens(pWnd, [&](QWidget* pModal) {
                    auto* pBox = qobject_cast<QMessageBox*>(pModal);
                    QVERIFY(pBox);
                    strText = pBox->text();
                    icon = pBox->icon();
                    buttons = pBox->standardButtons();
                    PressKey(pBox, Qt::Key_Return);
                });
                PressKey(pWnd, Qt::Key_F1);
                QCOMPARE(strText, QString("Failed to launch help."));
                QCOMPARE(icon, QMessageBox::Warning);
                QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            }
            // With Shift, Ctrl or Alt, F1 is no help request.
            PressKey(pWnd, Qt::Key_F1, Qt::ShiftModifier);
            PressKey(pWnd, Qt::Key_F1, Qt::ControlModifier);
            // The calculator is still the active modal widget, so neither key press brought up a
            // message box.
            QVERIFY(QApplication::activeModalWidget() == pWnd);
        });
        // m_app outlives this test, so the folder must not stay set. A failed check above returns
        // only from its lambda, and this line still runs.
        m_app.m_manualFolders.clear();
    }

    // A text far beyond the 32767 characters where line edits often stop.
    void MillionCharacterPasteSurvivesAKey()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            const std::string strHuge(1000000, '7');
            TypeIntoField(Item(dlg, IDC_VALUE), strHuge);
            Click(dlg, KeypadId(Key::Digit1));
            const CEdit* pValue = Edit(dlg, IDC_VALUE);
            // The length is compared first, so a cut text is reported as two numbers and not as
            // two huge strings.
            QCOMPARE(AfxFromQString(pValue->GetWindowText()).size(), size_t(1000001));
            QCOMPARE(AfxFromQString(pValue->GetWindowText()), strHuge + "1");
            // The engine has to hold the whole text too, not just the control.
            QCOMPARE(dlg.GetEngine().GetValueText(), strHuge + "1");
        });
    }

    void PushOfTheShownTextKeepsCaretAndSelection()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            PlayKeys(dlg, "1 2 . 5 ± 0 . 5 MS");
            CEdit* pValue = Edit(dlg, IDC_VALUE);
            CEdit* pError = Edit(dlg, IDC_ERROR);
            // In "12.5" the range from 1 to 3 selects "2.". The error field gets an empty
            // selection, which is a caret after its first character.
            pValue->SetSel(1, 3);
            pError->SetSel(1, 1);
            // MR pushes the same two texts again.
            Click(dlg, KeypadId(Key::MemoryRecall));
            QCOMPARE(AfxFromQString(pValue->GetSelText()), std::string("2."));
            QCOMPARE(pError->GetCaretIndex(), size_t(1));
            // The keypad still types into the error field; its new text
            // replaces the field's, and the value field keeps its selection.
            Click(dlg, KeypadId(Key::Digit3));
            // The digit is added at the end of the text and not at the caret: 0.5 becomes 0.53,
            // where an insertion at index 1 would give 03.5.
            QCOMPARE(AfxFromQString(pError->GetWindowText()), std::string("0.53"));
            QCOMPARE(AfxFromQString(pValue->GetSelText()), std::string("2."));
        });
    }

    void InitInstanceRunsTheWindowAndEndsTheProgram()
    {
        CDialog* pMainWnd = nullptr;
        // The window does not exist yet, so there is none to name as the current one. Esc lets
        // InitInstance return.
        WhenModalOpens(nullptr, [&](QWidget* pWnd) {
            // Noted while the window runs, because the member is null again once InitInstance has
            // returned. The copy is only tested for null afterwards.
            pMainWnd = m_app.m_pMainWnd;
            QCOMPARE(pWnd->windowTitle(), QString("Kelvaro"));
            PressKey(pWnd, Qt::Key_Escape);
        });
        QVERIFY(!m_app.InitInstance());
        QVERIFY(pMainWnd);
        QVERIFY(!m_app.m_pMainWnd);
    }
};

// The macro creates the QApplication before the test object, which widgets need. The class is
// declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(CWindowTest)
#include "WindowTest.moc"
