// The boom pages' pictures. Each follows the wireframe that the boom line model builds from the
// same values, in the plane of the boom. The self-erecting heads are drawn with the jib horizontal,
// where the model turns them by the planner's jib angle, so that each value reads as a plain
// horizontal or vertical length.
#include "crane/boompagepictures.h"

#include "controls/canvasutils.h"
#include "controls/namedwidgets.h"
#include "controls/sketchdimensions.h"
#include "controls/tcanvas.h"
#include "controls/tcolors.h"
#include "controls/truncpixel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr int kDimension = 0x800000; // navy: dimension lines and tags apart from the black members
constexpr int kRope = 0x808080;
constexpr int kMachine = 0xC0C0C0;
constexpr int kBallast = 0xA4A0A0;
constexpr int kPictureHeight = 190;

QPointF Dir(double degrees) { return SketchDir(degrees); }

QPointF Toward(QPointF from, double degrees, double length) { return SketchToward(from, degrees, length); }

// Lattice: boom, jib or tower; Strut: a narrower lattice; Bar: a solid member of the head frame;
// Rope: guys and pendants.
enum class TMemberKind { Lattice, Strut, Bar, Rope };

struct TMember {
    QPointF A, B;
    TMemberKind Kind;
};

enum class TTagSide { Left, Right, Below };

// A dimension whose letter tag stands on the given side of its edit (with its "°" for an angle).
struct TDimension : TSketchDimension {
    TTagSide Side = TTagSide::Left;
};

TDimension Tagged(const TSketchDimension& dimension, TTagSide side)
{
    TDimension tagged;
    static_cast<TSketchDimension&>(tagged) = dimension;
    tagged.Side = side;
    return tagged;
}

// Parallel to the member p-q at `offset` pixels to its left (seen from p to q on the screen); the
// edit on that line at the fraction `along` of the way from p to q.
TDimension Aligned(QPointF p, QPointF q, double offset, TTagSide side, double along = 0.5)
{
    return Tagged(SketchAligned(p, q, offset, offset, along), side);
}

TDimension Horizontal(QPointF p, QPointF q, double y, TTagSide side, double along = 0.5)
{
    return Tagged(SketchHorizontal(p, q, y, along), side);
}

TDimension Vertical(QPointF p, QPointF q, double x, TTagSide side, double along = 0.5)
{
    return Tagged(SketchVertical(p, q, x, 0, along), side);
}

// The edit on the arc where the ray `editAngle` crosses it.
TDimension AngleBetween(QPointF centre, double from, double to, double radius, double editAngle, TTagSide side)
{
    return Tagged(SketchAngle(centre, from, to, radius, radius, editAngle), side);
}

// The superstructure under a boom foot: its platform from the rear to just past the foot, the
// counterweight at the rear with the guying's anchor on top, and the bracket that carries the foot.
struct TMachine {
    QPointF Foot;
    double Rear = 0;
};

struct TSketch {
    std::vector<TMember> Members;
    std::vector<TDimension> Dimensions;
    std::vector<TMachine> Machines;
    // Where a member is drawn shortened: a gap across it between two strokes.
    std::vector<std::pair<QPointF, double>> Breaks; // point on the member, the member's angle
};

// ---- The superlift mast (tsAddOn) --------------------------------------------------------------
// The mast stands square to the main boom on its upper side at X along the boom from the foot; it
// is L long and guyed to the boom head and to the foot.
constexpr QPointF kMastFoot(150, 156);
constexpr double kMastBoomAngle = 36;

TSketch SuperliftMastSketch()
{
    TSketch s;
    const QPointF f = kMastFoot;
    const QPointF head = Toward(f, kMastBoomAngle, 240);
    const QPointF mastFoot = Toward(f, kMastBoomAngle, 105);
    const QPointF mastTop = Toward(mastFoot, kMastBoomAngle + 90, 72);
    s.Machines.push_back({f, 70});
    s.Members = {{f, head, TMemberKind::Lattice},
                 {mastFoot, mastTop, TMemberKind::Strut},
                 {mastTop, head, TMemberKind::Rope},
                 {mastTop, f, TMemberKind::Rope}};
    s.Dimensions = {Aligned(f, mastFoot, -30, TTagSide::Right),
                    Aligned(mastFoot, mastTop, -30, TTagSide::Right)};
    return s;
}

