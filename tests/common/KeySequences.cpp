// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "tests/common/KeySequences.h"

#include <fstream>
#include <optional>
#include <stdexcept>

#include "core/HeadlessCalculator.h"
#include "tools/KeyText.h"

std::string TestDataPath(const std::string& strName)
{
    return std::string(VORNIC_TEST_DATA) + "/" + strName;
}

std::vector<KEYSEQUENCE> LoadKeySequences()
{
    std::ifstream in(TestDataPath("key-sequences.tsv"));
    if (!in)
        throw std::runtime_error("cannot open key-sequences.tsv");
    std::vector<KEYSEQUENCE> rows;
    std::string strLine;
    for (int nLine = 1; std::getline(in, strLine); ++nLine)
    {
        if (strLine.empty() || strLine[0] == '#')
            continue;
        size_t nTab1 = strLine.find('\t');
        size_t nTab2 = strLine.find('\t', nTab1 + 1);
        if (nTab1 == std::string::npos || nTab2 == std::string::npos)
            throw std::runtime_error("key-sequences.tsv: line " + std::to_string(nLine) + " needs three columns");
        rows.push_back({ nLine, strLine.substr(0, nTab1), strLine.substr(nTab1 + 1, nTab2 - nTab1 - 1),
                         strLine.substr(nTab2 + 1) });
    }
    return rows;
}

std::vector<std::string> SplitKeys(const std::string& strKeys)
{
    std::vector<std::string> keys;
    if (strKeys.empty())
        return keys;
    size_t nStart = 0;
    while (nStart <= strKeys.size())
    {
        size_t nSpace = strKeys.find(' ', nStart);
        if (nSpace == std::string::npos)
            nSpace = strKeys.size();
        keys.push_back(strKeys.substr(nStart, nSpace - nStart));
        nStart = nSpace + 1;
    }
    return keys;
}

namespace
{
bool PlayKey(CHeadlessCalculator& calc, const std::string& strKey)
{
    for (auto [pszPrefix, pField] : { std::pair{ "value=", &calc.m_strValueField },
                                      std::pair{ "error=", &calc.m_strErrorField } })
    {
        if (strKey.rfind(pszPrefix, 0) != 0)
            continue;
        std::optional<std::string> strText = KeyText::DecodeFieldText(strKey.substr(6));
        if (strText)
            *pField = *strText;
        return strText.has_value();
    }
    const KEYDEF* pKey = FindKeyByName(KeyText::FromUtf8(strKey));
    if (pKey)
        calc.Press(*pKey);
    return pKey != nullptr;
}
} // namespace

bool PlayKeys(CHeadlessCalculator& calc, const std::string& strKeys)
{
    for (const std::string& strKey : SplitKeys(strKeys))
        if (!PlayKey(calc, strKey))
            return false;
    return true;
}
