// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/ListBox.h"

#include <algorithm>

#include <QKeyEvent>

// Builds a dialog's multi-selection list on Qt's list widget and routes double-clicks and chosen
// keys to stored callbacks. The double-click signal is connected once and the callback is looked
// up when it fires, so it can be set or replaced at any time. Rows are plain positions: numbers
// got from GetSelectedRows go stale once RemoveRows has taken lines out.
CListBox::CListBox(QWidget* pParent) : QListWidget(pParent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // One line each: a thousand lines are laid out as one.
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideRight);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* pItem) {
        if (m_doubleClickHandler)
            m_doubleClickHandler(row(pItem));
    });
}

void CListBox::AddLines(const QList<LINE>& lines)
{
    for (const LINE& line : lines)
    {
        auto* pItem = new QListWidgetItem(line.strText);
        if (!line.strSpoken.isEmpty())
            pItem->setData(Qt::AccessibleTextRole, line.strSpoken);
        addItem(pItem);
    }
}

void CListBox::RemoveAll()
{
    clear();
}

void CListBox::RemoveRows(QList<int> rows)
{
    // From the bottom, so that the rows still to go keep their numbers.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // Duplicates go first, or a second removal of the same number would take the line that moved
    // up: 2, 5, 2 becomes 5, 2.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int nRow : rows)
        delete takeItem(nRow);
}

QList<int> CListBox::GetSelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CListBox::SelectOnly(int nRow)
{
    if (nRow < 0 || nRow >= count())
        return;
    setCurrentRow(nRow, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(nRow));
}

void CListBox::SetDoubleClickHandler(std::function<void(int nRow)> fn)
{
    m_doubleClickHandler = std::move(fn);
}

void CListBox::SetKeyHandler(QKeySequence::StandardKey key, std::function<void()> fn)
{
    m_keyHandlers.emplace_back(key, std::move(fn));
}

void CListBox::keyPressEvent(QKeyEvent* pEvent)
{
    // Tried in the order added, so the first handler for a key wins. The loop ends there, as the
    // handler may have changed the vector under it.
    for (const auto& [key, fn] : m_keyHandlers)
        if (pEvent->matches(key))
        {
            // A copy: the handler may change the handlers.
            const std::function<void()> handler = fn;
            handler();
            pEvent->accept();
            return;
        }
    QListWidget::keyPressEvent(pEvent);
}
