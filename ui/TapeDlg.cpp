// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "ui/TapeDlg.h"

#include <algorithm>
#include <utility>

#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/Translations.h"
#include "res/Keypad.h"
#include "res/resource.h"
#include "ui/TapeLines.h"

namespace
{
// A line or a sentence this long is cut: an entry of a field of millions of
// digits is still one line to look at, and nobody listens to all of it.
constexpr qsizetype kMaxShown = 300;

// The program's name, the same in every language.
const std::string kQuestionTitle = "Vornic";

QString Cut(QString str)
{
    if (str.size() > kMaxShown)
    {
        str.truncate(kMaxShown);
        str += QChar(0x2026);
    }
    return str;
}

// A Windows-1252 text of the tape as a screen reader is given it: controls
// (a pasted tab) as spaces, as the list shows them.
QString Shown(const std::string& strText)
{
    std::string strUtf8;
    Tape::AppendUtf8(strUtf8, std::string_view(strText).substr(0, kMaxShown));
    QString str = QString::fromUtf8(strUtf8.data(), static_cast<qsizetype>(strUtf8.size()));
    for (QChar& ch : str)
        if (ch.category() == QChar::Other_Control)
            ch = u' ';
    return str;
}

// What a screen reader says of a key, as the calculator's key says it.
QString KeyName(Key nKey)
{
    const DLGTEMPLATE* pCalculator = AfxFindDialogTemplate(IDD_VORNIC_DIALOG);
    return AfxTranslateText(pCalculator ? pCalculator->pszTextContext : "", GetKeypadKey(nKey).pszSpokenName);
}

QString OperationName(Operation nOp)
{
    switch (nOp)
    {
    case Operation::Add:
        return KeyName(Key::Add);
    case Operation::Subtract:
        return KeyName(Key::Subtract);
    // The keys' names ("multiply") are commands; in a sentence they read as
    // words between numbers.
    case Operation::Multiply:
        return QString::fromStdString(AfxLoadString(IDS_SPOKEN_TIMES));
    case Operation::Divide:
        return QString::fromStdString(AfxLoadString(IDS_SPOKEN_DIVIDED_BY));
    case Operation::Root:
        return KeyName(Key::Root);
    case Operation::Power:
        return KeyName(Key::Power);
    case Operation::None:
        break;
    }
    return {};
}

// "value plus or minus error", each part left out when its text is empty.
void AddSpokenPair(QStringList& words, const CTapePair& pair)
{
    const std::string strValue = pair.Text(true);
    const std::string strError = pair.Text(false);
    if (!strValue.empty())
        words << Shown(strValue);
    if (!strError.empty())
        words << KeyName(Key::PlusMinus) << Shown(strError);
}

QString FromUtf8(const std::string& str)
{
    return QString::fromUtf8(str.data(), static_cast<qsizetype>(str.size()));
}
} // namespace

CTapeDlg::CTapeDlg(CWindowTape& tape, std::function<void(const CTapePair& result)> recall)
    : CDialog(IDD_TAPE), m_tape(tape), m_recall(std::move(recall))
{
}

CTapeDlg::~CTapeDlg()
{
    m_tape.SetEntryListener({});
}

CListBox::LINE CTapeDlg::EntryLine(const CTapeEntry& entry)
{
    QStringList words;
    AddSpokenPair(words, entry.first);
    words << OperationName(entry.nOp);
    AddSpokenPair(words, entry.second);
    words << KeyName(Key::Equals);
    AddSpokenPair(words, entry.result);
    return { Cut(FromUtf8(Tape::ReadableText(entry))), Cut(words.join(u' ')) };
}

void CTapeDlg::Open(CDialog* pParent)
{
    if (GetSafeHwnd())
        SetForegroundWindow();
    else
        Create(pParent);
}

CListBox* CTapeDlg::List() const
{
    return GetListBox(IDC_TAPE_LIST);
}

