// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// A CEdit alone in a window, and a short way to write a field's state: the
// text with "|" at the caret and "^" at the other end of the selection, so
// "1^23|4" is 1234 with 23 selected and the caret after the 3.
#pragma once

#include <memory>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "platform/DataExchange.h"
#include "platform/DialogUnits.h"
#include "platform/edit/Edit.h"
#include "platform/Resources.h"
#include "res/LayerStrings.h"

namespace EditFixture
{
// The value field's size in the calculator's font.
inline std::unique_ptr<CEdit> MakeEdit(DWORD dwStyle, int nWidth = 105)
{
    // The context menu's texts, as the program's string table gives them.
    static constexpr RESOURCETABLE kResources = { {}, kLayerStrings, {}, nullptr };
    AfxSetResourceTable(kResources);
    auto pEdit = std::make_unique<CEdit>(dwStyle);
    // The calculator's rules: its numbers are read with a point, and in
    // its code page.
    pEdit->SetKeypadDecimal(".");
    pEdit->SetInputFilter(AfxKeepToCodePage);
    pEdit->setFont(AfxDialogFont("MS Sans Serif", 8));
    pEdit->resize(nWidth, 24);
    pEdit->show();
    pEdit->activateWindow();
    if (!QTest::qWaitForWindowActive(pEdit.get()))
        qWarning("the field's window did not become active");
    pEdit->setFocus();
    return pEdit;
}

// The widget drawn as the active window with the focus.
inline QImage ImageWithFocus(QWidget& widget)
{
    widget.show();
    widget.activateWindow();
    if (!QTest::qWaitForWindowActive(&widget))
        qWarning("the window did not become active");
    widget.setFocus();
    return widget.grab().toImage();
}

inline void SetState(CEdit& edit, const std::string& strState)
{
    std::string strText;
    size_t nCaret = std::string::npos;
    size_t nAnchor = std::string::npos;
    for (char ch : strState)
        if (ch == '|')
            nCaret = strText.size();
        else if (ch == '^')
            nAnchor = strText.size();
        else
            strText += ch;
    edit.SetWindowText(AfxToQString(strText));
    if (nCaret == std::string::npos)
        nCaret = strText.size();
    edit.SetSel(nAnchor == std::string::npos ? nCaret : nAnchor, nCaret);
}

inline std::string StateOf(const CEdit& edit)
{
    size_t nStart = 0;
    size_t nEnd = 0;
    edit.GetSel(nStart, nEnd);
    const size_t nCaret = edit.GetCaretIndex();
    const size_t nAnchor = nCaret == nStart ? nEnd : nStart;
    std::string str = AfxFromQString(edit.GetWindowText());
    // The later mark first, so the earlier one's index still holds.
    if (nAnchor != nCaret && nAnchor > nCaret)
        str.insert(nAnchor, 1, '^');
    str.insert(nCaret, 1, '|');
    if (nAnchor != nCaret && nAnchor < nCaret)
        str.insert(nAnchor, 1, '^');
    return str;
}

// Types text as keys that carry it, one character (or surrogate pair) each.
inline void TypeText(QWidget* pWidget, const QString& strText)
{
    for (qsizetype i = 0; i < strText.size(); ++i)
    {
        const qsizetype nLength = strText[i].isHighSurrogate() && i + 1 < strText.size() ? 2 : 1;
        const QString strKey = strText.mid(i, nLength);
        i += nLength - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, strKey);
        QApplication::sendEvent(pWidget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, strKey);
        QApplication::sendEvent(pWidget, &release);
    }
}

// Plays space-separated keys: a key name as QKeySequence spells it
// ("Shift+Left", "Ctrl+Z"), or text after a double quote ("12.5).
inline void PlayKeys(QWidget* pWidget, const QString& strKeys)
{
    for (const QString& strKey : strKeys.split(u' ', Qt::SkipEmptyParts))
    {
        if (strKey.startsWith(u'"'))
        {
            TypeText(pWidget, strKey.mid(1));
            continue;
        }
        const QKeyCombination key = QKeySequence::fromString(strKey, QKeySequence::PortableText)[0];
        QTest::keyClick(pWidget, key.key(), key.keyboardModifiers());
    }
}

inline void MouseAt(QWidget* pWidget, QEvent::Type type, Qt::MouseButton button, QPoint pt,
                    Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pt, pWidget->mapToGlobal(pt), type == QEvent::MouseMove ? Qt::NoButton : button,
                      buttons, mods);
    QApplication::sendEvent(pWidget, &event);
}

// The middle of the gap before character n, a little inside character n.
inline QPoint Gap(const CEdit& edit, size_t n)
{
    return edit.PosFromChar(n) + QPoint(1, 3);
}
} // namespace EditFixture
