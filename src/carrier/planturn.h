#pragma once

#include "app/myutils.h"
#include "controls/truncpixel.h"

#include <QPoint>
#include <QPointF>

// The turn of a plan point about the slewing centre (ox, oy) as the carrier parts draw it:
// x' = x·c + y·s + ox·(1 − c) − oy·s and y' = y·c − x·s + oy·(1 − c) + ox·s, in this order of
// operations, so that the truncated pixels are those of the drawing rules. Doubles carry the sums,
// so no int addition can overflow before the pixel check.
struct TPlanTurn {
    double ox, oy, c, s;

    static TPlanTurn ByAngle(double ox, double oy, double angle) { return {ox, oy, CosDeg(angle), SinDeg(angle)}; }

    QPointF At(double x, double y) const
    {
        return {x * c + y * s + ox * (1 - c) - oy * s, y * c - x * s + oy * (1 - c) + ox * s};
    }
    QPointF At(QPoint p) const { return At(p.x(), p.y()); }
    // Each coordinate truncated; throws EDrawOverflow for one without a pixel value.
    QPoint Pixel(double x, double y) const
    {
        const QPointF turned = At(x, y);
        return {TruncPixel(turned.x()), TruncPixel(turned.y())};
    }
    QPoint Pixel(QPoint p) const { return Pixel(p.x(), p.y()); }
};
