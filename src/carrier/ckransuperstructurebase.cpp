/*
 * Builds and draws the base plate of a building set. ReadRecord and FillForm carry the OWBase
 * values into the fields and the editor's page, and the static WriteRecord builds the record from
 * that page alone. ComputeOutline turns the fields and CabRect into the turned points of Outline.
 * DrawTop fills them as the plan and AddFaces raises them into walls of Height. Both read only
 * what the last ComputeOutline left, so it runs first, after CabRect is set.
 */
#include "carrier/ckransuperstructurebase.h"

#include "app/myutils.h"
#include "controls/tcanvas.h"
#include "controls/truncpixel.h"
#include "crane/formaccess.h"

#include <cstdint>
#include <span>

cKranSuperstructureBase::cKranSuperstructureBase()
{
    // Clear leaves Color alone, so a new plate keeps the member's default colour.
    Clear();
}

void cKranSuperstructureBase::Clear()
{
    Kind = 0;
    PositionX = PositionY = Width = Width2 = Length = Length2 = Height = 0;
    KeptItems.clear();
}

void cKranSuperstructureBase::ReadRecord(const QStringList& items)
{
    if (items.isEmpty() || items[0] != QLatin1String("OWBase"))
        return;
    Kind = RecordCode(items);
    // Whether the code is one of kinds 0 to 3 decides, inside KeptItems, whether the record is
    // kept as read for writing back.
    KeptItems = ::KeptItems(items, Kind >= 0 && Kind <= 3);
    // Values start at item 3 in the order PositionX, PositionY, Width, Length, Height, with kind 2
    // adding Width2 and Length2; this is the order WriteRecord takes the edits. Kind 0 and unknown
    // codes read no values, so the fields keep what they held.
    if (Kind == 1 || Kind == 3)
        ReadRecordValues(items, 3, {&PositionX, &PositionY, &Width, &Length, &Height});
    else if (Kind == 2)
        ReadRecordValues(items, 3, {&PositionX, &PositionY, &Width, &Length, &Height, &Width2, &Length2});
}

void cKranSuperstructureBase::FillForm(QObject* form)
{
    if (!IsCraneForm(form))
        return;
    SetFormStyleIndex(form, "cboBuildingSetBaseStyle", Kind);
    FillFormValues(form, {{"edtBasePositionX", PositionX}, {"edtBasePositionY", PositionY}});
    switch (Kind) {
    case 1:
        FillFormValues(form, {{"edtBase1Height", Height}, {"edtBase1Width", Width}, {"edtBase1Length", Length}});
        break;
    case 2:
        FillFormValues(form, {{"edtBase2Height", Height},
                              {"edtBase2Width", Width},
                              {"edtBase2Length", Length},
                              {"edtBase2Width2", Width2},
                              {"edtBase2Length2", Length2}});
        break;
    case 3:
        FillFormValues(form, {{"edtBase3Height", Height}, {"edtBase3Width", Width}, {"edtBase3Length", Length}});
        break;
    default:
        break;
    }
}

QString cKranSuperstructureBase::WriteRecord(QObject* form)
{
    if (!IsCraneForm(form))
        return {};
    // The picker's index chooses the record, not Kind; an index of -1 or beyond 3 writes nothing.
    switch (FormItemIndex(form, "cboBuildingSetBaseStyle")) {
    case 0:
        return QStringLiteral("OWBase:0;");
    case 1:
        return SubRecordFromForm(form, "OWBase", 1,
                                 {"edtBasePositionX", "edtBasePositionY", "edtBase1Width", "edtBase1Length",
                                  "edtBase1Height"});
    case 2:
        return SubRecordFromForm(form, "OWBase", 2,
                                 {"edtBasePositionX", "edtBasePositionY", "edtBase2Width", "edtBase2Length",
                                  "edtBase2Height", "edtBase2Width2", "edtBase2Length2"});
    case 3:
        return SubRecordFromForm(form, "OWBase", 3,
                                 {"edtBasePositionX", "edtBasePositionY", "edtBase3Width", "edtBase3Length",
                                  "edtBase3Height"});
    default:
        return {};
    }
}

namespace {

// Sums of pixels in doubles (exact for ints), so that one beyond int throws instead of wrapping.
int PixelSum(double a, double b)
{
    return TruncPixel(a + b);
}

int PixelDiff(double a, double b)
{
    return TruncPixel(a - b);
}

} // namespace

