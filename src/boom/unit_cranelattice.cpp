/*
 * Builds a fixed-size dialog for naming a lattice-boom crane's operating mode and choosing a
 * main-boom style and a jib style. Each style is chosen from a combo whose items show pictograms,
 * and is shown on a stacked page holding a dimensioned sketch with edits. Sketch builders return
 * members (boom, strut, rope), an optional machine platform and counterweight, and dimensions. One
 * renderer draws these as the full picture and another scales them into a pictogram. Each page's
 * edits come from tables whose order must match that style's dimension order, because each edit is
 * centred on its matching dimension; OK checks the name, sets Tag to 1 and accepts, while Cancel
 * sets Tag to 0 and rejects.
 */
#include "boom/unit_cranelattice.h"

#include "app/clanguage.h"
#include "app/dialogframe.h"
#include "app/formplacement.h"
#include "app/keypressfilter.h"
#include "app/myutils.h"
#include "app/unit_messagebox.h"
#include "controls/canvasutils.h"
#include "controls/namedwidgets.h"
#include "controls/sketchdimensions.h"
#include "controls/tcanvas.h"
#include "controls/tcolors.h"
#include "crane/cranetypepickers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointF>
#include <QPushButton>
#include <QRectF>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace {

// The jib group's left edge is derived from this width, so both groups keep an 8-pixel outer
// margin (727 - 8 - 352 = 367).
constexpr int kClientWidth = 727;
constexpr int kClientHeight = 411;
constexpr int kPanelTop = 370; // the sky-blue button panel below the group boxes
// Height of each combo item; the combo itself is made at least this plus 6 pixels high.
constexpr int kItemHeight = 40;
// The notebook is two pixels larger than this, so the picture sits at (1,1) inside each page with
// a one-pixel border.
constexpr int kPictureWidth = 330;
constexpr int kPictureHeight = 240;
// DrawPictogram fits every sketch into this size, scaling against 77 by 35 so a pixel is spared
// all round.
constexpr int kPictogramWidth = 80;
constexpr int kPictogramHeight = 38;
// Edits are centred on a dimension's edit point by stepping back half of these sizes.
constexpr int kEditWidth = 44;
constexpr int kEditHeight = 20;
constexpr int kAngleEditWidth = 34;  // and the "°" label right of it fills the rest of kEditWidth
constexpr int kDimension = 0x800000; // navy: dimension lines apart from the black members
// Colours for ropes, the machine body and the counterweight blocks.
constexpr int kRope = 0x808080;
constexpr int kMachine = 0xC0C0C0;
constexpr int kBallast = 0xA4A0A0;

// Angles are in degrees; adding 180 to a member's angle points back along it, which the jib
// sketches use to run the boom down from its head.
QPointF Toward(QPointF from, double degrees, double length) { return SketchToward(from, degrees, length); }

// Booms are drawn as wide lattices, struts as narrow lattices and ropes as single lines.
enum class TMemberKind { Boom, Strut, Rope };

struct TMember {
    QPointF A, B;
    TMemberKind Kind;
};

using TDimension = TSketchDimension;

TDimension Aligned(QPointF p, QPointF q, double offset, double editOffset, double along = 0.5)
{
    return SketchAligned(p, q, offset, editOffset, along);
}

// Horizontal dimensions always put their edit halfway along the line.
TDimension Horizontal(QPointF p, QPointF q, double y) { return SketchHorizontal(p, q, y, 0.5); }

// The edit moved by `editShift` across the line.
TDimension Vertical(QPointF p, QPointF q, double x, double editShift) { return SketchVertical(p, q, x, editShift, 0.5); }

// The edit at `editRadius` from the centre, on the arc's middle ray unless `editAngle` names another.
TDimension AngleBetween(QPointF centre, double from, double to, double radius, double editRadius,
                        double editAngle = NAN)
{
    // A NaN editAngle selects the bisector: from 130 to 240 puts the edit on the 185° ray.
    return SketchAngle(centre, from, to, radius, editRadius, std::isnan(editAngle) ? (from + to) / 2 : editAngle);
}

