// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The engine: key sequences and the texts they show, the order of pulls and
// pushes inside each action, and the state each key leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HeadlessCalculator.h"
#include "tests/common/KeySequences.h"
#include "tools/KeyText.h"

namespace
{
// Plays key sequences on calculators without a window and compares what they leave with expected
// texts and state. PlayKeys turns a key text into presses, after which the checks read field 0
// (value), field 1 (error) and the ENGINESTATE that State() returns. A subclass that logs pulls
// and pushes shows when an action reads the fields and when it writes them. One test drives
// CVornicEngine directly over a plain display. Calculators are built afresh for each case, so no
// memory or pending operation passes from one to the next.
TEST(EngineKeySequences, ShowTheTabledTexts)
{
    const std::vector<KEYSEQUENCE> rows = LoadKeySequences();
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (const KEYSEQUENCE& row : rows)
    {
        CHeadlessCalculator calc;
        // A token that is no key ends the whole test here, while a wrong text further down is only
        // recorded and the remaining rows still run.
        ASSERT_TRUE(PlayKeys(calc, row.strKeys)) << "line " << row.nLine << ": " << row.strKeys;
        // The table holds the texts as vornic-keys prints them, so the raw field has to go through
        // the same encoding before the comparison.
        EXPECT_EQ(row.strValue, KeyText::EncodeFieldText(calc.GetField(0)))
            << "line " << row.nLine << ": " << row.strKeys;
        EXPECT_EQ(row.strError, KeyText::EncodeFieldText(calc.GetField(1)))
            << "line " << row.nLine << ": " << row.strKeys;
    }
}

// Logs every pull and push with the texts pushed.
class CRecordingCalculator : public CHeadlessCalculator
{
public:
    // One entry for each exchange, in call order: "pull", or "push " with the value and the error
    // joined by a bar, as in "push 3|0".
    std::vector<std::string> m_log;

