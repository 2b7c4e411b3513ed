// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CDialog: a modal dialog built from a dialog template in the resource
// table. DoModal makes the window, calls OnInitDialog, runs until EndDialog
// and destroys the window again; the CDialog object outlives it, so members
// pulled by UpdateData(true) can be read after DoModal returns.
//
// The window behaves as a dialog manager would: Enter presses the focused
// push button, or the default button when no push button has the focus; Esc
// and the close button end the dialog as Cancel; Tab follows the template
// order; F1 (without Shift, Ctrl or Alt) sends ID_HELP; a right-click on the
// background, Shift+F10 or the Menu key on a button or the dialog, or
// Alt+Space opens the system menu. A window of fixed size refuses full screen
// and maximised, and the window a modal box was opened from gets the focus
// back when the box closes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Afx.h"
#include "platform/CmdTarget.h"
#include "platform/Icon.h"

class CDataExchange;
class CDialogWindow;
class CEdit;
class CListBox;
class CMenu;
struct DLGTEMPLATE;
class QWidget;

class CDialog : public CCmdTarget
{
public:
    explicit CDialog(UINT nIDTemplate, CDialog* pParentWnd = nullptr);
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // The value given to EndDialog: IDOK or IDCANCEL for the standard ways
    // out; -1 when the template is missing.
    virtual INT_PTR DoModal();
    // Ends a modal dialog; a modeless one's window is destroyed.
    void EndDialog(int nResult);

    // A modeless dialog: makes the window over pParentWnd's (it stays over
    // it and is gone with it), calls OnInitDialog and shows it. False when
    // the template is missing or the window exists already.
    bool Create(CDialog* pParentWnd);
    // Hides the modeless dialog's window and destroys it; the dialog object
    // stays, and Create makes a new window.
    void DestroyWindow();
    // Raises the window over the others and gives it the focus.
    void SetForegroundWindow();
    // Moves the window next to other's: on its right where the screen has
    // room, else on its left, else on the roomier side against the screen's
    // edge.
    void MoveBeside(const CDialog& other);

    // true: each control's data into its member; false: members into controls.
    bool UpdateData(bool bSaveAndValidate = true);

    // The dialog given as the parent, or nullptr.
    CDialog* GetParent() const { return m_pParentWnd; }

    // While the window exists: the window, and its control nID; else nullptr.
    QWidget* GetSafeHwnd() const;
    QWidget* GetDlgItem(int nID) const;

    // The edit control nID, or nullptr when there is none.
    CEdit* GetEditCtrl(int nID) const;
    // The list box nID, or nullptr when there is none.
    CListBox* GetListBox(int nID) const;

    // The text of static control nID (UTF-8), as it is to be shown.
    void SetDlgItemText(int nID, std::string_view strText);
    // Shows or hides control nID.
    void ShowDlgItem(int nID, bool bShow);
    // Places control nID at x, y with size cx, cy, in dialog units.
    void MoveDlgItem(int nID, int x, int y, int cx, int cy);
    // Whether control nID has the focus.
    bool IsFocused(int nID) const;

    // The checked state of a button made with BS_CHECKSTATE; BST_UNCHECKED
    // for any other control.
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;

    // The text of edit control nID in UTF-8: at most nMaxChars characters,
    // and strCut after them when the text goes on.
    std::string GetDlgItemText(int nID, size_t nMaxChars, std::string_view strCut = {}) const;

    // Replaces the whole text of edit control nID with strText (UTF-8) as
    // the user's paste would: through the field's input filter, and one
    // undo in the field takes it back.
    void ReplaceDlgItemText(int nID, std::string_view strText);

    // Edit control nID's paste handler (CEdit::SetPasteHandler), given the
    // pasted text in UTF-8.
    void SetDlgItemPasteHandler(int nID, std::function<bool(std::string_view strText)> fn);

    // Tells a screen reader strText (UTF-8), for a change it would not
    // otherwise hear of; nothing shows on the screen.
    void Announce(std::string_view strText);

    // The window's system menu, or nullptr when its template has none (or the
    // window does not exist). bRevert puts back the standard menu.
    CMenu* GetSystemMenu(bool bRevert);

    void SetIcon(HICON hIcon, bool bBigIcon);

    // While the window exists, fn runs for strKey ("Ctrl+H") wherever the
    // focus is in the window, unless the focused control takes that key.
    void SetAccelerator(std::string_view strKey, std::function<void()> fn);

    // Makes fn the handler of command nID (a click on control nID), ahead of
    // the command map; a window gives each of a table's buttons its own.
    void SetCommandHandler(UINT nID, std::function<void()> fn);

    // Sends command nID to this dialog's command map, and on to the
    // application's when the dialog has no handler for it.
    void SendCommand(UINT nID);

    bool OnCmdMsg(UINT nID) override;

    // The template id; help contexts are counted from it.
    UINT m_nIDHelp;

protected:
    // Called once the controls exist, before the window shows. Returning true
    // puts the focus on the first control with a tab stop.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();
    // Every choice from the system menu and the close button.
    virtual void OnSysCommand(UINT nID, LPARAM lParam);

private:
    friend class CDialogWindow;
    friend void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value);
    void ApplyIcons();
    // pWnd becomes the window, and OnInitDialog runs on it.
    void InitWindow(CDialogWindow* pWnd, const DLGTEMPLATE& dlgTemplate, bool bModeless);
    // pWnd is being destroyed by its owner.
    void OnWindowGone(CDialogWindow* pWnd);

    // What DDX_Text left of one field at its last exchange: the field's
    // change count then, and the member's text then, which the field reads
    // as, and shows exactly when bShownAsIs (a pulled character the code
    // page lacks reads as "?"). Kept for the window's life, as its controls.
    struct EXCHANGEDTEXT
    {
        int nIDC = 0;
        const CEdit* pEdit = nullptr;
        uint64_t nChanges = 0;
        std::string strText;
        bool bShownAsIs = false;
    };
    EXCHANGEDTEXT& ExchangedText(int nIDC);
    std::vector<EXCHANGEDTEXT> m_exchanged;

    CDialog* m_pParentWnd;
    CDialogWindow* m_pWnd = nullptr;
    std::unique_ptr<CMenu> m_pSysMenu;
    std::vector<std::pair<UINT, std::function<void()>>> m_commandHandlers;
    HICON m_hIconBig = nullptr;
    HICON m_hIconSmall = nullptr;
    bool m_bEnded = false;
    bool m_bModeless = false;
    int m_nModalResult = IDCANCEL;
};

// The dialog whose window holds the focus, or else is active; nullptr if none.
CDialog* AfxGetFocusDialog();
