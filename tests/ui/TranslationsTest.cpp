// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

// Every language the program ships: its catalogue translates every text of
// the resources, and every caption fits its control in the calculator
// window, the About box and the tape window, as the window really lays it
// out. Run at each
// scale factor the window is used at (QT_SCALE_FACTOR), since fonts do not
// grow in step with the controls.
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <QTranslator>

#include "platform/Resources.h"
#include "platform/Translations.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "tests/qtcommon/ModalTest.h"
#include "ui/AboutDlg.h"
#include "ui/TapeDlg.h"
#include "ui/VornicDlg.h"

namespace
{
// The shipped catalogues, by language.
QStringList ShippedLanguages()
{
    QStringList languages;
    for (const QString& strName : QDir(QStringLiteral(":/i18n")).entryList({ QStringLiteral("kelvaro_*.qm") }))
        languages << strName.mid(8, strName.size() - 8 - 3);
    return languages;
}

// What a caption shows: a lone "&" marks a mnemonic and takes no room.
QString Shown(QString str)
{
    str.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    str.remove(QLatin1Char('&'));
    return str.replace(QChar(0xE000), QLatin1Char('&'));
}

// The room a control gives its caption, in pixels.
int Room(QWidget* pWidget)
{
    if (auto* pButton = qobject_cast<QPushButton*>(pWidget))
    {
        QStyleOptionButton option;
        option.initFrom(pButton);
        option.text = pButton->text();
        return pButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, pButton).width();
    }
    return pWidget->contentsRect().width();
}

// Every caption of the dialog's window that is wider than its room.
QStringList Overflows(CDialog& dlg)
{
    QStringList overflows;
    RunModal(dlg, [&] {
        QWidget* pWnd = dlg.GetSafeHwnd();
        QList<QWidget*> controls;
        for (QAbstractButton* pButton : pWnd->findChildren<QAbstractButton*>())
            controls << pButton;
        for (QLabel* pLabel : pWnd->findChildren<QLabel*>())
            controls << pLabel;
        for (QWidget* pControl : controls)
        {
            const auto* pButton = qobject_cast<QAbstractButton*>(pControl);
            const auto* pLabel = qobject_cast<QLabel*>(pControl);
            const QString strText = pButton ? Shown(pButton->text()) : pLabel->text();
            const int nWidth = QFontMetrics(pControl->font()).horizontalAdvance(strText);
            if (nWidth > Room(pControl))
                overflows << QStringLiteral("\"%1\" needs %2 pixels, its control gives %3")
                                 .arg(strText)
                                 .arg(nWidth)
                                 .arg(Room(pControl));
        }
    });
    return overflows;
}
} // namespace

class CTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AfxSetResourceTable(VornicResources());
        QVERIFY2(ShippedLanguages().size() >= 2, "the German and French catalogues are not in the program");
    }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& strLanguage : ShippedLanguages())
            QTest::newRow(qPrintable(strLanguage)) << strLanguage;
    }

    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/kelvaro_%1.qm").arg(language)));
        QStringList missing;
        for (const RESOURCETEXT& text : AfxResourceTexts(VornicResources()))
            if (catalogue.translate(text.pszContext, text.pszText).isEmpty())
                missing << QStringLiteral("%1 \"%2\" (%3)").arg(text.pszContext, text.pszText,
                                                                QString::fromStdString(text.strWhere));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not translated: ") + missing.join(QStringLiteral("; "))));
    }

    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const QString& strLanguage : ShippedLanguages())
            QTest::newRow(qPrintable(strLanguage)) << strLanguage;
    }

    void captionsFit()
    {
        QFETCH(QString, language);
        QTranslator catalogue;
        if (!language.isEmpty())
        {
            QVERIFY(catalogue.load(QStringLiteral(":/i18n/kelvaro_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&catalogue);
        }
        CVornicDlg dlg;
        CAboutDlg about;
        CDialog tape(IDD_TAPE);
        const QStringList overflows = Overflows(dlg) + Overflows(about) + Overflows(tape);
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QStringLiteral("; "))));
    }

    // The window is in the catalogue's language, down to what a screen
    // reader hears and the system menu.
    void windowSpeaksTheLanguage()
    {
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/kelvaro_de.qm")));
        QCoreApplication::installTranslator(&catalogue);
        CVornicDlg dlg;
        QString strRoot, strRootName, strValueName, strTitle;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.GetSafeHwnd();
            strTitle = pWnd->windowTitle();
            auto* pRoot = pWnd->findChild<QPushButton*>(QStringLiteral("1017"));
            QVERIFY(pRoot);
            strRoot = pRoot->text();
            strRootName = pRoot->accessibleName();
            strValueName = pWnd->findChild<QWidget*>(QStringLiteral("1000"))->accessibleName();
        });
        std::string strAbout;
        const bool bAbout = AfxLoadString(IDS_ABOUTBOX, strAbout);
        // A tape entry is read with the keys' own words, and the tape's.
        const CTapeEntry entry{ CTapePair::FromTexts("12.5", "0.3"), Operation::Multiply, CTapePair::FromTexts("4", "0"),
                                CTapePair::FromTexts("50.0", "1.2") };
        const QString strEntry = CTapeDlg::EntryLine(entry).strSpoken;
        const QString strQuotient = CTapeDlg::EntryLine({ entry.first, Operation::Divide, entry.second, entry.result }).strSpoken;
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(strEntry, QStringLiteral("12.5 plus minus 0.3 mal 4 plus minus 0 gleich 50.0 plus minus 1.2"));
        QCOMPARE(strQuotient, QStringLiteral("12.5 plus minus 0.3 geteilt durch 4 plus minus 0 gleich 50.0 plus minus 1.2"));
        QCOMPARE(strTitle, QStringLiteral("Kelvaro"));
        QCOMPARE(strRoot, QStringLiteral("Wurz."));
        QCOMPARE(strRootName, QStringLiteral("Wurzel"));
        QCOMPARE(strValueName, QStringLiteral("Wert"));
        QVERIFY(bAbout);
        QCOMPARE(QString::fromStdString(strAbout), QStringLiteral("Ü&ber Vornic …"));
    }
};

QTEST_MAIN(CTranslationsTest)
#include "TranslationsTest.moc"