    // PlayKeys takes a CHeadlessCalculator reference, so the overrides below are reached by
    // virtual dispatch. The assertion returns from this function only; the calling test goes on.
    void Keys(const std::string& strKeys)
    {
        ASSERT_TRUE(PlayKeys(*this, strKeys));
    }

protected:
    void PullDisplay(std::string& strValue, std::string& strError) override
    {
        CHeadlessCalculator::PullDisplay(strValue, strError);
        m_log.push_back("pull");
    }
    // The entry is built after the base class has run, so it shows what the strings hold at that
    // point.
    void PushDisplay(std::string& strValue, std::string& strError) override
    {
        CHeadlessCalculator::PushDisplay(strValue, strError);
        m_log.push_back("push " + strValue + "|" + strError);
    }
};

using Log = std::vector<std::string>;

// Logs only the last key of each case. With 5 typed, + reads the fields and then empties them for
// the next operand; = with no operation to carry out reads and writes nothing back; Clear writes
// without reading. After 2 + 3 = a further = adds 3 to 5, with a single pull and a single push of
// 8.
TEST(EngineDisplayExchange, EachActionPullsAndPushesInOrder)
{
    struct
    {
        const char* pszBefore;
        const char* pszKey;
        // An empty log means that the key touches neither field, as for MR while the memory is
        // empty.
        Log log;
    } cases[] = {
        { "", "5", { "pull", "push 5|" } },
        { "5", "\xC2\xB1", {} },
        { "5", "+", { "pull", "push |" } },
        // The second + completes 1 + 2, shows 3 and 0, then empties both fields
        { "1 + 2", "+", { "pull", "push 3|0", "pull", "push |" } },
        { "1 + 2", "=", { "pull", "push 3|0" } },
        { "2 + 3 =", "=", { "pull", "push 8|0" } },
        { "7", "=", { "pull" } },
        { "7", "Clear", { "push |" } },
        { "7", "MS", { "pull" } },
        { "", "MR", {} },
        { "7 MS Clear", "MR", { "push 7|0" } },
    };
    for (const auto& c : cases)
    {
        CRecordingCalculator calc;
        calc.Keys(c.pszBefore);
        // Drops the exchanges of the preparing keys, so that the log starts with the key under
        // test.
        calc.m_log.clear();
        calc.Keys(c.pszKey);
        EXPECT_EQ(c.log, calc.m_log) << "after '" << c.pszBefore << "' key " << c.pszKey;
    }
}

TEST(EngineState, FreshEngine)
{
    CHeadlessCalculator calc;
    EXPECT_EQ("", calc.GetField(0));
    EXPECT_EQ("", calc.GetField(1));
    const ENGINESTATE state = calc.State();
    EXPECT_EQ(Operation::None, state.nPendingOp);
    EXPECT_EQ(Operation::None, state.nLastOp);
    EXPECT_EQ(0, state.nEntryField);
    EXPECT_TRUE(state.bMemoryEmpty);
}

TEST(EngineState, OperationCodesFollowTheKeys)
{
    struct
    {
        const char* pszKeys;
        // nPending waits for its second operand; nLast was carried out last. In 2 + 3 × the second
        // operator first completes the addition, so Add becomes the last operation and Multiply
        // the pending one.
        Operation nPending, nLast;
        // The field that digits go to: 0 for the value, 1 for the error. An operator, = or Clear
        // takes it back to 0.
        int nEntry;
    } cases[] = {
        { "2 +", Operation::Add, Operation::None, 0 },
        { "2 + 3 =", Operation::None, Operation::Add, 0 },
        { "2 + 3 = \xC3\x97", Operation::Multiply, Operation::Add, 0 },
        { "2 + 3 \xC3\x97", Operation::Multiply, Operation::Add, 0 },
        { "2 + 3 = = Pow", Operation::Power, Operation::Add, 0 },
        { "2 Root 3 Clear", Operation::None, Operation::None, 0 },
        { "2 \xC2\xB1", Operation::None, Operation::None, 1 },
        { "2 \xC2\xB1 \xC2\xB1", Operation::None, Operation::None, 0 },
        { "2 \xC2\xB1 1 +", Operation::Add, Operation::None, 0 },
        { "2 \xC2\xB1 =", Operation::None, Operation::None, 0 },
        { "2 \xC2\xB1 Clear", Operation::None, Operation::None, 0 },
        // MS and MR leave the entry field and the operations alone
        { "2 \xC2\xB1 MS", Operation::None, Operation::None, 1 },
        { "2 MS - \xC2\xB1 MR", Operation::Subtract, Operation::None, 1 },
    };
    for (const auto& c : cases)
    {
        CHeadlessCalculator calc;
        ASSERT_TRUE(PlayKeys(calc, c.pszKeys));
        const ENGINESTATE state = calc.State();
        EXPECT_EQ(c.nPending, state.nPendingOp) << c.pszKeys;
        EXPECT_EQ(c.nLast, state.nLastOp) << c.pszKeys;
        EXPECT_EQ(c.nEntry, state.nEntryField) << c.pszKeys;
    }
}

TEST(EngineState, RepeatedEqualsWorksOnTheFullPrecisionResult)
{
    // 1 ÷ 3 = shows 0, but the accumulator keeps 1/3: × 3 = = gives 1.
    CHeadlessCalculator calc;
    ASSERT_TRUE(PlayKeys(calc, "1 . 0 \xC3\xB7 3 = ="));
    // The first = leaves 1/3 and the second divides that by the kept operand 3, giving 1/9. Had it
    // started from the shown 0.3, the result would be about 0.1 and this exact comparison would
    // fail.
    EXPECT_EQ(1.0 / 3.0 / 3.0, calc.State().accum.GetValue().GetValue());
    // 1.0 brings one decimal place, so 0.111... is cut to 0.1.
    EXPECT_EQ("0.1", calc.GetField(0));
    EXPECT_EQ(3.0, calc.State().operand.GetValue().GetValue());
}

TEST(EngineState, ChainGoesOnFromTheShownText)
{
    // 1 . 0 ÷ 3 shows 0.3 and + 0 = reads 0.3 back, not 1/3.
    CHeadlessCalculator calc;
    ASSERT_TRUE(PlayKeys(calc, "1 . 0 \xC3\xB7 3 + 0 ="));
    // The + completes the division, pushes 0.3 and then pulls the fields again for its own first
    // operand, so the digits beyond the shown place are lost. A repeated = keeps them.
    EXPECT_EQ(0.3, calc.State().accum.GetValue().GetValue());
}

TEST(EngineState, MemoryHoldsThroughClearAndRecall)
{
    CHeadlessCalculator calc;
    ASSERT_TRUE(PlayKeys(calc, "1 . 0 \xC2\xB1 . 1 MS Clear"));
    EXPECT_FALSE(calc.State().bMemoryEmpty);
    EXPECT_EQ(1.0, calc.State().memory.GetValue().GetValue());
    ASSERT_TRUE(PlayKeys(calc, "MR + MR ="));
    // Both recalls give 1.0 with error 0.1: the values add up to 2.0 and the errors to 0.2, each
    // with its one decimal place. The second recall also needs the first to have left the memory
    // filled.
    EXPECT_EQ("2.0", calc.GetField(0));
    EXPECT_EQ("0.2", calc.GetField(1));
    EXPECT_FALSE(calc.State().bMemoryEmpty);
}

// Two strings for the fields, with nothing typed in between.
class CPlainDisplay : public IEngineDisplay
{
public:
    std::string m_strValue, m_strError;

