// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CEdit looks like the toolkit's own line edit: the same frame, margins,
// alignment, scrolling, selection and disabled look, pixel for pixel, when
// both show the same text in the same font and size.
#include <QLineEdit>
#include <QTest>

#include "platform/DataExchange.h"
#include "tests/platform/edit/EditFixture.h"

using namespace EditFixture;

class CEditLookTest : public QObject
{
    Q_OBJECT

private slots:
    void LooksLikeALineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("caret");  // -1: where setting the text leaves it
        QTest::addColumn<int>("selFrom");
        QTest::addColumn<int>("selTo");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("focused");
        QTest::newRow("left, fits") << "0.05" << false << -1 << 0 << 0 << true << false;
        QTest::newRow("right, fits") << "12.5" << true << -1 << 0 << 0 << true << false;
        QTest::newRow("empty, right") << "" << true << -1 << 0 << 0 << true << false;
        // A wider text keeps its start on a whole pixel; a right-aligned line
        // edit may put it half a pixel off, so only left-aligned ones compare.
        QTest::newRow("wider, caret at the end") << "0.0000012345678901" << false << -1 << 0 << 0 << true << false;
        QTest::newRow("wider, caret at the start") << "0.0000012345678901" << false << 0 << 0 << 0 << true << false;
        QTest::newRow("selection") << "12.5" << false << -1 << 1 << 3 << true << false;
        QTest::newRow("disabled") << "3.0" << true << -1 << 0 << 0 << false << false;
        // With the focus: the frame, and the caret where a line edit puts it.
        QTest::newRow("focused, empty, right") << "" << true << -1 << 0 << 0 << true << true;
        QTest::newRow("focused, caret inside") << "0.05" << false << 2 << 0 << 0 << true << true;
        QTest::newRow("focused, right, caret at the end") << "12.5" << true << -1 << 0 << 0 << true << true;
        QTest::newRow("focused, caret on a selection") << "0.05" << false << 2 << 4 << 2 << true << true;
        QTest::newRow("letters and signs") << QString::fromLatin1("\xB1\xD7\xF7 abc") << false << -1 << 0 << 0 << true << false;
    }

    void LooksLikeALineEdit()
    {
        QFETCH(QString, text);
        QFETCH(bool, right);
        QFETCH(int, caret);
        QFETCH(int, selFrom);
        QFETCH(int, selTo);
        QFETCH(bool, enabled);
        QFETCH(bool, focused);
        const QFont font = AfxDialogFont("MS Sans Serif", 8);
        const QSize size(105, 24);

        QLineEdit line;
        line.setFont(font);
        line.setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        line.resize(size);
        line.setText(text);
        CEdit edit(right ? ES_RIGHT : ES_LEFT);
        edit.setFont(font);
        edit.resize(size);
        const QByteArray bytes = text.toLatin1();
        edit.SetWindowText(AfxToQString(std::string(bytes.constData(), static_cast<size_t>(bytes.size()))));
        if (caret >= 0)
        {
            line.setCursorPosition(caret);
            edit.SetSel(size_t(caret), size_t(caret));
        }
        if (selFrom != selTo)
        {
            line.setSelection(selFrom, selTo - selFrom);
            edit.SetSel(size_t(selFrom), size_t(selTo));
        }
        line.setEnabled(enabled);
        edit.setEnabled(enabled);

        const QImage expected = focused ? ImageWithFocus(line) : line.grab().toImage();
        const QImage shown = focused ? ImageWithFocus(edit) : edit.grab().toImage();
        QCOMPARE(shown, expected);
    }
};

QTEST_MAIN(CEditLookTest)
#include "EditLookTest.moc"
