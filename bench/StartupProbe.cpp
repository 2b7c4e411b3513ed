// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic-startup-probe: starts one program on the X display and says how
// long it took until its window was mapped and until its first pixels were
// drawn, and its peak resident memory at that moment; then kills it.
//
//     vornic-startup-probe [--timeout SECONDS] PROGRAM [ARGUMENTS...]
//     prints: <ms to mapped> <ms to drawn> <VmHWM in kB> <CLOCK_MONOTONIC ms when drawn>
//
// Everything that could slow the program down happens before it starts: the
// probe connects, selects structure events on the root window and a Damage
// object on it (every drawing on the screen is reported), and waits for the
// server to confirm. Then the clock starts and the program is spawned. The
// first top-level MapNotify is "mapped"; the first damage after it is
// "drawn" (on a private server nothing else draws). Meant for a private
// Xvfb with no window manager: the script bench/startup provides one.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace
{
double Now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// VmHWM of the process in kB, or -1.
long PeakResident(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string strLine;
    while (std::getline(in, strLine))
        if (strLine.compare(0, 6, "VmHWM:") == 0)
            return std::strtol(strLine.c_str() + 6, nullptr, 10);
    return -1;
}

// The program, for the signal handler: interrupting the probe ends it too.
volatile pid_t g_pidProgram = 0;

void OnSignal(int)
{
    if (g_pidProgram > 0)
    {
        kill(g_pidProgram, SIGKILL);
        waitpid(g_pidProgram, nullptr, 0);
    }
    _exit(1);
}

int Fail(const char* pszWhat)
{
    std::fprintf(stderr, "vornic-startup-probe: %s\n", pszWhat);
    return 1;
}

class CStartupProbe
{
public:
    ~CStartupProbe()
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_pConnection)
            xcb_disconnect(m_pConnection);
    }

    int Run(double dTimeoutMs, char** argv)
    {
        int nScreen = 0;
        m_pConnection = xcb_connect(nullptr, &nScreen);
        if (xcb_connection_has_error(m_pConnection))
            return Fail("cannot connect to the X display");
        const xcb_setup_t* pSetup = xcb_get_setup(m_pConnection);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(pSetup);
        for (int i = 0; i < nScreen; ++i)
            xcb_screen_next(&it);
        const xcb_window_t root = it.data->root;

        const xcb_query_extension_reply_t* pDamage = xcb_get_extension_data(m_pConnection, &xcb_damage_id);
        if (!pDamage || !pDamage->present)
            return Fail("the X server has no DAMAGE extension");
        free(xcb_damage_query_version_reply(
            m_pConnection, xcb_damage_query_version(m_pConnection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        const uint8_t nDamageNotify = pDamage->first_event + XCB_DAMAGE_NOTIFY;

        const uint32_t nMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_pConnection, root, XCB_CW_EVENT_MASK, &nMask);
        xcb_damage_create(m_pConnection, xcb_generate_id(m_pConnection), root,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // A round trip: the server has taken all of the above.
        free(xcb_get_input_focus_reply(m_pConnection, xcb_get_input_focus(m_pConnection), nullptr));
        while (xcb_generic_event_t* pEvent = xcb_poll_for_event(m_pConnection))
            free(pEvent);

        for (int nSignal : { SIGINT, SIGTERM, SIGHUP })
            std::signal(nSignal, OnSignal);
        const double dStart = Now();
        if (posix_spawnp(&m_pid, argv[0], nullptr, nullptr, argv, environ) != 0)
        {
            m_pid = 0;
            return Fail("cannot start the program");
        }
        g_pidProgram = m_pid;

        double dMapped = -1;
        pollfd fd = { xcb_get_file_descriptor(m_pConnection), POLLIN, 0 };
        for (;;)
        {
            while (xcb_generic_event_t* pEvent = xcb_poll_for_event(m_pConnection))
            {
                const uint8_t nType = pEvent->response_type & 0x7F;
                if (nType == XCB_MAP_NOTIFY && dMapped < 0 &&
                    !reinterpret_cast<xcb_map_notify_event_t*>(pEvent)->override_redirect)
                    dMapped = Now();
                else if (nType == nDamageNotify && dMapped >= 0)
                {
                    const double dDrawn = Now();
                    const long nPeak = PeakResident(m_pid);
                    free(pEvent);
                    std::printf("%.3f %.3f %ld %.3f\n", dMapped - dStart, dDrawn - dStart, nPeak, dDrawn);
                    std::fflush(stdout);
                    return 0;
                }
                free(pEvent);
            }
            if (xcb_connection_has_error(m_pConnection))
                return Fail("lost the X connection");
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid)
            {
                m_pid = 0;
                g_pidProgram = 0;
                return Fail("the program ended before it showed a window");
            }
            const double dLeft = dTimeoutMs - (Now() - dStart);
            if (dLeft <= 0)
                return Fail("no window in time");
            // Short waits, so that a program that dies is noticed.
            poll(&fd, 1, dLeft < 100 ? static_cast<int>(dLeft) + 1 : 100);
        }
    }

private:
    xcb_connection_t* m_pConnection = nullptr;
    pid_t m_pid = 0;
};
} // namespace

int main(int argc, char** argv)
{
    double dTimeoutMs = 20000;
    int nFirst = 1;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0)
    {
        dTimeoutMs = std::atof(argv[2]) * 1000;
        nFirst = 3;
    }
    if (nFirst >= argc)
        return Fail("usage: vornic-startup-probe [--timeout SECONDS] PROGRAM [ARGUMENTS...]");
    CStartupProbe probe;
    return probe.Run(dTimeoutMs, argv + nFirst);
}
