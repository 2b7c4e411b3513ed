// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The engine's tape: the entries a key sequence leaves, the texts they hold
// (taken, not copied), and that recording changes nothing the keys do.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/HeadlessCalculator.h"
#include "core/Tape.h"
#include "tests/common/KeySequences.h"
#include "tools/KeyText.h"

namespace
{
class CTapeList : public ITapeRecorder
{
public:
    std::vector<CTapeEntry> m_entries;
    void RecordEntry(CTapeEntry&& entry) override { m_entries.push_back(std::move(entry)); }
};

struct TAPEBLOCK
{
    int nLine;
    std::string strKeys;
    std::string strFields;           // "value<TAB>error", as vornic-keys prints them
    std::vector<std::string> lines;  // the entries' readable texts
};

// The blocks of data/tape-sequences.txt (its format is described there).
std::vector<TAPEBLOCK> LoadTapeBlocks()
{
    std::ifstream in(TestDataPath("tape-sequences.txt"));
    std::vector<TAPEBLOCK> blocks;
    std::string strLine;
    bool bFields = false;
    for (int nLine = 1; std::getline(in, strLine); ++nLine)
    {
        if (strLine.empty() || strLine[0] == '#')
            continue;
        if (strLine.rfind("> ", 0) == 0)
        {
            blocks.push_back({ nLine, strLine.substr(2), "", {} });
            bFields = true;
        }
        else if (!blocks.empty() && bFields)
        {
            blocks.back().strFields = strLine;
            bFields = false;
        }
        else if (!blocks.empty())
            blocks.back().lines.push_back(strLine);
    }
    return blocks;
}

std::vector<CTapeEntry> Play(const std::string& strKeys, DigitRule rule = DigitRule::Decimal)
{
    CTapeList tape;
    CHeadlessCalculator calc(rule);
    calc.SetTapeRecorder(&tape);
    EXPECT_TRUE(PlayKeys(calc, strKeys)) << strKeys;
    return tape.m_entries;
}

TEST(EngineTape, EntriesOfTheTabledSequences)
{
    const std::vector<TAPEBLOCK> blocks = LoadTapeBlocks();
    ASSERT_GE(blocks.size(), 20u);
    for (const TAPEBLOCK& block : blocks)
    {
        CTapeList tape;
        CHeadlessCalculator calc;
        calc.SetTapeRecorder(&tape);
        ASSERT_TRUE(PlayKeys(calc, block.strKeys)) << "line " << block.nLine;
        EXPECT_EQ(block.strFields,
                  KeyText::EncodeFieldText(calc.GetField(0)) + "\t" + KeyText::EncodeFieldText(calc.GetField(1)))
            << "line " << block.nLine << ": " << block.strKeys;
        std::vector<std::string> lines;
        for (const CTapeEntry& entry : tape.m_entries)
            lines.push_back(Tape::ReadableText(entry));
        EXPECT_EQ(block.lines, lines) << "line " << block.nLine << ": " << block.strKeys;
    }
}

// Every sequence of the shared key table shows the same fields and leaves the
// same registers with a recorder as without one.
TEST(EngineTape, RecordingChangesNoKey)
{
    for (const KEYSEQUENCE& row : LoadKeySequences())
    {
        CTapeList tape;
        CHeadlessCalculator plain, recorded;
        recorded.SetTapeRecorder(&tape);
        ASSERT_TRUE(PlayKeys(plain, row.strKeys));
        ASSERT_TRUE(PlayKeys(recorded, row.strKeys));
        const ENGINESTATE a = plain.State(), b = recorded.State();
        for (int nField : { 0, 1 })
            EXPECT_EQ(plain.GetField(nField), recorded.GetField(nField)) << row.strKeys;
        for (bool bValue : { true, false })
        {
            EXPECT_EQ(a.accum.FormatPart(bValue), b.accum.FormatPart(bValue)) << row.strKeys;
            EXPECT_EQ(a.operand.FormatPart(bValue), b.operand.FormatPart(bValue)) << row.strKeys;
            EXPECT_EQ(a.memory.FormatPart(bValue), b.memory.FormatPart(bValue)) << row.strKeys;
        }
        EXPECT_EQ(a.nPendingOp, b.nPendingOp) << row.strKeys;
        EXPECT_EQ(a.nLastOp, b.nLastOp) << row.strKeys;
        EXPECT_EQ(a.nEntryField, b.nEntryField) << row.strKeys;
    }
}

// An entry's parts, not only its line: the pairs read, the operation, and the
// result written with the engine's digit rule.
TEST(EngineTape, EntryHoldsTheTextsReadAndTheResult)
{
    const std::vector<CTapeEntry> entries = Play("value=0.3 error=0.10 + value=0 error=0 = =", DigitRule::Classic);
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("0.3", entries[0].first.Text(true));
    EXPECT_EQ("0.10", entries[0].first.Text(false));
    EXPECT_EQ(Operation::Add, entries[0].nOp);
    EXPECT_EQ("0", entries[0].second.Text(true));
    EXPECT_EQ("0.2", entries[0].result.Text(true)); // the classic rule's 0.3
    EXPECT_EQ("0.10", entries[0].result.Text(false));
    // The repeat starts from the last result and takes its operand again.
    EXPECT_EQ(entries[0].result, entries[1].first);
    EXPECT_EQ(entries[0].second, entries[1].second);
    EXPECT_EQ(Operation::Add, entries[1].nOp);
}

// A 10 MB operand goes into the entry as the very text typed: no copy.
TEST(EngineTape, TakesTheTypedTextsWithoutACopy)
{
    CTapeList tape;
    CHeadlessCalculator calc;
    calc.SetTapeRecorder(&tape);
    std::string strFirst(10'000'000, '1'), strSecond(10'000'000, '2');
    const char* pFirst = strFirst.data();
    const char* pSecond = strSecond.data();
    calc.SetField(0, std::move(strFirst));
    calc.Press(Key::Add);
    calc.SetField(0, std::move(strSecond));
    calc.Press(Key::Equals);
    ASSERT_EQ(1u, tape.m_entries.size());
    std::string strScratch;
    EXPECT_EQ(pFirst, tape.m_entries[0].first.View(true, strScratch).data());
    EXPECT_EQ(pSecond, tape.m_entries[0].second.View(true, strScratch).data());
}

// A copy of a calculator, as the fuzzers make to try keys on, records nowhere,
// and the recorder stays with the calculator when another's state is taken.
TEST(EngineTape, CopiesRecordNowhere)
{
    CTapeList tape;
    CHeadlessCalculator calc;
    calc.SetTapeRecorder(&tape);
    ASSERT_TRUE(PlayKeys(calc, "1 + 2"));
    CHeadlessCalculator copy(calc);
    copy.Press(Key::Equals);
    EXPECT_TRUE(tape.m_entries.empty());
    calc = copy;
    ASSERT_TRUE(PlayKeys(calc, "+ 4 ="));
    ASSERT_EQ(1u, tape.m_entries.size());
    EXPECT_EQ("3 \u00B1 0 + 4 = 7 \u00B1 0", Tape::ReadableText(tape.m_entries[0]));
}
} // namespace