// One style's picture: members, the machine under a main boom, the hanging counterweight, and the
// dimensions in the order of the style's edits.
struct TSketch {
    // DrawSketch draws members in this order, so later ones paint over earlier ones.
    std::vector<TMember> Members;
    // Each dimension's Edit point also places a line edit in NewStyleBook, matched by index to the
    // style's TEditPlace list.
    std::vector<TDimension> Dimensions;
    // Both renderers draw the machine only when this is 0 or more.
    double PlatformRear = -1; // the superstructure's rear end; none for a jib picture
    // A default QRectF is empty, which both renderers treat as having no counterweight.
    QRectF Ballast;           // the suspended counterweight, when there is one
};

// The main boom pictures share the crawler and the superstructure's platform, with the boom foot on
// a bracket at the platform's front and the guying anchored on the rear counterweight at the foot's
// height.
const QPointF kFoot(244, 170);
// The platform's vertical extent and front edge, shared by DrawMachine and by the pictogram's
// bounding box.
constexpr double kPlatformTop = 178;
constexpr double kPlatformBottom = 193;
constexpr double kPlatformFront = 262;
constexpr double kBottomLine = 228; // the dimension line under the crawler

// Styles other than 1, 2 and 3 fall through the switch and return an empty sketch with no machine.
TSketch MainSketch(int style)
{
    TSketch s;
    const QPointF f = kFoot;
    switch (style) {
    case 1: {
        // A derrick mast at the foot, turned back from the boom, guyed to the boom head and to the
        // rear of the superstructure.
        const double boom = 66, mast = boom + 70;
        // The boom is at 66° and the mast at 136°, so the angle dimension between them spans 70°.
        const QPointF v = Toward(f, boom, 175);
        const QPointF r = Toward(f, mast, 110);
        // The platform runs from x 70 to its front at 262; the guy anchor lands 6 pixels inside
        // the rear, at the foot's height.
        s.PlatformRear = 70;
        const QPointF anchor(s.PlatformRear + 6, f.y());
        s.Members = {{f, v, TMemberKind::Boom},
                     {f, r, TMemberKind::Strut},
                     {r, v, TMemberKind::Rope},
                     {r, anchor, TMemberKind::Rope}};
        // The order matches kMainPages[1]: mast length, anchor-to-foot distance, then the
        // boom-to-mast angle.
        s.Dimensions = {Aligned(f, r, 12, 30), Horizontal(anchor, f, kBottomLine),
                        AngleBetween(f, boom, mast, 44, 60)};
        break;
    }
    case 2:
    case 3: {
        // The main mast leaning back, a back mast at the foot guyed to the superstructure's rear, and
        // the main mast's pendants to the boom head. Style 3 has the longer main mast with a
        // counterweight hanging from its top behind the crawler.
        const QPointF v = Toward(f, 72, 150);
        // Style 3's mast top lies further back (x 124 against 176), and its platform rear at 150
        // is shorter, leaving room for the hanging weight.
        const QPointF p = style == 2 ? QPointF(176, 36) : QPointF(124, 34);
        const QPointF a = Toward(f, 145, 110);
        s.PlatformRear = style == 2 ? 84 : 150;
        const QPointF anchor(s.PlatformRear + 6, f.y());
        s.Members = {{f, v, TMemberKind::Boom},      {f, p, TMemberKind::Strut}, {f, a, TMemberKind::Strut},
                     {anchor, a, TMemberKind::Rope}, {a, p, TMemberKind::Rope},  {p, v, TMemberKind::Rope}};
        if (style == 3) {
            // The weight spans x 102 to 146, ending 4 pixels short of the crawler's rear at x 150,
            // and hangs by a rope from the mast top to its top edge.
            s.Ballast = QRectF(p.x() - 22, 190, 44, 26);
            s.Members.push_back({p, {p.x(), s.Ballast.top()}, TMemberKind::Rope});
        }
        // The order matches the five Length edits of kMainPages[2] and [3]: the mast top's
        // horizontal offset from the foot, the main mast, the back mast, the back mast head's
        // height over the anchor, and the anchor-to-foot distance.
        s.Dimensions = {Horizontal(p, f, 12), Aligned(f, p, -16, -34, style == 2 ? 0.8 : 0.7),
                        Aligned(f, a, 9, 24), Vertical(a, anchor, 40, 0), Horizontal(anchor, f, kBottomLine)};
        break;
    }
    }
    return s;
}

