// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The shared table of key sequences (data/key-sequences.tsv) and a player
// for it on the engine alone.
#pragma once

#include <string>
#include <vector>

class CHeadlessCalculator;

struct KEYSEQUENCE
{
    int nLine;            // line in the table, for messages
    std::string strKeys;  // as vornic-keys takes them
    std::string strValue; // value field, as vornic-keys prints it
    std::string strError; // error field, as vornic-keys prints it
};

std::vector<KEYSEQUENCE> LoadKeySequences();

// Plays the keys on calc; value=TEXT and error=TEXT type into a field.
// Returns false on a token that is no key.
bool PlayKeys(CHeadlessCalculator& calc, const std::string& strKeys);

// Where the test data lives.
std::string TestDataPath(const std::string& strName);
