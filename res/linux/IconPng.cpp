// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Writes the window's icon images as PNG files for the desktop's icon theme:
// the window's own pixels, with a light rim in the transparent pixels that
// touch the drawing, so that the black body reads on a dark panel too.
#include <cstdio>

#include <QImage>
#include <QString>

#include "res/Vornic16.xpm"
#include "res/Vornic32.xpm"

namespace
{
// The rim of the scalable icon.
constexpr QRgb kRim = qRgb(0xE0, 0xE0, 0xE0);

bool IsDrawn(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) != 0;
}

QImage WithRim(const QImage& xpm)
{
    const QImage image = xpm.convertToFormat(QImage::Format_ARGB32);
    QImage result = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            if (IsDrawn(image, x, y))
                continue;
            bool bTouches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    bTouches = bTouches || IsDrawn(image, x + dx, y + dy);
            if (bTouches)
                result.setPixel(x, y, kRim);
        }
    return result;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s PNG16 PNG32\n", argv[0]);
        return 2;
    }
    const char* const* images[] = { vornic16_xpm, vornic32_xpm };
    for (int i = 0; i < 2; ++i)
    {
        const QImage image(images[i]);
        if (image.isNull() || !WithRim(image).save(QString::fromLocal8Bit(argv[i + 1]), "PNG"))
        {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
