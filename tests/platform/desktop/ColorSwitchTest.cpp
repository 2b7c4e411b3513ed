// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The desktop's light or dark style on a real X server and bus: in force by
// the first frame, and followed within a second when the desktop switches
// (through the settings portal, or through the XSETTINGS manager), in the
// window and in a menu and a message box that are open. Runs in a session
// of tests/qtcommon/desktop-session.sh, which says in VORNIC_SESSION_* what
// its style is and how to switch it.
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "platform/desktop/ColorScheme.h"
#include "platform/desktop/DesktopSettings.h"

namespace
{
bool SessionFlag(const char* pszName)
{
    return qEnvironmentVariable(pszName) == QLatin1String("1");
}

// The palette of the window at its first paint, before any event loop ran.
class CFirstPaint : public QObject
{
public:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint && !m_bSeen)
        {
            m_bSeen = true;
            m_palette = static_cast<QWidget*>(pObject)->palette();
        }
        return false;
    }
    bool m_bSeen = false;
    QPalette m_palette;
};

bool IsStyle(const QWidget& widget, bool bDark)
{
    const QPalette want = AfxDesktopPalette(bDark);
    const QPalette& pal = widget.palette();
    for (const QPalette::ColorRole role : { QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                            QPalette::Button, QPalette::ButtonText, QPalette::Highlight })
        if (pal.color(QPalette::Active, role) != want.color(QPalette::Active, role) ||
            pal.color(QPalette::Disabled, role) != want.color(QPalette::Disabled, role))
            return false;
    return true;
}

const char* Name(bool bDark)
{
    return bDark ? "dark" : "light";
}
} // namespace

class CColorSwitchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("VORNIC_SESSION_SWITCH"),
                 "runs in a session of tests/qtcommon/desktop-session.sh");
    }

    // First: the settings are still on their way when the window shows.
    void firstFrameHasTheDesktopsStyle()
    {
        const bool bDark = SessionFlag("VORNIC_SESSION_DARK");
        if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
        {
            // The style asked for keeps its own colours.
            QWidget wnd;
            wnd.show();
            QVERIFY(QTest::qWaitForWindowExposed(&wnd));
            QCOMPARE(QApplication::style()->name(), qEnvironmentVariable("QT_STYLE_OVERRIDE").toLower());
            QVERIFY(!IsStyle(wnd, false) && !IsStyle(wnd, true));
            QSKIP("the style asked for keeps its own colours");
        }
        QWidget wnd;
        new QPushButton(QStringLiteral("5"), &wnd);
        CFirstPaint first;
        wnd.installEventFilter(&first);
        wnd.resize(200, 100);
        wnd.show();
        QTRY_VERIFY(first.m_bSeen);
        QCOMPARE(first.m_palette.color(QPalette::Window), AfxDesktopPalette(bDark).color(QPalette::Window));
        QVERIFY(IsStyle(wnd, bDark));
    }

    // Each way the session can switch, there and back.
    void switchesLive_data()
    {
        QTest::addColumn<QString>("strWay");
        if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
        {
            QTest::newRow("style asked for") << QString();
            return;
        }
        // The portal's color-scheme decides where it states a preference,
        // the XSETTINGS theme where it does not: first, while the light
        // session's portal states none; the portal's switch states one.
        if (SessionFlag("VORNIC_SESSION_XSETTINGS") &&
            (!SessionFlag("VORNIC_SESSION_PORTAL") || !SessionFlag("VORNIC_SESSION_DARK")))
            QTest::newRow("xsettings") << QStringLiteral("xsettings");
        if (SessionFlag("VORNIC_SESSION_PORTAL"))
            QTest::newRow("portal") << QStringLiteral("portal");
    }
    void switchesLive()
    {
        QFETCH(QString, strWay);
        if (strWay.isEmpty())
            QSKIP("the style asked for keeps its own colours");
        QWidget wnd;
        wnd.resize(200, 100);
        wnd.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wnd));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("vornic"), QStringLiteral("Failed to launch help."),
                        QMessageBox::Ok, &wnd);
        box.setWindowModality(Qt::NonModal);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Last: a popup closes when another window comes up.
        QMenu menu;
        menu.addAction(QStringLiteral("&About Vornic..."));
        menu.popup(box.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));

        bool bDark = SessionFlag("VORNIC_SESSION_DARK");
        QVERIFY(IsStyle(wnd, bDark));
        for (int i = 0; i < 2; ++i)
        {
            bDark = !bDark;
            const QString strSwitch = qEnvironmentVariable("VORNIC_SESSION_SWITCH");
            QCOMPARE(QProcess::execute(strSwitch, { strWay, QString::fromLatin1(Name(bDark)) }), 0);
            QElapsedTimer timer;
            timer.start();
            const auto switched = [&] { return IsStyle(wnd, bDark) && IsStyle(menu, bDark) && IsStyle(box, bDark); };
            QTRY_VERIFY_WITH_TIMEOUT(switched(), 1000);
            QVERIFY(menu.isVisible());
            qInfo("%s to %s: %lld ms after the switch", qPrintable(strWay), Name(bDark),
                  static_cast<long long>(timer.elapsed()));
        }
        menu.close();
        box.close();
    }
};

int main(int argc, char** argv)
{
    // As AfxWinMain starts the toolkit.
    AfxPrepareDesktop(argc, argv);
    QApplication app(argc, argv);
    const CDesktopSettings desktopSettings;
    CColorSwitchTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ColorSwitchTest.moc"