// The jib pictures show the main boom from its head down to the picture's lower edge; the ropes
// that run on towards the boom foot leave the picture there too.
TSketch JibSketch(int style)
{
    TSketch s;
    switch (style) {
    case 1:
    case 2: {
        // A fixed jib at the boom head, held by a strut that is guyed back to the boom foot and, for
        // style 1, to a point down the boom.
        const double boom = 60, jib = 35, strut = boom + 180 - 110;
        // The strut is at 130°, turned 110° from the downward boom direction at 240°, and the
        // angle dimension measures that 110°.
        const QPointF v(200, 125);
        const QPointF e = Toward(v, jib, 150);
        const QPointF k = Toward(v, strut, 100);
        s.Members = {{Toward(v, boom + 180, 140), v, TMemberKind::Boom},
                     {v, e, TMemberKind::Boom},
                     {v, k, TMemberKind::Strut},
                     {k, e, TMemberKind::Rope},
                     {k, Toward(k, 250, 180), TMemberKind::Rope}};
        // The strut length comes first for both styles, so it takes Length1 in kJibPages[1] and
        // [2].
        s.Dimensions.push_back(Aligned(v, k, -12, -30));
        if (style == 1) {
            // A point 40 pixels back down the boom, where style 1's second guy ties in; its
            // distance from the head becomes Length2.
            const QPointF q = Toward(v, boom + 180, 40);
            s.Members.push_back({k, q, TMemberKind::Rope});
            s.Dimensions.push_back(Aligned(v, q, 14, 30));
        }
        // Pushed last, so it pairs with the Angle1 edit in either style.
        s.Dimensions.push_back(AngleBetween(v, strut, boom + 180, 60, 60));
        break;
    }
    case 3: {
        // A luffing jib on the steep main boom, with a strut on the boom and one on the jib.
        const double boom = 78, jib = 42, back = boom + 180 - 108, front = jib + 55;
        // back is 150° and front 97°, so the angle dimensions span 108° between the back strut and
        // the boom below, and 55° between the jib and the front strut.
        const QPointF v(140, 160);
        const QPointF e = Toward(v, jib, 190);
        const QPointF k = Toward(v, back, 100);
        const QPointF g = Toward(v, front, 90);
        s.Members = {{Toward(v, boom + 180, 90), v, TMemberKind::Boom},
                     {v, e, TMemberKind::Boom},
                     {v, k, TMemberKind::Strut},
                     {v, g, TMemberKind::Strut},
                     {k, Toward(k, 265, 130), TMemberKind::Rope},
                     {k, g, TMemberKind::Rope},
                     {g, e, TMemberKind::Rope}};
        // The order matches kJibPages[3]: back strut, front strut, then the two angles.
        s.Dimensions = {Aligned(v, k, 12, 30), Aligned(v, g, 12, 30, 0.6),
                        AngleBetween(v, back, boom + 180, 40, 64), AngleBetween(v, jib, front, 40, 64)};
        break;
    }
    case 4: {
        // A luffing jib with both struts on the main boom: the back strut guyed down towards the
        // superstructure, the front one holding the jib.
        const double boom = 78, jib = 42, lower = boom + 180 - 58, upper = lower - 80;
        // lower is 200° and upper 120°, giving angles of 58° and 80°; the first edit sits on the
        // 225° ray instead of its 229° bisector, and the second on 160°, its bisector.
        const QPointF v(210, 140);
        const QPointF e = Toward(v, jib, 150);
        const QPointF k = Toward(v, lower, 140);
        const QPointF n = Toward(v, upper, 120);
        s.Members = {{Toward(v, boom + 180, 110), v, TMemberKind::Boom},
                     {v, e, TMemberKind::Boom},
                     {v, k, TMemberKind::Strut},
                     {v, n, TMemberKind::Strut},
                     {k, Toward(k, 235, 80), TMemberKind::Rope},
                     {k, n, TMemberKind::Rope},
                     {n, e, TMemberKind::Rope}};
        s.Dimensions = {Aligned(v, k, 12, 28, 0.7), Aligned(v, n, -12, -30),
                        AngleBetween(v, lower, boom + 180, 55, 55, 225),
                        AngleBetween(v, upper, lower, 62, 62, 160)};
        break;
    }
    }
    return s;
}

void Lattice(TCanvas* canvas, QPointF a, QPointF b, double half) { DrawSketchLattice(canvas, a, b, half, 2); }