bool CTapeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CListBox* pList = List();
    if (!pList)
        return true;
    pList->SetDoubleClickHandler([this](int nRow) { Recall(nRow); });
    pList->SetKeyHandler(QKeySequence::Delete, [this] { OnDelete(); });
    pList->SetKeyHandler(QKeySequence::Copy, [this] { OnCopy(); });
    SetCommandHandler(IDC_TAPE_COPY_CSV, [this] { OnCopyCsv(); });
    SetCommandHandler(IDC_TAPE_CLEAR, [this] { OnClear(); });
    // Beside the calculator, whose fields an entry is recalled into.
    if (const CDialog* pParent = GetParent())
        MoveBeside(*pParent);

    // The lines come from the store's thread; what is recorded meanwhile
    // follows them. Both are heard only while this window lives.
    m_rows.clear();
    m_waiting.clear();
    m_bLoading = true;
    CLineStore& store = m_tape.Store();
    QObject::connect(&store, &CLineStore::Loaded, pList, [this](const QList<QByteArray>& lines) { OnLoaded(lines); },
                     Qt::SingleShotConnection);
    QObject::connect(&store, &CLineStore::Reported, pList, [this] { ShowNotice(); });
    m_tape.SetEntryListener([this](const CTapeEntry& entry) { OnEntry(entry); });
    store.Load();
    ShowNotice();
    return true;
}

void CTapeDlg::OnLoaded(const QList<QByteArray>& lines)
{
    std::vector<ROW> rows;
    rows.reserve(static_cast<size_t>(lines.size()) + m_waiting.size());
    for (const QByteArray& line : lines)
    {
        ROW row{ {}, line };
        if (TapeLines::ReadLine(line, row.entry))
            rows.push_back(std::move(row));
    }
    for (ROW& row : m_waiting)
        rows.push_back(std::move(row));
    m_waiting.clear();
    m_bLoading = false;
    AddRows(std::move(rows));
}

void CTapeDlg::OnEntry(const CTapeEntry& entry)
{
    if (!List())
        return;
    std::vector<ROW> rows(1, ROW{ entry, {} });
    if (m_bLoading)
        m_waiting.push_back(std::move(rows.front()));
    else
        AddRows(std::move(rows));
}

void CTapeDlg::AddRows(std::vector<ROW> rows)
{
    CListBox* pList = List();
    if (!pList)
        return;
    QList<CListBox::LINE> lines;
    lines.reserve(static_cast<qsizetype>(rows.size()));
    for (ROW& row : rows)
    {
        lines.append(EntryLine(row.entry));
        m_rows.push_back(std::move(row));
    }
    pList->AddLines(lines);
    // An open window keeps what the tape keeps: the newest entries.
    if (m_rows.size() > static_cast<size_t>(Tape::kLength))
    {
        const int nOld = static_cast<int>(m_rows.size()) - Tape::kLength;
        m_rows.erase(m_rows.begin(), m_rows.begin() + nOld);
        QList<int> oldRows;
        for (int n = 0; n < nOld; ++n)
            oldRows.append(n);
        pList->RemoveRows(oldRows);
    }
    // The newest in view, and the one Enter recalls.
    pList->SelectOnly(pList->count() - 1);
    ShowNotice();
}

void CTapeDlg::ShowNotice()
{
    const LINE_FILE_REPORT& report = m_tape.LastReport();
    // The string nID with its "%s" filled in.
    const auto filled = [](UINT nID, const QString& strArg) {
        std::string str = AfxLoadString(nID);
        if (const size_t n = str.find("%s"); n != std::string::npos)
            str.replace(n, 2, strArg.toStdString());
        return str;
    };
    std::string strNotice;
    if (report.bMemoryOnly)
        strNotice = filled(IDS_TAPE_MEMORY_ONLY, report.strFailedPath + QStringLiteral(": ") + report.strError);
    else if (!report.strKeptPath.isEmpty())
        strNotice = filled(IDS_TAPE_KEPT, report.strKeptPath);
    else if (!m_bLoading && m_rows.empty())
        strNotice = AfxLoadString(IDS_TAPE_EMPTY);
    SetDlgItemText(IDC_TAPE_NOTICE, strNotice);
    ShowDlgItem(IDC_TAPE_NOTICE, !strNotice.empty());
    FitListToNotice(!strNotice.empty());
}

