/*
 * Paints the main window's pictures with QPainter at run time: a large mobile crane scene, a
 * striped gradient band, small crane-type and source-type icons, and a marked copy of a given save
 * picture. blank gives a transparent pixmap to paint on, while wheel, telescopicBoom and
 * latticeBoom are drawing steps that the crane pictures combine. Each picture function has its own
 * painter, so shapes drawn later cover the ones drawn before them.
 */
#include "app/mainpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Shared palette: kBody fills crane bodies and marks, kOutline is the pen for edges, kWheel fills
// tyres and crawler tracks, and kGlass fills cab windows.
const QColor kBody(242, 183, 5);
const QColor kOutline(60, 60, 60);
const QColor kWheel(45, 45, 45);
const QColor kGlass(170, 215, 240);

// A new pixmap's content is undefined, so it is cleared to transparent for pictures that leave
// parts of it unpainted.
QPixmap blank(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A tyre with a light hub at four tenths of its radius; both rings use the painter's current pen.
void wheel(QPainter& p, QPointF centre, double radius)
{
    p.setBrush(kWheel);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(190, 190, 190));
    p.drawEllipse(centre, radius * 0.4, radius * 0.4);
}

// A boom from foot to tip, width tapering from footWidth to tipWidth, in telescopic sections.
void telescopicBoom(QPainter& p, QPointF foot, QPointF tip, double footWidth, double tipWidth, int sections)
{
    // The unit vector along the boom and its normal at right angles span each section's rectangle;
    // length divides here, so foot and tip are expected to differ.
    const QPointF along = tip - foot;
    const double length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    for (int i = 0; i < sections; ++i) {
        // Sections start length/(sections+0.5) apart and each spans 1.3 of that spacing, so
        // neighbours overlap; the last runs to the tip. For 4 sections: 0-0.29, 0.22-0.51,
        // 0.44-0.73 and 0.67-1.0 of the length.
        const double from = length * i / (sections + 0.5);
        const double to = i == sections - 1 ? length : length * (i + 1.3) / (sections + 0.5);
        // Width steps evenly from foot to tip: 22, 18, 14, 10 for the crane's 22 to 10 in 4
        // sections; max(1, ...) keeps a single section from dividing by zero and gives it
        // footWidth.
        const double width = footWidth + (tipWidth - footWidth) * i / std::max(1, sections - 1);
        const QPointF a = foot + unit * from, b = foot + unit * to;
        const QPolygonF section{a + normal * width / 2, b + normal * width / 2, b - normal * width / 2,
                                a - normal * width / 2};
        // Every other section is slightly lighter so the telescoping parts stand apart; sections
        // are drawn from the foot outwards, so each covers the overlapping end of the one before.
        p.setBrush(i % 2 ? kBody.lighter(110) : kBody);
        p.drawPolygon(section);
    }
}

void latticeBoom(QPainter& p, QPointF foot, QPointF tip, double width, int bays)
{
    const QPointF along = tip - foot;
    const double length = std::hypot(along.x(), along.y());
    // The chords start width apart at the foot and close to 0.3 of that at the tip; the factors 1
    // - 0.7t in the loop follow the same taper, so the diagonals end on the chords.
    const QPointF normal(-along.y() / length, along.x() / length);
    const QPointF upper = normal * width / 2, lower = -normal * width / 2;
    p.drawLine(foot + upper, tip + upper * 0.3);
    p.drawLine(foot + lower, tip + lower * 0.3);
    for (int i = 0; i < bays; ++i) {
        const double t0 = double(i) / bays, t1 = double(i + 1) / bays;
        const double w0 = 1.0 - 0.7 * t0, w1 = 1.0 - 0.7 * t1;
        // Each bay gets one diagonal from the upper chord at its start to the lower chord at its
        // end; with 6 bays, t steps by 1/6.
        p.drawLine(foot + along * t0 + upper * w0, foot + along * t1 + lower * w1);
    }
}

} // namespace

// A 420 x 230 side view standing on a ground line at y 222, drawn back to front: outriggers, hook,
// carrier, superstructure, then cylinder and boom.
QPixmap CranePicture()
{
    QPixmap pixmap = blank(QSize(420, 230));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kOutline, 1.5));

    // Ground and outrigger pads.
    p.setPen(QPen(QColor(150, 150, 150), 2));
    p.drawLine(10, 222, 410, 222);
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(QColor(120, 120, 120));
    for (const double x : {48.0, 296.0}) {
        p.drawRect(QRectF(x - 4, 178, 8, 38));
        p.drawRect(QRectF(x - 14, 214, 28, 6));
    }

    // Hook rope and hook block hang behind the boom tip.
    const QPointF tip(392, 22);
    p.drawLine(tip, QPointF(tip.x(), 138));
    p.setBrush(kBody);
    p.drawRect(QRectF(tip.x() - 8, 138, 16, 20));
    QPainterPath hook;
    hook.moveTo(tip.x(), 158);
    hook.lineTo(tip.x(), 166);
    // arcTo joins the current point to the arc's start with a straight line, and the negative
    // sweep turns 220 degrees clockwise to bend the hook back.
    hook.arcTo(QRectF(tip.x() - 8, 162, 12, 12), 0, -220);
    // No brush, so the open hook path is stroked but not filled.
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);

    // Carrier with its driver's cab and axles.
    p.setBrush(kBody);
    p.drawRect(QRectF(36, 158, 270, 28));
    p.drawPolygon(QPolygonF{{306, 186}, {306, 128}, {338, 128}, {352, 156}, {352, 186}});
    p.setBrush(kGlass);
    p.drawPolygon(QPolygonF{{312, 134}, {334, 134}, {345, 156}, {312, 156}});
    // Five wheels of radius 17 on the axle line y 198; the one at 326 sits under the driver's cab.
    for (const double x : {72.0, 112.0, 214.0, 254.0, 326.0})
        wheel(p, QPointF(x, 198), 17);

    // Superstructure: counterweight, slewing body, operator's cab.
    p.setBrush(QColor(110, 110, 110));
    p.drawRect(QRectF(84, 120, 42, 38));
    p.setBrush(kBody);
    p.drawRect(QRectF(118, 130, 112, 28));
    p.drawPolygon(QPolygonF{{202, 130}, {202, 98}, {228, 98}, {238, 112}, {238, 130}});
    p.setBrush(kGlass);
    p.drawPolygon(QPolygonF{{208, 104}, {226, 104}, {232, 114}, {232, 124}, {208, 124}});

    // Luffing cylinder, then the telescopic boom over it.
    p.setPen(QPen(kOutline, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(176, 150), QPointF(222, 92));
    p.setPen(QPen(kOutline, 1.5));
    telescopicBoom(p, QPointF(138, 126), tip, 22, 10, 4);
    // A dark pulley disc drawn over the boom tip.
    p.setBrush(kOutline);
    p.drawEllipse(tip, 4, 4);
    return pixmap;
}

