#include "controls/canvasutils.h"

#include "controls/tcanvas.h"
#include "controls/truncpixel.h"

#include <cmath>

namespace {

QPoint NearestPixel(QPointF p) { return {TruncPixel(std::round(p.x())), TruncPixel(std::round(p.y()))}; }

} // namespace

void TextOutRotated(const QString& text, TCanvas* canvas, int x, int y, double angle)
{
    canvas->Font.Orientation = TruncPixel(angle * 10);
    canvas->TextOut(x, y, text);
    canvas->Font.Orientation = 0;
}

void SetGridCellColors(TCanvas* canvas, bool selected, int itemCount)
{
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
    const double length = std::hypot(direction.x(), direction.y());
    if (length == 0)
        return;
    const QPointF u = direction / length;
    const QPointF n(-u.y(), u.x());
    canvas->Polygon({NearestPixel(tip), NearestPixel(tip - u * 6 + n * 2.5), NearestPixel(tip - u * 6 - n * 2.5)});
}

void DimensionLine(TCanvas* canvas, QPointF a, QPointF b)
{
    const QPoint from = NearestPixel(a), to = NearestPixel(b);
    canvas->MoveTo(from.x(), from.y());
    canvas->LineTo(to.x(), to.y());
    DimensionArrowHead(canvas, a, a - b);
    DimensionArrowHead(canvas, b, b - a);
}