// ---- Luffing jib --------------------------------------------------------------------------------
// The main boom from its foot to the head B, shortened, with the jib on B. Style 1 has a front strut
// at α1 from the jib, L1 long, and a back strut at α2 behind the front one, L2 long, guyed down to
// L3 behind the boom foot at the foot's height; style 2 has one strut, guyed down to L2 behind the
// foot. The ropes run from the strut tops to each other and to the jib's head.
constexpr QPointF kJibFoot(264, 170);
constexpr double kJibBoomAngle = 72;
constexpr double kJibAngle = 8;
constexpr double kFrontStrut = 85; // α1 = 77
constexpr double kBackStrut = 125; // α2 = 40
constexpr double kStrutArc = 100;  // both angles on one arc beyond the strut tops

QPointF LuffingJibHead()
{
    return Toward(kJibFoot, kJibBoomAngle, 63);
}

TSketch LuffingJibSketch(int style)
{
    TSketch s;
    const QPointF f = kJibFoot;
    const QPointF b = LuffingJibHead();
    const QPointF e = Toward(b, kJibAngle, 515);
    const QPointF g1 = Toward(b, kFrontStrut, 70);
    s.Members = {{f, b, TMemberKind::Lattice}, {b, e, TMemberKind::Lattice}};
    s.Breaks.push_back({(f + b) / 2, kJibBoomAngle});
    // The front strut's dimensions are the same in both styles.
    const TDimension frontLength = Aligned(b, g1, -28, TTagSide::Right);
    const TDimension frontAngle = AngleBetween(b, kJibAngle, kFrontStrut, kStrutArc, 60, TTagSide::Right);
    switch (style) {
    case 1: {
        const QPointF g2 = Toward(b, kBackStrut, 72);
        const QPointF anchor(f.x() - 190, f.y());
        s.Machines.push_back({f, anchor.x() - 8});
        s.Members.push_back({b, g1, TMemberKind::Strut});
        s.Members.push_back({b, g2, TMemberKind::Strut});
        s.Members.push_back({anchor, g2, TMemberKind::Rope});
        s.Members.push_back({g2, g1, TMemberKind::Rope});
        s.Members.push_back({g1, e, TMemberKind::Rope});
        s.Dimensions = {frontLength, frontAngle, Aligned(b, g2, 28, TTagSide::Left),
                        AngleBetween(b, kFrontStrut, kBackStrut, kStrutArc, 108, TTagSide::Left),
                        Horizontal(anchor, f, f.y() - 14, TTagSide::Left)};
        break;
    }
    case 2: {
        const QPointF anchor(f.x() - 150, f.y());
        s.Machines.push_back({f, anchor.x() - 8});
        s.Members.push_back({b, g1, TMemberKind::Strut});
        s.Members.push_back({anchor, g1, TMemberKind::Rope});
        s.Members.push_back({g1, e, TMemberKind::Rope});
        s.Dimensions = {frontLength, frontAngle, Horizontal(anchor, f, f.y() - 14, TTagSide::Left)};
        break;
    }
    default:
        s.Machines.push_back({f, f.x() - 150});
        break;
    }
    return s;
}

// ---- Self-erecting crane heads --------------------------------------------------------------------
// The tower from below the picture up to its top T, the jib from T to the right. Every length behind
// or above T is measured from the tower's axis or from T's level; every length along the jib from
// the axis or from the tie point before it.
constexpr QPointF kTowerTop(330, 116);
constexpr double kJibEnd = 812;
constexpr double kStrutAngle = 70; // SA: the strut's angle to the jib
constexpr double kChain = 140;     // the dimension line of the lengths along the jib, under it

QPointF Jib(double along, double above = 0)
{
    return kTowerTop + QPointF(along, -above);
}

// The top of the tower-head strut: `height` above T on the ray from T at SA to the jib.
QPointF StrutTop(double height)
{
    return kTowerTop + QPointF(height / std::tan(kStrutAngle * std::numbers::pi / 180), -height);
}

