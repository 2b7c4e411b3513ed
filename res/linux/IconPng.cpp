// Writes the window's icon images as PNG files for the desktop's icon theme,
// so the 16 and 32 pixel theme icons are the window's own pixels.
#include <cstdio>

#include <QImage>
#include <QString>

#include "res/Vornic16.xpm"
#include "res/Vornic32.xpm"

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
        QImage image(images[i]);
        if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[i + 1]), "PNG"))
        {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