void DrawDimension(TCanvas* canvas, const TDimension& d) { DrawSketchDimension(canvas, d, kDimension); }

// The crawler and the superstructure's platform from its rear to the boom foot.
void DrawMachine(TCanvas* canvas, double rear)
{
    // The crawler is an octagon from x 150 to 290 with two wheels, and the turntable block sits
    // above it; these are drawn before the platform.
    canvas->Pen = TPen{clBlack, 1, psSolid};
    canvas->Brush.SetColor(kMachine);
    canvas->Polygon(
        {{150, 203}, {157, 197}, {283, 197}, {290, 203}, {290, 210}, {283, 216}, {157, 216}, {150, 210}});
    canvas->Ellipse(156, 200, 170, 214);
    canvas->Ellipse(270, 200, 284, 214);
    canvas->Rectangle(200, 192, 241, 198);
    // Truncated to whole pixels; the bracket and the counterweight block reuse top and bottom so
    // their edges meet the platform's.
    const int left = TruncPixel(rear), top = TruncPixel(kPlatformTop), bottom = TruncPixel(kPlatformBottom);
    canvas->Rectangle(left, top, TruncPixel(kPlatformFront), bottom);
    const QPoint foot = NearestPixel(kFoot);
    // The foot bracket is a triangle 18 pixels wide, rising from the platform top to the rounded
    // boom foot.
    canvas->Polygon({{foot.x() - 9, top}, {foot.x(), foot.y()}, {foot.x() + 9, top}});
    canvas->Brush.SetColor(kBallast);
    // The rear counterweight is 34 pixels wide, from the foot's height down to the platform
    // bottom; the guy anchor at rear + 6 lies on its top edge.
    canvas->Rectangle(left, foot.y(), left + 34, bottom);
}

QImage DrawSketch(const TSketch& s)
{
    // Opaque white background, unlike the transparent pictogram.
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    // The machine and the hanging weight are drawn first, so members and dimensions land on top of
    // them.
    if (s.PlatformRear >= 0)
        DrawMachine(&canvas, s.PlatformRear);
    if (!s.Ballast.isEmpty()) {
        canvas.Pen = TPen{clBlack, 1, psSolid};
        canvas.Brush.SetColor(kBallast);
        canvas.Rectangle(TruncPixel(s.Ballast.left()), TruncPixel(s.Ballast.top()),
                         TruncPixel(s.Ballast.right()), TruncPixel(s.Ballast.bottom()));
    }
    for (const TMember& m : s.Members) {
        // Ropes take the grey pen, while booms and struts take black; booms get the wider lattice,
        // with a half width of 4 against 2.5.
        canvas.Pen = TPen{m.Kind == TMemberKind::Rope ? kRope : clBlack, 1, psSolid};
        switch (m.Kind) {
        case TMemberKind::Boom:
            Lattice(&canvas, m.A, m.B, 4);
            break;
        case TMemberKind::Strut:
            Lattice(&canvas, m.A, m.B, 2.5);
            break;
        case TMemberKind::Rope:
            NearestPixelLine(&canvas, m.A, m.B);
            break;
        }
    }
    // Dimensions are drawn last, so their lines stay visible over the members.
    for (const TDimension& d : s.Dimensions)
        DrawDimension(&canvas, d);
    canvas.Flush();
    return image;
}

