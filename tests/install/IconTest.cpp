// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The desktop's icons are the window's icon: the 16 and 32 pixel theme PNGs
// carry its exact pixels with a light rim around them, the larger ones are
// the scalable drawing as rendered now, and the drawing shows the same
// calculator. Every theme image reads on a dark panel as on a light one.
#include <algorithm>
#include <cstdlib>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "res/Vornic16.xpm"
#include "res/Vornic32.xpm"

namespace
{
const QString kApp = QStringLiteral("org.kelvaro.Kelvaro.png");

QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// What a pixel shows: transparent, black body, grey display, white key or rim.
char Kind(QRgb rgb)
{
    if (qAlpha(rgb) < 128)
        return '.';
    const int nGrey = qGray(rgb);
    return nGrey < 64 ? '#' : nGrey < 208 ? 'g' : 'w';
}

bool IsDrawn(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) != 0;
}

// A transparent pixel of the window's image next to a drawn one (of eight).
bool IsRim(const QImage& xpm, int x, int y)
{
    if (IsDrawn(xpm, x, y))
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (IsDrawn(xpm, x + dx, y + dy))
                return true;
    return false;
}

QImage Render(const QString& strSvg, int nSize, QTemporaryDir& dir)
{
    const QString strPng = dir.filePath(QStringLiteral("svg-%1.png").arg(nSize));
    const int nStatus = QProcess::execute(QStringLiteral("rsvg-convert"),
                                          { QStringLiteral("-w"), QString::number(nSize), QStringLiteral("-h"),
                                            QString::number(nSize), QStringLiteral("-o"), strPng, strSvg });
    if (nStatus != 0)
        return {};
    return Argb(QImage(strPng));
}

QString ThemePng(int nSize)
{
    // 16 and 32 are made by the build, the rest kept in the repository.
    if (nSize == 16 || nSize == 32)
        return QStringLiteral(VORNIC_ICON_BUILD_DIR "/%1x%1/").arg(nSize) + kApp;
    return QStringLiteral(VORNIC_ICON_SOURCE_DIR "/%1x%1/").arg(nSize) + kApp;
}
} // namespace

class CIconTest : public QObject
{
    Q_OBJECT

private slots:
    void ThemePngsAreTheWindowIconWithARim_data()
    {
        QTest::addColumn<int>("nSize");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
    }

    void ThemePngsAreTheWindowIconWithARim()
    {
        QFETCH(int, nSize);
        const QImage xpm = Argb(QImage(nSize == 16 ? vornic16_xpm : vornic32_xpm));
        const QImage png = Argb(QImage(ThemePng(nSize)));
        QVERIFY(!png.isNull());
        QCOMPARE(png.size(), QSize(nSize, nSize));
        for (int y = 0; y < nSize; ++y)
            for (int x = 0; x < nSize; ++x)
            {
                const QRgb want = IsDrawn(xpm, x, y) ? xpm.pixel(x, y) : IsRim(xpm, x, y) ? qRgb(0xE0, 0xE0, 0xE0) : 0;
                QVERIFY2(png.pixel(x, y) == want, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }

    // The PNGs kept in the repository are the drawing as it is now
    // (scripts/render-icons.sh writes them again).
    void RenderedPngsMatchTheScalableIcon_data()
    {
        QTest::addColumn<int>("nSize");
        for (int nSize : { 22, 24, 48, 64, 128, 256 })
            QTest::newRow(qPrintable(QString::number(nSize))) << nSize;
    }

    void RenderedPngsMatchTheScalableIcon()
    {
        QFETCH(int, nSize);
        QTemporaryDir dir;
        const QImage svg = Render(QStringLiteral(VORNIC_ICON_SVG), nSize, dir);
        QVERIFY2(!svg.isNull(), "rsvg-convert failed");
        const QImage png = Argb(QImage(ThemePng(nSize)));
        QCOMPARE(png.size(), QSize(nSize, nSize));
        // Another librsvg may smooth edges a little differently.
        int nWorst = 0;
        for (int y = 0; y < nSize; ++y)
            for (int x = 0; x < nSize; ++x)
            {
                const QRgb a = svg.pixel(x, y), b = png.pixel(x, y);
                nWorst = std::max({ nWorst, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                    std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
            }
        QVERIFY2(nWorst <= 8, qPrintable(QStringLiteral("a channel differs by %1; run scripts/render-icons.sh")
                                             .arg(nWorst)));
    }

    // On a black panel the outline shows: going in from either side, every
    // row and column that reaches the black body first passes a pixel that
    // shows light drawn over black (at least 96 of 255, for the sub-pixel
    // rim of the small renderings).
    void EveryThemeImageHasALightOutline_data()
    {
        QTest::addColumn<int>("nSize");
        for (int nSize : { 16, 22, 24, 32, 48, 64, 128, 256 })
            QTest::newRow(qPrintable(QString::number(nSize))) << nSize;
    }

    void EveryThemeImageHasALightOutline()
    {
        QFETCH(int, nSize);
        const QImage png = Argb(QImage(ThemePng(nSize)));
        QVERIFY(!png.isNull());
        // The 16 pixel drawing fills its height, so only its sides have room.
        const bool bColumns = nSize != 16;
        auto check = [&](int x, int y, int dx, int dy)
        {
            int nBrightest = 0;
            for (; x >= 0 && y >= 0 && x < nSize && y < nSize; x += dx, y += dy)
            {
                const QRgb rgb = png.pixel(x, y);
                if (Kind(rgb) == '#')
                    return nBrightest >= 96;
                nBrightest = std::max(nBrightest, qGray(rgb) * qAlpha(rgb) / 255);
            }
            return true; // no body on this line
        };
        for (int i = 0; i < nSize; ++i)
        {
            QVERIFY2(check(0, i, 1, 0) && check(nSize - 1, i, -1, 0), qPrintable(QStringLiteral("row %1").arg(i)));
            if (bColumns)
                QVERIFY2(check(i, 0, 0, 1) && check(i, nSize - 1, 0, -1),
                         qPrintable(QStringLiteral("column %1").arg(i)));
        }
    }

    // The drawing follows the window's 32 pixel image; the 16 pixel one is
    // drawn on its own for legibility. The drawing adds its rim where the
    // image is transparent.
    void ScalableIconMatchesTheWindowIcon()
    {
        const int nSize = 32;
        QTemporaryDir dir;
        const QImage svg = Render(QStringLiteral(VORNIC_ICON_SVG), nSize, dir);
        QVERIFY2(!svg.isNull(), "rsvg-convert failed");
        const QImage xpm = Argb(QImage(vornic32_xpm));
        int nDifferences = 0, nMissingRim = 0;
        for (int y = 0; y < nSize; ++y)
            for (int x = 0; x < nSize; ++x)
            {
                const char kSvg = Kind(svg.pixel(x, y));
                if (IsRim(xpm, x, y))
                    nMissingRim += kSvg != 'w';
                else
                    nDifferences += kSvg != Kind(xpm.pixel(x, y));
            }
        // Only the rounded corners may differ: two pixels a corner inside the
        // body, four along the rim.
        QVERIFY2(nDifferences <= 8, qPrintable(QStringLiteral("%1 pixels differ").arg(nDifferences)));
        QVERIFY2(nMissingRim <= 16, qPrintable(QStringLiteral("%1 rim pixels are not light").arg(nMissingRim)));
    }
};

QTEST_APPLESS_MAIN(CIconTest)
#include "IconTest.moc"
