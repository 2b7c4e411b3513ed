#include "platform/WinApp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"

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
// ours says it better.
struct HELDMESSAGE
{
    QtMsgType type;
    QByteArray category;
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

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& strText)
{
    if (type != QtFatalMsg)
    {
        g_heldMessages.push_back({ type, context.category, strText });
        return;
    }
    const char* pszDisplay = std::getenv("DISPLAY");
    const char* pszPlatform = std::getenv("QT_QPA_PLATFORM");
    if (pszPlatform && *pszPlatform)
        std::fprintf(stderr, "%s: cannot open a window: the window system \"%s\" could not be started", g_pszProgram,
                     pszPlatform);
    else if (pszDisplay && *pszDisplay)
        std::fprintf(stderr, "%s: cannot open a window: the display \"%s\" cannot be reached", g_pszProgram,
                     pszDisplay);
    else
        std::fprintf(stderr, "%s: cannot open a window: no display (DISPLAY is not set)", g_pszProgram);
    std::fprintf(stderr, "; the tests run without one on QT_QPA_PLATFORM=offscreen\n");
    std::fflush(stderr);
    std::_Exit(1);
}

void ReplayHeldMessages(QtMessageHandler previous)
{
    for (const HELDMESSAGE& message : g_heldMessages)
    {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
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
        AfxMessageBox("Failed to launch help.", MB_ICONEXCLAMATION | MB_OK);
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

    const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    if (previous)
        ReplayHeldMessages(previous);

    if (const VERSIONINFO* pVersion = AfxGetVersionInfo())
        QApplication::setApplicationVersion(VersionText(pVersion->nProductVersion));
    if (const char* pszCompany = AfxGetVersionEntry("CompanyName"))
        QApplication::setOrganizationName(QString::fromLatin1(pszCompany));
    FillNames(*pApp);

    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}