// The sketch's members as lines, fitted into the pictogram with a pixel to spare all round.
QImage DrawPictogram(const TSketch& s)
{
    // A transparent background, so only the drawn lines cover whatever the image is painted onto.
    QImage image(kPictogramWidth, kPictogramHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // An unknown style yields no members; returning here also keeps the bounding box below from
    // being empty and the scale from dividing by zero.
    if (s.Members.empty())
        return image;
    QRectF box;
    for (const TMember& m : s.Members)
        box |= QRectF(m.A, m.B).normalized().adjusted(0, 0, 0.01, 0.01);
    if (!s.Ballast.isEmpty())
        box |= s.Ballast;
    if (s.PlatformRear >= 0)
        box |= QRectF(QPointF(s.PlatformRear, kPlatformTop), QPointF(kPlatformFront, kPlatformBottom));
    // Keeps the aspect ratio: a box 200 wide and 150 high gives min(0.385, 0.233) = 0.233, so its
    // height limits the scale.
    const double scale = std::min((kPictogramWidth - 3) / box.width(), (kPictogramHeight - 3) / box.height());
    // The shift puts the scaled box's centre at the pictogram's centre (40, 19).
    const QPointF shift = QPointF(kPictogramWidth, kPictogramHeight) / 2 - box.center() * scale;
    const auto at = [&](QPointF p) { return p * scale + shift; };
    TCanvas canvas(&image);
    // Outlines only, so the platform and the weight are unfilled in the pictogram.
    canvas.Brush.SetStyle(bsClear);
    canvas.Pen = TPen{clBlack, 1, psSolid};
    if (s.PlatformRear >= 0) {
        const QPoint a = NearestPixel(at({s.PlatformRear, kPlatformTop})),
                     b = NearestPixel(at({kPlatformFront, kPlatformBottom}));
        canvas.Rectangle(a.x(), a.y(), b.x() + 1, b.y() + 1);
    }
    if (!s.Ballast.isEmpty()) {
        const QPoint a = NearestPixel(at(s.Ballast.topLeft())), b = NearestPixel(at(s.Ballast.bottomRight()));
        canvas.Rectangle(a.x(), a.y(), b.x() + 1, b.y() + 1);
    }
    for (const TMember& m : s.Members) {
        // Booms get a 2-pixel pen so they stand out from 1-pixel struts and grey ropes at this
        // size.
        canvas.Pen = m.Kind == TMemberKind::Rope
                         ? TPen{kRope, 1, psSolid}
                         : TPen{clBlack, m.Kind == TMemberKind::Boom ? 2 : 1, psSolid};
        NearestPixelLine(&canvas, at(m.A), at(m.B));
    }
    canvas.Flush();
    return image;
}

// Where the edits of one style page go, in the order of the sketch's dimensions.
struct TEditPlace {
    // A pointer to the form's QLineEdit field, so NewStyleBook can store each created edit in the
    // matching member.
    QLineEdit* TFormCraneLattice::*Edit;
    const char* Name;
    // Angle edits are kAngleEditWidth wide and get a degree label beside them.
    bool Angle;
};

struct TStylePage {
    std::vector<TEditPlace> Edits;
};

// Indexed by style, with entry 0 empty for the blank page; the entry count of 4 matches the combo
// items added in the constructor, and each page's edits follow its sketch's Dimensions order.
const TStylePage kMainPages[] = {
    {},
    {{{&TFormCraneLattice::edtMain1_Length1, "edtMain1_Length1", false},
      {&TFormCraneLattice::edtMain1_Length2, "edtMain1_Length2", false},
      {&TFormCraneLattice::edtMain1_Angle1, "edtMain1_Angle1", true}}},
    {{{&TFormCraneLattice::edtMain2_Length1, "edtMain2_Length1", false},
      {&TFormCraneLattice::edtMain2_Length2, "edtMain2_Length2", false},
      {&TFormCraneLattice::edtMain2_Length3, "edtMain2_Length3", false},
      {&TFormCraneLattice::edtMain2_Length4, "edtMain2_Length4", false},
      {&TFormCraneLattice::edtMain2_Length5, "edtMain2_Length5", false}}},
    {{{&TFormCraneLattice::edtMain3_Length1, "edtMain3_Length1", false},
      {&TFormCraneLattice::edtMain3_Length2, "edtMain3_Length2", false},
      {&TFormCraneLattice::edtMain3_Length3, "edtMain3_Length3", false},
      {&TFormCraneLattice::edtMain3_Length4, "edtMain3_Length4", false},
      {&TFormCraneLattice::edtMain3_Length5, "edtMain3_Length5", false}}},
};

// Jib styles 0 to 4: five entries to match the five jib combo items.
const TStylePage kJibPages[] = {
    {},
    {{{&TFormCraneLattice::edtJib1_Length1, "edtJib1_Length1", false},
      {&TFormCraneLattice::edtJib1_Length2, "edtJib1_Length2", false},
      {&TFormCraneLattice::edtJib1_Angle1, "edtJib1_Angle1", true}}},
    {{{&TFormCraneLattice::edtJib2_Length1, "edtJib2_Length1", false},
      {&TFormCraneLattice::edtJib2_Angle1, "edtJib2_Angle1", true}}},
    {{{&TFormCraneLattice::edtJib3_Length1, "edtJib3_Length1", false},
      {&TFormCraneLattice::edtJib3_Length2, "edtJib3_Length2", false},
      {&TFormCraneLattice::edtJib3_Angle1, "edtJib3_Angle1", true},
      {&TFormCraneLattice::edtJib3_Angle2, "edtJib3_Angle2", true}}},
    {{{&TFormCraneLattice::edtJib4_Length1, "edtJib4_Length1", false},
      {&TFormCraneLattice::edtJib4_Length2, "edtJib4_Length2", false},
      {&TFormCraneLattice::edtJib4_Angle1, "edtJib4_Angle1", true},
      {&TFormCraneLattice::edtJib4_Angle2, "edtJib4_Angle2", true}}},
};

// Group box contents: the style label and combo at the top, the notebook under them.
constexpr int kGroupWidth = 352;
// The group boxes start 40 pixels down, below the operation-mode row, and end at 362, just above
// the button panel at 370.
constexpr int kGroupTop = 40;
constexpr int kGroupHeight = 322;
// The notebook's position inside the group box, under the style label and combo.
constexpr QPoint kBookAt(10, 74);

// The notebook of one group: page 0 empty, page n the picture of style n with its edits placed at
// their dimensions.
QStackedWidget* NewStyleBook(TFormCraneLattice* form, QWidget* group, const char* name,
                             std::span<const TStylePage> pages, TSketch (*sketch)(int))
{
    // One page per table entry, added in index order, so each page index equals its style number.
    auto* book = new QStackedWidget(group);
    book->setObjectName(name);
    book->setGeometry(QRect(kBookAt, QSize(kPictureWidth + 2, kPictureHeight + 2)));
    for (int style = 0; style < static_cast<int>(pages.size()); ++style) {
        auto* page = new QWidget(book);
        // Page object names append the style, as in nbJib3.
        page->setObjectName(QStringLiteral("%1%2").arg(name).arg(style));
        if (style > 0) {
            const QPoint origin(1, 1);
            QLabel* image = NewPlainLabel(page, "", QRect(origin, QSize(kPictureWidth, kPictureHeight)));
            // name + 2 skips the book name's first two characters, so style 2 of nbMainBoom names
            // its picture imgMainBoom2.
            image->setObjectName(QStringLiteral("img%1%2").arg(name + 2).arg(style));
            const TSketch s = sketch(style);
            image->setPixmap(QPixmap::fromImage(DrawSketch(s)));
            const std::vector<TEditPlace>& edits = pages[style].Edits;
            // Edits and dimensions pair by index; the extras of whichever list is longer are
            // ignored.
            for (size_t i = 0; i < edits.size() && i < s.Dimensions.size(); ++i) {
                // Dimension edit points are in picture coordinates, so they are shifted by the
                // picture's (1,1) offset inside the page.
                const QPoint centre = origin + NearestPixel(s.Dimensions[i].Edit);
                // The corner uses the full edit width even for angle edits, so a narrow edit and
                // its degree label stay centred together on the point.
                const QPoint corner = centre - QPoint(kEditWidth / 2, kEditHeight / 2);
                const int width = edits[i].Angle ? kAngleEditWidth : kEditWidth;
                // Stores the new edit into the form's field through the member pointer.
                form->*edits[i].Edit = NewEdit(page, edits[i].Name, QRect(corner, QSize(width, kEditHeight)));
                if (edits[i].Angle) {
                    // The label fills the rest of the full width: 44 - 34 - 1 = 9 pixels, starting
                    // one pixel right of the edit.
                    QLabel* degree = NewPlainLabel(
                        page, "",
                        QRect(corner + QPoint(width + 1, 0), QSize(kEditWidth - width - 1, kEditHeight)));
                    degree->setText(QStringLiteral("°"));
                }
            }
        }
        book->addWidget(page);
    }
    return book;
}

// The pictograms of the styles, none for style 0. The combos repaint their items on every hover
// and scroll, so each dialog draws them once, on first use.
std::vector<QImage> StylePictograms(size_t styles, QImage (*pictogram)(int))
{
    // Entry 0 stays a null image, which is what PictogramOf also returns for style 0.
    std::vector<QImage> pictograms(styles);
    for (size_t style = 1; style < styles; ++style)
        pictograms[style] = pictogram(static_cast<int>(style));
    return pictograms;
}

QImage PictogramOf(const std::vector<QImage>& pictograms, int style)
{
    // Non-positive or out-of-range indices, including -1, give a null QImage.
    return style > 0 && static_cast<size_t>(style) < pictograms.size() ? pictograms[static_cast<size_t>(style)]
                                                                      : QImage();
}

} // namespace

