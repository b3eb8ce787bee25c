/*
 * Replays a recorded list of canvas calls straight onto a QImage with one QPainter, dispatching on
 * each call's name. The loop carries a current point for MoveTo and LineTo, a path that collects
 * lines, polygons and arcs between BeginPath and StrokeAndFillPath, and the last viewport origin
 * applied as a translation. Pen and brush are rebuilt from every call's own record, so nothing
 * carries over between calls except those three pieces of state. The helpers convert the recorded
 * packed colours, argument pairs, exclusive boxes and arc rays into Qt's forms.
 */
#include "replay.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The low byte is red and the third byte blue, so 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor Colour(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QPen PenOf(const TCanvasCall& call)
{
    if (call.Pen.Style == psClear) return QPen(Qt::NoPen);
    QPen pen(Colour(call.Pen.Color));
    // A recorded width of zero or less still strokes one pixel wide.
    pen.setWidth(std::max(1, call.Pen.Width));
    // The same shapes as the canvas paints: wide lines end and join round.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QBrush BrushOf(const TCanvasCall& call)
{
    return call.Brush.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(Colour(call.Brush.Color()));
}

std::vector<QPoint> Points(const TCanvasCall& call)
{
    std::vector<QPoint> points;
    // Arguments are read as x, y pairs; an odd trailing argument is ignored.
    for (std::size_t i = 0; i + 1 < call.Args.size(); i += 2) points.emplace_back(call.Args[i], call.Args[i + 1]);
    return points;
}

QRect Box(const TCanvasCall& call)
{
    // The recorded right and bottom are exclusive, so (10, 10, 20, 20) covers pixels 10 to 19, ten
    // wide; normalized() then swaps corners given in reverse order.
    return QRect(QPoint(call.Args[0], call.Args[1]), QPoint(call.Args[2] - 1, call.Args[3] - 1)).normalized();
}

// Start and sweep in Qt's sixteenths of a degree, from the two rays of an arc call.
std::pair<int, int> ArcAngles(const TCanvasCall& call)
{
    const QRect box = Box(call);
    const QPointF c = QRectF(box).center();
    // The y difference is taken as centre minus point because screen y grows downward, which gives
    // angles counterclockwise from the positive x axis, as Qt expects.
    const auto angle = [&](int x, int y) { return std::atan2(c.y() - y, x - c.x()) * 180.0 / M_PI; };
    const double start = angle(call.Args[4], call.Args[5]);
    double sweep = angle(call.Args[6], call.Args[7]) - start;
    // The sweep is kept strictly nonzero, so rays at the same angle give a full circle. Example
    // with centre (50, 50), start ray (100, 50) at 0 degrees and end ray (50, 0) at 90:
    // counterclockwise the sweep is 90, returned as 1440; clockwise it becomes 90 - 360 = -270,
    // returned as -4320.
    if (call.ArcDirection == AD_CLOCKWISE) {
        if (sweep >= 0) sweep -= 360;
    } else if (sweep <= 0) {
        sweep += 360;
    }
    return {int(start * 16), int(sweep * 16)};
}

} // namespace

void Replay(const std::vector<TCanvasCall>& calls, QImage& image)
{
    QPainter p(&image);
    QPainterPath path;
    QPoint current;
    bool inPath = false;
    QPoint origin;
    for (const TCanvasCall& call : calls) {
        // The origin starts at (0, 0), so calls with no viewport offset keep the painter's
        // identity transform and a translation is set only when the origin changes.
        if (call.ViewportOrg != origin) {
            origin = call.ViewportOrg;
            p.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
        }
        p.setPen(PenOf(call));
        p.setBrush(BrushOf(call));
        const QString& name = call.Name;
        if (name == "MoveTo") {
            current = QPoint(call.Args[0], call.Args[1]);
            // Outside a path MoveTo only moves the current point; inside one it also starts a new
            // subpath.
            if (inPath) path.moveTo(current);
        } else if (name == "LineTo") {
            const QPoint to(call.Args[0], call.Args[1]);
            if (inPath)
                path.lineTo(to);
            else
                p.drawLine(current, to);
            current = to;
        } else if (name == "Polyline" || name == "Polygon") {
            const std::vector<QPoint> points = Points(call);
            if (inPath) {
                // The points are copied into a QPolygon because QPainterPath::addPolygon takes
                // that type, not a raw array.
                QPolygon polygon(int(points.size()));
                std::copy(points.begin(), points.end(), polygon.begin());
                path.addPolygon(polygon);
            } else if (name == "Polygon") {
                p.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
            } else {
                p.drawPolyline(points.data(), int(points.size()));
            }
        } else if (name == "Rectangle") {
            // Rectangle, FillRect and Ellipse paint at once whether or not a path is open.
            p.drawRect(Box(call));
        } else if (name == "FillRect") {
            p.fillRect(Box(call), BrushOf(call));
        } else if (name == "Ellipse") {
            p.drawEllipse(Box(call));
        } else if (name == "Arc" || name == "ArcTo") {
            const auto [start, sweep] = ArcAngles(call);
            if (inPath)
                path.arcTo(Box(call), start / 16.0, sweep / 16.0);
            else
                p.drawArc(Box(call), start, sweep);
        } else if (name == "SetPixel") {
            // The third argument is the packed colour of the single pixel.
            p.fillRect(call.Args[0], call.Args[1], 1, 1, Colour(call.Args[2]));
        } else if (name == "TextOut") {
            p.setFont(ToQFont(call.Font));
            if (call.Font.Orientation != 0) {
                p.save();
                p.translate(call.Args[0], call.Args[1]);
                // The orientation is read in tenths of a degree; the sign is flipped so a positive
                // value turns the text counterclockwise on the y-down image.
                p.rotate(-call.Font.Orientation / 10.0);
                p.drawText(0, 0, call.Text);
                p.restore();
            } else {
                p.drawText(call.Args[0], call.Args[1], call.Text);
            }
        } else if (name == "BeginPath") {
            path = QPainterPath();
            inPath = true;
        } else if (name == "EndPath") {
            // EndPath only stops collecting; the path is kept until StrokeAndFillPath paints it.
            inPath = false;
        } else if (name == "StrokeAndFillPath") {
            // The path is stroked and filled with the pen and brush of this call, then cleared.
            p.drawPath(path);
            path = QPainterPath();
        }
    }
}
