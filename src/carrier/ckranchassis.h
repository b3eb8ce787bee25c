#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>

class QObject;
class TCanvas;

// The carrier body of one crane, owned by cKran. Lengths in the crane's length unit (m or ft).
class cKranChassis {
public:
    // P0-P3 the body's corners (P0, P1 the front edge), P4-P11 the cab points of types 0 and 2.
    using Outline = std::array<QPoint, 12>;

    cKranChassis() = default;
    cKranChassis(const cKranChassis&) = delete;
    cKranChassis& operator=(const cKranChassis&) = delete;

    // Angle and Unit stay; no record is kept.
    void Clear();
    // One UW record: key, type, values. A value that is no number ends the reading.
    void ReadRecord(const QStringList& items);
    void FillForm(QObject* form);
    // The UW record; when no type is chosen the kept record, else ""; "" for another form.
    QString WriteRecord(QObject* form);
    // The plan outline of the current type turned about (ox, oy); points the type does not use
    // are left as they are. Throws EDrawOverflow for a value without a whole pixel.
    void ComputeOutline(Outline& points, double scale, int ox, int oy, double sine, double cosine) const;
    // The body in elevation (y the ground line) and plan: scale in pixels per length unit, origin
    // in pixels, angle in degrees. Always true.
    bool DrawSide(TCanvas* canvas, double scale, double x, double y, double angle);
    bool DrawTop(TCanvas* canvas, double scale, double x, double y, double angle);
    // Depth in pixels of the middle of the front edge, which decides whether the body is painted
    // over the superstructure; 0 while the body has no outline.
    int FrontCentreY(double scale, int x, int y, double angle) const;

    int Type = -1;       // -1 none, 0 to 3
    double Angle = 0;    // heading on the plan in degrees; preview only, never stored
    int Color = 0x808080;
    double Length = 0;
    double Width = 0;
    double Height = 0;
    double BetweenHeight = 0;
    double BetweenLength = 0;
    double CapDriverWidth = 0;
    double LengthFront = 0;
    double LengthBack = 0;
    double GroundClearance = 0;
    double RotationCenterFromBack = 0; // from the MN record
    // The record of a type not listed (or none that is a whole number), as read (see KeptItems()).
    QStringList KeptItems;
    int Unit = 0;                      // 1 imperial

private:
    // A fixed size in metres as pixels, in feet for an imperial crane.
    double FixedSize(double metres, double scale) const;
    void DrawSideType0(TCanvas* canvas, const Outline& p, double oy, int height, int between, int clearance);
    void DrawSideBox(TCanvas* canvas, const Outline& p, double oy, int height, int clearance);
    void DrawSideType2(TCanvas* canvas, const Outline& p, double oy, int height, int between, int clearance);
};
