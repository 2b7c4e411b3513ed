// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/Translations.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace
{
// An empty variable counts as unset, so an empty LC_ALL lets LC_MESSAGES decide.
bool IsSet(const char* psz)
{
    return psz && *psz;
}

// "de_DE.UTF-8@euro" is "de_DE": the code set and the modifier say nothing
// of the language.
QString LanguageOfLocale(const QString& strLocale)
{
    // The cut falls at whichever separator comes first; without one the whole text stays.
    qsizetype nEnd = strLocale.size();
    for (const QChar ch : { QLatin1Char('.'), QLatin1Char('@') })
    {
        const qsizetype n = strLocale.indexOf(ch);
        if (n >= 0 && n < nEnd)
            nEnd = n;
    }
    return strLocale.left(nEnd);
}

// Expects a name already cut by LanguageOfLocale, so that "C.UTF-8" arrives as "C". Empty counts
// too, which covers an environment with no locale set and empty entries in LANGUAGE.
bool IsUntranslatedLocale(const QString& strLanguage)
{
    return strLanguage.isEmpty() || strLanguage == QLatin1String("C") || strLanguage == QLatin1String("POSIX");
}

// The underscore is part of the test so that a longer language code that merely begins with "en"
// is not taken for English.
bool IsEnglish(const QString& strLanguage)
{
    return strLanguage == QLatin1String("en") || strLanguage.startsWith(QLatin1String("en_"));
}

// Catalogue "app" and language "de_DE" give ":/i18n/app_de_DE.qm".
QString CataloguePath(const QString& strCatalogue, const QString& strLanguage)
{
    return QStringLiteral(":/i18n/%1_%2.qm").arg(strCatalogue, strLanguage);
}

// Owned by the application object; a second installation replaces the first.
QPointer<QTranslator> g_pProgramTranslator;
// QPointer turns null when the application object deletes its translators, so a later delete
// through it does nothing instead of freeing twice.
QPointer<QTranslator> g_pQtTranslator;
} // namespace

QStringList AfxMessageLanguages(const char* pszLanguage, const char* pszLcAll, const char* pszLcMessages,
                                const char* pszLang)
{
    // The first variable that is set wins outright; pszLang comes unchecked and may still be null
    // or empty, which the next line turns into an empty locale.
    const char* pszLocale = IsSet(pszLcAll) ? pszLcAll : IsSet(pszLcMessages) ? pszLcMessages : pszLang;
    const QString strLocale = LanguageOfLocale(QString::fromLocal8Bit(IsSet(pszLocale) ? pszLocale : ""));
    // The C locale means the texts as written, whatever LANGUAGE says.
    if (IsUntranslatedLocale(strLocale))
        return {};
    QStringList languages;
    if (IsSet(pszLanguage))
    {
        // Entries keep their order, while repeats and C or POSIX are dropped:
        // "de_DE.UTF-8:C:de_DE:fr" gives "de_DE", "fr".
        for (const QString& strEntry : QString::fromLocal8Bit(pszLanguage).split(QLatin1Char(':')))
        {
            const QString strLanguage = LanguageOfLocale(strEntry);
            if (!IsUntranslatedLocale(strLanguage) && !languages.contains(strLanguage))
                languages.append(strLanguage);
        }
    }
    // Also reached when LANGUAGE is set but holds no usable entry, such as "C" or ":".
    if (languages.isEmpty())
        languages.append(strLocale);
    return languages;
}

QStringList AfxMessageLanguages()
{
    return AfxMessageLanguages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"));
}

QString AfxFindCatalogueLanguage(const QString& strCatalogue, const QStringList& languages)
{
    for (const QString& strLanguage : languages)
    {
        // Tested before any file is looked for: "en_GB:de" gives the texts as written even if a
        // German catalogue exists. The empty result is the same as when nothing is found.
        if (IsEnglish(strLanguage))
            return {};
        if (QFile::exists(CataloguePath(strCatalogue, strLanguage)))
            return strLanguage;
        // The bare language is tried before the next entry, so with "de_AT:fr" a plain "de"
        // catalogue is preferred to a French one.
        const QString strBare = strLanguage.section(QLatin1Char('_'), 0, 0);
        if (strBare != strLanguage && QFile::exists(CataloguePath(strCatalogue, strBare)))
            return strBare;
    }
    return {};
}

QString AfxTranslateText(const char* pszContext, const char* pszText)
{
    if (!pszText)
        return {};
    return QCoreApplication::translate(pszContext, pszText);
}

std::string AfxTextLanguage(const std::string& strCatalogue)
{
    // The environment is read again on each call, not remembered from the installation.
    return AfxFindCatalogueLanguage(QString::fromStdString(strCatalogue), AfxMessageLanguages()).toStdString();
}

QString AfxInstallTranslations(const QString& strCatalogue)
{
    const QString strLanguage = AfxFindCatalogueLanguage(strCatalogue, AfxMessageLanguages());
    if (strLanguage.isEmpty())
        return {};
    auto* pProgram = new QTranslator(QCoreApplication::instance());
    // A catalogue that exists but does not load leaves the earlier translator installed and gives
    // an empty result.
    if (!pProgram->load(CataloguePath(strCatalogue, strLanguage)))
    {
        delete pProgram;
        return {};
    }
    // The new translator goes in before the old one is deleted; a QTranslator takes itself out of
    // the application when destroyed. Deleting null the first time is harmless.
    QCoreApplication::installTranslator(pProgram);
    delete g_pProgramTranslator;
    g_pProgramTranslator = pProgram;
    // Qt's own texts in the same language, where Qt has them; the program's
    // texts do not wait for them.
    auto* pQt = new QTranslator(QCoreApplication::instance());
    // QTranslator::load shortens the name at underscores by itself, so "qtbase_de_AT" can still
    // find "qtbase_de".
    if (pQt->load(QStringLiteral("qtbase_") + strLanguage, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
        QCoreApplication::installTranslator(pQt);
        delete g_pQtTranslator;
        g_pQtTranslator = pQt;
    }
    else
        delete pQt;
    return strLanguage;
}