// The frame behind the tower top of styles 1 and 2: a post behind the tower, standing at the pivot's
// height (below the picture), up to its top below T's level, braced to T and to a peak behind and
// above T; the back rope runs from the peak to the strut top.
void BackFrame(TSketch& s, QPointF postTop, QPointF peak, QPointF strutTop)
{
    const QPointF t = kTowerTop;
    s.Members.push_back({{postTop.x(), kPictureHeight}, postTop, TMemberKind::Bar});
    s.Members.push_back({postTop, t, TMemberKind::Bar});
    s.Members.push_back({t, peak, TMemberKind::Bar});
    s.Members.push_back({postTop, peak, TMemberKind::Bar});
    s.Members.push_back({peak, strutTop, TMemberKind::Rope});
}

void TowerAndJib(TSketch& s)
{
    const QPointF t = kTowerTop;
    s.Members.push_back({{t.x(), kPictureHeight}, t, TMemberKind::Lattice});
    s.Members.push_back({t, Jib(kJibEnd - t.x()), TMemberKind::Lattice});
}

// The back frame's dimensions, the same for styles 1 and 2: post and peak behind the axis, the
// post top's drop and the peak's rise from T's level, the strut top's height.
struct TBackDimensions {
    TDimension Post, Peak, Drop, Rise, Strut;
};

TBackDimensions BackDimensions(QPointF postTop, QPointF peak, QPointF strutTop)
{
    const QPointF t = kTowerTop;
    return {Horizontal(postTop, t, 180, TTagSide::Right), Horizontal(peak, t, 12, TTagSide::Left),
            Vertical(t, postTop, 250, TTagSide::Left, 0.27), Vertical(peak, t, peak.x() - 34, TTagSide::Left),
            Vertical(strutTop, t, t.x() - 40, TTagSide::Left)};
}

TDimension StrutAngle()
{
    return AngleBetween(kTowerTop, 0, kStrutAngle, 70, 30, TTagSide::Left);
}

