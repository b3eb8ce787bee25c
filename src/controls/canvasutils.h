#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>

class TCanvas;

// The pixel nearest to a point; throws EDrawOverflow beyond the pixel range.
QPoint NearestPixel(QPointF p);
// A line in the canvas's pen (MoveTo, then LineTo, so the pen position ends at `to`).
void CanvasLine(TCanvas* canvas, QPoint from, QPoint to);
void CanvasLine(TCanvas* canvas, int x1, int y1, int x2, int y2);
// The same between the pixels nearest to a and b.
void NearestPixelLine(TCanvas* canvas, QPointF a, QPointF b);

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
