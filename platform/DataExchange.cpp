// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/DataExchange.h"

#include "platform/Dialog.h"
#include "platform/edit/Edit.h"

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value)
{
    auto* pEdit = dynamic_cast<CEdit*>(pDX->m_pDlgWnd->GetDlgItem(nIDC));
    if (!pEdit)
        return;
    // Both ways a plain copy of the bytes, and the comparison one memcmp.
    if (pDX->m_bSaveAndValidate)
        value = pEdit->GetWindowText();
    else if (pEdit->GetWindowText() != value)
        pEdit->SetWindowText(value);
}
