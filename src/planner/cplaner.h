#pragma once

#include "geometry/cvector3d.h"

class QObject;
class QRect;
class TCanvas;
class TFormPlaner;
class TStringGrid;
class cCranes;
class cDraw;

// The logic behind the planner window: the placed cranes, the view transform and the configuration
// cascade that narrows the crane's load charts down to one chart. Reads the working database only.
class cPlaner {
public:
    cPlaner();
    ~cPlaner();
    cPlaner(const cPlaner&) = delete;
    cPlaner& operator=(const cPlaner&) = delete;

    // Binds the planner window; anything else unbinds.
    void SetOwner(QObject* owner);
    void Start(int craneId);
    // Runs the cascade from level (0 to 9 common settings, 10 to 61 boom-type pages, 100 the chart
    // lookup); a run that reaches its end redraws the views.
    void FillCascade(int level);
    // The chart that matches every choice becomes the current chart of the selected crane.
    void FindLoadChart();
    // The telescope states and radii of the chosen boom length, and the angled-after distance.
    void BoomLengthChanged();
    // Load and outrigger pressure at the shown radius, with the automatic telescope choice.
    void UpdateTelescopeState();

    // The view transform of one view: scale and origin, with the canvas's viewport origin moved to
    // the world origin; returns the view's rectangle in the shifted coordinates.
    QRect SetViewTransform(TCanvas* canvas, int viewType, int left, int top, int right, int bottom);
    // One whole view: background, grid, the placed cranes and the rulers.
    void DrawView(TCanvas* canvas, int viewType, int left, int top, int right, int bottom);

    // The direction of the rotation view as an arrow in the plan, pointing at (cx, cy).
    void DrawViewArrow(TCanvas* canvas, double height, double width, double cx, double cy);
    // The current chart as a table: loads or pressures by boom length and radius, then the
    // chart's telescope states.
    void FillLoadTableGrid(TStringGrid* grid);

    // The current chart of the selected crane; -1 none.
    int CurrentChart() const;

    TFormPlaner* Owner = nullptr;
    cCranes* Cranes = nullptr;
    cDraw* Draw = nullptr;
    cVector3D PanOffset;
    bool Busy = false;
    bool AutoTelescopePending = true;

private:
    // The window's visible range in the working database's length unit.
    double VisibleRangeInUnits() const;
    // The same, with the ruler strips' height lh already measured.
    QRect SetViewTransform(TCanvas* canvas, int viewType, int left, int top, int right, int bottom, int lh);
    // One level of the cascade; returns the next level, or a negative value: kStop ends the run at
    // once, kClose goes to the closing steps.
    int RunLevel(int level);
    int RunPageLevel(int level);
    void RunFinalLevel();
    void CloseRun();
};
