// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "tools/KeyDriver.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "core/HeadlessCalculator.h"
#include "tools/KeyText.h"

namespace
{
const char kUsage[] =
    "Usage: vornic-keys [--trace] [KEY...]\n"
    "Plays KEYs on a fresh Kelvaro calculator and prints the value field, a tab\n"
    "and the error field. Without KEYs, each line of standard input is one\n"
    "sequence of keys separated by single spaces, played on a fresh calculator.\n"
    "\n"
    "Keys: 0-9 . \xC2\xB1 + - \xC3\x97 \xC3\xB7 Root Pow = Clear MS MR\n"
    "      (pm for \xC2\xB1, * for \xC3\x97, / for \xC3\xB7)\n"
    "      value=TEXT, error=TEXT  type TEXT into that field by hand;\n"
    "      in TEXT, \\\\ \\s \\t \\n \\v \\f \\r \\xHH stand for their bytes\n"
    "\n"
    "  --trace  print the fields after every key (and an empty line after\n"
    "           each sequence read from standard input)\n"
    "  --help   print this help\n"
    "\n"
    "Exit status: 0, or 1 when any key was unknown.\n";

// One step of a sequence: a key, or a text typed into a field.
struct KEYSTEP
{
    const KEYDEF* pKey = nullptr;
    std::string* (*pField)(CHeadlessCalculator&) = nullptr;
    std::string strText;
};

std::string* ValueField(CHeadlessCalculator& calc) { return &calc.m_strValueField; }
std::string* ErrorField(CHeadlessCalculator& calc) { return &calc.m_strErrorField; }

std::optional<KEYSTEP> ParseStep(std::string_view strToken)
{
    KEYSTEP step;
    for (auto [pszPrefix, pField] : { std::pair{ "value=", &ValueField }, std::pair{ "error=", &ErrorField } })
    {
        std::string_view strPrefix(pszPrefix);
        if (strToken.substr(0, strPrefix.size()) == strPrefix)
        {
            std::optional<std::string> strText = KeyText::DecodeFieldText(strToken.substr(strPrefix.size()));
            if (!strText)
                return std::nullopt;
            step.pField = pField;
            step.strText = std::move(*strText);
            return step;
        }
    }
    step.pKey = FindKeyByName(KeyText::FromUtf8(strToken));
    if (!step.pKey)
        return std::nullopt;
    return step;
}

void PrintFields(std::ostream& out, const CHeadlessCalculator& calc)
{
    out << KeyText::EncodeFieldText(calc.m_strValueField) << '\t'
        << KeyText::EncodeFieldText(calc.m_strErrorField) << '\n';
}

class CKeyDriver
{
public:
    CKeyDriver(std::ostream& out, std::ostream& err, bool bTrace) : m_out(out), m_err(err), m_bTrace(bTrace) {}

    // Plays one sequence; nLine is 0 for keys from the command line. A
    // sequence with an unknown key is not played and prints nothing.
    bool Play(const std::vector<std::string_view>& tokens, long nLine)
    {
        std::vector<KEYSTEP> steps;
        steps.reserve(tokens.size());
        bool bAllKnown = true;
        for (std::string_view strToken : tokens)
        {
            std::optional<KEYSTEP> step = ParseStep(strToken);
            if (step)
                steps.push_back(std::move(*step));
            else
            {
                ReportUnknown(strToken, nLine);
                bAllKnown = false;
            }
        }
        if (!bAllKnown)
            return false;

        CHeadlessCalculator calc;
        for (const KEYSTEP& step : steps)
        {
            if (step.pKey)
                calc.Press(*step.pKey);
            else
                *step.pField(calc) = step.strText;
            if (m_bTrace)
                PrintFields(m_out, calc);
        }
        if (!m_bTrace)
            PrintFields(m_out, calc);
        return true;
    }

    int ExitStatus() const { return m_bFailed ? 1 : 0; }

private:
    void ReportUnknown(std::string_view strToken, long nLine)
    {
        m_bFailed = true;
        m_err << "vornic-keys: ";
        if (nLine > 0)
            m_err << "line " << nLine << ": ";
        m_err << "unknown key '" << KeyText::EncodeFieldText(KeyText::FromUtf8(strToken)) << "'\n";
    }

    std::ostream& m_out;
    std::ostream& m_err;
    bool m_bTrace;
    bool m_bFailed = false;
};

std::vector<std::string_view> SplitLine(std::string_view strLine)
{
    std::vector<std::string_view> tokens;
    if (strLine.empty())
        return tokens;
    size_t nStart = 0;
    for (;;)
    {
        size_t nSpace = strLine.find(' ', nStart);
        tokens.push_back(strLine.substr(nStart, nSpace - nStart));
        if (nSpace == std::string_view::npos)
            return tokens;
        nStart = nSpace + 1;
    }
}
} // namespace

int RunKeyDriver(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    bool bTrace = false;
    size_t nFirstKey = 0;
    for (; nFirstKey < args.size(); ++nFirstKey)
    {
        if (args[nFirstKey] == "--trace")
            bTrace = true;
        else if (args[nFirstKey] == "--help")
        {
            out << kUsage;
            return 0;
        }
        else
            break;
    }

    CKeyDriver driver(out, err, bTrace);
    if (nFirstKey < args.size())
    {
        driver.Play(std::vector<std::string_view>(args.begin() + nFirstKey, args.end()), 0);
        return driver.ExitStatus();
    }

    std::string strLine;
    for (long nLine = 1; std::getline(in, strLine); ++nLine)
    {
        // Lines from a Windows editor end in CR LF.
        if (!strLine.empty() && strLine.back() == '\r')
            strLine.pop_back();
        if (driver.Play(SplitLine(strLine), nLine) && bTrace)
            out << '\n';
        out.flush();
    }
    return driver.ExitStatus();
}
