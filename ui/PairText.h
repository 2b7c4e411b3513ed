// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// A value and its error as one text, "25.01 ± 1.32", the form in which the
// window copies a result and takes a pasted pair. Texts are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct PAIRTEXT
{
    std::string strValue;
    std::string strError;
};

// The two texts as shown, with " ± " between them.
std::string JoinPair(std::string_view strValue, std::string_view strError);

// The two sides of a pasted text "value ± error", each exactly as written;
// nothing when the text is not one pair. The sign may be "±", "+/-" or
// "+-", with or without blanks (space, tab, no-break space) around it.
// Blanks and line breaks at either end of the whole text are dropped (a
// copied line often brings its newline). It is no pair, and is pasted as
// it stands, when a line break is left inside it, when it has more than
// one sign ("1 ± 2 ± 3"), or when a side is empty ("± 0.3", "12.5 +-"):
// the other field is then left as it was.
std::optional<PAIRTEXT> SplitPair(std::string_view str);
