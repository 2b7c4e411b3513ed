// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CListBox: a dialog's list of lines (CK_LISTBOX). Shift and Ctrl with the
// arrows or the mouse select several lines. Each line may be read to a
// screen reader as a text of its own. A double-click on a line and the
// standard keys a program asks for (Delete, Copy) go to the program's
// handlers; Enter and Esc stay the dialog's, as in any dialog.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QKeySequence>
#include <QList>
#include <QListWidget>
#include <QString>

class CListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit CListBox(QWidget* pParent);

    struct LINE
    {
        QString strText;
        QString strSpoken; // what a screen reader says; empty: the text
    };
    // Appends the lines at the end.
    void AddLines(const QList<LINE>& lines);
    void RemoveAll();
    // Takes out the rows, given in any order.
    void RemoveRows(QList<int> rows);

    // The selected rows, from the top.
    QList<int> GetSelectedRows() const;
    // Selects row nRow alone, makes it the current one and shows it.
    void SelectOnly(int nRow);

    // fn(row) on a double-click on a line.
    void SetDoubleClickHandler(std::function<void(int nRow)> fn);
    // fn in place of what the list itself does for key.
    void SetKeyHandler(QKeySequence::StandardKey key, std::function<void()> fn);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    std::vector<std::pair<QKeySequence::StandardKey, std::function<void()>>> m_keyHandlers;
    std::function<void(int)> m_doubleClickHandler;
};
