// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CEdit as a user drives it: keys, mouse, clipboard, undo, the context
// menu and focus. States are written as in EditFixture.h: "1^23|4".
#include <string>
#include <string_view>
#include <vector>

#include <QAccessible>
#include <QInputMethodEvent>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

#include "platform/DataExchange.h"
#include "tests/platform/edit/EditFixture.h"
#include "tests/qtcommon/ModalTest.h"

using namespace EditFixture;

// Drives a CEdit through simulated key, mouse, clipboard, menu and input method events and
// compares the text, selection and caret with the expected state. Tests start from a fresh field,
// mostly made by MakeEdit, so undo steps and handlers do not carry over between them. Table tests
// pair a _data slot, which fills the rows, with a slot of the same name that Qt Test runs once for
// each row. The system clipboard outlives the fields, so tests that depend on its contents set it
// before they press a key.
class CEditTest : public QObject
{
    Q_OBJECT

private slots:
    // A row holds the state before, the keys and the state after. In the keys, a space separates
    // strokes and a leading quote types the characters that follow it, so "\"345 Ctrl+Z" is three
    // typed digits and one Undo.
    void Keys_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("typing appends") << QByteArray("|") << "\"12.5" << QByteArray("12.5|");
        QTest::newRow("typing inserts at the caret") << QByteArray("1|5") << "\"2" << QByteArray("12|5");
        QTest::newRow("typing replaces the selection") << QByteArray("1^23|4") << "\"x" << QByteArray("1x|4");
        QTest::newRow("keypad digits type") << QByteArray("|") << "Num+7" << QByteArray("7|");
        // Numbers are read with a point, whatever the keypad's layout shows.
        QTest::newRow("keypad decimal comma types a point") << QByteArray("1|") << "Num+, Num+5" << QByteArray("1.5|");
        QTest::newRow("keypad decimal point types a point") << QByteArray("1|") << "Num+." << QByteArray("1.|");
        QTest::newRow("the main keyboard's comma stays") << QByteArray("1|") << ", 5" << QByteArray("1,5|");
        QTest::newRow("keypad Delete still deletes") << QByteArray("1|2") << "Num+Del" << QByteArray("1|");
        // The first three characters have a code page byte and become 0x80, 0xB1 and 0xD7. The
        // other two have none and give one question mark apiece, even the last one, which takes
        // two UTF-16 units in a QString.
        QTest::newRow("outside the code page is ?") << QByteArray("|") << QString::fromUtf8("\"€±×中😀")
                                                    << QByteArray("\x80\xB1\xD7??|");
        QTest::newRow("Ctrl+letter types nothing") << QByteArray("1|") << "Ctrl+Q Alt+W" << QByteArray("1|");
        QTest::newRow("Backspace") << QByteArray("12|3") << "Backspace" << QByteArray("1|3");
        QTest::newRow("Backspace at the start") << QByteArray("|12") << "Backspace" << QByteArray("|12");
        // Here the caret stands before the anchor, the reverse of the typing row above; deleting
        // must work for a selection made in either direction.
        QTest::newRow("Backspace on a selection") << QByteArray("1|23^4") << "Backspace" << QByteArray("1|4");
        QTest::newRow("Delete") << QByteArray("1|23") << "Del" << QByteArray("1|3");
        QTest::newRow("Delete at the end") << QByteArray("12|") << "Del" << QByteArray("12|");
        QTest::newRow("Delete on a selection") << QByteArray("1^23|4") << "Del" << QByteArray("1|4");
        QTest::newRow("Left and Right") << QByteArray("12|3") << "Left Left Right" << QByteArray("1|23");
        QTest::newRow("Left at the start") << QByteArray("|12") << "Left" << QByteArray("|12");
        QTest::newRow("Right at the end") << QByteArray("12|") << "Right" << QByteArray("12|");
        // Left with a selection does not step from the caret: the caret is at 3 and goes to 1, the
        // start of the selection, not to 2.
        QTest::newRow("Left closes a selection at its start") << QByteArray("1^23|4") << "Left" << QByteArray("1|234");
        // The mirror case: the caret is at 1 and goes to 3, the far end of the selection, rather
        // than one place on to 2.
        QTest::newRow("Right closes a selection at its end") << QByteArray("1|23^4") << "Right" << QByteArray("123|4");
        QTest::newRow("Home and End") << QByteArray("12|3") << "Home" << QByteArray("|123");
        QTest::newRow("End") << QByteArray("1|23") << "End" << QByteArray("123|");
        QTest::newRow("Shift+Left selects") << QByteArray("123|") << "Shift+Left Shift+Left" << QByteArray("1|23^");
        // The anchor stays at 3 while the caret goes from 1 to 2, so the selection shrinks from
        // "23" to "3" instead of starting anew.
        QTest::newRow("Shift+Right back over it") << QByteArray("1|23^") << "Shift+Right" << QByteArray("12|3^");
        QTest::newRow("Shift+Home") << QByteArray("12|3") << "Shift+Home" << QByteArray("|12^3");
        QTest::newRow("Shift+End") << QByteArray("1|23") << "Shift+End" << QByteArray("1^23|");
        QTest::newRow("Ctrl+Shift+Left selects a word") << QByteArray("1.5 abc|") << "Ctrl+Shift+Left"
                                                        << QByteArray("1.5 |abc^");
        // A word move to the right also passes the space behind the word, so the caret lands at 3,
        // where "cd" starts, and not at 2.
        QTest::newRow("Ctrl+Shift+Right") << QByteArray("|ab cd") << "Ctrl+Shift+Right" << QByteArray("^ab |cd");
        QTest::newRow("Ctrl+A selects all") << QByteArray("1|23") << "Ctrl+A" << QByteArray("^123|");
        QTest::newRow("Ctrl+A and typing") << QByteArray("1|23") << "Ctrl+A \"9" << QByteArray("9|");
        QTest::newRow("Ctrl+Backspace deletes a word") << QByteArray("1.5 abc|") << "Ctrl+Backspace"
                                                       << QByteArray("1.5 |");
        // Uses the same stop as Ctrl+Right: the space after "abc" goes with the word, which leaves
        // "def" and no leading space.
        QTest::newRow("Ctrl+Delete deletes to the next word") << QByteArray("|abc def") << "Ctrl+Del"
                                                              << QByteArray("|def");
        QTest::newRow("Up and Down do nothing") << QByteArray("1|2") << "Up Down" << QByteArray("1|2");
        QTest::newRow("Undo takes typing back as one step") << QByteArray("12|") << "\"345 Ctrl+Z"
                                                            << QByteArray("12|");
        // Undo swaps the text with the one kept step, so a second Undo acts as a redo and does not
        // go further back in time.
        QTest::newRow("a second Undo takes the Undo back") << QByteArray("12|") << "\"345 Ctrl+Z Ctrl+Z"
                                                           << QByteArray("12345|");
        QTest::newRow("Backspaces undo as one step") << QByteArray("12345|") << "Backspace Backspace Backspace Ctrl+Z"
                                                     << QByteArray("12345|");
        // The two deletions take "2" and "3", and one Undo brings both back. The caret ends at 3,
        // after the restored text, and not at 1 where it stood before the deletions.
        QTest::newRow("Deletes undo as one step") << QByteArray("1|2345") << "Del Del Ctrl+Z" << QByteArray("123|45");
        // Undo puts "234" back in place of the "x" but does not select it again; the caret goes
        // behind it.
        QTest::newRow("Undo of a replaced selection") << QByteArray("1^234|5") << "\"x Ctrl+Z" << QByteArray("1234|5");
        // After "12" and Left the caret is at 1, and the "3" makes "13|2". Undo then removes just
        // the "3", because Left closed the step that held "12".
        QTest::newRow("a move ends the typing step") << QByteArray("|") << "\"12 Left \"3 Ctrl+Z"
                                                     << QByteArray("1|2");
    }

    // The states are compared as byte arrays because they hold code page bytes such as 0x80, which
    // are not valid UTF-8 by themselves.
    void Keys()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, keys);
        QFETCH(QByteArray, after);
        auto pEdit = MakeEdit(ES_LEFT);
        SetState(*pEdit, before.toStdString());
        PlayKeys(pEdit.get(), keys);
        QCOMPARE(QByteArray::fromStdString(StateOf(*pEdit)), after);
    }

    // Without a keypad rule the decimal key types what the layout gives it,
    // and any change, by typing or by setting the text, reaches the handler.
    void KeypadDecimalAndChangeHandler()
    {
        auto pEdit = MakeEdit(ES_LEFT);
        // An empty value switches the keypad rule off; the field has to be told so, since the rows
        // above show that a new one types a point for the keypad comma.
        pEdit->SetKeypadDecimal({});
        int nChanges = 0;
        pEdit->SetChangeHandler([&] { ++nChanges; });
        // Two of these four strokes insert a character and two just move the caret, so the handler
        // must have run twice, not four times.
        PlayKeys(pEdit.get(), "Num+, Num+. Left Home");
        QCOMPARE(QByteArray::fromStdString(StateOf(*pEdit)), QByteArray("|,."));
        QCOMPARE(nChanges, 2);
        pEdit->SetWindowText(AfxToQString("7"));
        QCOMPARE(nChanges, 3);
    }

    // The change count moves with every change of the text, by the user or
    // the program, and only then: the data exchange reads a field again
    // only when it has moved. "ime" commits a text as an input method does,
    // "preedit" only composes one; "reader" is a screen reader's edit.
    void ChangeCountMovesWithTheText_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("changed");
        QTest::newRow("typing") << "" << "\"5" << true;
        // Shift+Left selects the "3" and typing puts another "3" in its place. The text is the
        // same as before, yet the count must move: it follows edits and does not compare contents.
        QTest::newRow("typing over the same character") << "Shift+Left" << "\"3" << true;
        QTest::newRow("Backspace") << "" << "Backspace" << true;
        QTest::newRow("Delete") << "Left" << "Del" << true;
        QTest::newRow("paste") << "" << "Ctrl+V" << true;
        QTest::newRow("cut") << "Shift+Left" << "Ctrl+X" << true;
        // The typing belongs to the setup, which runs before the count is read, so the row
        // measures the Undo alone.
        QTest::newRow("undo") << "\"5" << "Ctrl+Z" << true;
        QTest::newRow("undo of the undo") << "\"5 Ctrl+Z" << "Ctrl+Z" << true;
        QTest::newRow("input method commit") << "" << "ime" << true;
        QTest::newRow("screen reader") << "" << "reader" << true;
        // The step sets "123", the text that is there already, and this still counts as a change.
        QTest::newRow("set by the program") << "" << "set" << true;
        QTest::newRow("appended by the program") << "" << "append" << true;
        QTest::newRow("caret and selection keys") << "" << "Left Home Shift+End Ctrl+A Right" << false;
        QTest::newRow("copy") << "Ctrl+A" << "Ctrl+C" << false;
        QTest::newRow("input method composing") << "" << "preedit" << false;
        QTest::newRow("Backspace at the start") << "Home" << "Backspace" << false;
        QTest::newRow("Delete at the end") << "" << "Del" << false;
        QTest::newRow("cut of nothing") << "" << "Ctrl+X" << false;
        QTest::newRow("undo of nothing") << "" << "Ctrl+Z" << false;
    }

    void ChangeCountMovesWithTheText()
    {
        QFETCH(QString, setup);
        QFETCH(QString, steps);
        QFETCH(bool, changed);
        auto pEdit = MakeEdit(ES_LEFT);
        // Something must be on the clipboard for the Ctrl+V row, and a known text keeps the row
        // independent of what earlier tests left there.
        QApplication::clipboard()->setText("7");
        SetState(*pEdit, "123|");
        PlayKeys(pEdit.get(), setup);
        int nCalls = 0;
        // The handler is attached after the setup keys and just before the count is read, so both
        // start from the same moment and can be compared at the end.
        pEdit->SetChangeHandler([&] { ++nCalls; });
        const uint64_t nBefore = pEdit->GetChangeCount();
        // The steps are played one at a time because some are words handled here and not keys that
        // PlayKeys is given.
        for (const QString& strStep : steps.split(u' '))
            if (strStep == "ime" || strStep == "preedit")
            {
                // The first argument is the text still being composed, which is "9" for "preedit"
                // and empty for "ime". The committed text is set separately, and it alone may
                // change the field.
                QInputMethodEvent event(strStep == "preedit" ? QString("9") : QString(), {});
                if (strStep == "ime")
                    event.setCommitString("9");
                QApplication::sendEvent(pEdit.get(), &event);
            }
            else if (strStep == "reader")
                QAccessible::queryAccessibleInterface(pEdit.get())->editableTextInterface()->insertText(0, "8");
            else if (strStep == "set")
                pEdit->SetWindowText("123");
            else if (strStep == "append")
                pEdit->AppendWindowText("4");
            else
                PlayKeys(pEdit.get(), strStep);
        // Only whether the count moved is compared here, because a row may hold several steps; the
        // exact number is tied to the handler's calls below.
        QCOMPARE(pEdit->GetChangeCount() != nBefore, changed);
        // One count for each call of the change handler.
        QCOMPARE(pEdit->GetChangeCount() - nBefore, static_cast<uint64_t>(nCalls));
    }

    // The owner's extra command: the last menu item, after a separator, with
    // its key, and the key itself; Ctrl+C beside it still copies. The paste
    // handler sees each paste already through the input filter, and the
    // field inserts only what it declines.
    void ExtraCommandAndPasteHandler()
    {
        auto pEdit = MakeEdit(ES_LEFT);
        int nCalls = 0;
        pEdit->SetExtraCommand("E&xtra", "Ctrl+Shift+C", [&] { ++nCalls; });
        std::vector<std::string> offered;
        // Returning true means that the owner has taken the paste and the field must stay as it
        // is; false leaves the insertion to the field. The text is recorded in both cases, so the
        // test can see what was offered.
        pEdit->SetPasteHandler([&](const QString& str) {
            offered.emplace_back(str.toStdString());
            return str.startsWith(u"take");
        });
        SetState(*pEdit, "1^2|3");
        QTest::keyClick(pEdit.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(nCalls, 1);
        // Emptied first, so that the "2" found afterwards can have come from nowhere but the
        // Ctrl+C below, and not from the key with Shift.
        QApplication::clipboard()->clear();
        QTest::keyClick(pEdit.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(nCalls, 1);
        QCOMPARE(QApplication::clipboard()->text(), QString("2"));
        QStringList texts;
        // Set up before the event that opens the menu is sent, because the items have to be read
        // and chosen while the menu is showing.
        WhenMenuOpens([&](QMenu* pMenu) {
            for (QAction* pAction : pMenu->actions())
                texts << (pAction->isSeparator() ? QString("-") : pAction->text());
            // Making the item active and pressing Return triggers it as a user at the keyboard
            // would, which raises nCalls from 1 to 2.
            pMenu->setActiveAction(pMenu->actions().last());
            QTest::keyClick(pMenu, Qt::Key_Return);
        });
        const QPoint pt = pEdit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pEdit->mapToGlobal(pt));
        QApplication::sendEvent(pEdit.get(), &event);
        // The item's label and its key are one string with a tab between them, the form in which a
        // Qt menu shows a shortcut text.
        QCOMPARE(texts.mid(texts.size() - 2), QStringList({ "-", "E&xtra\tCtrl+Shift+C" }));
        QCOMPARE(nCalls, 2);

        // The first two signs are in the code page and reach the handler unchanged; the last is
        // not and arrives as a question mark, which shows that the filter runs before the handler.
        QApplication::clipboard()->setText(QString::fromUtf8("take \u00b1 \u20ac \u4e2d"));
        QTest::keyClick(pEdit.get(), Qt::Key_V, Qt::ControlModifier);
        // The handler took this paste, so the selected "2" is neither replaced nor deselected.
        QCOMPARE(StateOf(*pEdit), std::string("1^2|3"));
        QApplication::clipboard()->setText(QString::fromUtf8("leave \u00b1"));
        QTest::keyClick(pEdit.get(), Qt::Key_V, Qt::ControlModifier);
        // The declined text replaces the selected "2". The sign is the single byte 0xB1 here
        // because StateOf gives code page bytes, while the offered strings compared next are
        // UTF-8.
        QCOMPARE(StateOf(*pEdit), std::string("1leave \xB1|3"));
        QCOMPARE(offered, (std::vector<std::string> { "take \u00b1 \u20ac ?", "leave \u00b1" }));
    }

    // Words are runs of letters and digits, and each run of other marks.
    void CtrlArrowsStopAtWords()
    {
        auto pEdit = MakeEdit(ES_LEFT);
        pEdit->SetWindowText(AfxToQString("12.5e-3 + foo_bar, 7"));
        // Setting the text leaves the caret at its end, so it has to be moved to the start before
        // the walk to the right.
        pEdit->SetSel(0, 0);
        std::vector<size_t> right;
        for (int i = 0; i < 9; ++i)
        {
            QTest::keyClick(pEdit.get(), Qt::Key_Right, Qt::ControlModifier);
            right.push_back(pEdit->GetCaretIndex());
        }
        // In "12.5e-3" the stops are 2, 3, 5 and 6, around the point and the minus sign. The move
        // from 6 passes "3" and the space and lands on the plus sign at 8. From 10 it goes
        // straight to 17, so the underscore belongs to the word "foo_bar".
        QCOMPARE(right, std::vector<size_t>({ 2, 3, 5, 6, 8, 10, 17, 19, 20 }));
        std::vector<size_t> left;
        for (int i = 0; i < 9; ++i)
        {
            QTest::keyClick(pEdit.get(), Qt::Key_Left, Qt::ControlModifier);
            left.push_back(pEdit->GetCaretIndex());
        }
        // The same stops in reverse: the walk starts at 20, the end of the text, and so has 0 as
        // its last stop instead.
        QCOMPARE(left, std::vector<size_t>({ 19, 17, 10, 8, 6, 5, 3, 2, 0 }));
    }

    // Appending is setting the longer text: the caret at the end, nothing
    // selected, the undo step and the modified flag forgotten.
    void AppendWindowTextIsSettingTheLongerText()
    {
        auto pEdit = MakeEdit(ES_RIGHT);
        // This leaves the "2" selected with the caret at 1. The appended text must still go to the
        // end and not replace the selection, hence "12.5" below.
        PlayKeys(pEdit.get(), "\"12 Shift+Left");
        QVERIFY(pEdit->CanUndo());
        QVERIFY(pEdit->GetModify());
        pEdit->AppendWindowText(AfxToQString(".5"));
        QCOMPARE(StateOf(*pEdit), std::string("12.5|"));
        QVERIFY(!pEdit->CanUndo());
        QVERIFY(!pEdit->GetModify());
    }

    // Text set by the program is a new starting point: there is no step to go back to and nothing
    // counts as modified by the user.
    void SetWindowTextForgetsUndoAndModify()
    {
        auto pEdit = MakeEdit(ES_LEFT);
        QVERIFY(!pEdit->CanUndo());
        QVERIFY(!pEdit->GetModify());
        PlayKeys(pEdit.get(), "\"12");
        QVERIFY(pEdit->CanUndo());
        QVERIFY(pEdit->GetModify());
        pEdit->SetWindowText(AfxToQString("7"));
        QVERIFY(!pEdit->CanUndo());
        QVERIFY(!pEdit->GetModify());
        QCOMPARE(StateOf(*pEdit), std::string("7|"));
        // A replacement that cannot be undone forgets the step before it.
        PlayKeys(pEdit.get(), "\"8");
        pEdit->SetSel(0, 1);
        // The false makes this replacement one that cannot be undone. It turns "78" into "128", so
        // the older step for the typed "8" no longer fits the text and must go, or the Ctrl+Z
        // below would apply it.
        pEdit->ReplaceSel("12", false);
        QVERIFY(!pEdit->CanUndo());
        PlayKeys(pEdit.get(), "Ctrl+Z");
        QCOMPARE(StateOf(*pEdit), std::string("12|8"));
    }

    void MouseSelects()
    {
        auto pEdit = MakeEdit(ES_LEFT);
        CEdit* p = pEdit.get();
        pEdit->SetWindowText(AfxToQString("12.5e-3 foo"));
        // A click goes to the nearest gap, from either side of it.
        for (size_t n = 0; n <= 11; ++n)
        {
            // Presses one pixel to the right of the gap, which is still nearest to gap n. Behind
            // the last character, at 11, there is nothing further right, so the press goes on the
            // gap itself.
            MouseAt(p, QEvent::MouseButtonPress, Qt::LeftButton, pEdit->PosFromChar(n) + QPoint(n < 11 ? 1 : 0, 3));
            MouseAt(p, QEvent::MouseButtonRelease, Qt::LeftButton, pEdit->PosFromChar(n) + QPoint(1, 3));
            QCOMPARE(pEdit->GetCaretIndex(), n);
            // Gap 0 has no character on its left, so just the right side can be tried there.
            if (n > 0)
            {
                // Subtracting (1, -3) moves one pixel to the left and three down, into the
                // character before the gap.
                MouseAt(p, QEvent::MouseButtonPress, Qt::LeftButton, pEdit->PosFromChar(n) - QPoint(1, -3));
                MouseAt(p, QEvent::MouseButtonRelease, Qt::LeftButton, pEdit->PosFromChar(n) - QPoint(1, -3));
                QCOMPARE(pEdit->GetCaretIndex(), n);
            }
        }
        // Drag, then Shift+click extends from the same start.
        MouseAt(p, QEvent::MouseButtonPress, Qt::LeftButton, Gap(*p, 1));
        MouseAt(p, QEvent::MouseMove, Qt::LeftButton, Gap(*p, 3));
        MouseAt(p, QEvent::MouseButtonRelease, Qt::LeftButton, Gap(*p, 3));
        QCOMPARE(StateOf(*p), std::string("1^2.|5e-3 foo"));
        // The anchor stays at 1 from the finished drag and the caret goes from 3 to 5, so the
        // selection grows from "2." to "2.5e".
        MouseAt(p, QEvent::MouseButtonPress, Qt::LeftButton, Gap(*p, 5), Qt::ShiftModifier);
        MouseAt(p, QEvent::MouseButtonRelease, Qt::LeftButton, Gap(*p, 5), Qt::ShiftModifier);
        QCOMPARE(StateOf(*p), std::string("1^2.5e|-3 foo"));
        // A move without the button selects nothing.
        MouseAt(p, QEvent::MouseButtonPress, Qt::LeftButton, Gap(*p, 2));
        MouseAt(p, QEvent::MouseButtonRelease, Qt::LeftButton, Gap(*p, 2));
        // Built by hand with no button held, as when the pointer merely passes over the field. Had
        // the release not ended the drag, this would select from 2 to 6.
        QMouseEvent move(QEvent::MouseMove, Gap(*p, 6), p->mapToGlobal(Gap(*p, 6)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(p, &move);
        QCOMPARE(StateOf(*p), std::string("12|.5e-3 foo"));
    }

    // A word is the same run that the Ctrl+arrows stop at, so a double click at the start takes
    // "12" and leaves the point out.
    void DoubleClickSelectsAWordTripleClickAll()
    {
        auto pEdit = MakeEdit(ES_LEFT);
        pEdit->SetWindowText(AfxToQString("12.5e-3 foo"));
        QTest::mouseDClick(pEdit.get(), Qt::LeftButton, {}, Gap(*pEdit, 9));
        QCOMPARE(StateOf(*pEdit), std::string("12.5e-3 ^foo|"));
        QTest::mouseDClick(pEdit.get(), Qt::LeftButton, {}, Gap(*pEdit, 0));
        QCOMPARE(StateOf(*pEdit), std::string("^12|.5e-3 foo"));
        // The right half of the "5" is still the "5".
        QTest::mouseDClick(pEdit.get(), Qt::LeftButton, {}, pEdit->PosFromChar(4) - QPoint(1, -3));
        QCOMPARE(StateOf(*pEdit), std::string("12.^5e|-3 foo"));
        // A further press at the same point, straight after the double click, is the third click
        // and widens the selection from the word to the whole text.
        QTest::mousePress(pEdit.get(), Qt::LeftButton, {}, pEdit->PosFromChar(4) - QPoint(1, -3));
        QCOMPARE(StateOf(*pEdit), std::string("^12.5e-3 foo|"));
    }

    void ClipboardKeys_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QByteArray>("after");
        // This column is what the clipboard holds after the keys. It held "old" before them, so
        // "old" in a row means that the field left it alone.
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("Ctrl+C") << QByteArray("1^2.|5") << "Ctrl+C" << QByteArray("1^2.|5") << "2.";
        QTest::newRow("Ctrl+Insert") << QByteArray("1^2.|5") << "Ctrl+Ins" << QByteArray("1^2.|5") << "2.";
        QTest::newRow("Ctrl+X") << QByteArray("1^2.|5") << "Ctrl+X" << QByteArray("1|5") << "2.";
        QTest::newRow("Shift+Delete") << QByteArray("1^2.|5") << "Shift+Del" << QByteArray("1|5") << "2.";
        QTest::newRow("Ctrl+V") << QByteArray("1|5") << "Ctrl+V" << QByteArray("1old|5") << "old";
        QTest::newRow("Shift+Insert") << QByteArray("1^2|5") << "Shift+Ins" << QByteArray("1old|5") << "old";
        // Copying nothing must not empty the clipboard, or a stray Ctrl+C would lose what the user
        // had copied.
        QTest::newRow("Ctrl+C without a selection") << QByteArray("12|") << "Ctrl+C" << QByteArray("12|") << "old";
        // The field's bytes 0x80 and 0xB1 must reach other programs as the characters they stand
        // for, not as raw byte values.
        QTest::newRow("copied in Unicode") << QByteArray("^\x80\xB1|") << "Ctrl+C" << QByteArray("^\x80\xB1|")
                                           << QString::fromUtf8("€±");
        QTest::newRow("Undo of a paste") << QByteArray("1|5") << "Ctrl+V Ctrl+Z" << QByteArray("1|5") << "old";
    }

    void ClipboardKeys()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, keys);
        QFETCH(QByteArray, after);
        QFETCH(QString, clipboard);
        QApplication::clipboard()->setText("old");
        auto pEdit = MakeEdit(ES_LEFT);
        SetState(*pEdit, before.toStdString());
        PlayKeys(pEdit.get(), keys);
        QCOMPARE(QByteArray::fromStdString(StateOf(*pEdit)), after);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
    }

    void PasteKeepsNewlinesAndConverts_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("newlines and a tab as they are") << "a\nb\r\nc\td" << QByteArray("a\nb\r\nc\td");
        // The minus sign U+2212 has no code page byte and becomes a question mark like the CJK
        // character; it is not replaced by a plain hyphen.
        QTest::newRow("minus sign and CJK") << QString::fromUtf8("1\u22122中") << QByteArray("1?2?");
        QTest::newRow("code page characters") << QString::fromUtf8("€…±") << QByteArray("\x80\x85\xB1");
        // The rule that turns a comma into a point belongs to the keypad key, so pasted text keeps
        // its comma.
        QTest::newRow("a decimal comma as it is") << "1,5" << QByteArray("1,5");
    }

    void PasteKeepsNewlinesAndConverts()
    {
        QFETCH(QString, pasted);
        QFETCH(QByteArray, text);
        QApplication::clipboard()->setText(pasted);
        auto pEdit = MakeEdit(ES_LEFT);
        QTest::keyClick(pEdit.get(), Qt::Key_V, Qt::ControlModifier);
        // The text is turned back into code page bytes for the comparison, so a character that was
        // lost shows up as a question mark.
        QCOMPARE(QByteArray::fromStdString(AfxFromQString(pEdit->GetWindowText())), text);
    }

    // A pasted newline or tab shows, and takes the room, of a space.
    void ControlCharactersShowAsSpaces()
    {
        auto pSpaces = MakeEdit(ES_LEFT);
        // Both texts have six characters, with the carriage return and the newline taking one
        // space apiece, so the seven gaps from 0 to 6 can be compared one for one.
        pSpaces->SetWindowText(AfxToQString("a  b c"));
        auto pControls = MakeEdit(ES_LEFT);
        pControls->SetWindowText(AfxToQString("a\r\nb\tc"));
        for (size_t n = 0; n <= 6; ++n)
            QCOMPARE(pControls->PosFromChar(n), pSpaces->PosFromChar(n));
        QCOMPARE(ImageWithFocus(*pControls), ImageWithFocus(*pSpaces));
    }

    void PrimarySelection()
    {
        // Not every platform has this second clipboard, which holds the text last selected, so the
        // test is skipped where Qt reports none.
        if (!QApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no primary selection");
        auto pEdit = MakeEdit(ES_LEFT);
        pEdit->SetWindowText(AfxToQString("12.5 abc"));
        QTest::mouseDClick(pEdit.get(), Qt::LeftButton, {}, Gap(*pEdit, 6));
        QCOMPARE(QApplication::clipboard()->text(QClipboard::Selection), QString("abc"));
        // Selecting with the keys has to update the primary selection just as the double click
        // did.
        PlayKeys(pEdit.get(), "Home Shift+Right Shift+Right");
        QCOMPARE(QApplication::clipboard()->text(QClipboard::Selection), QString("12"));
        // A middle click pastes the selection where it clicks.
        QApplication::clipboard()->setText("7", QClipboard::Selection);
        MouseAt(pEdit.get(), QEvent::MouseButtonPress, Qt::MiddleButton, Gap(*pEdit, 4));
        MouseAt(pEdit.get(), QEvent::MouseButtonRelease, Qt::MiddleButton, Gap(*pEdit, 4));
        // The "7" goes in at the clicked gap 4, and the "12" that was selected stays in the text:
        // the click moves the caret first and does not paste over the old selection.
        QCOMPARE(StateOf(*pEdit), std::string("12.57| abc"));
    }

    void ContextMenu_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("nothing selected") << QByteArray("12|") << "" << QStringList({ "&Paste", "Select &All" })
                                          << "Select &All" << QByteArray("^12|");
        // Typing gives Undo something to take back, and the test then selects the typed text.
        // Select All is disabled because the selection covers the whole text already.
        QTest::newRow("typed, then all selected") << QByteArray("|") << "\"12"
                                                  << QStringList({ "&Undo", "Cu&t", "&Copy", "&Paste", "&Delete" })
                                                  << "&Undo" << QByteArray("|");
        QTest::newRow("a selection") << QByteArray("1^2|3") << ""
                                     << QStringList({ "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All" })
                                     << "&Delete" << QByteArray("1|3");
        // Without text there is nothing to select, so Select All is disabled here too and Paste is
        // left as the one enabled item.
        QTest::newRow("empty field") << QByteArray("|") << "" << QStringList({ "&Paste" }) << "&Paste"
                                     << QByteArray("pasted|");
    }

    void ContextMenu()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, typed);
        QFETCH(QStringList, enabled);
        QFETCH(QString, chosen);
        QFETCH(QByteArray, after);
        QApplication::clipboard()->setText("pasted");
        auto pEdit = MakeEdit(ES_LEFT);
        SetState(*pEdit, before.toStdString());
        PlayKeys(pEdit.get(), typed);
        // Rows that type also select back to the start, which the "typed, then all selected" row
        // counts on for Cut, Copy and Delete.
        if (!typed.isEmpty())
            PlayKeys(pEdit.get(), "Shift+Home");
        QStringList texts;
        QStringList shownEnabled;
        WhenMenuOpens([&](QMenu* pMenu) {
            QAction* pChosen = nullptr;
            for (QAction* pAction : pMenu->actions())
            {
                if (pAction->isSeparator())
                {
                    texts << "-";
                    continue;
                }
                // Cuts off the tab and the key shown behind the label, so the rows can name items
                // by their label alone.
                const QString strText = pAction->text().section(u'\t', 0, 0);
                texts << strText;
                if (pAction->isEnabled())
                    shownEnabled << strText;
                if (strText == chosen)
                    pChosen = pAction;
            }
            pMenu->setActiveAction(pChosen);
            QTest::keyClick(pMenu, Qt::Key_Return);
        });
        const QPoint pt = pEdit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pEdit->mapToGlobal(pt));
        QApplication::sendEvent(pEdit.get(), &event);
        // The items and their order are the same for all rows; what the field's state changes is
        // which of them are enabled.
        QCOMPARE(texts, QStringList({ "&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All" }));
        QCOMPARE(shownEnabled, enabled);
        QCOMPARE(QByteArray::fromStdString(StateOf(*pEdit)), after);
    }

    void FocusByTabSelectsAllLeavingDeselects()
    {
        QWidget window;
        // Both fields are children of the window, which deletes them when it goes out of scope, so
        // the plain pointers need no cleanup.
        auto* pFirst = new CEdit(ES_LEFT, &window);
        auto* pSecond = new CEdit(ES_LEFT, &window);
        pSecond->move(0, 30);
        window.show();
        window.activateWindow();
        // Focus goes to widgets in the active window, and activation may take a while on some
        // platforms; without the wait the checks on focusWidget could run too early.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        pSecond->SetWindowText(AfxToQString("0.05"));
        // Starts with the caret at 1 and nothing selected, so the full selection found later must
        // come from the Tab key.
        pSecond->SetSel(1, 1);
        pFirst->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(pFirst, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pSecond);
        QCOMPARE(StateOf(*pSecond), std::string("^0.05|"));
        pFirst->setFocus(Qt::TabFocusReason);
        // Losing the focus drops the selection but leaves the caret where it was, at the end.
        QCOMPARE(StateOf(*pSecond), std::string("0.05|"));
        // A click into the field places the caret and selects nothing.
        QTest::mouseClick(pSecond, Qt::LeftButton, {}, Gap(*pSecond, 1));
        QCOMPARE(StateOf(*pSecond), std::string("0|.05"));
    }
};

// Supplies a main with a QApplication, which the widgets and the clipboard need. The .moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(CEditTest)
#include "EditTest.moc"
