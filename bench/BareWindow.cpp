// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic-bench-xcb-window: the cheapest window there is, for telling what
// the start-up measurement itself costs. It maps a window and on its first
// Expose prints "drawn <CLOCK_MONOTONIC ms>", fills the window, and waits
// to be killed. bench/startup --calibrate compares that time with the one
// at which the probe saw the drawing.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <unistd.h>
#include <xcb/xcb.h>

int main()
{
    xcb_connection_t* pConnection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(pConnection))
        return 1;
    xcb_screen_t* pScreen = xcb_setup_roots_iterator(xcb_get_setup(pConnection)).data;

    // No background: the server draws nothing on its own when it maps.
    const xcb_window_t window = xcb_generate_id(pConnection);
    const uint32_t nEvents = XCB_EVENT_MASK_EXPOSURE;
    xcb_create_window(pConnection, XCB_COPY_FROM_PARENT, window, pScreen->root, 0, 0, 224, 211, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, pScreen->root_visual, XCB_CW_EVENT_MASK, &nEvents);
    const xcb_gcontext_t gc = xcb_generate_id(pConnection);
    const uint32_t nForeground = pScreen->white_pixel;
    xcb_create_gc(pConnection, gc, window, XCB_GC_FOREGROUND, &nForeground);
    xcb_map_window(pConnection, window);
    xcb_flush(pConnection);

    while (xcb_generic_event_t* pEvent = xcb_wait_for_event(pConnection))
    {
        const bool bExpose = (pEvent->response_type & 0x7F) == XCB_EXPOSE;
        free(pEvent);
        if (!bExpose)
            continue;
        // The time is taken and printed before the fill goes out, so it
        // is there when the probe sees the drawing and kills the window.
        timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::printf("drawn %.3f\n", static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6);
        std::fflush(stdout);
        const xcb_rectangle_t all = { 0, 0, 224, 211 };
        xcb_poly_fill_rectangle(pConnection, window, gc, 1, &all);
        xcb_flush(pConnection);
        break;
    }
    pause();
    return 0;
}
