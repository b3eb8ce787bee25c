#pragma once

#include <QString>

#include <vector>

class QRect;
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

    // The grid's row and column values, in grid steps; empty when the view has no usable scale.
    struct TGridLines {
        double Step = 0;
        std::vector<double> Rows;
        std::vector<double> Columns;
    };
    // Of one view: rect is the view in shifted coordinates, range half the width it shows, lh the
    // height of its ruler strips.
    TGridLines GridLines(int viewType, const QRect& rect, double range, int lh) const;

    // The dot grid with half-step dots and the two rulers of one view, on its grid lines: nothing is
    // drawn where no scale can be worked out. The rulers set their font again, as what was drawn
    // since the measuring may have changed it.
    void DrawGrid(TCanvas* canvas, int viewType, const QRect& rect, const TGridLines& lines) const;
    void DrawRulers(TCanvas* canvas, int viewType, const QRect& rect, double range, int lh,
                    const TGridLines& lines) const;

    cKran* Kran = nullptr;
    double Rotation = 0;
    QString UnitLabel = QStringLiteral("m");
    double Scale = 1.0;

private:
    static void SetRulerFont(TCanvas* canvas);
    int V(int viewType, double value) const;
};
