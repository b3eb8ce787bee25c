/*
 * Reads and writes a crane's UW chassis record, fills the crane form's chassis edits, and draws
 * the carrier body in elevation and plan. The table in TypeValues ties each chassis type's fields,
 * in record order, to the form's edit names, and ReadRecord, FillForm and WriteRecord all go
 * through it, so a new value only needs a new entry. ComputeOutline builds the plan corners and
 * cab points in pixels and turns them about the rotation centre. DrawSide, DrawTop and
 * FrontCentreY all start from that outline, and each catches drawing exceptions so that a bad size
 * skips only the body.
 */
#include "carrier/ckranchassis.h"

#include "carrier/planturn.h"

#include "app/myutils.h"
#include "carrier/superstructureparts.h"
#include "controls/canvasutils.h"
#include "controls/tcanvas.h"
#include "controls/truncpixel.h"
#include "crane/formaccess.h"
#include "crane/kranrecords.h"


#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// The values of one chassis type in record order, with the edits that show them.
struct TypeValue {
    // Member pointer, so one table can both read into and format from the same cKranChassis field.
    double cKranChassis::* field;
    const char* edit;
};

// The order of each list is the record's value order after the type. Types 1 and 3 share a layout
// with no deck height, and any other type returns an empty list, which callers take to mean "no
// layout".
std::vector<TypeValue> TypeValues(int type)
{
    using C = cKranChassis;
    switch (type) {
    case 0:
        return {{&C::Length, "edt0ChassisLength"},       {&C::Width, "edt0ChassisWidth"},
                {&C::Height, "edt0ChassisHeight"},       {&C::BetweenHeight, "edt0ChassisBetweenHeight"},
                {&C::BetweenLength, "edt0ChassisBetweenLength"}, {&C::GroundClearance, "edt0GroundClearance"}};
    case 1:
        return {{&C::Length, "edt1ChassisLength"}, {&C::Width, "edt1ChassisWidth"},
                {&C::Height, "edt1ChassisHeight"}, {&C::GroundClearance, "edt1GroundClearance"}};
    case 2:
        return {{&C::Length, "edt2ChassisLength"},
                {&C::Width, "edt2ChassisWidth"},
                {&C::Height, "edt2ChassisHeight"},
                {&C::BetweenHeight, "edt2ChassisBetweenHeight"},
                {&C::CapDriverWidth, "edt2ChassisCapDriverWidth"},
                {&C::LengthFront, "edt2ChassisLengthFront"},
                {&C::LengthBack, "edt2ChassisLengthBack"},
                {&C::GroundClearance, "edt2GroundClearance"}};
    case 3:
        return {{&C::Length, "edt3ChassisLength"}, {&C::Width, "edt3ChassisWidth"},
                {&C::Height, "edt3ChassisHeight"}, {&C::GroundClearance, "edt3GroundClearance"}};
    default:
        return {};
    }
}

// At least two decimals and at most three, as shown in the form's edits.
const QString kFormat = QStringLiteral("0.00#");

void Face(TCanvas* canvas, std::initializer_list<QPoint> points) { canvas->Polygon(points); }

} // namespace

void cKranChassis::Clear()
{
    Type = -1;
    Color = 0x808080;
    Length = Width = Height = BetweenHeight = BetweenLength = 0;
    CapDriverWidth = LengthFront = LengthBack = GroundClearance = RotationCenterFromBack = 0;
    KeptItems.clear();
}

void cKranChassis::ReadRecord(const QStringList& items)
{
    // A missing or non-integer type becomes -1; an integer outside 0 to 3 is kept as read and has
    // an empty layout.
    if (items.size() < 2 || !TryStrToInt(items[1], Type))
        Type = -1;
    const std::vector<TypeValue> values = TypeValues(Type);
    KeptItems = ::KeptItems(items, !values.empty());
    if (values.empty())
        return;
    try {
        // Item 2 goes to the layout's first field, item 3 to its second, and so on. Items beyond
        // the layout are still converted, so a bad trailing value also stops the reading here.
        for (qsizetype i = 2; i < items.size(); ++i) {
            const double value = RecordValue(items[i]);
            if (size_t(i - 2) < values.size())
                this->*values[size_t(i - 2)].field = value;
        }
    } catch (const EConvertError&) {
        // Fields read before the bad value keep their new values and later ones keep the old. Type
        // is already set, and the BetweenHeight copy below is skipped.
        return;
    }
    // Plain boxes have one height; a record cut short by a bad value keeps the deck as it was.
    if (Type == 1 || Type == 3)
        BetweenHeight = Height;
}

