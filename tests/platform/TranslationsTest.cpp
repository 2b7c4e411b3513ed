// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

// The language of the texts follows the environment as gettext programs do,
// English and the C locale keep the texts as written, and the catalogue of
// the language found is the one installed.
#include <cstdlib>

#include <QCoreApplication>
#include <QtTest>

#include "platform/Translations.h"

// Qt Test pairs a slot with the one of the same name plus _data and runs it once for every row.
// The first two tests hand their values over as arguments; the last one sets real environment
// variables and installs translators in the application.
class CTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void languagesFollowTheEnvironment_data();
    void languagesFollowTheEnvironment();
    void catalogueLanguage_data();
    void catalogueLanguage();
    void installsTheCatalogueOfTheLanguageFound();
};

namespace
{
// A null array stands for an unset variable, an empty one for a variable set
// to nothing.
const QByteArray unset;

// Tests isNull rather than isEmpty, because QByteArray("") is empty but not null and must arrive
// as a pointer to an empty string. The pointer is good only while the array lives; the fetched
// locals in the test outlast the call.
const char* Value(const QByteArray& value)
{
    return value.isNull() ? nullptr : value.constData();
}
} // namespace

void CTranslationsTest::languagesFollowTheEnvironment_data()
{
    // The four inputs stand in the order of AfxMessageLanguages' parameters, which is also the
    // order of precedence the rows check.
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nothing set") << unset << unset << unset << unset << QStringList();
    QTest::newRow("LANG") << unset << unset << unset << QByteArray("de_DE.UTF-8") << QStringList{ "de_DE" };
    // Both the codeset and the modifier are dropped, which leaves de_DE.
    QTest::newRow("modifier") << unset << unset << unset << QByteArray("de_DE.UTF-8@euro") << QStringList{ "de_DE" };
    QTest::newRow("LC_MESSAGES over LANG") << unset << unset << QByteArray("fr_FR.UTF-8") << QByteArray("de_DE.UTF-8") << QStringList{ "fr_FR" };
    QTest::newRow("LC_ALL over both") << unset << QByteArray("fr_CA.UTF-8") << QByteArray("de_DE.UTF-8") << QByteArray("de_DE.UTF-8") << QStringList{ "fr_CA" };
    // An empty LC_ALL does not hide LANG: the search passes over it and ends at fr_FR.
    QTest::newRow("empty LC_ALL is unset") << unset << QByteArray("") << unset << QByteArray("fr_FR.UTF-8") << QStringList{ "fr_FR" };
    // The list replaces the locale's own language: de_DE is not appended.
    QTest::newRow("LANGUAGE over the locale") << QByteArray("fr:de") << unset << unset << QByteArray("de_DE.UTF-8") << QStringList{ "fr", "de" };
    QTest::newRow("LANGUAGE ignored in C") << QByteArray("de") << unset << unset << QByteArray("C") << QStringList();
    // LC_ALL decides the locale here, so LANGUAGE is dropped although LANG names a German one.
    QTest::newRow("LANGUAGE ignored in C.UTF-8") << QByteArray("de") << QByteArray("C.UTF-8") << unset << QByteArray("de_DE.UTF-8") << QStringList();
    QTest::newRow("LANGUAGE ignored in POSIX") << QByteArray("fr") << unset << QByteArray("POSIX") << unset << QStringList();
    QTest::newRow("LANGUAGE ignored without a locale") << QByteArray("de") << unset << unset << unset << QStringList();
    // Splitting at the colons gives three empty entries and de; the empty ones are left out, and
    // what remains still wins over fr_FR.
    QTest::newRow("empty entries of LANGUAGE") << QByteArray(":de::") << unset << unset << QByteArray("fr_FR.UTF-8") << QStringList{ "de" };
    QTest::newRow("empty LANGUAGE") << QByteArray("") << unset << unset << QByteArray("fr_FR.UTF-8") << QStringList{ "fr_FR" };
    // English is reported like any other language at this stage. It is AfxFindCatalogueLanguage
    // that turns it into no catalogue.
    QTest::newRow("English") << unset << unset << unset << QByteArray("en_US.UTF-8") << QStringList{ "en_US" };
}

void CTranslationsTest::languagesFollowTheEnvironment()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QStringList, expected);
    QCOMPARE(AfxMessageLanguages(Value(language), Value(lcAll), Value(lcMessages), Value(lang)), expected);
}

void CTranslationsTest::catalogueLanguage_data()
{
    // The expected results rest on the probe catalogue existing in German and not in the other
    // languages the rows name.
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the language itself") << QStringList{ "de" } << "de";
    QTest::newRow("its territory falls back to it") << QStringList{ "de_AT" } << "de";
    // es and pt_BR have no catalogue, so the search goes on to de_CH, which falls back to de.
    QTest::newRow("the first that has one") << QStringList{ "es", "pt_BR", "de_CH" } << "de";
    QTest::newRow("none has one") << QStringList{ "es", "it" } << "";
    // English ends the search with an empty result even though de further on has a catalogue; in
    // the next row de comes first and wins.
    QTest::newRow("English first keeps the texts") << QStringList{ "en_GB", "de" } << "";
    QTest::newRow("English after German") << QStringList{ "de", "en" } << "de";
    QTest::newRow("no language") << QStringList() << "";
}

void CTranslationsTest::catalogueLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, expected);
    QCOMPARE(AfxFindCatalogueLanguage(QStringLiteral("probe"), languages), expected);
}

void CTranslationsTest::installsTheCatalogueOfTheLanguageFound()
{
    // Looks the text up afresh at each call, so the result shows the translators installed at that
    // moment.
    const auto translated = [] { return QCoreApplication::translate("Probe", "Exit"); };
    // These take precedence over LANG and may be inherited from the shell that starts the test.
    for (const char* psz : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        qunsetenv(psz);

    // The C locale goes first, while no catalogue is installed yet, so the source text must come
    // back unchanged.
    qputenv("LANG", "C.UTF-8");
    QCOMPARE(AfxInstallTranslations(QStringLiteral("probe")), QString());
    QCOMPARE(translated(), QStringLiteral("Exit"));

    qputenv("LANG", "de_DE.UTF-8");
    QCOMPARE(AfxInstallTranslations(QStringLiteral("probe")), QStringLiteral("de"));
    QCOMPARE(translated(), QStringLiteral("Beenden"));
    // Qt's own texts come in the same language.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

    // A second installation replaces the first rather than stacking on it.
    QCOMPARE(AfxInstallTranslations(QStringLiteral("probe")), QStringLiteral("de"));
    QCOMPARE(translated(), QStringLiteral("Beenden"));
}

// Installing translators needs an application object, but a QCoreApplication will do, so no
// display is required.
QTEST_GUILESS_MAIN(CTranslationsTest)
#include "TranslationsTest.moc"
