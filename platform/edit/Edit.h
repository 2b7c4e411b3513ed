// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CEdit: the edit control of a dialog template, one line of text, kept as a
// QString (each UTF-16 unit is one position). What the user brings in
// (typing, an input method, a paste, a screen reader's edit) passes its
// owner's input filter first (SetInputFilter), so a field can keep to the
// characters its program can read. It measures and paints only what it
// shows (CEditLayout), so a key costs the same with ten characters as with
// ten million, apart from copying them.
//
// It does what a line edit on the desktop does: typing and input methods,
// the caret and selection keys (Shift, Ctrl by word, Home, End, Ctrl+A),
// mouse selection (double-click a word, triple-click all, Shift+click), the
// clipboard keys (Ctrl+C/X/V, Ctrl+Insert, Shift+Delete, Shift+Insert), the
// X11 primary selection (selecting sets it, a middle click pastes it), one
// step of undo that a second undo takes back, a context menu, horizontal
// scrolling that keeps the caret in view, and a screen reader's interface
// (EditAccessible.h). Pasted newlines and tabs are kept as they are and
// shown as spaces. It knows nothing of dialogs: Enter, Esc and Tab reach the
// window untouched. Its owner may add one command to the menu, with a key,
// and look at each paste first (SetExtraCommand, SetPasteHandler).
//
// This header is the control's one face: the dialog layer and the tests
// outside platform/edit/ include only it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <QBasicTimer>
#include <QString>
#include <QKeySequence>
#include <QPoint>
#include <QWidget>

#include "platform/Afx.h"
#include "platform/edit/EditLayout.h"

class QStyleOptionFrame;

class CEdit : public QWidget
{
    Q_OBJECT

public:
    // ES_RIGHT in dwStyle aligns a text that fits to the right.
    explicit CEdit(DWORD dwStyle, QWidget* pParent = nullptr);
    ~CEdit() override;

    DWORD GetStyle() const { return m_dwStyle; }

    const QString& GetWindowText() const { return m_strText; }
    // Replaces the whole text, unfiltered: the caret goes to its end,
    // nothing is selected, the undo step is forgotten and the text is not
    // modified.
    void SetWindowText(const QString& str);
    // SetWindowText with the shown text and strTail after it, without
    // copying the shown text: the keypad's digit on a long field.
    void AppendWindowText(const QString& strTail);

    // Selects from nStart to nEnd, where the caret goes; both are clamped to
    // the text. GetSel gives the selection in order, nStart == nEnd when
    // nothing is selected.
    void SetSel(size_t nStart, size_t nEnd);
    void GetSel(size_t& nStart, size_t& nEnd) const;
    size_t GetCaretIndex() const { return m_nCaret; }
    QString GetSelText() const;

    // Replaces the selection (or inserts at the caret) as typing would,
    // through the input filter.
    void ReplaceSel(const QString& str, bool bCanUndo = true);

    bool CanUndo() const { return m_undo.bValid; }
    // Takes back the last change; a second Undo takes back the first.
    void Undo();
    void EmptyUndoBuffer() { m_undo = {}; }

    void Cut();
    void Copy() const;
    void Paste();
    void Clear(); // deletes the selection

    // Called each time the text has been set or changed, by any means.
    void SetChangeHandler(std::function<void()> fn) { m_onChange = std::move(fn); }
    // How many times that has happened: a count that reads the same twice
    // means the text did not change in between, without looking at it.
    uint64_t GetChangeCount() const { return m_nChanges; }

    // Called with each text the user brings in, before it goes in; it may
    // change the text in place (one character for another, as a field that
    // takes only some characters needs). None (the default): all go in.
    void SetInputFilter(std::function<void(QString& str)> fn) { m_onInput = std::move(fn); }

    // Called with each text about to be pasted (the paste keys, the menu, a
    // middle click), already through the input filter; when it returns true
    // it has dealt with the text and the control inserts nothing.
    void SetPasteHandler(std::function<bool(const QString& strText)> fn) { m_onPaste = std::move(fn); }

    // One more command for the owner: an item at the end of the context menu
    // with the text strText (UTF-8, "&" before its access key), and the key
    // strKey in Qt's portable form ("Ctrl+Shift+C"), both calling fn.
    void SetExtraCommand(std::string strText, std::string strKey, std::function<void()> fn);

