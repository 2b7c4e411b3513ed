// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "fuzz/SequenceInvariants.h"

#include <algorithm>
#include <memory>
#include <streambuf>
#include <vector>

#include "fuzz/CheckedCalculator.h"
#include "fuzz/Invariants.h"
#include "tools/KeySequence.h"
#include "tools/KeyText.h"

namespace
{
// Hands the bytes out a chunk at a time, each in a buffer of its own exact
// size, so a reader that looks past a refill reads past an allocation.
class CChunkedBuf : public std::streambuf
{
public:
    // Both arguments are kept as views, so the bytes and the sizes must outlive the buffer.
    CChunkedBuf(std::string_view strBytes, std::span<const size_t> chunkSizes)
        : m_strBytes(strBytes), m_chunkSizes(chunkSizes)
    {
    }

protected:
    // The stream calls this when the current chunk is used up. It returns the new chunk's first
    // byte without consuming it, so a chunk must hold at least one.
    int_type underflow() override
    {
        if (m_nNext >= m_strBytes.size())
            return traits_type::eof();
        size_t nSize = m_strBytes.size() - m_nNext;
        // The sizes are used in turn and start over at the end: 3 and 1 split 9 bytes into 3, 1,
        // 3, 1 and 1. With no sizes, all the bytes come in one chunk.
        if (!m_chunkSizes.empty())
            nSize = std::min(nSize, m_chunkSizes[m_nChunk++ % m_chunkSizes.size()]);
        // The assignment frees the previous chunk, so no pointer into it is valid after a refill.
        m_pChunk = std::make_unique<char[]>(nSize);
        m_strBytes.copy(m_pChunk.get(), nSize, m_nNext);
        m_nNext += nSize;
        setg(m_pChunk.get(), m_pChunk.get(), m_pChunk.get() + nSize);
        // to_int_type keeps a byte 0xFF apart from the end of the input.
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string_view m_strBytes;
    std::span<const size_t> m_chunkSizes;
    size_t m_nNext = 0;
    size_t m_nChunk = 0;
    std::unique_ptr<char[]> m_pChunk;
};

bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string DescribeStep(const KEYSTEP& step)
{
    // Indexed by nKind, so the names must stay in the order of the kinds' values.
    static const char* const kKinds[] = { "key", "type", "unknown", "bad escape", "end" };
    std::string str = std::string(kKinds[step.nKind]) + " on line " + std::to_string(step.nLine);
    switch (step.nKind)
    {
    case KS_KEY: return str + " " + Invariants::Describe(step.pKey->strToken);
    case KS_TYPE: return str + " field " + std::to_string(step.nField) + " " + Invariants::Describe(step.strText);
    case KS_UNKNOWN:
    case KS_BAD_ESCAPE:
        return str + " token " + Invariants::Describe(step.strToken) + " of " + std::to_string(step.nTokenBytes) +
               " bytes, escape " + Invariants::Describe(step.strEscape);
    case KS_END: break;
    }
    return str;
}

// Keys are compared by address, so both steps must point into the same key table. The line numbers
// count too, which is why callers set them before comparing.
bool SameStep(const KEYSTEP& a, const KEYSTEP& b)
{
    return a.nKind == b.nKind && a.pKey == b.pKey && a.nField == b.nField && a.strText == b.strText &&
           a.strToken == b.strToken && a.nTokenBytes == b.nTokenBytes && a.strEscape == b.strEscape &&
           a.nLine == b.nLine;
}

std::string CompareSteps(const char* pszWhat, const KEYSTEP& step, const KEYSTEP& expected)
{
    if (SameStep(step, expected))
        return {};
    return std::string("the reader gives ") + DescribeStep(step) + ", " + pszWhat + " " + DescribeStep(expected);
}

// The lines of the bytes: a final line break ends the last line, no more.
std::vector<std::string_view> SplitLines(std::string_view strBytes)
{
    std::vector<std::string_view> lines;
    while (!strBytes.empty())
    {
        const size_t n = strBytes.find('\n');
        // Without a line break n is npos, and substr takes all that is left. "a\n\nb" gives "a",
        // an empty line and "b"; "a\n" gives only "a", and no bytes give no lines.
        lines.push_back(strBytes.substr(0, n));
        strBytes = n == std::string_view::npos ? std::string_view() : strBytes.substr(n + 1);
    }
    return lines;
}

// The tokens of a line: runs between blanks, once the CR of a CR LF is off.
std::vector<std::string_view> SplitTokens(std::string_view strLine)
{
    // Only one CR at the very end is dropped, also on a last line without a line break; any other
    // CR stays part of its token.
    if (!strLine.empty() && strLine.back() == '\r')
        strLine.remove_suffix(1);
    std::vector<std::string_view> tokens;
    size_t p = 0;
    while ((p = strLine.find_first_not_of(" \t", p)) != std::string_view::npos)
    {
        // The minimum turns npos into the end of the line for a token that no blank follows.
        const size_t q = std::min(strLine.find_first_of(" \t", p), strLine.size());
        tokens.push_back(strLine.substr(p, q - p));
        p = q;
    }
    return tokens;
}

int HexValue(char c)
{
    const std::string_view kDigits = "0123456789abcdef";
    const size_t n = kDigits.find(static_cast<char>(c | 0x20));
    // Setting bit 0x20 folds A to F onto a to f, but also the control characters 0x10 to 0x19 onto
    // the digits: 0x11 becomes '1'. The comparison with '0' keeps those out.
    return c >= '0' && n != std::string_view::npos ? static_cast<int>(n) : -1;
}

// The TEXT of value=TEXT read plainly: each escape in turn, the runs between
// them UTF-8 on their own. A malformed escape is the backslash, its letter
// (with \x two more bytes) and the rest of the character that follows, up
// to 8 bytes.
struct FIELDTEXT
{
    bool bGood;
    std::string strText;
    std::string strEscape;
};

FIELDTEXT ReadFieldText(std::string_view str)
{
    // The two strings are paired by index: the letter at a place in kNames stands for the byte at
    // the same place in kBytes, so s gives a blank and n a line feed.
    static constexpr std::string_view kNames = "\\stnvfr", kBytes = "\\ \t\n\v\f\r";
    std::string strText;
    size_t p = 0;
    for (;;)
    {
        const size_t q = std::min(str.find('\\', p), str.size());
        strText += KeyText::FromUtf8(str.substr(p, q - p));
        if (q == str.size())
            return { true, strText, {} };
        // Past the backslash and its letter, which is right for the named escapes; \x moves on by
        // four instead.
        p = q + 2;
        if (q + 1 < str.size() && kNames.find(str[q + 1]) != std::string_view::npos)
        {
            strText += kBytes[kNames.find(str[q + 1])];
            continue;
        }
        if (q + 3 < str.size() && str[q + 1] == 'x' && HexValue(str[q + 2]) >= 0 && HexValue(str[q + 3]) >= 0)
        {
            // The byte is appended as it is, without the UTF-8 conversion the runs go through:
            // \x41 gives 4 * 16 + 1 = 65, "A".
            strText += static_cast<char>(HexValue(str[q + 2]) * 16 + HexValue(str[q + 3]));
            p = q + 4;
            continue;
        }
        // substr stops at the end of the text, so a lone final backslash is the whole escape. The
        // loop below adds continuation bytes to avoid cutting a character: a backslash before a
        // two-byte character gives 3 bytes.
        std::string strEscape(str.substr(q, q + 1 < str.size() && str[q + 1] == 'x' ? 4 : 2));
        for (size_t r = q + strEscape.size(); r < str.size() && strEscape.size() < 8 && IsContinuation(str[r]); ++r)
            strEscape += str[r];
        return { false, {}, strEscape };
    }
}

// What the token's spelling makes it.
std::string CheckKind(const KEYSTEP& step, std::string_view strToken)
{
    KEYSTEP expected;
    // The spelling cannot tell the line, so it is copied from the step and cannot differ here;
    // CheckLine has compared it by then.
    expected.nLine = step.nLine;
    expected.nTokenBytes = strToken.size();
    expected.nKind = KS_UNKNOWN;
    // The address of the table entry is kept and compared later, so the loop must run over the
    // table itself and not over copies.
    for (const KEYDEF& key : GetKeyTable())
        if (strToken == key.strToken || (!key.strAlias.empty() && strToken == key.strAlias))
        {
            expected.nKind = KS_KEY;
            expected.pKey = &key;
        }
    for (int nField : { 0, 1 })
    {
        const std::string_view strPrefix = nField == 0 ? "value=" : "error=";
        if (!strToken.starts_with(strPrefix))
            continue;
        FIELDTEXT field = ReadFieldText(strToken.substr(strPrefix.size()));
        expected.nKind = field.bGood ? KS_TYPE : KS_BAD_ESCAPE;
        // A bad escape is expected with field 0 even after "error=", and with an empty text.
        expected.nField = field.bGood ? nField : 0;
        expected.strText = field.strText;
        expected.strEscape = field.strEscape;
    }
    // The quoted part, checked apart below.
    if (expected.nKind == KS_UNKNOWN || expected.nKind == KS_BAD_ESCAPE)
        expected.strToken = step.strToken;
    return CompareSteps("its spelling says", step, expected);
}

// A bad token keeps its first kShownCharacters characters, whole, and the
// quote says how long it was when it was cut.
std::string CheckQuote(const KEYSTEP& step, std::string_view strToken)
{
    size_t nCut = 0;
    // Only bytes that start a character are counted, and the loop stops at the first byte of the
    // one after the limit. With a limit of 2, one ASCII letter, a two-byte character and another
    // letter are cut after 3 bytes. A shorter token leaves nCut at its size.
    for (size_t nCharacters = 0; nCut < strToken.size(); ++nCut)
        if (!IsContinuation(strToken[nCut]) && nCharacters++ == kShownCharacters)
            break;
    if (step.strToken != strToken.substr(0, nCut))
        return "the reader keeps " + Invariants::Describe(step.strToken) + " of the token " +
               Invariants::Describe(strToken) + ", " + std::to_string(nCut) + " bytes are its first characters";
    const std::string strQuote = QuoteToken(step);
    const std::string strLength = " (" + std::to_string(strToken.size()) + " bytes)";
    const bool bSaysLength = strQuote.ends_with(strLength) && strQuote.starts_with("'");
    // This holds in both directions: a cut token must state its length, and a whole one must not.
    if (bSaysLength != (nCut < strToken.size()))
        return "the quote " + Invariants::Describe(strQuote) + " of a token of " + std::to_string(strToken.size()) +
               " bytes, cut after " + std::to_string(nCut);
    return {};
}

// One line's steps from the reader against ReadKeySteps, ReadKeyToken and
// the token's spelling.
std::string CheckLine(std::span<const KEYSTEP> steps, std::string_view strLine, long nLine)
{
    const std::vector<KEYSTEP> lineSteps = ReadKeySteps(strLine);
    const std::vector<std::string_view> tokens = SplitTokens(strLine);
    const std::string strWhere = "line " + std::to_string(nLine) + ": ";
    // The counts are compared first because the loop below uses one index for all three lists.
    if (steps.size() != lineSteps.size() || steps.size() != tokens.size())
        return strWhere + "the reader gives " + std::to_string(steps.size()) + " steps, ReadKeySteps " +
               std::to_string(lineSteps.size()) + ", and the line has " + std::to_string(tokens.size()) + " tokens";
    for (size_t i = 0; i < steps.size(); ++i)
    {
        KEYSTEP lineStep = lineSteps[i];
        // ReadKeySteps and ReadKeyToken see a line or a token on its own, so the number expected
        // from the reader is put in here. This is also what checks the reader's own line numbers.
        lineStep.nLine = nLine;
        KEYSTEP tokenStep = ReadKeyToken(tokens[i]);
        tokenStep.nLine = nLine;
        // Each check runs only if those before it found nothing, so the message names the first
        // disagreement. CheckQuote comes last and covers the token text that CheckKind takes over
        // from the step.
        std::string str = CompareSteps("ReadKeySteps", steps[i], lineStep);
        if (str.empty())
            str = CompareSteps("ReadKeyToken", steps[i], tokenStep);
        if (str.empty())
            str = CheckKind(steps[i], tokens[i]);
        if (str.empty() && (steps[i].nKind == KS_UNKNOWN || steps[i].nKind == KS_BAD_ESCAPE))
            str = CheckQuote(steps[i], tokens[i]);
        if (!str.empty())
            return strWhere + "token " + std::to_string(i + 1) + " " + Invariants::Describe(tokens[i]) + ": " + str;
    }
    return {};
}

// As the key driver plays a line, except that a bad token presses nothing
// and the line goes on, so the keys after it are still checked.
std::string PlayLine(std::span<const KEYSTEP> steps, long nLine)
{
    // Each line starts with a new calculator, so no register, memory or pending operation carries
    // over from the line before.
    CCheckedCalculator calc;
    for (const KEYSTEP& step : steps)
    {
        if (step.nKind == KS_TYPE)
            calc.Type(step.nField, step.strText);
        else if (step.nKind == KS_KEY)
            if (std::string str = calc.PressChecked(*step.pKey); !str.empty())
                return "line " + std::to_string(nLine) + ": " + str;
    }
    return {};
}
} // namespace

// Steps are collected until the reader ends a line, then checked against that line and played. The
// lines are split from the same bytes without the reader, so a token lost or broken at a chunk
// border shows up as a difference.
std::string SequenceInvariants::CheckSequences(std::string_view strBytes, std::span<const size_t> chunkSizes)
{
    CChunkedBuf buf(strBytes, chunkSizes);
    CKeySequenceReader reader(buf);
    const std::vector<std::string_view> lines = SplitLines(strBytes);
    std::vector<KEYSTEP> steps;
    KEYSTEP step;
    long nLine = 0;
    while (reader.Next(step))
    {
        if (step.nKind != KS_END)
        {
            steps.push_back(step);
            continue;
        }
        ++nLine;
        if (step.nLine != nLine)
            return "the end of line " + std::to_string(nLine) + " says line " + std::to_string(step.nLine);
        // This must come before lines[nLine - 1] is used, as a reader that ends too many lines
        // would index past the list.
        if (static_cast<size_t>(nLine) > lines.size())
            return "the reader ends line " + std::to_string(nLine) + " of " + std::to_string(lines.size());
        std::string str = CheckLine(steps, lines[nLine - 1], nLine);
        // A line is played only once its steps are known to match its text, so a reading fault is
        // not reported as one of the calculator.
        if (str.empty())
            str = PlayLine(steps, nLine);
        if (!str.empty())
            return str;
        steps.clear();
    }
    // Steps without an end after them and lines the reader never ended both fail. "a\nb" needs two
    // ends although it has one line break, and empty input needs none.
    if (!steps.empty() || static_cast<size_t>(nLine) != lines.size())
        return "the reader ends " + std::to_string(nLine) + " lines of " + std::to_string(lines.size()) + " with " +
               std::to_string(steps.size()) + " steps after the last end";
    return {};
}