void cKranChassis::FillForm(QObject* form)
{
    if (!IsCraneForm(form))
        return;
    // The rotation centre is written for every type, since it is read from the MN record and not
    // from this one.
    SetFormText(form, "edtRotationCenterFromBack", FormatFloat(kFormat, RotationCenterFromBack));
    SetFormColor(form, "pnlChassisColor", Color);
    SetFormTypeIndex(form, "cboChassisType", Type);
    for (const TypeValue& value : TypeValues(Type))
        SetFormText(form, value.edit, FormatFloat(kFormat, this->*value.field));
}

QString cKranChassis::WriteRecord(QObject* form)
{
    if (!IsCraneForm(form))
        return {};
    try {
        const int type = FormItemIndex(form, "cboChassisType");
        const std::vector<TypeValue> values = TypeValues(type);
        if (values.empty())
            return KeptRecordText(KeptItems);
        QStringList texts;
        for (const TypeValue& value : values)
            texts << DisplayToStorage(FormText(form, value.edit));
        // For example, type 1 with edits 10, 2.5, 3 and 0.4 gives "UW:1,10,2.5,3,0.4;".
        return "UW:" + QString::number(type) + ',' + texts.join(QChar(',')) + ';';
    } catch (const std::exception&) {
        return {};
    }
}

double cKranChassis::FixedSize(double metres, double scale) const
{
    return MetresInUnit(metres, Unit) * scale;
}

void cKranChassis::ComputeOutline(Outline& points, double scale, int ox, int oy, double sine, double cosine) const
{
    if (Type < 0 || Type > 3)
        return;
    // For example, scale 10 with Length 12, Width 2.5, RotationCenterFromBack 3 and origin (100,
    // 200) gives L 120, W 25 and R 30. The front is then at x 10 and the back at 130, the left at
    // 188 and the right at 212.
    const int L = TruncPixel(Length * scale);
    const int W = TruncPixel(Width * scale);
    const int R = TruncPixel(RotationCenterFromBack * scale);
    const int k = TruncPixel(FixedSize(0.4, scale));
    // W / 2 is integer division, so an odd width of 25 px gives a half of 12.
    const double half = W / 2;
    const double front = double(ox) + R - L;
    const double back = double(ox) + R;
    const double left = oy - half;
    const double right = oy + half;

    // Unturned, the front lies toward smaller x, R pixels of body lie behind the origin, and
    // "right" is the larger y.
    std::vector<QPointF> plain{{front, left}, {front, right}, {back, right}, {back, left}};
    if (Type == 0) {
        // Type 0: P4 and P5 are the cab's back wall, BetweenLength behind the front. P6 and P7 are
        // the top of the windscreen slope, k behind the front.
        const double wall = front + TruncPixel(BetweenLength * scale);
        plain.insert(plain.end(), {{wall, right}, {wall, left}, {front + k, right}, {front + k, left}});
    } else if (Type == 2) {
        // Type 2: the cab sits on the right edge, CapDriverWidth wide. P4 to P7 are its front foot
        // and slope top, and P8 to P11 its back foot and slope top, each slope k long.
        const double cab = right - TruncPixel(CapDriverWidth * scale);
        const double cabFront = front + TruncPixel(LengthFront * scale);
        const double cabBack = back - TruncPixel(LengthBack * scale);
        plain.insert(plain.end(), {{cabFront, right},
                                   {cabFront, cab},
                                   {cabFront + k, right},
                                   {cabFront + k, cab},
                                   {cabBack, right},
                                   {cabBack, cab},
                                   {cabBack - k, right},
                                   {cabBack - k, cab}});
    }
    const TPlanTurn turn{double(ox), double(oy), cosine, sine};
    // Turning into a copy and assigning only at the end leaves points untouched if a pixel
    // conversion throws partway.
    Outline turned = points;
    for (size_t i = 0; i < plain.size(); ++i)
        turned[i] = turn.Pixel(plain[i].x(), plain[i].y());
    points = turned;
}

