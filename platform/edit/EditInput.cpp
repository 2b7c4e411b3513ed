// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CEdit's keys, input methods, mouse and context menu.
#include <algorithm>
#include <array>

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "platform/Clipboard.h"
#include "platform/edit/Edit.h"
#include "platform/Resources.h"

namespace
{
// Turns keys, committed input-method text, mouse actions and context menu choices into caret
// moves, selections and edits of the field. event() claims the field's own keys from window
// shortcuts; the key press then goes through keyPressEvent to HandleKey, which tries caret moves,
// the extra command, edit commands and typed text in that order. Word moves, word deletion and
// double-clicks divide the text by the same three character classes. The mouse handlers share
// state: m_bMouseSelecting says whether a drag extends the selection, and a double-click leaves a
// timer and a point by which the next press recognises a triple click.
enum WORDCLASS
{
    WC_SPACE,
    WC_WORD,
    WC_PUNCTUATION,
};

// Words are runs of letters, digits and "_"; each run of other marks is a
// word of its own, so Ctrl+Right in "12.5e-3" stops at 2, 3, 5, 6 and 7.
WORDCLASS ClassOf(char16_t ch)
{
    // The class mostly follows the painted form: a tab shows as a space and is one, and a soft
    // hyphen shows as "-" and is punctuation. Both halves of a surrogate pair show as U+FFFD, so
    // they share a class and a word move does not stop between them. The isSpace test adds spaces
    // painted as themselves, such as the no-break space.
    const char16_t chShown = CCharWidths::ShownChar(ch);
    if (chShown == u' ' || QChar(ch).isSpace())
        return WC_SPACE;
    if (ch == u'_' || QChar(chShown).isLetterOrNumber())
        return WC_WORD;
    return WC_PUNCTUATION;
}

// A table for the first 256 characters, since a word move may scan a word
// of a million characters.
WORDCLASS WordClass(QChar qch)
{
    // Built on the first call; characters from 256 up are classified anew each time.
    static const std::array<WORDCLASS, 256> kClasses = [] {
        std::array<WORDCLASS, 256> classes {};
        for (int i = 0; i < 256; ++i)
            classes[static_cast<size_t>(i)] = ClassOf(static_cast<char16_t>(i));
        return classes;
    }();
    const char16_t ch = qch.unicode();
    return ch < 256 ? kClasses[ch] : ClassOf(ch);
}

// The caret moves a key makes; Shift with any of them selects.
enum MOVE
{
    MV_LEFT,
    MV_RIGHT,
    MV_WORD_LEFT,
    MV_WORD_RIGHT,
    MV_HOME,
    MV_END,
};

// One row of the key table: a standard key, the move it makes and whether it extends the
// selection.
struct MOVEKEY
{
    QKeySequence::StandardKey key;
    MOVE nMove;
    bool bExtend;
};

// event() and HandleKey both read this table, so a row added here is both claimed from shortcuts
// and acted on. With one line of text, the start and end of the line and of the document are the
// same places.
constexpr MOVEKEY kMoveKeys[] = {
    { QKeySequence::MoveToPreviousChar, MV_LEFT, false },
    { QKeySequence::MoveToNextChar, MV_RIGHT, false },
    { QKeySequence::MoveToPreviousWord, MV_WORD_LEFT, false },
    { QKeySequence::MoveToNextWord, MV_WORD_RIGHT, false },
    { QKeySequence::MoveToStartOfLine, MV_HOME, false },
    { QKeySequence::MoveToEndOfLine, MV_END, false },
    { QKeySequence::MoveToStartOfDocument, MV_HOME, false },
    { QKeySequence::MoveToEndOfDocument, MV_END, false },
    { QKeySequence::SelectPreviousChar, MV_LEFT, true },
    { QKeySequence::SelectNextChar, MV_RIGHT, true },
    { QKeySequence::SelectPreviousWord, MV_WORD_LEFT, true },
    { QKeySequence::SelectNextWord, MV_WORD_RIGHT, true },
    { QKeySequence::SelectStartOfLine, MV_HOME, true },
    { QKeySequence::SelectEndOfLine, MV_END, true },
    { QKeySequence::SelectStartOfDocument, MV_HOME, true },
    { QKeySequence::SelectEndOfDocument, MV_END, true },
};

// Only event() reads this list, to claim the keys; what each one does is a separate branch in
// HandleKey, so a new key needs both.
constexpr QKeySequence::StandardKey kEditKeys[] = {
    QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo,
    QKeySequence::SelectAll, QKeySequence::Delete, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
};

// Whether a key that types a character is the keypad's decimal key. Many
// layouts give that key a comma (KP_Separator on a German keypad), or a plain
// "," or "." that only the key's own code tells apart from the main
// keyboard's.
bool IsKeypadDecimal(const QKeyEvent& event)
{
    // X11 keysyms and the key's code, as X11 and Wayland both report them.
    constexpr quint32 kXkKpSeparator = 0xFFAC;
    constexpr quint32 kXkKpDecimal = 0xFFAE;
    constexpr quint32 kKeycodeKpDecimal = 91; // evdev KEY_KPDOT + 8
    static const bool bXkb = QGuiApplication::platformName() == u"xcb"
                             || QGuiApplication::platformName().startsWith(u"wayland");
    // Native key codes are numbered differently on other platforms, so they are compared only
    // under these two. The keysym is tried first; the key's own code then catches a layout that
    // gives the key a plain comma or period.
    if (bXkb)
    {
        if (event.nativeVirtualKey() == kXkKpSeparator || event.nativeVirtualKey() == kXkKpDecimal)
            return true;
        if (event.nativeScanCode() == kKeycodeKpDecimal)
            return true;
    }
    return (event.modifiers() & Qt::KeypadModifier) && (event.key() == Qt::Key_Comma || event.key() == Qt::Key_Period);
}

// A menu item's text, from the program's string table, with the first key
// that does the same.
QString MenuText(UINT nIDText, QKeySequence::StandardKey key)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    QString strText = QString::fromStdString(AfxLoadString(nIDText));
    // The tab makes QMenu show what follows in its shortcut column; a key with no binding on this
    // platform adds nothing.
    if (!keys.isEmpty())
        strText += u'\t' + keys.first().toString(QKeySequence::NativeText);
    return strText;
}
} // namespace

