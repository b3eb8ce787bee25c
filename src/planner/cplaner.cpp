/*
 * Owns the planner's crane list and view transform. Start and the drawing methods do nothing until
 * SetOwner has bound a planner window. Start places a crane and runs the configuration cascade.
 * DrawView then measures the ruler strips, sets scale and origin, and draws background, grid,
 * cranes and rulers in that order, so the rulers cover whatever reaches into their strips.
 * DrawViewArrow marks the rotation view's direction in the plan.
 */
#include "planner/cplaner.h"

#include "app/clanguage.h"
#include "app/hourglass.h"
#include "app/myutils.h"
#include "app/unit_main.h"
#include "boom/ckranload.h"
#include "controls/tcanvas.h"
#include "controls/truncpixel.h"
#include "crane/ckran.h"
#include "planner/ccranes.h"
#include "planner/cdraw.h"
#include "planner/unit_planer.h"

#include <QRect>

#include <algorithm>
#include <span>

// The crane list and the view transform are created here and deleted in the destructor; copying is
// disabled, so each pointer has a single owner.
cPlaner::cPlaner() : Cranes(new cCranes), Draw(new cDraw) {}

cPlaner::~cPlaner()
{
    delete Draw;
    delete Cranes;
}

void cPlaner::SetOwner(QObject* owner)
{
    // qobject_cast yields null for anything that is not a planner window, which unbinds; the crane
    // list then keeps its previous window.
    Owner = qobject_cast<TFormPlaner*>(owner);
    if (Owner)
        Cranes->SetOwner(owner);
}

void cPlaner::Start(int craneId)
{
    if (!Owner)
        return;
    // Busy is set while the crane is placed. A failure there is swallowed and leaves the views
    // without a crane.
    Busy = true;
    try {
        Cranes->AddPosition(craneId);
        Draw->SetKran(Cranes->SelectedKran());
    } catch (...) {
        // The views then show no crane.
    }
    {
        const HourglassCursor hourglass;
        // The cascade itself runs with Busy cleared, under an hourglass cursor, and its failures
        // are swallowed too.
        Busy = false;
        try {
            FillCascade(0);
        } catch (...) {
        }
    }
    Busy = false;
}

int cPlaner::CurrentChart() const
{
    const cKran* kran = Cranes->SelectedKran();
    return kran ? kran->Load->Id : -1;
}

double cPlaner::VisibleRangeInUnits() const
{
    if (!Owner)
        return 0;
    // Unit setting 1 converts the window's range from metres to feet, at 3.28084 feet to the
    // metre.
    return QelMain && QelMain->GetUnitSetting() == 1 ? Owner->VisibleRange * 3.28084 : Owner->VisibleRange;
}

QRect cPlaner::SetViewTransform(TCanvas* canvas, int viewType, int left, int top, int right, int bottom)
{
    if (!Owner || !canvas)
        return {};
    return SetViewTransform(canvas, viewType, left, top, right, bottom, cDraw::LabelHeight(canvas));
}

QRect cPlaner::SetViewTransform(TCanvas* canvas, int viewType, int left, int top, int right, int bottom, int lh)
{
    const double range = VisibleRangeInUnits();
    // Twice the range spans the width less the left ruler strip: left 0, right 815, lh 15 and
    // range 50 give 8 pixels per unit.
    const double scale = (right - lh - left) / (2 * range);
    // One pan unit moves the origin by 1% of the drawing area's width or height.
    const double px = (right - left - lh) * 0.01;
    const double py = (bottom - top - lh) * 0.01;
    // cx is the middle of the drawing area: 15 + 50 × 8 = 415 in the example above.
    const double cx = left + lh + range * scale;
    double x = 0;
    double y = 0;
    // Views 0 and 4 put the origin on the ruler line. View 1 puts it midway between the top and
    // the ruler line, panned by z, and view 2 pans x by z. Other types keep the origin at the
    // canvas's (0, 0).
    switch (viewType) {
    case 0:
    case 4:
        x = cx + px * PanOffset.x;
        y = bottom - lh + py * PanOffset.y;
        break;
    case 1:
        x = cx + px * PanOffset.x;
        y = top + (bottom - lh - top) * 0.5 + py * PanOffset.z;
        break;
    case 2:
        x = cx + px * PanOffset.z;
        y = bottom - lh + py * PanOffset.y;
        break;
    default:
        break;
    }
    Draw->Scale = scale;
    const int ox = TruncPixel(x);
    const int oy = TruncPixel(y);
    canvas->SetViewportOrgEx(ox, oy);
    // QRect's corner form is inclusive, so the rect ends one pixel before right and bottom. With
    // the origin at (415, 585) on 0..815 × 0..600, it runs from (-415, -585) to (399, 14).
    return QRect(QPoint(left - ox, top - oy), QPoint(right - ox - 1, bottom - oy - 1));
}

