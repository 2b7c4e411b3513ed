// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "tests/qtcommon/ModalTest.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "platform/Dialog.h"
#include "platform/edit/Edit.h"
#include "platform/DataExchange.h"
#include "tools/KeyText.h"

namespace
{
// Polls pfnReady every few milliseconds until it returns true.
void Poll(const std::function<bool()>& pfnReady, const char* pszWhat)
{
    auto* pTimer = new QTimer;
    auto* pClock = new QElapsedTimer;
    pClock->start();
    // Poll returns before the first timeout, so the timer and clock live on the heap and the
    // lambda holds copies of what it needs.
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, pClock, pfnReady, pszWhat] {
        const bool bDone = pfnReady();
        if (!bDone && pClock->elapsed() < 5000)
            return;
        // qFail records the failure but does not leave the lambda, so the cleanup below runs on
        // this path too.
        if (!bDone)
            QTest::qFail(pszWhat, __FILE__, __LINE__);
        pTimer->stop();
        // The timer is still emitting its signal here, so its deletion waits for the event loop.
        pTimer->deleteLater();
        delete pClock;
    });
    pTimer->start(5);
}

// Keys a test sends go where the focus is, so a window is ready once it is
// the active one; on a loaded machine that comes a moment after it shows.
// One that is never activated is given a second, then used as it is.
bool IsReady(QWidget* pWnd, QElapsedTimer& shown)
{
    if (!pWnd || !pWnd->isVisible())
        return false;
    // Counts from the first poll that sees the window visible; later polls keep that start.
    if (!shown.isValid())
        shown.start();
    return QApplication::activeWindow() == pWnd || shown.elapsed() > 1000;
}
} // namespace

INT_PTR RunModal(CDialog& dlg, const std::function<void()>& pfnDuring)
{
    // Must be set up before DoModal, which blocks; the timer then fires inside the dialog's own
    // loop.
    Poll(
        [&dlg, pfnDuring, shown = QElapsedTimer()]() mutable {
            QWidget* pWnd = dlg.GetSafeHwnd();
            if (!IsReady(pWnd, shown))
                return false;
            pfnDuring();
            // pfnDuring may have closed the dialog, so the handle is compared before pWnd is
            // dereferenced.
            if (dlg.GetSafeHwnd() == pWnd && pWnd->isVisible())
                dlg.EndDialog(kLeftOpen);
            return true;
        },
        "the dialog did not open");
    return dlg.DoModal();
}

void WhenMenuOpens(const std::function<void(QMenu*)>& pfnAct)
{
    Poll(
        [pfnAct] {
            // A popup of another kind casts to null, and polling goes on.
            auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!pMenu || !pMenu->isVisible())
                return false;
            pfnAct(pMenu);
            return true;
        },
        "no menu opened");
}

void WhenModalOpens(QWidget* pCurrent, const std::function<void(QWidget*)>& pfnAct)
{
    Poll(
        [pCurrent, pfnAct, shown = QElapsedTimer()]() mutable {
            QWidget* pModal = QApplication::activeModalWidget();
            if (!pModal || pModal == pCurrent || !IsReady(pModal, shown))
                return false;
            pfnAct(pModal);
            return true;
        },
        "no modal window opened");
}

void PressKey(QWidget* pWindow, int nKey, int nModifiers)
{
    QWidget* pTarget = pWindow->focusWidget() ? pWindow->focusWidget() : pWindow;
    QTest::keyClick(pTarget, static_cast<Qt::Key>(nKey), Qt::KeyboardModifiers(nModifiers));
}

std::string FieldText(QWidget* pEdit)
{
    return KeyText::EncodeFieldText(AfxFromQString(static_cast<CEdit*>(pEdit)->GetWindowText()));
}

void TypeIntoField(QWidget* pEdit, const std::string& strCp1252)
{
    QTest::mouseClick(pEdit, Qt::LeftButton);
    QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
    if (strCp1252.empty())
    {
        // Typing an empty text would send no key and leave the selected text in place.
        QTest::keyClick(pEdit, Qt::Key_Delete);
        return;
    }
    // Only printable ASCII without blanks, under 200 bytes, is typed: "12.5" is, "1 2" is pasted.
    // Bytes from 0x80 up fail one of the two comparisons whether char is signed or not.
    bool bTypable = strCp1252.size() < 200;
    for (char ch : strCp1252)
        bTypable = bTypable && ch > ' ' && ch < 0x7F;
    if (bTypable)
        QTest::keyClicks(pEdit, QString::fromLatin1(strCp1252.data(), static_cast<qsizetype>(strCp1252.size())));
    else
    {
        // This overwrites what the clipboard held; the paste then replaces the selection.
        QApplication::clipboard()->setText(AfxToQString(strCp1252));
        QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
    }
}
