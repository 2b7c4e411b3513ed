// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Light or dark from what the desktop says, and both palettes readable as
// the style draws them: the controls are rendered and their pixels measured
// against WCAG's contrast (4.5:1 for text, 3:1 for the focus ring, which is
// no text). The figures are printed, one line a palette.
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include "platform/DataExchange.h"
#include "platform/desktop/ColorScheme.h"
#include "platform/desktop/DesktopStyle.h"
#include "platform/desktop/SettingsSources.h"
#include "platform/edit/Edit.h"

// Lets the hints travel through QVariant, which addColumn and QFETCH need. It has to stand at
// global scope, ahead of the first use.
Q_DECLARE_METATYPE(COLORSCHEMEHINTS)

namespace
{
// Relative luminance: the sRGB channels, 0 to 1, are made linear and weighted, so black gives 0
// and white 1. Alpha plays no part.
double Luminance(QColor color)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double Contrast(QColor a, QColor b)
{
    // The order of the colours does not matter. Black and white give 1.05 / 0.05 = 21, equal
    // colours give 1, and the added 0.05 keeps the divisor above zero.
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lowest contrast of color against the pixels of a column band: what a
// text of that colour has at its worst over a gradient.
double LowestContrast(const QImage& image, QColor color, int nLeft, int nRight, int nTop, int nBottom)
{
    // Starts far above 21, the highest ratio possible. Both ends of the band are inclusive, and an
    // empty band would return this start value and so pass any minimum.
    double dLowest = 1e9;
    for (int y = nTop; y <= nBottom; ++y)
        for (int x = nLeft; x <= nRight; ++x)
            dLowest = std::min(dLowest, Contrast(color, image.pixelColor(x, y)));
    return dLowest;
}

// nullptr for no theme name.
COLORSCHEMEHINTS Hints(std::optional<unsigned> nScheme, const char* pszTheme, std::optional<bool> bPreferDark)
{
    // What the caller leaves out stays unset, which is different from a value such as 0 or false.
    COLORSCHEMEHINTS hints;
    hints.nColorScheme = nScheme;
    if (pszTheme)
        hints.strThemeName = pszTheme;
    hints.bPreferDark = bPreferDark;
    return hints;
}
} // namespace

// The first two tests work on plain values: how hints decide, and how settings become hints. The
// last one shows real widgets in each palette and measures what they paint, so it needs windows
// that can be exposed and activated.
class CColorSchemeTest : public QObject
{
    Q_OBJECT

private slots:
    void prefersDark_data()
    {
        QTest::addColumn<COLORSCHEMEHINTS>("hints");
        QTest::addColumn<bool>("bDark");
        QTest::newRow("nothing said") << Hints({}, nullptr, {}) << false;
        QTest::newRow("portal: prefer dark") << Hints(1u, "Adwaita", false) << true;
        // The portal's 2 outweighs both the dark theme name and the prefer-dark flag.
        QTest::newRow("portal: prefer light over a dark theme") << Hints(2u, "Adwaita-dark", true) << false;
        // 0 expresses no preference, so the theme name decides; the row with 7 shows that an
        // unknown value is treated the same way.
        QTest::newRow("portal: no preference, dark theme") << Hints(0u, "Adwaita-dark", {}) << true;
        QTest::newRow("portal: no preference, light theme") << Hints(0u, "Adwaita", {}) << false;
        QTest::newRow("portal: unknown value, dark theme") << Hints(7u, "Adwaita-dark", {}) << true;
        QTest::newRow("theme name in capitals") << Hints({}, "Mint-Y-Dark", {}) << true;
        // It is the ending -dark that counts, in any case of letters, so Mint-Y-Dark matches and
        // this name does not.
        QTest::newRow("dark inside the name only") << Hints({}, "Darkness", {}) << false;
        QTest::newRow("the suffix alone") << Hints({}, "-dark", {}) << true;
        // The flag is enough by itself when the portal says nothing, even with a light theme name.
        QTest::newRow("prefer-dark under a light theme") << Hints({}, "Adwaita", true) << true;
        QTest::newRow("prefer-dark off") << Hints(0u, "Adwaita", false) << false;
        QTest::newRow("portal: prefer light over prefer-dark") << Hints(2u, nullptr, true) << false;
    }
    void prefersDark()
    {
        QFETCH(COLORSCHEMEHINTS, hints);
        QFETCH(bool, bDark);
        QCOMPARE(AfxPrefersDark(hints), bDark);
    }

