// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The real calculator window on a Wayland compositor (tests/ui/wayland.sh
// starts one): the program's own application object and resources, driven
// from inside since nothing injects input into the compositor. Once the
// window is shown it clicks a key sequence on the keypad, compares the
// fields with what vornic-keys prints for it, takes a screenshot with
// weston-screenshooter and finds the window's pixels in it, then presses Esc.
// The program's exit status is the window's, or 1 when a check failed.
//   vornic-wayland-window VORNIC_KEYS
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "core/KeyTable.h"
#include "platform/Resources.h"
#include "res/Resources.h"
#include "res/Keypad.h"
#include "res/resource.h"
#include "tests/qtcommon/ModalTest.h"
#include "tools/KeyText.h"
#include "ui/Vornic.h"
#include "ui/VornicDlg.h"

namespace
{
const char* g_pszKeysProgram = nullptr;
int g_nFailures = 0;
// The keys as vornic-keys takes them (UTF-8).
const char* const kKeys[] = { "1", ".", "5", "±", ".", "1", "×", "2", "±", ".", "0", "5", "=" };

std::string KeysText()
{
    std::string str;
    for (const char* pszKey : kKeys)
        str += (str.empty() ? "" : " ") + std::string(pszKey);
    return str;
}

void Fail(const std::string& strWhat)
{
    std::fprintf(stderr, "wayland-window: %s\n", strWhat.c_str());
    ++g_nFailures;
}

// What vornic-keys prints for the keys, without its newline.
std::string KeyDriverOutput()
{
    QProcess driver;
    QStringList args;
    for (const char* pszKey : kKeys)
        args << QString::fromUtf8(pszKey);
    driver.start(QString::fromLocal8Bit(g_pszKeysProgram), args);
    if (!driver.waitForFinished(10000) || driver.exitStatus() != QProcess::NormalExit || driver.exitCode() != 0)
        return "(vornic-keys failed: " + driver.readAllStandardError().toStdString() + ")";
    return driver.readAllStandardOutput().trimmed().toStdString();
}

// Runs weston-screenshooter in a folder of its own and loads what it wrote.
QImage Screenshot()
{
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    // The compositor answers while this program goes on drawing.
    QEventLoop loop;
    QObject::connect(&shooter, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&shooter, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    loop.exec();
    if (shooter.state() != QProcess::NotRunning || shooter.exitStatus() != QProcess::NormalExit ||
        shooter.exitCode() != 0)
    {
        Fail("weston-screenshooter failed: " + shooter.readAllStandardError().toStdString() +
             shooter.errorString().toStdString());
        shooter.kill();
        shooter.waitForFinished();
        return {};
    }
    const QStringList pngs = QDir(dir.path()).entryList({ QStringLiteral("*.png") });
    if (pngs.isEmpty())
        return {};
    return QImage(dir.filePath(pngs.first())).convertToFormat(QImage::Format_RGB32);
}

// Pixels of window that differ from the screenshot at (x, y), counting on
// only while fewer than nLimit.
int Differences(const QImage& shot, const QImage& window, int x, int y, int nLimit)
{
    int n = 0;
    for (int wy = 0; wy < window.height() && n < nLimit; ++wy)
    {
        const QRgb* pShot = reinterpret_cast<const QRgb*>(shot.constScanLine(y + wy)) + x;
        const QRgb* pWindow = reinterpret_cast<const QRgb*>(window.constScanLine(wy));
        for (int wx = 0; wx < window.width(); ++wx)
            n += (pShot[wx] & 0xFFFFFF) != (pWindow[wx] & 0xFFFFFF);
    }
    return n;
}

// Whether the screenshot shows the window's own pixels somewhere (all but a
// hundredth of them: a button's hover or focus may have moved since).
bool ShowsWindow(const QImage& shot, const QImage& window)
{
    const int nLimit = window.width() * window.height() / 100;
    for (int y = 0; y + window.height() <= shot.height(); ++y)
        for (int x = 0; x + window.width() <= shot.width(); ++x)
        {
            // Cheap rejection first: the four corners and the middle.
            int nMiss = 0;
            for (auto [wx, wy] : { std::pair{ 0, 0 }, { window.width() - 1, 0 }, { 0, window.height() - 1 },
                                   { window.width() - 1, window.height() - 1 },
                                   { window.width() / 2, window.height() / 2 } })
                nMiss += (shot.pixel(x + wx, y + wy) & 0xFFFFFF) != (window.pixel(wx, wy) & 0xFFFFFF);
            if (nMiss > 1)
                continue;
            if (Differences(shot, window, x, y, nLimit) < nLimit)
                return true;
        }
    return false;
}

void Drive()
{
    auto* pDlg = static_cast<CVornicDlg*>(AfxGetApp()->m_pMainWnd);
    QWidget* pOk = pDlg ? pDlg->GetDlgItem(IDOK) : nullptr;
    if (!pOk)
    {
        std::fprintf(stderr, "wayland-window: the calculator window did not open\n");
        std::_Exit(1);
    }
    QWidget* pWindow = pOk->window();
    if (!QTest::qWaitForWindowExposed(pWindow, 10000))
    {
        std::fprintf(stderr, "wayland-window: the window was never shown by the compositor\n");
        std::_Exit(1);
    }
    std::printf("wayland-window: platform %s, app id %s\n", qPrintable(QGuiApplication::platformName()),
                qPrintable(QGuiApplication::desktopFileName()));
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        Fail("the window runs on " + QGuiApplication::platformName().toStdString() + ", not wayland");

    // A fixed size: the compositor is told the same least and greatest size.
    const QSize size = pWindow->size();
    std::printf("wayland-window: size %dx%d\n", size.width(), size.height());
    if (pWindow->minimumSize() != size || pWindow->maximumSize() != size)
        Fail("the window's size is not fixed");

    for (const char* pszKey : kKeys)
    {
        const std::string strKey = pszKey;
        const KEYDEF* pKey = FindKeyByToken(strKey);
        QWidget* pButton = pKey ? pDlg->GetDlgItem(KeypadId(pKey->nKey)) : nullptr;
        if (!pButton)
        {
            Fail("no button for the key " + strKey);
            continue;
        }
        QTest::mouseClick(pButton, Qt::LeftButton);
    }
    const std::string strShown = FieldText(pDlg->GetDlgItem(IDC_VALUE)) + "\t" + FieldText(pDlg->GetDlgItem(IDC_ERROR));
    const std::string strDriver = KeyDriverOutput();
    std::printf("wayland-window: %s shows \"%s\", vornic-keys \"%s\"\n", KeysText().c_str(), strShown.c_str(),
                strDriver.c_str());
    if (strShown != strDriver)
        Fail("the window and vornic-keys disagree");

    // The window as drawn, found in the compositor's screenshot. Drawing
    // reaches the compositor a frame later: a few tries.
    const QImage window = pWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    bool bShown = false;
    for (int nTry = 0; nTry < 10 && !bShown; ++nTry)
    {
        QTest::qWait(100);
        const QImage shot = Screenshot();
        if (shot.isNull())
            break;
        bShown = ShowsWindow(shot, window);
        if (nTry == 0)
            std::printf("wayland-window: screenshot %dx%d\n", shot.width(), shot.height());
    }
    if (!bShown)
        Fail("the screenshot does not show the window");

    PressKey(pWindow, Qt::Key_Escape);
}

class CDrivenApp : public CVornicApp
{
public:
    bool InitInstance() override
    {
        QTimer::singleShot(0, Drive);
        // Whatever happens, the test ends.
        QTimer::singleShot(60000, [] {
            std::fprintf(stderr, "wayland-window: no end after a minute\n");
            std::_Exit(1);
        });
        return CVornicApp::InitInstance();
    }
};

CDrivenApp theApp;
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s VORNIC_KEYS\n", argv[0]);
        return 2;
    }
    g_pszKeysProgram = argv[1];
    // As the program itself does (ui/main.cpp); the application object
    // names its desktop entry.
    AfxSetResourceTable(VornicResources());
    const int nStatus = AfxWinMain(1, argv);
    std::printf("wayland-window: the window ended with status %d\n", nStatus);
    return g_nFailures ? 1 : nStatus;
}