    void PullDisplay(std::string& strValue, std::string& strError) override
    {
        strValue = m_strValue;
        strError = m_strError;
    }
    void PushDisplay(std::string& strValue, std::string& strError) override
    {
        m_strValue = strValue;
        m_strError = strError;
    }
};

TEST(EngineState, OperatorNoneDoesNothing)
{
    // Declared before the engine, which works on this object by reference, so that it is destroyed
    // after it.
    CPlainDisplay display;
    CVornicEngine engine(display);
    engine.StartEngine();
    engine.OnDigit('4');
    engine.OnOperator(Operation::None);
    EXPECT_EQ(Operation::None, engine.State().nPendingOp);
    // A real operator would have emptied the field for the next operand; the 4 still standing
    // shows that no push of empty texts took place.
    EXPECT_EQ("4", display.m_strValue);
}

// A copy, made or assigned, goes on from the same state on fields of its
// own: 2 + 3 in both, then 4 typed over the copy's 3 and = there alone.
TEST(EngineState, CopiesKeepTheirOwnFields)
{
    CHeadlessCalculator original;
    ASSERT_TRUE(PlayKeys(original, "2 + 3"));
    CHeadlessCalculator made(original);
    CHeadlessCalculator assigned;
    assigned = original;
    for (CHeadlessCalculator* pCopy : { &made, &assigned })
    {
        // SetField replaces the whole text where a digit key would extend it, so the copy computes
        // 2 + 4.
        pCopy->SetField(0, "4");
        ASSERT_TRUE(PlayKeys(*pCopy, "="));
        EXPECT_EQ("6", pCopy->GetField(0));
        // Checked after each copy's =, since a copy still tied to the original's fields would have
        // put its 6 here, and a shared state would have used up the pending Add.
        EXPECT_EQ("3", original.GetField(0));
        EXPECT_EQ(Operation::Add, original.State().nPendingOp);
    }
}

TEST(EngineState, HandTypedHugeTextIsReadAndKept)
{
    CHeadlessCalculator calc;
    calc.SetField(0, std::string(1000000, '7'));
    ASSERT_TRUE(PlayKeys(calc, "1"));
    // The digit makes the text one character longer; nothing is shortened or rewritten as a
    // number.
    EXPECT_EQ(1000001u, calc.GetField(0).size());
    ASSERT_TRUE(PlayKeys(calc, "+ 1 ="));
    // A number of 1000001 digits is far beyond the largest double, about 1.8e308, so it is read as
    // infinity, and adding 1 leaves it there.
    EXPECT_EQ("inf", calc.GetField(0));
}
} // namespace
