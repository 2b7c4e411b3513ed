// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The calculator's keys: what each key is and does, one row a key. A row
// holds the key, the token a script types for it (the key driver, the tests
// and the fuzz dictionary use it) and its engine action. How a key looks on
// the window (its control, caption, spoken name and place) is the keypad
// table's (ui/Keypad.h), so a new caption never changes a token.
//
// A new key is a name in Key and a row here; the checks below fail the build
// naming a key without a row or with two.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "core/Engine.h"

// In the table's order, which is also the byte order of the fuzz inputs.
enum class Key
{
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    Add,
    Subtract,
    Multiply,
    Divide,
    Root,
    Equals,
    Point,
    PlusMinus,
    Clear,
    MemoryStore,
    MemoryRecall,
    Power,
};
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Power) + 1;

enum class KeyAction
{
    Digit,        // OnDigit(chDigit)
    ToggleField,  // OnToggleField()
    Operator,     // OnOperator(nOperation)
    Equals,       // OnEquals()
    Clear,        // OnClear()
    MemoryStore,  // OnMemoryStore()
    MemoryRecall, // OnMemoryRecall()
};

struct KEYDEF
{
    Key nKey;
    std::string_view strToken; // UTF-8; what the key driver reads, never changed
    std::string_view strAlias; // an ASCII spelling of the token, or empty
    KeyAction nAction;
    char chDigit = 0;          // KeyAction::Digit: the character typed
    Operation nOperation = Operation::None; // KeyAction::Operator
};

inline constexpr KEYDEF kKeyTable[] = {
    // key               token         alias  action                   digit  operation
    { Key::Digit1,       "1",          "",    KeyAction::Digit,        '1' },
    { Key::Digit2,       "2",          "",    KeyAction::Digit,        '2' },
    { Key::Digit3,       "3",          "",    KeyAction::Digit,        '3' },
    { Key::Digit4,       "4",          "",    KeyAction::Digit,        '4' },
    { Key::Digit5,       "5",          "",    KeyAction::Digit,        '5' },
    { Key::Digit6,       "6",          "",    KeyAction::Digit,        '6' },
    { Key::Digit7,       "7",          "",    KeyAction::Digit,        '7' },
    { Key::Digit8,       "8",          "",    KeyAction::Digit,        '8' },
    { Key::Digit9,       "9",          "",    KeyAction::Digit,        '9' },
    { Key::Digit0,       "0",          "",    KeyAction::Digit,        '0' },
    { Key::Add,          "+",          "",    KeyAction::Operator,     0,     Operation::Add },
    { Key::Subtract,     "-",          "",    KeyAction::Operator,     0,     Operation::Subtract },
    { Key::Multiply,     "\u00D7",     "*",   KeyAction::Operator,     0,     Operation::Multiply },
    { Key::Divide,       "\u00F7",     "/",   KeyAction::Operator,     0,     Operation::Divide },
    { Key::Root,         "Root",       "",    KeyAction::Operator,     0,     Operation::Root },
    { Key::Equals,       "=",          "",    KeyAction::Equals },
    { Key::Point,        ".",          "",    KeyAction::Digit,        '.' },
    { Key::PlusMinus,    "\u00B1",     "pm",  KeyAction::ToggleField },
    { Key::Clear,        "Clear",      "",    KeyAction::Clear },
    { Key::MemoryStore,  "MS",         "",    KeyAction::MemoryStore },
    { Key::MemoryRecall, "MR",         "",    KeyAction::MemoryRecall },
    { Key::Power,        "Pow",        "",    KeyAction::Operator,     0,     Operation::Power },
};

// How many rows of rows hold nKey.
template <class ROWS>
constexpr std::size_t CountKeyRows(const ROWS& rows, Key nKey)
{
    std::size_t nRows = 0;
    for (const auto& row : rows)
        nRows += row.nKey == nKey;
    return nRows;
}

// Fails to compile unless every key has exactly one row in rows (a table
// whose rows have a member nKey); the compiler names the key in
// "KEYROWCHECK<Key::..., rows>". Used for the keypad's table.
template <Key nKey, const auto& rows>
struct KEYROWCHECK
{
    static_assert(CountKeyRows(rows, nKey) == 1, "this key has no row in the table, or more than one");
    static constexpr bool bChecked = true;
};

template <const auto& rows, std::size_t... nKeys>
constexpr bool EveryKeyHasOneRow(std::index_sequence<nKeys...>)
{
    return (... && KEYROWCHECK<static_cast<Key>(nKeys), rows>::bChecked);
}

template <const auto& rows>
constexpr bool EveryKeyHasOneRow()
{
    return EveryKeyHasOneRow<rows>(std::make_index_sequence<kKeyCount>());
}

// Row n holds key n, so a key's row is found by its number.
consteval bool RowsInKeyOrder()
{
    for (std::size_t n = 0; n < std::size(kKeyTable); ++n)
        if (kKeyTable[n].nKey != static_cast<Key>(n))
            return false;
    return std::size(kKeyTable) == kKeyCount;
}
static_assert(EveryKeyHasOneRow<kKeyTable>());
static_assert(RowsInKeyOrder(), "kKeyTable: one row per key, in the order of enum class Key");

std::span<const KEYDEF> GetKeyTable();

constexpr const KEYDEF& GetKeyDef(Key nKey)
{
    return kKeyTable[static_cast<std::size_t>(nKey)];
}

// The key whose token or alias is exactly strToken (UTF-8), or nullptr.
const KEYDEF* FindKeyByToken(std::string_view strToken);

// Runs the key's action on engine: the calculator's engine, or another with
// the same seven actions (the fuzzers' reference calculator).
template <class ENGINE>
void PressKeyOn(ENGINE& engine, const KEYDEF& key)
{
    switch (key.nAction)
    {
    case KeyAction::Digit: engine.OnDigit(key.chDigit); break;
    case KeyAction::ToggleField: engine.OnToggleField(); break;
    case KeyAction::Operator: engine.OnOperator(key.nOperation); break;
    case KeyAction::Equals: engine.OnEquals(); break;
    case KeyAction::Clear: engine.OnClear(); break;
    case KeyAction::MemoryStore: engine.OnMemoryStore(); break;
    case KeyAction::MemoryRecall: engine.OnMemoryRecall(); break;
    }
}

// Runs the key's engine action.
void PressKey(CVornicEngine& engine, Key nKey);
