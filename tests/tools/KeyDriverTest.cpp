// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic-keys as other programs drive it: arguments, standard input, trace,
// field texts with escapes, and unknown keys.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/KeyDriver.h"
#include "tools/KeySequence.h"
#include "tools/KeyText.h"

namespace
{
// Runs the key driver inside the test process: RunDriver hands RunKeyDriver the arguments and
// string streams in place of the standard ones, and returns the exit status and both outputs as a
// RUN. Keys given as arguments form one sequence; without them each input line is a sequence of
// its own. A sequence prints the value field, a tab and the error field, both with escapes, and
// with --trace it does so after each key. The tests tell three statuses apart: 0 for success, 1
// for a bad key or escape, 2 for an unknown option.
struct RUN
{
    int nStatus;
    std::string strOut;
    std::string strErr;
};

// The arguments start with the first real one; there is no program name in front.
RUN RunDriver(std::vector<std::string> args, const std::string& strInput = "")
{
    std::istringstream in(strInput);
    std::ostringstream out, err;
    int nStatus = RunKeyDriver(args, in, out, err);
    return { nStatus, out.str(), err.str() };
}

TEST(KeyDriverArguments, PrintsOneLineForTheKeys)
{
    RUN run = RunDriver({ "1", ".", "5", "\xC2\xB1", ".", "1", "\xC3\x97", "2", "\xC2\xB1", ".", "0", "5", "=", "=", "=" });
    EXPECT_EQ(0, run.nStatus);
    EXPECT_EQ("12.0\t1.70\n", run.strOut);
    EXPECT_EQ("", run.strErr);
}

TEST(KeyDriverArguments, AliasesAndTrace)
{
    // Eight keys give eight lines. An operator key empties both fields, so its line is a lone tab.
    RUN run = RunDriver({ "--trace", "6", "pm", "1", "*", "2", "/", "3", "=" });
    EXPECT_EQ(0, run.nStatus);
    EXPECT_EQ("6\t\n6\t\n6\t1\n\t\n2\t\n\t\n3\t\n4\t0\n", run.strOut);
}

// The same keys with the decimal digits and with --classic-digits, which
// shows what the program showed before; each sequence read from standard
// input starts a fresh calculator with the rule of the command line.
TEST(KeyDriverArguments, ClassicDigitsShowTheEarlierTexts)
{
    struct
    {
        const char* pszKeys;
        const char* pszDecimal;
        const char* pszClassic;
    } cases[] = {
        { "value=0.3 + 0 =", "0.3\t0\n", "0.2\t0\n" },
        { "value=1.5 + value=2.25 =", "3.75\t0\n", "3.74\t0\n" },
        { "value=0.7 + 0 = + 0 = + 0 =", "0.7\t0\n", "0.5\t0\n" },
        { "value=0.3 - value=0.1 =", "0.2\t0\n", "0.1\t0\n" },
        { "value=12.5 error=0.3 \xC3\x97 4 =", "50.0\t1.2\n", "50.0\t1.1\n" },
        { "4 4 7 . 4 2 2 7 8 \xC3\x97 value=11. =", "4921.65058\t0.00000\n", "4921.65057\t0.00000\n" },
        { "1 . 5 \xC2\xB1 . 1 \xC3\x97 2 \xC2\xB1 . 0 5 = = =", "12.0\t1.70\n", "12.0\t1.69\n" },
    };
    std::string strInput, strDecimal, strClassic;
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.pszDecimal, RunDriver({}, std::string(c.pszKeys) + "\n").strOut) << c.pszKeys;
        EXPECT_EQ(c.pszClassic, RunDriver({ "--classic-digits" }, std::string(c.pszKeys) + "\n").strOut) << c.pszKeys;
        strInput += std::string(c.pszKeys) + "\n";
        strDecimal += c.pszDecimal;
        strClassic += c.pszClassic;
    }
    EXPECT_EQ(strDecimal, RunDriver({}, strInput).strOut);
    RUN run = RunDriver({ "--classic-digits" }, strInput);
    EXPECT_EQ(0, run.nStatus);
    EXPECT_EQ(strClassic, run.strOut);
    EXPECT_EQ("", run.strErr);
    // On the command line, and with --trace after it.
    EXPECT_EQ("1.2.3\t\n\t\n0\t\n1.199\t0\n",
              RunDriver({ "--classic-digits", "--trace", "value=1.2.3", "+", "0", "=" }).strOut);
}