bool cKranChassis::DrawSide(TCanvas* canvas, double scale, double x, double y, double angle)
{
    if (!canvas)
        return true;
    canvas->Brush.SetColor(Color);
    if (Type < 0 || Type > 3)
        return true;
    // A value without a whole pixel ends the body's drawing only; the crane goes on.
    try {
        Outline p{};
        // The origin is truncated to whole pixels before the turn, so the outline and the y line
        // used below can differ by a fraction.
        ComputeOutline(p, scale, TruncPixel(x), TruncPixel(y), SinDeg(angle), CosDeg(angle));
        const int height = TruncPixel(Height * scale);
        const int between = TruncPixel(BetweenHeight * scale);
        const int clearance = TruncPixel(GroundClearance * scale);
        if (Type == 0)
            DrawSideType0(canvas, p, y, height, between, clearance);
        else if (Type == 2)
            DrawSideType2(canvas, p, y, height, between, clearance);
        else
            DrawSideBox(canvas, p, y, height, clearance);
    } catch (const std::exception&) {
    }
    return true;
}

void cKranChassis::DrawSideType0(TCanvas* canvas, const Outline& p, double oy, int height, int between, int clearance)
{
    const int yGC = TruncPixel(oy - clearance);
    const int yBH = TruncPixel(oy - between);
    const int yH = TruncPixel(oy - height);
    // Top of the upright part of the cab front, under the slanted windscreen.
    const int k = TruncPixel(oy - height + 0.6 * (height - clearance));
    // A face is drawn only when its edge runs left to right on screen, which means it faces the
    // viewer. At angle 0 the front edge is vertical and the front face is skipped.
    if (p[0].x() < p[1].x()) {
        Face(canvas, {{p[1].x(), yGC}, {p[1].x(), k}, {p[6].x(), yH}, {p[7].x(), yH}, {p[0].x(), k}, {p[0].x(), yGC}});
        CanvasLine(canvas, {p[0].x(), k}, {p[1].x(), k});
    }
    if (p[2].x() < p[3].x())
        Face(canvas, {{p[2].x(), yBH}, {p[2].x(), yGC}, {p[3].x(), yGC}, {p[3].x(), yBH}});
    if (p[4].x() < p[5].x())
        Face(canvas, {{p[4].x(), yBH}, {p[4].x(), yH}, {p[5].x(), yH}, {p[5].x(), yBH}});
    // The right side is the near side (larger y) when both of its corners lie below their opposite
    // left corners. Its outline follows the low deck, rises at the wall P4 to the roof, and slopes
    // down from P6 to P1 at k.
    if (p[0].y() < p[1].y() && p[3].y() < p[2].y())
        Face(canvas, {{p[1].x(), yGC},
                      {p[2].x(), yGC},
                      {p[2].x(), yBH},
                      {p[4].x(), yBH},
                      {p[4].x(), yH},
                      {p[6].x(), yH},
                      {p[1].x(), k}});
    if (p[1].y() < p[0].y() && p[2].y() < p[3].y())
        Face(canvas, {{p[0].x(), yGC},
                      {p[3].x(), yGC},
                      {p[3].x(), yBH},
                      {p[5].x(), yBH},
                      {p[5].x(), yH},
                      {p[7].x(), yH},
                      {p[0].x(), k}});
}

void cKranChassis::DrawSideBox(TCanvas* canvas, const Outline& p, double oy, int height, int clearance)
{
    // The box face spans the whole projected width. The corner with the greatest y is the nearest;
    // on a tie the later corner wins because of >=.
    int minX = p[0].x();
    int maxX = p[0].x();
    int nearest = 0;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, p[i].x());
        maxX = std::max(maxX, p[i].x());
        if (p[i].y() >= p[nearest].y())
            nearest = i;
    }
    const int yGC = TruncPixel(oy - clearance);
    const int yH = TruncPixel(oy - height);
    Face(canvas, {{minX, yGC}, {minX, yH}, {maxX, yH}, {maxX, yGC}});
    // The corner nearest to the viewer as an edge across the face.
    CanvasLine(canvas, {p[nearest].x(), TruncPixel(oy - clearance - 1)}, {p[nearest].x(), yH});
}

