// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// What a screen reader gets from CEdit: an editable text with its value,
// caret, selection and text by unit, which it can edit.
#include <QAccessible>

#include "platform/DataExchange.h"
#include "tests/platform/edit/EditFixture.h"

using namespace EditFixture;

// Drives a CEdit through the interfaces Qt hands to assistive technology and checks each answer
// against the field's own state. Each test builds its own field with MakeEdit, asks QAccessible
// for the interface of that widget, then reads or edits through it. The interface pointers refer
// to the field, so pEdit has to stay alive while they are used. Offsets count characters from 0,
// and ranges exclude their end.
class CEditAccessibleTest : public QObject
{
    Q_OBJECT

private slots:
    void IsAnEditableTextWithItsValue()
    {
        auto pEdit = MakeEdit(ES_RIGHT);
        pEdit->setAccessibleName("value");
        // The literal is split because a hex escape takes every hex digit that follows: unsplit,
        // the 0 would be read as part of \xB1.
        pEdit->SetWindowText(AfxToQString("12.5\xB1" "0.1"));
        QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pEdit.get());
        QVERIFY(pAccessible);
        QCOMPARE(pAccessible->role(), QAccessible::EditableText);
        QCOMPARE(pAccessible->text(QAccessible::Name), QString("value"));
        QCOMPARE(pAccessible->text(QAccessible::Value), QString::fromUtf8("12.5±0.1"));
        QVERIFY(pAccessible->state().editable);
        QVERIFY(pAccessible->state().focusable);
        // Holds only because MakeEdit activates the window and gives the field the focus.
        QVERIFY(pAccessible->state().focused);
        QVERIFY(pAccessible->textInterface());
        QVERIFY(pAccessible->editableTextInterface());
        // Writing goes the other way: Unicode from the reader ends up as the field's single byte,
        // × as D7.
        pAccessible->setText(QAccessible::Value, QString::fromUtf8("3×"));
        QCOMPARE(AfxFromQString(pEdit->GetWindowText()), std::string("3\xD7"));
    }

    void CaretSelectionAndRanges()
    {
        auto pEdit = MakeEdit(ES_LEFT);
        pEdit->SetWindowText(AfxToQString("12.5\xB1" "0.1"));
        QAccessibleTextInterface* pText = QAccessible::queryAccessibleInterface(pEdit.get())->textInterface();
        QCOMPARE(pText->characterCount(), 8);
        // Setting the text leaves the caret at its end, here after the eighth character.
        QCOMPARE(pText->cursorPosition(), 8);
        QCOMPARE(pText->selectionCount(), 0);
        pText->setCursorPosition(2);
        QCOMPARE(pEdit->GetCaretIndex(), size_t(2));
        pText->setSelection(0, 1, 4);
        // The first offset becomes the anchor and the second the caret, so 1 to 4 selects "2.5"
        // with the caret after the 5.
        QCOMPARE(StateOf(*pEdit), std::string("1^2.5|\xB1" "0.1"));
        int nStart = -1;
        int nEnd = -1;
        pText->selection(0, &nStart, &nEnd);
        QCOMPARE(nStart, 1);
        QCOMPARE(nEnd, 4);
        pText->removeSelection(0);
        QCOMPARE(pText->selectionCount(), 0);
        QCOMPARE(pText->text(3, 6), QString::fromUtf8("5±0"));
        // An end past the text is cut to its length: 6 to 99 gives characters 6 and 7.
        QCOMPARE(pText->text(6, 99), QString(".1"));
    }

    // All rows read "12.5±0.1", where words break at the point: "12" is 0 to 2, "." is 2 to 3 and
    // "5" is 3 to 4. Before and after mean the unit next to the one holding the offset, so before
    // offset 3 comes ".". With no such unit the text is empty and both ends sit at the text's
    // edge, 0 or 8.
    void TextByUnit_data()
    {
        QTest::addColumn<int>("how"); // 0 at, -1 before, 1 after
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const int nChar = QAccessible::CharBoundary;
        const int nWord = QAccessible::WordBoundary;
        const int nLine = QAccessible::LineBoundary;
        QTest::newRow("character at") << 0 << 4 << nChar << QString::fromUtf8("±") << 4 << 5;
        QTest::newRow("word at") << 0 << 1 << nWord << "12" << 0 << 2;
        QTest::newRow("word after") << 1 << 1 << nWord << "." << 2 << 3;
        QTest::newRow("word before") << -1 << 3 << nWord << "." << 2 << 3;
        QTest::newRow("nothing before the start") << -1 << 0 << nWord << "" << 0 << 0;
        QTest::newRow("nothing after the end") << 1 << 7 << nWord << "" << 8 << 8;
        QTest::newRow("the line is the text") << 0 << 5 << nLine << QString::fromUtf8("12.5±0.1") << 0 << 8;
    }

    void TextByUnit()
    {
        QFETCH(int, how);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        auto pEdit = MakeEdit(ES_LEFT);
        pEdit->SetWindowText(AfxToQString("12.5\xB1" "0.1"));
        QAccessibleTextInterface* pText = QAccessible::queryAccessibleInterface(pEdit.get())->textInterface();
        const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
        // No row expects -1, so a call that left the ends unset would fail.
        int nStart = -1;
        int nEnd = -1;
        const QString strGot = how < 0   ? pText->textBeforeOffset(offset, type, &nStart, &nEnd)
                               : how > 0 ? pText->textAfterOffset(offset, type, &nStart, &nEnd)
                                         : pText->textAtOffset(offset, type, &nStart, &nEnd);
        QCOMPARE(strGot, text);
        QCOMPARE(nStart, start);
        QCOMPARE(nEnd, end);
    }

    // Rectangles are in screen coordinates, hence mapToGlobal, and the centre of each must lead
    // back to the same character.
    void CharactersHaveTheirPlaceOnScreen()
    {
        auto pEdit = MakeEdit(ES_RIGHT);
        pEdit->SetWindowText(AfxToQString("12.5"));
        QAccessibleTextInterface* pText = QAccessible::queryAccessibleInterface(pEdit.get())->textInterface();
        for (int n = 0; n < 4; ++n)
        {
            const QRect rc = pText->characterRect(n);
            QVERIFY(!rc.isEmpty());
            QCOMPARE(rc.left(), pEdit->mapToGlobal(pEdit->PosFromChar(size_t(n))).x());
            QCOMPARE(pText->offsetAtPoint(rc.center()), n);
        }
        // Five pixels left of the field there is no character, which is reported as -1.
        QCOMPARE(pText->offsetAtPoint(pEdit->mapToGlobal(QPoint(-5, 5))), -1);
    }

    void ReaderEditsAreTyped()
    {
        auto pEdit = MakeEdit(ES_LEFT);
        pEdit->SetWindowText(AfxToQString("12.5"));
        QAccessibleEditableTextInterface* pEditable =
            QAccessible::queryAccessibleInterface(pEdit.get())->editableTextInterface();
        // The minus sign U+2212 has no place in the code page, so the field's input filter turns
        // it into a question mark.
        pEditable->insertText(0, QString::fromUtf8("\u2212"));
        QCOMPARE(AfxFromQString(pEdit->GetWindowText()), std::string("?12.5"));
        pEditable->deleteText(0, 1);
        QCOMPARE(AfxFromQString(pEdit->GetWindowText()), std::string("12.5"));
        // Replaces ".5", characters 2 and 3, with the euro sign, byte 80, and leaves the caret
        // after it.
        pEditable->replaceText(2, 4, QString::fromUtf8("€"));
        QCOMPARE(StateOf(*pEdit), std::string("12\x80|"));
        QVERIFY(pEdit->GetModify());
        QVERIFY(pEdit->CanUndo());
    }
};

QTEST_MAIN(CEditAccessibleTest)
#include "EditAccessibleTest.moc"
