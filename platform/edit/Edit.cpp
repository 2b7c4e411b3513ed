#include "platform/edit/Edit.h"

#include <algorithm>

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
} // namespace

CEdit::CEdit(DWORD dwStyle, QWidget* pParent) : QWidget(pParent), m_dwStyle(dwStyle)
{
    AfxInstallEditAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Relayout();
}

CEdit::~CEdit() = default;

void CEdit::SetWindowText(std::string_view str)
{
    const std::string strCopy = Aliases(str, m_strText) ? std::string(str) : std::string();
    if (!strCopy.empty())
        str = strCopy;
    // A screen reader is told what went and what came; nobody else pays for
    // turning ten million characters into Unicode.
    const QString strOld = QAccessible::isActive() ? AfxToQString(m_strText) : QString();
    // A text that goes on from the shown one (a character appended to it)
    // scrolls on from where it was; any other starts afresh.
    const size_t nAnchor = m_layout.GetAnchor();
    if (nAnchor > str.size() || std::string_view(m_strText).substr(0, nAnchor) != str.substr(0, nAnchor))
        m_layout.Reset();
    m_strText.assign(str.data(), str.size());
    m_nCaret = m_nSelAnchor = m_strText.size();
    m_undo = {};
    m_bUndoIsRedo = false;
    m_bModified = false;
    Relayout();
    CaretMoved();
    update();
    if (QAccessible::isActive())
    {
        QAccessibleTextUpdateEvent event(this, 0, strOld, AfxToQString(m_strText));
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
    const std::string str = AfxGetClipboardText();
    if (!str.empty())
        Replace(SelStart(), SelEnd(), str, UK_OTHER);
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
    m_nCaret = m_nSelAnchor = nStart + str.size();
    m_bModified = true;
    Relayout();
    CaretMoved();
    update();

    if (QAccessible::isActive())
    {
        const int nPos = static_cast<int>(std::min<size_t>(nStart, INT_MAX));
        QAccessibleTextUpdateEvent event(this, nPos, strRemoved, AfxToQString(str));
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
    if (bSelectionChanged && QAccessible::isActive())
    {
        const int nCaretPos = static_cast<int>(std::min<size_t>(m_nCaret, INT_MAX));
        QAccessibleTextCursorEvent cursor(this, nCaretPos);
        QAccessible::updateAccessibility(&cursor);
        QAccessibleTextSelectionEvent selection(this, static_cast<int>(std::min<size_t>(SelStart(), INT_MAX)),
                                                static_cast<int>(std::min<size_t>(SelEnd(), INT_MAX)));
        QAccessible::updateAccessibility(&selection);
    }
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
    // Tabbing into a field selects its text, so typing replaces it.
    const Qt::FocusReason reason = pEvent->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        SelectRange(0, m_strText.size());
    CaretMoved();
    update();
    QWidget::focusInEvent(pEvent);
}

void CEdit::focusOutEvent(QFocusEvent* pEvent)
{
    // Leaving the field drops the selection, but not for its own context
    // menu or a switch to another window.
    const Qt::FocusReason reason = pEvent->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && HasSel())
        SelectRange(m_nCaret, m_nCaret);
    m_timerBlink.stop();
    update();
    QWidget::focusOutEvent(pEvent);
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
