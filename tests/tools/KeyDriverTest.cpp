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
#include "tools/KeyText.h"

namespace
{
struct RUN
{
    int nStatus;
    std::string strOut;
    std::string strErr;
};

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
    EXPECT_EQ("12.0\t1.69\n", run.strOut);
    EXPECT_EQ("", run.strErr);
}

TEST(KeyDriverArguments, AliasesAndTrace)
{
    RUN run = RunDriver({ "--trace", "6", "pm", "1", "*", "2", "/", "3", "=" });
    EXPECT_EQ(0, run.nStatus);
    EXPECT_EQ("6\t\n6\t\n6\t1\n\t\n2\t\n\t\n3\t\n4\t0\n", run.strOut);
}

TEST(KeyDriverArguments, UnknownKeyPlaysNothing)
{
    RUN run = RunDriver({ "1", "+", "x", "2", "=" });
    EXPECT_EQ(1, run.nStatus);
    EXPECT_EQ("", run.strOut);
    EXPECT_EQ("vornic-keys: unknown key 'x'\n", run.strErr);
}

TEST(KeyDriverArguments, HelpPrintsUsage)
{
    RUN run = RunDriver({ "--help" });
    EXPECT_EQ(0, run.nStatus);
    EXPECT_EQ(0u, run.strOut.find("Usage: vornic-keys"));
}

TEST(KeyDriverStandardInput, OneLinePerSequenceOnAFreshCalculator)
{
    RUN run = RunDriver({}, "2 + 3 =\n= \n\n1 + 2 = 5\r\n");
    EXPECT_EQ(1, run.nStatus); // "= " has an empty key at its end
    EXPECT_EQ("5\t0\n\t\n35\t0\n", run.strOut);
    EXPECT_EQ("vornic-keys: line 2: unknown key ''\n", run.strErr);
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
    RUN run = RunDriver({ "--trace" }, "1 +\n2\n");
    EXPECT_EQ(0, run.nStatus);
    EXPECT_EQ("1\t\n\t\n\n2\t\n\n", run.strOut);
}

TEST(KeyDriverFieldTexts, EscapesAndCodePage)
{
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
    for (const char* pszToken : { "value=\\", "value=\\q", "value=\\x4", "value=\\xG0", "error=1\\" })
    {
        RUN run = RunDriver({ pszToken });
        EXPECT_EQ(1, run.nStatus) << pszToken;
        EXPECT_EQ("", run.strOut) << pszToken;
        EXPECT_NE(std::string::npos, run.strErr.find("unknown key")) << pszToken;
    }
}

TEST(KeyDriverFieldTexts, EveryByteRoundTripsThroughTheEscapes)
{
    std::string strAll;
    for (int b = 0; b < 256; ++b)
        strAll += static_cast<char>(b);
    const std::string strPrinted = KeyText::EncodeFieldText(strAll);
    EXPECT_EQ(std::string::npos, strPrinted.find_first_of("\t\n\r"));
    const std::optional<std::string> strBack = KeyText::DecodeFieldText(strPrinted);
    ASSERT_TRUE(strBack);
    EXPECT_EQ(strAll, *strBack);
}

TEST(KeyDriverFieldTexts, MillionCharacterText)
{
    RUN run = RunDriver({ "value=" + std::string(1000000, '9'), "5" });
    EXPECT_EQ(0, run.nStatus);
    EXPECT_EQ(std::string(1000000, '9') + "5\t\n", run.strOut);
}
} // namespace
