// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/edit/EditAccessible.h"

#include <algorithm>
#include <climits>

#include <QAccessibleWidget>

#include "platform/edit/Edit.h"

// Presents a CEdit to assistive tools through Qt's accessible text and editable-text interfaces.
// The object keeps no copy of the text or selection: queries read the widget afresh, and changes
// go back to it through SetSel and ReplaceSel. Offsets that arrive as int pass through Index,
// which limits them to the text, and positions going out pass through Offset. The three
// text-by-unit queries share Unit to find a range and Answer to report it.
// AfxInstallEditAccessibility installs the factory that creates this object, so it has to run
// before Qt looks for the interface.
class CAccessibleEdit : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface
{
public:
    explicit CAccessibleEdit(CEdit* pEdit) : QAccessibleWidget(pEdit, QAccessible::EditableText) {}

    // The cast holds because the constructor accepts only a CEdit.
    CEdit* Edit() const { return static_cast<CEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Each cast is made before the pointer becomes void*, because the two text bases sit at
        // different addresses in the object and Qt turns the result straight back into the
        // interface it asked for.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Edit()->GetWindowText();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& strText) override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::setText(t, strText);
        // Replacing the range from 0 to characterCount() sends a new value down the same path as
        // the other edits here.
        replaceText(0, characterCount(), strText);
    }

    // QAccessibleTextInterface
    void selection(int nIndex, int* pnStart, int* pnEnd) const override
    {
        size_t nStart = 0;
        size_t nEnd = 0;
        Edit()->GetSel(nStart, nEnd);
        *pnStart = *pnEnd = 0;
        // An empty selection counts as none and reports 0, 0, in step with selectionCount(); so
        // does an index other than 0.
        if (nIndex == 0 && nStart != nEnd)
        {
            *pnStart = Offset(nStart);
            *pnEnd = Offset(nEnd);
        }
    }

    int selectionCount() const override
    {
        size_t nStart = 0;
        size_t nEnd = 0;
        Edit()->GetSel(nStart, nEnd);
        return nStart != nEnd ? 1 : 0;
    }

    // A single-line field has one selection: adding one replaces it.
    void addSelection(int nStart, int nEnd) override { setSelection(0, nStart, nEnd); }

    void removeSelection(int nIndex) override
    {
        if (nIndex == 0)
            Edit()->SetSel(Edit()->GetCaretIndex(), Edit()->GetCaretIndex());
    }

    void setSelection(int nIndex, int nStart, int nEnd) override
    {
        if (nIndex == 0)
            Edit()->SetSel(Index(nStart), Index(nEnd));
    }

    int cursorPosition() const override { return Offset(Edit()->GetCaretIndex()); }
    void setCursorPosition(int nPos) override { Edit()->SetSel(Index(nPos), Index(nPos)); }

    QString text(int nStart, int nEnd) const override
    {
        const size_t nFrom = Index(nStart);
        // An end before the start gives an empty string, not a negative length: offsets 5 and 2
        // become 5 and 5.
        const size_t nTo = std::max(nFrom, Index(nEnd));
        return Edit()->GetWindowText().mid(nFrom, nTo - nFrom);
    }

    QString textBeforeOffset(int nOffset, QAccessible::TextBoundaryType type, int* pnStart, int* pnEnd) const override
    {
        size_t nFrom = 0;
        size_t nTo = 0;
        // Finds the unit at the offset, then the unit holding the character just before it. In "ab
        // cd", a word query at 4 finds 3 to 5, then looks at 2 and answers with the space, 2 to 3,
        // since runs of spaces are units too.
        Unit(Index(nOffset), type, nFrom, nTo);
        if (nFrom == 0)
            return Answer(0, 0, pnStart, pnEnd);
        Unit(nFrom - 1, type, nFrom, nTo);
        return Answer(nFrom, nTo, pnStart, pnEnd);
    }

    QString textAfterOffset(int nOffset, QAccessible::TextBoundaryType type, int* pnStart, int* pnEnd) const override
    {
        size_t nFrom = 0;
        size_t nTo = 0;
        Unit(Index(nOffset), type, nFrom, nTo);
        const size_t nLength = Edit()->Len();
        // No unit follows the last one, so the answer is an empty range at the end of the text.
        if (nTo >= nLength)
            return Answer(nLength, nLength, pnStart, pnEnd);
        Unit(nTo, type, nFrom, nTo);
        return Answer(nFrom, nTo, pnStart, pnEnd);
    }

