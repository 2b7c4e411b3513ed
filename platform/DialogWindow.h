// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CDialogWindow: the Qt window of a running CDialog, built from its template.
// It turns clicks, keys, the close button and the system menu into the
// dialog's commands; it holds no state of the program's own. It and CDialog
// call each other on purpose, the dialog making and ending its window and
// the window handing back what happens in it: they are one thing, split at
// the toolkit's edge.
#pragma once

#include <vector>

#include <QDialog>

#include "platform/DialogUnits.h"
#include "platform/Resources.h"

class CDialog;
class QPushButton;

class CDialogWindow : public QDialog
{
public:
    CDialogWindow(CDialog& dlg, const DLGTEMPLATE& dlgTemplate, QWidget* pParent);
    // Tells the dialog that its window is gone, unless it let go first.
    ~CDialogWindow() override;

    // The dialog no longer hears of this window (it is being deleted later).
    void Detach() { m_bDetached = true; }

    CDialog& GetDialog() const { return m_dlg; }
    QWidget* GetItem(int nID) const;
    DIALOGBASEUNITS GetBaseUnits() const { return m_units; }

    // The first enabled control with a tab stop takes the focus.
    void FocusFirstTabStop();

    // At ptLocal, or at the top-left of the window when null. From the
    // keyboard its first item is selected.
    void ShowSystemMenu(const QPoint* pptLocal, bool bFromKeyboard);

    // Ends the event loop that exec() runs, with nResult.
    void EndModal(int nResult) { QDialog::done(nResult); }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    // QDialog's own ways out go through the commands as well.
    void accept() override;
    void reject() override;

private:
    // strCaption: the item's caption as shown, in the user's language.
    QWidget* CreateControl(const DLGITEMTEMPLATE& item, const QString& strCaption);
    bool HandleDialogKey(const QKeyEvent& event);
    void SendKeyboardContextMenu();
    void PressDefaultButton();

    CDialog& m_dlg;
    DIALOGBASEUNITS m_units;
    struct ITEM
    {
        int nID;
        QWidget* pWidget;
        DWORD dwStyle;
    };
    std::vector<ITEM> m_items; // template order
    QPushButton* m_pDefaultButton = nullptr;
    bool m_bDetached = false;
};
