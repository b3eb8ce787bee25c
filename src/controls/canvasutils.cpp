#include "controls/canvasutils.h"

#include "controls/tcanvas.h"

void TextOutRotated(const QString& text, TCanvas* canvas, int x, int y, double angle)
{
    canvas->Font.Orientation = TruncPixel(angle * 10);
    canvas->TextOut(x, y, text);
    canvas->Font.Orientation = 0;
}

void SetGridCellColors(TCanvas* canvas, bool selected, int itemCount)
{
    const bool several = itemCount >= 2;
    if (selected) {
        canvas->Brush.SetColor(several ? clYellow : clSilver);
        canvas->Pen.Color = clBlack;
        canvas->Font.Color = clBlack;
    } else {
        canvas->Brush.SetColor(several ? clLightYellow : clWindow);
        canvas->Pen.Color = clWindowText;
        canvas->Font.Color = clWindowText;
    }
}
