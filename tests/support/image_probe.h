#pragma once

#include "controls/tcanvas.h"
#include "controls/tcolors.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <initializer_list>

// Pixel probes for drawings rendered into a QImage.
inline QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The pixel as a Windows colour number (0x00BBGGRR); -1 outside the image.
inline int PixelColor(const QImage& image, int x, int y)
{
    if (!image.rect().contains(x, y)) return -1;
    return QColorToColor(image.pixelColor(x, y));
}

struct PixelProbe {
    int x, y, color;
};

// Each probed pixel has its colour.
inline void ExpectPixels(const QImage& image, std::initializer_list<PixelProbe> probes)
{
    for (const PixelProbe& p : probes) EXPECT_EQ(PixelColor(image, p.x, p.y), p.color) << "at " << p.x << "," << p.y;
}

// Whether any pixel within `radius` of (x, y) has the colour.
inline bool PaintedNear(const QImage& image, int x, int y, int color, int radius = 1)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (PixelColor(image, x + dx, y + dy) == color) return true;
    return false;
}

// How many pixels have the colour.
inline int PaintedCount(const QImage& image, int color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += PixelColor(image, x, y) == color;
    return count;
}

// The bounding box of all pixels that differ from the background colour.
inline QRect PaintedBounds(const QImage& image, int background = clWhite)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelColor(image, x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

// A white image with the drawing done on a canvas over it.
template <class Drawing>
QImage Render(int width, int height, Drawing draw)
{
    QImage image = WhiteImage(width, height);
    {
        TCanvas canvas(&image);
        draw(canvas);
    }
    return image;
}
