#pragma once

// The pieces the dialogs' and the editor's boom sketches share: screen directions, lattice members
// and dimensions whose value sits in an edit on the dimension line.
#include <QPointF>

class TCanvas;

// Screen angles in degrees, counter-clockwise from the right as on a drawing with y upwards.
QPointF SketchDir(double degrees);
QPointF SketchToward(QPointF from, double degrees, double length);

// A dimension: a line between A and B with arrow heads and extension lines from the drawing's
// points BaseA and BaseB, or for an angle an arc about Centre from the ray From to the ray To
// (counter-clockwise). Edit is the centre of the edit that holds its value.
struct TSketchDimension {
    bool Angle = false;
    QPointF A, B, BaseA, BaseB;
    QPointF Centre;
    double Radius = 0, From = 0, To = 0;
    QPointF Edit;
};

// Parallel to the member p-q at `offset` pixels to its left (seen from p to q on the screen); the
// edit at `editOffset` from the member, at the fraction `along` of the way from p to q.
TSketchDimension SketchAligned(QPointF p, QPointF q, double offset, double editOffset, double along);
// The horizontal distance between p and q on the line y, the edit at the fraction `along`.
TSketchDimension SketchHorizontal(QPointF p, QPointF q, double y, double along);
// The vertical distance between p and q on the line x, the edit moved by `editShift` across it, at
// the fraction `along`.
TSketchDimension SketchVertical(QPointF p, QPointF q, double x, double editShift, double along);
// The arc about centre from the ray `from` to the ray `to`; the edit on the ray `editAngle`, at
// `editRadius` from the centre.
TSketchDimension SketchAngle(QPointF centre, double from, double to, double radius, double editRadius,
                             double editAngle);

// A lattice member: two chords `half` pixels either side of the axis, closed at the ends, with
// diagonals zig-zagging between them, one bay about `bay` times `half` long.
void DrawSketchLattice(TCanvas* canvas, QPointF a, QPointF b, double half, double bay);
// The dimension in that colour: its line or arc with arrow heads and its extension lines.
void DrawSketchDimension(TCanvas* canvas, const TSketchDimension& d, int colour);
