// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

// The reader of key sequences: the steps a text gives, where lines and
// tokens end, and that a long line is read without being held.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/KeySequence.h"
#include "tools/KeyText.h"

namespace
{
// The steps of a whole input, one word each: "1" (a key's token as
// Windows-1252, like the field texts), "value=TEXT" (TEXT as
// Windows-1252 bytes), "?TOKEN" for a token that is no key, "!ESCAPE" for a
// malformed escape, and "|N" for the end of line N.
std::vector<std::string> Steps(const std::string& strInput)
{
    std::stringbuf buf(strInput);
    CKeySequenceReader reader(buf);
    std::vector<std::string> steps;
    KEYSTEP step;
    while (reader.Next(step))
        switch (step.nKind)
        {
        case KS_KEY: steps.push_back(KeyText::FromUtf8(step.pKey->strToken)); break;
        case KS_TYPE: steps.push_back((step.nField == 0 ? "value=" : "error=") + step.strText); break;
        case KS_UNKNOWN: steps.push_back("?" + step.strToken); break;
        case KS_BAD_ESCAPE: steps.push_back("!" + step.strEscape); break;
        case KS_END: steps.push_back("|" + std::to_string(step.nLine)); break;
        }
    return steps;
}

using V = std::vector<std::string>;

TEST(KeySequenceReader, StepsOfATable)
{
    const struct
    {
        std::string strInput;
        V steps;
    } cases[] = {
        { "", {} },
        { "\n", { "|1" } },
        { "2 + 3 =", { "2", "+", "3", "=", "|1" } },
        { "2 + 3 =\n", { "2", "+", "3", "=", "|1" } },
        { "\n\n1", { "|1", "|2", "1", "|3" } },
        // Aliases and UTF-8 captions give the key; the caption's own byte does not.
        { "* \xC3\x97 / \xC3\xB7 pm \xC2\xB1 \xB1", { "\xD7", "\xD7", "\xF7", "\xF7", "\xB1", "\xB1", "?\xB1", "|1" } },
        { "Root Pow Clear MS MR root", { "Root", "Pow", "Clear", "MS", "MR", "?root", "|1" } },
        // Runs of blanks; CR LF and a CR before the end are line ends, a CR
        // elsewhere is part of a token.
        { " \t 1  \t2\t \r\n\r\n", { "1", "2", "|1", "|2" } },
        { "1\r", { "1", "|1" } },
        { "1\r2 \r3\n", { "?1\r2", "?\r3", "|1" } },
        // Field texts: escapes, UTF-8 into Windows-1252, empty texts.
        { "value=a\\sb\\\\\\t error=\\x41\\xb1\xE2\x82\xAC value=", { "value=a b\\\t", "error=A\xB1\x80", "value=", "|1" } },
        { "value=\xCE\xA9\xFF\xC3", { "value=???", "|1" } },
        { "value error= Value=1 value==", { "?value", "error=", "?Value=1", "value==", "|1" } },
        // A malformed escape is reported whatever follows it in the token.
        { "value=\\q\\x41 error=\\x4", { "!\\q", "!\\x4", "|1" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.steps, Steps(c.strInput)) << c.strInput;
}

TEST(KeySequenceReader, TokenOnItsOwnKeepsBlanks)
{
    const KEYSTEP step = ReadKeyToken("value=1 2\n3");
    EXPECT_EQ(KS_TYPE, step.nKind);
    EXPECT_EQ("1 2\n3", step.strText);
    EXPECT_EQ(0, step.nLine);
    EXPECT_EQ(KS_UNKNOWN, ReadKeyToken("1 ").nKind);
    EXPECT_EQ(KS_UNKNOWN, ReadKeyToken("").nKind);
}

// Bytes made as they are read: nothing of the input exists whole.
class CMadeInput : public std::streambuf
{
public:
    CMadeInput(std::string strHead, std::string strPattern, size_t nRepeat, std::string strTail)
        : m_strHead(std::move(strHead)), m_strPattern(std::move(strPattern)), m_nRepeat(nRepeat),
          m_strTail(std::move(strTail))
    {
    }

protected:
    int_type underflow() override
    {
        m_buf.clear();
        if (m_nPart == 0)
            m_buf = m_strHead, m_nPart = 1;
        else if (m_nPart == 1 && m_nRepeat > 0)
            while (m_nRepeat > 0 && m_buf.size() < 65536)
                m_buf += m_strPattern, --m_nRepeat;
        else if (m_nPart == 1)
            m_buf = m_strTail, m_nPart = 2;
        else
            return traits_type::eof();
        if (m_buf.empty())
            return underflow();
        setg(m_buf.data(), m_buf.data(), m_buf.data() + m_buf.size());
        return traits_type::to_int_type(m_buf[0]);
    }

private:
    std::string m_strHead, m_strPattern;
    size_t m_nRepeat;
    std::string m_strTail, m_buf;
    int m_nPart = 0;
};

TEST(KeySequenceReader, LongTokensAreCountedNotKept)
{
    CMadeInput input("1 ", "x", 20000000, " 2\n");
    CKeySequenceReader reader(input);
    KEYSTEP step;
    ASSERT_TRUE(reader.Next(step));
    EXPECT_EQ(KS_KEY, step.nKind);
    ASSERT_TRUE(reader.Next(step));
    EXPECT_EQ(KS_UNKNOWN, step.nKind);
    EXPECT_EQ(20000000u, step.nTokenBytes);
    EXPECT_EQ(std::string(kShownCharacters, 'x'), step.strToken);
    EXPECT_EQ("'" + std::string(60, 'x') + "...' (20000000 bytes)", QuoteToken(step));
    EXPECT_LT(step.strToken.capacity(), 1000u);
    ASSERT_TRUE(reader.Next(step));
    EXPECT_EQ(KS_KEY, step.nKind);
    ASSERT_TRUE(reader.Next(step));
    EXPECT_EQ(KS_END, step.nKind);
    EXPECT_FALSE(reader.Next(step));
}

TEST(KeySequenceReader, ALongLineGoesTokenByToken)
{
    CMadeInput input("", "+ 1 ", 5000000, "=\n");
    CKeySequenceReader reader(input);
    KEYSTEP step;
    size_t nKeys = 0;
    while (reader.Next(step) && step.nKind == KS_KEY)
        ++nKeys;
    EXPECT_EQ(10000001u, nKeys);
    EXPECT_EQ(KS_END, step.nKind);
}

TEST(KeySequenceReader, AFieldTextIsTheOneThingKept)
{
    CMadeInput input("value=", "7", 10000000, "\\x41 \\q");
    CKeySequenceReader reader(input);
    KEYSTEP step;
    ASSERT_TRUE(reader.Next(step));
    EXPECT_EQ(KS_TYPE, step.nKind);
    EXPECT_EQ(10000001u, step.strText.size());
    EXPECT_EQ("7A", step.strText.substr(step.strText.size() - 2));
    ASSERT_TRUE(reader.Next(step));
    EXPECT_EQ(KS_UNKNOWN, step.nKind); // "\q" is no key
}
} // namespace

namespace
{
// Hands out one byte per refill, so every token and escape straddles the
// buffer's end somewhere.
class CByteByByte : public std::streambuf
{
public:
    explicit CByteByByte(std::string str) : m_str(std::move(str)) {}

protected:
    int_type underflow() override
    {
        if (m_nNext >= m_str.size())
            return traits_type::eof();
        m_ch = m_str[m_nNext++];
        setg(&m_ch, &m_ch, &m_ch + 1);
        return traits_type::to_int_type(m_ch);
    }

private:
    std::string m_str;
    size_t m_nNext = 0;
    char m_ch = 0;
};

std::string Describe(const KEYSTEP& step)
{
    return std::to_string(step.nKind) + " " + (step.pKey ? std::string(step.pKey->strToken) : std::string("-")) + " " +
           std::to_string(step.nField) + " [" + step.strText + "] [" + step.strToken + "] " +
           std::to_string(step.nTokenBytes) + " [" + step.strEscape + "]";
}

// The same input split the plain way: lines at LF (a CR before LF or the
// end dropped), tokens at runs of spaces and tabs, each read on its own.
std::vector<std::string> SplitPlainly(const std::string& strInput, std::vector<long>& lines)
{
    std::vector<std::string> steps;
    size_t nStart = 0;
    for (long nLine = 1; nStart < strInput.size(); ++nLine)
    {
        size_t nEnd = strInput.find('\n', nStart);
        const bool bLast = nEnd == std::string::npos;
        std::string strLine = strInput.substr(nStart, bLast ? std::string::npos : nEnd - nStart);
        if (!strLine.empty() && strLine.back() == '\r')
            strLine.pop_back();
        size_t p = 0;
        while (p < strLine.size())
        {
            if (strLine[p] == ' ' || strLine[p] == '\t')
            {
                ++p;
                continue;
            }
            const size_t q = strLine.find_first_of(" \t", p);
            KEYSTEP step = ReadKeyToken(strLine.substr(p, q == std::string::npos ? std::string::npos : q - p));
            steps.push_back(Describe(step));
            lines.push_back(nLine);
            p = q == std::string::npos ? strLine.size() : q;
        }
        steps.push_back("end");
        lines.push_back(nLine);
        nStart = bLast ? strInput.size() : nEnd + 1;
    }
    return steps;
}

TEST(KeySequenceReader, StreamingAgreesWithWholeTokens)
{
    static const char* const kPieces[] = {
        " ",  "  ", "\t",    "\n",  "\r",     "\r\n",   "1",      "+",      "=",  "\xC3\x97", "\xC3", "\x97",
        "*",  "pm", "Clear", "MR",  "value=", "error=", "\\",     "\\x",    "4",  "G",        "s",    "q",
        "\\\\", "\xFF", "\xE2\x82\xAC", "\xED\xA0\x80", "\xF0\x9F\x98\x80", "x",
    };
    uint32_t nSeed = 20261222;
    auto next = [&] { return nSeed = nSeed * 1664525u + 1013904223u; };
    for (int n = 0; n < 3000; ++n)
    {
        std::string strInput;
        for (int nPieces = next() % 40; nPieces > 0; --nPieces)
            strInput += kPieces[(next() >> 8) % std::size(kPieces)];
        if (next() % 8 == 0)
            strInput += std::string(next() % 200, 'y'); // past the shown length

        std::vector<long> lines;
        const std::vector<std::string> expected = SplitPlainly(strInput, lines);
        CByteByByte buf(strInput);
        CKeySequenceReader reader(buf);
        std::vector<std::string> actual;
        KEYSTEP step;
        size_t i = 0;
        while (reader.Next(step))
        {
            actual.push_back(step.nKind == KS_END ? "end" : Describe(step));
            if (i < lines.size())
            {
                EXPECT_EQ(lines[i], step.nLine) << strInput;
            }
            ++i;
        }
        ASSERT_EQ(expected, actual) << strInput;
    }
}
} // namespace