// Painted straight onto an uncleared pixmap because the gradient covers every pixel; faint white
// stripes 24 px apart each rise 48 px over 48 px, and start at x -48 so the band's left edge is
// striped too.
QPixmap TitleBackgroundPicture()
{
    QPixmap pixmap(QSize(600, 48));
    QPainter p(&pixmap);
    QLinearGradient band(0, 0, 600, 0);
    band.setColorAt(0, QColor(20, 55, 120));
    band.setColorAt(1, QColor(120, 175, 230));
    p.fillRect(pixmap.rect(), band);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 40), 6));
    for (int x = -48; x < 600; x += 24)
        p.drawLine(x, 48, x + 48, 0);
    return pixmap;
}

// Drawn on a 60 x 30 grid scaled to the given size, so every case uses the same coordinates and a
// size of another aspect ratio stretches the picture; an unknown type stays transparent.
QPixmap CraneTypePicture(int craneType, QSize size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 60.0, size.height() / 30.0);
    p.setPen(QPen(kOutline, 1));
    switch (craneType) {
    case 0: // telescope crane: truck with a telescopic boom
        p.setBrush(kBody);
        p.drawRect(QRectF(4, 19, 40, 5));
        p.drawRect(QRectF(44, 15, 8, 9));
        p.drawRect(QRectF(16, 14, 16, 5));
        telescopicBoom(p, QPointF(18, 15), QPointF(55, 3), 4, 2, 3);
        for (const double x : {10.0, 17.0, 38.0, 47.0})
            wheel(p, QPointF(x, 25), 3);
        break;
    case 1: // lattice boom crane on crawlers
        p.setBrush(kWheel);
        p.drawRoundedRect(QRectF(6, 22, 30, 6), 3, 3);
        p.setBrush(kBody);
        p.drawRect(QRectF(8, 15, 24, 7));
        p.setBrush(Qt::NoBrush);
        latticeBoom(p, QPointF(24, 16), QPointF(56, 2), 5, 6);
        break;
    case 2: // self-erecting mobile crane: tower with a horizontal jib
        p.setBrush(kBody);
        p.drawRect(QRectF(4, 20, 46, 4));
        p.drawRect(QRectF(50, 16, 6, 8));
        for (const double x : {10.0, 18.0, 36.0, 44.0})
            wheel(p, QPointF(x, 25), 3);
        p.setBrush(Qt::NoBrush);
        // The tower is a vertical lattice rising from the chassis, and the jib a horizontal
        // lattice from its top, with a line hanging down near the jib's end.
        latticeBoom(p, QPointF(16, 20), QPointF(16, 3), 4, 4);
        latticeBoom(p, QPointF(15, 4), QPointF(52, 4), 3, 6);
        p.drawLine(QPointF(50, 5), QPointF(50, 14));
        break;
    default:
        break;
    }
    return pixmap;
}

// A 16 x 16 icon drawn without antialiasing on whole pixels; types other than 0 and 1 give a
// transparent square.
QPixmap SourceTypePicture(int sourceType)
{
    QPixmap pixmap = blank(QSize(16, 16));
    QPainter p(&pixmap);
    p.setPen(kOutline);
    if (sourceType == 0) { // crane book: a closed book
        p.setBrush(QColor(40, 90, 170));
        p.drawRect(3, 1, 10, 13);
        p.setBrush(Qt::white);
        p.drawRect(4, 12, 9, 2);
        p.setPen(Qt::white);
        p.drawLine(5, 4, 11, 4);
        p.drawLine(5, 6, 9, 6);
    } else if (sourceType == 1) { // crane flyer: one printed sheet with a folded corner
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon{{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}});
        p.drawLine(10, 1, 10, 4);
        p.drawLine(10, 4, 13, 4);
        p.fillRect(5, 6, 6, 3, kBody);
        p.drawLine(5, 11, 11, 11);
    }
    return pixmap;
}

// Paints a diagonal mark in kBody over a copy of save, spanning pixels 8 to 16 across and 6 to 15
// down; QPixmap detaches when painted, so the caller's pixmap is unchanged.
QPixmap SaveAsPicture(const QPixmap& save)
{
    QPixmap pixmap = save;
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(kBody);
    p.drawPolygon(QPolygonF{{8, 15}, {9, 12}, {15, 6}, {16, 7}, {10, 13}});
    return pixmap;
}
