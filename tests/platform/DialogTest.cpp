// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The dialog layer on its fixture: controls built from a template,
// keyboard, focus and data exchange.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "platform/ListBox.h"
#include "platform/MessageBox.h"

#include "platform/DataExchange.h"
#include "platform/DialogWindow.h"
#include "tests/platform/Fixture.h"
#include "tests/qtcommon/ModalTest.h"

using namespace Fixture;

// Opens real dialogs and drives them from inside: RunModal runs the dialog and calls the lambda
// while its window is up, so checks on controls go in the lambda and checks on the result or the
// members can follow it. CFixtureDlg records commands and system commands, which shows the path an
// input took and not only its outcome. The application object is a member, so it is there for all
// the slots.
class CDialogTest : public QObject
{
    Q_OBJECT

    CFixtureApp m_app;

private slots:
    // Qt Test calls this slot before the others, so the templates are in place when the first
    // dialog looks for its own.
    void initTestCase() { AfxSetResourceTable(kResources); }

    void MissingTemplateGivesMinusOne()
    {
        // No template has the ID 999. DoModal is called directly because no window comes up for
        // RunModal to work in.
        CFixtureDlg dlg(999);
        QCOMPARE(dlg.DoModal(), INT_PTR(-1));
    }

    void ControlsComeFromTheTemplate()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            auto* pWnd = static_cast<CDialogWindow*>(dlg.Window());
            QCOMPARE(pWnd->windowTitle(), QString::fromUtf8("Fixture ±"));
            const DIALOGBASEUNITS units = pWnd->GetBaseUnits();
            // The window's size goes through the same mapping as the controls, from 120 by 70
            // dialog units.
            QCOMPARE(pWnd->size(), AfxMapDialogRect(0, 0, 120, 70, units).size());
            // Equal minimum and maximum are what fix the window's size.
            QCOMPARE(pWnd->minimumSize(), pWnd->maximumSize());
            // Static items are left out because they share one ID, and GetDlgItem finds nothing
            // under it, as the last check in this lambda shows.
            for (const DLGITEMTEMPLATE& item : kFixtureItems)
                if (item.nID != IDC_STATIC)
                    QCOMPARE(dlg.GetDlgItem(item.nID)->geometry(),
                             AfxMapDialogRect(item.x, item.y, item.cx, item.cy, units));
            QStringList labels;
            for (const QLabel* pLabel : pWnd->findChildren<QLabel*>())
                labels << pLabel->text();
            QCOMPARE(labels, QStringList({ "Label x", "A&&B" }));
            QCOMPARE(dlg.GetDlgItem(IDC_TEXT)->accessibleName(), QString("text"));
            QCOMPARE(dlg.GetDlgItem(IDC_TWO)->accessibleName(), QString("second"));
            QCOMPARE(dlg.GetDlgItem(IDC_GO)->accessibleName(), QString("Go"));
            QVERIFY(static_cast<QPushButton*>(dlg.GetDlgItem(IDC_GO))->isDefault());
            QVERIFY(!dlg.GetDlgItem(IDC_OFF)->isEnabled());
            // The empty right-aligned field has its caret at the right end, a
            // pixel in from the edge; the left-aligned one at the left.
            const CEdit* pRight = dlg.Edit(IDC_TEXT);
            const CEdit* pLeft = dlg.Edit(IDC_OTHER);
            // The style is masked to the one bit of interest, so other style bits do not disturb
            // the comparison.
            QCOMPARE(pRight->GetStyle() & ES_RIGHT, DWORD(ES_RIGHT));
            QCOMPARE(pLeft->GetStyle() & ES_RIGHT, DWORD(0));
            QCOMPARE(pRight->PosFromChar(0).x(), pRight->GetRect().right() - pRight->GetCaretRect().width());
            QCOMPARE(pLeft->PosFromChar(0).x(), pLeft->GetRect().left());
            QVERIFY(!dlg.GetDlgItem(IDC_STATIC));
        });
        // The window is gone once DoModal returns.
        QVERIFY(!dlg.GetSafeHwnd());
        // Asking a dialog without a window for a control is allowed and gives null.
        QVERIFY(!dlg.GetDlgItem(IDC_TEXT));
    }

    // A window of fixed size refuses full screen and maximised, whoever asks.
    void FixedSizeRefusesFullScreenAndMaximised()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.Window();
            const QSize size = pWnd->size();
            // Each state is tried alone and then the two together, one after the other on the same
            // window, so a refusal must also leave it fit to refuse again.
            for (const Qt::WindowStates states :
                 { Qt::WindowStates(Qt::WindowFullScreen), Qt::WindowStates(Qt::WindowMaximized),
                   Qt::WindowFullScreen | Qt::WindowMaximized })
            {
                pWnd->setWindowState(states);
                // The mask leaves out bits such as Qt::WindowActive, which may be set or not.
                QCOMPARE(pWnd->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized), Qt::WindowStates());
                // Waits for the size, since the window system may answer a state change only
                // later.
                QTRY_COMPARE(pWnd->size(), size);
            }
        });
    }

    void TabFollowsTemplateOrderSkippingNoTabAndDisabled()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.Window();
            // The focus starts on a field without any key being pressed.
            QCOMPARE(pWnd->focusWidget(), dlg.GetDlgItem(IDC_TEXT));
            // IDC_NOTAB and the disabled IDC_OFF are passed over, and the IDC_TEXT at the end
            // shows that Tab goes round from the last stop to the first.
            for (int nID : std::initializer_list<int>{ IDC_TWO, IDC_GO, IDC_OTHER, int(IDOK), IDC_TEXT })
            {
                PressKey(pWnd, Qt::Key_Tab);
                QCOMPARE(pWnd->focusWidget(), dlg.GetDlgItem(nID));
            }
            // Qt reports Shift+Tab as a key of its own, Key_Backtab. From the first stop it goes
            // back round to OK, the last.
            PressKey(pWnd, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(pWnd->focusWidget(), dlg.GetDlgItem(IDOK));
        });
    }

    void ClickGivesAButtonTheFocusEvenWithoutTabStop()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QTest::mouseClick(dlg.GetDlgItem(IDC_NOTAB), Qt::LeftButton);
            QCOMPARE(dlg.Window()->focusWidget(), dlg.GetDlgItem(IDC_NOTAB));
            QTest::mouseClick(dlg.GetDlgItem(IDC_TWO), Qt::LeftButton);
            QCOMPARE(dlg.Window()->focusWidget(), dlg.GetDlgItem(IDC_TWO));
            // A disabled button takes neither the click nor the focus.
            QTest::mouseClick(dlg.GetDlgItem(IDC_OFF), Qt::LeftButton);
            QCOMPARE(dlg.Window()->focusWidget(), dlg.GetDlgItem(IDC_TWO));
            // Two commands for three clicks: the one on IDC_OFF sent none.
            QCOMPARE(dlg.m_commands, std::vector<UINT>({ IDC_NOTAB, IDC_TWO }));
        });
    }

    void EnterPressesTheFocusedButtonOrTheDefault()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.Window();
            PressKey(pWnd, Qt::Key_Return);                        // in a field: the default
            QTest::mouseClick(dlg.GetDlgItem(IDC_NOTAB), Qt::LeftButton);
            PressKey(pWnd, Qt::Key_Return);                        // the clicked button again
            PressKey(pWnd, Qt::Key_Tab);
            PressKey(pWnd, Qt::Key_Enter, Qt::KeypadModifier);     // the button Tab reached
            PressKey(pWnd, Qt::Key_Return, Qt::ShiftModifier);     // Enter all the same
            // Moves the focus from a button to a field, where Enter falls back to the default
            // button.
            dlg.GetDlgItem(IDC_OTHER)->setFocus();
            PressKey(pWnd, Qt::Key_Enter, Qt::KeypadModifier);     // the default again
            // In order: Enter in the field gives IDC_GO; the mouse click and the Enter after it
            // give IDC_NOTAB twice; the keypad's Enter and Shift+Enter give IDC_TWO twice; the
            // last Enter, in a field again, gives IDC_GO. Tab adds no command, and from IDC_NOTAB,
            // itself no tab stop, it moves on to IDC_TWO.
            QCOMPARE(dlg.m_commands, std::vector<UINT>({ IDC_GO, IDC_NOTAB, IDC_NOTAB, IDC_TWO, IDC_TWO, IDC_GO }));
        });
    }

    void EnterWithoutADefaultButtonIsOK()
    {
        CFixtureDlg dlg(IDD_INNER);
        const INT_PTR nResult = RunModal(dlg, [&] {
            TypeIntoField(dlg.GetDlgItem(IDC_TEXT), "typed");
            PressKey(dlg.Window(), Qt::Key_Return);
        });
        QCOMPARE(nResult, INT_PTR(IDOK));
        // The typed text in the member shows that Enter took the whole path of OK, with the pull
        // of the fields before the end, and did not just close the window.
        QCOMPARE(dlg.m_strText, std::string("typed"));
    }

    void WaysOut_data()
    {
        // Picks the case of the switch in the test. Of the four ways only OK pulls the fields into
        // the members, and only closing the window passes through SC_CLOSE.
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("pulled");
        QTest::addColumn<bool>("sysClose");
        QTest::newRow("OK button") << 0 << int(IDOK) << true << false;
        QTest::newRow("Esc") << 1 << int(IDCANCEL) << false << false;
        QTest::newRow("close button") << 2 << int(IDCANCEL) << false << true;
        QTest::newRow("reject") << 3 << int(IDCANCEL) << false << false;
    }

    void WaysOut()
    {
        QFETCH(int, how);
        QFETCH(int, result);
        QFETCH(bool, pulled);
        QFETCH(bool, sysClose);
        CFixtureDlg dlg;
        const INT_PTR nResult = RunModal(dlg, [&] {
            // Gives the field a text the member lacks, so that a pull leaves "x" and no pull
            // leaves the member empty.
            TypeIntoField(dlg.GetDlgItem(IDC_TEXT), "x");
            QWidget* pWnd = dlg.Window();
            switch (how)
            {
            case 0: QTest::mouseClick(dlg.GetDlgItem(IDOK), Qt::LeftButton); break;
            case 1: PressKey(pWnd, Qt::Key_Escape); break;
            case 2: pWnd->close(); break;
            // Goes in through QDialog's own slot and not through a key or a button, and must still
            // end as a cancel.
            case 3: static_cast<QDialog*>(pWnd)->reject(); break;
            }
        });
        QCOMPARE(nResult, INT_PTR(result));
        QCOMPARE(dlg.m_strText, std::string(pulled ? "x" : ""));
        // Compares two bools: the list must be exactly one SC_CLOSE in the close button's row and
        // must not be so in the others.
        QCOMPARE(dlg.m_sysCommands == std::vector<UINT>({ SC_CLOSE }), sysClose);
    }

    void DataExchangeHasNoLimitAndConverts()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            CEdit* pEdit = dlg.Edit(IDC_TEXT);
            std::string strHuge(1000000, '1');
            // One byte above ASCII in the middle, which is one character in the field but two
            // bytes in UTF-8. The size and the position checked below would shift if the text went
            // through UTF-8.
            strHuge[500000] = '\xB1';
            dlg.m_strText = strHuge;
            dlg.UpdateData(false);
            QCOMPARE(AfxFromQString(pEdit->GetWindowText()).size(), size_t(1000000));
            QCOMPARE(AfxFromQString(pEdit->GetWindowText())[500000], '\xB1');
            // Emptied first, so that the text compared afterwards can only have come from the
            // field.
            dlg.m_strText.clear();
            dlg.UpdateData(true);
            QVERIFY(dlg.m_strText == strHuge);

            // Characters the code page lacks become "?" as they come in:
            // pasted, typed or committed by an input method.
            pEdit->SetWindowText(AfxToQString({}));
            pEdit->setFocus();
            QApplication::clipboard()->setText(QString::fromUtf8("2×"));
            QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClicks(pEdit, "3 ");
            QInputMethodEvent commit;
            commit.setCommitString(QString::fromUtf8("中"));
            QApplication::sendEvent(pEdit, &commit);
            // "2×" was pasted, "3 " typed and 中 committed as "?". The literal is split after \xD7
            // because a hex escape would take the 3 as one more digit.
            QCOMPARE(AfxFromQString(pEdit->GetWindowText()), std::string("2\xD7" "3 ?"));
            dlg.UpdateData(true);
            QCOMPARE(dlg.m_strText, std::string("2\xD7" "3 ?"));
        });
    }

    void PushOfTheShownTextLeavesTheField()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            CEdit* pEdit = dlg.Edit(IDC_TEXT);
            dlg.m_strText.assign(1000000, '4');
            dlg.m_strText += '\xB1';
            dlg.UpdateData(false);
            // A selection and a modify flag are what a user would lose if the field were filled
            // anew. Both must outlast the push of a text equal to the one shown.
            pEdit->SetSel(10, 15);
            pEdit->SetModify(true);
            dlg.UpdateData(false);
            size_t nStart = 0;
            size_t nEnd = 0;
            pEdit->GetSel(nStart, nEnd);
            QCOMPARE(nStart, size_t(10));
            // The five characters from 10 to 15, which checks the end of the selection along with
            // its start.
            QCOMPARE(AfxFromQString(pEdit->GetSelText()), std::string("44444"));
            QVERIFY(pEdit->GetModify());
            dlg.m_strText.assign(1, '5'); // not = "5": GCC 12 warns wrongly (-Wrestrict)
            // The text differs now, so this push must replace the field's million characters.
            dlg.UpdateData(false);
            QCOMPARE(AfxFromQString(pEdit->GetWindowText()), std::string("5"));
        });
    }

    // Every way the user changes a field between two exchanges reaches the
    // member with the next pull, however long the field: the exchange must
    // not go by what it kept from the last one. "|" is the caret in keys.
    void PullTakesEveryChangeSinceTheLastExchange_data()
    {
        // Steps separated by spaces: a leading quote types the rest of the step, "pull" reads the
        // field into the member, "ime" commits 中, "reader" inserts an 8 through the accessible
        // interface, and anything else is a key by its QKeySequence name. The tail column is what
        // the last three 4s of the start text turn into.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("typed at the end") << "\"5" << QByteArray("4445");
        // Shift+Left selects the last 4 and the 6 replaces it, so 100000 characters stay 100000.
        // Comparing lengths alone would miss the change.
        QTest::newRow("typed over one character: the length stays") << "Shift+Left \"6" << QByteArray("446");
        QTest::newRow("Backspace") << "Backspace" << QByteArray("44");
        QTest::newRow("pasted") << "Ctrl+V" << QByteArray("4447\xD7");
        // Here the tail is the whole text. The test tells this case by the leading 7, so a row
        // that keeps the start text must not have a tail beginning with 7.
        QTest::newRow("pasted over all of it") << "Ctrl+A Ctrl+V" << QByteArray("7\xD7");
        QTest::newRow("undone after a pull") << "\"5 pull Ctrl+Z" << QByteArray("444");
        // Ctrl+Z works as a toggle: the second press takes back the first, so the 5 returns after
        // the pull had read the text without it.
        QTest::newRow("undo undone after a pull") << "\"5 Ctrl+Z pull Ctrl+Z" << QByteArray("4445");
        QTest::newRow("an input method's text") << "ime" << QByteArray("444?");
        QTest::newRow("a screen reader's edit") << "reader" << QByteArray("4448");
    }

    void PullTakesEveryChangeSinceTheLastExchange()
    {
        QFETCH(QString, keys);
        QFETCH(QByteArray, tail);
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            CEdit* pEdit = dlg.Edit(IDC_TEXT);
            // The filter works on text as it comes in, so the field holds "?" for the input
            // method's 中 before any pull.
            pEdit->SetInputFilter(AfxKeepToCodePage);
            pEdit->setFocus();
            QApplication::clipboard()->setText(QString::fromUtf8("7×"));
            const std::string strStart(100000, '4');
            dlg.m_strText = strStart;
            // Push and pull together leave field and member in agreement before the keys begin,
            // the state in which an exchange could wrongly conclude that there is nothing to read.
            // The caret ends up after the last 4, where the rows expect to type.
            dlg.UpdateData(false);
            dlg.UpdateData(true);
            for (const QString& strKey : keys.split(u' '))
                if (strKey == "pull")
                    dlg.UpdateData(true);
                else if (strKey == "ime")
                {
                    QInputMethodEvent commit;
                    commit.setCommitString(QString::fromUtf8("中"));
                    QApplication::sendEvent(pEdit, &commit);
                }
                else if (strKey == "reader")
                    QAccessible::queryAccessibleInterface(pEdit)->editableTextInterface()->insertText(
                        static_cast<int>(strStart.size()), "8");
                else if (strKey.startsWith(u'"'))
                    QTest::keyClicks(pEdit, strKey.mid(1));
                else
                {
                    // The name may hold modifiers, as in "Shift+Left"; keyClick wants them apart
                    // from the key.
                    const QKeyCombination key = QKeySequence::fromString(strKey, QKeySequence::PortableText)[0];
                    QTest::keyClick(pEdit, key.key(), key.keyboardModifiers());
                }
            dlg.UpdateData(true);
            const std::string strTail = tail.toStdString();
            // For the tail "4445" the start text loses three characters and gains four, so 100001
            // are expected.
            const std::string strExpected =
                tail.startsWith("7") ? strTail : strStart.substr(0, strStart.size() - 3) + strTail;
            // Sizes come first because a failure here prints two numbers, while the check of the
            // long texts says only that they differ.
            QCOMPARE(dlg.m_strText.size(), strExpected.size());
            QVERIFY(dlg.m_strText == strExpected);
            // AfxIsSameText tells 中 from "?", so this also proves that the field itself shows the
            // filtered text.
            QVERIFY(AfxIsSameText(pEdit->GetWindowText(), dlg.m_strText));
        });
    }

    // The program may rewrite its member in place, at the same length and
    // in the same buffer, between exchanges: a push shows it, and a pull
    // gives the member the field's text back.
    void MemberRewrittenInPlaceIsSeen()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            CEdit* pEdit = dlg.Edit(IDC_TEXT);
            const std::string strStart(100000, '4');
            dlg.m_strText = strStart;
            dlg.UpdateData(false);
            // Neither the length nor the buffer's address changes, so only a look at the
            // characters reveals the new digit to the push.
            dlg.m_strText[50000] = '9';
            dlg.UpdateData(false);
            QCOMPARE(AfxFromQString(pEdit->GetWindowText()), dlg.m_strText);

            // Rewritten at the start and then a digit added: not only the end.
            dlg.m_strText[0] = '8';
            dlg.m_strText += '1';
            // The member is one longer than the field and differs at the front too. Adding just
            // the new end would leave the old first digit on show.
            dlg.UpdateData(false);
            QCOMPARE(AfxFromQString(pEdit->GetWindowText()), dlg.m_strText);

            const std::string strShown = dlg.m_strText;
            // Changes the member and not the field. The pull must notice this although the field
            // has had no change since the push.
            dlg.m_strText[7] = '\xB1';
            dlg.UpdateData(true);
            QVERIFY(dlg.m_strText == strShown);
            // The same with an emptied member: an unchanged field is no reason to leave it empty.
            dlg.m_strText.clear();
            dlg.UpdateData(true);
            QVERIFY(dlg.m_strText == strShown);
        });
    }

    // A field nobody changed since the last exchange is not read again: a
    // pull leaves the member as it is, and a push of a longer member only
    // adds the new end (one change of the field, the rest where it was).
    // A character the code page lacks, set by the program, reads as "?"
    // and is shown so by the next push.
    void UnchangedFieldIsNotReadAgain()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            CEdit* pEdit = dlg.Edit(IDC_TEXT);
            // The program sets this text itself, and the 中 stays in the field as it is, as the
            // check after the two pulls confirms.
            pEdit->SetWindowText(QString::fromUtf8("中") + QString(100000, u'1'));
            dlg.UpdateData(true);
            const std::string strRead = "?" + std::string(100000, '1');
            QVERIFY(dlg.m_strText == strRead);
            const char* pRead = dlg.m_strText.data();
            dlg.UpdateData(true);
            // The same buffer as after the first pull, a sign that the second did not build the
            // text anew. The casts to void pointers make QCOMPARE compare addresses; given char
            // pointers, it would compare the strings.
            QCOMPARE(static_cast<const void*>(dlg.m_strText.data()), static_cast<const void*>(pRead));
            QVERIFY(dlg.m_strText == strRead);
            QCOMPARE(pEdit->GetWindowText().front(), QChar(u'中'));

            // The field shows 中 and the member has "?". The two count as different texts, so the
            // push puts the "?" on show.
            dlg.UpdateData(false);
            QVERIFY(AfxIsSameText(pEdit->GetWindowText(), strRead));
            const uint64_t nChanges = pEdit->GetChangeCount();
            dlg.UpdateData(false);
            // A push of the text already shown makes no change at all, not even one that would
            // leave the same text.
            QCOMPARE(pEdit->GetChangeCount(), nChanges);
            // Puts the selection far from the end, so that the new digits would land in the wrong
            // place if they went in at the caret.
            pEdit->SetSel(3, 5);
            dlg.m_strText += "25";
            dlg.UpdateData(false);
            // Exactly one change for two new digits. Clearing and refilling the field, or adding
            // the digits one by one, would count more.
            QCOMPARE(pEdit->GetChangeCount(), nChanges + 1);
            QVERIFY(AfxIsSameText(pEdit->GetWindowText(), strRead + "25"));
            dlg.UpdateData(true);
            QVERIFY(dlg.m_strText == strRead + "25");
        });
    }

    void EndDialogInInitDialogEndsBeforeShowing()
    {
        class CQuickDlg : public CFixtureDlg
        {
        protected:
            bool OnInitDialog() override
            {
                // Ends the dialog before its window is shown. The true returned afterwards must
                // not bring the window up, and the 7 must reach the caller of DoModal.
                EndDialog(7);
                return true;
            }
        } dlg;
        QCOMPARE(dlg.DoModal(), INT_PTR(7));
    }

    // A modeless dialog over a modal one: one window at a time, taking
    // input while the modal one runs, gone at its EndDialog with the
    // dialog object kept, made again by Create, and gone with its owner;
    // an accelerator of the owner's window.
    void ModelessDialogLivesOverItsOwner()
    {
        CFixtureDlg owner;
        // Declared outside the lambda, so the object outlives the owner's window and can be asked
        // about its own afterwards.
        CFixtureDlg modeless(IDD_INNER);
        int nAccelerated = 0;
        RunModal(owner, [&] {
            QVERIFY(modeless.Create(&owner));
            // Refused while the first window is open, so one dialog object never has two.
            QVERIFY(!modeless.Create(&owner));
            QWidget* pWnd = modeless.GetSafeHwnd();
            QVERIFY(pWnd && pWnd->isVisible());
            // Being a child of the owner's window is what makes this one go with it, as checked
            // after RunModal.
            QCOMPARE(pWnd->parentWidget(), owner.Window());
            QVERIFY(!pWnd->isModal());
            QTest::keyClicks(modeless.GetDlgItem(IDC_TEXT), "ab");
            QCOMPARE(modeless.GetDlgItemText(IDC_TEXT, 10), std::string("ab"));

            owner.SetAccelerator("Ctrl+J", [&] { ++nAccelerated; });
            // The key goes to a field of the owner and not to the window, so the accelerator must
            // work from wherever the focus is.
            QTest::keyClick(owner.Edit(IDC_TEXT), Qt::Key_J, Qt::ControlModifier);
            QCOMPARE(nAccelerated, 1);

            // OK pulls "ab" into the member and then ends the dialog. Only its own window goes;
            // the owner stays visible.
            qobject_cast<QPushButton*>(modeless.GetDlgItem(IDOK))->click();
            QVERIFY(!modeless.GetSafeHwnd());
            QVERIFY(owner.Window()->isVisible());
            // Without a window the text of a control reads as empty, and the saved text is found
            // only in the member.
            QCOMPARE(modeless.GetDlgItemText(IDC_TEXT, 10), std::string());

            // A new window, filled from the members OK saved.
            QVERIFY(modeless.Create(&owner));
            QVERIFY(modeless.GetSafeHwnd() && modeless.GetSafeHwnd() != pWnd);
            QVERIFY(modeless.GetSafeHwnd()->isVisible());
            QCOMPARE(modeless.m_strText, std::string("ab"));
            QCOMPARE(modeless.GetDlgItemText(IDC_TEXT, 10), std::string("ab"));
        });
        // The second window was never ended by itself; it went with the owner's.
        QVERIFY(!modeless.GetSafeHwnd());
    }

    // The list box: Shift extends the selection, the program's key handler
    // takes the place of the list's own copy, rows go in any order given,
    // and a line is read out as its spoken text where it has one.
    void ListBoxSelectsRemovesAndSpeaks()
    {
        QWidget parent;
        CListBox list(&parent);
        // The first string of a line is shown and the second spoken. The empty ones make the
        // reader fall back to the shown text, as "b" does below.
        list.AddLines({ { "a", "the letter a" }, { "b", {} }, { "c", {} }, { "d", {} } });
        list.SelectOnly(3);
        QCOMPARE(list.GetSelectedRows(), QList<int>({ 3 }));
        // Extends from row 3, so SelectOnly must have set the list's current row as well as its
        // selection.
        QTest::keyClick(&list, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(list.GetSelectedRows(), QList<int>({ 2, 3 }));

        // A known text on the clipboard. If the list's own copy ran beside the handler, "before"
        // would be overwritten.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        int nCopies = 0;
        list.SetKeyHandler(QKeySequence::Copy, [&] { ++nCopies; });
        QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(nCopies, 1);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

        QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(&list);
        // One accessible child for each row, in row order.
        QVERIFY(pAccessible && pAccessible->childCount() == 4);
        QCOMPARE(pAccessible->child(0)->text(QAccessible::Name), QStringLiteral("the letter a"));
        QCOMPARE(pAccessible->child(1)->text(QAccessible::Name), QStringLiteral("b"));

        // Out of order and with a duplicate. The numbers mean the rows as they are before the
        // call, so a and d go, b and c stay, and the second 3 removes nothing more.
        list.RemoveRows({ 3, 0, 3 });
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.item(0)->text(), QStringLiteral("b"));
        QCOMPARE(list.item(1)->text(), QStringLiteral("c"));
        list.SelectOnly(5); // no such row: nothing changes
        list.RemoveAll();
        QCOMPARE(list.count(), 0);
        QVERIFY(list.GetSelectedRows().isEmpty());
    }

    // MoveBeside: on the right where there is room, else on the left, else
    // against the screen's edge on the roomier side.
    void MoveBesidePicksTheSideWithRoom_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("side");
        QTest::newRow("at the left edge") << "left" << "right";
        QTest::newRow("at the right edge") << "right" << "left";
        QTest::newRow("filling the screen's width") << "wide" << "right edge";
    }

    void MoveBesidePicksTheSideWithRoom()
    {
        QFETCH(QString, where);
        QFETCH(QString, side);
        CFixtureDlg owner;
        CFixtureDlg modeless(IDD_INNER);
        RunModal(owner, [&] {
            QWidget* pOwner = owner.Window();
            const QRect rcScreen = pOwner->screen()->availableGeometry();
            // Leaves no room on either side. With the window 40 narrower than the screen and
            // placed 10 from the left, the right side has about 30 and is the roomier one, hence
            // "right edge".
            if (where == "wide")
                pOwner->setFixedWidth(rcScreen.width() - 40);
            // QRect::right() is the last column inside, so the + 1 sets the frame flush with the
            // screen's edge. The frame's width is used because the room beside a window is counted
            // from its outer edge.
            const int nX = where == "left" ? rcScreen.left() : rcScreen.right() + 1 - pOwner->frameGeometry().width();
            pOwner->move(where == "wide" ? rcScreen.left() + 10 : nX, rcScreen.top() + 50);
            QVERIFY(modeless.Create(&owner));
            modeless.MoveBeside(owner);
            const QRect rc = modeless.GetSafeHwnd()->frameGeometry();
            const QRect rcOwner = pOwner->frameGeometry();
            // Holds in all three rows: even with no room beside the owner, the dialog stays on the
            // screen and covers part of the owner instead.
            QVERIFY(rcScreen.contains(rc));
            QCOMPARE(rc.top(), rcOwner.top());
            if (side == "right")
                QVERIFY(rc.left() > rcOwner.right());
            else if (side == "left")
                QVERIFY(rc.right() < rcOwner.left());
            else
                QCOMPARE(rc.right(), rcScreen.right());
        });
    }

    // A Yes/No question: No is the default, and Esc answers No.
    void YesNoMessageBoxSaysWhichButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(IDNO);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(IDNO);
        QTest::newRow("Alt+Y") << int(Qt::Key_Y) << int(IDYES);
    }

    void YesNoMessageBoxSaysWhichButton()
    {
        QFETCH(int, key);
        QFETCH(int, answer);
        CFixtureDlg owner;
        // Not the value of either button, so a question that was never answered cannot pass.
        int nAnswer = 0;
        QString strTitle;
        RunModal(owner, [&] {
            // Has to be set up before the box opens, because AfxMessageBox does not return until
            // the box is answered.
            WhenModalOpens(owner.Window(), [&](QWidget* pBox) {
                // Read while the box is up, and kept for the check after the dialogs are gone.
                strTitle = pBox->windowTitle();
                if (key == Qt::Key_Y)
                    qobject_cast<QMessageBox*>(pBox)->button(QMessageBox::Yes)->click();
                else
                    PressKey(pBox, key);
            });
            nAnswer = AfxMessageBox("Sure?", MB_YESNO | MB_ICONQUESTION, "Title");
        });
        QCOMPARE(nAnswer, answer);
        QCOMPARE(strTitle, QStringLiteral("Title"));
    }
};

QTEST_MAIN(CDialogTest)
#include "DialogTest.moc"
