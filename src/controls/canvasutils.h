#pragma once

#include <QPointF>
#include <QString>

class TCanvas;

// Writes the text with the canvas font turned by the angle (degrees, counter-clockwise on the
// screen) about the text's top-left corner at (x, y), then gives the canvas its unturned font back.
// Throws EDrawOverflow for an angle without a whole number of tenths of a degree.
void TextOutRotated(const QString& text, TCanvas* canvas, int x, int y, double angle);

// Brush, pen and font colours for one item of an owner-drawn combo box, by its selected state and
// the combo's item count.
void SetGridCellColors(TCanvas* canvas, bool selected, int itemCount);

// The filled arrow head of a dimension line in the canvas's brush: its tip at `tip`, 6 pixels long
// and 5 wide, pointing along `direction`; nothing for no direction. Corners on the nearest pixels.
void DimensionArrowHead(TCanvas* canvas, QPointF tip, QPointF direction);
// A dimension line from a to b in the canvas's pen, with an arrow head at each end pointing outwards.
void DimensionLine(TCanvas* canvas, QPointF a, QPointF b);
