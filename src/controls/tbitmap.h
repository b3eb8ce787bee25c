#pragma once

#include "controls/tcanvas.h"

#include <QImage>

// A back-buffer picture with a canvas whose state (pen, brush, font, viewport origin) lives as
// long as the bitmap.
class TBitmap {
public:
    TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // Keeps the picture at the top left; new area is white.
    void SetSize(int width, int height);
    TCanvas* Canvas() { return &canvas_; }
    // The picture with all painting done so far.
    const QImage& Image();

private:
    QImage image_;
    TCanvas canvas_;
};
