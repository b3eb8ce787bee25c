/*
 * Small drawing helpers that work only through a TCanvas's pen, brush, font and pen position, so a
 * caller sets those first. Points are rounded to pixels before anything is drawn. The line helpers
 * leave the pen position at the line's end, and the colour and rotation helpers change the canvas
 * state they touch.
 */
#include "controls/canvasutils.h"

#include "controls/tcanvas.h"
#include "controls/truncpixel.h"

#include <cmath>

// std::round sends halves away from zero, so (2.5, -2.5) becomes (3, -3); TruncPixel then makes
// the whole number an int.
QPoint NearestPixel(QPointF p) { return {TruncPixel(std::round(p.x())), TruncPixel(std::round(p.y()))}; }

void CanvasLine(TCanvas* canvas, QPoint from, QPoint to) { CanvasLine(canvas, from.x(), from.y(), to.x(), to.y()); }

void CanvasLine(TCanvas* canvas, int x1, int y1, int x2, int y2)
{
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
}

void NearestPixelLine(TCanvas* canvas, QPointF a, QPointF b)
{
    // Both ends first: a point beyond the pixel range leaves the canvas as it was.
    const QPoint from = NearestPixel(a), to = NearestPixel(b);
    CanvasLine(canvas, from, to);
}

void TextOutRotated(const QString& text, TCanvas* canvas, int x, int y, double angle)
{
    // Orientation counts tenths of a degree, so 30.5 degrees becomes 305.
    canvas->Font.Orientation = TruncPixel(angle * 10);
    canvas->TextOut(x, y, text);
    // The font goes back to orientation 0 whatever it had before the call.
    canvas->Font.Orientation = 0;
}

void SetGridCellColors(TCanvas* canvas, bool selected, int itemCount)
{
    // Two or more items pick the yellow shades; a combo with 0 or 1 item gets silver or the window
    // colour.
    const bool several = itemCount >= 2;
    if (selected) {
        canvas->Brush.SetColor(several ? clYellow : clSilver);
        canvas->Pen.Color = clBlack;
        canvas->Font.Color = clBlack;
    } else {
        canvas->Brush.SetColor(several ? clLightYellow : clWindow);
        canvas->Pen.Color = clWindowText;
        canvas->Font.Color = clWindowText;
    }
}

void DimensionArrowHead(TCanvas* canvas, QPointF tip, QPointF direction)
{
    // Example: direction (3, 4) has length 5, so u is (0.6, 0.8) and n is (-0.8, 0.6), and the
    // base corners sit at tip - (3.6, 4.8) ± (2, 1.5).
    const double length = std::hypot(direction.x(), direction.y());
    if (length == 0)
        return;
    const QPointF u = direction / length;
    const QPointF n(-u.y(), u.x());
    canvas->Polygon({NearestPixel(tip), NearestPixel(tip - u * 6 + n * 2.5), NearestPixel(tip - u * 6 - n * 2.5)});
}

void DimensionLine(TCanvas* canvas, QPointF a, QPointF b)
{
    NearestPixelLine(canvas, a, b);
    // a - b points from b towards a, so the head at a points away from b.
    DimensionArrowHead(canvas, a, a - b);
    DimensionArrowHead(canvas, b, b - a);
}
