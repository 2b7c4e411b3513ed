// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Commands by id: a click on a control, a key such as F1 (ID_HELP) or a
// system-menu choice becomes a command id, which goes to the first object
// whose command map holds a handler for it. A dialog passes what it does not
// handle on to the application.
#pragma once

#include <span>

#include "platform/Afx.h"

class CCmdTarget
{
public:
    virtual ~CCmdTarget() = default;

    // Runs this object's handler for nID; false when it has none.
    virtual bool OnCmdMsg(UINT nID);
};

// One row of a command map: the handler of the ids nFirstID to nLastID.
template <class T>
struct COMMANDENTRY
{
    UINT nFirstID;
    UINT nLastID;
    void (T::*pfn)();
};

// Runs the first row of map that covers nID; false when none does.
template <class T>
bool DispatchCommand(T& target, std::span<const COMMANDENTRY<T>> map, UINT nID)
{
    for (const COMMANDENTRY<T>& entry : map)
    {
        if (nID < entry.nFirstID || nID > entry.nLastID)
            continue;
        (target.*entry.pfn)();
        return true;
    }
    return false;
}
