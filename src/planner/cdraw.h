#pragma once

#include <QString>

class TCanvas;
class cKran;

// The view transform shared by the planner's views: each view's drawing sets the scale anew.
class cDraw {
public:
    void SetKran(cKran* kran) { Kran = kran; }
    // World lengths to pixel offsets from the view's origin, truncated toward zero; 0 for a value
    // that is no finite number. Screen y grows downwards.
    int WorldToScreenX(double x) const;
    int WorldToScreenY(double y) const;
    int WorldToScreenZ(double z) const;

    // Height of the ruler strips: sets the canvas font to the ruler font.
    static int LabelHeight(TCanvas* canvas);

    cKran* Kran = nullptr;
    double Rotation = 0;
    QString UnitLabel = QStringLiteral("m");
    double Scale = 1.0;
};
