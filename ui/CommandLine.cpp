// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "ui/CommandLine.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
// A raw string, so its line breaks and quotes are printed as they stand. The options it names are
// matched by hand in VornicCommandLine, so an option added in one place has to be added in the
// other as well.
constexpr const char* kUsage = R"(Usage: vornic [QT-OPTION...]
Opens the Kelvaro calculator window: a calculator for measured values and
their errors. Key in value ± error, pick an operation (+, -, ×, ÷, Root, Pow),
key in the second operand and press =; the result and its propagated error
appear side by side. F1 in the window opens the manual, Ctrl+H the history
of its calculations.

  -h, --help  print this help and exit
  --version   print the program's name and version and exit

Qt's own options work as well, such as -platform NAME, -display DISPLAY
(X11) and -style NAME.

Environment:
  QT_QPA_PLATFORM       the window system: xcb (X11) or wayland; unset, a
                        Wayland session tries Wayland first, others use X11
  DISPLAY               the X11 display, such as :0
  WAYLAND_DISPLAY       the Wayland compositor's socket (wayland-0 when unset)
  QT_QPA_PLATFORMTHEME  a Qt platform theme, such as gtk3; unset, the
                        program reads the desktop's settings itself
  LANG                  the language of the window and the manual, German
                        or French (LANGUAGE, LC_ALL and LC_MESSAGES come
                        first when set); English for any other
  XDG_STATE_HOME        the history of calculations is kept in
                        $XDG_STATE_HOME/kelvaro/tape.txt
                        (~/.local/state/kelvaro/ when unset)

Exit status: 0 when the window was closed or this help printed; 1 when no
window could be opened; 2 for an unknown option or argument.
)";

// Qt's options, without their leading "-" (Qt takes "--" as well), and
// whether the next argument is their value.
struct QTOPTION
{
    std::string_view strName;
    bool bTakesValue;
};
// bTakesValue keeps the argument loop in step: with "-platform xcb" the true makes it skip "xcb",
// which would otherwise be refused as an unexpected argument. A wrong true would swallow the
// argument that follows.
constexpr QTOPTION kQtOptions[] = {
    { "platform", true },   { "platformpluginpath", true }, { "platformtheme", true }, { "plugin", true },
    { "qwindowgeometry", true }, { "qwindowicon", true },   { "qwindowtitle", true },  { "reverse", false },
    { "session", true },    { "display", true },            { "geometry", true },      { "name", true },
    { "title", true },      { "visual", true },             { "dialogs", true },       { "nograb", false },
    { "dograb", false },    { "sync", false },              { "style", true },         { "stylesheet", true },
    { "widgetcount", false }, { "qmljsdebugger", true },
};
// The options Qt also takes as -name=value.
constexpr std::string_view kJoinedValue[] = { "style", "stylesheet", "qmljsdebugger" };

// Expects an argument that starts with "-"; the caller checks this. The pointer it returns is to
// static data and stays valid; null means that Qt's list lacks the option. A bare "--" is left
// empty here and matches nothing.
const QTOPTION* FindQtOption(std::string_view strArg)
{
    strArg.remove_prefix(strArg.starts_with("--") ? 2 : 1);
    // The "=" must come right after the name: "-stylesheet=a.qss" also starts with "style", but
    // the character at index 5 is "s", so the loop goes on to "stylesheet". A plain "-style" falls
    // through to the table.
    for (std::string_view strJoined : kJoinedValue)
        if (strArg.starts_with(strJoined) && strArg.size() > strJoined.size() && strArg[strJoined.size()] == '=')
        {
            // The value is inside the same argument, so the next one must not be skipped. Static,
            // because its address is returned.
            static constexpr QTOPTION kJoined { "", false };
            return &kJoined;
        }
    for (const QTOPTION& option : kQtOptions)
        if (strArg == option.strName)
            return &option;
    return nullptr;
}

std::string ProgramName(int argc, char** argv)
{
    // A program can be started with no arguments at all or with an empty name, and the messages
    // still need one.
    if (argc < 1 || !argv[0] || !*argv[0])
        return "vornic";
    const char* pszSlash = std::strrchr(argv[0], '/');
    return pszSlash ? pszSlash + 1 : argv[0];
}

int Print(std::FILE* pOut, std::FILE* pErr, const std::string& strProgram, const std::string& strText)
{
    // The text may sit in the stream's buffer, so a full disk can show up only at the flush;
    // without it the status would be 0 for lost output.
    if (std::fputs(strText.c_str(), pOut) < 0 || std::fflush(pOut) != 0)
    {
        std::fprintf(pErr, "%s: cannot write to standard output: %s\n", strProgram.c_str(), std::strerror(errno));
        return 2;
    }
    return 0;
}
} // namespace

int VornicCommandLine(int argc, char** argv, std::FILE* pOut, std::FILE* pErr)
{
    const std::string strProgram = ProgramName(argc, argv);
    // The first argument that decides ends the loop: "--help foo" prints the help and gives 0,
    // "foo --help" is refused with 2.
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view strArg = argv[i];
        if (strArg == "-h" || strArg == "--help")
            return Print(pOut, pErr, strProgram, kUsage);
        if (strArg == "--version")
            return Print(pOut, pErr, strProgram, "vornic (Kelvaro) " VORNIC_VERSION "\n");
        // The size test comes first, so an empty argument is never indexed. A lone "-" is not
        // looked up and is refused below as an unknown option.
        const QTOPTION* pOption = strArg.size() > 1 && strArg[0] == '-' ? FindQtOption(strArg) : nullptr;
        if (pOption)
        {
            // Qt reads the value; a missing one is Qt's to ignore.
            if (pOption->bTakesValue)
                ++i;
            continue;
        }
        if (strArg.starts_with("-"))
            std::fprintf(pErr, "%s: unknown option '%s'; '%s --help' lists the options\n", strProgram.c_str(), argv[i],
                         strProgram.c_str());
        else
            std::fprintf(pErr, "%s: unexpected argument '%s': the calculator takes no files or numbers; '%s --help' "
                               "says how it is used\n",
                         strProgram.c_str(), argv[i], strProgram.c_str());
        return 2;
    }
    // No real exit status is negative here, so -1 can't be mistaken for the 0 or 2 of a finished
    // run.
    return -1;
}
