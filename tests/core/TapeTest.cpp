// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The tape's entries as text, as CSV and as lines of its file, and what
// reading a file makes of every kind of bytes.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/Tape.h"
#include "core/TapeFile.h"

namespace
{
// One side of an entry from raw bytes as typed. The strings are taken by value and moved on, so a
// long text is not copied again here. Entry joins three such pairs, and Line, CsvRow and File
// write entries with the program's own functions, so a test can compare the output with literal
// text or give it back to TapeFile::Read.
CTapePair Texts(std::string strValue, std::string strError)
{
    return CTapePair::FromTexts(std::move(strValue), std::move(strError));
}

// A value with its error, read from text, as an operand for real arithmetic. Tests pass the
// outcome to CTapePair::FromResult to get a pair that holds a computed result rather than given
// texts.
CUncertain Parsed(std::string_view strValue, std::string_view strError)
{
    CUncertain u;
    u.Parse(strValue, strError);
    return u;
}

// Nothing here computes or checks the result: the entry holds whatever pair is passed. Tests of
// the file format can therefore use results that do not follow from the operands.
CTapeEntry Entry(CTapePair first, Operation nOp, CTapePair second, CTapePair result)
{
    return CTapeEntry{ std::move(first), nOp, std::move(second), std::move(result) };
}

// The entry's line including its closing "\n", without a header. AppendLine adds to the string it
// is given, so an empty one yields just this line.
std::string Line(const CTapeEntry& entry)
{
    std::string str;
    TapeFile::AppendLine(str, entry);
    return str;
}

std::string CsvRow(const CTapeEntry& entry)
{
    std::string str;
    Tape::AppendCsvRow(str, entry);
    return str;
}

// A complete tape file: the header once, then one line for each entry in the order given. Read is
// expected to accept all of it, up to the last byte.
std::string File(const std::vector<CTapeEntry>& entries)
{
    std::string str(TapeFile::Header());
    for (const CTapeEntry& entry : entries)
        TapeFile::AppendLine(str, entry);
    return str;
}

// A copy of the header with its line feed, made before the tests run. Its size is the offset at
// which the first entry's line starts, which the checks of nValidEnd build on.
const std::string kHeader(TapeFile::Header());

// Texts as the windows would show them: "\xB1" is "±" in Windows-1252.
struct SHOWN_CASE
{
    const char* pszName;
    CTapeEntry entry;
    std::string strReadable;
    std::string strLine;
    std::string strCsv;
};

TEST(TapeEntry, IsShownAsTextAsFileLineAndAsCsv)
{
    // Relative errors add up, so 12.5 ± 0.3 times 4 ± 0 has the error 50 × (0.3 ÷ 12.5 + 0 ÷ 4) =
    // 1.2.
    const CUncertain product = Parsed("12.5", "0.3").Multiply(Parsed("4", "0"));
    const CUncertain third = Parsed("1.000", "").Divide(Parsed("3", ""));
    // Root n is the power 1 ÷ n: 4 Root 0.5 = 4² = 16, and the error is 16 × (1 ÷ 4) ÷ 0.5 = 8.
    const CUncertain root = Parsed("4", "1").Root(0.5);
    // 1 ÷ 0 is inf, and its error takes in 0 ÷ 0, which is nan. Both must come out as words in all
    // three forms.
    const CUncertain infinite = Parsed("1", "").Divide(Parsed("0", ""));
    // The three forms treat the same bytes differently. The readable text leaves out "±" for an
    // empty error and shows a control byte as a space. The file line keeps empty fields and
    // escapes controls and backslashes, so byte 0x81, which has no character in Windows-1252,
    // becomes \x81. CSV keeps controls as they are, writes 0x81 as U+0081, and quotes a field
    // holding a comma, a quote or a line break, with inner quotes doubled.
    const SHOWN_CASE cases[] = {
        // 50 × (0.3 ÷ 12.5) falls just below 1.2 in doubles; the shown
        // digits are those it means.
        { "result kept as its pair", Entry(Texts("12.5", "0.3"), Operation::Multiply, Texts("4", "0"), CTapePair::FromResult(product)),
          "12.5 \u00B1 0.3 \u00D7 4 \u00B1 0 = 50.0 \u00B1 1.2", "e\t12.5\t0.3\tmultiply\t4\t0\t50.0\t1.2\n",
          "12.5,0.3,multiply,4,0,50.0,1.2\r\n" },
        { "empty texts", Entry(Texts("1.000", ""), Operation::Divide, Texts("3", ""), CTapePair::FromResult(third)),
          "1.000 \u00F7 3 = 0.333 \u00B1 0.000", "e\t1.000\t\tdivide\t3\t\t0.333\t0.000\n",
          "1.000,,divide,3,,0.333,0.000\r\n" },
        { "root, n without an error", Entry(Texts("4", "1"), Operation::Root, Texts("0.5", ""), CTapePair::FromResult(root)),
          "4 \u00B1 1 Root 0.5 = 16 \u00B1 8", "e\t4\t1\troot\t0.5\t\t16\t8\n", "4,1,root,0.5,,16,8\r\n" },
        { "non-finite", Entry(Texts("1", ""), Operation::Divide, Texts("0", ""), CTapePair::FromResult(infinite)),
          "1 \u00F7 0 = inf \u00B1 nan", "e\t1\t\tdivide\t0\t\tinf\tnan\n", "1,,divide,0,,inf,nan\r\n" },
        { "nothing keyed", Entry(Texts("5", ""), Operation::Add, Texts("", ""), Texts("5", "0")), "5 + = 5 \u00B1 0",
          "e\t5\t\tadd\t\t\t5\t0\n", "5,,add,,,5,0\r\n" },
        { "error without a value", Entry(Texts("", ".1"), Operation::Subtract, Texts("-2", "0"), Texts("2", "0.1")),
          "\u00B1 .1 - -2 \u00B1 0 = 2 \u00B1 0.1", "e\t\t.1\tsubtract\t-2\t0\t2\t0.1\n", ",.1,subtract,-2,0,2,0.1\r\n" },
        { "pasted controls", Entry(Texts("1\t2\n3\r", "\\"), Operation::Power, Texts("2", "\x01\x7F"), Texts("1", "0")),
          "1 2 3  \u00B1 \\ Pow 2 \u00B1    = 1 \u00B1 0", "e\t1\\t2\\n3\\r\t\\\\\tpower\t2\t\\x01\\x7F\t1\t0\n",
          "\"1\t2\n3\r\",\\,power,2,\x01\x7F,1,0\r\n" },
        { "characters of the code page", Entry(Texts("\x80 5", "\xB1\x81"), Operation::Add, Texts("\"a,b\"", "\xE9"), Texts("0", "0")),
          "\u20AC 5 \u00B1 \u00B1  + \"a,b\" \u00B1 \u00E9 = 0 \u00B1 0", "e\t\u20AC 5\t\u00B1\\x81\tadd\t\"a,b\"\t\u00E9\t0\t0\n",
          "\u20AC 5,\u00B1\u0081,add,\"\"\"a,b\"\"\",\u00E9,0,0\r\n" },
    };
    for (const SHOWN_CASE& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(c.strReadable, Tape::ReadableText(c.entry));
        EXPECT_EQ(c.strLine, Line(c.entry));
        EXPECT_EQ(c.strCsv, CsvRow(c.entry));
    }
    // Seven columns in the order of the file line's fields, without the leading "e". Header and
    // rows both end in CRLF, unlike the tape file's plain line feed.
    EXPECT_EQ("value,error,operation,operand value,operand error,result value,result error\r\n", Tape::CsvHeader());
}

TEST(TapeEntry, ComputedPairEqualsItsTextsAndCopiesShareThem)
{
    // 1.5 × 2 = 3.0 with the error 3 × (0.1 ÷ 1.5 + 0.05 ÷ 2) = 0.275. The operands give the value
    // one decimal place and the error two, and the error is cut, not rounded, to 0.27.
    const CUncertain product = Parsed("1.5", "0.1").Multiply(Parsed("2", ".05"));
    EXPECT_EQ(Texts("3.0", "0.27"), CTapePair::FromResult(product));
    EXPECT_FALSE(Texts("3.0", "0.2") == CTapePair::FromResult(product));

    // A copy views the same bytes: nothing of a 10 MB text is copied.
    const CTapePair pair = Texts(std::string(1000, '7'), "1");
    const CTapePair copy = pair;
    // Room that View may use for text it has to produce. Both strings must stay empty here, since
    // a pair made of texts can show its own bytes directly.
    std::string a, b;
    EXPECT_EQ(pair.View(true, a).data(), copy.View(true, b).data());
    EXPECT_TRUE(a.empty() && b.empty());
}

// Texts held in the pair, shared behind it, and a result, on either side
// of the room a pair has for its texts: every copy, move and assignment
// keeps each text exactly, and a pair moved from holds two empty texts.
TEST(TapeEntry, PairsKeepTheirTextsThroughCopiesAndMoves)
{
    // Lengths matter in total: 40 + 0, 0 + 40 and 20 + 20 make 40 bytes, while 21 + 20 and 41 + 0
    // make 41. The last case gives its length explicitly because the text starts with a NUL, at
    // which a plain C string would end.
    const struct
    {
        std::string strValue, strError;
    } cases[] = {
        { "", "" },
        { std::string(40, '1'), "" },
        { "", std::string(40, '2') },
        { std::string(20, '3'), std::string(20, '4') },
        { std::string(21, '5'), std::string(20, '6') },
        { std::string(41, '7'), "" },
        { std::string(255, '8'), std::string(256, '9') },
        { std::string("\0\xff\r\n", 4), std::string(1000, '.') },
    };
    const CUncertain third = Parsed("1.000", "").Divide(Parsed("3", ""));
    auto expectTexts = [](const CTapePair& pair, const std::string& strValue, const std::string& strError) {
        EXPECT_EQ(strValue, pair.Text(true));
        EXPECT_EQ(strError, pair.Text(false));
    };
    for (const auto& c : cases)
    {
        // Both lengths packed into one number to name the case: 21 and 20 show as 21020.
        SCOPED_TRACE(c.strValue.size() * 1000 + c.strError.size());
        // Held in an optional so that the original can be destroyed before its copies are checked.
        std::optional<CTapePair> pOriginal = Texts(c.strValue, c.strError);
        CTapePair copy = *pOriginal;
        // The target first holds a computed result, then, in overShared, a long text. Assignment
        // has to replace either kind of content completely.
        CTapePair assigned = CTapePair::FromResult(third);
        assigned = copy;
        CTapePair overShared = Texts(std::string(100, 'x'), "");
        overShared = *pOriginal;
        const CTapePair& sameAssigned = assigned;
        assigned = sameAssigned; // a pair assigned to itself stays as it was
        CTapePair moved = std::move(*pOriginal);
        // Reading a moved-from pair is deliberate. Two empty texts are a promise of CTapePair
        // itself; the language alone would promise no particular content.
        expectTexts(*pOriginal, "", "");
        pOriginal.reset(); // the copies outlive it
        expectTexts(copy, c.strValue, c.strError);
        expectTexts(assigned, c.strValue, c.strError);
        expectTexts(overShared, c.strValue, c.strError);
        expectTexts(moved, c.strValue, c.strError);
        CTapePair movedOver = CTapePair::FromResult(third);
        movedOver = std::move(moved);
        expectTexts(movedOver, c.strValue, c.strError);
        expectTexts(moved, "", "");
        // A pair that has already been moved into can take a computed result again, and none of
        // the earlier texts may show through.
        movedOver = CTapePair::FromResult(third);
        expectTexts(movedOver, "0.333", "0.000");
    }
}

TEST(TapeFile, ReadsBackEveryByteOfEveryText)
{
    std::string strAll;
    for (int i = 0; i < 256; ++i)
        strAll += static_cast<char>(i);
    std::mt19937 random(21);
    std::vector<CTapeEntry> entries = {
        Entry(Texts(strAll, ""), Operation::Add, Texts("", strAll), Texts("\\x41\\", "\\\\n")),
        Entry(CTapePair(), Operation::Root, CTapePair(), CTapePair::FromResult(Parsed("-0.0", "1e400"))),
    };
    // Texts of 0 to 11 bytes. About a quarter of the bytes are arbitrary; the others come from
    // eight characters, among them the backslash, tab, line feed and carriage return that the file
    // has to escape.
    for (int i = 0; i < 50; ++i)
    {
        std::string texts[6];
        for (std::string& str : texts)
            for (size_t n = random() % 12; n > 0; --n)
                str += static_cast<char>(random() % 4 == 0 ? random() % 256 : "\\\t\n\r0.5-"[random() % 8]);
        // Adding 0 to 5 to Add relies on the six operations having consecutive values with Add
        // first. A change to the enum's order or size must be followed here.
        entries.push_back(Entry(Texts(texts[0], texts[1]), static_cast<Operation>(static_cast<int>(Operation::Add) + static_cast<int>(random() % 6)),
                                Texts(texts[2], texts[3]), Texts(texts[4], texts[5])));
    }
    const std::string strFile = File(entries);
    const CTapeRead read = TapeFile::Read(strFile);
    EXPECT_EQ(TapeRest::None, read.rest);
    EXPECT_EQ(strFile.size(), read.nValidEnd);
    ASSERT_EQ(entries.size(), read.entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i], read.entries[i]) << "entry " << i << ": " << Line(entries[i]);
}

