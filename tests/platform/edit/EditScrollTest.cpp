// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CEdit's scrolling and alignment, and texts of millions of characters that
// must come through every edit byte for byte.
#include <QClipboard>

#include "platform/DataExchange.h"
#include "tests/platform/edit/EditFixture.h"

using namespace EditFixture;

namespace
{
// The x the caret has when it stands at the right end of the text area.
int RightmostCaret(const CEdit& edit)
{
    return edit.GetRect().right() + 1 - edit.GetCaretRect().width();
}

// A right-aligned text that fits ends a pixel or two in from there: its
// start sits on a whole pixel, and the caret keeps a pixel free.
bool FitsAtTheRight(const CEdit& edit)
{
    const int nGap = RightmostCaret(edit) - edit.PosFromChar(AfxFromQString(edit.GetWindowText()).size()).x();
    return nGap >= 1 && nGap <= 2;
}

bool CaretInView(const CEdit& edit)
{
    return edit.GetRect().contains(edit.GetCaretRect());
}

// Ten million bytes with every byte value in them, a NUL included.
std::string HugeText()
{
    std::string str(10000000, '7');
    for (size_t i = 0; i < str.size(); i += 9973)
        str[i] = static_cast<char>(i % 256);
    return str;
}
} // namespace

class CEditScrollTest : public QObject
{
    Q_OBJECT

    static void Alignment_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("left") << false;
        QTest::newRow("right") << true;
    }

