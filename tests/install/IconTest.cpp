// The desktop's icons are the window's icon: the theme PNGs carry its exact
// pixels, and the scalable drawing shows the same calculator.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "res/Vornic16.xpm"
#include "res/Vornic32.xpm"

namespace
{
QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// What a pixel shows: transparent, black body, grey display, white key.
char Kind(QRgb rgb)
{
    if (qAlpha(rgb) < 128)
        return '.';
    const int nGrey = qGray(rgb);
    return nGrey < 64 ? '#' : nGrey < 224 ? 'g' : 'w';
}

// Pixels whose kind differs.
int Differences(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += Kind(a.pixel(x, y)) != Kind(b.pixel(x, y));
    return n;
}
} // namespace

class CIconTest : public QObject
{
    Q_OBJECT

private slots:
    void ThemePngsAreTheWindowIcon_data()
    {
        QTest::addColumn<int>("nSize");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
    }

    void ThemePngsAreTheWindowIcon()
    {
        QFETCH(int, nSize);
        const QImage xpm(nSize == 16 ? vornic16_xpm : vornic32_xpm);
        const QImage png(QStringLiteral(VORNIC_ICON_DIR "/%1/org.kelvaro.Kelvaro.png").arg(nSize));
        QVERIFY(!png.isNull());
        QCOMPARE(png.size(), QSize(nSize, nSize));
        QCOMPARE(Argb(png), Argb(xpm));
    }

    // The 16 pixel image is drawn on its own for legibility; the drawing
    // follows the 32 pixel one.
    void ScalableIconMatchesTheWindowIcon()
    {
        const int nSize = 32;
        QTemporaryDir dir;
        const QString strPng = dir.filePath(QStringLiteral("svg.png"));
        const int nStatus = QProcess::execute(QStringLiteral("rsvg-convert"),
                                              { QStringLiteral("-w"), QString::number(nSize), QStringLiteral("-h"),
                                                QString::number(nSize), QStringLiteral("-o"), strPng,
                                                QStringLiteral(VORNIC_ICON_SVG) });
        QCOMPARE(nStatus, 0);
        const QImage svg(strPng);
        const QImage xpm(vornic32_xpm);
        QCOMPARE(svg.size(), xpm.size());
        // Only the rounded corners may differ.
        const int nDifferences = Differences(Argb(svg), Argb(xpm));
        QVERIFY2(nDifferences <= 8, qPrintable(QStringLiteral("%1 pixels differ").arg(nDifferences)));
    }
};

QTEST_APPLESS_MAIN(CIconTest)
#include "IconTest.moc"
