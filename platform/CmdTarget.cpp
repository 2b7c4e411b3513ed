// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/CmdTarget.h"

bool CCmdTarget::OnCmdMsg(UINT)
{
    return false;
}
