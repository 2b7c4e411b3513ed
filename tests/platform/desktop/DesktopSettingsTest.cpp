// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The desktop's settings reach the program as they did through Qt's GTK
// theme. Runs in a session of tests/qtcommon/desktop-session.sh, which says
// in VORNIC_SESSION_* what its settings are; the same test with
// QT_QPA_PLATFORMTHEME=gtk3 shows what the GTK theme gives.
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include "platform/desktop/DesktopSettings.h"
#include "platform/Menu.h"

namespace
{
bool g_bThemeAsked = false;

int SessionNumber(const char* pszName)
{
    bool bOk = false;
    const int n = qEnvironmentVariable(pszName).toInt(&bOk);
    return bOk ? n : -1;
}

// "DejaVu Serif 13": family, then the size.
QFont SessionFont()
{
    const QString str = qEnvironmentVariable("VORNIC_SESSION_FONT");
    const qsizetype nSplit = str.lastIndexOf(QLatin1Char(' '));
    return QFont(str.left(nSplit), str.mid(nSplit + 1).toInt());
}

struct FONTSEEN
{
    QString strFamily;
    int nPointSize = 0;
    bool bSeen = false;
};

// Records the font of the first menu at the moment it shows, before any
// event is handled, and closes it.
class CMenuWatch : public QObject
{
public:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        auto* pMenu = qobject_cast<QMenu*>(pObject);
        if (pMenu && pEvent->type() == QEvent::Show && !m_seen.bSeen)
        {
            m_seen = { pMenu->font().family(), pMenu->font().pointSize(), true };
            QTimer::singleShot(0, pMenu, &QMenu::close);
        }
        return false;
    }
    FONTSEEN m_seen;
};

FONTSEEN TrackAndRead(const CMenu& menu, QWidget* pOver)
{
    CMenuWatch watch;
    qApp->installEventFilter(&watch);
    menu.TrackPopupMenu(pOver->mapToGlobal(QPoint(10, 10)), pOver);
    qApp->removeEventFilter(&watch);
    return watch.m_seen;
}
} // namespace

class CDesktopSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("VORNIC_SESSION_FONT"),
                 "runs in a session of tests/qtcommon/desktop-session.sh");
    }

    // First, before the event loop has run once: the settings may still be
    // on their way, and the menu must wait for them.
    void systemMenuHasTheDesktopFont()
    {
        QWidget wnd;
        wnd.resize(200, 100);
        wnd.show();
        CMenu menu;
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, 16, "&About Vornic...");
        const FONTSEEN seen = TrackAndRead(menu, &wnd);
        QVERIFY(seen.bSeen);
        const QFont expected = SessionFont();
        QCOMPARE(seen.strFamily, expected.family());
        QCOMPARE(seen.nPointSize, expected.pointSize());
    }

    void messageBoxHasTheDesktopFont()
    {
        QMessageBox box;
        box.ensurePolished();
        const QFont expected = SessionFont();
        QCOMPARE(box.font().family(), expected.family());
        QCOMPARE(box.font().pointSize(), expected.pointSize());
    }

    // The rest of what GTK passed on; where the session sets nothing,
    // GTK's own defaults. The portal does not carry the mouse's settings.
    void hintsAreTheDesktops()
    {
        const bool bXSettings = SessionNumber("VORNIC_SESSION_XSETTINGS") == 1;
        QTRY_COMPARE(QGuiApplication::styleHints()->mouseDoubleClickInterval(),
                     bXSettings ? SessionNumber("VORNIC_SESSION_DOUBLE_CLICK") : 400);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), SessionNumber("VORNIC_SESSION_CURSOR_BLINK"));
        QCOMPARE(QGuiApplication::styleHints()->startDragDistance(), 8);
        QCOMPARE(QGuiApplication::styleHints()->mousePressAndHoldInterval(), 500);
        QCOMPARE(QIcon::themeName(), QStringLiteral("Adwaita"));
    }

    void childrenChooseTheirOwnTheme()
    {
        // What the program set for its own start is not passed on.
        if (g_bThemeAsked)
            QSKIP("the theme was asked for");
        QVERIFY(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"));
        QVERIFY(qEnvironmentVariableIsEmpty("QT_NO_GLIB"));
    }
};

int main(int argc, char** argv)
{
    g_bThemeAsked = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME");
    // As AfxWinMain starts the toolkit.
    AfxPrepareDesktop(argc, argv);
    QApplication app(argc, argv);
    const CDesktopSettings desktopSettings;
    CDesktopSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesktopSettingsTest.moc"