TFormCraneLattice::TFormCraneLattice(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormCraneLattice");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The fixed size keeps the absolute geometry used below valid.
    setFixedSize(kClientWidth, kClientHeight);
    FillBackground(this, Qt::white);
    setFont(ToQFont(TFont{}));

    lblOperationMode = NewPlainLabel(this, "lblOperationMode", QRect(12, 13, 96, 16));
    edtOperationMode = NewEdit(this, "edtOperationMode", QRect(110, 10, 220, 21));

    // A larger digit font for the combos' numbered items.
    const QFont digits = ToQFont(TFont{.Name = QStringLiteral("Arial"), .Size = 24});
    // Builds one group box with its style label and combo, filling the caller's member references;
    // the draw and change member pointers route item painting and selection to this form's
    // handlers.
    const auto group = [this, &digits](QGroupBox*& box, const char* name, int left, QLabel*& label,
                                       const char* labelName, QComboBox*& combo, const char* comboName,
                                       int items,
                                       void (TFormCraneLattice::*draw)(TCanvas*, int, const QRect&, bool),
                                       void (TFormCraneLattice::*change)()) {
        box = new QGroupBox(this);
        box->setObjectName(name);
        box->setGeometry(left, kGroupTop, kGroupWidth, kGroupHeight);
        label = NewPlainLabel(box, labelName, QRect(12, 36, 60, 16));
        combo = new QComboBox(box);
        combo->setObjectName(comboName);
        combo->setFont(digits);
        // Item texts are the style numbers 0 to items - 1, so a combo index equals the style and
        // the page index.
        for (int i = 0; i < items; ++i)
            combo->addItem(QString::number(i));
        // Each item is painted through the form's draw handler for that combo.
        InstallPicturePicker(combo, kItemHeight, NumberedStylePictogramLeft + kPictogramWidth + 8,
                             [this, draw](TCanvas* canvas, int index, const QRect& rect, bool selected) {
                                 (this->*draw)(canvas, index, rect, selected);
                             });
        // The height is at least the item height plus 6.
        combo->setGeometry(76, 20, 160, std::max(combo->minimumHeight(), kItemHeight + 6));
        // Connected only after the items are added; the change handler reads the notebook, which
        // is created after both groups.
        connect(combo, &QComboBox::currentIndexChanged, this, change);
    };
    group(grpMainBoom, "grpMainBoom", 8, lblMainBoomStyle, "lblMainBoomStyle", cbbMainBoomStyle,
          "cbbMainBoomStyle", 4, &TFormCraneLattice::cbbMainBoomStyleDrawItem,
          &TFormCraneLattice::cbbMainBoomStyleChange);
    group(grpJib, "grpJib", kClientWidth - 8 - kGroupWidth, lblJibStyle, "lblJibStyle", cbbJibStyle,
          "cbbJibStyle", 5, &TFormCraneLattice::cbbJibStyleDrawItem, &TFormCraneLattice::cbbJibStyleChange);
    // The notebooks need the group boxes as parents, so they are created after both group calls.
    nbMainBoom = NewStyleBook(this, grpMainBoom, "nbMainBoom", kMainPages, MainSketch);
    nbJib = NewStyleBook(this, grpJib, "nbJib", kJibPages, JibSketch);

    // Runs after both notebooks exist, since it finds their edits as children; every edit gets the
    // same key handler and the signed-decimal guard.
    for (QStackedWidget* book : {nbMainBoom, nbJib})
        for (QLineEdit* edit : book->findChildren<QLineEdit*>()) {
            TKeyPressFilter::Install(
                edit, [this](QObject* sender, QChar& key) { edtMain1_Length1KeyPress(sender, key); });
            GuardNumberEdit(edit, TNumberText::SignedDecimal);
        }

    const TFootButtons foot = NewFootButtons(this, kPanelTop, [this] { btnOKClick(); }, [this] { btnCancelClick(); });
    pnlButtons = foot.Panel;
    btnOK = foot.OK;
    btnCancel = foot.Cancel;

    // Tag stays 0 until OK succeeds.
    Tag = 0;
    // Adding the first item already made index 0 current, so setting it again may emit nothing;
    // the explicit change calls show page 0 either way.
    cbbMainBoomStyle->setCurrentIndex(0);
    cbbMainBoomStyleChange();
    cbbJibStyle->setCurrentIndex(0);
    cbbJibStyleChange();
    // Texts are applied last, once every labelled widget exists.
    ApplyLanguage();
}

