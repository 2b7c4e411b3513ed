// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The calculator's keys: control id, caption, alias and engine action, in
// one table that the window, the key driver and the tests share. It is
// constexpr so that the window's template takes each button's caption from
// it; what a screen reader says for a button is the window's, and lives in
// its template.
#pragma once

#include <span>
#include <string_view>

#include "core/Engine.h"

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
    KEYACTION nAction;
    int nArg;                      // the digit's character, or the OperationCode
};

// The 22 engine keys, in control-id order. The ids are the window's
// (res/resource.h names them IDC_DIGIT1 and so on).
inline constexpr KEYDEF kKeyTable[] = {
    { 1003, "1", nullptr, KA_DIGIT, '1' },
    { 1004, "2", nullptr, KA_DIGIT, '2' },
    { 1005, "3", nullptr, KA_DIGIT, '3' },
    { 1006, "4", nullptr, KA_DIGIT, '4' },
    { 1007, "5", nullptr, KA_DIGIT, '5' },
    { 1008, "6", nullptr, KA_DIGIT, '6' },
    { 1009, "7", nullptr, KA_DIGIT, '7' },
    { 1010, "8", nullptr, KA_DIGIT, '8' },
    { 1011, "9", nullptr, KA_DIGIT, '9' },
    { 1012, "0", nullptr, KA_DIGIT, '0' },
    { 1013, "+", nullptr, KA_OPERATOR, OP_ADD },
    { 1014, "-", nullptr, KA_OPERATOR, OP_SUBTRACT },
    { 1015, "\xD7", "*", KA_OPERATOR, OP_MULTIPLY },
    { 1016, "\xF7", "/", KA_OPERATOR, OP_DIVIDE },
    { 1017, "Root", nullptr, KA_OPERATOR, OP_ROOT },
    { 1018, "=", nullptr, KA_EQUALS, 0 },
    { 1019, ".", nullptr, KA_DIGIT, '.' },
    { 1020, "\xB1", "pm", KA_TOGGLE, 0 },
    { 1021, "Clear", nullptr, KA_CLEAR, 0 },
    { 1023, "MS", nullptr, KA_MEMSTORE, 0 },
    { 1024, "MR", nullptr, KA_MEMRECALL, 0 },
    { 1025, "Pow", nullptr, KA_OPERATOR, OP_POWER },
};

std::span<const KEYDEF> GetKeyTable();

// The key with that id, where the id is known when compiling: an id that
// no key has does not compile.
constexpr const KEYDEF& KeyById(int nID)
{
    for (const KEYDEF& key : kKeyTable)
        if (key.nID == nID)
            return key;
    throw "no key has this id";
}

// nullptr when no key has that id.
const KEYDEF* FindKeyById(int nID);

// The key whose caption or alias is exactly strName (Windows-1252), or nullptr.
const KEYDEF* FindKeyByName(std::string_view strName);

// Runs the key's engine action.
void PressKey(CVornicEngine& engine, const KEYDEF& key);
