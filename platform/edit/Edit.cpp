// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/edit/Edit.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>

#include <QAccessible>
#include <QGuiApplication>
#include <QInputMethod>
#include <QStyleHints>

#include "platform/Clipboard.h"
#include "platform/edit/EditAccessible.h"
#include "platform/Text.h"

namespace
{
// Whether str lies inside strOwn, the control's own text, which a change is
// about to overwrite: such a text (a part of the shown one, set back in) is
// copied first.
bool Aliases(std::string_view str, const std::string& strOwn)
{
    return !str.empty() && str.data() >= strOwn.data() && str.data() < strOwn.data() + strOwn.size();
}

int Offset(size_t n)
{
    return static_cast<int>(std::min<size_t>(n, INT_MAX));
}

// How many bytes a and b have in common at their start, or (bFromEnd) at
// their end; memcmp over whole blocks first, since the texts may be
// megabytes long and differ in one character.
size_t CommonLength(std::string_view a, std::string_view b, bool bFromEnd)
{
    constexpr size_t kBlock = 4096;
    const size_t nMax = std::min(a.size(), b.size());
    const char* pA = bFromEnd ? a.data() + a.size() : a.data();
    const char* pB = bFromEnd ? b.data() + b.size() : b.data();
    size_t n = 0;
    while (n + kBlock <= nMax &&
           std::memcmp(bFromEnd ? pA - n - kBlock : pA + n, bFromEnd ? pB - n - kBlock : pB + n, kBlock) == 0)
        n += kBlock;
    while (n < nMax && (bFromEnd ? pA[-1 - static_cast<std::ptrdiff_t>(n)] == pB[-1 - static_cast<std::ptrdiff_t>(n)]
                                 : pA[n] == pB[n]))
        ++n;
    return n;
}

} // namespace

CEdit::CEdit(DWORD dwStyle, QWidget* pParent) : QWidget(pParent), m_dwStyle(dwStyle)
{
    AfxInstallEditAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The desktop's blink time may arrive after the field has the focus.
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this, [this] {
        if (hasFocus())
            CaretMoved();
    });
    Relayout();
}

CEdit::~CEdit() = default;

void CEdit::SetWindowText(std::string_view str)
{
    const std::string strCopy = Aliases(str, m_strText) ? std::string(str) : std::string();
    if (!strCopy.empty())
        str = strCopy;
    // A text that goes on from the shown one (the keypad appends a digit)
    // scrolls on from where it was; any other starts afresh. The common
    // start found for that is where a screen reader's change begins too.
    const std::string_view strOld = m_strText;
    const size_t nAnchor = m_layout.GetAnchor();
    const bool bAnchorCompared = nAnchor <= str.size();
    size_t nChangeStart = bAnchorCompared ? CommonLength(strOld.substr(0, nAnchor), str.substr(0, nAnchor), false) : 0;
    if (!bAnchorCompared || nChangeStart < nAnchor)
        m_layout.Reset();
    // A screen reader is told only what changed: the keypad's digit on ten
    // million characters is one character inserted, not the whole text
    // taken away and put back. Nobody else pays even for that.
    const bool bTell = QAccessible::isActive();
    size_t nOldEnd = 0;
    size_t nNewEnd = 0;
    QString strRemoved;
    if (bTell)
    {
        if (!bAnchorCompared || nChangeStart == nAnchor)
            nChangeStart += CommonLength(strOld.substr(nChangeStart), str.substr(nChangeStart), false);
        const size_t nTail = CommonLength(strOld.substr(nChangeStart), str.substr(nChangeStart), true);
        nOldEnd = strOld.size() - nTail;
        nNewEnd = str.size() - nTail;
        strRemoved = AfxToQString(strOld.substr(nChangeStart, nOldEnd - nChangeStart));
    }
    m_strText.assign(str.data(), str.size());
    if (m_onChange)
        m_onChange();
    m_nCaret = m_nSelAnchor = m_strText.size();
    m_undo = {};
    m_bUndoIsRedo = false;
    m_bModified = false;
    Relayout();
    CaretMoved();
    update();
    if (bTell && (nOldEnd > nChangeStart || nNewEnd > nChangeStart))
    {
        QAccessibleTextUpdateEvent event(this, Offset(nChangeStart), strRemoved,
                                         AfxToQString(std::string_view(m_strText).substr(nChangeStart, nNewEnd - nChangeStart)));
        QAccessible::updateAccessibility(&event);
    }
}