void TFormCraneLattice::ApplyLanguage()
{
    setWindowTitle(LangText("latticebommcrane"));
    btnOK->setText(LangText("msg.button.ok.Caption"));
    btnCancel->setText(LangText("msg.button.cancel.Caption"));
    lblOperationMode->setText(LangText("operatingmode") + ":");
    grpMainBoom->setTitle(LangText("mainboom"));
    grpJib->setTitle(LangText("boomextension"));
    lblMainBoomStyle->setText(LangText("style"));
    lblJibStyle->setText(LangText("style"));
}

// No style chosen shows the empty page, as style 0 does.
void TFormCraneLattice::cbbMainBoomStyleChange()
{
    // The page index equals the combo index, because both are ordered by style.
    nbMainBoom->setCurrentIndex(std::max(cbbMainBoomStyle->currentIndex(), 0));
}

void TFormCraneLattice::cbbJibStyleChange()
{
    nbJib->setCurrentIndex(std::max(cbbJibStyle->currentIndex(), 0));
}

void TFormCraneLattice::cbbMainBoomStyleDrawItem(TCanvas* canvas, int index, const QRect& rect,
                                                 bool selected)
{
    // A function-local static: the pictograms are built on the first paint and kept for later
    // calls, sized by the page table so indices match the combo.
    static const std::vector<QImage> pictograms = StylePictograms(std::size(kMainPages), LatticeMainPictogram);
    DrawNumberedStyleItem(canvas, *cbbMainBoomStyle, index, rect, selected, PictogramOf(pictograms, index));
}