TEST(KeyDriverArguments, UnknownKeyPlaysNothing)
{
    // The two good keys before the x print nothing either.
    RUN run = RunDriver({ "1", "+", "x", "2", "=" });
    EXPECT_EQ(1, run.nStatus);
    EXPECT_EQ("", run.strOut);
    EXPECT_EQ("vornic-keys: unknown key 'x'\n", run.strErr);
}

TEST(KeyDriverArguments, HelpVersionAndUnknownOptions)
{
    for (const char* pszHelp : { "--help", "-h" })
    {
        RUN run = RunDriver({ "1", pszHelp });
        EXPECT_EQ(0, run.nStatus) << pszHelp;
        EXPECT_EQ(0u, run.strOut.find("Usage: vornic-keys")) << pszHelp;
        // The key list is the key table's.
        EXPECT_NE(std::string::npos, run.strOut.find("Keys: 1 2 3 4 5 6 7 8 9 0 + - \xC3\x97 \xC3\xB7 Root = . "
                                                     "\xC2\xB1 Clear MS MR Pow\n"
                                                     "      (* for \xC3\x97, / for \xC3\xB7, pm for \xC2\xB1)\n"))
            << run.strOut;
        EXPECT_NE(std::string::npos, run.strOut.find("Exit status: 0 when")) << pszHelp;
        EXPECT_NE(std::string::npos, run.strOut.find("\n  --classic-digits\n")) << pszHelp;
        EXPECT_EQ("", run.strErr);
    }
    RUN version = RunDriver({ "--version" });
    EXPECT_EQ(0, version.nStatus);
    EXPECT_EQ(std::string("vornic-keys (Kelvaro) ") + VORNIC_VERSION + "\n", version.strOut);

    for (const char* pszOption : { "--verbose", "--", "--trace=1" })
    {
        RUN run = RunDriver({ "1", pszOption, "2" });
        EXPECT_EQ(2, run.nStatus) << pszOption;
        EXPECT_EQ("", run.strOut) << pszOption;
        EXPECT_EQ(std::string("vornic-keys: unknown option '") + pszOption + "'; try 'vornic-keys --help'\n",
                  run.strErr);
    }
}

TEST(KeyDriverArguments, TraceMayFollowTheKeys)
{
    EXPECT_EQ("1\t\n\t\n", RunDriver({ "1", "+", "--trace" }).strOut);
}

TEST(KeyDriverStandardInput, OneLinePerSequenceOnAFreshCalculator)
{
    // The second line's = shows nothing of the 5 from the first, so no state is carried over. An
    // empty line still prints a line, which keeps output and input in step. In the last line the 5
    // is appended to the result 3, giving 35, and the \r before the newline is not taken for a
    // key.
    RUN run = RunDriver({}, "2 + 3 =\n= \n\n1 + 2 = 5\r\n");
    EXPECT_EQ(0, run.nStatus);
    EXPECT_EQ("5\t0\n\t\n\t\n35\t0\n", run.strOut);
    EXPECT_EQ("", run.strErr);
}

TEST(KeyDriverStandardInput, RunsOfBlanksSeparateKeys)
{
    // The line holding only a tab counts as an empty sequence, and the last line is played
    // although no newline ends it.
    RUN run = RunDriver({}, "  2   +\t\t3 =  \n\t\n1 +  2 =\r");
    EXPECT_EQ(0, run.nStatus);
    EXPECT_EQ("5\t0\n\t\n3\t0\n", run.strOut);
    EXPECT_EQ("", run.strErr);
}

TEST(KeyDriverStandardInput, ErrorsNameTheLineAndProcessingGoesOn)
{
    RUN run = RunDriver({}, "1 +\nfoo 1\n2 = bar\n7\n");
    EXPECT_EQ(1, run.nStatus);
    EXPECT_EQ("\t\n7\t\n", run.strOut);
    EXPECT_EQ("vornic-keys: line 2: unknown key 'foo'\nvornic-keys: line 3: unknown key 'bar'\n", run.strErr);
}

TEST(KeyDriverStandardInput, TraceSeparatesSequencesWithAnEmptyLine)
{
    // The empty line closes each sequence, the last one included.
    RUN run = RunDriver({ "--trace" }, "1 +\n2\n");
    EXPECT_EQ(0, run.nStatus);
    EXPECT_EQ("1\t\n\t\n\n2\t\n\n", run.strOut);
}

