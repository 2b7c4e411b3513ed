// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/Dialog.h"

#include <algorithm>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

#include "platform/Announce.h"
#include "platform/Controls.h"
#include "platform/DataExchange.h"
#include "platform/DialogUnits.h"
#include "platform/DialogWindow.h"
#include "platform/edit/Edit.h"
#include "platform/Focus.h"
#include "platform/ListBox.h"
#include "platform/Menu.h"
#include "platform/Resources.h"
#include "platform/WinApp.h"

namespace
{
// A dialog made without a parent is owned by the window the user is in, so
// a dialog opened from the main window stays over it.
QWidget* OwnerWindow(const CDialog& dlg)
{
    if (QWidget* pModal = QApplication::activeModalWidget())
        return pModal;
    if (QWidget* pActive = QApplication::activeWindow())
        return pActive;
    // The last choice is the main window, unless dlg is that window itself: it can't own itself,
    // so it gets no owner at all.
    const CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd && pApp->m_pMainWnd != &dlg)
        return pApp->m_pMainWnd->GetSafeHwnd();
    return nullptr;
}
} // namespace

// Only the id and the parent are recorded. The template is looked up in DoModal or Create, so a
// missing one shows there as -1 or false.
CDialog::CDialog(UINT nIDTemplate, CDialog* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    // Not inside one of the window's handlers: it goes at once.
    if (m_bModeless && m_pWnd)
    {
        // Only a modeless window is on the heap; a modal one lives on DoModal's stack and must not
        // be deleted here. Detach keeps the window's destructor from calling OnWindowGone on a
        // dialog that is itself being destroyed.
        CDialogWindow* pWnd = m_pWnd;
        m_pWnd = nullptr;
        pWnd->Detach();
        delete pWnd;
    }
}

bool CDialog::Create(CDialog* pParentWnd)
{
    const DLGTEMPLATE* pTemplate = AfxFindDialogTemplate(m_nIDHelp);
    if (!pTemplate || m_pWnd)
        return false;
    m_pParentWnd = pParentWnd;
    InitWindow(new CDialogWindow(*this, *pTemplate, pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr), *pTemplate,
               true);
    // The result is still true, so a caller can't take true to mean that a window exists.
    if (!m_pWnd) // ended in OnInitDialog
        return true;
    m_pWnd->show();
    SetForegroundWindow();
    return true;
}

void CDialog::InitWindow(CDialogWindow* pWnd, const DLGTEMPLATE& dlgTemplate, bool bModeless)
{
    // All of this must be in place before OnInitDialog runs: overrides reach the controls through
    // m_pWnd, EndDialog picks its way by m_bModeless, and m_bEnded may still be true from an
    // earlier run.
    m_bModeless = bModeless;
    m_pWnd = pWnd;
    if (dlgTemplate.dwStyle & WS_SYSMENU)
        m_pSysMenu = std::make_unique<CMenu>();
    m_bEnded = false;
    // Unless OnInitDialog set the focus itself, or ended a modeless dialog.
    if (OnInitDialog() && m_pWnd)
        m_pWnd->FocusFirstTabStop();
}

void CDialog::DestroyWindow()
{
    if (!m_bModeless || !m_pWnd)
        return;
    CDialogWindow* pWnd = m_pWnd;
    // Asked before hide(), after which the window would no longer be the active one.
    const bool bActive = pWnd->isActiveWindow();
    // From here m_pWnd is null, so a second DestroyWindow does nothing and Create can make a new
    // window while the old one still waits for deleteLater.
    OnWindowGone(pWnd);
    pWnd->Detach();
    pWnd->hide();
    // The window it was opened over takes the focus back, as after a modal
    // box: without a window manager nobody else gives it.
    if (bActive && m_pParentWnd)
        AfxRestoreFocus(m_pParentWnd->GetSafeHwnd());
    // Later: this may run inside one of the window's own handlers.
    pWnd->deleteLater();
}

