// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic-startup-probe: starts one program on the X display and says how
// long it took until its window was mapped and until its first pixels were
// drawn into it, and its peak resident memory at that moment; then kills it.
//
//     vornic-startup-probe [--timeout SECONDS] PROGRAM [ARGUMENTS...]
//     prints: <ms to mapped> <ms to drawn> <VmHWM in kB> <CLOCK_MONOTONIC ms when drawn>
//
// Everything that could slow the program down happens before it starts: the
// probe connects, selects structure events on the root window, and waits
// for the server to confirm. Then the clock starts and the program is
// spawned. Every top-level window created from then on is watched (its
// structure events, and a Damage object on it that reports every drawing
// into it); the first of them to be mapped whose _NET_WM_PID is the
// program's is the program's window: "mapped"; the first damage to it
// after that is "drawn". So a window manager may reparent the window and
// draw its frame, and other programs may draw, without counting.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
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

// The window's _NET_WM_PID, or 0.
uint32_t WindowPid(xcb_connection_t* pConnection, xcb_window_t window, xcb_atom_t atomPid)
{
    xcb_get_property_reply_t* pReply = xcb_get_property_reply(
        pConnection, xcb_get_property(pConnection, 0, window, atomPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    uint32_t nPid = 0;
    if (pReply && pReply->format == 32 && xcb_get_property_value_length(pReply) == 4)
        nPid = *static_cast<const uint32_t*>(xcb_get_property_value(pReply));
    free(pReply);
    return nPid;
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

        xcb_intern_atom_reply_t* pAtom =
            xcb_intern_atom_reply(m_pConnection, xcb_intern_atom(m_pConnection, 0, 11, "_NET_WM_PID"), nullptr);
        if (!pAtom)
            return Fail("cannot intern _NET_WM_PID");
        const xcb_atom_t atomPid = pAtom->atom;
        free(pAtom);

        const uint32_t nMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_pConnection, root, XCB_CW_EVENT_MASK, &nMask);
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

        std::set<xcb_window_t> candidates; // top-levels created since the spawn
        xcb_window_t window = XCB_WINDOW_NONE; // the program's, once mapped
        double dMapped = -1;
        pollfd fd = { xcb_get_file_descriptor(m_pConnection), POLLIN, 0 };
        for (;;)
        {
            while (xcb_generic_event_t* pEvent = xcb_poll_for_event(m_pConnection))
            {
                const uint8_t nType = pEvent->response_type & 0x7F;
                if (nType == XCB_CREATE_NOTIFY)
                {
                    const auto* pCreate = reinterpret_cast<xcb_create_notify_event_t*>(pEvent);
                    if (pCreate->parent == root && !pCreate->override_redirect)
                    {
                        // Errors for a window already gone arrive as events
                        // of type 0 and are passed over.
                        const uint32_t nWatch = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                        xcb_change_window_attributes(m_pConnection, pCreate->window, XCB_CW_EVENT_MASK, &nWatch);
                        xcb_damage_create(m_pConnection, xcb_generate_id(m_pConnection), pCreate->window,
                                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                        xcb_flush(m_pConnection);
                        candidates.insert(pCreate->window);
                    }
                }
                else if (nType == XCB_MAP_NOTIFY && window == XCB_WINDOW_NONE)
                {
                    const auto* pMap = reinterpret_cast<xcb_map_notify_event_t*>(pEvent);
                    const double dNow = Now();
                    if (!pMap->override_redirect && candidates.count(pMap->window) &&
                        WindowPid(m_pConnection, pMap->window, atomPid) == static_cast<uint32_t>(m_pid))
                    {
                        window = pMap->window;
                        dMapped = dNow;
                    }
                }
                else if (nType == nDamageNotify && window != XCB_WINDOW_NONE &&
                         reinterpret_cast<xcb_damage_notify_event_t*>(pEvent)->drawable == window)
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
            int nStatus = 0;
            if (waitpid(m_pid, &nStatus, WNOHANG) == m_pid)
            {
                m_pid = 0;
                g_pidProgram = 0;
                // How it ended tells a crash from a refusal to start.
                char szWhat[96];
                if (WIFSIGNALED(nStatus))
                    std::snprintf(szWhat, sizeof szWhat, "the program ended before it showed a window (signal %d)",
                                  WTERMSIG(nStatus));
                else
                    std::snprintf(szWhat, sizeof szWhat, "the program ended before it showed a window (status %d)",
                                  WEXITSTATUS(nStatus));
                return Fail(szWhat);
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
