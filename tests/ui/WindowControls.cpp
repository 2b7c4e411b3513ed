// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic-window-controls FILE: writes the calculator window's controls, in
// template (and tab) order, one a line, for the tests that reach the window
// from outside (AT-SPI, a desktop session), so that they take the keypad
// from its table and not from a copy:
//
//   kind <TAB> id <TAB> token <TAB> spoken name <TAB> flags <TAB> description
//
// kind is button, edit, static or icon; token is the key driver's token of a
// keypad button, empty for any other control; flags holds "checkable" for a
// button with a checked state and "default" for the default button;
// description is what a screen reader says after the name (the tooltip
// unless the template gives another), empty for none.
#include <cstdio>
#include <string>

#include "platform/Resources.h"
#include "res/Keypad.h"
#include "res/Resources.h"
#include "res/resource.h"

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: vornic-window-controls FILE\n");
        return 2;
    }
    AfxSetResourceTable(VornicResources());
    const DLGTEMPLATE* pDlg = AfxFindDialogTemplate(IDD_VORNIC_DIALOG);
    std::FILE* pFile = std::fopen(argv[1], "w");
    if (!pDlg || !pFile)
    {
        std::fprintf(stderr, "vornic-window-controls: cannot write %s\n", argv[1]);
        return 1;
    }
    for (const DLGITEMTEMPLATE& item : pDlg->items)
    {
        static const char* const kKinds[] = { "button", "edit", "static", "icon" };
        const KEYPADKEY* pKey = FindKeypadKey(item.nID);
        const std::string strToken = pKey ? std::string(GetKeyDef(pKey->nKey).strToken) : std::string();
        const char* pszName = item.pszAccessibleName ? item.pszAccessibleName : (item.pszCaption ? item.pszCaption : "");
        std::string strFlags;
        if (item.dwStyle & BS_CHECKSTATE)
            strFlags += "checkable ";
        if (item.dwStyle & BS_DEFPUSHBUTTON)
            strFlags += "default ";
        if (!strFlags.empty())
            strFlags.pop_back();
        const char* pszDescription = item.pszDescription ? item.pszDescription : (item.pszTooltip ? item.pszTooltip : "");
        std::fprintf(pFile, "%s\t%d\t%s\t%s\t%s\t%s\n", kKinds[item.nKind], item.nID, strToken.c_str(), pszName,
                     strFlags.c_str(), pszDescription);
    }
    return std::fclose(pFile) == 0 ? 0 : 1;
}