void CDialog::OnWindowGone(CDialogWindow* pWnd)
{
    // DoModal calls this for its window, and then the window's destructor calls it again; the
    // second call finds m_pWnd null and stops here.
    if (pWnd != m_pWnd)
        return;
    m_pWnd = nullptr;
    m_pSysMenu.reset();
    // The fields went with the window; a new window's may sit where they were.
    m_exchanged.clear();
}

void CDialog::MoveBeside(const CDialog& other)
{
    const QWidget* pOther = other.GetSafeHwnd();
    if (!m_pWnd || !pOther || !pOther->screen())
        return;
    // The frames as the window manager drew them; before this window is
    // shown its frame is its client area, and the gap leaves room for it.
    constexpr int kGap = 8;
    const QRect rcOther = pOther->frameGeometry();
    const QRect rcScreen = pOther->screen()->availableGeometry();
    const QSize size = m_pWnd->frameGeometry().size();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. A window taller than the screen thus starts at the screen's top.
    const int nTop = std::clamp(rcOther.top(), rcScreen.top(), std::max(rcScreen.top(), rcScreen.bottom() - size.height()));
    // Example, on a screen with x from 0 to 1919: other spans 600 to 1199 and this window is 500
    // wide. The room on the right is 720, at least 508, so nLeft is 1207. With other at 1200 to
    // 1799 the right has 120 and the left 1200, so nLeft is 1200 - 8 - 500 = 692.
    const int nRoomRight = rcScreen.right() - rcOther.right();
    const int nRoomLeft = rcOther.left() - rcScreen.left();
    const bool bFitsRight = nRoomRight >= kGap + size.width();
    const bool bFitsLeft = nRoomLeft >= kGap + size.width();
    // Without room on either side, on the roomier one against the screen's
    // edge: it covers less of other than over its middle.
    int nLeft = 0;
    if (bFitsRight || (!bFitsLeft && nRoomRight >= nRoomLeft))
        nLeft = std::min(rcOther.right() + kGap, rcScreen.right() + 1 - size.width());
    else
        nLeft = rcOther.left() - kGap - size.width();
    // On the left side nLeft can fall outside the screen when the room is too small; the window
    // then starts at the screen's left edge and covers part of other.
    m_pWnd->move(std::max(nLeft, rcScreen.left()), nTop);
}

void CDialog::SetForegroundWindow()
{
    if (!m_pWnd)
        return;
    m_pWnd->show();
    m_pWnd->raise();
    m_pWnd->activateWindow();
}

INT_PTR CDialog::DoModal()
{
    const DLGTEMPLATE* pTemplate = AfxFindDialogTemplate(m_nIDHelp);
    if (!pTemplate)
        return -1;
    QWidget* pOwner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : OwnerWindow(*this);
    const QPointer<QWidget> pOwnerAlive(pOwner);
    CDialogWindow wnd(*this, *pTemplate, pOwner);
    // A result left from an earlier run must not be returned by this one.
    m_nModalResult = IDCANCEL;
    InitWindow(&wnd, *pTemplate, false);
    // EndDialog during OnInitDialog ends the dialog before it is shown.
    const int nResult = m_bEnded ? m_nModalResult : wnd.exec();
    AfxRestoreFocus(pOwnerAlive);

    OnWindowGone(&wnd);
    // The icons last for one run: a dialog shown again has to set them again, for instance in
    // OnInitDialog.
    m_hIconBig = m_hIconSmall = nullptr;
    return nResult;
}

void CDialog::EndDialog(int nResult)
{
    // Set first, as DoModal reads both fields when OnInitDialog ends the dialog before exec has
    // started.
    m_bEnded = true;
    m_nModalResult = nResult;
    if (m_bModeless)
        DestroyWindow();
    else if (m_pWnd)
        m_pWnd->EndModal(nResult);
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return true;
}

CDialog::EXCHANGEDTEXT& CDialog::ExchangedText(int nIDC)
{
    // One record per control. The reference points into the vector, so it holds only until a call
    // with a new nIDC adds a record, or the window goes.
    for (EXCHANGEDTEXT& exchanged : m_exchanged)
        if (exchanged.nIDC == nIDC)
            return exchanged;
    EXCHANGEDTEXT& exchanged = m_exchanged.emplace_back();
    exchanged.nIDC = nIDC;
    return exchanged;
}

