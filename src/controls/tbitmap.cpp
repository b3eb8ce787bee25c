/*
 * Keeps an RGB32 image with the canvas that paints on it, and flushes that canvas before the image
 * is resized or handed out, so that all painting so far is in the pixels.
 */
#include "controls/tbitmap.h"

#include <QPainter>

#include <algorithm>

TBitmap::TBitmap() : canvas_(&image_) {}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == image_.width() && height == image_.height()) return;
    canvas_.Flush();
    QImage resized;
    if (width > 0 && height > 0) {
        resized = QImage(width, height, QImage::Format_RGB32);
        resized.fill(Qt::white);
        // A null image, after a size of zero, has nothing to copy into the new white area.
        if (!image_.isNull()) {
            QPainter p(&resized);
            p.drawImage(0, 0, image_);
        }
    }
    image_ = resized;
}

const QImage& TBitmap::Image()
{
    canvas_.Flush();
    return image_;
}