void CEdit::SetSel(size_t nStart, size_t nEnd)
{
    SelectRange(std::min(nStart, m_strText.size()), std::min(nEnd, m_strText.size()));
}

void CEdit::GetSel(size_t& nStart, size_t& nEnd) const
{
    nStart = SelStart();
    nEnd = SelEnd();
}

std::string CEdit::GetSelText() const
{
    return m_strText.substr(SelStart(), SelEnd() - SelStart());
}

void CEdit::ReplaceSel(std::string_view str, bool bCanUndo)
{
    Replace(SelStart(), SelEnd(), str, bCanUndo ? UK_OTHER : UK_NONE);
}

void CEdit::Undo()
{
    if (!m_undo.bValid || m_undo.nPos + m_undo.nInserted > m_strText.size())
        return;
    UNDO undo = std::move(m_undo);
    std::string strRestore = std::move(undo.strRemoved);
    if (undo.nKind == UK_BACKSPACE)
        std::reverse(strRestore.begin(), strRestore.end());
    std::string strTaken = m_strText.substr(undo.nPos, undo.nInserted);
    Replace(undo.nPos, undo.nPos + undo.nInserted, strRestore, UK_NONE);
    m_undo = { true, UK_OTHER, undo.nPos, std::move(strTaken), strRestore.size() };
    m_bUndoIsRedo = true;
}

void CEdit::Cut()
{
    if (!HasSel())
        return;
    Copy();
    Replace(SelStart(), SelEnd(), {}, UK_OTHER);
}

void CEdit::Copy() const
{
    if (HasSel())
        AfxSetClipboardText(std::string_view(m_strText).substr(SelStart(), SelEnd() - SelStart()));
}

void CEdit::Paste()
{
    PasteText(SelStart(), SelEnd(), AfxGetClipboardText());
}

void CEdit::PasteText(size_t nStart, size_t nEnd, const std::string& str)
{
    if (str.empty())
        return;
    // Most pastes are ASCII, which is its own UTF-8: a paste of megabytes is
    // not copied for the look.
    if (m_onPaste && m_onPaste(AfxIsAscii(str) ? std::string_view(str) : std::string_view(AfxToUtf8(str))))
        return;
    Replace(nStart, nEnd, str, UK_OTHER);
}

void CEdit::SetExtraCommand(std::string strText, std::string strKey, std::function<void()> fn)
{
    m_extra = { std::move(strText), QKeySequence(QString::fromStdString(strKey), QKeySequence::PortableText), std::move(fn) };
}

void CEdit::Clear()
{
    if (HasSel())
        Replace(SelStart(), SelEnd(), {}, UK_OTHER);
}

void CEdit::Replace(size_t nStart, size_t nEnd, std::string_view str, UNDOKIND nKind)
{
    nEnd = std::min(nEnd, m_strText.size());
    nStart = std::min(nStart, nEnd);
    if (nStart == nEnd && str.empty())
        return;
    const std::string strCopy = Aliases(str, m_strText) ? std::string(str) : std::string();
    if (!strCopy.empty())
        str = strCopy;
    // What lies before the change stays where it is on the screen.
    m_layout.MoveAnchor(m_strText, nStart);
    // A change that cannot be undone leaves nothing older to undo either.
    if (nKind != UK_NONE)
        RecordUndo(nStart, nEnd, str.size(), nKind);
    else
        m_undo = {};
    const QString strRemoved = QAccessible::isActive() ? AfxToQString(std::string_view(m_strText).substr(nStart, nEnd - nStart)) : QString();

    m_strText.replace(nStart, nEnd - nStart, str);
    if (m_onChange)
        m_onChange();
    m_nCaret = m_nSelAnchor = nStart + str.size();
    m_bModified = true;
    Relayout();
    CaretMoved();
    update();

    if (QAccessible::isActive())
    {
        QAccessibleTextUpdateEvent event(this, Offset(nStart), strRemoved, AfxToQString(str));
        QAccessible::updateAccessibility(&event);
    }
}

