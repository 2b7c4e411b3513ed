// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The resources' texts for lupdate, a build tool.
//   vornic_resource_texts OUT.cpp
// writes every text of the program's resource table that the user reads or
// hears (AfxResourceTexts) as a QT_TRANSLATE_NOOP entry under the context
// the layer looks it up in, with where it is shown as the translator's note,
// so that the tables in res/ stay plain data and no text can be missed.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/Resources.h"
#include "res/Resources.h"

namespace
{
std::string Quoted(const char* psz)
{
    std::string str = "\"";
    for (const char* p = psz; *p; ++p)
    {
        if (*p == '"' || *p == '\\')
            str += '\\';
        str += *p;
    }
    return str + '"';
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: vornic_resource_texts OUT.cpp\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// The resources' texts, for lupdate; made by vornic_resource_texts from the\n"
           "// program's resource table. Not compiled.\n"
           "static const char* const kTexts[] = {\n";
    for (const RESOURCETEXT& text : AfxResourceTexts(VornicResources()))
        out << "    //: " << text.strWhere << "\n    QT_TRANSLATE_NOOP(" << Quoted(text.pszContext) << ", "
            << Quoted(text.pszText) << "),\n";
    out << "};\n";
    out.close();
    if (!out)
    {
        std::fprintf(stderr, "vornic_resource_texts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