// The tape's lines follow the sequence's result (after the trace, before
// its empty line); each sequence has a tape of its own, and a sequence with
// an unknown key prints none.
TEST(KeyDriverStandardInput, TapeFollowsEachResult)
{
    RUN run = RunDriver({ "--tape" }, "2 + 3 = =\n1 +\n2 \xC3\x97 foo 1 =\n4 Root 2 =\n");
    EXPECT_EQ(1, run.nStatus);
    EXPECT_EQ("8\t0\n2 + 3 = 5 \u00B1 0\n5 \u00B1 0 + 3 = 8 \u00B1 0\n"
              "\t\n"
              "2\t0\n4 Root 2 = 2 \u00B1 0\n",
              run.strOut);
    EXPECT_EQ("vornic-keys: line 3: unknown key 'foo'\n", run.strErr);

    run = RunDriver({ "--trace", "--tape" }, "1 + 2 =\n");
    EXPECT_EQ(0, run.nStatus);
    EXPECT_EQ("1\t\n\t\n2\t\n3\t0\n1 + 2 = 3 \u00B1 0\n\n", run.strOut);

    run = RunDriver({ "--tape", "9", "-", "1", "=" });
    EXPECT_EQ("8\t0\n9 - 1 = 8 \u00B1 0\n", run.strOut);
}

TEST(KeyDriverFieldTexts, EscapesAndCodePage)
{
    // A doubled backslash in these literals is a single one for the driver. "value=1.2.3" is read
    // as 1.2 when the + comes, hence 2.200. In the output a space stands as itself, while a tab
    // stays escaped because it divides the fields; \v and \f are accepted but come back as \x0B
    // and \x0C.
    struct
    {
        std::vector<std::string> args;
        const char* pszOut;
    } cases[] = {
        { { "value=1.2.3", "+", "1", "=" }, "2.200\t0\n" },
        { { "value=\\s\\t7" }, " \\t7\t\n" },
        { { "error=a\\\\b" }, "\ta\\\\b\n" },
        { { "value=\\n\\v\\f\\r" }, "\\n\\x0B\\x0C\\r\t\n" },
        { { "value=\\x00\\x7f\\xB1\\xd7" }, "\\x00\\x7F\xC2\xB1\xC3\x97\t\n" },
        // Every character of the code page survives; others become ?
        { { "value=\xE2\x82\xAC\xC5\xA0\xE2\x84\xA2" }, "\xE2\x82\xAC\xC5\xA0\xE2\x84\xA2\t\n" },
        { { "value=\xCE\xA9\xF0\x9F\x98\x80" }, "??\t\n" },
        // Bytes that are not UTF-8 become ? one by one
        { { "value=\xFF\xC3" }, "??\t\n" },
        // The code page's undefined bytes are controls in the output
        { { "value=\\x81\\x8D\\x8F\\x90\\x9D" }, "\\x81\\x8D\\x8F\\x90\\x9D\t\n" },
        // A typed text is kept whole, then the keypad appends to it
        { { "value=12", "3", "error=", "\xC2\xB1", "4" }, "123\t4\n" },
        { { "value=" }, "\t\n" },
    };
    for (const auto& c : cases)
    {
        RUN run = RunDriver(c.args);
        EXPECT_EQ(0, run.nStatus) << c.args[0];
        EXPECT_EQ(c.pszOut, run.strOut) << c.args[0];
    }
}

TEST(KeyDriverFieldTexts, MalformedEscapeIsAnError)
{
    // The message quotes the escape and the token with the output's escapes:
    // the backslash as \\.
    const char kEscapes[] = "; the escapes are \\\\ \\s \\t \\n \\v \\f \\r \\xHH\n";
    const struct
    {
        const char* pszToken;
        const char* pszMessage;
    } cases[] = {
        { "value=\\", "malformed escape '\\\\' in 'value=\\\\'" },
        { "value=\\q", "malformed escape '\\\\q' in 'value=\\\\q'" },
        { "value=\\x4", "malformed escape '\\\\x4' in 'value=\\\\x4'" },
        { "value=\\xG0", "malformed escape '\\\\xG0' in 'value=\\\\xG0'" },
        { "value=\\xZZ", "malformed escape '\\\\xZZ' in 'value=\\\\xZZ'" },
        { "value=\\x", "malformed escape '\\\\x' in 'value=\\\\x'" },
        { "error=1\\", "malformed escape '\\\\' in 'error=1\\\\'" },
        { "value=7\\q\\t", "malformed escape '\\\\q' in 'value=7\\\\q\\\\t'" },
        { "value=\\\xC3\xA9", "malformed escape '\\\\\xC3\xA9' in 'value=\\\\\xC3\xA9'" },
        { "value=1\\x\xC3\xA9", "malformed escape '\\\\x\xC3\xA9' in 'value=1\\\\x\xC3\xA9'" },
    };
    for (const auto& c : cases)
    {
        RUN run = RunDriver({ c.pszToken });
        EXPECT_EQ(1, run.nStatus) << c.pszToken;
        EXPECT_EQ("", run.strOut) << c.pszToken;
        EXPECT_EQ(std::string("vornic-keys: ") + c.pszMessage + kEscapes, run.strErr);
    }
    RUN run = RunDriver({}, "1 +\n2 value=\\q + 3\n");
    EXPECT_EQ(1, run.nStatus);
    EXPECT_EQ("\t\n", run.strOut);
    EXPECT_EQ(std::string("vornic-keys: line 2: malformed escape '\\\\q' in 'value=\\\\q'") + kEscapes, run.strErr);
}

