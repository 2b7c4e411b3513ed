// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/Menu.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "platform/Resources.h"


CMenu::CMenu() : m_items { { MF_STRING, SC_CLOSE, AfxLoadString(AFX_IDS_SCCLOSE) } }
{
}

void CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, const std::string& strNewItem)
{
    m_items.push_back({ nFlags, nIDNewItem, strNewItem });
}

UINT CMenu::TrackPopupMenu(const QPoint& ptGlobal, QWidget* pParent, bool bFromKeyboard) const
{
    QMenu menu(pParent);
    QAction* pFirst = nullptr;
    for (const ITEM& item : m_items)
    {
        if (item.nFlags & MF_SEPARATOR)
            menu.addSeparator();
        else
        {
            QAction* pAction = menu.addAction(QString::fromStdString(item.strText));
            pAction->setData(item.nID);
            if (!pFirst)
                pFirst = pAction;
        }
    }
    // Selected once the menu is up, so that the selection is reported as the
    // menu's own and not before the menu exists.
    if (bFromKeyboard && pFirst)
        QTimer::singleShot(0, &menu, [&menu, pFirst] {
            if (menu.isVisible() && !menu.activeAction())
                menu.setActiveAction(pFirst);
        });
    const QAction* pChosen = menu.exec(ptGlobal);
    return pChosen ? pChosen->data().toUInt() : 0;
}
