// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "tools/KeyDriver.h"

#include <cstring>
#include <istream>
#include <new>
#include <ostream>
#include <string_view>
#include <utility>

#include "core/HeadlessCalculator.h"
#include "core/Tape.h"
#include "tools/FdStreams.h"
#include "tools/KeySequence.h"
#include "tools/KeyText.h"

namespace
{
// The key list comes from the key table, so it cannot fall behind it.
std::string Usage()
{
    std::string strKeys, strAliases;
    for (const KEYDEF& key : GetKeyTable())
    {
        const std::string strToken(key.strToken);
        strKeys += " " + strToken;
        // The comma goes in front of every alias but the first, so the list has none at either
        // end.
        if (!key.strAlias.empty())
            strAliases += std::string(strAliases.empty() ? "" : ", ") + std::string(key.strAlias) + " for " + strToken;
    }
    return "Usage: vornic-keys [--trace] [--tape] [--classic-digits] [KEY...]\n"
           "Plays KEYs on a fresh Kelvaro calculator and prints the value field, a tab\n"
           "and the error field. Without KEYs, each line of standard input is one\n"
           "sequence of keys separated by blanks, played on a fresh calculator.\n"
           "\n"
           "Keys:" + strKeys + "\n"
           "      (" + strAliases + ")\n"
           "      value=TEXT, error=TEXT  type TEXT into that field by hand;\n"
           "      in TEXT, \\\\ \\s \\t \\n \\v \\f \\r \\xHH stand for their bytes\n"
           "\n"
           "  --trace     print the fields after every key (and an empty line after\n"
           "              each sequence read from standard input)\n"
           "  --tape      after each sequence's result, print the tape of the operations\n"
           "              it completed, one entry a line, as the window's tape shows\n"
           "              them (12.5 \u00B1 0.3 \u00D7 4 \u00B1 0 = 50.0 \u00B1 1.2)\n"
           "  --classic-digits\n"
           "              write results with the digit rule of earlier versions: each\n"
           "              digit the truncated quotient by the nearest double of its\n"
           "              power of ten, so 0.3 with 1 place shows 0.2 and 3.75 with 2\n"
           "              places 3.74 (the window and the default show 0.3 and 3.75)\n"
           "  -h, --help  print this help\n"
           "  --version   print the program's name and version\n"
           "\n"
           "Exit status: 0 when every sequence was read and every result written;\n"
           "1 when a key was unknown or an escape malformed (that sequence prints\n"
           "nothing); 2 when reading, writing or memory failed, or an option was\n"
           "unknown. A pipe whose reader has gone ends it silently, by SIGPIPE\n"
           "(status 141 in the shell), unless SIGPIPE is ignored.\n";
}

constexpr int kStatusUnknownKey = 1;
constexpr int kStatusFailure = 2;
constexpr const char* kOutOfMemory = "out of memory: a field's text grew past what fits";

// Plays the steps of the reader, or of the command line, on a fresh
// calculator per sequence.
class CKeyDriver : private ITapeRecorder
{
public:
    CKeyDriver(std::ostream& out, std::ostream& err, bool bTrace, bool bTape, DigitRule rule)
        : m_out(out), m_err(err), m_bTrace(bTrace), m_rule(rule), m_calc(rule)
    {
        if (bTape)
            m_calc.SetTapeRecorder(this);
    }

    // False once the output failed: nothing more can be delivered.
    bool Apply(KEYSTEP& step)
    {
        switch (step.nKind)
        {
        case KS_KEY:
            // After a bad token the rest of the sequence is not played, but its later tokens still
            // come through here, so each further bad one is reported too.
            if (!m_bSequenceFailed)
            {
                m_calc.Press(*step.pKey);
                Trace();
            }
            break;
        case KS_TYPE:
            if (!m_bSequenceFailed)
            {
                // The text is moved out, so the caller's step is spent after this call.
                m_calc.SetField(step.nField, std::move(step.strText));
                Trace();
            }
            break;
        case KS_UNKNOWN:
            Report(step, "unknown key " + QuoteToken(step));
            break;
        case KS_BAD_ESCAPE:
            Report(step, "malformed escape '" + KeyText::ShowAsWritten(step.strEscape) + "' in " +
                             QuoteToken(step) + "; the escapes are \\\\ \\s \\t \\n \\v \\f \\r \\xHH");
            break;
        case KS_END:
            // With --trace the fields were already printed after the last key, so printing them
            // here would repeat that line.
            if (!m_bSequenceFailed && !m_bTrace)
                PrintFields();
            if (!m_bSequenceFailed)
                PrintTape();
            // Cleared after a failed sequence as well, so that its entries cannot appear under the
            // next one.
            m_tape.clear();
            // Only steps of standard input carry a line number. The empty line also follows a
            // failed sequence, so each sequence read keeps its own separator.
            if (m_bTrace && step.nLine > 0)
                m_out << '\n';
            m_calc = CHeadlessCalculator(m_rule);
            m_bSequenceFailed = false;
            break;
        }
        // Output is buffered, so a failed write may only show here some steps after the text was
        // written.
        return !m_out.fail();
    }

    // Unlike m_bSequenceFailed, m_bAnyFailed is not reset at the end of a sequence, so one bad
    // line among many good ones still gives status 1.
    int ExitStatus() const { return m_bAnyFailed ? kStatusUnknownKey : 0; }

private:
    void Trace()
    {
        if (m_bTrace)
            PrintFields();
    }

    void PrintFields()
    {
        KeyText::WriteFieldText(m_out, m_calc.GetField(0));
        m_out << '\t';
        KeyText::WriteFieldText(m_out, m_calc.GetField(1));
        m_out << '\n';
    }