// Skips the rest of the run at n, then the spaces after it. In "ab  cd", 0 goes to 2 and then to
// 4; from 2, already on a space, only the second loop runs. Deleting to the end of a word uses
// this too, so from 0 it removes the spaces as well and leaves "cd". At the end of the text n
// comes back unchanged.
size_t CEdit::NextWordStart(size_t n) const
{
    const size_t nLength = Len();
    if (n < nLength)
    {
        const WORDCLASS nClass = WordClass(m_strText[static_cast<qsizetype>(n)]);
        if (nClass != WC_SPACE)
            while (n < nLength && WordClass(m_strText[static_cast<qsizetype>(n)]) == nClass)
                ++n;
    }
    while (n < nLength && WordClass(m_strText[static_cast<qsizetype>(n)]) == WC_SPACE)
        ++n;
    return n;
}

// Works in the opposite order to NextWordStart, spaces first and then the run, so that it lands on
// a word's first character. In "ab  cd", 4 goes back over the spaces to 2 and then to 0, while 5
// goes to 4. It reads the character at n - 1, so n must not exceed Len().
size_t CEdit::PreviousWordStart(size_t n) const
{
    while (n > 0 && WordClass(m_strText[static_cast<qsizetype>(n - 1)]) == WC_SPACE)
        --n;
    if (n > 0)
    {
        const WORDCLASS nClass = WordClass(m_strText[static_cast<qsizetype>(n - 1)]);
        while (n > 0 && WordClass(m_strText[static_cast<qsizetype>(n - 1)]) == nClass)
            --n;
    }
    return n;
}

void CEdit::GetWordAt(size_t n, size_t& nStart, size_t& nEnd) const
{
    // The word, or run of spaces or marks, that starts at or holds n.
    n = std::min(n, Len());
    // The end of the text holds no character, so the last one is used: in "ab cd", 5 gives the
    // range 3 to 5. In an empty text n stays 0 and the range is empty.
    if (n == Len() && n > 0)
        --n;
    nStart = nEnd = n;
    if (n == Len())
        return;
    const WORDCLASS nClass = WordClass(m_strText[static_cast<qsizetype>(n)]);
    while (nStart > 0 && WordClass(m_strText[static_cast<qsizetype>(nStart - 1)]) == nClass)
        --nStart;
    while (nEnd < Len() && WordClass(m_strText[static_cast<qsizetype>(nEnd)]) == nClass)
        ++nEnd;
}

