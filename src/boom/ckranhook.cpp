/*
 * Draws the hook block and opens its edit dialog. Its sizes come from two metre constants
 * converted into the working database's length unit, which Unit reads from the main window, or 0
 * when there is none. The Draw overload without a unit asks for the unit once and passes it on.
 * NewHook and EditHook share one modal dialog helper, with -1 standing for the id that is not
 * given.
 */
#include "boom/ckranhook.h"

#include "app/myutils.h"
#include "app/unit_main.h"
#include "controls/tcanvas.h"
#include "crane/unit_hookedit.h"

#include <memory>

namespace {

constexpr double kHookSize = 0.2;   // metres
constexpr double kBlockHeight = 0.8; // metres

// The dialog belongs to this call and is destroyed when the function returns.
void ShowHookDialog(int craneId, int hookId)
{
    auto dialog = std::make_unique<TFormHookEdit>();
    dialog->CraneId = craneId;
    dialog->LoadHook(hookId);
    dialog->exec();
}

} // namespace

int cKranHook::Unit() { return QelMain ? QelMain->GetUnitSetting() : 0; }

double HookSize() { return MetresInUnit(kHookSize, cKranHook::Unit()); }

double cKranHook::BlockHeight() const { return BlockHeight(Unit()); }

double cKranHook::BlockHeight(int unit) const { return MetresInUnit(kBlockHeight, unit); }

void cKranHook::Draw(TCanvas* canvas, double scale, double x, double y) const
{
    if (canvas)
        Draw(canvas, scale, x, y, Unit());
}

void cKranHook::Draw(TCanvas* canvas, double scale, double x, double y, int unit) const
{
    if (!canvas)
        return;
    // h is the hook's radius in pixels. With h = 10, the arc's box runs from x - 10 to x + 10 and
    // from y - 20 to y, and the shank rises to y - 25.
    const double h = MetresInUnit(kHookSize, unit) * scale;
    const double block = MetresInUnit(kBlockHeight, unit) * scale;
    // Every pixel first, so that a value beyond the pixel range leaves the canvas as it was.
    const int width = TruncPixel(h);
    const int cx = TruncPixel(x);
    const int left = TruncPixel(x - h);
    const int right = TruncPixel(x + h);
    const int bottom = TruncPixel(y);
    const int circleTop = TruncPixel(y - 2 * h);
    const int shankTop = TruncPixel(y - 2.5 * h);
    const int endX = TruncPixel(x + 0.5 * h);
    const int endY = TruncPixel(y - h);
    const int blockTop = TruncPixel(y - block);

    // The caller's pen width is saved here and restored at the end; pen and brush colours are not
    // restored.
    const int penWidth = canvas->Pen.Width;
    canvas->Pen.Color = clBlack;
    canvas->Brush.SetColor(clBlack);
    canvas->Pen.Width = width;
    canvas->MoveTo(cx, circleTop);
    canvas->LineTo(cx, shankTop);
    // The open quarter of the hook faces up and right only in the counter-clockwise direction.
    const int direction = canvas->SetArcDirection(AD_COUNTERCLOCKWISE);
    canvas->Arc(left, circleTop, right, bottom, cx, circleTop, endX, endY);
    canvas->SetArcDirection(direction);
    // The block is outlined 1 wide, from blockTop down to the shank's top.
    canvas->Pen.Width = 1;
    canvas->Polygon({QPoint(left, blockTop), QPoint(right, blockTop), QPoint(right, shankTop), QPoint(left, shankTop)});
    canvas->Pen.Width = penWidth;
}

void cKranHook::NewHook(int craneId) const { ShowHookDialog(craneId, -1); }

void cKranHook::EditHook(int hookId) const { ShowHookDialog(-1, hookId); }