void TFormCraneLattice::cbbJibStyleDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected)
{
    static const std::vector<QImage> pictograms = StylePictograms(std::size(kJibPages), LatticeJibPictogram);
    DrawNumberedStyleItem(canvas, *cbbJibStyle, index, rect, selected, PictogramOf(pictograms, index));
}

void TFormCraneLattice::btnOKClick()
{
    // Only the emptiness check trims; the separator check looks at the text as typed.
    const QString name = edtOperationMode->text();
    QString refusal;
    // Blank or whitespace-only text is refused with the fill message followed by the field's
    // caption.
    if (name.trimmed().isEmpty())
        refusal = LangText("msg.EditFills") + LangText("operatingmode");
    else if (name.contains(',') || name.contains(';') || name.contains(':'))
        refusal = LangText("msg.OperatingModeSeparators");
    // On refusal the dialog stays open, with focus back on the name edit.
    if (!refusal.isEmpty()) {
        ShowErrorMessage(refusal);
        edtOperationMode->setFocus();
        return;
    }
    // Tag is set before accept, so it reads 1 once the dialog has closed with OK.
    Tag = 1;
    accept();
}

void TFormCraneLattice::btnCancelClick()
{
    Tag = 0;
    reject();
}

void TFormCraneLattice::edtMain1_Length1KeyPress(QObject* sender, QChar& key)
{
    // The constructor installs this on every edit of both notebooks, not only on edtMain1_Length1.
    EditNumberKeyFilter(sender, key, true);
}

void TFormCraneLattice::showEvent(QShowEvent* event)
{
    // Base handling runs first, then the dialog is centred each time it is shown.
    QDialog::showEvent(event);
    CentreOnMainWindow(this);
}

// Each call rebuilds the sketch; an unknown style gives a blank white picture.
QImage LatticeMainPicture(int style)
{
    return DrawSketch(MainSketch(style));
}
QImage LatticeJibPicture(int style)
{
    return DrawSketch(JibSketch(style));
}
// Unknown styles give an empty transparent pictogram.
QImage LatticeMainPictogram(int style)
{
    return DrawPictogram(MainSketch(style));
}
QImage LatticeJibPictogram(int style)
{
    return DrawPictogram(JibSketch(style));
}