TSketch SelfErectingSketch(int style)
{
    TSketch s;
    const QPointF t = kTowerTop;
    TowerAndJib(s);
    switch (style) {
    case 1: {
        const double l1 = 110, l2 = 190, l3 = 150, l4 = 170, l5 = 140, l6 = 46, l7 = 330, l8 = 96, l9 = 56,
                     l10 = 50;
        const QPointF w = StrutTop(l8);
        const QPointF postTop = t + QPointF(-l1, l9), peak = t + QPointF(-l2, -l10);
        BackFrame(s, postTop, peak, w);
        const QPointF p = Jib(l7, l6);
        s.Members.push_back({w, t, TMemberKind::Bar});
        s.Members.push_back({w, Jib(l3), TMemberKind::Bar});
        s.Members.push_back({w, p, TMemberKind::Bar});
        s.Members.push_back({p, Jib(l3 + l4 + l5), TMemberKind::Bar});
        s.Members.push_back({p, Jib(l3 + l4), TMemberKind::Bar});
        const TBackDimensions back = BackDimensions(postTop, peak, w);
        // L3 to L5 from tie point to tie point along the jib; L6 and L7 place the tie point P above it.
        s.Dimensions = {back.Post,
                        back.Peak,
                        Horizontal(t, Jib(l3), kChain, TTagSide::Left),
                        Horizontal(Jib(l3), Jib(l3 + l4), kChain, TTagSide::Left),
                        Horizontal(Jib(l3 + l4), Jib(l3 + l4 + l5), kChain, TTagSide::Left),
                        Vertical(p, Jib(l7), p.x() - 40, TTagSide::Left),
                        Horizontal(t, p, 166, TTagSide::Left),
                        back.Strut,
                        back.Drop,
                        back.Rise,
                        StrutAngle()};
        break;
    }
    case 2: {
        const double l1 = 110, l2 = 190, l3 = 130, l4 = 90, l5 = 90, l6 = 80, l7 = 80, l8 = 56, l9 = 50,
                     l10 = 96, l11 = 225, l12 = 160, l13 = 50;
        const QPointF w = StrutTop(l10);
        const QPointF postTop = t + QPointF(-l1, l8), peak = t + QPointF(-l2, -l9);
        BackFrame(s, postTop, peak, w);
        // The upper chord from W to Q, L11 + L12 further and L13 above the jib; N lies on it L11 on.
        const QPointF q = Jib(w.x() - t.x() + l11 + l12, l13);
        const QPointF n = w + (q - w) * (l11 / (l11 + l12));
        s.Members.push_back({w, q, TMemberKind::Bar});
        s.Members.push_back({q, Jib(l3 + l4 + l5 + l6 + l7), TMemberKind::Bar});
        s.Members.push_back({w, t, TMemberKind::Bar});
        s.Members.push_back({w, Jib(l3), TMemberKind::Bar});
        s.Members.push_back({q, Jib(l3 + l4 + l5 + l6), TMemberKind::Bar});
        s.Members.push_back({n, Jib(l3 + l4), TMemberKind::Bar});
        s.Members.push_back({n, Jib(l3 + l4 + l5), TMemberKind::Bar});
        const TBackDimensions back = BackDimensions(postTop, peak, w);
        s.Dimensions = {
            back.Post,
            back.Peak,
            Horizontal(t, Jib(l3), kChain, TTagSide::Below),
            Horizontal(Jib(l3), Jib(l3 + l4), kChain, TTagSide::Below),
            Horizontal(Jib(l3 + l4), Jib(l3 + l4 + l5), kChain, TTagSide::Below),
            Horizontal(Jib(l3 + l4 + l5), Jib(l3 + l4 + l5 + l6), kChain, TTagSide::Below),
            Horizontal(Jib(l3 + l4 + l5 + l6), Jib(l3 + l4 + l5 + l6 + l7), kChain, TTagSide::Below),
            back.Drop,
            back.Rise,
            back.Strut,
            Horizontal(w, n, 12, TTagSide::Left),
            Horizontal(n, q, 12, TTagSide::Left),
            Vertical(q, Jib(q.x() - t.x()), q.x() - 50, TTagSide::Left),
            StrutAngle()};
        break;
    }
    case 3: {
        const double l1 = 150, l2 = 150, l3 = 180, l4 = 140, l5 = 50, l6 = 96, l7 = 330, l8 = 50;
        // D, L1 behind and L5 above T, guyed down to the pivot's height; G, L7 on from W and L8
        // above the jib, holds it at two points.
        const QPointF w = StrutTop(l6);
        const QPointF d = Jib(-l1, l5);
        const QPointF g = Jib(w.x() - t.x() + l7, l8);
        s.Members.push_back({{d.x(), kPictureHeight}, d, TMemberKind::Rope});
        s.Members.push_back({d, t, TMemberKind::Bar});
        s.Members.push_back({w, t, TMemberKind::Bar});
        s.Members.push_back({w, d, TMemberKind::Bar});
        s.Members.push_back({w, Jib(l2), TMemberKind::Bar});
        s.Members.push_back({w, g, TMemberKind::Bar});
        s.Members.push_back({g, Jib(l2 + l3 + l4), TMemberKind::Bar});
        s.Members.push_back({g, Jib(l2 + l3), TMemberKind::Bar});
        s.Dimensions = {Horizontal(d, t, 150, TTagSide::Left),
                        Horizontal(t, Jib(l2), kChain, TTagSide::Left),
                        Horizontal(Jib(l2), Jib(l2 + l3), kChain, TTagSide::Left),
                        Horizontal(Jib(l2 + l3), Jib(l2 + l3 + l4), kChain, TTagSide::Left),
                        Vertical(d, t, d.x() - 30, TTagSide::Left),
                        Vertical(w, t, t.x() - 40, TTagSide::Left),
                        Horizontal(w, g, 12, TTagSide::Left),
                        Vertical(g, Jib(g.x() - t.x()), g.x() - 55, TTagSide::Left),
                        StrutAngle()};
        break;
    }
    default:
        break;
    }
    return s;
}

TSketch Sketch(TBoomPicture picture)
{
    switch (picture) {
    case TBoomPicture::SuperliftMast:
        return SuperliftMastSketch();
    case TBoomPicture::LuffingJib0:
        return LuffingJibSketch(0);
    case TBoomPicture::LuffingJib1:
        return LuffingJibSketch(1);
    case TBoomPicture::LuffingJib2:
        return LuffingJibSketch(2);
    case TBoomPicture::SelfErecting1:
        return SelfErectingSketch(1);
    case TBoomPicture::SelfErecting2:
        return SelfErectingSketch(2);
    case TBoomPicture::SelfErecting3:
        return SelfErectingSketch(3);
    }
    return {};
}

// ---- The edits of each picture, in the order of its dimensions --------------------------------------
struct TEditPlace {
    QByteArray Name;
    QString Tag;
    bool Angle = false;
};

