#include "boom/ckranload.h"

#include "app/myutils.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "controls/tcanvas.h"
#include "controls/tcolors.h"
#include "controls/truncpixel.h"
#include "crane/kranrecords.h"
#include "db/sqlite_db.h"

QString cKranLoad::LoadUnit() const
{
    if (Id == -1)
        return QString();
    try {
        if (sqlite_db* db = WorkingDatabase()) {
            const sqlite_result rows = db->query("SELECT sonstiges FROM kranlast WHERE id=?;", {Id});
            for (const sqlite_fields& row : rows) {
                for (const QString& entry : SplitAsLines(FieldText(row, "sonstiges"), ";")) {
                    const QStringList items = SplitAsLines(entry, "=");
                    if (items.size() > 1 && items[0] == QLatin1String("otlu"))
                        return items[1];
                }
            }
        }
    } catch (...) {
    }
    return QStringLiteral("kN");
}

void cKranLoad::SetHookHeight(double value) { HookHeight = FormatFloat("0.00", value); }

void cKranLoad::Draw(TCanvas* canvas, double scale, double x0, double y0, const cVector3D& loadPoint, double boomAngle,
                     double, double, bool plan)
{
    // The hook never hangs closer to the load point than this, in the crane's length unit.
    constexpr double kMinimumHookHeight = 2.0;
    double height = StrToFloatDef(HookHeight, 0);
    if (height + 0.01 < kMinimumHookHeight) {
        SetHookHeight(kMinimumHookHeight);
        height = kMinimumHookHeight;
    }
    if (!canvas)
        return;
    if (plan) {
        canvas->Pen.Width = 1;
        return;
    }
    const double hx = RotatePoint(cVector3D(0, 0, 0), cVector3D(loadPoint.x, 0, 0), boomAngle).x;
    const double ly = loadPoint.y;
    // Every pixel first: a load point or hook height beyond the pixel range draws nothing.
    const int width = TruncPixel(0.2 * scale);
    const int x = TruncPixel(x0 + hx * scale);
    const int top = TruncPixel(y0 - ly * scale);
    // The unit is a query of the working database: once for the rope and the hook.
    const int unit = cKranHook::Unit();
    const int bottom = TruncPixel(y0 - (ly - height + Hook->BlockHeight(unit)) * scale);

    canvas->Pen.Color = clGray;
    canvas->Pen.Width = width;
    canvas->MoveTo(x, top);
    canvas->LineTo(x, bottom);
    canvas->Pen.Width = 1;
    Hook->Draw(canvas, scale, x0 + hx * scale, y0 - (ly - height) * scale, unit);
}
