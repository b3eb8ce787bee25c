#pragma once

#include "crane/kranrecords.h"

#include <QString>
#include <QStringList>

class QObject;
class TCanvas;

// The carrier body of one crane, owned by cKran. Lengths in the crane's length unit (m or ft).
class cKranChassis {
public:
    cKranChassis() = default;
    cKranChassis(const cKranChassis&) = delete;
    cKranChassis& operator=(const cKranChassis&) = delete;

    // Angle and Unit stay.
    void Clear();
    // One UW record: key, type, values.
    void ReadRecord(const QStringList& items);
    void FillForm(QObject* form);
    // The UW record; "" for another form.
    QString WriteRecord(QObject* form);
    // The body in elevation and plan: scale in pixels per length unit, origin in pixels, angle in
    // degrees. The body is not drawn yet.
    void DrawSide(TCanvas* canvas, double scale, double x, double y, double angle);
    void DrawTop(TCanvas* canvas, double scale, double x, double y, double angle);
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
    int Unit = 0;                      // 1 imperial

private:
    cKeptRecords kept_;
};
