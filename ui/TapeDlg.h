// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CTapeDlg: the tape window, a modeless window over the calculator's. It
// lists the tape's entries oldest first, the newest in view, and adds each
// new one as it is recorded. Enter or a double-click gives an entry's result
// to the calculator, Delete takes the selected entries off the tape, Ctrl+C
// and "Copy as CSV" copy them, "Clear History" empties the tape once the
// user says yes. Esc and "Close" close this window only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Tape.h"
#include "platform/Dialog.h"
#include "platform/ListBox.h"
#include "ui/WindowTape.h"

class CTapeDlg : public CDialog
{
public:
    // recall is given the pair of an entry's result.
    CTapeDlg(CWindowTape& tape, std::function<void(const CTapePair& result)> recall);
    ~CTapeDlg() override;

    // Opens the window over pParent, or raises the open one.
    void Open(CDialog* pParent);

    // What the list shows of an entry, and what a screen reader says of it:
    // "12.5 plus or minus 0.3 times 4 plus or minus 0 equals 50.0 plus or
    // minus 1.2", in the user's language.
    static CListBox::LINE EntryLine(const CTapeEntry& entry);

protected:
    bool OnInitDialog() override;
    // Enter on the list: the current entry's result to the calculator.
    void OnOK() override;
    void OnCancel() override;

private:
    struct ROW
    {
        CTapeEntry entry;
        QByteArray line; // the store's line; empty until needed for one recorded here
    };

    void OnLoaded(const QList<QByteArray>& lines);
    void OnEntry(const CTapeEntry& entry);
    void AddRows(std::vector<ROW> rows);
    void ShowNotice();
    void FitListToNotice(bool bNotice);
    void Recall(int nRow);
    void OnDelete();
    void OnCopy();
    void OnCopyCsv();
    void OnClear();
    // The selected rows; all of them when none is and bAllWhenNone.
    QList<int> Chosen(bool bAllWhenNone) const;
    CListBox* List() const;

    CWindowTape& m_tape;
    std::function<void(const CTapePair&)> m_recall;
    std::vector<ROW> m_rows;
    // Until the store's lines come, entries recorded meanwhile wait here:
    // they follow the lines the store sends.
    bool m_bLoading = false;
    std::vector<ROW> m_waiting;
};