bool CEdit::event(QEvent* pEvent)
{
    // The field's own keys win over any shortcut of the window.
    if (pEvent->type() == QEvent::ShortcutOverride)
    {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        bool bOwn = IsTypedText(*pKey);
        for (QKeySequence::StandardKey key : kEditKeys)
            bOwn = bOwn || pKey->matches(key);
        for (const MOVEKEY& move : kMoveKeys)
            bOwn = bOwn || pKey->matches(move.key);
        // Accepting a ShortcutOverride tells Qt to deliver the key as an ordinary key press
        // instead of running a matching shortcut.
        if (bOwn)
        {
            pKey->accept();
            return true;
        }
    }
    return QWidget::event(pEvent);
}

bool CEdit::IsTypedText(const QKeyEvent& event) const
{
    const QString strText = event.text();
    if (strText.isEmpty())
        return false;
    // Ctrl and Alt combinations are commands, not characters; AltGr is both.
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods && mods != (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // One control character rejects the whole text. Enter, Tab, Escape and Backspace arrive with
    // such texts, so they are not inserted as characters.
    for (QChar ch : strText)
        if (ch.unicode() < 0x20 || (ch.unicode() >= 0x7F && ch.unicode() < 0xA0))
            return false;
    return true;
}

void CEdit::keyPressEvent(QKeyEvent* pEvent)
{
    // An ignored key goes on to the parent widget, which is how keys the field has no use for,
    // such as Enter, can still act on a dialog.
    if (HandleKey(*pEvent))
        pEvent->accept();
    else
        pEvent->ignore();
}

// Returns true for a key that belongs to the field even if it changes nothing, such as Backspace
// at position 0, so that the key does not travel on to the parent. The first matching branch wins,
// and typed text comes last so that commands are tried before characters.
bool CEdit::HandleKey(const QKeyEvent& event)
{
    for (const MOVEKEY& move : kMoveKeys)
    {
        if (!event.matches(move.key))
            continue;
        // With 3 to 7 selected and the caret at 7, Left goes to 3 and Right to 7, while Shift+Left
        // goes to 6. Word moves start from the caret whether or not anything is selected.
        size_t n = m_nCaret;
        switch (move.nMove)
        {
        // Left and Right without Shift close a selection at its own end.
        case MV_LEFT: n = (HasSel() && !move.bExtend) ? SelStart() : (n > 0 ? n - 1 : 0); break;
        case MV_RIGHT: n = (HasSel() && !move.bExtend) ? SelEnd() : std::min(n + 1, Len()); break;
        case MV_WORD_LEFT: n = PreviousWordStart(n); break;
        case MV_WORD_RIGHT: n = NextWordStart(n); break;
        case MV_HOME: n = 0; break;
        case MV_END: n = Len(); break;
        }
        MoveCaret(n, move.bExtend);
        // Only a move that extends the selection offers it for middle-click pasting; a plain move
        // leaves none to offer.
        if (move.bExtend)
            SetPrimarySelection();
        return true;
    }
    // Tested after the caret moves and before the edit commands, so the extra key can take over an
    // editing key but not a move key.
    if (m_extra.fn && !m_extra.key.isEmpty() && QKeySequence(event.keyCombination()) == m_extra.key)
        m_extra.fn();
    else if (event.matches(QKeySequence::SelectAll))
    {
        SelectRange(0, Len());
        SetPrimarySelection();
    }
    else if (event.matches(QKeySequence::Copy))
        Copy();
    else if (event.matches(QKeySequence::Cut))
        Cut();
    else if (event.matches(QKeySequence::Paste))
        Paste();
    else if (event.matches(QKeySequence::Undo))
        Undo();
    else if (event.matches(QKeySequence::Redo))
    {
        // Undo() does the work of both commands, and the flag says which one it would be now.
        // Without the test, Redo could take back the latest edit; when the flag is clear the key
        // is used up with no effect.
        if (m_bUndoIsRedo)
            Undo();
    }
    else if (event.matches(QKeySequence::Delete))
    {
        // A selection is deleted whole; otherwise the character after the caret goes, and at the
        // end of the text nothing does.
        if (HasSel())
            Replace(SelStart(), SelEnd(), {}, UK_OTHER);
        else if (m_nCaret < Len())
            Replace(m_nCaret, m_nCaret + 1, {}, UK_DELETE);
    }
    else if (event.matches(QKeySequence::DeleteEndOfWord))
        Replace(HasSel() ? SelStart() : m_nCaret, HasSel() ? SelEnd() : NextWordStart(m_nCaret), {}, UK_OTHER);
    else if (event.matches(QKeySequence::DeleteStartOfWord))
        Replace(HasSel() ? SelStart() : PreviousWordStart(m_nCaret), HasSel() ? SelEnd() : m_nCaret, {}, UK_OTHER);
    else if (event.key() == Qt::Key_Backspace && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    {
        if (HasSel())
            Replace(SelStart(), SelEnd(), {}, UK_OTHER);
        else if (m_nCaret > 0)
            Replace(m_nCaret - 1, m_nCaret, {}, UK_BACKSPACE);
    }
    else if (IsTypedText(event))
        Input(SelStart(), SelEnd(),
              !m_strKeypadDecimal.isEmpty() && IsKeypadDecimal(event) ? m_strKeypadDecimal : event.text(), UK_TYPING);
    else
        return false;
    return true;
}

void CEdit::inputMethodEvent(QInputMethodEvent* pEvent)
{
    // Only the committed text counts; a composition in progress is the
    // input method's to show.
    size_t nStart = SelStart();
    size_t nEnd = SelEnd();
    // A replacement range is counted from the caret and takes the place of the selection. With the
    // caret at 5, a start of -2 and a length of 2 give 3 to 5. The sum is made in a signed type
    // because it can fall below 0 before it is clamped.
    if (pEvent->replacementLength() > 0 || pEvent->replacementStart() != 0)
    {
        const long long nFrom = static_cast<long long>(m_nCaret) + pEvent->replacementStart();
        nStart = static_cast<size_t>(std::clamp<long long>(nFrom, 0, static_cast<long long>(Len())));
        nEnd = std::min(Len(), nStart + static_cast<size_t>(std::max(0, pEvent->replacementLength())));
    }
    // An empty commit still counts when the range is not empty, as it then deletes text; an empty
    // commit over an empty range leaves the text alone.
    if (!pEvent->commitString().isEmpty() || nStart != nEnd)
        Input(nStart, nEnd, pEvent->commitString(), UK_TYPING);
    pEvent->accept();
}

QVariant CEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // An input method sees the text near the caret, not all of it.
    constexpr size_t kAround = 256;
    // The cursor, anchor and text answers are all relative to nFrom and must share this window to
    // agree. A caret at 1000 in a long text gives 744 to 1256 and a cursor position of 256; a
    // caret at 100 gives 0 to 356 and 100.
    const size_t nFrom = m_nCaret > kAround ? m_nCaret - kAround : 0;
    const size_t nTo = std::min(Len(), m_nCaret + kAround);
    switch (query)
    {
    case Qt::ImEnabled: return isEnabled();
    case Qt::ImCursorRectangle: return GetCaretRect();
    case Qt::ImFont: return font();
    case Qt::ImCursorPosition: return static_cast<int>(m_nCaret - nFrom);
    case Qt::ImAnchorPosition:
        return static_cast<int>(std::clamp(m_nSelAnchor, nFrom, nTo) - nFrom);
    case Qt::ImSurroundingText:
        return m_strText.mid(static_cast<qsizetype>(nFrom), static_cast<qsizetype>(nTo - nFrom));
    case Qt::ImCurrentSelection:
    {
        // Both ends are clamped to the window, so a selection of the whole of a long text returns
        // at most 512 characters.
        const size_t nSelFrom = std::clamp(SelStart(), nFrom, nTo);
        return m_strText.mid(static_cast<qsizetype>(nSelFrom), static_cast<qsizetype>(std::clamp(SelEnd(), nFrom, nTo) - nSelFrom));
    }
    case Qt::ImHints: return static_cast<int>(Qt::ImhNoPredictiveText);
    default: return QWidget::inputMethodQuery(query);
    }
}

void CEdit::mousePressEvent(QMouseEvent* pEvent)
{
    const size_t n = CharFromPos(pEvent->position().toPoint());
    if (pEvent->button() == Qt::LeftButton)
    {
        // A third press counts only while the timer from the double-click runs and the pointer has
        // stayed within the drag distance of it. The timer is stopped either way, so one
        // double-click leads to at most one triple click.
        const bool bTriple = m_timerTripleClick.isActive()
                             && (pEvent->position().toPoint() - m_ptDoubleClick).manhattanLength()
                                    < QApplication::startDragDistance();
        m_timerTripleClick.stop();
        if (bTriple)
        {
            SelectRange(0, Len());
            // Without this, a small movement before the button is released could shrink the
            // selection of the whole text.
            m_bMouseSelecting = false;
            return;
        }
        MoveCaret(n, (pEvent->modifiers() & Qt::ShiftModifier) != 0);
        m_bMouseSelecting = true;
    }
    else if (pEvent->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection())
        MoveCaret(n, false);
    else
        QWidget::mousePressEvent(pEvent);
}

void CEdit::mouseMoveEvent(QMouseEvent* pEvent)
{
    // After a double or triple click the flag is clear, so moving with the button held keeps the
    // selected word or text.
    if (m_bMouseSelecting && (pEvent->buttons() & Qt::LeftButton))
        MoveCaret(CharFromPos(pEvent->position().toPoint()), true);
}

void CEdit::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
    {
        m_bMouseSelecting = false;
        // Offered once on release, not at each step of a drag; this also covers the selection made
        // by a triple click.
        SetPrimarySelection();
    }
    else if (pEvent->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection())
    {
        // The press has already moved the caret to the pointer and dropped the selection, so the
        // text is inserted there and replaces nothing.
        PasteText(m_nCaret, m_nCaret, AfxGetClipboardText(QClipboard::Selection));
    }
}