// Messages quote a token as it was written: bytes that are not UTF-8 and
// controls as \xHH, a long token cut, with its length.
TEST(KeyDriverMessages, QuoteTheTokenAsWritten)
{
    const struct
    {
        std::string strToken;
        const char* pszQuoted;
    } cases[] = {
        { "\xFF\xC3", "'\\xFF\\xC3'" },
        { "\xCE\xA9", "'\xCE\xA9'" },
        { "a\x01\x7F\xC2\x85" "b", "'a\\x01\\x7F\\xC2\\x85b'" },
        { "\xE2\x82", "'\\xE2\\x82'" },
        { "\xC0\xAF", "'\\xC0\\xAF'" },
        // A backslash as the output writes it, so the text \x00 and the
        // byte 0 differ; tab, newline and carriage return by name.
        { "\\x00", "'\\\\x00'" },
        { std::string("\0", 1), "'\\x00'" },
        { "a\tb\nc\rd", "'a\\tb\\nc\\rd'" },
    };
    for (const auto& c : cases)
    {
        RUN run = RunDriver({ "1", c.strToken });
        EXPECT_EQ(1, run.nStatus);
        EXPECT_EQ(std::string("vornic-keys: unknown key ") + c.pszQuoted + "\n", run.strErr);
    }
    // Cut after 60 characters, a character of two bytes counting once.
    EXPECT_EQ("vornic-keys: unknown key '" + std::string(60, 'x') + "...' (1000000 bytes)\n",
              RunDriver({ std::string(1000000, 'x') }).strErr);
    EXPECT_EQ("vornic-keys: line 1: unknown key '\xC3\x97" + std::string(59, 'y') + "...' (102 bytes)\n",
              RunDriver({}, "\xC3\x97" + std::string(100, 'y')).strErr);
}

// A line with the text \x00 and a line with the byte 0.
TEST(KeyDriverMessages, BackslashAndByteAreToldApart)
{
    RUN run = RunDriver({}, std::string("\\x00\n\0\n", 6));
    EXPECT_EQ(1, run.nStatus);
    EXPECT_EQ("vornic-keys: line 1: unknown key '\\\\x00'\nvornic-keys: line 2: unknown key '\\x00'\n", run.strErr);
}

TEST(KeyDriverMessages, TraceShowsTheKeysBeforeAnUnknownOne)
{
    // The 1 was traced before the x was met. The 2 is not played, but the empty line still closes
    // the sequence and the next line runs.
    RUN run = RunDriver({ "--trace" }, "1 x 2\n3\n");
    EXPECT_EQ(1, run.nStatus);
    EXPECT_EQ("1\t\n\n3\t\n\n", run.strOut);
    EXPECT_EQ("vornic-keys: line 1: unknown key 'x'\n", run.strErr);
}

TEST(KeyDriverFieldTexts, EveryByteRoundTripsThroughTheEscapes)
{
    std::string strAll;
    for (int b = 0; b < 256; ++b)
        strAll += static_cast<char>(b);
    const std::string strPrinted = KeyText::EncodeFieldText(strAll);
    EXPECT_EQ(std::string::npos, strPrinted.find_first_of("\t\n\r"));
    const KEYSTEP step = ReadKeyToken("value=" + strPrinted);
    ASSERT_EQ(KS_TYPE, step.nKind);
    EXPECT_EQ(strAll, step.strText);
}

TEST(KeyDriverFieldTexts, MillionCharacterText)
{
    // The keypad's 5 is appended to the long text, and without an = it comes out digit for digit.
    RUN run = RunDriver({ "value=" + std::string(1000000, '9'), "5" });
    EXPECT_EQ(0, run.nStatus);
    EXPECT_EQ(std::string(1000000, '9') + "5\t\n", run.strOut);
}
} // namespace
