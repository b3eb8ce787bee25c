#include "boom/ckranhook.h"

#include "app/myutils.h"
#include "app/unit_main.h"
#include "controls/tcanvas.h"
#include "crane/unit_hookedit.h"

#include <memory>

namespace {

// Sizes fixed in metres, in the working database's length unit.
double InLengthUnit(double metres)
{
    return MetresInUnit(metres, QelMain ? QelMain->GetUnitSetting() : 0);
}

void ShowHookDialog(int craneId, int hookId)
{
    auto dialog = std::make_unique<TFormHookEdit>();
    dialog->CraneId = craneId;
    dialog->LoadHook(hookId);
    dialog->exec();
}

} // namespace

double HookSize() { return InLengthUnit(0.2); }

double cKranHook::BlockHeight() const { return InLengthUnit(0.8); }

void cKranHook::Draw(TCanvas* canvas, double scale, double x, double y) const
{
    if (!canvas)
        return;
    const double h = HookSize() * scale;
    const double block = BlockHeight() * scale;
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
    canvas->Pen.Width = 1;
    canvas->Polygon({QPoint(left, blockTop), QPoint(right, blockTop), QPoint(right, shankTop), QPoint(left, shankTop)});
    canvas->Pen.Width = penWidth;
}

void cKranHook::NewHook(int craneId) const { ShowHookDialog(craneId, -1); }

void cKranHook::EditHook(int hookId) const { ShowHookDialog(-1, hookId); }
