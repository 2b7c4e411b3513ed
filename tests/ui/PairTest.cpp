// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// A value and its error as one text: which pasted texts are a pair and how
// they split, and the window copying a result and taking a pasted pair from
// either field, by the fields' menu and keys.
#include <optional>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "platform/DataExchange.h"
#include "core/HeadlessCalculator.h"
#include "core/KeyTable.h"
#include "platform/edit/Edit.h"
#include "platform/Resources.h"
#include "res/Keypad.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "tests/qtcommon/ModalTest.h"
#include "ui/PairText.h"
#include "ui/Vornic.h"
#include "ui/VornicDlg.h"

namespace
{
// The cast checks nothing at run time, so nID must name a control that is a CEdit; the tests here
// pass only IDC_VALUE and IDC_ERROR.
CEdit* Edit(const CVornicDlg& dlg, int nID)
{
    return static_cast<CEdit*>(dlg.GetDlgItem(nID));
}

// Goes through the button on the window, found by its keypad id, and not to the engine, so the key
// takes the same way as a user's click.
void Click(const CVornicDlg& dlg, Key nKey)
{
    QTest::mouseClick(dlg.GetDlgItem(KeypadId(nKey)), Qt::LeftButton);
}

// Opens pEdit's menu as a right-click does and chooses the item whose text
// (before its key) is strChosen; gives the texts of the menu's last item.
QString ChooseFromMenu(CEdit* pEdit, const QString& strChosen)
{
    // Filled through the lambda's reference while the event below is handled, so the menu has to
    // open and close before this function returns.
    QString strLast;
    // Set up before the event is sent: the menu is handled inside sendEvent, and nobody could
    // choose an item afterwards.
    WhenMenuOpens([&](QMenu* pMenu) {
        QAction* pChosen = nullptr;
        // Runs on past a match, so that strLast ends as the text of the last item, key included,
        // whichever item is chosen.
        for (QAction* pAction : pMenu->actions())
        {
            strLast = pAction->text();
            // "Copy &value ± error\tCtrl+Shift+C" is cut at the tab to "Copy &value ± error". The
            // ampersand stays, so callers must write it too.
            if (pAction->text().section(u'\t', 0, 0) == strChosen)
                pChosen = pAction;
        }
        if (pChosen)
            pMenu->setActiveAction(pChosen);
        // Without a match Esc still closes the menu, so a wrong text shows up in the caller's
        // comparisons and the test does not hang in an open menu.
        QTest::keyClick(pMenu, pChosen ? Qt::Key_Return : Qt::Key_Escape);
    });
    const QPoint pt = pEdit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pEdit->mapToGlobal(pt));
    QApplication::sendEvent(pEdit, &event);
    return strLast;
}
} // namespace

// Each test that needs a window makes its own dialog, but the clipboard is shared by all of them,
// so a test sets its text before every copy or paste it checks.
class CPairTest : public QObject
{
    Q_OBJECT

    CVornicApp m_app;

private slots:
    // Qt Test runs this once ahead of the tests, so the table is set before the first CVornicDlg
    // is built.
    void initTestCase() { AfxSetResourceTable(VornicResources()); }

