// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/Menu.h"

#include <QAction>
#include <QMenu>

#include "platform/Text.h"

void CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, const std::string& strNewItem)
{
    m_items.push_back({ nFlags, nIDNewItem, strNewItem });
}

UINT CMenu::TrackPopupMenu(const QPoint& ptGlobal, QWidget* pParent) const
{
    QMenu menu(pParent);
    for (const ITEM& item : m_items)
    {
        if (item.nFlags & MF_SEPARATOR)
            menu.addSeparator();
        else
            menu.addAction(AfxToQString(item.strText))->setData(item.nID);
    }
    const QAction* pChosen = menu.exec(ptGlobal);
    return pChosen ? pChosen->data().toUInt() : 0;
}