    void RecordEntry(CTapeEntry&& entry) override { m_tape.push_back(std::move(entry)); }

    void PrintTape()
    {
        for (const CTapeEntry& entry : m_tape)
            m_out << Tape::ReadableText(entry) << '\n';
    }

    void Report(const KEYSTEP& step, const std::string& strWhat)
    {
        m_bSequenceFailed = m_bAnyFailed = true;
        m_err << "vornic-keys: ";
        // Keys from the command line have no line number, and their messages go without one.
        if (step.nLine > 0)
            m_err << "line " << step.nLine << ": ";
        m_err << strWhat << '\n';
    }

    std::ostream& m_out;
    std::ostream& m_err;
    const bool m_bTrace;
    const DigitRule m_rule;
    CHeadlessCalculator m_calc;
    std::vector<CTapeEntry> m_tape; // this sequence's, with --tape
    bool m_bSequenceFailed = false;
    bool m_bAnyFailed = false;
};

int Fail(std::ostream& err, const char* pszWhat, int nError)
{
    err << "vornic-keys: " << pszWhat;
    // Zero means that no reason is known; the message then ends after pszWhat instead of naming a
    // meaningless error.
    if (nError != 0)
        err << ": " << std::strerror(nError);
    err << '\n';
    return kStatusFailure;
}

int WriteFailed(std::ostream& out, std::ostream& err)
{
    return Fail(err, "write error", StreamError(out));
}

// Plays every sequence of standard input as it arrives. The output goes out
// whenever the input has nothing more at hand, so a person typing lines sees
// each result at once, and a reader that went away is noticed.
int PlayInput(CKeyDriver& driver, std::istream& in, std::ostream& out, std::ostream& err)
{
    // The reader works on the buffer and not on the stream, so a failed read looks to it like the
    // end of the input. StreamError tells the two apart afterwards.
    CKeySequenceReader reader(*in.rdbuf());
    // Declared outside the try block because the handler still needs its line number.
    KEYSTEP step;
    try
    {
        while (reader.Next(step))
        {
            // A line cut short by a failed read is not played.
            if (step.nKind == KS_END && StreamError(in) != 0)
                break;
            if (!driver.Apply(step))
                return WriteFailed(out, err);
            // Characters still in the buffer mean that the next sequence can be read without
            // waiting, so the flush is put off. Input from a file is thus written in large pieces,
            // while a typed line is answered at once.
            if (step.nKind == KS_END && in.rdbuf()->in_avail() <= 0 && !out.flush())
                return WriteFailed(out, err);
        }
    }
    catch (const std::bad_alloc&)
    {
        // The results of the sequences already played are delivered before the message, here and
        // after a read error.
        out.flush();
        // The reader numbers the step it was reading when memory ran out.
        err << "vornic-keys: line " << step.nLine << ": " << kOutOfMemory << '\n';
        return kStatusFailure;
    }
    if (const int nError = StreamError(in))
    {
        out.flush();
        return Fail(err, "read error", nError);
    }
    // Text still in the buffer can fail to be written as late as this, and the exit status has to
    // show it.
    if (!out.flush())
        return WriteFailed(out, err);
    return driver.ExitStatus();
}
} // namespace

int RunKeyDriver(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    bool bTrace = false;
    bool bTape = false;
    DigitRule rule = DigitRule::Decimal;
    // The views point into args, which outlives this call's use of them.
    std::vector<std::string_view> keys;
    for (const std::string& strArg : args)
    {
        if (strArg == "--trace")
            bTrace = true;
        else if (strArg == "--tape")
            bTape = true;
        else if (strArg == "--classic-digits")
            rule = DigitRule::Classic;
        else if (strArg == "--help" || strArg == "-h")
        {
            // Help and version act as soon as they are reached: arguments after them are not
            // looked at, while an unknown option before them has already ended the run.
            out << Usage();
            return out.flush() ? 0 : WriteFailed(out, err);
        }
        else if (strArg == "--version")
        {
            out << "vornic-keys (Kelvaro) " VORNIC_VERSION "\n";
            return out.flush() ? 0 : WriteFailed(out, err);
        }
        else if (strArg.rfind("--", 0) == 0)
        {
            // Only two leading dashes make an option; an argument with a single dash, other than
            // -h, is taken as a key. The token reader is used here just to quote the argument as
            // other messages do.
            err << "vornic-keys: unknown option " << QuoteToken(ReadKeyToken(strArg))
                << "; try 'vornic-keys --help'\n";
            return kStatusFailure;
        }
        else
            keys.push_back(strArg);
    }

    // Built after the whole list is read, so an option counts for all keys wherever it stands
    // among them.
    CKeyDriver driver(out, err, bTrace, bTape, rule);
    if (keys.empty())
        return PlayInput(driver, in, out, err);

    try
    {
        for (std::string_view strKey : keys)
        {
            // Each argument is one token, blanks included: the argument "value=1 2" types the
            // blank, whereas a line of standard input would be split there.
            KEYSTEP step = ReadKeyToken(strKey);
            if (!driver.Apply(step))
                return WriteFailed(out, err);
        }
        // A default KEYSTEP marks the end of a sequence, as in CKeySequenceReader::Next. All
        // arguments form one sequence, and this step prints its result.
        KEYSTEP end;
        if (!driver.Apply(end) || !out.flush())
            return WriteFailed(out, err);
    }
    catch (const std::bad_alloc&)
    {
        out.flush();
        err << "vornic-keys: " << kOutOfMemory << '\n';
        return kStatusFailure;
    }
    return driver.ExitStatus();
}