    // The names the hints come under, and values of another type left out.
    void hintsFromTheSources()
    {
        const XSETTINGSMAP map = { { "Net/ThemeName", std::string("Adwaita-dark") },
                                   { "Gtk/ApplicationPreferDarkTheme", 1 },
                                   { "Gtk/FontName", std::string("Cantarell 11") } };
        // The integer 1 becomes true in the optional flag. This map yields no colour scheme
        // number, so that hint stays unset.
        const DESKTOPSETTINGS x = AfxSettingsFromXSettings(map);
        QCOMPARE(x.scheme, Hints({}, "Adwaita-dark", true));
        QCOMPARE(x.strFontName, std::optional<std::string>("Cantarell 11"));

        // The calls below add to this one object, so a later check also sees what earlier calls
        // stored.
        DESKTOPSETTINGS portal;
        const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
        const QString kInterface = QStringLiteral("org.gnome.desktop.interface");
        // The return value tells whether the key is known, not whether its value was taken.
        QVERIFY(AfxTakePortalSetting(kAppearance, QStringLiteral("color-scheme"), QVariant(1u), portal));
        QVERIFY(AfxTakePortalSetting(kInterface, QStringLiteral("gtk-theme"), QVariant(QStringLiteral("Yaru")), portal));
        QCOMPARE(portal.scheme, Hints(1u, "Yaru", {}));
        // A string where a number belongs changes nothing; an unknown key is not ours.
        QVERIFY(AfxTakePortalSetting(kAppearance, QStringLiteral("color-scheme"), QVariant(QStringLiteral("2")), portal));
        // The string "2" was accepted as a known key, yet the 1 stored before is still there.
        QCOMPARE(portal.scheme.nColorScheme, std::optional<unsigned>(1u));
        QVERIFY(!AfxTakePortalSetting(kAppearance, QStringLiteral("accent-color"), QVariant(1u), portal));
        // A known key under a foreign namespace is refused as well.
        QVERIFY(!AfxTakePortalSetting(QStringLiteral("org.example"), QStringLiteral("gtk-theme"), QVariant(1u), portal));
    }