    // What the keypad's decimal key types, whatever the keyboard layout
    // gives it; empty (the default): what the layout gives.
    void SetKeypadDecimal(QString str) { m_strKeypadDecimal = std::move(str); }

    // Whether the user has changed the text since it was last set.
    bool GetModify() const { return m_bModified; }
    void SetModify(bool bModified) { m_bModified = bModified; }

    // The top-left corner of character n's cell (n == length: just past the
    // last), in the control's coordinates; x is INT_MIN or INT_MAX for a
    // position far outside the shown part.
    QPoint PosFromChar(size_t n) const;
    size_t CharFromPos(QPoint pt) const;
    // The area the text is drawn in.
    QRect GetRect() const;
    // The caret's rectangle, in the control's coordinates.
    QRect GetCaretRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;

private:
    friend class CAccessibleEdit;

    // How a change may join the undo step before it.
    enum UNDOKIND
    {
        UK_NONE,      // not undoable
        UK_TYPING,    // typed characters join while typed one after another
        UK_BACKSPACE, // Backspaces join
        UK_DELETE,    // Deletes join
        UK_OTHER,
    };
    struct UNDO
    {
        bool bValid = false;
        UNDOKIND nKind = UK_NONE;
        size_t nPos = 0;         // where the change was made
        QString strRemoved;      // what it removed; reversed for UK_BACKSPACE
        size_t nInserted = 0;    // how many characters it put in at nPos
    };

    size_t SelStart() const { return std::min(m_nCaret, m_nSelAnchor); }
    size_t SelEnd() const { return std::max(m_nCaret, m_nSelAnchor); }
    bool HasSel() const { return m_nCaret != m_nSelAnchor; }
    size_t Len() const { return static_cast<size_t>(m_strText.size()); }

    // What setting the whole text does besides: the caret to the end,
    // nothing selected, no undo step, not modified.
    void TextWasSet();
    // Counts the change and calls the change handler.
    void TextChanged();
    void Replace(size_t nStart, size_t nEnd, QString str, UNDOKIND nKind);
    // Replace for what the user brings in: through the input filter first.
    void Input(size_t nStart, size_t nEnd, QString str, UNDOKIND nKind);
    void RecordUndo(size_t nStart, size_t nEnd, size_t nInserted, UNDOKIND nKind);
    void MoveCaret(size_t n, bool bExtend);
    void SelectRange(size_t nAnchor, size_t nCaret);
    // Tells a screen reader where the caret and the selection are.
    void TellSelection();
    // SelectRange for a change of focus: the reader hears of it after the
    // focus has moved.
    void SelectRangeTellingLater(size_t nAnchor, size_t nCaret);
    void SetPrimarySelection() const;
    void Relayout();
    // Shows the caret at once and lets an input method follow it.
    void CaretMoved();
    void InitStyleOption(QStyleOptionFrame& option) const;
    double TextX(size_t n) const;
    size_t NextWordStart(size_t n) const;
    size_t PreviousWordStart(size_t n) const;
    void GetWordAt(size_t n, size_t& nStart, size_t& nEnd) const;

    bool HandleKey(const QKeyEvent& event);
    // Pastes str at nStart..nEnd, unless the paste handler takes it.
    void PasteText(size_t nStart, size_t nEnd, QString str);
    bool IsTypedText(const QKeyEvent& event) const;

    DWORD m_dwStyle;
    QString m_strText;
    size_t m_nCaret = 0;
    size_t m_nSelAnchor = 0;
    bool m_bModified = false;
    uint64_t m_nChanges = 0;
    std::function<void()> m_onChange;
    QString m_strKeypadDecimal;
    std::function<void(QString&)> m_onInput;
    std::function<bool(const QString&)> m_onPaste;
    struct EXTRACOMMAND
    {
        std::string strText;
        QKeySequence key;
        std::function<void()> fn;
    };
    EXTRACOMMAND m_extra;
    UNDO m_undo;
    bool m_bUndoIsRedo = false; // the last change was an Undo

    CEditLayout m_layout;
    bool m_bWidthsMeasured = false; // for the current font
    bool m_bCaretShown = true;
    QBasicTimer m_timerBlink;
    QBasicTimer m_timerTripleClick;
    QPoint m_ptDoubleClick;
    bool m_bMouseSelecting = false;
    bool m_bTellLater = false; // the reader is not told of this selection now
};