std::vector<TEditPlace> SelfErectingEdits(int style, int lengths)
{
    const QByteArray page = "edtSelfMobStyle" + QByteArray::number(style);
    std::vector<TEditPlace> places;
    for (int k = 1; k <= lengths; ++k)
        places.push_back({page + "_Length" + QByteArray::number(k), "L" + QString::number(k)});
    places.push_back({page + "_Angle1", QStringLiteral("\u03B1"), true});
    return places;
}

std::vector<TEditPlace> EditPlaces(TBoomPicture picture)
{
    switch (picture) {
    case TBoomPicture::SuperliftMast:
        return {{"edtSLPosition", "X"}, {"edtSLLength", "L"}};
    case TBoomPicture::LuffingJib0:
        return {};
    case TBoomPicture::LuffingJib1:
        return {{"edtLufJibStyle1_Lenth1", "L1"},
                {"edtLufJibStyle1_Angle1", QStringLiteral("\u03B11"), true},
                {"edtLufJibStyle1_Lenth2", "L2"},
                {"edtLufJibStyle1_Angle2", QStringLiteral("\u03B12"), true},
                {"edtLufJibStyle1_Lenth3", "L3"}};
    case TBoomPicture::LuffingJib2:
        return {{"edtLufJibStyle2_Length1", "L1"},
                {"edtLufJibStyle2_Angle1", QStringLiteral("\u03B11"), true},
                {"edtLufJibStyle2_Length2", "L2"}};
    case TBoomPicture::SelfErecting1:
        return SelfErectingEdits(1, 10);
    case TBoomPicture::SelfErecting2:
        return SelfErectingEdits(2, 13);
    case TBoomPicture::SelfErecting3:
        return SelfErectingEdits(3, 8);
    }
    return {};
}

// The box of an edit with its "°", centred on the dimension's edit point.
QRect EditBox(const TDimension& d)
{
    const QPoint centre = NearestPixel(d.Edit);
    return {centre - QPoint(BoomPictureEditWidth / 2, BoomPictureEditHeight / 2),
            QSize(BoomPictureEditWidth, BoomPictureEditHeight)};
}

TFont TagFont()
{
    return TFont{.Name = QStringLiteral("Arial"), .Size = 8, .Color = kDimension};
}

// The top left corner of the tag's text beside the edit box.
QPoint TagCorner(const QRect& box, QSize text, TTagSide side)
{
    constexpr int gap = 3;
    switch (side) {
    case TTagSide::Left:
        return {box.left() - gap - text.width(), box.center().y() - text.height() / 2};
    case TTagSide::Right:
        return {box.right() + 1 + gap, box.center().y() - text.height() / 2};
    case TTagSide::Below:
        return {box.center().x() - text.width() / 2, box.bottom() + 1};
    }
    return box.topLeft();
}

// ---- Drawing --------------------------------------------------------------------------------------
void Lattice(TCanvas* canvas, QPointF a, QPointF b, double half) { DrawSketchLattice(canvas, a, b, half, 2.5); }

void DrawMember(TCanvas* canvas, const TMember& m)
{
    canvas->Pen =
        TPen{m.Kind == TMemberKind::Rope ? kRope : clBlack, m.Kind == TMemberKind::Bar ? 2 : 1, psSolid};
    switch (m.Kind) {
    case TMemberKind::Lattice:
        Lattice(canvas, m.A, m.B, 5);
        break;
    case TMemberKind::Strut:
        Lattice(canvas, m.A, m.B, 3);
        break;
    case TMemberKind::Bar:
    case TMemberKind::Rope:
        NearestPixelLine(canvas, m.A, m.B);
        break;
    }
}

// The break of a shortened member: a white gap across it between two strokes.
void DrawBreak(TCanvas* canvas, QPointF at, double angle)
{
    const QPointF u = Dir(angle), n = Dir(angle + 90);
    constexpr double half = 9, gap = 3;
    canvas->Pen = TPen{clWhite, 1, psSolid};
    canvas->Brush.SetColor(clWhite);
    const QPoint corners[] = {NearestPixel(at - u * gap + n * half), NearestPixel(at + u * gap + n * half),
                              NearestPixel(at + u * gap - n * half), NearestPixel(at - u * gap - n * half)};
    canvas->Polygon(corners);
    canvas->Pen = TPen{clBlack, 1, psSolid};
    for (const double side : {-gap, gap})
        NearestPixelLine(canvas, at + u * side + n * half, at + u * side - n * half);
}

