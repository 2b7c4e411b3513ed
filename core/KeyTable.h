// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The calculator's keys: control id, caption, accessible name and engine
// action, in one table that the window, the key driver and the tests share.
#pragma once

#include <span>
#include <string_view>

class CVornicEngine;

enum KEYACTION
{
    KA_DIGIT,      // OnDigit(nArg)
    KA_TOGGLE,     // OnToggleField()
    KA_OPERATOR,   // OnOperator(nArg)
    KA_EQUALS,     // OnEquals()
    KA_CLEAR,      // OnClear()
    KA_MEMSTORE,   // OnMemoryStore()
    KA_MEMRECALL,  // OnMemoryRecall()
};

struct KEYDEF
{
    int nID;                       // control id of the button
    const char* pszCaption;        // Windows-1252, as the button shows it
    const char* pszAlias;          // ASCII spelling for the key driver, or nullptr
    const char* pszAccessibleName; // what a screen reader says
    KEYACTION nAction;
    int nArg;                      // the digit's character, or the OperationCode
};

// The 22 engine keys, in control-id order.
std::span<const KEYDEF> GetKeyTable();

// nullptr when no key has that id.
const KEYDEF* FindKeyById(int nID);

// The key whose caption or alias is exactly strName (Windows-1252), or nullptr.
const KEYDEF* FindKeyByName(std::string_view strName);

// Runs the key's engine action.
void PressKey(CVornicEngine& engine, const KEYDEF& key);
