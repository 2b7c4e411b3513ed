// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "core/KeyTable.h"

#include "core/Engine.h"

namespace
{
constexpr KEYDEF kKeys[] = {
    { 1003, "1", nullptr, "one", KA_DIGIT, '1' },
    { 1004, "2", nullptr, "two", KA_DIGIT, '2' },
    { 1005, "3", nullptr, "three", KA_DIGIT, '3' },
    { 1006, "4", nullptr, "four", KA_DIGIT, '4' },
    { 1007, "5", nullptr, "five", KA_DIGIT, '5' },
    { 1008, "6", nullptr, "six", KA_DIGIT, '6' },
    { 1009, "7", nullptr, "seven", KA_DIGIT, '7' },
    { 1010, "8", nullptr, "eight", KA_DIGIT, '8' },
    { 1011, "9", nullptr, "nine", KA_DIGIT, '9' },
    { 1012, "0", nullptr, "zero", KA_DIGIT, '0' },
    { 1013, "+", nullptr, "plus", KA_OPERATOR, OP_ADD },
    { 1014, "-", nullptr, "minus", KA_OPERATOR, OP_SUBTRACT },
    { 1015, "\xD7", "*", "multiply", KA_OPERATOR, OP_MULTIPLY },
    { 1016, "\xF7", "/", "divide", KA_OPERATOR, OP_DIVIDE },
    { 1017, "Root", nullptr, "root", KA_OPERATOR, OP_ROOT },
    { 1018, "=", nullptr, "equals", KA_EQUALS, 0 },
    { 1019, ".", nullptr, "decimal point", KA_DIGIT, '.' },
    { 1020, "\xB1", "pm", "plus or minus", KA_TOGGLE, 0 },
    { 1021, "Clear", nullptr, "clear", KA_CLEAR, 0 },
    { 1023, "MS", nullptr, "memory store", KA_MEMSTORE, 0 },
    { 1024, "MR", nullptr, "memory recall", KA_MEMRECALL, 0 },
    { 1025, "Pow", nullptr, "power", KA_OPERATOR, OP_POWER },
};
} // namespace

std::span<const KEYDEF> GetKeyTable()
{
    return kKeys;
}

const KEYDEF* FindKeyById(int nID)
{
    for (const KEYDEF& key : kKeys)
        if (key.nID == nID)
            return &key;
    return nullptr;
}

const KEYDEF* FindKeyByName(std::string_view strName)
{
    for (const KEYDEF& key : kKeys)
        if (strName == key.pszCaption || (key.pszAlias && strName == key.pszAlias))
            return &key;
    return nullptr;
}

void PressKey(CVornicEngine& engine, const KEYDEF& key)
{
    switch (key.nAction)
    {
    case KA_DIGIT: engine.OnDigit(static_cast<char>(key.nArg)); break;
    case KA_TOGGLE: engine.OnToggleField(); break;
    case KA_OPERATOR: engine.OnOperator(key.nArg); break;
    case KA_EQUALS: engine.OnEquals(); break;
    case KA_CLEAR: engine.OnClear(); break;
    case KA_MEMSTORE: engine.OnMemoryStore(); break;
    case KA_MEMRECALL: engine.OnMemoryRecall(); break;
    }
}
