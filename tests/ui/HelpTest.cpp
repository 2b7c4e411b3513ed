// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// F1: the manual opens at the topic of the dialog that asked, in the user's
// language where there is one, and says it cannot when no manual can be
// read. The program's own manual is the one in the build tree beside the
// test.
#include <cstdlib>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "platform/Resources.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "tests/qtcommon/ModalTest.h"
#include "ui/AboutDlg.h"
#include "ui/Manual.h"
#include "ui/Vornic.h"
#include "ui/VornicDlg.h"

namespace
{
struct SHOWN
{
    bool bHelp = false;
    QString strTitle, strFile, strCaretLine, strMessage;
};

// What F1 in pWnd opened, after pfnInside has run in it (it closes a help
// window with Esc, and a message box with Enter).
SHOWN PressF1(QWidget* pWnd, const std::function<void(QTextBrowser*)>& pfnInside = {})
{
    SHOWN shown;
    WhenModalOpens(pWnd, [&](QWidget* pModal) {
        shown.strTitle = pModal->windowTitle();
        if (auto* pBox = qobject_cast<QMessageBox*>(pModal))
        {
            shown.strMessage = pBox->text();
            PressKey(pBox, Qt::Key_Return);
            return;
        }
        auto* pBrowser = pModal->findChild<QTextBrowser*>();
        QVERIFY(pBrowser);
        shown.bHelp = true;
        QCOMPARE(QApplication::focusWidget(), pBrowser);
        shown.strFile = pBrowser->source().fileName();
        shown.strCaretLine = pBrowser->textCursor().block().text().trimmed();
        if (pfnInside)
            pfnInside(pBrowser);
        PressKey(pModal, Qt::Key_Escape);
    });
    PressKey(pWnd, Qt::Key_F1);
    return shown;
}

void WriteFile(const QString& strPath, const QByteArray& text)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A manual whose two topics say which file they are in.
QByteArray SmallManual(const char* pszWhich)
{
    return QByteArray("<html><body><p>") + pszWhich + "</p><h2 id=\"calculator\">" + pszWhich
           + " calculator</h2><p>text</p><h2 id=\"about\">" + pszWhich + " about</h2></body></html>";
}

void SetEnv(const char* pszName, const char* pszValue)
{
    if (pszValue)
        qputenv(pszName, pszValue);
    else
        qunsetenv(pszName);
}
} // namespace

class CHelpTest : public QObject
{
    Q_OBJECT

