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

namespace
{
int Offset(size_t n)
{
    return static_cast<int>(std::min<size_t>(n, INT_MAX));
}

size_t Length(const QString& str)
{
    return static_cast<size_t>(str.size());
}

QString Mid(const QString& str, size_t nFrom, size_t nLength)
{
    return str.mid(static_cast<qsizetype>(nFrom), static_cast<qsizetype>(nLength));
}

// How many characters a and b have in common at their start, or (bFromEnd)
// at their end; memcmp over whole blocks first, since the texts may be
// megabytes long and differ in one character.
size_t CommonLength(QStringView a, QStringView b, bool bFromEnd)
{
    constexpr size_t kBlock = 2048;
    const size_t nMax = static_cast<size_t>(std::min(a.size(), b.size()));
    const QChar* pA = bFromEnd ? a.data() + a.size() : a.data();
    const QChar* pB = bFromEnd ? b.data() + b.size() : b.data();
    size_t n = 0;
    while (n + kBlock <= nMax && std::memcmp(bFromEnd ? pA - n - kBlock : pA + n, bFromEnd ? pB - n - kBlock : pB + n,
                                             kBlock * sizeof(QChar)) == 0)
        n += kBlock;
    while (n < nMax && (bFromEnd ? pA[-1 - static_cast<std::ptrdiff_t>(n)] == pB[-1 - static_cast<std::ptrdiff_t>(n)]
                                 : pA[n] == pB[n]))
        ++n;
    return n;
}

QStringView Sub(QStringView str, size_t nFrom, size_t nLength = SIZE_MAX)
{
    nFrom = std::min(nFrom, static_cast<size_t>(str.size()));
    nLength = std::min(nLength, static_cast<size_t>(str.size()) - nFrom);
    return str.sliced(static_cast<qsizetype>(nFrom), static_cast<qsizetype>(nLength));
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

void CEdit::SetWindowText(const QString& strNew)
{
    // Held by value: the new text may share the old one's data.
    const QString str = strNew;
    // A text that goes on from the shown one (the keypad appends a digit)
    // scrolls on from where it was; any other starts afresh. The common
    // start found for that is where a screen reader's change begins too.
    const QStringView strOld = m_strText;
    const size_t nAnchor = m_layout.GetAnchor();
    const bool bAnchorCompared = nAnchor <= Length(str);
    size_t nChangeStart = bAnchorCompared ? CommonLength(Sub(strOld, 0, nAnchor), Sub(str, 0, nAnchor), false) : 0;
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
            nChangeStart += CommonLength(Sub(strOld, nChangeStart), Sub(str, nChangeStart), false);
        const size_t nTail = CommonLength(Sub(strOld, nChangeStart), Sub(str, nChangeStart), true);
        nOldEnd = Length(m_strText) - nTail;
        nNewEnd = Length(str) - nTail;
        strRemoved = Mid(m_strText, nChangeStart, nOldEnd - nChangeStart);
    }
    m_strText = str;
    TextWasSet();
    if (bTell && (nOldEnd > nChangeStart || nNewEnd > nChangeStart))
    {
        QAccessibleTextUpdateEvent event(this, Offset(nChangeStart), strRemoved,
                                         Mid(m_strText, nChangeStart, nNewEnd - nChangeStart));
        QAccessible::updateAccessibility(&event);
    }
}

void CEdit::TextWasSet()
{
    TextChanged();
    m_nCaret = m_nSelAnchor = Length(m_strText);
    m_undo = {};
    m_bUndoIsRedo = false;
    m_bModified = false;
    Relayout();
    CaretMoved();
    update();
}

void CEdit::TextChanged()
{
    ++m_nChanges;
    if (m_onChange)
        m_onChange();
}

void CEdit::AppendWindowText(const QString& strTail)
{
    // The unchanged start holds the layout's anchor, so the view scrolls on
    // from where it was, and a screen reader hears one insertion.
    const size_t nOldEnd = Length(m_strText);
    m_strText.append(strTail);
    TextWasSet();
    if (!strTail.isEmpty() && QAccessible::isActive())
    {
        QAccessibleTextUpdateEvent event(this, Offset(nOldEnd), QString(), strTail);
        QAccessible::updateAccessibility(&event);
    }
}

void CEdit::SetSel(size_t nStart, size_t nEnd)
{
    SelectRange(std::min(nStart, Length(m_strText)), std::min(nEnd, Length(m_strText)));
}

void CEdit::GetSel(size_t& nStart, size_t& nEnd) const
{
    nStart = SelStart();
    nEnd = SelEnd();
}

QString CEdit::GetSelText() const
{
    return Mid(m_strText, SelStart(), SelEnd() - SelStart());
}

void CEdit::ReplaceSel(const QString& str, bool bCanUndo)
{
    Input(SelStart(), SelEnd(), str, bCanUndo ? UK_OTHER : UK_NONE);
}

void CEdit::Undo()
{
    if (!m_undo.bValid || m_undo.nPos + m_undo.nInserted > Length(m_strText))
        return;
    UNDO undo = std::move(m_undo);
    QString strRestore = std::move(undo.strRemoved);
    if (undo.nKind == UK_BACKSPACE)
        std::reverse(strRestore.begin(), strRestore.end());
    QString strTaken = Mid(m_strText, undo.nPos, undo.nInserted);
    const size_t nRestored = Length(strRestore);
    Replace(undo.nPos, undo.nPos + undo.nInserted, std::move(strRestore), UK_NONE);
    m_undo = { true, UK_OTHER, undo.nPos, std::move(strTaken), nRestored };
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
        AfxSetClipboardText(GetSelText());
}

void CEdit::Paste()
{
    PasteText(SelStart(), SelEnd(), AfxGetClipboardText());
}

void CEdit::PasteText(size_t nStart, size_t nEnd, QString str)
{
    if (str.isEmpty())
        return;
    if (m_onInput)
        m_onInput(str);
    if (m_onPaste && m_onPaste(str))
        return;
    Replace(nStart, nEnd, std::move(str), UK_OTHER);
}

void CEdit::Input(size_t nStart, size_t nEnd, QString str, UNDOKIND nKind)
{
    if (m_onInput && !str.isEmpty())
        m_onInput(str);
    Replace(nStart, nEnd, std::move(str), nKind);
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

void CEdit::Replace(size_t nStart, size_t nEnd, QString str, UNDOKIND nKind)
{
    nEnd = std::min(nEnd, Length(m_strText));
    nStart = std::min(nStart, nEnd);
    if (nStart == nEnd && str.isEmpty())
        return;
    // What lies before the change stays where it is on the screen.
    m_layout.MoveAnchor(m_strText, nStart);
    // A change that cannot be undone leaves nothing older to undo either.
    if (nKind != UK_NONE)
        RecordUndo(nStart, nEnd, Length(str), nKind);
    else
        m_undo = {};
    const QString strRemoved = QAccessible::isActive() ? Mid(m_strText, nStart, nEnd - nStart) : QString();

    m_strText.replace(static_cast<qsizetype>(nStart), static_cast<qsizetype>(nEnd - nStart), str);
    TextChanged();
    m_nCaret = m_nSelAnchor = nStart + Length(str);
    m_bModified = true;
    Relayout();
    CaretMoved();
    update();

    if (QAccessible::isActive())
    {
        QAccessibleTextUpdateEvent event(this, Offset(nStart), strRemoved, str);
        QAccessible::updateAccessibility(&event);
    }
}

void CEdit::RecordUndo(size_t nStart, size_t nEnd, size_t nInserted, UNDOKIND nKind)
{
    m_bUndoIsRedo = false;
    const QStringView strGone = Sub(m_strText, nStart, nEnd - nStart);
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
            QString strReversed = strGone.toString();
            std::reverse(strReversed.begin(), strReversed.end());
            m_undo.strRemoved.append(strReversed);
            m_undo.nPos = nStart;
            return;
        }
        if (nKind == UK_DELETE && nInserted == 0 && m_undo.nInserted == 0 && nStart == m_undo.nPos)
        {
            m_undo.strRemoved.append(strGone);
            return;
        }
    }
    m_undo = { true, nKind, nStart, strGone.toString(), nInserted };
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
        AfxSetClipboardText(GetSelText(), QClipboard::Selection);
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
        SelectRangeTellingLater(0, Length(m_strText));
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
