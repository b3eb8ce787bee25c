#pragma once

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <vector>

// The pixels of one-pixel lines, ellipses and arcs, worked out here rather than by Qt's stroker:
// the platform's rules (a line leaves out its end pixel, an arc lies on its ellipse's pixels, no
// vertex is overshot) need exact and repeatable pixels.

// Calls visit(x, y, step) for each pixel of the line from `from` to `to` that lies in `clip`: one
// pixel per step along the longer axis, the start pixel included, the end pixel left out. Only
// the steps inside `clip` are walked, so a line of any length costs at most the clip's size.
template <class Visit>
void ForEachLinePixel(QPoint from, QPoint to, const QRect& clip, Visit visit)
{
    const std::int64_t dx = std::int64_t(to.x()) - from.x(), dy = std::int64_t(to.y()) - from.y();
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const std::int64_t n = std::max(adx, ady);
    if (n == 0 || clip.isEmpty()) return;
    const bool xMajor = adx >= ady;
    const std::int64_t major0 = xMajor ? from.x() : from.y(), minor0 = xMajor ? from.y() : from.x();
    const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t m = xMajor ? ady : adx;
    const std::int64_t lo = xMajor ? clip.left() : clip.top(), hi = xMajor ? clip.right() : clip.bottom();
    const std::int64_t minorLo = xMajor ? clip.top() : clip.left();
    const std::int64_t minorHi = xMajor ? clip.bottom() : clip.right();
    std::int64_t first = majorStep > 0 ? lo - major0 : major0 - hi;
    std::int64_t last = majorStep > 0 ? hi - major0 : major0 - lo;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, n - 1);
    for (std::int64_t i = first; i <= last; ++i) {
        // i * m / n rounded half up; 128 bits, as the product of two int spans overflows 64.
        const auto off = std::int64_t((__int128(2) * i * m + n) / (__int128(2) * n));
        const std::int64_t minor = minor0 + minorStep * off;
        if (minor < minorLo || minor > minorHi) continue;
        const std::int64_t major = major0 + majorStep * i;
        if (xMajor)
            visit(int(major), int(minor), i);
        else
            visit(int(minor), int(major), i);
    }
}

// The outline pixels of the ellipse through the pixels l .. l + w and t .. t + h, as a closed
// ring counter-clockwise on the screen from the east, each pixel next to the one before. A box
// too large to walk pixel by pixel gives sample points of the ellipse instead, to be joined by
// lines.
std::vector<QPoint> EllipseRing(int l, int t, std::int64_t w, std::int64_t h);

// The part of that ring that an arc covers, in drawing order: from the start parameter angle
// through the sweep (degrees on the ellipse's own parameter, counter-clockwise positive, screen y
// downwards), both ends included.
std::vector<QPoint> ArcOfRing(const std::vector<QPoint>& ring, int l, int t, std::int64_t w, std::int64_t h,
                              double startAngle, double sweepAngle);
