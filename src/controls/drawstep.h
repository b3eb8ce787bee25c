#pragma once

#include "controls/tcanvas.h"

// One step of a drawing. A value without a whole number of pixels (or any other failure) ends only
// this step: the canvas gets back the state the step began with, an unfinished path included, so
// that the steps after it draw as they would have.
template <class Step>
void DrawStep(TCanvas* canvas, Step step)
{
    const TPen pen = canvas->Pen;
    const TBrush brush = canvas->Brush;
    const TFont font = canvas->Font;
    const int direction = canvas->GetArcDirection();
    try {
        step();
    } catch (...) {
        if (canvas->InPath())
            canvas->EndPath();
        if (canvas->GetArcDirection() != direction)
            canvas->SetArcDirection(direction);
        canvas->Pen = pen;
        canvas->Brush = brush;
        canvas->Font = font;
    }
}