    // Qt Test pairs this with SplitPair by the "_data" ending. The column names and types must
    // match the QFETCH lines there. In rows that are no pair, value and error are only fillers:
    // they are not compared.
    void SplitPair_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("pair");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        // The three signs, with and without blanks around them.
        QTest::newRow("±, blanks") << "25.01 ± 1.32" << true << "25.01" << "1.32";
        QTest::newRow("±, none") << "25.01±1.32" << true << "25.01" << "1.32";
        QTest::newRow("+/-, blanks") << "25.01 +/- 1.32" << true << "25.01" << "1.32";
        QTest::newRow("+/-, one side") << "25.01 +/-1.32" << true << "25.01" << "1.32";
        QTest::newRow("+-, none") << "25.01+-1.32" << true << "25.01" << "1.32";
        QTest::newRow("+-, tabs") << "25.01\t+-\t1.32" << true << "25.01" << "1.32";
        QTest::newRow("no-break spaces") << "25.01\u00a0±\u00a01.32" << true << "25.01" << "1.32";
        // Blanks and line breaks at the ends of the whole text.
        QTest::newRow("newline at the end") << "12.5 ± 0.3\n" << true << "12.5" << "0.3";
        QTest::newRow("CR LF at the end") << "12.5 ± 0.3\r\n" << true << "12.5" << "0.3";
        QTest::newRow("blanks at both ends") << "  12.5 ± 0.3 \t\n\n" << true << "12.5" << "0.3";
        // The sides exactly as written, whatever they hold.
        QTest::newRow("signs on the sides") << "-1.5 +- -0.2" << true << "-1.5" << "-0.2";
        // The plus of "e+3" is followed by a digit, so it is no "+-", and the text has one sign
        // only.
        QTest::newRow("exponent") << "1.5e+3 ± 2e-1" << true << "1.5e+3" << "2e-1";
        QTest::newRow("units and inner blanks") << "12.5 mm ± 0.3 mm" << true << "12.5 mm" << "0.3 mm";
        QTest::newRow("comma") << "1,5 ± 0,2" << true << "1,5" << "0,2";
        QTest::newRow("a character the code page lacked") << "?1.5 ± 0.2" << true << "?1.5" << "0.2";
        // No pair: pasted into the focused field as it stands.
        QTest::newRow("a number") << "12.5" << false << "" << "";
        QTest::newRow("empty") << "" << false << "" << "";
        QTest::newRow("a lone plus") << "12.5 + 0.3" << false << "" << "";
        // Could be cut at either sign, so it is not cut at all.
        QTest::newRow("two ±") << "1 ± 2 ± 3" << false << "" << "";
        QTest::newRow("two kinds of sign") << "1 +- 2 +/- 3" << false << "" << "";
        // The second sign touches the first. It must still count as a sign, or the text would
        // split into "1" and "+-2".
        QTest::newRow("+/- then +-") << "1+/-+-2" << false << "" << "";
        QTest::newRow("no value") << "± 0.3" << false << "" << "";
        QTest::newRow("no error") << "12.5 +-" << false << "" << "";
        QTest::newRow("only the sign") << " +/- " << false << "" << "";
        // A line break is no blank here, unlike the tab in "+-, tabs"; it is dropped only at the
        // ends of the whole text.
        QTest::newRow("line break inside") << "12.5 ±\n0.3" << false << "" << "";
        QTest::newRow("two lines") << "1 ± 2\n3" << false << "" << "";
    }

    void SplitPair()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, pair);
        QFETCH(QString, value);
        QFETCH(QString, error);
        // The leading :: is needed, as inside the class the slot of the same name hides the
        // function. It gets UTF-8, where ± takes two bytes.
        const std::optional<PAIRTEXT> split = ::SplitPair(pasted.toStdString());
        QCOMPARE(split.has_value(), pair);
        if (split)
        {
            QCOMPARE(QString::fromStdString(split->strValue), value);
            QCOMPARE(QString::fromStdString(split->strError), error);
        }
    }

    void JoinPairPutsTheSignBetween()
    {
        QCOMPARE(JoinPair("25.01", "1.32"), std::string("25.01 ± 1.32"));
        // Joining does not look at its sides, so two empty texts still give the sign with its
        // blanks.
        QCOMPARE(JoinPair("", ""), std::string(" ± "));
        // There and back again, with texts that would change if either function read them as
        // numbers and wrote them anew.
        const std::optional<PAIRTEXT> back = ::SplitPair(JoinPair("-0.5e3", "inf"));
        QVERIFY(back && back->strValue == "-0.5e3" && back->strError == "inf");
    }

    // Either field copies both texts as shown, by its menu and by its key.
    void CopyValueAndErrorFromEitherField()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            // Enters 20.01 ± .5, adds 5 ± .82 and so shows 25.01 (20.01 + 5) and 1.32 (.5 + .82).
            for (Key nKey : { Key::Digit2, Key::Digit0, Key::Point, Key::Digit0, Key::Digit1, Key::PlusMinus,
                              Key::Point, Key::Digit5, Key::Add, Key::Digit5, Key::PlusMinus, Key::Point, Key::Digit8,
                              Key::Digit2, Key::Equals })
                Click(dlg, nKey);
            for (int nID : { IDC_VALUE, IDC_ERROR })
            {
                CEdit* pEdit = Edit(dlg, nID);
                pEdit->setFocus();
                // Overwrites what the pass before left, which is the very text expected below;
                // otherwise a copy that did nothing would go unnoticed.
                QApplication::clipboard()->setText("old");
                // Compares the menu's last item with its key, so this also holds the command to
                // the end of the menu.
                QCOMPARE(ChooseFromMenu(pEdit, "Copy &value ± error"), QString("Copy &value ± error\tCtrl+Shift+C"));
                QCOMPARE(QApplication::clipboard()->text(), QString("25.01 ± 1.32"));
                QApplication::clipboard()->setText("old");
                QTest::keyClick(pEdit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
                QCOMPARE(QApplication::clipboard()->text(), QString("25.01 ± 1.32"));
                // Ctrl+C still copies the selection alone.
                pEdit->SetSel(0, 2);
                QTest::keyClick(pEdit, Qt::Key_C, Qt::ControlModifier);
                // The first two characters of "25.01" or of "1.32".
                QCOMPARE(QApplication::clipboard()->text(), QString(nID == IDC_VALUE ? "25" : "1."));
            }
            QCOMPARE(AfxFromQString(Edit(dlg, IDC_VALUE)->GetWindowText()), std::string("25.01"));
            QCOMPARE(AfxFromQString(Edit(dlg, IDC_ERROR)->GetWindowText()), std::string("1.32"));
        });
    }

    // A pasted pair fills both fields, from either, by the keys and the
    // menu; the next key reads them as typed texts.
    void PastedPairFillsBothFields_data()
    {
        QTest::addColumn<int>("field");
        // 0 is Ctrl+V, 1 is Shift+Insert and 2 is the menu, as the switch in the test reads them.
        QTest::addColumn<int>("how");
        QTest::newRow("Ctrl+V in the value field") << IDC_VALUE << 0;
        QTest::newRow("Shift+Insert in the error field") << IDC_ERROR << 1;
        QTest::newRow("the error field's menu") << IDC_ERROR << 2;
    }

    void PastedPairFillsBothFields()
    {
        QFETCH(int, field);
        QFETCH(int, how);
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            // Gives the value field a text of its own, so that undo has a "7" to go back to.
            Click(dlg, Key::Digit7);
            CEdit* pEdit = Edit(dlg, field);
            pEdit->setFocus();
            QApplication::clipboard()->setText("  12.5 +/- 0.3\n");
            switch (how)
            {
            case 0: QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier); break;
            case 1: QTest::keyClick(pEdit, Qt::Key_Insert, Qt::ShiftModifier); break;
            case 2: ChooseFromMenu(pEdit, "&Paste"); break;
            }
            QCOMPARE(AfxFromQString(Edit(dlg, IDC_VALUE)->GetWindowText()), std::string("12.5"));
            QCOMPARE(AfxFromQString(Edit(dlg, IDC_ERROR)->GetWindowText()), std::string("0.3"));
            // Undo in a field takes back its own part of the paste.
            QTest::keyClick(Edit(dlg, IDC_VALUE), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(AfxFromQString(Edit(dlg, IDC_VALUE)->GetWindowText()), std::string("7"));
            // A second undo takes back the first, so the pasted 12.5 is there again for the
            // product below.
            QTest::keyClick(Edit(dlg, IDC_VALUE), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(AfxFromQString(Edit(dlg, IDC_VALUE)->GetWindowText()), std::string("12.5"));

            for (Key nKey : { Key::Multiply, Key::Digit2, Key::Equals })
                Click(dlg, nKey);
            // The expected result comes from the engine alone, with the same key first and the two
            // texts set as if typed (field 0 is the value, 1 the error). The test thus needs no
            // numbers of its own for the product.
            CHeadlessCalculator typed;
            typed.Press(Key::Digit7);
            typed.SetField(0, "12.5");
            typed.SetField(1, "0.3");
            for (Key nKey : { Key::Multiply, Key::Digit2, Key::Equals })
                typed.Press(nKey);
            QCOMPARE(dlg.GetEngine().GetValueText(), typed.GetField(0));
            QCOMPARE(dlg.GetEngine().GetErrorText(), typed.GetField(1));
            QCOMPARE(AfxFromQString(Edit(dlg, IDC_VALUE)->GetWindowText()), typed.GetField(0));
        });
    }

    // Any other text goes into the focused field at the caret, as before; a
    // character the code page lacks becomes "?" on a side of a pair too.
    void OtherPastesGoIntoTheFocusedField()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            CEdit* pValue = Edit(dlg, IDC_VALUE);
            CEdit* pError = Edit(dlg, IDC_ERROR);
            pValue->setFocus();
            QApplication::clipboard()->setText("1 ± 2 ± 3");
            QTest::keyClick(pValue, Qt::Key_V, Qt::ControlModifier);
            // The field's text comes back in the code page, where ± is the single byte B1. The
            // blank after \xB1 matters in the literal: a hex digit there would be taken into the
            // escape.
            QCOMPARE(AfxFromQString(pValue->GetWindowText()), std::string("1 \xB1 2 \xB1 3"));
            QCOMPARE(AfxFromQString(pError->GetWindowText()), std::string());
            pError->setFocus();
            pError->SetWindowText(AfxToQString("0."));
            // A sign with no value before it is no pair, so it joins the "0." already in the
            // field.
            QApplication::clipboard()->setText("± 5");
            QTest::keyClick(pError, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(AfxFromQString(pError->GetWindowText()), std::string("0.\xB1 5"));
            QCOMPARE(AfxFromQString(pValue->GetWindowText()), std::string("1 \xB1 2 \xB1 3"));
            // The minus sign U+2212 and the thin space U+2009 are not in the code page, but ± is,
            // so this is still a pair. Though pasted into the error field, it replaces the whole
            // text of both: "?1.5" and "0.2?m".
            QApplication::clipboard()->setText(QString::fromUtf8("\u22121.5 \u00b1 0.2\u2009m"));
            QTest::keyClick(pError, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(AfxFromQString(pValue->GetWindowText()), std::string("?1.5"));
            QCOMPARE(AfxFromQString(pError->GetWindowText()), std::string("0.2?m"));
        });
    }
};

// Makes the QApplication before the test object, whose members need it. The .moc file is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(CPairTest)
#include "PairTest.moc"