QWidget* CDialog::GetSafeHwnd() const
{
    return m_pWnd;
}

QWidget* CDialog::GetDlgItem(int nID) const
{
    // IDC_STATIC never finds a control, and of several controls with the same id the first in
    // template order is returned.
    return m_pWnd ? m_pWnd->GetItem(nID) : nullptr;
}

CEdit* CDialog::GetEditCtrl(int nID) const
{
    return qobject_cast<CEdit*>(GetDlgItem(nID));
}

CListBox* CDialog::GetListBox(int nID) const
{
    return qobject_cast<CListBox*>(GetDlgItem(nID));
}

void CDialog::SetDlgItemText(int nID, std::string_view strText)
{
    // The text is set as given: "&&" shows as two characters here, while a template's caption
    // would show one.
    if (auto* pLabel = qobject_cast<QLabel*>(GetDlgItem(nID)))
        pLabel->setText(QString::fromUtf8(strText.data(), static_cast<qsizetype>(strText.size())));
}

void CDialog::ShowDlgItem(int nID, bool bShow)
{
    if (QWidget* pItem = GetDlgItem(nID))
        pItem->setVisible(bShow);
}

void CDialog::MoveDlgItem(int nID, int x, int y, int cx, int cy)
{
    if (QWidget* pItem = GetDlgItem(nID))
        pItem->setGeometry(AfxMapDialogRect(x, y, cx, cy, m_pWnd->GetBaseUnits()));
}

std::string CDialog::GetDlgItemText(int nID, size_t nMaxChars, std::string_view strCut) const
{
    const CEdit* pEdit = GetEditCtrl(nID);
    if (!pEdit)
        return {};
    const QString& strText = pEdit->GetWindowText();
    // The minimum is taken before the cast, so a huge nMaxChars can't turn negative. The limit
    // counts UTF-16 units, not UTF-8 bytes, and strCut comes on top of it: "abcdef" with 4 and
    // "..." gives "abcd...".
    const auto nMax = static_cast<qsizetype>(std::min<size_t>(nMaxChars, static_cast<size_t>(strText.size())));
    std::string str = QStringView(strText).first(nMax).toUtf8().toStdString();
    if (nMax < strText.size())
        str += strCut;
    return str;
}

void CDialog::ReplaceDlgItemText(int nID, std::string_view strText)
{
    CEdit* pEdit = GetEditCtrl(nID);
    if (!pEdit)
        return;
    pEdit->SetSel(0, static_cast<size_t>(pEdit->GetWindowText().size()));
    // UTF-8, unlike the Windows-1252 members of DDX_Text: a member with bytes above 127 would be
    // misread here.
    pEdit->ReplaceSel(QString::fromUtf8(strText.data(), static_cast<qsizetype>(strText.size())));
}

void CDialog::SetDlgItemPasteHandler(int nID, std::function<bool(std::string_view strText)> fn)
{
    if (CEdit* pEdit = GetEditCtrl(nID))
        pEdit->SetPasteHandler([fn = std::move(fn)](const QString& strText) {
            // The view points into this array, which ends with the call, so fn must copy what it
            // wants to keep.
            const QByteArray strUtf8 = strText.toUtf8();
            return fn(std::string_view(strUtf8.constData(), static_cast<size_t>(strUtf8.size())));
        });
}

bool CDialog::IsFocused(int nID) const
{
    const QWidget* pItem = GetDlgItem(nID);
    return pItem && pItem->hasFocus();
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck)
{
    if (auto* pButton = qobject_cast<CCheckPushButton*>(GetDlgItem(nIDButton)))
        pButton->SetCheck(nCheck == BST_CHECKED);
}

UINT CDialog::IsDlgButtonChecked(int nIDButton) const
{
    const auto* pButton = qobject_cast<const CCheckPushButton*>(GetDlgItem(nIDButton));
    return pButton && pButton->GetCheck() ? BST_CHECKED : BST_UNCHECKED;
}

void CDialog::Announce(std::string_view strText)
{
    AfxAnnounce(m_pWnd, strText);
}

