#pragma once

#include <QString>

class TCanvas;

// Writes the text with the canvas font turned by the angle (degrees, counter-clockwise on the
// screen) about the text's top-left corner at (x, y), then gives the canvas its unturned font back.
// Throws EDrawOverflow for an angle without a whole number of tenths of a degree.
void TextOutRotated(const QString& text, TCanvas* canvas, int x, int y, double angle);

// Brush, pen and font colours for one item of an owner-drawn combo box, by its selected state and
// the combo's item count.
void SetGridCellColors(TCanvas* canvas, bool selected, int itemCount);
