/*
 * Paints a small crane sketch for one page of boom types into a white pixmap: a ground line, the
 * carrier with its superstructure, then a boom and jib that depend on the page, and a hook hanging
 * from the last tip. All positions are fractions of the pixmap's width or height, so the sketch
 * scales with the size asked for.
 */
#include "loadchart/boomtypepictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

QPointF Along(const QPointF& from, double length, double degrees)
{
    // Screen y grows downward, so y is subtracted and positive angles point up: 10 at 90 degrees
    // from (0,20) gives (0,10).
    const double radians = degrees * std::numbers::pi / 180.0;
    return {from.x() + length * std::cos(radians), from.y() - length * std::sin(radians)};
}

// A lattice piece: two chords with diagonals between them.
void DrawLattice(QPainter& painter, const QPointF& from, const QPointF& to, double depth)
{
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    if (length <= 0)
        return;
    // A perpendicular of half the depth, so the two chords lie depth apart around the line.
    const QPointF normal(-along.y() / length * depth / 2, along.x() / length * depth / 2);
    painter.drawLine(from + normal, to + normal);
    painter.drawLine(from - normal, to - normal);
    // Bays are about depth long, with at least two: length 30 at depth 5 gives 6.
    const int bays = std::max(2, int(length / depth));
    for (int i = 0; i < bays; ++i) {
        const QPointF a = from + along * (double(i) / bays);
        const QPointF b = from + along * (double(i + 1) / bays);
        // Diagonals alternate direction, so neighbours meet on the chords in a zigzag.
        painter.drawLine(a + (i % 2 ? normal : -normal), b + (i % 2 ? -normal : normal));
    }
}

void DrawHook(QPainter& painter, const QPointF& tip, double groundY)
{
    // The block hangs 22 pixels under the tip but never lower than 8 above the ground line.
    const QPointF hook(tip.x(), std::min(groundY - 8, tip.y() + 22));
    painter.drawLine(tip, hook);
    painter.drawRect(QRectF(hook.x() - 2, hook.y(), 4, 4));
}

} // namespace

QPixmap BoomTypePagePicture(int page, QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    const double ground = h - 3;
    const QPen steel(QColor(40, 40, 40), 1.2);
    const QPen boomPen(QColor(200, 140, 0), 3, Qt::SolidLine, Qt::RoundCap);
    const QPen jibPen(QColor(0, 90, 170), 2, Qt::SolidLine, Qt::RoundCap);

    painter.setPen(QPen(Qt::gray, 1));
    painter.drawLine(QPointF(0, ground), QPointF(w, ground));

    // The carrier with its wheels, and the superstructure on it.
    painter.setPen(steel);
    painter.setBrush(QColor(230, 200, 60));
    const QRectF carrier(w * 0.04, ground - 13, w * 0.34, 7);
    painter.drawRect(carrier);
    painter.setBrush(QColor(60, 60, 60));
    for (double x : {0.09, 0.2, 0.31})
        painter.drawEllipse(QPointF(w * x, ground - 4), 3, 3);
    painter.setBrush(QColor(230, 200, 60));
    painter.drawRect(QRectF(w * 0.08, ground - 21, w * 0.2, 8));
    painter.setBrush(Qt::NoBrush);
    // The boom foot, on the superstructure.
    const QPointF pivot(w * 0.25, ground - 19);

    // The tower crane returns early, with its hook on the jib at 70 % of the width.
    if (page == 6) {
        // Tower upright, the jib level with a trolley and hook.
        const QPointF towerTop(pivot.x(), h * 0.12);
        painter.setPen(QPen(QColor(200, 140, 0), 1.2));
        DrawLattice(painter, pivot, towerTop, 6);
        const QPointF jibEnd(w * 0.97, towerTop.y() + 2);
        DrawLattice(painter, towerTop, jibEnd, 5);
        painter.setPen(steel);
        DrawHook(painter, QPointF(w * 0.7, towerTop.y() + 4), ground);
        return picture;
    }

    const double mainAngle = page == 4 ? 78 : 50;
    // Page 4 stands steep and scales with the height; page 0 gets the longest boom, and the others
    // leave room for a jib: at width 200, 124 against 88 pixels.
    const double mainLength = page == 4 ? h * 0.62 : w * (page == 0 ? 0.62 : 0.44);
    const QPointF head = Along(pivot, mainLength, mainAngle);
    if (page == 3 || page == 4) {
        painter.setPen(QPen(QColor(200, 140, 0), 1.2));
        DrawLattice(painter, pivot, head, 5);
    } else {
        painter.setPen(boomPen);
        painter.drawLine(pivot, head);
    }
    // Page 0 and pages without a case hang the hook from the boom head.
    QPointF tip = head;
    switch (page) {
    case 1: // a lattice extension angled down a little
        painter.setPen(QPen(QColor(0, 90, 170), 1));
        tip = Along(head, w * 0.24, 35);
        DrawLattice(painter, head, tip, 4);
        break;
    case 2: // a hydraulic jib, luffed by its own cylinder
        painter.setPen(jibPen);
        tip = Along(head, w * 0.26, 20);
        painter.drawLine(head, tip);
        painter.setPen(QPen(Qt::darkGray, 1));
        // The cylinder runs from 80 % up the boom to a point on the jib.
        painter.drawLine(Along(pivot, mainLength * 0.8, mainAngle), Along(head, w * 0.08, 20));
        break;
    case 3: // a fixed lattice jib at an offset angle
        painter.setPen(QPen(QColor(0, 90, 170), 1));
        tip = Along(head, w * 0.3, 30);
        DrawLattice(painter, head, tip, 4);
        break;
    case 4: // a luffing jib held from a mast
        painter.setPen(QPen(QColor(0, 90, 170), 1));
        tip = Along(head, w * 0.5, 25);
        DrawLattice(painter, head, tip, 4);
        painter.setPen(QPen(Qt::darkGray, 0.8));
        // A mast back over the boom at 140 degrees, and its pendant to the jib tip.
        painter.drawLine(head, Along(head, h * 0.22, 140));
        painter.drawLine(Along(head, h * 0.22, 140), tip);
        break;
    case 5: // a short jib on the boom head
        painter.setPen(jibPen);
        tip = Along(head, w * 0.12, 30);
        painter.drawLine(head, tip);
        break;
    default: break;
    }
    painter.setPen(steel);
    DrawHook(painter, tip, ground);
    return picture;
}
