#pragma once

#include "geometry/cvector3d.h"

#include <vector>

class TCanvas;

// One segment of the line model, in drawing units (m or ft).
struct TLines {
    cVector3D P1;
    cVector3D P2;
    int Color = 0;    // Windows colour number 0x00BBGGRR
    double Width = 0; // scaled to pixels when drawn
    int Thin = 0;     // non-zero: may be drawn 1 pixel wide; zero: at least 2 pixels
};

// The crane's wireframe: coloured 3D segments (x along the crane, y up, z across), projected into
// the elevation or the plan when drawn.
class cKranLines {
public:
    cKranLines() = default;
    cKranLines(const cKranLines&) = delete;
    cKranLines& operator=(const cKranLines&) = delete;

    void Clear();
    void Add(const cVector3D& p1, const cVector3D& p2, int color, double width, int thin);
    int Count() const { return int(Lines.size()); }
    // scale: pixels per drawing unit; (x0, y0): pixel position of the slewing axis on the ground;
    // angle: degrees about it. A segment with a value of no whole number of pixels (overflow,
    // infinity, NaN) is left out; the pen ends 1 pixel wide.
    void Draw(TCanvas* canvas, double scale, double x0, double y0, double angle, bool topView) const;

    std::vector<TLines> Lines;
};