private slots:
    void TextThatFitsIsAligned_data() { Alignment_data(); }
    void TextThatFitsIsAligned()
    {
        QFETCH(bool, right);
        auto pEdit = MakeEdit(right ? ES_RIGHT : ES_LEFT);
        pEdit->SetWindowText(AfxToQString("12.5"));
        if (right)
            QVERIFY(FitsAtTheRight(*pEdit));
        else
            QCOMPARE(pEdit->PosFromChar(0).x(), pEdit->GetRect().left());
        // Moving the caret in a text that fits scrolls nothing.
        const QPoint ptStart = pEdit->PosFromChar(0);
        PlayKeys(pEdit.get(), "Home Right Right End");
        QCOMPARE(pEdit->PosFromChar(0), ptStart);
    }

    // The view moves only when the caret would leave it, and a wider text
    // never leaves the area empty past its end.
    void CaretStaysInView_data() { Alignment_data(); }
    void CaretStaysInView()
    {
        QFETCH(bool, right);
        auto pEdit = MakeEdit(right ? ES_RIGHT : ES_LEFT, 60);
        const std::string strText = "0.000001234567890123456789";
        const size_t nLength = strText.size();
        pEdit->SetWindowText(AfxToQString(strText));
        QVERIFY(CaretInView(*pEdit));
        QVERIFY(qAbs(pEdit->PosFromChar(nLength).x() - RightmostCaret(*pEdit)) <= 1);

        QTest::keyClick(pEdit.get(), Qt::Key_Home);
        QCOMPARE(pEdit->PosFromChar(0).x(), pEdit->GetRect().left());
        size_t nShown = 0; // the characters whose end is in view from the start
        while (pEdit->PosFromChar(nShown + 1).x() <= RightmostCaret(*pEdit))
            ++nShown;
        QVERIFY(nShown > 3 && nShown < nLength);
        for (size_t n = 1; n <= nLength; ++n)
        {
            QTest::keyClick(pEdit.get(), Qt::Key_Right);
            QVERIFY(CaretInView(*pEdit));
            if (n <= nShown)
                QCOMPARE(pEdit->PosFromChar(0).x(), pEdit->GetRect().left());
            else
                QVERIFY(qAbs(pEdit->PosFromChar(n).x() - RightmostCaret(*pEdit)) <= 1);
        }
        for (size_t n = nLength; n-- > 0;)
        {
            QTest::keyClick(pEdit.get(), Qt::Key_Left);
            QVERIFY(CaretInView(*pEdit));
            QVERIFY(pEdit->PosFromChar(nLength).x() >= RightmostCaret(*pEdit) - 1);
        }
        QCOMPARE(pEdit->PosFromChar(0).x(), pEdit->GetRect().left());
    }

    void BackspaceFromTheEndLeavesNoGap_data() { Alignment_data(); }
    void BackspaceFromTheEndLeavesNoGap()
    {
        QFETCH(bool, right);
        auto pEdit = MakeEdit(right ? ES_RIGHT : ES_LEFT, 60);
        pEdit->SetWindowText(AfxToQString("0.000001234567890123456789"));
        while (pEdit->PosFromChar(0).x() < pEdit->GetRect().left())
        {
            QVERIFY(qAbs(pEdit->PosFromChar(pEdit->GetCaretIndex()).x() - RightmostCaret(*pEdit)) <= 1);
            QTest::keyClick(pEdit.get(), Qt::Key_Backspace);
        }
        // Once it fits, the text is aligned again.
        if (right)
            QVERIFY(FitsAtTheRight(*pEdit));
        else
            QCOMPARE(pEdit->PosFromChar(0).x(), pEdit->GetRect().left());
    }

    // Each move of the mouse past an edge selects, and scrolls, further.
    void DraggingPastAnEdgeScrolls()
    {
        auto pEdit = MakeEdit(ES_LEFT, 60);
        pEdit->SetWindowText(AfxToQString("0.000001234567890123456789"));
        QTest::keyClick(pEdit.get(), Qt::Key_Home);
        MouseAt(pEdit.get(), QEvent::MouseButtonPress, Qt::LeftButton, Gap(*pEdit, 0));
        const QPoint ptPast(pEdit->width() + 10, 10);
        size_t nLast = 0;
        while (pEdit->GetCaretIndex() < AfxFromQString(pEdit->GetWindowText()).size())
        {
            MouseAt(pEdit.get(), QEvent::MouseMove, Qt::LeftButton, ptPast);
            QVERIFY(pEdit->GetCaretIndex() > nLast);
            QVERIFY(CaretInView(*pEdit));
            nLast = pEdit->GetCaretIndex();
        }
        MouseAt(pEdit.get(), QEvent::MouseButtonRelease, Qt::LeftButton, ptPast);
        QCOMPARE(AfxFromQString(pEdit->GetSelText()), AfxFromQString(pEdit->GetWindowText()));
        // And back past the left edge.
        MouseAt(pEdit.get(), QEvent::MouseButtonPress, Qt::LeftButton, pEdit->GetCaretRect().center());
        while (pEdit->GetCaretIndex() > 0)
        {
            MouseAt(pEdit.get(), QEvent::MouseMove, Qt::LeftButton, QPoint(-10, 10));
            QVERIFY(pEdit->GetCaretIndex() < nLast);
            QVERIFY(CaretInView(*pEdit));
            nLast = pEdit->GetCaretIndex();
        }
    }

    void ResizeAndFontKeepTheCaretInView()
    {
        auto pEdit = MakeEdit(ES_RIGHT, 105);
        pEdit->SetWindowText(AfxToQString("1234567890.0987654321"));
        pEdit->SetSel(15, 15);
        const int nAdvance = pEdit->PosFromChar(16).x() - pEdit->PosFromChar(15).x();
        pEdit->resize(50, 24);
        QVERIFY(CaretInView(*pEdit));
        QFont font = pEdit->font();
        font.setPointSize(font.pointSize() * 2);
        pEdit->setFont(font);
        pEdit->resize(50, pEdit->sizeHint().height());
        QVERIFY(CaretInView(*pEdit));
        QVERIFY(pEdit->PosFromChar(16).x() - pEdit->PosFromChar(15).x() > nAdvance);
    }

    void HugeTextShowsItsEnd()
    {
        auto pEdit = MakeEdit(ES_RIGHT);
        pEdit->SetWindowText(AfxToQString(std::string(10000000, '3')));
        QCOMPARE(pEdit->PosFromChar(0).x(), INT_MIN);
        QVERIFY(qAbs(pEdit->PosFromChar(10000000).x() - RightmostCaret(*pEdit)) <= 1);
        QVERIFY(CaretInView(*pEdit));
        QTest::keyClick(pEdit.get(), Qt::Key_Home);
        QCOMPARE(pEdit->PosFromChar(0).x(), pEdit->GetRect().left());
        QCOMPARE(pEdit->PosFromChar(10000000).x(), INT_MAX);
        // One number is one word, however long.
        QTest::keyClick(pEdit.get(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(pEdit->GetCaretIndex(), size_t(10000000));
        QVERIFY(CaretInView(*pEdit));
        QTest::mouseDClick(pEdit.get(), Qt::LeftButton, {}, pEdit->GetRect().center());
        size_t nStart = 1;
        size_t nEnd = 0;
        pEdit->GetSel(nStart, nEnd);
        QCOMPARE(nStart, size_t(0));
        QCOMPARE(nEnd, size_t(10000000));
    }

    void HugeTextsSurviveEveryEdit()
    {
        const std::string strHuge = HugeText();
        auto pEdit = MakeEdit(ES_RIGHT);
        pEdit->SetWindowText(AfxToQString(strHuge));
        QVERIFY(AfxFromQString(pEdit->GetWindowText()) == strHuge);
        PlayKeys(pEdit.get(), "\"5");
        QVERIFY(AfxFromQString(pEdit->GetWindowText()) == strHuge + "5");
        PlayKeys(pEdit.get(), "Backspace Home Del");
        QVERIFY(AfxFromQString(pEdit->GetWindowText()) == strHuge.substr(1));
        PlayKeys(pEdit.get(), "Ctrl+Z");
        QVERIFY(AfxFromQString(pEdit->GetWindowText()) == strHuge);

        // Copied, deleted, taken back and pasted again.
        PlayKeys(pEdit.get(), "Ctrl+A Ctrl+C Del");
        QVERIFY(AfxFromQString(pEdit->GetWindowText()).empty());
        PlayKeys(pEdit.get(), "Ctrl+Z");
        QVERIFY(AfxFromQString(pEdit->GetWindowText()) == strHuge);
        PlayKeys(pEdit.get(), "End Ctrl+V");
        QVERIFY(AfxFromQString(pEdit->GetWindowText()) == strHuge + strHuge);
        QVERIFY(CaretInView(*pEdit));

        // Pasted from another program: ten million characters in Unicode.
        QString strForeign(10000000, QChar(u'8'));
        strForeign[9999999] = QChar(0x20AC);
        QApplication::clipboard()->setText(strForeign);
        PlayKeys(pEdit.get(), "Ctrl+A Ctrl+V");
        QCOMPARE(AfxFromQString(pEdit->GetWindowText()).size(), size_t(10000000));
        QVERIFY(AfxFromQString(pEdit->GetWindowText()) == std::string(9999999, '8') + "\x80");
    }
};

QTEST_MAIN(CEditScrollTest)
#include "EditScrollTest.moc"