TEST(TapeFile, KeepsTheNewestEntries)
{
    std::vector<CTapeEntry> entries;
    for (int i = 0; i < 5; ++i)
        entries.push_back(Entry(Texts(std::to_string(i), ""), Operation::Add, Texts("1", ""), Texts(std::to_string(i + 1), "0")));
    const std::string strFile = File(entries);
    // The limit drops the oldest entries, not the newest, and keeps file order: of results 1 to 5,
    // those of 4 and 5 remain. nValidEnd still covers the whole file, because dropped lines are
    // valid too.
    const CTapeRead read = TapeFile::Read(strFile, 2);
    ASSERT_EQ(2u, read.entries.size());
    EXPECT_EQ(entries[3], read.entries[0]);
    EXPECT_EQ(entries[4], read.entries[1]);
    EXPECT_EQ(strFile.size(), read.nValidEnd);
    EXPECT_TRUE(TapeFile::Read(strFile, 0).entries.empty());
}

// What follows a good entry's line decides how far the file is valid.
struct REST_CASE
{
    const char* pszName;
    // The bytes after a good entry in one test, but the whole file in the header test.
    std::string strRest;
    TapeRest rest;
};

TEST(TapeFile, StopsWhereTheFileStopsBeingValid)
{
    const std::string strGood = "e\t12.5\t0.3\tmultiply\t4\t0\t50.0\t1.2\n";
    // Torn needs a missing line feed and a beginning that could still become a valid line. Newer
    // is an unknown line kind, even when cut short, or an unknown operation in an otherwise
    // well-formed line. Anything else is Damaged: "ade" in the last case is an unknown operation
    // too, but that line has eleven fields instead of eight. The NUL case passes its length of 19,
    // as the literal would otherwise end at the NUL and look torn.
    const REST_CASE cases[] = {
        { "nothing", "", TapeRest::None },
        { "a line cut short", "e\t1\t0\tad", TapeRest::Torn },
        { "a whole line without its line feed", "e\t1\t0\tadd\t2\t0\t3\t0", TapeRest::Torn },
        { "cut inside an escape", "e\t1\\x", TapeRest::Torn },
        { "cut inside a character", "e\t1\t\xC2", TapeRest::Torn },
        { "a kind of line of a newer version", "n\tnote\n", TapeRest::Newer },
        { "an operation of a newer version", "e\t1\t0\tmodulo\t2\t0\t1\t0\n", TapeRest::Newer },
        { "a newer line cut short", "n\tnot", TapeRest::Newer },
        { "a NUL byte", std::string("e\t1\0\t0\tadd\t2\t0\t3\t0\n", 19), TapeRest::Damaged },
        { "a byte that is no UTF-8", "e\t1\xFF\t0\tadd\t2\t0\t3\t0\n", TapeRest::Damaged },
        { "a cut character before the tab", "e\t1\xC2\t0\tadd\t2\t0\t3\t0\n", TapeRest::Damaged },
        { "an overlong character", "e\t\xC0\xB1\t0\tadd\t2\t0\t3\t0\n", TapeRest::Damaged },
        { "an overlong character of three bytes", "e\t\xE0\x82\xAC\t0\tadd\t2\t0\t3\t0\n", TapeRest::Damaged },
        { "a character the code page lacks", "e\t\u4E2D\t0\tadd\t2\t0\t3\t0\n", TapeRest::Damaged },
        { "a control character in UTF-8", "e\t\u0081\t0\tadd\t2\t0\t3\t0\n", TapeRest::Damaged },
        { "a printable byte as an escape", "e\t\\x41\t0\tadd\t2\t0\t3\t0\n", TapeRest::Damaged },
        { "a small letter in an escape", "e\t\\x7f\t0\tadd\t2\t0\t3\t0\n", TapeRest::Damaged },
        { "an unknown escape", "e\t\\q\t0\tadd\t2\t0\t3\t0\n", TapeRest::Damaged },
        { "a bare backslash at the field's end", "e\t1\\\t0\tadd\t2\t0\t3\t0\n", TapeRest::Damaged },
        { "a field short", "e\t1\t0\tadd\t2\t0\t3\n", TapeRest::Damaged },
        { "a field over", "e\t1\t0\tadd\t2\t0\t3\t0\t\n", TapeRest::Damaged },
        { "no operation", "e\t1\t0\t\t2\t0\t3\t0\n", TapeRest::Damaged },
        { "a CRLF line end", "e\t1\t0\tadd\t2\t0\t3\t0\r\n", TapeRest::Damaged },
        { "an empty line", "\n", TapeRest::Damaged },
        { "a second header", kHeader, TapeRest::Damaged },
        { "a line cut short and written over", "e\t1\t0\tade\t1\t0\tadd\t2\t0\t3\t0\n", TapeRest::Damaged },
    };
    for (const REST_CASE& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // A good line after the rest is never read: reading stops at the first fault.
        const std::string strFile = kHeader + strGood + c.strRest + (c.rest == TapeRest::None || c.rest == TapeRest::Torn ? "" : strGood);
        const CTapeRead read = TapeFile::Read(strFile);
        EXPECT_EQ(c.rest, read.rest);
        // The valid part ends right after the last good line feed, whatever the kind of rest, so
        // no byte of the faulty line is counted.
        EXPECT_EQ(kHeader.size() + strGood.size(), read.nValidEnd);
        ASSERT_EQ(1u, read.entries.size());
        EXPECT_EQ("12.5 \u00B1 0.3 \u00D7 4 \u00B1 0 = 50.0 \u00B1 1.2", Tape::ReadableText(read.entries[0]));
    }
}