    void readable_data()
    {
        QTest::addColumn<bool>("bDark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void readable()
    {
        QFETCH(bool, bDark);
        const QPalette pal = AfxDesktopPalette(bDark);
        // QApplication takes ownership in setStyle and deletes the style it had before, so the
        // second row frees the style of the first.
        auto* pStyle = new CDesktopStyle;
        pStyle->SetFocusColor(AfxDesktopFocusColor(bDark));
        QApplication::setStyle(pStyle);
        QApplication::setPalette(pal);
        // A fixed face and size keep the painted captions and the selection comparable between
        // runs.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(8);

        QWidget wnd;
        wnd.setFont(font);
        wnd.resize(200, 100);
        // The controls are children of wnd and are destroyed with it at the end of the row.
        auto* pCopy = new QPushButton(QStringLiteral("Copy"), &wnd);
        pCopy->setGeometry(10, 10, 35, 25);
        pCopy->setEnabled(false);
        auto* pKey = new QPushButton(QStringLiteral("5"), &wnd);
        pKey->setGeometry(50, 10, 26, 25);
        auto* pField = new CEdit(0, &wnd);
        pField->setGeometry(10, 50, 105, 25);
        pField->SetWindowText(AfxToQString("12.5"));
        wnd.show();
        // The window has to be active and the field focused before any grab, since the ring and
        // the Active colours are measured below.
        QVERIFY(QTest::qWaitForWindowActive(&wnd));
        pField->setFocus();
        QTRY_VERIFY(pField->hasFocus());

        // A caption's colour against the face where the caption is, drawn
        // without it.
        const auto caption = [](QPushButton* pButton, QColor text) {
            // The caption is taken off for the grab, so that the glyphs' own pixels do not count
            // as background, and is put back afterwards.
            const QString strCaption = pButton->text();
            pButton->setText(QString());
            const QImage face = pButton->grab().toImage();
            pButton->setText(strCaption);
            const int nMid = face.height() / 2;
            // Covers the middle half of the width and nine rows around the centre. For a grab of
            // 35 by 25 pixels that is columns 8 to 26 and rows 8 to 16.
            return LowestContrast(face, text, face.width() / 4, face.width() * 3 / 4, nMid - 4, nMid + 4);
        };
        // The disabled key is measured with the Disabled group's text colour, the enabled one with
        // the Active group's.
        const double dCopy = caption(pCopy, pal.color(QPalette::Disabled, QPalette::ButtonText));
        const double dKey = caption(pKey, pal.color(QPalette::Active, QPalette::ButtonText));

        // The focus ring against the window around the field and the field's inside.
        const QImage field = pField->grab().toImage();
        // The middle of the top edge, clear of the corners. The checks on rows 0 and 1 require a
        // ring at least two pixels thick in the plain focus colour.
        const QColor ring = field.pixelColor(field.width() / 2, 0);
        QCOMPARE(ring, AfxDesktopFocusColor(bDark));
        QCOMPARE(field.pixelColor(field.width() / 2, 1), AfxDesktopFocusColor(bDark));
        const double dRingWindow = Contrast(ring, pal.color(QPalette::Window));
        // The inside is sampled eight pixels from the right edge at half height, away from the
        // border.
        const double dRingField = Contrast(ring, field.pixelColor(field.width() - 8, field.height() / 2));

        // The selection as the field paints it.
        pField->SetSel(0, 4);
        const QImage selected = pField->grab().toImage();
        int nSelected = 0;
        // Counts the pixels that have exactly the highlight colour, each match adding 1.
        for (int y = 0; y < selected.height(); ++y)
            for (int x = 0; x < selected.width(); ++x)
                nSelected += selected.pixelColor(x, y) == pal.color(QPalette::Active, QPalette::Highlight);
        // Shows that the field really paints the palette's highlight; only then does the contrast
        // computed from the palette describe what is on the screen.
        QVERIFY(nSelected > 20);
        const double dSelection = Contrast(pal.color(QPalette::Active, QPalette::HighlightedText),
                                           pal.color(QPalette::Active, QPalette::Highlight));

        // The menu's highlighted item and a plain one.
        QMenu menu;
        // The menu has no parent to take a font from, so it is given the same one.
        menu.setFont(font);
        QAction* pAbout = menu.addAction(QStringLiteral("&About Vornic..."));
        QAction* pOther = menu.addAction(QStringLiteral("Close"));
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // One item is highlighted and the other left plain, so a single grab serves both
        // measurements.
        menu.setActiveAction(pAbout);
        const QImage popup = menu.grab().toImage();
        const QRect rcAbout = menu.actionGeometry(pAbout);
        const QRect rcOther = menu.actionGeometry(pOther);
        // Samples a strip three pixels wide and five high near the item's left edge, to meet the
        // item's background rather than its text.
        const double dMenuItem = LowestContrast(popup, pal.color(QPalette::Active, QPalette::HighlightedText),
                                                rcAbout.left() + 2, rcAbout.left() + 4, rcAbout.center().y() - 2,
                                                rcAbout.center().y() + 2);
        // The plain item is measured against WindowText, the highlighted one against
        // HighlightedText.
        const double dMenuPlain = LowestContrast(popup, pal.color(QPalette::Active, QPalette::WindowText),
                                                 rcOther.left() + 2, rcOther.left() + 4, rcOther.center().y() - 2,
                                                 rcOther.center().y() + 2);
        menu.hide();

        // Printed ahead of the checks, because QVERIFY2 leaves the function at the first failure
        // and the figures would be lost.
        qInfo("%s: disabled Copy %.2f:1, key caption %.2f:1, selection %.2f:1, highlighted menu item %.2f:1, "
              "plain menu item %.2f:1, focus ring %.2f:1 on the window and %.2f:1 on the field",
              bDark ? "dark" : "light", dCopy, dKey, dSelection, dMenuItem, dMenuPlain, dRingWindow, dRingField);
        QVERIFY2(dCopy >= 4.5, "the disabled key's caption");
        QVERIFY2(dKey >= 4.5, "a key's caption");
        QVERIFY2(dSelection >= 4.5, "selected text");
        QVERIFY2(dMenuItem >= 4.5, "the highlighted menu item");
        QVERIFY2(dMenuPlain >= 4.5, "a menu item");
        // The ring borders on two surfaces, so it has to stand out from both.
        QVERIFY2(dRingWindow >= 3.0 && dRingField >= 3.0, "the focus ring");
    }
};

// With widgets in use this creates a QApplication, which the style, the palette and the windows
// depend on.
QTEST_MAIN(CColorSchemeTest)
#include "ColorSchemeTest.moc"