void DrawMachine(TCanvas* canvas, const TMachine& m)
{
    canvas->Pen = TPen{clBlack, 1, psSolid};
    canvas->Brush.SetColor(kMachine);
    const QPoint foot = NearestPixel(m.Foot);
    const int rear = TruncPixel(m.Rear);
    const int top = foot.y() + 6, bottom = foot.y() + 18;
    canvas->Rectangle(rear, top, foot.x() + 26, bottom);
    canvas->Polygon({{foot.x() - 8, top}, {foot.x(), foot.y()}, {foot.x() + 8, top}});
    canvas->Brush.SetColor(kBallast);
    canvas->Rectangle(rear, foot.y(), rear + 34, top + 1);
}

void DrawDimension(TCanvas* canvas, const TDimension& d) { DrawSketchDimension(canvas, d, kDimension); }

// On a white ground, so that a tag standing on its dimension line breaks it as the edit does.
void DrawTag(TCanvas* canvas, const TDimension& d, const QString& tag)
{
    canvas->Font = TagFont();
    canvas->Brush.SetColor(clWhite);
    const QPoint corner = TagCorner(EditBox(d), canvas->TextExtent(tag), d.Side);
    canvas->TextOut(corner.x(), corner.y(), tag);
}

} // namespace

void DrawBoomPicture(TCanvas* canvas, TBoomPicture picture)
{
    const TSketch s = Sketch(picture);
    for (const TMachine& m : s.Machines)
        DrawMachine(canvas, m);
    for (const TMember& m : s.Members)
        DrawMember(canvas, m);
    for (const auto& [at, angle] : s.Breaks)
        DrawBreak(canvas, at, angle);
    for (const TDimension& d : s.Dimensions)
        DrawDimension(canvas, d);
    const std::vector<TEditPlace> edits = EditPlaces(picture);
    for (size_t i = 0; i < edits.size() && i < s.Dimensions.size(); ++i)
        DrawTag(canvas, s.Dimensions[i], edits[i].Tag);
}

QSize BoomPictureSize(TBoomPicture picture)
{
    return {picture == TBoomPicture::SuperliftMast ? 420 : 820, kPictureHeight};
}

QImage BoomPicture(TBoomPicture picture)
{
    QImage image(BoomPictureSize(picture), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        DrawBoomPicture(&canvas, picture);
        canvas.Flush();
    }
    return image;
}

QWidget* NewBoomPicturePage(QWidget* parent, TBoomPicture picture)
{
    static const char* const kPictureNames[] = {"imgSuperliftMast", "imgLuffingJib0",   "imgLuffingJib1",
                                                "imgLuffingJib2",   "imgSelfErecting1", "imgSelfErecting2",
                                                "imgSelfErecting3"};
    auto* page = new QWidget(parent);
    page->setFixedSize(BoomPictureSize(picture));
    auto* image = new QLabel(page);
    image->setObjectName(QString::fromLatin1(kPictureNames[static_cast<int>(picture)]));
    image->setGeometry(QRect(QPoint(), BoomPictureSize(picture)));
    image->setPixmap(QPixmap::fromImage(BoomPicture(picture)));
    const TSketch s = Sketch(picture);
    const std::vector<TEditPlace> edits = EditPlaces(picture);
    for (size_t i = 0; i < edits.size() && i < s.Dimensions.size(); ++i) {
        const QRect box = EditBox(s.Dimensions[i]);
        const int width = edits[i].Angle ? BoomPictureAngleEditWidth : BoomPictureEditWidth;
        QLineEdit* edit =
            NewEdit(page, edits[i].Name.constData(), QRect(box.topLeft(), QSize(width, box.height())));
        edit->setAccessibleName(edits[i].Tag);
        if (edits[i].Angle) {
            auto* degree = new QLabel(QStringLiteral("\u00B0"), page);
            degree->setTextFormat(Qt::PlainText);
            degree->setGeometry(box.left() + width + 1, box.top(), BoomPictureEditWidth - width - 1,
                                box.height());
        }
    }
    return page;
}
