// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "tests/common/KeySequences.h"

#include <fstream>
#include <stdexcept>

#include "core/HeadlessCalculator.h"
#include "tools/KeySequence.h"

// Reads the tab-separated key table into rows and replays a row's key text on a headless
// calculator. LoadKeySequences finds the table through TestDataPath; PlayKeys splits the text into
// steps and applies them in order, so steps ahead of a bad token have already changed calc when it
// returns false.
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
    // Skipped blank and # lines still advance nLine, so error messages give the line's real place
    // in the table.
    for (int nLine = 1; std::getline(in, strLine); ++nLine)
    {
        if (strLine.empty() || strLine[0] == '#')
            continue;
        size_t nTab1 = strLine.find('\t');
        // With no first tab, npos + 1 wraps to 0 and this search fails too, so the check below
        // catches both cases.
        size_t nTab2 = strLine.find('\t', nTab1 + 1);
        if (nTab1 == std::string::npos || nTab2 == std::string::npos)
            throw std::runtime_error("key-sequences.tsv: line " + std::to_string(nLine) + " needs three columns");
        rows.push_back({ nLine, strLine.substr(0, nTab1), strLine.substr(nTab1 + 1, nTab2 - nTab1 - 1),
                         strLine.substr(nTab2 + 1) });
    }
    return rows;
}

bool PlayKeys(CHeadlessCalculator& calc, const std::string& strKeys)
{
    for (KEYSTEP& step : ReadKeySteps(strKeys))
    {
        if (step.nKind == KS_KEY)
            calc.Press(*step.pKey);
        else if (step.nKind == KS_TYPE)
            calc.SetField(step.nField, std::move(step.strText));
        else
            return false;
    }
    return true;
}
