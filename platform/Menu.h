// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CMenu: a dialog's system menu. Linux window managers keep their window menu
// to themselves, so each dialog has a menu of its own, opened by a right-click
// on the dialog's background, by Shift+F10 or the Menu key on a button or the
// dialog itself, or by Alt+Space where the window manager lets it through. It
// starts with the standard Close item; every choice reaches the dialog's
// OnSysCommand.
#pragma once

#include <string>
#include <vector>

#include "platform/Afx.h"

class QPoint;
class QWidget;

enum : UINT
{
    MF_STRING = 0x0000,
    MF_SEPARATOR = 0x0800,
};

class CMenu
{
public:
    // The standard items: Close (AFX_IDS_SCCLOSE).
    CMenu();

    // Items appended later follow the standard ones.
    void AppendMenu(UINT nFlags, UINT nIDNewItem = 0, const std::string& strNewItem = {});

    struct ITEM
    {
        UINT nFlags;
        UINT nID;
        std::string strText; // UTF-8; "&" marks the mnemonic
    };
    const std::vector<ITEM>& GetItems() const { return m_items; }

    // Shows the menu at ptGlobal over pParent and returns the chosen item's
    // id, or 0 when the menu was closed without a choice. Opened from the
    // keyboard, it starts with its first item selected, so the arrows go on
    // from there and a screen reader says where the user is.
    UINT TrackPopupMenu(const QPoint& ptGlobal, QWidget* pParent, bool bFromKeyboard = false) const;

private:
    std::vector<ITEM> m_items;
};