void CEdit::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    // The character under the pointer, not the gap nearest to it.
    const QPoint pt = pEvent->position().toPoint();
    size_t n = CharFromPos(pt);
    // With gap 3 at x = 24 and the pointer at 22, the pointer is on character 2, so n steps back
    // before the word is looked up.
    if (n > 0 && PosFromChar(n).x() > pt.x())
        --n;
    size_t nStart = 0;
    size_t nEnd = 0;
    GetWordAt(n, nStart, nEnd);
    SelectRange(nStart, nEnd);
    SetPrimarySelection();
    m_bMouseSelecting = false;
    m_ptDoubleClick = pEvent->position().toPoint();
    // Opens the interval in which a press near m_ptDoubleClick selects the whole text.
    m_timerTripleClick.start(QApplication::doubleClickInterval(), this);
}

void CEdit::contextMenuEvent(QContextMenuEvent* pEvent)
{
    QMenu menu(this);
    QAction* pUndo = menu.addAction(MenuText(AFX_IDS_EDIT_UNDO, QKeySequence::Undo));
    menu.addSeparator();
    QAction* pCut = menu.addAction(MenuText(AFX_IDS_EDIT_CUT, QKeySequence::Cut));
    QAction* pCopy = menu.addAction(MenuText(AFX_IDS_EDIT_COPY, QKeySequence::Copy));
    QAction* pPaste = menu.addAction(MenuText(AFX_IDS_EDIT_PASTE, QKeySequence::Paste));
    QAction* pDelete = menu.addAction(QString::fromStdString(AfxLoadString(AFX_IDS_EDIT_DELETE)));
    menu.addSeparator();
    QAction* pSelectAll = menu.addAction(MenuText(AFX_IDS_EDIT_SELECT_ALL, QKeySequence::SelectAll));
    QAction* pExtra = nullptr;
    if (m_extra.fn)
    {
        menu.addSeparator();
        QString strText = QString::fromStdString(m_extra.strText);
        if (!m_extra.key.isEmpty())
            strText += u'\t' + m_extra.key.toString(QKeySequence::NativeText);
        pExtra = menu.addAction(strText);
    }
    pUndo->setEnabled(CanUndo());
    pCut->setEnabled(HasSel());
    pCopy->setEnabled(HasSel());
    pPaste->setEnabled(AfxClipboardHasText());
    pDelete->setEnabled(HasSel());
    // Off when the text is empty or already selected from end to end.
    pSelectAll->setEnabled(!m_strText.isEmpty() && !(SelStart() == 0 && SelEnd() == Len()));

    // From the keyboard (the Menu key, Shift+F10) the menu opens at the caret.
    const QPoint ptGlobal = pEvent->reason() == QContextMenuEvent::Mouse
                                ? pEvent->globalPos()
                                : mapToGlobal(GetCaretRect().bottomLeft());
    QAction* pChosen = menu.exec(ptGlobal);
    // Closing the menu without a choice gives null, which matches none of the actions created
    // above. pExtra can itself be null, so the last branch checks pChosen first; otherwise null
    // would equal null and an empty function would be called.
    if (pChosen == pUndo)
        Undo();
    else if (pChosen == pCut)
        Cut();
    else if (pChosen == pCopy)
        Copy();
    else if (pChosen == pPaste)
        Paste();
    else if (pChosen == pDelete)
        Clear();
    else if (pChosen == pSelectAll)
    {
        SelectRange(0, Len());
        SetPrimarySelection();
    }
    else if (pChosen && pChosen == pExtra)
        m_extra.fn();
}