void CEdit::RecordUndo(size_t nStart, size_t nEnd, size_t nInserted, UNDOKIND nKind)
{
    m_bUndoIsRedo = false;
    const std::string_view strGone = std::string_view(m_strText).substr(nStart, nEnd - nStart);
    if (m_undo.bValid && m_undo.nKind == nKind)
    {
        // 1 2 3 typed, or three Backspaces, are one step.
        if (nKind == UK_TYPING && nStart == nEnd && nStart == m_undo.nPos + m_undo.nInserted)
        {
            m_undo.nInserted += nInserted;
            return;
        }
        if (nKind == UK_BACKSPACE && nInserted == 0 && m_undo.nInserted == 0 && nEnd == m_undo.nPos)
        {
            m_undo.strRemoved.append(strGone.rbegin(), strGone.rend());
            m_undo.nPos = nStart;
            return;
        }
        if (nKind == UK_DELETE && nInserted == 0 && m_undo.nInserted == 0 && nStart == m_undo.nPos)
        {
            m_undo.strRemoved.append(strGone);
            return;
        }
    }
    m_undo = { true, nKind, nStart, std::string(strGone), nInserted };
    if (nKind == UK_BACKSPACE)
        std::reverse(m_undo.strRemoved.begin(), m_undo.strRemoved.end());
}

void CEdit::MoveCaret(size_t n, bool bExtend)
{
    SelectRange(bExtend ? m_nSelAnchor : n, n);
}

void CEdit::SelectRange(size_t nAnchor, size_t nCaret)
{
    const bool bSelectionChanged = nAnchor != m_nSelAnchor || nCaret != m_nCaret;
    m_nSelAnchor = nAnchor;
    m_nCaret = nCaret;
    Relayout();
    CaretMoved();
    update();
    if (bSelectionChanged && QAccessible::isActive() && !m_bTellLater)
        TellSelection();
}

void CEdit::TellSelection()
{
    QAccessibleTextCursorEvent cursor(this, Offset(m_nCaret));
    QAccessible::updateAccessibility(&cursor);
    QAccessibleTextSelectionEvent selection(this, Offset(SelStart()), Offset(SelEnd()));
    QAccessible::updateAccessibility(&selection);
}

void CEdit::SetPrimarySelection() const
{
    if (HasSel())
        AfxSetClipboardText(std::string_view(m_strText).substr(SelStart(), SelEnd() - SelStart()),
                            QClipboard::Selection);
}

void CEdit::CaretMoved()
{
    // An input method's window follows the caret.
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    // The caret shows at once after every key, and blinks from there.
    m_bCaretShown = true;
    const int nFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && nFlashTime >= 2)
        m_timerBlink.start(nFlashTime / 2, this);
    else
        m_timerBlink.stop();
}

void CEdit::focusInEvent(QFocusEvent* pEvent)
{
    // Tabbing into a field selects its text, so typing replaces it. Qt tells
    // a screen reader of the focus only once this handler has returned; a
    // caret or selection reported before that makes the reader follow the
    // caret and drop the focus, with the field's name.
    const Qt::FocusReason reason = pEvent->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        SelectRangeTellingLater(0, m_strText.size());
    CaretMoved();
    update();
    QWidget::focusInEvent(pEvent);
}

void CEdit::focusOutEvent(QFocusEvent* pEvent)
{
    // Leaving the field drops the selection, but not for its own context
    // menu or a switch to another window. A reader is not told: it would say
    // "text unselected" over the next control's name, before or after it.
    // It finds the selection gone when it asks.
    const Qt::FocusReason reason = pEvent->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && HasSel())
    {
        m_bTellLater = true;
        SelectRange(m_nCaret, m_nCaret);
        m_bTellLater = false;
    }
    m_timerBlink.stop();
    update();
    QWidget::focusOutEvent(pEvent);
}

void CEdit::SelectRangeTellingLater(size_t nAnchor, size_t nCaret)
{
    const bool bChanged = nAnchor != m_nSelAnchor || nCaret != m_nCaret;
    m_bTellLater = true;
    SelectRange(nAnchor, nCaret);
    m_bTellLater = false;
    // The event loop runs this after Qt has told the focus.
    if (bChanged && QAccessible::isActive())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (QAccessible::isActive())
                    TellSelection();
            },
            Qt::QueuedConnection);
}

void CEdit::resizeEvent(QResizeEvent* pEvent)
{
    Relayout();
    QWidget::resizeEvent(pEvent);
}

void CEdit::changeEvent(QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::FontChange:
        m_bWidthsMeasured = false;
        Relayout();
        break;
    case QEvent::StyleChange:
        Relayout();
        break;
    default:
        break;
    }
    update();
    QWidget::changeEvent(pEvent);
}

void CEdit::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() == m_timerBlink.timerId())
    {
        m_bCaretShown = !m_bCaretShown;
        update(GetCaretRect());
    }
    else if (pEvent->timerId() == m_timerTripleClick.timerId())
        m_timerTripleClick.stop();
    else
        QWidget::timerEvent(pEvent);
}
