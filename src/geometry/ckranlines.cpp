#include "geometry/ckranlines.h"

#include "app/myutils.h"
#include "controls/tcanvas.h"
#include "controls/truncpixel.h"

void cKranLines::Clear()
{
    Lines.clear();
}

void cKranLines::Add(const cVector3D& p1, const cVector3D& p2, int color, double width, int thin)
{
    Lines.push_back(TLines{p1, p2, color, width, thin});
}

void cKranLines::Draw(TCanvas* canvas, double scale, double x0, double y0, double angle, bool topView) const
{
    const double c = CosDeg(angle);
    const double s = SinDeg(angle);
    canvas->Pen.Style = psSolid;
    // The plan point turned about the origin; the elevation keeps its x and takes y from the height.
    const auto turnedX = [&](const cVector3D& p) {
        const double X = x0 + scale * p.x;
        const double Z = y0 + scale * p.z;
        return c * X + s * Z + (1 - c) * x0 - s * y0;
    };
    const auto turnedZ = [&](const cVector3D& p) {
        const double X = x0 + scale * p.x;
        const double Z = y0 + scale * p.z;
        return c * Z - s * X + (1 - c) * y0 + s * x0;
    };
    for (const TLines& line : Lines) {
        int w, x1, y1, x2, y2;
        // All pixel values first: a segment that has none is left out whole, pen and current
        // point untouched, and the others are still drawn.
        try {
            w = TruncPixel(scale * line.Width);
            x1 = TruncPixel(turnedX(line.P1));
            y1 = TruncPixel(topView ? turnedZ(line.P1) : y0 - scale * line.P1.y);
            x2 = TruncPixel(turnedX(line.P2));
            y2 = TruncPixel(topView ? turnedZ(line.P2) : y0 - scale * line.P2.y);
        } catch (const EDrawOverflow&) {
            continue;
        }
        if (line.Thin != 0 && w < 1) w = 1;
        if (line.Thin == 0 && w < 2) w = 2;
        canvas->Pen.Width = w;
        canvas->Pen.Color = line.Color;
        canvas->MoveTo(x1, y1);
        canvas->LineTo(x2, y2);
    }
    canvas->Pen.Width = 1;
}