void cKranSuperstructureBase::ComputeOutline(double scale, int ox, int oy, double angle)
{
    if (Kind < 1 || Kind > 3)
        return;
    // Every pixel goes through TruncPixel and the points are built in the copy p, so an overflow
    // throws EDrawOverflow before Outline changes.
    const int xs = TruncPixel(PositionX * scale);
    const int ys = TruncPixel(PositionY * scale);
    const int ws = TruncPixel(Width * scale);
    const int ls = TruncPixel(Length * scale);
    // f is the front edge, t side T and b side B, in unturned plan pixels, with y growing toward
    // side B.
    const int f = PixelSum(ox, xs);
    const int t = PixelDiff(oy, ys);
    const int b = PixelSum(t, ws);

    TPartOutline p = Outline;
    int count = 8;
    // The indices of the side-T wall's end, the front wall's ends and the side-B wall's end, which
    // the cab cuts back.
    int sideT = 4, frontT = 5, frontB = 6, sideB = 7;
    // Kind 2 narrows behind its waist by Width2 on each side. Its corners run waist T, front T,
    // front B, waist B, rear B, rear T. Points 6 to 9 copy the front corners as the wall ends the
    // cab may cut back.
    if (Kind == 2) {
        const int w2s = TruncPixel(Width2 * scale);
        const int l2s = TruncPixel(Length2 * scale);
        const int rear = PixelDiff(f, ls);
        const int waist = PixelSum(rear, l2s);
        p[0] = {waist, t};
        p[1] = {f, t};
        p[2] = {f, b};
        p[3] = {waist, b};
        p[4] = {rear, PixelDiff(b, w2s)};
        p[5] = {rear, PixelSum(t, w2s)};
        p[6] = p[7] = p[1];
        p[8] = p[9] = p[2];
        count = 10;
        sideT = 6, frontT = 7, frontB = 8, sideB = 9;
    } else {
        // Kind 3: where the rear circle about the slewing centre meets the sides of a centred
        // plate; the squares need 64 bits.
        const std::int64_t q = std::int64_t(ls) * ls - (std::int64_t(ws / 2) * ws) / 2;
        const int rear = Kind == 3 ? TruncPixel(ox - SafeSqrt(double(q))) : PixelDiff(f, ls);
        p[0] = {rear, t};
        p[1] = {f, t};
        p[2] = {f, b};
        p[3] = {rear, b};
        p[4] = p[5] = p[1];
        p[6] = p[7] = p[2];
    }

    // Walls under the cab stop at its edges; the plan keeps the whole plate.
    if (CabRect.Left < f && f <= CabRect.Right) {
        if (CabRect.Top <= t && t < CabRect.Bottom) {
            p[size_t(sideT)].setX(CabRect.Left);
            p[size_t(frontT)].setY(CabRect.Bottom);
        } else if (CabRect.Top < b && b <= CabRect.Bottom) {
            p[size_t(frontB)].setY(CabRect.Top);
            p[size_t(sideB)].setX(CabRect.Left);
        }
    }

    TurnOutline(p, count, ox, oy, angle);
    Outline = p;
}

bool cKranSuperstructureBase::DrawTop(TCanvas* canvas, double scale, double ox, double oy)
{
    if (!canvas)
        return true;
    canvas->Brush.SetColor(Color);
    canvas->SetArcDirection(AD_COUNTERCLOCKWISE);
    const TPartOutline& p = Outline;
    switch (Kind) {
    case 1:
        // Cab cuts move only points 4 and up, so these first four or six points are the whole
        // plate.
        canvas->Polygon(std::span<const QPoint>(p.data(), 4));
        break;
    case 2:
        canvas->Polygon(std::span<const QPoint>(p.data(), 6));
        break;
    case 3: {
        // The circle's box first: a value without a pixel must not leave a path open.
        const int r = TruncPixel(Length * scale);
        const int left = TruncPixel(ox - r), top = TruncPixel(oy - r);
        const int right = TruncPixel(ox + r), bottom = TruncPixel(oy + r);
        canvas->BeginPath();
        canvas->MoveTo(p[0].x(), p[0].y());
        canvas->ArcTo(left, top, right, bottom, p[0].x(), p[0].y(), p[3].x(), p[3].y());
        canvas->LineTo(p[2].x(), p[2].y());
        canvas->LineTo(p[1].x(), p[1].y());
        canvas->EndPath();
        canvas->StrokeAndFillPath();
        break;
    }
    default:
        break;
    }
    return true;
}

void cKranSuperstructureBase::AddFaces(cPoly3DTree* list, double scale, double ox, double oy, int level)
{
    if (!list || Kind < 1 || Kind > 3)
        return;
    const int m = TruncPixel(Height * scale);
    const TPartOutline& p = Outline;
    const auto wall = [&](int a, int b) { AddWall(list, fkBase, Color, level, p[size_t(a)], p[size_t(b)], m); };
    // Each wall is added only when the direction of its edge in the turned outline shows that
    // side. In kind 2 the side walls end at the waist corners, and each tapered wall has its own
    // test.
    const bool faceB = p[0].x() < p[1].x();
    const bool faceT = p[2].x() < p[3].x();
    const bool faceFront = p[0].y() < p[1].y() && p[3].y() < p[2].y();
    const bool faceRear = p[1].y() < p[0].y() && p[2].y() < p[3].y();

    if (Kind == 2) {
        if (faceB)
            wall(3, 9);
        if (faceT)
            wall(0, 6);
        if (faceFront)
            wall(8, 7);
        if (faceRear)
            wall(5, 4);
        if (p[0].x() < p[5].x())
            wall(0, 5);
        if (p[4].x() < p[3].x())
            wall(4, 3);
        return;
    }

    if (faceB)
        wall(3, 7);
    if (faceT)
        wall(0, 4);
    if (faceFront)
        wall(6, 5);
    if (Kind == 1) {
        if (faceRear)
            wall(0, 3);
        return;
    }

    // The round rear end as one flat face from the circle's outermost point at the slewing
    // centre's depth to the nearer end of the chord.
    const int r = TruncPixel(Length * scale);
    if (p[3].y() > oy && p[0].y() < oy && p[0].x() < p[1].x())
        AddWallFace(list, fkBase, Color, level, {{ox - r, oy, 0}, {ox - r, oy, m}, {p[3], m}, {p[3], 0}});
    else if (p[3].y() < oy && p[0].y() > oy && p[1].x() < p[0].x())
        AddWallFace(list, fkBase, Color, level, {{p[0], 0}, {p[0], m}, {ox + r, oy, m}, {ox + r, oy, 0}});
    else if (faceRear)
        wall(0, 3);
}