void cKranChassis::DrawSideType2(TCanvas* canvas, const Outline& p, double oy, int height, int between, int clearance)
{
    const int yGC = TruncPixel(oy - clearance);
    const int yBH = TruncPixel(oy - between);
    const int yH = TruncPixel(oy - height);
    if (p[0].x() < p[1].x())
        Face(canvas, {{p[1].x(), yGC}, {p[1].x(), yBH}, {p[0].x(), yBH}, {p[0].x(), yGC}});
    if (p[2].x() < p[3].x())
        Face(canvas, {{p[2].x(), yBH}, {p[2].x(), yGC}, {p[3].x(), yGC}, {p[3].x(), yBH}});
    // P5 lies inward of P4 at the cab's front, so this order matches the P0-before-P1 test for the
    // outer front face.
    if (p[5].x() < p[4].x())
        Face(canvas, {{p[4].x(), yBH}, {p[5].x(), yBH}, {p[7].x(), yH}, {p[6].x(), yH}});
    if (p[8].x() < p[9].x())
        Face(canvas, {{p[8].x(), yBH}, {p[9].x(), yBH}, {p[11].x(), yH}, {p[10].x(), yH}});
    // Seen from the right, the cab side is the body's own right edge, so one outline covers both
    // the deck and the cab.
    if (p[0].y() < p[1].y() && p[3].y() < p[2].y())
        Face(canvas, {{p[1].x(), yGC},
                      {p[2].x(), yGC},
                      {p[2].x(), yBH},
                      {p[8].x(), yBH},
                      {p[10].x(), yH},
                      {p[6].x(), yH},
                      {p[4].x(), yBH},
                      {p[1].x(), yBH}});
    // Seen from the left, the cab stands back at its inner edge, so the deck side and the cab's
    // inner wall (P9, P5, P7, P11) are separate faces.
    if (p[1].y() < p[0].y() && p[2].y() < p[3].y()) {
        Face(canvas, {{p[0].x(), yGC}, {p[3].x(), yGC}, {p[3].x(), yBH}, {p[0].x(), yBH}});
        Face(canvas, {{p[9].x(), yBH}, {p[5].x(), yBH}, {p[7].x(), yH}, {p[11].x(), yH}});
    }
}

bool cKranChassis::DrawTop(TCanvas* canvas, double scale, double x, double y, double angle)
{
    if (!canvas || Type < 0 || Type > 3)
        return true;
    // 360 degrees is treated as 0 before the sine and cosine are taken.
    if (angle == 360)
        angle = 0;
    const double c = CosDeg(angle);
    const double s = SinDeg(angle);
    Outline p{};
    try {
        ComputeOutline(p, scale, TruncPixel(x), TruncPixel(y), s, c);
        canvas->Brush.SetColor(Color);
        canvas->Polygon({p[0], p[1], p[2], p[3]});
        if (Type == 2) {
            // Two lines for each cab foot and slope top, and P5–P9 for the cab's inner edge along
            // its length.
            static const int cabLines[][2] = {{4, 5}, {6, 7}, {8, 9}, {10, 11}, {5, 9}};
            for (const auto& line : cabLines)
                CanvasLine(canvas, p[size_t(line[0])], p[size_t(line[1])]);
            return true;
        }
        if (Type == 0)
            CanvasLine(canvas, p[4], p[5]);
        // The white brush is set for the windscreen drawn below.
        canvas->Brush.SetColor(0xFFFFFF);
    } catch (const std::exception&) {
        return true;
    }
    if (Type != 0)
        return true;
    // The windscreen on its own: without it the body still stands.
    try {
        // The windscreen is rebuilt from the untruncated origin. It is a band that starts h (0.15
        // m, or 0.15 ft for an imperial crane) behind the front edge and runs 0.6 length units
        // deeper, inset h from each side. For example, scale 10 in metres gives h = 1 and a band
        // from front + 1 to front + 7.
        const int L = TruncPixel(Length * scale);
        const int half = TruncPixel(Width * scale) / 2;
        const int R = TruncPixel(RotationCenterFromBack * scale);
        const int h = TruncPixel(FixedSize(0.15, scale));
        const int x1 = TruncPixel(x - (double(L) - R) + h);
        const int x2 = TruncPixel(x - (double(L) - R) + h + 0.6 * scale);
        const int y1 = TruncPixel(y - half + h);
        const int y2 = TruncPixel(y + half - h);
        const TPlanTurn turn{x, y, c, s};
        canvas->Polygon({turn.Pixel(x1, y1), turn.Pixel(x1, y2), turn.Pixel(x2, y2), turn.Pixel(x2, y1)});
    } catch (const std::exception&) {
    }
    return true;
}

int cKranChassis::FrontCentreY(double scale, int x, int y, double angle) const
{
    if (Type < 0 || Type > 3)
        return 0;
    try {
        Outline p{};
        ComputeOutline(p, scale, x, y, SinDeg(angle), CosDeg(angle));
        // The sum is taken in qint64 so that two large pixel coordinates cannot overflow an int
        // before halving.
        return int((qint64(p[0].y()) + p[1].y()) / 2);
    } catch (const std::exception&) {
        return 0;
    }
}