TEST(TapeFile, ReadsAHeaderOnlyOfItsOwnVersion)
{
    // A file without a line feed is Torn only if it is a beginning of the header, so "kelvaro-ta"
    // is and "hello" is not. The thirty-digit version fits no built-in integer type, yet must
    // still count as newer. Leading zeros and version 0 are no versions at all.
    const REST_CASE cases[] = {
        { "no bytes: an empty tape", "", TapeRest::None },
        { "the header alone", kHeader, TapeRest::None },
        { "a header cut short", "kelvaro-ta", TapeRest::Torn },
        { "a header without its line feed", "kelvaro-tape 1", TapeRest::Torn },
        { "a newer version", "kelvaro-tape 2\nz\tanything\n", TapeRest::Newer },
        { "a far newer version", "kelvaro-tape 123456789012345678901234567890\n", TapeRest::Newer },
        { "a version with a leading zero", "kelvaro-tape 01\n", TapeRest::Damaged },
        { "version 0", "kelvaro-tape 0\n", TapeRest::Damaged },
        { "another file", "hello\n", TapeRest::Damaged },
        { "another file without a line feed", "hello", TapeRest::Damaged },
        { "entries without a header", "e\t1\t0\tadd\t2\t0\t3\t0\n", TapeRest::Damaged },
        { "a BOM", "\xEF\xBB\xBFkelvaro-tape 1\n", TapeRest::Damaged },
    };
    for (const REST_CASE& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const CTapeRead read = TapeFile::Read(c.strRest);
        EXPECT_EQ(c.rest, read.rest);
        // Without a complete header of this version nothing is valid, so the end is 0. Otherwise
        // it is the full size, which is also 0 for the empty tape.
        EXPECT_EQ(c.rest == TapeRest::None ? c.strRest.size() : 0u, read.nValidEnd);
        EXPECT_TRUE(read.entries.empty());
    }
}