CMenu* CDialog::GetSystemMenu(bool bRevert)
{
    if (!m_pSysMenu)
        return nullptr;
    if (bRevert)
    {
        // This destroys the old menu, so pointers from earlier calls are no longer valid. The new
        // one is fetched by a call with bRevert false.
        m_pSysMenu = std::make_unique<CMenu>();
        return nullptr;
    }
    return m_pSysMenu.get();
}

void CDialog::SetIcon(HICON hIcon, bool bBigIcon)
{
    (bBigIcon ? m_hIconBig : m_hIconSmall) = hIcon;
    ApplyIcons();
}

void CDialog::ApplyIcons()
{
    if (!m_pWnd)
        return;
    // The window manager picks a size from one icon: the large icon's big
    // images and the small icon's small ones.
    const QIcon icon = AfxWindowIcon(m_hIconBig, m_hIconSmall);
    m_pWnd->setWindowIcon(icon);
}

void CDialog::SendCommand(UINT nID)
{
    if (OnCmdMsg(nID))
        return;
    if (CWinApp* pApp = AfxGetApp())
        pApp->OnCmdMsg(nID);
}

void CDialog::SetAccelerator(std::string_view strKey, std::function<void()> fn)
{
    if (!m_pWnd)
        return;
    // PortableText reads "Ctrl+H" alike in every interface language. The shortcut is a child of
    // the window and goes with it, so each new window needs its own.
    const QKeySequence keys(QString::fromUtf8(strKey.data(), static_cast<qsizetype>(strKey.size())),
                            QKeySequence::PortableText);
    auto* pShortcut = new QShortcut(keys, m_pWnd, std::move(fn), Qt::WindowShortcut);
    pShortcut->setAutoRepeat(false);
}

void CDialog::SetCommandHandler(UINT nID, std::function<void()> fn)
{
    // An id has one entry, and the entries outlive the window. An empty fn hands the command back
    // to the command map, as OnCmdMsg passes over empty handlers.
    for (auto& handler : m_commandHandlers)
        if (handler.first == nID)
        {
            handler.second = std::move(fn);
            return;
        }
    m_commandHandlers.emplace_back(nID, std::move(fn));
}

bool CDialog::OnCmdMsg(UINT nID)
{
    for (const auto& handler : m_commandHandlers)
        if (handler.first == nID && handler.second)
        {
            // A copy: the handler may replace itself.
            const std::function<void()> fn = handler.second;
            // fn may also add handlers and so move the vector, which is why the loop is left right
            // after it.
            fn();
            return true;
        }
    static constexpr COMMANDENTRY<CDialog> kCommandMap[] = {
        { IDOK, IDOK, &CDialog::OnOK },
        { IDCANCEL, IDCANCEL, &CDialog::OnCancel },
    };
    // The entries name virtual methods, so an override of OnOK or OnCancel is the one that runs.
    return DispatchCommand<CDialog>(*this, kCommandMap, nID);
}

bool CDialog::OnInitDialog()
{
    // An override that neither calls this one nor UpdateData(false) leaves the controls without
    // the members' values.
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

void CDialog::OnOK()
{
    // Must come before EndDialog, which destroys a modeless dialog's window and with it the fields
    // to read.
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    // Without UpdateData(true) the members keep their values from before the edits.
    EndDialog(IDCANCEL);
}

void CDialog::OnSysCommand(UINT nID, LPARAM)
{
    // The low four bits are dropped before comparing: 0xF063 counts as 0xF060, SC_CLOSE. Going
    // through SendCommand lets a handler set for IDCANCEL run ahead of OnCancel.
    if ((nID & 0xFFF0) == SC_CLOSE)
        SendCommand(IDCANCEL);
}

CDialog* AfxGetFocusDialog()
{
    QWidget* pWindow = QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr;
    if (!pWindow)
        pWindow = QApplication::activeWindow();
    // When the focus is in a window that is not a dialog the answer is nullptr; the active window
    // is asked only when no control has the focus.
    auto* pDialogWindow = dynamic_cast<CDialogWindow*>(pWindow);
    return pDialogWindow ? &pDialogWindow->GetDialog() : nullptr;
}
