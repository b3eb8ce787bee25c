/*
 * Builds the geometry of dimensions for the boom sketches and draws lattice members and dimensions
 * on a canvas. The Sketch* builders fill a TSketchDimension in floating-point screen coordinates
 * without drawing anything. DrawSketchDimension then turns one into pixels, rounding points to the
 * nearest pixel and the arc radius by TruncPixel. Angles are degrees counter-clockwise with y
 * upwards; SketchDir turns them into screen directions, and SketchToward and the angle dimension
 * both build on it.
 */
#include "controls/sketchdimensions.h"

#include "controls/canvasutils.h"
#include "controls/tcanvas.h"
#include "controls/truncpixel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

QPointF SketchDir(double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    // Screen y grows downwards, so the sine is negated: 90 degrees gives (0, -1), straight up on
    // the screen.
    return {std::cos(a), -std::sin(a)};
}

QPointF SketchToward(QPointF from, double degrees, double length) { return from + SketchDir(degrees) * length; }

TSketchDimension SketchAligned(QPointF p, QPointF q, double offset, double editOffset, double along)
{
    const QPointF d = q - p;
    const double length = std::hypot(d.x(), d.y());
    // The unit normal to the left of p to q on the screen: p (0, 0) and q (10, 0) give d (10, 0)
    // and n (0, -1), which points up.
    const QPointF n(d.y() / length, -d.x() / length);
    TSketchDimension dimension;
    dimension.A = p + n * offset;
    dimension.B = q + n * offset;
    dimension.BaseA = p;
    dimension.BaseB = q;
    // The edit starts at the fraction along of the member and is then moved editOffset along the
    // same normal, so along 0.5 puts it level with the member's middle.
    dimension.Edit = p + d * along + n * editOffset;
    return dimension;
}

TSketchDimension SketchHorizontal(QPointF p, QPointF q, double y, double along)
{
    TSketchDimension dimension;
    dimension.A = {p.x(), y};
    dimension.B = {q.x(), y};
    dimension.BaseA = p;
    dimension.BaseB = q;
    // Interpolated in x only: p.x 0, q.x 100 and along 0.25 put the edit at x 25 on the line y.
    dimension.Edit = {p.x() + (q.x() - p.x()) * along, y};
    return dimension;
}

TSketchDimension SketchVertical(QPointF p, QPointF q, double x, double editShift, double along)
{
    TSketchDimension dimension;
    dimension.A = {x, p.y()};
    dimension.B = {x, q.y()};
    dimension.BaseA = p;
    dimension.BaseB = q;
    dimension.Edit = {x + editShift, p.y() + (q.y() - p.y()) * along};
    return dimension;
}

TSketchDimension SketchAngle(QPointF centre, double from, double to, double radius, double editRadius,
                             double editAngle)
{
    TSketchDimension dimension;
    dimension.Angle = true;
    dimension.Centre = centre;
    dimension.Radius = radius;
    dimension.From = from;
    dimension.To = to;
    dimension.Edit = SketchToward(centre, editAngle, editRadius);
    return dimension;
}

void DrawSketchLattice(TCanvas* canvas, QPointF a, QPointF b, double half, double bay)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // Members shorter than one pixel draw nothing, which also keeps length away from zero for the
    // divisions below.
    if (length < 1)
        return;
    const QPointF u = d / length;
    // Perpendicular to the axis; the chords lie at plus and minus half along it, so its sign does
    // not change the outline.
    const QPointF n(-u.y(), u.x());
    NearestPixelLine(canvas, a + n * half, b + n * half);
    NearestPixelLine(canvas, a - n * half, b - n * half);
    NearestPixelLine(canvas, a + n * half, a - n * half);
    NearestPixelLine(canvas, b + n * half, b - n * half);
    // Length 100, half 5 and bay 4 give 100 / 20 = 5 bays of step 20; a short member still gets
    // one bay.
    const int bays = std::max(1, static_cast<int>(length / (bay * half)));
    const double step = length / bays;
    for (int i = 0; i < bays; ++i) {
        // Even bays run from the +n chord to the -n chord and odd bays back, so neighbouring
        // diagonals meet on a chord and zig-zag.
        const double side = i % 2 == 0 ? 1 : -1;
        NearestPixelLine(canvas, a + u * (i * step) + n * (half * side), a + u * ((i + 1) * step) - n * (half * side));
    }
}

void DrawSketchDimension(TCanvas* canvas, const TSketchDimension& d, int colour)
{
    // Setting the brush colour also makes a clear brush solid, so the heads are filled in the
    // dimension colour.
    canvas->Pen = TPen{colour, 1, psSolid};
    canvas->Brush.SetColor(colour);
    if (d.Angle) {
        // The box runs from c - r to c + r + 1 with exclusive right and bottom, so the arc passes
        // through 2r + 1 pixels across; the two ray points only pick the rays.
        const int r = TruncPixel(d.Radius);
        const QPoint c = NearestPixel(d.Centre);
        const QPoint from = NearestPixel(SketchToward(d.Centre, d.From, d.Radius));
        const QPoint to = NearestPixel(SketchToward(d.Centre, d.To, d.Radius));
        // From runs counter-clockwise to To, so the direction is set before Arc; it stays set on
        // the canvas afterwards.
        canvas->SetArcDirection(AD_COUNTERCLOCKWISE);
        canvas->Arc(c.x() - r, c.y() - r, c.x() + r + 1, c.y() + r + 1, from.x(), from.y(), to.x(), to.y());
        // The heads point along the arc, away from its middle.
        DimensionArrowHead(canvas, SketchToward(d.Centre, d.From, d.Radius), SketchDir(d.From - 90));
        DimensionArrowHead(canvas, SketchToward(d.Centre, d.To, d.Radius), SketchDir(d.To + 90));
        return;
    }
    // Each extension line runs from 3 pixels off the drawing point to 4 pixels past the dimension
    // line, leaving a gap at the base; when base and line are under 4 pixels apart there is none.
    for (const auto& [base, end] : {std::pair{d.BaseA, d.A}, std::pair{d.BaseB, d.B}}) {
        const QPointF gap = end - base;
        const double length = std::hypot(gap.x(), gap.y());
        if (length >= 4) {
            const QPointF u = gap / length;
            NearestPixelLine(canvas, base + u * 3, end + u * 4);
        }
    }
    DimensionLine(canvas, d.A, d.B);
}
