// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/DialogWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/edit/Edit.h"
#include "platform/Icon.h"
#include "platform/ListBox.h"
#include "platform/Menu.h"
#include "platform/Translations.h"

namespace
{
// A static text without SS_NOPREFIX shows "&&" as "&" and drops a lone "&",
// which only marks a mnemonic.
QString StaticText(const QString& strText, DWORD dwStyle)
{
    if (dwStyle & SS_NOPREFIX)
        return strText;
    QString strShown;
    strShown.reserve(strText.size());
    for (qsizetype i = 0; i < strText.size(); ++i)
    {
        if (strText[i] == u'&' && i + 1 < strText.size())
            ++i;
        else if (strText[i] == u'&')
            continue;
        strShown += strText[i];
    }
    return strShown;
}

Qt::WindowFlags WindowFlags(DWORD dwStyle)
{
    // An application window gets a taskbar entry of its own.
    Qt::WindowFlags flags = (dwStyle & WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint;
    if (dwStyle & WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (dwStyle & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dwStyle & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (dwStyle & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}
} // namespace

CDialogWindow::CDialogWindow(CDialog& dlg, const DLGTEMPLATE& dlgTemplate, QWidget* pParent)
    : QDialog(pParent, WindowFlags(dlgTemplate.dwStyle)), m_dlg(dlg)
{
    const char* pszContext = dlgTemplate.pszTextContext;
    setWindowTitle(AfxTranslateText(pszContext, dlgTemplate.pszCaption));
    const QFont font = AfxDialogFont(dlgTemplate.pszFontName, dlgTemplate.nPointSize);
    setFont(font);
    m_units = AfxMeasureBaseUnits(font);

    // Qt's tab order is the order of creation, which is template order.
    for (const DLGITEMTEMPLATE& item : dlgTemplate.items)
    {
        QWidget* pWidget = CreateControl(item, AfxTranslateText(pszContext, item.pszCaption));
        pWidget->setGeometry(AfxMapDialogRect(item.x, item.y, item.cx, item.cy, m_units));
        if (item.dwStyle & WS_DISABLED)
            pWidget->setEnabled(false);
        const char* pszName = item.pszAccessibleName ? item.pszAccessibleName : item.pszCaption;
        if (pszName)
            pWidget->setAccessibleName(AfxTranslateText(pszContext, pszName));
        if (item.pszTooltip && *item.pszTooltip)
            pWidget->setToolTip(AfxTranslateText(pszContext, item.pszTooltip));
        if (item.pszDescription)
            pWidget->setAccessibleDescription(AfxTranslateText(pszContext, item.pszDescription));
        if (item.nID != IDC_STATIC)
        {
            pWidget->setObjectName(QString::number(item.nID));
            pWidget->installEventFilter(this);
        }
        m_items.push_back({ item.nID, pWidget, item.dwStyle });
    }

    const QRect rcClient = AfxMapDialogRect(0, 0, dlgTemplate.cx, dlgTemplate.cy, m_units);
    if (dlgTemplate.dwStyle & DS_MODALFRAME)
        setFixedSize(rcClient.size());
    else
        resize(rcClient.size());
}

CDialogWindow::~CDialogWindow()
{
    if (!m_bDetached)
        m_dlg.OnWindowGone(this);
}

QWidget* CDialogWindow::CreateControl(const DLGITEMTEMPLATE& item, const QString& strCaption)
{
    // A control without a tab stop is skipped by Tab but still takes the
    // focus when clicked.
    const Qt::FocusPolicy focus = (item.dwStyle & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
    switch (item.nKind)
    {
    case CK_PUSHBUTTON:
    {
        auto* pButton = (item.dwStyle & BS_CHECKSTATE) ? new CCheckPushButton(strCaption, this) : new QPushButton(strCaption, this);
        pButton->setFocusPolicy(focus);
        // The focused button shows as the default, as Enter presses it.
        pButton->setAutoDefault(true);
        if (item.dwStyle & BS_DEFPUSHBUTTON)
        {
            pButton->setDefault(true);
            m_pDefaultButton = pButton;
        }
        const UINT nID = static_cast<UINT>(item.nID);
        connect(pButton, &QPushButton::clicked, this, [this, nID] { m_dlg.SendCommand(nID); });
        return pButton;
    }
    case CK_EDIT:
    {
        auto* pEdit = new CEdit(item.dwStyle, this);
        pEdit->setFocusPolicy(focus);
        return pEdit;
    }
    case CK_STATIC:
    {
        auto* pLabel = new QLabel(StaticText(strCaption, item.dwStyle), this);
        pLabel->setTextFormat(Qt::PlainText);
        pLabel->setAlignment(((item.dwStyle & SS_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        pLabel->setWordWrap((item.dwStyle & SS_WORDWRAP) != 0);
        return pLabel;
    }
    case CK_LISTBOX:
    {
        auto* pList = new CListBox(this);
        pList->setFocusPolicy(focus);
        return pList;
    }
    case CK_ICON:
        return new CStaticIcon(AfxLoadIcon(item.nIconID), this);
    }
    return new QWidget(this);
}

QWidget* CDialogWindow::GetItem(int nID) const
{
    for (const ITEM& item : m_items)
        if (item.nID == nID && nID != IDC_STATIC)
            return item.pWidget;
    return nullptr;
}

void CDialogWindow::FocusFirstTabStop()
{
    for (const ITEM& item : m_items)
        if ((item.dwStyle & WS_TABSTOP) && item.pWidget->isEnabled())
        {
            item.pWidget->setFocus(Qt::TabFocusReason);
            return;
        }
}

void CDialogWindow::ShowSystemMenu(const QPoint* pptLocal, bool bFromKeyboard)
{
    CMenu* pMenu = m_dlg.GetSystemMenu(false);
    if (!pMenu)
        return;
    const UINT nID = pMenu->TrackPopupMenu(mapToGlobal(pptLocal ? *pptLocal : QPoint(0, 0)), this, bFromKeyboard);
    if (nID != 0)
        m_dlg.OnSysCommand(nID, 0);
}

bool CDialogWindow::HandleDialogKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (event.key())
    {
    case Qt::Key_F1:
        if (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return false;
        m_dlg.SendCommand(ID_HELP);
        return true;
    case Qt::Key_Space:
        if (mods != Qt::AltModifier)
            return false;
        ShowSystemMenu(nullptr, true);
        return true;
    // Shift+F10 is the Menu key, as on the desktops: a field opens its edit
    // menu, and a button passes it on to the dialog's system menu.
    case Qt::Key_F10:
        if (mods != Qt::ShiftModifier)
            return false;
        SendKeyboardContextMenu();
        return true;
    // Enter and Esc mean the same with any modifier, as a focused push button
    // takes Shift+Enter as Enter too.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PressDefaultButton();
        return true;
    case Qt::Key_Escape:
        m_dlg.SendCommand(IDCANCEL);
        return true;
    default:
        return false;
    }
}

void CDialogWindow::SendKeyboardContextMenu()
{
    // Where Qt puts the Menu key's own event: at the focused control's caret.
    QWidget* pFocus = focusWidget();
    if (!pFocus || pFocus->window() != this)
        pFocus = this;
    if (!pFocus->isEnabled())
        return;
    const QPoint pt = pFocus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, pt, pFocus->mapToGlobal(pt));
    QApplication::sendEvent(pFocus, &event);
}

void CDialogWindow::PressDefaultButton()
{
    auto* pButton = qobject_cast<QPushButton*>(focusWidget());
    if (!pButton || pButton->window() != this)
        pButton = m_pDefaultButton;
    if (!pButton)
        m_dlg.SendCommand(IDOK); // no default button: Enter is OK
    else if (pButton->isEnabled())
        pButton->click();
}

bool CDialogWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyPress && HandleDialogKey(*static_cast<QKeyEvent*>(pEvent)))
        return true;
    return QDialog::eventFilter(pWatched, pEvent);
}

void CDialogWindow::keyPressEvent(QKeyEvent* pEvent)
{
    // QDialog's own Enter and Esc handling is replaced, not added to.
    if (!HandleDialogKey(*pEvent))
        QWidget::keyPressEvent(pEvent);
}

void CDialogWindow::closeEvent(QCloseEvent* pEvent)
{
    // The close button is the system menu's Close; the dialog decides.
    pEvent->ignore();
    m_dlg.OnSysCommand(SC_CLOSE, 0);
}

void CDialogWindow::contextMenuEvent(QContextMenuEvent* pEvent)
{
    if (pEvent->reason() != QContextMenuEvent::Mouse)
    {
        // From the keyboard the focused control did not take it (a field
        // would have): a button, or the dialog itself. The menu opens below
        // the control, as the menu of a button would.
        QWidget* pFocus = focusWidget();
        if (pFocus && pFocus != this)
        {
            const QPoint pt = pFocus->mapTo(this, QPoint(0, pFocus->height()));
            ShowSystemMenu(&pt, true);
        }
        else
            ShowSystemMenu(nullptr, true);
        return;
    }
    // Only the background: a button or a field under the pointer is not it.
    QWidget* pChild = childAt(pEvent->pos());
    if (pChild && !qobject_cast<QLabel*>(pChild) && !dynamic_cast<CStaticIcon*>(pChild))
        return;
    const QPoint pt = pEvent->pos();
    ShowSystemMenu(&pt, false);
}

void CDialogWindow::changeEvent(QEvent* pEvent)
{
    // A window of fixed size refuses full screen and maximised as it refuses
    // resizing: a window manager may offer them anyway, and the controls
    // would sit in one corner of the screen.
    if (pEvent->type() == QEvent::WindowStateChange && minimumSize() == maximumSize())
    {
        constexpr Qt::WindowStates kStretched = Qt::WindowMaximized | Qt::WindowFullScreen;
        const Qt::WindowStates states = windowState();
        if (states & kStretched)
            setWindowState(states & ~kStretched);
    }
    QDialog::changeEvent(pEvent);
}

void CDialogWindow::accept()
{
    m_dlg.SendCommand(IDOK);
}

void CDialogWindow::reject()
{
    m_dlg.SendCommand(IDCANCEL);
}
