// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

// AfxWinMain: what the application object tells the layer reaches the
// toolkit before InitInstance runs, the names it leaves to the layer come
// from the executable, and a start-up failure says whose it is even when
// argv[0] is empty.
#include <string>

#include <gtest/gtest.h>
#include <QGuiApplication>

#include "platform/WinApp.h"

namespace
{
// The executable these tests run in, as the build names it.
constexpr const char* kExecutable = "platform_winmain_tests";

class CProbeApp : public CWinApp
{
public:
    bool InitInstance() override
    {
        m_strDesktopFileNameSeen = QGuiApplication::desktopFileName().toStdString();
        m_strAppNameSeen = m_strAppName;
        return false;
    }
    // Distinct from every status AfxWinMain has of its own.
    int ExitInstance() override { return 7; }

    std::string m_strDesktopFileNameSeen;
    std::string m_strAppNameSeen;
};
} // namespace

TEST(WinMain, GivesTheToolkitTheApplicationsDesktopEntryAndTheExecutablesName)
{
    CProbeApp app;
    app.m_strDesktopFileName = "org.example.Probe";
    char szProgram[] = "probe";
    char* argv[] = { szProgram, nullptr };
    EXPECT_EQ(AfxWinMain(1, argv), 7);
    EXPECT_EQ(app.m_strDesktopFileNameSeen, "org.example.Probe");
    EXPECT_EQ(app.m_strAppNameSeen, kExecutable);
}

TEST(WinMain, WithoutAnApplicationObjectSaysSoUnderTheExecutablesName)
{
    ASSERT_EQ(AfxGetApp(), nullptr);
    char szProgram[] = "";
    char* argv[] = { szProgram, nullptr };
    testing::internal::CaptureStderr();
    const int nStatus = AfxWinMain(1, argv);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(kExecutable) + ": no application object\n");
    EXPECT_EQ(nStatus, 1);
}