// A kill while a line is written leaves any of its beginnings: each one is
// the torn last line, and the entries before it are all there.
TEST(TapeFile, EveryBeginningOfALineIsTorn)
{
    const CTapeEntry first = Entry(Texts("1", "0"), Operation::Add, Texts("2", "0"), Texts("3", "0"));
    // The texts are chosen so that cuts fall in awkward places: ± takes two bytes in UTF-8 and €
    // three, and the backslash, tab and 0x05 become escapes of two or four characters.
    const CTapeEntry entry = Entry(Texts("\xB1\x80\\\t\x05", "0.1"), Operation::Power, Texts("2", ""), Texts("9.8", "1e400"));
    const std::string strLine = Line(entry);
    // n counts header bytes plus bytes of the second line, leaving out the first line. The bound
    // excludes the complete line, so the longest cut lacks just the line feed and is still torn.
    for (size_t n = kHeader.size(); n < kHeader.size() + strLine.size(); ++n)
    {
        // The first line's size is added back here, so the file holds the header, the first line
        // and n - kHeader.size() bytes of the second.
        const std::string strFile = (kHeader + Line(first) + strLine).substr(0, n + Line(first).size());
        const CTapeRead read = TapeFile::Read(strFile);
        SCOPED_TRACE(strFile);
        EXPECT_EQ(n == kHeader.size() ? TapeRest::None : TapeRest::Torn, read.rest);
        EXPECT_EQ(kHeader.size() + Line(first).size(), read.nValidEnd);
        ASSERT_EQ(1u, read.entries.size());
        EXPECT_EQ(first, read.entries[0]);
    }
    // The same for the header: no bytes are an empty tape, and any shorter piece of it is torn.
    for (size_t n = 0; n < kHeader.size(); ++n)
        EXPECT_EQ(n == 0 ? TapeRest::None : TapeRest::Torn, TapeFile::Read(kHeader.substr(0, n)).rest) << n;
}

// Ten megabytes of noise: not a tape, read in one look at its first line.
TEST(TapeFile, RandomBytesAreDamagedFromTheStart)
{
    // The fixed seed gives the same noise on every run, so the verdict on its first line cannot
    // vary.
    std::mt19937 random(2026);
    std::string strNoise(10 << 20, '\0');
    for (char& ch : strNoise)
        ch = static_cast<char>(random());
    for (const std::string& str : { strNoise, kHeader + strNoise })
    {
        const CTapeRead read = TapeFile::Read(str);
        EXPECT_EQ(TapeRest::Damaged, read.rest);
        // The size tells the two inputs apart: noise alone has no valid part, while noise after a
        // header leaves the header valid.
        EXPECT_EQ(str.size() == strNoise.size() ? 0u : kHeader.size(), read.nValidEnd);
        EXPECT_TRUE(read.entries.empty());
    }
}
} // namespace
