// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "tools/KeySequence.h"

#include <sstream>

#include "tools/KeyText.h"

namespace
{
// The tokens that type into a field. A new kind of token starts here.
struct FIELDPREFIX
{
    std::string_view strPrefix;
    int nField;
};
constexpr FIELDPREFIX kFieldPrefixes[] = { { "value=", 0 }, { "error=", 1 } };
// Must not be less than the longest entry of kFieldPrefixes, here the 6 characters of "value=".
// Feed stops comparing after this many bytes and would miss a longer prefix.
constexpr size_t kLongestPrefix = 6;

constexpr int kEof = std::char_traits<char>::eof();

bool IsContinuation(unsigned char c)
{
    // UTF-8 bytes after the first of a character have the form 10xxxxxx, such as the A9 in C3 A9.
    return (c & 0xC0) == 0x80;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One token, fed byte by byte. It keeps the first characters for a message,
// and of a field text only the decoded text.
class CTokenDecoder
{
public:
    void Feed(unsigned char c)
    {
        ++m_nBytes;
        Keep(c);
        if (m_nField < 0)
        {
            if (m_nBytes <= kLongestPrefix)
                for (const FIELDPREFIX& prefix : kFieldPrefixes)
                    if (m_strToken == prefix.strPrefix)
                        m_nField = prefix.nField;
            // The byte that completes a prefix returns here as well, so the "=" does not become
            // part of the text.
            return;
        }
        if (m_bEscapeOpen)
        {
            // The rest of a character that follows a backslash belongs to the escape.
            if (IsContinuation(c) && m_strEscape.size() < 8)
            {
                // After a wrong escape such as a backslash and é, bytes 5C C3 A9, the A9 arrives
                // once C3 has already failed. It is added so that the message shows a whole
                // character.
                m_strEscape += static_cast<char>(c);
                return;
            }
            m_bEscapeOpen = false;
        }
        // The rest of a bad token is only counted and kept for the message.
        if (m_bBad)
            return;
        if (m_strEscape.empty())
        {
            if (c != '\\')
            {
                m_decoder.Feed(c, m_strText);
                return;
            }
            // Ends the decoder's run before the escape adds its byte to the same text, so the
            // bytes stay in the order written.
            m_decoder.Finish(m_strText);
            m_strEscape = "\\";
            return;
        }
        m_strEscape += static_cast<char>(c);
        if (m_strEscape.size() == 2)
        {
            static constexpr std::pair<char, char> kEscapes[] = { { '\\', '\\' }, { 's', ' ' },  { 't', '\t' },
                                                                  { 'n', '\n' },  { 'v', '\v' }, { 'f', '\f' },
                                                                  { 'r', '\r' } };
            if (c == 'x')
                return; // two hex digits follow
            for (auto [chName, chByte] : kEscapes)
                if (c == chName)
                {
                    m_strText += chByte;
                    m_strEscape.clear();
                    return;
                }
            Fail();
            return;
        }
        // With one digit read there is nothing to judge yet; both are checked together.
        if (m_strEscape.size() < 4)
            return;
        const int nHigh = HexDigit(m_strEscape[2]), nLow = HexDigit(m_strEscape[3]);
        if (nHigh < 0 || nLow < 0)
        {
            Fail();
            return;
        }
        // The byte goes into the text as it is, past the UTF-8 decoder: \xB1 gives 11 * 16 + 1 =
        // 177, the code page's ±.
        m_strText += static_cast<char>(nHigh * 16 + nLow);
        m_strEscape.clear();
    }

    void Finish(KEYSTEP& step)
    {
        // The reader's caller reuses one step, so what the previous token left is cleared. nLine
        // is left alone, as Next has already set it.
        step.pKey = nullptr;
        step.nField = 0;
        step.nTokenBytes = m_nBytes;
        step.strToken.clear();
        step.strEscape.clear();
        step.strText.clear();
        if (m_nField >= 0)
        {
            // "value=" with nothing after it passes too and types an empty text.
            if (!m_bBad && m_strEscape.empty())
            {
                m_decoder.Finish(m_strText);
                step.nKind = KS_TYPE;
                step.nField = m_nField;
                step.strText = std::move(m_strText);
                return;
            }
            // An escape cut short by the end of the token is as bad as a wrong one.
            step.nKind = KS_BAD_ESCAPE;
            step.strEscape = std::move(m_strEscape);
        }
        else if (!m_bCut && (step.pKey = FindKeyByToken(m_strToken)))
        {
            // A cut token never gets here, even if its kept beginning happens to be the name of a
            // key.
            step.nKind = KS_KEY;
            return;
        }
        else
            step.nKind = KS_UNKNOWN;
        step.strToken = std::move(m_strToken);
    }

private:
    void Keep(unsigned char c)
    {
        if (m_bCut)
            return;
        // Counting only the first byte of each character keeps the last shown character whole,
        // since its continuation bytes are still added.
        if (!IsContinuation(c) && m_nCharacters++ == kShownCharacters)
        {
            m_bCut = true;
            return;
        }
        m_strToken += static_cast<char>(c);
    }

    void Fail()
    {
        m_bBad = true;
        m_bEscapeOpen = true;
        m_strText.clear();
        // The field text may be huge and is of no more use, so its memory is given back at once.
        m_strText.shrink_to_fit();
    }

    std::string m_strToken; // the first characters as written
    size_t m_nBytes = 0;
    size_t m_nCharacters = 0;
    bool m_bCut = false;
    int m_nField = -1;       // a field text's field, once its prefix is read
    std::string m_strText;   // the field text so far, Windows-1252
    std::string m_strEscape; // an escape being read, or the malformed one
    // Set after a failure, while continuation bytes may still complete m_strEscape.
    bool m_bEscapeOpen = false;
    bool m_bBad = false;
    KeyText::CUtf8Decoder m_decoder;
};
} // namespace

std::string QuoteToken(const KEYSTEP& step)
{
    std::string str = "'" + KeyText::ShowAsWritten(step.strToken);
    // More bytes read than kept means the token was cut, so its full length is given.
    if (step.nTokenBytes > step.strToken.size())
        return str + "...' (" + std::to_string(step.nTokenBytes) + " bytes)";
    return str + "'";
}

KEYSTEP ReadKeyToken(std::string_view strToken)
{
    CTokenDecoder token;
    for (char c : strToken)
        token.Feed(static_cast<unsigned char>(c));
    KEYSTEP step;
    token.Finish(step);
    return step;
}

std::vector<KEYSTEP> ReadKeySteps(std::string_view strLine)
{
    std::stringbuf buf{ std::string(strLine) };
    CKeySequenceReader reader(buf);
    std::vector<KEYSTEP> steps;
    KEYSTEP step;
    while (reader.Next(step) && step.nKind != KS_END)
        steps.push_back(step);
    return steps;
}

bool CKeySequenceReader::Next(KEYSTEP& step)
{
    // Set before anything is read, so that the number is right even if memory runs out within the
    // token.
    step.nLine = m_nLine;
    int c;
    for (;;)
    {
        c = m_in.sgetc();
        if (c == kEof || c == '\n')
        {
            // A last line without a line feed still gets its end step, while a line feed at the
            // very end opens no further, empty sequence: "1 2" gives the same steps with or
            // without it.
            if (c == kEof && !m_bLineOpen)
                return false;
            if (c == '\n')
            {
                m_in.sbumpc();
                ++m_nLine;
            }
            m_bLineOpen = false;
            // The number of the line just ended; m_nLine may already have moved on to the next.
            const long nLine = step.nLine;
            step = KEYSTEP();
            step.nLine = nLine;
            return true;
        }
        // Blanks count too, so a last line of blanks alone is still a sequence.
        m_bLineOpen = true;
        m_in.sbumpc();
        if (c == ' ' || c == '\t')
            continue;
        if (c == '\r')
        {
            const int d = m_in.sgetc();
            if (d == '\n' || d == kEof)
                continue; // CR LF: the CR is not part of the line
        }
        break;
    }

    CTokenDecoder token;
    token.Feed(static_cast<unsigned char>(c));
    for (;;)
    {
        c = m_in.sgetc();
        // The delimiter stays in the buffer, so that the next call sees a line feed and reports
        // the end of the sequence.
        if (c == kEof || c == ' ' || c == '\t' || c == '\n')
            break;
        m_in.sbumpc();
        if (c == '\r')
        {
            const int d = m_in.sgetc();
            // The CR has been taken from the buffer but not fed, so it is dropped. A CR before
            // anything else belongs to the token.
            if (d == '\n' || d == kEof)
                break;
        }
        token.Feed(static_cast<unsigned char>(c));
    }
    token.Finish(step);
    return true;
}
