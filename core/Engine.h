// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CVornicEngine: the calculator's registers and the action behind every key.
// It reaches its display only through the two operations of
// IEngineDisplay, which the window (and, without a window, the key driver and
// the tests) supplies. Its registers are its own: others read a State()
// snapshot and the two display texts.
#pragma once

#include <string>

#include "core/TapePair.h"
#include "core/Uncertain.h"

class ITapeRecorder;

enum class Operation
{
    None,
    Add,
    Subtract,
    Multiply,
    Divide,
    Root,
    Power,
};

// What the engine needs of the two fields. Display texts are Windows-1252,
// one byte a character, since the reading rule counts the characters after
// the point. Both operations are given the engine's own two texts, always
// the same two strings, so that a display may bind its fields to them once
// (as a dialog's data exchange does) and move no more than the fields hold.
class IEngineDisplay
{
public:
    // Take the texts the value and error fields show now (typed, edited or
    // pasted there, unchanged) into strValue and strError.
    virtual void PullDisplay(std::string& strValue, std::string& strError) = 0;
    // Make the value and error fields show strValue and strError, leaving
    // the texts as they are.
    virtual void PushDisplay(std::string& strValue, std::string& strError) = 0;

protected:
    ~IEngineDisplay() = default;
};

// Everything the engine holds apart from its display texts.
struct ENGINESTATE
{
    CUncertain accum;   // the pending operation's left operand; after "=", the result
    CUncertain operand; // the right operand of the latest "=" that had a pending operation
    CUncertain result;
    CUncertain memory;
    Operation nPendingOp;
    Operation nLastOp;
    int nEntryField;    // 0: the keypad types into the value, 1: the error
    bool bMemoryEmpty;
};

class CVornicEngine
{
public:
    explicit CVornicEngine(IEngineDisplay& display, DigitRule rule = DigitRule::Decimal)
        : m_display(display), m_digitRule(rule)
    {
    }
    // A copy of other's state that shows on display.
    CVornicEngine(const CVornicEngine& other, IEngineDisplay& display) : CVornicEngine(other)
    {
        m_display.pDisplay = &display;
    }
    // Takes other's state; the display stays this engine's.
    CVornicEngine& operator=(const CVornicEngine& other) = default;

    // Called once at start-up, after the empty fields are shown.
    void StartEngine();

    // From now on every operation the engine completes is handed to
    // pRecorder (nullptr: to nobody). A copy of the engine records nowhere.
    void SetTapeRecorder(ITapeRecorder* pRecorder) { m_tape.pRecorder = pRecorder; }

    void OnDigit(char ch);
    void OnToggleField();
    void OnOperator(Operation nOperation);
    void OnEquals();
    void OnClear();
    void OnMemoryStore();
    void OnMemoryRecall();

    ENGINESTATE State() const;
    int GetEntryField() const { return m_nEntryField; }
    // The display texts, as the last pull or push left them.
    const std::string& GetValueText() const { return m_strValue; }
    const std::string& GetErrorText() const { return m_strError; }

private:
    CVornicEngine(const CVornicEngine&) = default;

    void PullDisplay() { m_display.pDisplay->PullDisplay(m_strValue, m_strError); }
    void PushDisplay() { m_display.pDisplay->PushDisplay(m_strValue, m_strError); }

    // The display an engine shows on, which taking another engine's state
    // leaves as it is: every other member is state and is copied.
    struct DISPLAYLINK
    {
        explicit DISPLAYLINK(IEngineDisplay& display) : pDisplay(&display) {}
        DISPLAYLINK(const DISPLAYLINK&) = default;
        DISPLAYLINK& operator=(const DISPLAYLINK&) { return *this; }
        IEngineDisplay* pDisplay;
    };
    DISPLAYLINK m_display;

    // Where completed operations go; neither copied nor taken from another
    // engine, so that a copy made to try keys on leaves no entries.
    struct TAPELINK
    {
        TAPELINK() = default;
        TAPELINK(const TAPELINK&) {}
        TAPELINK& operator=(const TAPELINK&) { return *this; }
        ITapeRecorder* pRecorder = nullptr;
    };
    TAPELINK m_tape;

    std::string m_strValue;
    std::string m_strError;

    CUncertain m_accum;
    CUncertain m_operand;
    CUncertain m_result;
    CUncertain m_memory;

    // What the tape holds of the operands, while recording: the texts the
    // pending operation's left operand was read from, and the last entry's
    // operand, which a repeated "=" uses again.
    CTapePair m_tapeFirst;
    CTapePair m_tapeSecond;

    Operation m_nPendingOp = Operation::None;
    Operation m_nLastOp = Operation::None;
    int m_nEntryField = 0;
    bool m_bMemoryEmpty = true;

    // How results and recalled pairs are written; the window always uses
    // the decimal digits, the key driver can ask for the classic ones.
    DigitRule m_digitRule = DigitRule::Decimal;
};
