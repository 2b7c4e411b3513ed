// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The language of the program's texts. It follows the environment as gettext
// programs do: LANGUAGE, a list of languages in order of preference, unless
// the messages locale (LC_ALL, else LC_MESSAGES, else LANG) is C or POSIX,
// in which case the texts stay as written; without LANGUAGE the messages
// locale itself. The texts are written in English, so English anywhere in
// the list ends the search with them.
//
// A program's catalogues are the Qt message files <name>_<language>.qm in
// its resources under :/i18n; Qt's own (qtbase_<language>.qm, the standard
// buttons and the like) come from Qt's translations folder.
#pragma once

#include <string>

#include <QString>
#include <QStringList>

// The languages to try, most wanted first, each as language[_TERRITORY]
// ("de_DE", "fr"); empty when the texts stay as written. pszLanguage and
// the locales are the values of the variables, nullptr where unset.
QStringList AfxMessageLanguages(const char* pszLanguage, const char* pszLcAll, const char* pszLcMessages,
                                const char* pszLang);
// The same from this process's environment.
QStringList AfxMessageLanguages();

// The first of languages that is English or for which the program has a
// catalogue named strCatalogue (under :/i18n): an empty text for English.
// Tries each language, then its language alone ("de_AT", then "de").
QString AfxFindCatalogueLanguage(const QString& strCatalogue, const QStringList& languages);

// The language AfxFindCatalogueLanguage chooses from the environment, as
// AfxInstallTranslations does: what the program's texts are shown in.
std::string AfxTextLanguage(const std::string& strCatalogue);

// pszText (UTF-8, English) in the installed catalogues' language, looked up
// in pszContext; the text itself where they have none. Empty for nullptr.
QString AfxTranslateText(const char* pszContext, const char* pszText);

// Installs strCatalogue and Qt's own catalogue for the language that
// AfxFindCatalogueLanguage chooses from the environment; once the
// application object exists. Returns that language, empty for English.
QString AfxInstallTranslations(const QString& strCatalogue);
