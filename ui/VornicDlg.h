// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CVornicDlg: the calculator window. It owns the engine and is its display:
// it moves the two texts between the fields and the engine, and turns each
// keypad click into that key's engine action. What the keys are and look
// like is the key table's and the keypad table's, not the window's.
#pragma once

#include <string>
#include <string_view>

#include "core/Engine.h"
#include "core/KeyTable.h"
#include "platform/Dialog.h"
#include "ui/TapeDlg.h"
#include "ui/WindowTape.h"

class CVornicDlg : public CDialog, private IEngineDisplay
{
public:
    CVornicDlg();

    const CVornicEngine& GetEngine() const { return m_engine; }
    // The tape window, open or not.
    CTapeDlg& GetTapeDlg() { return m_tapeDlg; }

    HICON m_hIcon;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSysCommand(UINT nID, LPARAM lParam) override;

private:
    // The engine sees the two fields through the dialog-data exchange, which
    // binds them to the engine's two display texts.
    void PullDisplay(std::string& strValue, std::string& strError) override;
    void PushDisplay(std::string& strValue, std::string& strError) override;
    void Exchange(std::string& strValue, std::string& strError, bool bSaveAndValidate);

    // Every keypad button: its key's engine action.
    void OnKey(Key nKey);
    void ShowEntryField();
    // Both fields as one text "value ± error" on the clipboard and in the
    // primary selection.
    void OnCopyPair();
    // A pasted "value ± error" fills both fields; false for any other text.
    bool OnPastePair(std::string_view strText);
    // Tells a screen reader both fields.
    void AnnounceFields();
    // The pair into the fields, as if the user had typed it there.
    void OnRecall(const CTapePair& pair);
    // What a screen reader is told of field nID.
    std::string Spoken(int nID) const;

    CVornicEngine m_engine { *this };
    // Every operation the engine completes, kept across runs; its store
    // writes what is queued before the window is gone.
    CWindowTape m_tape;
    CTapeDlg m_tapeDlg { m_tape, [this](const CTapePair& pair) { OnRecall(pair); } };
    // The engine's display texts, once it has exchanged them: "Exit" pulls
    // into them too.
    std::string* m_pstrValue = nullptr;
    std::string* m_pstrError = nullptr;
    // Whether the value and the error field changed during the current key.
    bool m_bChanged[2] = { false, false };
};
