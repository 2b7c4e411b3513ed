// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
#include "platform/FontWarmup.h"

#include <thread>

#include <fontconfig/fontconfig.h>

namespace
{
// Must be joined before static destruction: a std::thread still joinable when destroyed ends the
// program through std::terminate.
std::thread g_warmup;
}

void AfxStartFontWarmup()
{
    if (!g_warmup.joinable())
        g_warmup = std::thread([] { FcInit(); });
}

void AfxFinishFontWarmup()
{
    if (g_warmup.joinable())
        g_warmup.join();
}