    CVornicApp m_app;

private slots:
    void initTestCase()
    {
        AfxSetResourceTable(VornicResources());
        for (const char* psz : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
            qunsetenv(psz);
        qputenv("LANG", "C.UTF-8");
    }

    void cleanup() { m_app.m_manualFolders.clear(); }

    // The caret (and a screen reader) starts at the topic's heading; Tab
    // and Enter follow a link, Alt+Left comes back to it; the calculator is
    // left as it was.
    void F1InTheCalculatorOpensItsTopic()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.GetSafeHwnd();
            PressKey(pWnd, Qt::Key_1);
            QString strLink, strAfterLink, strAfterBack;
            const SHOWN shown = PressF1(pWnd, [&](QTextBrowser* pBrowser) {
                // The first link that leads elsewhere; its text is its
                // topic's heading.
                for (int n = 0; n < 3 && (strLink.isEmpty() || strLink == "The calculator window"); ++n)
                {
                    QTest::keyClick(pBrowser, Qt::Key_Tab);
                    strLink = pBrowser->textCursor().selectedText();
                }
                QTest::keyClick(pBrowser, Qt::Key_Return);
                strAfterLink = pBrowser->textCursor().block().text().trimmed();
                QTest::keyClick(pBrowser, Qt::Key_Left, Qt::AltModifier);
                // Back where the link was followed, with it selected.
                strAfterBack = pBrowser->source().fragment() + " " + pBrowser->textCursor().selectedText();
            });
            QVERIFY(shown.bHelp);
            QCOMPARE(shown.strTitle, QString("Kelvaro Help"));
            QCOMPARE(shown.strFile, QString("manual.html"));
            QCOMPARE(shown.strCaretLine, QString("The calculator window"));
            QVERIFY(!strLink.isEmpty() && strLink != "The calculator window");
            QCOMPARE(strAfterLink, strLink);
            QCOMPARE(strAfterBack, "calculator " + strLink);
            QVERIFY(QApplication::activeModalWidget() == pWnd);
            QCOMPARE(FieldText(dlg.GetDlgItem(IDC_VALUE)), std::string("1"));
            // Typing goes on where it was.
            PressKey(pWnd, Qt::Key_2);
            QCOMPARE(FieldText(dlg.GetDlgItem(IDC_VALUE)), std::string("12"));
        });
    }

    void F1InTheAboutBoxOpensItsTopic()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.GetSafeHwnd();
            SHOWN shown;
            WhenMenuOpens([](QMenu* pMenu) { QTest::keyClick(pMenu, Qt::Key_A); });
            WhenModalOpens(pWnd, [&](QWidget* pAbout) {
                QCOMPARE(pAbout->windowTitle(), QString("About Vornic"));
                shown = PressF1(pAbout);
                QVERIFY(QApplication::activeModalWidget() == pAbout);
                PressKey(pAbout, Qt::Key_Escape);
            });
            PressKey(pWnd, Qt::Key_Space, Qt::AltModifier);
            QVERIFY(shown.bHelp);
            QCOMPARE(shown.strCaretLine, QString("The About box"));
            QVERIFY(QApplication::activeModalWidget() == pWnd);
        });
    }

    // No manual that can be read: a missing file, a folder in its place.
    void WithoutAManualHelpCannotBeLaunched()
    {
        QTemporaryDir dir;
        m_app.m_manualFolders = { dir.path().toStdString() };
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.GetSafeHwnd();
            QCOMPARE(PressF1(pWnd).strMessage, QString("Failed to launch help."));
            QVERIFY(QDir(dir.path()).mkdir("manual.html"));
            QCOMPARE(PressF1(pWnd).strMessage, QString("Failed to launch help."));
            QVERIFY(QApplication::activeModalWidget() == pWnd);
        });
    }

    void TheUsersLanguageOrEnglish_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("strOpened");
        QTest::newRow("German") << QByteArray() << QByteArray("de_DE.UTF-8") << "manual.de.html";
        QTest::newRow("Austrian German") << QByteArray() << QByteArray("de_AT.UTF-8") << "manual.de.html";
        QTest::newRow("no French manual") << QByteArray() << QByteArray("fr_FR.UTF-8") << "manual.html";
        // The manual is in the window's language, French here, or English.
        QTest::newRow("LANGUAGE first") << QByteArray("fr:de") << QByteArray("fr_FR.UTF-8") << "manual.html";
        QTest::newRow("LANGUAGE over LANG") << QByteArray("de") << QByteArray("fr_FR.UTF-8") << "manual.de.html";
        QTest::newRow("English first") << QByteArray("en:de") << QByteArray("de_DE.UTF-8") << "manual.html";
        QTest::newRow("LANGUAGE under C") << QByteArray("de") << QByteArray("C") << "manual.html";
        QTest::newRow("no path out") << QByteArray() << QByteArray("../de") << "manual.html";
    }

    void TheUsersLanguageOrEnglish()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, lang);
        QFETCH(QString, strOpened);
        QTemporaryDir dir;
        WriteFile(dir.filePath("manual.html"), SmallManual("English"));
        WriteFile(dir.filePath("manual.de.html"), SmallManual("German"));
        m_app.m_manualFolders = { dir.path().toStdString() };
        SetEnv("LANGUAGE", language.isEmpty() ? nullptr : language.constData());
        qputenv("LANG", lang);
        CVornicDlg dlg;
        SHOWN shown;
        RunModal(dlg, [&] { shown = PressF1(dlg.GetSafeHwnd()); });
        qunsetenv("LANGUAGE");
        qputenv("LANG", "C.UTF-8");
        QCOMPARE(shown.strFile, strOpened);
        QCOMPARE(shown.strCaretLine, QString(strOpened == "manual.html" ? "English calculator" : "German calculator"));
    }

    // A translation that cannot be read gives way to the English manual.
    void AnUnreadableTranslationGivesWay()
    {
        QTemporaryDir dir;
        WriteFile(dir.filePath("manual.html"), SmallManual("English"));
        QVERIFY(QDir(dir.path()).mkdir("manual.de.html"));
        m_app.m_manualFolders = { dir.path().toStdString() };
        qputenv("LANG", "de_DE.UTF-8");
        CVornicDlg dlg;
        SHOWN shown;
        RunModal(dlg, [&] { shown = PressF1(dlg.GetSafeHwnd()); });
        qputenv("LANG", "C.UTF-8");
        QCOMPARE(shown.strFile, QString("manual.html"));
    }

    // The manuals the program ships, from the build tree: each translation
    // is found for its language and opens at the same two topics, and a
    // language without one gets the English manual.
    void TheShippedManuals_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("strOpened");
        QTest::addColumn<QString>("strCalculator");
        QTest::addColumn<QString>("strAbout");
        QTest::newRow("German") << QByteArray("de_DE.UTF-8") << "manual.de.html" << "Das Rechnerfenster"
                                << "Das Fenster „Über Vornic“";
        QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << "manual.fr.html" << "La fenêtre de la calculatrice"
                                << "La boîte «\u00a0À propos de Vornic\u00a0»";
        QTest::newRow("Spanish, not translated")
            << QByteArray("es_ES.UTF-8") << "manual.html" << "The calculator window" << "The About box";
    }

    void TheShippedManuals()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QString, strOpened);
        QFETCH(QString, strCalculator);
        QFETCH(QString, strAbout);
        qputenv("LANG", lang);
        SHOWN calculator, about;
        CVornicDlg dlg;
        RunModal(dlg, [&] { calculator = PressF1(dlg.GetSafeHwnd()); });
        CAboutDlg aboutDlg;
        RunModal(aboutDlg, [&] { about = PressF1(aboutDlg.GetSafeHwnd()); });
        qputenv("LANG", "C.UTF-8");
        QCOMPARE(calculator.strFile, strOpened);
        QCOMPARE(calculator.strCaretLine, strCalculator);
        QCOMPARE(about.strFile, strOpened);
        QCOMPARE(about.strCaretLine, strAbout);
    }

    void TopicsAndFolders()
    {
        QCOMPARE(ManualTopic(HID_BASE_RESOURCE + IDD_VORNIC_DIALOG), std::string("calculator"));
        QCOMPARE(ManualTopic(HID_BASE_RESOURCE + IDD_ABOUTBOX), std::string("about"));
        QCOMPARE(ManualTopic(HID_BASE_RESOURCE + IDD_TAPE), std::string("history"));
        QCOMPARE(ManualTopic(HID_BASE_RESOURCE), std::string());
        QCOMPARE(ManualFolders("/usr/bin"), std::vector<std::string>({ "/usr/bin/../share/kelvaro", "/usr/bin/manual" }));
        QCOMPARE(ManualCandidates({ "/a", "/b" }, { "de" }),
                 std::vector<std::string>({ "/a/manual.de.html", "/a/manual.html", "/b/manual.de.html", "/b/manual.html" }));
    }
};

QTEST_MAIN(CHelpTest)
#include "HelpTest.moc"
