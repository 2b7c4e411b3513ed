// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "ui/VornicDlg.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Clipboard.h"
#include "platform/DataExchange.h"
#include "platform/edit/Edit.h"
#include "platform/Menu.h"
#include "platform/Resources.h"
#include "platform/WinApp.h"
#include "res/Keypad.h"
#include "res/resource.h"
#include "ui/AboutDlg.h"
#include "ui/PairText.h"

// The system-menu command of the About box must leave the low four bits
// free, and stay below the system's own commands.
static_assert((IDM_ABOUTBOX & 0xFFF0) == IDM_ABOUTBOX && IDM_ABOUTBOX < 0xF000);
static_assert((IDM_HISTORY & 0xFFF0) == IDM_HISTORY && IDM_HISTORY < 0xF000);

CVornicDlg::CVornicDlg() : CDialog(IDD_VORNIC_DIALOG), m_hIcon(AfxGetApp() ? AfxGetApp()->LoadIcon(IDR_MAINFRAME) : nullptr)
{
}

void CVornicDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    if (!m_pstrValue)
        return; // the engine has not started
    DDX_Text(pDX, IDC_VALUE, *m_pstrValue);
    DDX_Text(pDX, IDC_ERROR, *m_pstrError);
}

void CVornicDlg::Exchange(std::string& strValue, std::string& strError, bool bSaveAndValidate)
{
    m_pstrValue = &strValue;
    m_pstrError = &strError;
    UpdateData(bSaveAndValidate);
}

void CVornicDlg::PullDisplay(std::string& strValue, std::string& strError)
{
    Exchange(strValue, strError, true);
}

void CVornicDlg::PushDisplay(std::string& strValue, std::string& strError)
{
    Exchange(strValue, strError, false);
}

bool CVornicDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (CMenu* pSysMenu = GetSystemMenu(false))
    {
        std::string strAboutMenu;
        if (AfxLoadString(IDS_ABOUTBOX, strAboutMenu) && !strAboutMenu.empty())
        {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
        std::string strHistoryMenu;
        if (AfxLoadString(IDS_HISTORY, strHistoryMenu) && !strHistoryMenu.empty())
            pSysMenu->AppendMenu(MF_STRING, IDM_HISTORY, strHistoryMenu);
    }
    SetAccelerator("Ctrl+H", [this] { m_tapeDlg.Open(this); });

    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);

    // Numbers are read with a point, whatever the keypad's layout shows; a
    // field's change is noted so that a change the focus is not at is told.
    // A result travels as one text: either field copies both, and a pasted
    // pair fills both.
    const std::string strCopyPair = AfxLoadString(IDS_COPY_PAIR);
    // What a field takes in is what the engine can read: a character the
    // code page lacks shows as the "?" it is read as.
    for (int nField : { 0, 1 })
        if (CEdit* pEdit = GetEditCtrl(nField == 0 ? IDC_VALUE : IDC_ERROR))
        {
            pEdit->SetKeypadDecimal(".");
            pEdit->SetInputFilter(AfxKeepToCodePage);
            pEdit->SetChangeHandler([this, nField] { m_bChanged[nField] = true; });
            pEdit->SetExtraCommand(strCopyPair, "Ctrl+Shift+C", [this] { OnCopyPair(); });
            SetDlgItemPasteHandler(nField == 0 ? IDC_VALUE : IDC_ERROR,
                                   [this](std::string_view strText) { return OnPastePair(strText); });
        }

    // "Exit" is IDOK and "Copy" is never enabled; both go to the base class.
    for (const KEYPADKEY& key : GetKeypad())
        SetCommandHandler(static_cast<UINT>(key.nID), [this, nKey = key.nKey] { OnKey(nKey); });

    m_engine.StartEngine();
    m_engine.SetTapeRecorder(&m_tape);
    ShowEntryField();
    // The focus goes to the first control with a tab stop: the value field.
    return true;
}

void CVornicDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX)
    {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    }
    else if ((nID & 0xFFF0) == IDM_HISTORY)
        m_tapeDlg.Open(this);
    else
        CDialog::OnSysCommand(nID, lParam);
}

std::string CVornicDlg::Spoken(int nID) const
{
    // A screen reader hears this much of each field; nobody listens to a
    // million digits.
    constexpr size_t kMaxSpoken = 100;
    const std::string str = GetDlgItemText(nID, kMaxSpoken, "…");
    // An empty field is heard as "blank", as a screen reader says of an
    // empty line, rather than as nothing around the "±".
    return str.empty() ? AfxLoadString(IDS_SPOKEN_BLANK) : str;
}

void CVornicDlg::OnKey(Key nKey)
{
    m_bChanged[0] = m_bChanged[1] = false;
    PressKey(m_engine, nKey);

    ShowEntryField();
    // "=", MR and Clear give new texts wherever the focus is; another key is
    // heard when it changed a field that the focus is not in, where a screen
    // reader does not follow it.
    const KeyAction nAction = GetKeyDef(nKey).nAction;
    const bool bResult = nAction == KeyAction::Equals || nAction == KeyAction::MemoryRecall || nAction == KeyAction::Clear;
    const bool bUnheard = (m_bChanged[0] && !IsFocused(IDC_VALUE)) || (m_bChanged[1] && !IsFocused(IDC_ERROR));
    if (bResult || bUnheard)
        AnnounceFields();
}

void CVornicDlg::AnnounceFields()
{
    Announce(Spoken(IDC_VALUE) + " ± " + Spoken(IDC_ERROR));
}

void CVornicDlg::OnRecall(const CTapePair& pair)
{
    // The fields hold Unicode text; the tape's texts are the engine's code
    // page. The next key reads them from the fields as any typed text.
    for (const bool bValue : { true, false })
    {
        std::string strUtf8;
        Tape::AppendUtf8(strUtf8, pair.Text(bValue));
        ReplaceDlgItemText(bValue ? IDC_VALUE : IDC_ERROR, strUtf8);
    }
    AnnounceFields();
}

void CVornicDlg::OnCopyPair()
{
    AfxCopyToClipboardAndSelection(JoinPair(GetDlgItemText(IDC_VALUE, SIZE_MAX), GetDlgItemText(IDC_ERROR, SIZE_MAX)));
}

bool CVornicDlg::OnPastePair(std::string_view strText)
{
    const std::optional<PAIRTEXT> pair = SplitPair(strText);
    if (!pair)
        return false;
    ReplaceDlgItemText(IDC_VALUE, pair->strValue);
    ReplaceDlgItemText(IDC_ERROR, pair->strError);
    // The field with the focus is heard changing; the other one is not.
    AnnounceFields();
    return true;
}

void CVornicDlg::ShowEntryField()
{
    // Only a screen reader is told: "±" is pressed while the keypad types
    // into the error field.
    CheckDlgButton(GetKeypadKey(Key::PlusMinus).nID, m_engine.GetEntryField() == 1 ? BST_CHECKED : BST_UNCHECKED);
}