    QString textAtOffset(int nOffset, QAccessible::TextBoundaryType type, int* pnStart, int* pnEnd) const override
    {
        size_t nFrom = 0;
        size_t nTo = 0;
        // At the very end a character query gives an empty range, while a word query gives the
        // last word, because GetWordAt steps back one there.
        Unit(Index(nOffset), type, nFrom, nTo);
        return Answer(nFrom, nTo, pnStart, pnEnd);
    }

    int characterCount() const override { return Offset(Edit()->Len()); }

    QRect characterRect(int nOffset) const override
    {
        const size_t n = Index(nOffset);
        const QPoint ptFrom = Edit()->PosFromChar(n);
        const QPoint ptTo = Edit()->PosFromChar(n + 1);
        // INT_MIN and INT_MAX mark positions with no usable x, and the end of the text has no
        // character; all of these give an empty rectangle.
        if (ptFrom.x() == INT_MIN || ptTo.x() == INT_MAX || n >= Edit()->Len())
            return {};
        const QRect rc(ptFrom, QSize(ptTo.x() - ptFrom.x(), Edit()->GetCaretRect().height()));
        return QRect(Edit()->mapToGlobal(rc.topLeft()), rc.size());
    }

    int offsetAtPoint(const QPoint& ptGlobal) const override
    {
        const QPoint pt = Edit()->mapFromGlobal(ptGlobal);
        if (!Edit()->rect().contains(pt) || Edit()->GetWindowText().isEmpty())
            return -1;
        // The character under the point, not the gap nearest to it.
        size_t n = Edit()->CharFromPos(pt);
        // If gap 1 lies at x = 8 and the point is at 6, the point is still on character 0, so n
        // steps back.
        if (n > 0 && Edit()->PosFromChar(n).x() > pt.x())
            --n;
        // Right of the text n can equal Len(), and the last character is named instead. The empty
        // text has returned above, so Len() - 1 cannot wrap.
        return Offset(std::min(n, Edit()->Len() - 1));
    }

    // Brings the start into view by putting the caret there.
    void scrollToSubstring(int nStart, int) override { setCursorPosition(nStart); }

    QString attributes(int, int* pnStart, int* pnEnd) const override
    {
        *pnStart = 0;
        *pnEnd = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface: what a reader changes is typed.
    void deleteText(int nStart, int nEnd) override { replaceText(nStart, nEnd, {}); }
    void insertText(int nOffset, const QString& strText) override { replaceText(nOffset, nOffset, strText); }
    void replaceText(int nStart, int nEnd, const QString& strText) override
    {
        // The selection has to be set first, as ReplaceSel is given no range. Equal offsets make
        // this an insertion, and an empty string makes it a deletion.
        Edit()->SetSel(Index(nStart), Index(nEnd));
        Edit()->ReplaceSel(strText);
    }

private:
    static int Offset(size_t n) { return static_cast<int>(std::min<size_t>(n, INT_MAX)); }

    size_t Index(int nOffset) const
    {
        // Negative offsets become 0 before the cast to size_t, which would make them huge. In a
        // text of 10 characters, -3 gives 0 and 12 gives 10.
        return std::min(static_cast<size_t>(std::max(0, nOffset)), Edit()->Len());
    }

    // The character, word or whole line that holds position n.
    void Unit(size_t n, QAccessible::TextBoundaryType type, size_t& nFrom, size_t& nTo) const
    {
        const size_t nLength = Edit()->Len();
        switch (type)
        {
        case QAccessible::CharBoundary:
            nFrom = std::min(n, nLength);
            nTo = std::min(n + 1, nLength);
            break;
        case QAccessible::WordBoundary: Edit()->GetWordAt(n, nFrom, nTo); break;
        // Line, sentence, paragraph and other boundaries take the whole text, since the field is a
        // single line.
        default:
            nFrom = 0;
            nTo = nLength;
            break;
        }
    }

    QString Answer(size_t nFrom, size_t nTo, int* pnStart, int* pnEnd) const
    {
        *pnStart = Offset(nFrom);
        *pnEnd = Offset(nTo);
        return Edit()->GetWindowText().mid(nFrom, nTo - nFrom);
    }
};

namespace
{
QAccessibleInterface* EditFactory(const QString& strClass, QObject* pObject)
{
    // Qt tries the class names up the inheritance chain, so a class derived from CEdit gets here
    // under this name too. A null result lets Qt go on looking.
    if (strClass == QLatin1String("CEdit"))
        if (auto* pEdit = qobject_cast<CEdit*>(pObject))
            return new CAccessibleEdit(pEdit);
    return nullptr;
}
} // namespace

void AfxInstallEditAccessibility()
{
    // The static's initialiser runs on the first call only, so later calls install nothing.
    static const bool bInstalled = [] {
        QAccessible::installFactory(EditFactory);
        return true;
    }();
    (void)bInstalled;
}
