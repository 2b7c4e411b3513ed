// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The layer's pure parts: texts across the widget boundary, dialog units,
// the help file's name and the centring of an icon.
#include <QTest>

#include "platform/DialogUnits.h"
#include "platform/Help.h"
#include "platform/Icon.h"
#include "platform/DataExchange.h"

// A slot with a _data twin runs once for each row of that twin, and QFETCH takes the row's values
// by column name, so the name and type in both must agree. The functions under test need no
// dialog, only values going in and coming out.
class CConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void TextToQt_data()
    {
        // The bytes are kept as a QByteArray because they are in the code page, not in UTF-8 as
        // the QString literals are.
        QTest::addColumn<QByteArray>("cp1252");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ascii") << QByteArray("1.5e3") << QString("1.5e3");
        QTest::newRow("plus-minus, times, divide") << QByteArray("\xB1\xD7\xF7") << QString::fromUtf8("±×÷");
        QTest::newRow("euro and quotes") << QByteArray("\x80\x93\x94") << QString::fromUtf8("€“”");
        // Windows-1252 assigns no character to 0x81 and 0x9D. They map to the code points of the
        // same number, which lets them come back unchanged.
        QTest::newRow("undefined bytes stay C1 controls") << QByteArray("\x81\x9D") << QString::fromUtf16(u"\u0081\u009D");
        QTest::newRow("a NUL inside") << QByteArray("1\0002", 3) << QString::fromUtf16(u"1\u00002", 3);
    }

    void TextToQt()
    {
        QFETCH(QByteArray, cp1252);
        QFETCH(QString, shown);
        // Built with its size, so that a NUL inside does not cut it short.
        const std::string str(cp1252.constData(), static_cast<size_t>(cp1252.size()));
        QCOMPARE(AfxToQString(str), shown);
        QCOMPARE(AfxFromQString(shown), str);
        QVERIFY(AfxIsSameText(shown, str));
    }

    void CharactersOutsideTheCodePageBecomeOneQuestionMark_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("pulled");
        QTest::newRow("CJK") << QString::fromUtf8("1中2") << QByteArray("1?2");
        // U+2212 is not the ASCII hyphen and is not turned into one: the result is "?1", not "-1".
        QTest::newRow("minus sign") << QString::fromUtf8("\u22121") << QByteArray("?1");
        QTest::newRow("astral: one ? for the pair") << QString::fromUtf8("😀5") << QByteArray("?5");
        // A surrogate without its partner still counts as one character, and the "7" after it must
        // not be swallowed as the missing half.
        QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) + "7" << QByteArray("?7");
        QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) << QByteArray("?");
    }

    void CharactersOutsideTheCodePageBecomeOneQuestionMark()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, pulled);
        QCOMPARE(QByteArray::fromStdString(AfxFromQString(typed)), pulled);
        // A field's filter shows what the program will read.
        QString strKept = typed;
        // Works in place, and must leave what converting the pulled bytes back would show.
        AfxKeepToCodePage(strKept);
        QCOMPARE(strKept, AfxToQString(pulled.toStdString()));
    }

    void EveryByteSurvivesTheRoundTrip()
    {
        std::string str;
        // Where char is signed, values from 128 up become negative, so the conversion is also
        // tried with bytes that would be bad table indexes if used as they are.
        for (int i = 0; i < 256; ++i)
            str += static_cast<char>(i);
        const QString qstr = AfxToQString(str);
        // One UTF-16 unit for each byte, so positions in the two strings correspond.
        QCOMPARE(qstr.size(), qsizetype(256));
        QCOMPARE(AfxFromQString(qstr), str);
        // Every character of the code page passes a field's filter as it is.
        QString strKept = qstr;
        AfxKeepToCodePage(strKept);
        QCOMPARE(strKept, qstr);
    }

    void SameTextComparesCharacters_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << QString("12.5") << QByteArray("12.5") << true;
        QTest::newRow("both empty") << QString() << QByteArray() << true;
        // The shorter text is a prefix of the longer one, so the lengths have to count too.
        QTest::newRow("longer field") << QString("12.50") << QByteArray("12.5") << false;
        QTest::newRow("last character") << QString("12.6") << QByteArray("12.5") << false;
        QTest::newRow("code page character") << QString::fromUtf8("±") << QByteArray("\xB1") << true;
        // A field showing 中 differs from the "?" it is pulled as, so a push
        // of that "?" replaces it.
        QTest::newRow("not in the code page") << QString::fromUtf8("中") << QByteArray("?") << false;
    }

    void SameTextComparesCharacters()
    {
        QFETCH(QString, shown);
        QFETCH(QByteArray, text);
        QFETCH(bool, same);
        QCOMPARE(AfxIsSameText(shown, text.toStdString()), same);
    }

    // Long texts are compared by blocks: one character put in a block, at
    // its edges and in the short end after the last whole block, decides.
    void SameTextOnLongTexts_data()
    {
        QTest::addColumn<char>("byte");
        QTest::addColumn<QChar>("shown");
        QTest::addColumn<bool>("same");
        QTest::newRow("another digit") << '5' << QChar(u'6') << false;
        QTest::newRow("the euro sign") << '\x80' << QChar(0x20AC) << true;
        // Its byte is 0x80, but 0x80 is the euro sign in the code page.
        QTest::newRow("U+0080 against the byte 0x80") << '\x80' << QChar(0x0080) << false;
        QTest::newRow("plus-minus") << '\xB1' << QChar(0x00B1) << true;
        // U+0135 is 0x35, the code of "5", plus 0x100. A comparison that dropped the high byte
        // would take the two for equal.
        QTest::newRow("a byte against its character plus 256") << '5' << QChar(0x0135) << false;
        QTest::newRow("not in the code page") << '?' << QChar(0x4E2D) << false;
    }

    void SameTextOnLongTexts()
    {
        QFETCH(char, byte);
        QFETCH(QChar, shown);
        QFETCH(bool, same);
        // With blocks of 256, 255 and 256 lie on the two sides of an edge, as do 767 and 768; 600
        // is inside a block. The text of 1023 leaves 255 characters from 768 on, where 1000 and
        // 1022 fall, the latter being the last character.
        for (size_t nAt : { 0, 1, 255, 256, 600, 767, 768, 1000, 1022 })
        {
            std::string str(1023, '5');
            QString qstr(1023, u'5');
            str[nAt] = byte;
            qstr[static_cast<qsizetype>(nAt)] = shown;
            QVERIFY2(AfxIsSameText(qstr, str) == same, qPrintable(QString::number(nAt)));
            // The same bytes with their proper characters must match whatever the row, which
            // guards against an answer that is always false.
            QVERIFY(AfxIsSameText(AfxToQString(str), str));
        }
    }

    void MulDivRoundsHalvesAwayFromZero_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("den");
        QTest::addColumn<int>("result");
        QTest::newRow("exact") << 128 << 6 << 4 << 192;
        QTest::newRow("below a half") << 5 << 13 << 8 << 8;  // 8.125
        QTest::newRow("above a half") << 3 << 13 << 8 << 5;  // 4.875
        QTest::newRow("half") << 1 << 4 << 8 << 1;        // 0.5
        // Rounds to -1, where adding a half and rounding down would give 0.
        QTest::newRow("negative half") << -1 << 4 << 8 << -1;
        // 200000000 * 13 is 2600000000, above the largest 32-bit int, while the quotient 325000000
        // fits. The product therefore needs a wider type.
        QTest::newRow("product beyond int") << 200000000 << 13 << 8 << 325000000;
    }

    void MulDivRoundsHalvesAwayFromZero()
    {
        QFETCH(int, x);
        QFETCH(int, num);
        QFETCH(int, den);
        QFETCH(int, result);
        QCOMPARE(AfxMulDiv(x, num, den), result);
    }

    void DialogRectsMapEdgeByEdge()
    {
        const DIALOGBASEUNITS units { 7, 13 };
        // "Copy" (35, 110, 20, 15) and "Exit" (55, 110, 20, 15) touch in dialog
        // units and must touch in pixels, whatever the rounding.
        const QRect rcCopy = AfxMapDialogRect(35, 110, 20, 15, units);
        const QRect rcExit = AfxMapDialogRect(55, 110, 20, 15, units);
        // Left is 35 * 7 / 4 = 61.25, so 61; the right edge is 55 * 7 / 4 = 96.25, so 96, which
        // makes the width 35. Top is 110 * 13 / 8 = 178.75, so 179; the bottom edge is 125 * 13 /
        // 8 = 203.125, so 203, which makes the height 24.
        QCOMPARE(rcCopy, QRect(61, 179, 35, 24));
        // QRect::right() is the last column inside the rectangle, hence the + 1.
        QCOMPARE(rcCopy.right() + 1, rcExit.left());
        QCOMPARE(rcExit.width(), 35);
    }

    void BaseUnitsFollowTheFontSize()
    {
        const DIALOGBASEUNITS small = AfxMeasureBaseUnits(AfxDialogFont("MS Sans Serif", 8));
        const DIALOGBASEUNITS large = AfxMeasureBaseUnits(AfxDialogFont("MS Sans Serif", 16));
        // Only lower bounds, since the font found for the name, and so its exact measure, depends
        // on the system.
        QVERIFY(small.cx >= 4 && small.cy >= 10);
        // Both sizes are rounded to whole pixels, so double the size need not give exactly double
        // the units.
        QVERIFY(qAbs(large.cx - 2 * small.cx) <= 1);
        QVERIFY(qAbs(large.cy - 2 * small.cy) <= 2);
    }

    void HelpFileIsNamedAfterTheExecutable_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("help");
        QTest::newRow("no extension") << "/usr/bin/vornic" << "/usr/bin/vornic.HLP";
        QTest::newRow("extension replaced") << "/opt/k/Vornic.exe" << "/opt/k/Vornic.HLP";
        QTest::newRow("last extension only") << "/opt/k/vornic.1.5" << "/opt/k/vornic.1.HLP";
        // Looking for the last dot in the whole path would give "/opt/k.HLP".
        QTest::newRow("dot in a folder") << "/opt/k.1/vornic" << "/opt/k.1/vornic.HLP";
        // A dot that begins the file name begins no extension; taken for one, it would leave
        // "/home/u/.HLP".
        QTest::newRow("hidden file") << "/home/u/.vornic" << "/home/u/.vornic.HLP";
        QTest::newRow("no folder") << "vornic" << "vornic.HLP";
        QTest::newRow("spaces and a semicolon kept") << "/a b/x;y" << "/a b/x;y.HLP";
    }

    void HelpFileIsNamedAfterTheExecutable()
    {
        QFETCH(QString, exe);
        QFETCH(QString, help);
        QCOMPARE(QString::fromStdString(AfxHelpFilePath(exe.toStdString())), help);
    }

    void IconIsCentredRoundingUp_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QPoint>("origin");
        // With the leftover as area minus 32, the three rows agree with (leftover + 1) / 2 in C++
        // integer division, which cuts towards zero: 36 leaves 4 and gives 2, 35 leaves 3 and
        // gives 2, 33 leaves 1 and gives 1. An icon larger than its area gets 30 - 32 = -2, so 0,
        // and 29 - 32 = -3, so -1.
        QTest::newRow("even leftover") << QSize(36, 32) << QPoint(2, 0);
        QTest::newRow("odd leftover") << QSize(35, 33) << QPoint(2, 1);
        QTest::newRow("smaller than the icon") << QSize(30, 29) << QPoint(0, -1);
    }

    void IconIsCentredRoundingUp()
    {
        QFETCH(QSize, area);
        QFETCH(QPoint, origin);
        QCOMPARE(AfxCenterIcon(area, QSize(32, 32)), origin);
    }
};

QTEST_MAIN(CConversionTest)
#include "ConversionTest.moc"