// Without a notice the list starts where the notice would, so that no
// empty band sits above the entries.
void CTapeDlg::FitListToNotice(bool bNotice)
{
    const DLGTEMPLATE* pTemplate = AfxFindDialogTemplate(IDD_TAPE);
    if (!pTemplate)
        return;
    const DLGITEMTEMPLATE* pNotice = nullptr;
    const DLGITEMTEMPLATE* pList = nullptr;
    for (const DLGITEMTEMPLATE& item : pTemplate->items)
    {
        if (item.nID == IDC_TAPE_NOTICE)
            pNotice = &item;
        else if (item.nID == IDC_TAPE_LIST)
            pList = &item;
    }
    if (!pNotice || !pList)
        return;
    const int nTop = bNotice ? pList->y : pNotice->y;
    MoveDlgItem(IDC_TAPE_LIST, pList->x, nTop, pList->cx, pList->y + pList->cy - nTop);
}

void CTapeDlg::OnOK()
{
    // Enter on a button presses it; anywhere else it recalls.
    if (CListBox* pList = List())
        Recall(pList->currentRow());
}

void CTapeDlg::OnCancel()
{
    m_tape.SetEntryListener({});
    DestroyWindow();
}

void CTapeDlg::Recall(int nRow)
{
    if (nRow < 0 || static_cast<size_t>(nRow) >= m_rows.size() || !m_recall)
        return;
    // A copy: the calculator may record an entry, and the rows grow.
    const CTapePair result = m_rows[static_cast<size_t>(nRow)].entry.result;
    m_recall(result);
}

QList<int> CTapeDlg::Chosen(bool bAllWhenNone) const
{
    const CListBox* pList = List();
    QList<int> rows = pList ? pList->GetSelectedRows() : QList<int>();
    if (rows.isEmpty() && bAllWhenNone)
        for (int n = 0; n < static_cast<int>(m_rows.size()); ++n)
            rows.append(n);
    return rows;
}

void CTapeDlg::OnDelete()
{
    CListBox* pList = List();
    const QList<int> rows = Chosen(false);
    if (!pList || rows.isEmpty())
        return;
    QList<QByteArray> lines;
    for (const int nRow : rows)
    {
        ROW& row = m_rows[static_cast<size_t>(nRow)];
        lines.append(row.line.isEmpty() ? TapeLines::Line(row.entry) : row.line);
    }
    m_tape.Store().Remove(std::move(lines));
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_rows.erase(m_rows.begin() + *it);
    pList->RemoveRows(rows);
    // The entry after the first one deleted, or the last, goes on.
    pList->SelectOnly(std::min(rows.front(), pList->count() - 1));
    ShowNotice();
}

void CTapeDlg::OnCopy()
{
    const QList<int> rows = Chosen(false);
    if (rows.isEmpty())
        return;
    std::string str;
    for (const int nRow : rows)
        str += Tape::ReadableText(m_rows[static_cast<size_t>(nRow)].entry) + '\n';
    AfxSetClipboardText(FromUtf8(str));
}

void CTapeDlg::OnCopyCsv()
{
    std::string str(Tape::CsvHeader());
    for (const int nRow : Chosen(true))
        Tape::AppendCsvRow(str, m_rows[static_cast<size_t>(nRow)].entry);
    AfxSetClipboardText(FromUtf8(str));
}

void CTapeDlg::OnClear()
{
    if (AfxMessageBox(AfxLoadString(IDS_TAPE_CLEAR_QUESTION), MB_YESNO | MB_ICONQUESTION, kQuestionTitle) != IDYES)
        return;
    m_tape.Store().Clear();
    m_rows.clear();
    if (CListBox* pList = List())
        pList->RemoveAll();
    ShowNotice();
}
