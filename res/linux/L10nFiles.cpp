// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The desktop files in every language, a build tool. The desktop entry and
// the AppStream metainfo are written in English; their texts are translated
// in the program's catalogues (res/i18n/*.ts), under the contexts
// "DesktopEntry" and "Metainfo", like every other text.
//   vornic_l10n_files --texts DESKTOP METAINFO OUT.cpp
// writes the texts to translate as QT_TRANSLATE_NOOP entries, for lupdate;
//   vornic_l10n_files --desktop IN OUT QM... / --metainfo IN OUT QM...
// writes the file with each text's translation from each catalogue
// (kelvaro_<language>.qm) after it: Name[de]=... in the entry,
// <summary xml:lang="de"> in the metainfo. A catalogue that lacks one of the
// texts fails the build, so that no language ships half translated.
//
// Translated are the entry's Name, GenericName, Comment and Keywords, and the
// metainfo's own name, summary and description paragraphs and items; not the
// developer's name, the screenshots' captions or the release notes.
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace
{
constexpr const char* kDesktopContext = "DesktopEntry";
constexpr const char* kMetainfoContext = "Metainfo";

struct CATALOGUE
{
    QString strLanguage; // from kelvaro_<language>.qm
    QString strPath;
    std::shared_ptr<QTranslator> pTranslator;
};

// One line of a file, and the text in it to translate, if any.
struct LINE
{
    QString strLine;
    std::optional<QString> text; // as the reader means it: entities decoded
    QString strKey;              // the desktop key, or the element's name
    QString strIndent;           // the metainfo line's leading blanks
};

bool Fail(const QString& strWhat)
{
    std::fprintf(stderr, "vornic_l10n_files: %s\n", qPrintable(strWhat));
    return false;
}

std::optional<QStringList> ReadLines(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        Fail(QStringLiteral("cannot read %1: %2").arg(strPath, file.errorString()));
        return std::nullopt;
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool WriteLines(const QString& strPath, const QStringList& lines)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Fail(QStringLiteral("cannot write %1: %2").arg(strPath, file.errorString()));
    const QByteArray text = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    if (file.write(text) != text.size() || !file.flush())
        return Fail(QStringLiteral("cannot write %1: %2").arg(strPath, file.errorString()));
    return true;
}

std::vector<LINE> DesktopLines(const QStringList& lines)
{
    static const QRegularExpression kKey(QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    std::vector<LINE> result;
    for (const QString& strLine : lines)
    {
        LINE line{ strLine, std::nullopt, {}, {} };
        const QRegularExpressionMatch match = kKey.match(strLine);
        if (match.hasMatch())
        {
            line.strKey = match.captured(1);
            line.text = match.captured(2);
        }
        result.push_back(line);
    }
    return result;
}

QString XmlDecode(QString str)
{
    str.replace(QLatin1String("&lt;"), QLatin1String("<"));
    str.replace(QLatin1String("&gt;"), QLatin1String(">"));
    str.replace(QLatin1String("&quot;"), QLatin1String("\""));
    str.replace(QLatin1String("&apos;"), QLatin1String("'"));
    str.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return str;
}

QString XmlEncode(const QString& str)
{
    return str.toHtmlEscaped();
}

// The metainfo is laid out one translatable element a line; the component's
// own texts are those outside the developer, screenshot and release blocks.
std::vector<LINE> MetainfoLines(const QStringList& lines)
{
    static const QRegularExpression kElement(QStringLiteral("^(\\s*)<(name|summary|p|li)>(.*)</\\2>\\s*$"));
    static const QRegularExpression kOpen(QStringLiteral("<(developer|screenshots|releases)[ >]"));
    static const QRegularExpression kClose(QStringLiteral("</(developer|screenshots|releases)>"));
    std::vector<LINE> result;
    int nDepth = 0;
    for (const QString& strLine : lines)
    {
        LINE line{ strLine, std::nullopt, {}, {} };
        const QRegularExpressionMatch match = kElement.match(strLine);
        if (nDepth == 0 && match.hasMatch())
        {
            line.strIndent = match.captured(1);
            line.strKey = match.captured(2);
            line.text = XmlDecode(match.captured(3));
        }
        if (kOpen.match(strLine).hasMatch())
            ++nDepth;
        if (kClose.match(strLine).hasMatch())
            --nDepth;
        result.push_back(line);
    }
    return result;
}

QString CString(const QString& str)
{
    QString strOut = QStringLiteral("\"");
    for (const QChar ch : str)
    {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\\'))
            strOut += QLatin1Char('\\');
        strOut += ch;
    }
    return strOut + QLatin1Char('"');
}

bool WriteTexts(const QString& strDesktop, const QString& strMetainfo, const QString& strOut)
{
    const std::optional<QStringList> desktop = ReadLines(strDesktop);
    const std::optional<QStringList> metainfo = ReadLines(strMetainfo);
    if (!desktop || !metainfo)
        return false;
    QStringList out = {
        QStringLiteral("// The desktop files' texts, for lupdate; made by vornic_l10n_files from"),
        QStringLiteral("// res/linux/%1 and %2. Not compiled.")
            .arg(QFileInfo(strDesktop).fileName(), QFileInfo(strMetainfo).fileName()),
        QStringLiteral("static const char* const kTexts[] = {"),
    };
    for (const LINE& line : DesktopLines(*desktop))
        if (line.text)
        {
            out << QStringLiteral("    //: The desktop entry's %1%2").arg(line.strKey, line.strKey == QLatin1String("Keywords")
                                                                              ? QStringLiteral(": search words, each ended by \";\"")
                                                                              : QString());
            out << QStringLiteral("    QT_TRANSLATE_NOOP(\"%1\", %2),").arg(QLatin1String(kDesktopContext), CString(*line.text));
        }
    for (const LINE& line : MetainfoLines(*metainfo))
        if (line.text)
        {
            out << QStringLiteral("    //: The software centre's %1").arg(line.strKey == QLatin1String("p") || line.strKey == QLatin1String("li")
                                                                            ? QStringLiteral("description")
                                                                            : line.strKey);
            out << QStringLiteral("    QT_TRANSLATE_NOOP(\"%1\", %2),").arg(QLatin1String(kMetainfoContext), CString(*line.text));
        }
    out << QStringLiteral("};");
    return WriteLines(strOut, out);
}

std::optional<std::vector<CATALOGUE>> LoadCatalogues(const QStringList& paths)
{
    static const QRegularExpression kName(QStringLiteral("_([A-Za-z]+(_[A-Za-z]+)?)\\.qm$"));
    std::vector<CATALOGUE> catalogues;
    for (const QString& strPath : paths)
    {
        const QRegularExpressionMatch match = kName.match(strPath);
        auto pTranslator = std::make_shared<QTranslator>();
        if (!match.hasMatch() || !pTranslator->load(strPath))
        {
            Fail(QStringLiteral("cannot load the catalogue %1").arg(strPath));
            return std::nullopt;
        }
        catalogues.push_back({ match.captured(1), strPath, pTranslator });
    }
    return catalogues;
}

std::optional<QString> Translate(const CATALOGUE& catalogue, const char* pszContext, const QString& strText)
{
    const QByteArray source = strText.toUtf8();
    const QString strTranslation = catalogue.pTranslator->translate(pszContext, source.constData());
    if (strTranslation.isEmpty())
    {
        Fail(QStringLiteral("%1 has no translation of \"%2\" (%3); run the update_translations target and translate it")
                 .arg(catalogue.strPath, strText, QLatin1String(pszContext)));
        return std::nullopt;
    }
    return strTranslation;
}

bool WriteTranslated(bool bDesktop, const QString& strIn, const QString& strOut, const QStringList& qmPaths)
{
    const std::optional<QStringList> lines = ReadLines(strIn);
    const std::optional<std::vector<CATALOGUE>> catalogues = LoadCatalogues(qmPaths);
    if (!lines || !catalogues)
        return false;
    QStringList out;
    for (const LINE& line : bDesktop ? DesktopLines(*lines) : MetainfoLines(*lines))
    {
        out << line.strLine;
        if (!line.text)
            continue;
        for (const CATALOGUE& catalogue : *catalogues)
        {
            const std::optional<QString> translation =
                Translate(catalogue, bDesktop ? kDesktopContext : kMetainfoContext, *line.text);
            if (!translation)
                return false;
            if (bDesktop)
                out << QStringLiteral("%1[%2]=%3").arg(line.strKey, catalogue.strLanguage, *translation);
            else
                out << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                           .arg(line.strIndent, line.strKey, catalogue.strLanguage, XmlEncode(*translation));
        }
    }
    return WriteLines(strOut, out);
}

int Usage()
{
    std::fputs("usage: vornic_l10n_files --texts DESKTOP METAINFO OUT.cpp\n"
               "       vornic_l10n_files --desktop|--metainfo IN OUT QM...\n",
               stderr);
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() == 4 && args[0] == QLatin1String("--texts"))
        return WriteTexts(args[1], args[2], args[3]) ? 0 : 1;
    if (args.size() >= 3 && (args[0] == QLatin1String("--desktop") || args[0] == QLatin1String("--metainfo")))
        return WriteTranslated(args[0] == QLatin1String("--desktop"), args[1], args[2], args.mid(3)) ? 0 : 1;
    return Usage();
}
