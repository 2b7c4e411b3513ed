// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// A help window: an HTML file of the program's, shown offline in a window of
// its own at one of its anchors, with no browser and no network. Links
// within the file and to files beside it are followed; links to anywhere
// else are not. Nothing of it is made before the first call.
//
// The window is modal over the window the user is in, like the message box
// that says help cannot be shown: the keyboard reaches it at once without a
// window manager, and when it closes the focus goes back where it was. Esc
// or the close button closes it; Tab moves between the links and Enter
// follows one; Alt+Left goes back. The text has a caret that the arrow keys
// move, which a screen reader follows; it starts at the anchor.
#pragma once

#include <string>

// What the program's own words are in the window; the layer has none.
struct HELPWINDOWTEXTS
{
    std::string strTitle; // UTF-8; also the name a screen reader says
};

// Shows strPath (a local file name) at strAnchor, or at its start when the
// anchor is empty or not in the file, and returns when the window closes.
// False, with nothing shown, when the file cannot be read.
bool AfxShowHelpWindow(const std::string& strPath, const std::string& strAnchor, const HELPWINDOWTEXTS& texts);