void cPlaner::DrawView(TCanvas* canvas, int viewType, int left, int top, int right, int bottom)
{
    if (!Owner || !canvas)
        return;
    Draw->UnitLabel = LangText(QelMain && QelMain->GetUnitSetting() == 1 ? "_ft" : "_m");
    canvas->Pen = TPen{};
    canvas->Brush.SetColor(clWhite);
    // Measured and laid out once per drawing: the grid and the rulers share them.
    const int lh = cDraw::LabelHeight(canvas);
    const QRect rect = SetViewTransform(canvas, viewType, left, top, right, bottom, lh);
    // The +1 undoes the inclusive corners, so the fill reaches the view's right and bottom.
    canvas->FillRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    const double range = VisibleRangeInUnits();
    const cDraw::TGridLines lines = Draw->GridLines(viewType, rect, range, lh);
    Draw->DrawGrid(canvas, viewType, rect, lines);
    const cKran* kran = Cranes->SelectedKran();
    // Cranes are drawn only when the crane has an id and the view type is 0, 1, 2 or 4. The angle
    // is 90 for view 2, the view rotation for view 4, and 0 otherwise.
    if (kran && kran->Id != -1 && (viewType == 0 || viewType == 1 || viewType == 2 || viewType == 4)) {
        const double angle = viewType == 2 ? 90.0 : viewType == 4 ? Draw->Rotation : 0.0;
        Cranes->Draw(Draw, canvas, viewType, angle);
    }
    // Rulers come last, so they lie over any crane drawn into their strips.
    Draw->DrawRulers(canvas, viewType, rect, range, lh, lines);
}

void cPlaner::DrawViewArrow(TCanvas* canvas, double height, double width, double cx, double cy)
{
    if (!Owner || !canvas)
        return;
    canvas->Pen = TPen{};
    canvas->Brush.SetColor(0x008000); // green 128
    const int lh = cDraw::LabelHeight(canvas);
    // The arrow sits r below the centre, where r is half of the smaller half-side less the ruler
    // height; s, a fifth of r, sets its length and head. Width 400, height 300 and lh 13 give r
    // 68.5 and s 13.7.
    const double r = (std::min(width / 2, height / 2) - lh) * 0.5;
    const double s = r * 0.2;
    // Seven corners and the first one again: a shaft s/3 wide rising from cy + r to the head's
    // base, and a head s wide whose tip at cy + r - s faces the centre.
    const double tip[8][2] = {{cx - s / 6, cy + r},         {cx - s / 6, cy + r - s / 2}, {cx - s / 2, cy + r - s / 2},
                              {cx, cy + r - s},             {cx + s / 2, cy + r - s / 2}, {cx + s / 6, cy + r - s / 2},
                              {cx + s / 6, cy + r},         {cx - s / 6, cy + r}};
    // The corners turn about (cx, cy) by 360 minus Rotation; with Rotation 0, cos is 1 and sin is
    // 0, so they stay put.
    const double a = 360 - Draw->Rotation;
    const double cosA = CosDeg(a);
    const double sinA = SinDeg(a);
    QPoint points[8];
    for (int i = 0; i < 8; ++i) {
        // Each corner is truncated to a pixel before turning and again after.
        const double x = TruncPixel(tip[i][0]);
        const double y = TruncPixel(tip[i][1]);
        points[i] = QPoint(TruncPixel(cosA * x + sinA * y + (1 - cosA) * cx - sinA * cy),
                           TruncPixel(cosA * y - sinA * x + (1 - cosA) * cy + sinA * cx));
    }
    canvas->Polygon(std::span<const QPoint>(points, 8));
}
