// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/WinApp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/desktop/DesktopSettings.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/Translations.h"

namespace
{
CWinApp* g_pApp = nullptr;

void FillNames(CWinApp& app)
{
    const QString strExe = QCoreApplication::applicationFilePath();
    if (app.m_strAppName.empty())
        app.m_strAppName = QFile::encodeName(QFileInfo(strExe).completeBaseName()).toStdString();
    if (app.m_strHelpFilePath.empty())
        app.m_strHelpFilePath = AfxHelpFilePath(QFile::encodeName(strExe).toStdString());
}

// While the toolkit starts, its complaints are held back: when it cannot
// open a display it would print several lines and abort, and one line of
// ours says it better. A message keeps its context as Qt gave it; a missing
// category (a plain qWarning) must stay missing, not become an empty one.
struct HELDMESSAGE
{
    QtMsgType type;
    std::optional<QByteArray> file;
    int nLine;
    std::optional<QByteArray> function;
    std::optional<QByteArray> category;
    QString strText;
};
std::vector<HELDMESSAGE> g_heldMessages;
std::string g_strProgram;
const char* g_pszProgram = "";

// What start-up failures are named after: argv[0]'s last component, or the
// executable's file name when argv[0] is empty.
std::string ProgramName(int argc, char** argv)
{
    if (argc > 0 && argv[0] && *argv[0])
    {
        const char* pszSlash = std::strrchr(argv[0], '/');
        return pszSlash ? pszSlash + 1 : argv[0];
    }
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.filename().string();
}

std::optional<QByteArray> Held(const char* psz)
{
    if (!psz)
        return std::nullopt;
    return QByteArray(psz);
}

const char* Given(const std::optional<QByteArray>& text)
{
    return text ? text->constData() : nullptr;
}

std::string Env(const char* pszName)
{
    const char* psz = std::getenv(pszName);
    return psz ? psz : "";
}

// What was tried, in words: "the X11 display ":1" cannot be reached".
std::string DescribePlatform(const std::string& strName, bool bFound)
{
    if (!bFound)
        return "there is no window system \"" + strName + "\"";
    if (strName == "xcb")
    {
        const std::string strDisplay = Env("DISPLAY");
        if (strDisplay.empty())
            return "no X11 display is set (DISPLAY is empty)";
        return "the X11 display \"" + strDisplay + "\" cannot be reached";
    }
    if (strName.rfind("wayland", 0) == 0)
    {
        // The client library's own default when WAYLAND_DISPLAY is unset.
        std::string strSocket = Env("WAYLAND_DISPLAY");
        if (strSocket.empty())
            strSocket = "wayland-0";
        const std::string strRuntime = Env("XDG_RUNTIME_DIR");
        if (strSocket[0] != '/' && !strRuntime.empty())
            strSocket = strRuntime + "/" + strSocket;
        return "the Wayland socket \"" + strSocket + "\" cannot be reached";
    }
    return "the window system \"" + strName + "\" could not be started";
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& strText)
{
    if (type != QtFatalMsg)
    {
        g_heldMessages.push_back({ type, Held(context.file), context.line, Held(context.function),
                                   Held(context.category), strText });
        return;
    }
    // Qt names every platform plugin it tried and failed with, in order.
    static const QRegularExpression kTried(QStringLiteral("^Could not (load|find) the Qt platform plugin \"([^\"]*)\""));
    std::string strTried;
    bool bUnknown = false;
    for (const HELDMESSAGE& message : g_heldMessages)
    {
        const QRegularExpressionMatch match = kTried.match(message.strText);
        if (!match.hasMatch())
            continue;
        if (!strTried.empty())
            strTried += ", and ";
        const bool bFound = match.captured(1) == QLatin1String("load");
        bUnknown = bUnknown || !bFound;
        strTried += DescribePlatform(match.captured(2).toStdString(), bFound);
    }
    if (strTried.empty())
    {
        // Not a window system that could not be reached: Qt's own reason.
        const QString strFirst = strText.section(QLatin1Char('\n'), 0, 0);
        std::fprintf(stderr, "%s: cannot start: %s\n", g_pszProgram, strFirst.toLocal8Bit().constData());
    }
    else if (bUnknown)
    {
        std::fprintf(stderr,
                     "%s: cannot open a window: %s; choose QT_QPA_PLATFORM=xcb (X11) or QT_QPA_PLATFORM=wayland, "
                     "or leave it unset\n",
                     g_pszProgram, strTried.c_str());
    }
    else
    {
        std::fprintf(stderr,
                     "%s: cannot open a window: %s; point it at one with DISPLAY (X11) or WAYLAND_DISPLAY (Wayland), "
                     "or choose with QT_QPA_PLATFORM=xcb or QT_QPA_PLATFORM=wayland\n",
                     g_pszProgram, strTried.c_str());
    }
    std::fflush(stderr);
    std::_Exit(1);
}

void ReplayHeldMessages(QtMessageHandler previous)
{
    for (const HELDMESSAGE& message : g_heldMessages)
    {
        const QMessageLogContext context(Given(message.file), message.nLine, Given(message.function),
                                         Given(message.category));
        previous(message.type, context, message.strText);
    }
    g_heldMessages.clear();
}

QString VersionText(const unsigned short (&nVersion)[4])
{
    return QStringLiteral("%1.%2.%3.%4").arg(nVersion[0]).arg(nVersion[1]).arg(nVersion[2]).arg(nVersion[3]);
}
} // namespace

CWinApp::CWinApp()
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

bool CWinApp::InitInstance()
{
    return true;
}

int CWinApp::Run()
{
    return QApplication::exec();
}

int CWinApp::ExitInstance()
{
    return 0;
}

void CWinApp::WinHelp(DWORD, UINT)
{
    // The desktop opens the file as a whole; it has no way to be given the
    // context, so only whether the file opens matters here.
    FillNames(*this);
    if (!AfxOpenHelpFile(m_strHelpFilePath))
        AfxMessageBox(AfxLoadString(AFX_IDS_HELP_FAILED), MB_ICONEXCLAMATION | MB_OK);
}

HICON CWinApp::LoadIcon(UINT nID) const
{
    return AfxLoadIcon(nID);
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* pApp = AfxGetApp();
    g_strProgram = ProgramName(argc, argv);
    g_pszProgram = g_strProgram.c_str();
    if (!pApp)
    {
        std::fprintf(stderr, "%s: no application object\n", g_pszProgram);
        return 1;
    }
    if (!pApp->m_strDesktopFileName.empty())
        QGuiApplication::setDesktopFileName(QString::fromStdString(pApp->m_strDesktopFileName));

    AfxPrepareDesktop(argc, argv);
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
    QApplication app(argc, argv);
    const CDesktopSettings desktopSettings;
    qInstallMessageHandler(previous);
    if (previous)
        ReplayHeldMessages(previous);

    if (const VERSIONINFO* pVersion = AfxGetVersionInfo())
        QApplication::setApplicationVersion(VersionText(pVersion->nProductVersion));
    if (const char* pszCompany = AfxGetVersionEntry("CompanyName"))
        QApplication::setOrganizationName(QString::fromLatin1(pszCompany));
    FillNames(*pApp);
    if (!pApp->m_strCatalogue.empty())
        AfxInstallTranslations(QString::fromStdString(pApp->m_strCatalogue));

    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}
