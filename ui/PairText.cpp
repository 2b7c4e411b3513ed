// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "ui/PairText.h"

#include <array>
#include <cstddef>

namespace
{
constexpr std::string_view kPlusMinus = "±";
// "+/-" first, so that its "+" is not taken for a lone one.
constexpr std::array<std::string_view, 3> kSigns = { kPlusMinus, "+/-", "+-" };
constexpr std::string_view kNoBreakSpace = "\u00a0";

// The length of the blank at the start (bFromEnd: the end) of str, or 0.
size_t BlankLength(std::string_view str, bool bFromEnd, bool bLineBreaks)
{
    if (str.empty())
        return 0;
    const char ch = bFromEnd ? str.back() : str.front();
    if (ch == ' ' || ch == '\t' || (bLineBreaks && (ch == '\n' || ch == '\r')))
        return 1;
    if (bFromEnd ? str.ends_with(kNoBreakSpace) : str.starts_with(kNoBreakSpace))
        return kNoBreakSpace.size();
    return 0;
}

std::string_view Trim(std::string_view str, bool bLineBreaks)
{
    while (const size_t n = BlankLength(str, false, bLineBreaks))
        str.remove_prefix(n);
    while (const size_t n = BlankLength(str, true, bLineBreaks))
        str.remove_suffix(n);
    return str;
}
} // namespace

std::string JoinPair(std::string_view strValue, std::string_view strError)
{
    std::string str;
    str.reserve(strValue.size() + kPlusMinus.size() + 2 + strError.size());
    str.append(strValue).append(" ").append(kPlusMinus).append(" ").append(strError);
    return str;
}

std::optional<PAIRTEXT> SplitPair(std::string_view str)
{
    str = Trim(str, true);
    size_t nSign = std::string_view::npos;
    size_t nSignLength = 0;
    // One pass, since a paste may bring megabytes: each sign starts with "+"
    // or with the first byte of "±".
    for (size_t n = 0; n < str.size(); ++n)
    {
        const char ch = str[n];
        if (ch == '\n' || ch == '\r')
            return std::nullopt;
        if (ch != '+' && ch != kPlusMinus[0])
            continue;
        size_t nLength = 0;
        for (std::string_view strSign : kSigns)
            if (str.substr(n, strSign.size()) == strSign)
            {
                nLength = strSign.size();
                break;
            }
        if (nLength == 0)
            continue;
        if (nSign != std::string_view::npos)
            return std::nullopt; // a second sign
        nSign = n;
        nSignLength = nLength;
        n += nLength - 1;
    }
    if (nSign == std::string_view::npos)
        return std::nullopt;
    const std::string_view strValue = Trim(str.substr(0, nSign), false);
    const std::string_view strError = Trim(str.substr(nSign + nSignLength), false);
    if (strValue.empty() || strError.empty())
        return std::nullopt;
    return PAIRTEXT { std::string(strValue), std::string(strError) };
}
