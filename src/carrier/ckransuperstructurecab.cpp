/*
 * Reads, writes and draws the cab of a building set: a box whose roof ends Length2 short of the
 * front, from where the windscreen slopes down to the brow. ComputeOutline stores the turned box
 * and the windscreen's top line in Outline, which DrawTop and AddFaces then read. BoundsRect gives
 * the same box unturned, in the base's TCabRect, so the base can cut back the walls that stand
 * under the cab.
 */
#include "carrier/ckransuperstructurecab.h"

#include "controls/tcanvas.h"
#include "controls/truncpixel.h"
#include "crane/formaccess.h"

#include <span>

cKranSuperstructureCab::cKranSuperstructureCab()
{
    Clear();
}

void cKranSuperstructureCab::Clear()
{
    Style = 0;
    PositionX = PositionY = Width = 0;
    Length1 = Length2 = Height1 = Height2 = 0;
    KeptItems.clear();
}

void cKranSuperstructureCab::ReadRecord(const QStringList& items)
{
    if (items.isEmpty() || items[0] != QLatin1String("OWCab"))
        return;
    Style = RecordCode(items);
    // Only styles 0 and 1 count as known for KeptItems; style 1 reads seven values from item 3, in
    // the order WriteRecord takes its edits.
    KeptItems = ::KeptItems(items, Style == 0 || Style == 1);
    if (Style == 1)
        ReadRecordValues(items, 3, {&PositionX, &PositionY, &Width, &Length1, &Length2, &Height1, &Height2});
}

void cKranSuperstructureCab::FillForm(QObject* form)
{
    if (!IsCraneForm(form))
        return;
    SetFormStyleIndex(form, "cboBuildingSetCabStyle", Style);
    FillFormValues(form, {{"edtCabPositionX", PositionX}, {"edtCabPositionY", PositionY}, {"edtCabWidth", Width}});
    if (Style == 1)
        FillFormValues(form, {{"edtCab1Length1", Length1},
                              {"edtCab1Length2", Length2},
                              {"edtCab1Height1", Height1},
                              {"edtCab1Height2", Height2}});
}

QString cKranSuperstructureCab::WriteRecord(QObject* form)
{
    if (!IsCraneForm(form))
        return {};
    const int style = FormItemIndex(form, "cboBuildingSetCabStyle");
    // With nothing chosen nothing is written; any chosen index writes all seven edits after the
    // style.
    if (style < 0)
        return {};
    return SubRecordFromForm(form, "OWCab", style,
                             {"edtCabPositionX", "edtCabPositionY", "edtCabWidth", "edtCab1Length1", "edtCab1Length2",
                              "edtCab1Height1", "edtCab1Height2"});
}

void cKranSuperstructureCab::ComputeOutline(double scale, int ox, int oy, double angle)
{
    if (Style != 1)
        return;
    const int xs = TruncPixel(PositionX * scale);
    const int ys = TruncPixel(PositionY * scale);
    const int ws = TruncPixel(Width * scale);
    const int l1s = TruncPixel(Length1 * scale);
    const int l2s = TruncPixel(Length2 * scale);
    // Sums in doubles (exact for ints), so that a pixel beyond int throws instead of wrapping.
    const int f = TruncPixel(double(ox) + xs);
    const int t = TruncPixel(double(oy) - ys);
    const int b = TruncPixel(double(oy) + ws - ys);
    // With scale 2, ox 100, PositionX 5, Length1 4 and Length2 1, the front is at 110, the rear at
    // 102 and the windscreen line at 108.
    const int rear = TruncPixel(double(f) - l1s);
    const int slope = TruncPixel(double(f) - l2s);
    // The points are built in a copy, so an overflow leaves Outline as it was. Points 0 to 3 are
    // the box, and 4 and 5 are the windscreen's top edge across the roof.
    TPartOutline p = Outline;
    p[0] = {rear, t};
    p[1] = {f, t};
    p[2] = {f, b};
    p[3] = {rear, b};
    p[4] = {slope, t};
    p[5] = {slope, b};
    TurnOutline(p, 6, ox, oy, angle);
    Outline = p;
}

cKranSuperstructureBase::TCabRect cKranSuperstructureCab::BoundsRect(double scale, int ox, int oy) const
{
    const cKranSuperstructureBase::TCabRect none{-1, -1, -1, -1};
    if (Style != 1)
        return none;
    // A box without pixels cuts nothing back; the cab's own outline fails on the same values.
    try {
        const int xs = TruncPixel(PositionX * scale);
        const int ys = TruncPixel(PositionY * scale);
        const int ws = TruncPixel(Width * scale);
        const int l1s = TruncPixel(Length1 * scale);
        // These are the sums ComputeOutline makes, taken before turning, so they match the base's
        // unturned front and sides.
        return {TruncPixel(double(ox) + xs - l1s), TruncPixel(double(oy) - ys), TruncPixel(double(ox) + xs),
                TruncPixel(double(oy) + ws - ys)};
    } catch (const EDrawOverflow&) {
        return none;
    }
}

bool cKranSuperstructureCab::DrawTop(TCanvas* canvas)
{
    if (!canvas)
        return true;
    canvas->Brush.SetColor(Color);
    // Any other style sets the brush yet draws nothing.
    if (Style == 1) {
        canvas->Polygon(std::span<const QPoint>(Outline.data(), 4));
        canvas->MoveTo(Outline[4].x(), Outline[4].y());
        canvas->LineTo(Outline[5].x(), Outline[5].y());
    }
    return true;
}

void cKranSuperstructureCab::AddFaces(cPoly3DTree* list, double scale, double, double, int level)
{
    if (Style != 1 || !list)
        return;
    // With Height1 3, Height2 1 and scale 10, the roof stands at 30 pixels and the brow at 20.
    const int roof = TruncPixel(Height1 * scale);
    // The brow's height above the level: the roof less the windscreen's drop.
    const int brow = TruncPixel(double(roof) - TruncPixel(Height2 * scale));
    const TPartOutline& p = Outline;
    const auto face = [&](std::initializer_list<TWallVertex> vertices) {
        AddWallFace(list, fkCab, Color, level, vertices);
    };
    // Each side face is a pentagon whose roof runs to the windscreen line and drops to the brow at
    // the front corner. Which sides are added follows from the edge directions of the turned
    // outline.
    if (p[0].x() < p[1].x())
        face({{p[3], 0}, {p[3], roof}, {p[5], roof}, {p[2], brow}, {p[2], 0}});
    if (p[2].x() < p[3].x())
        face({{p[0], 0}, {p[0], roof}, {p[4], roof}, {p[1], brow}, {p[1], 0}});
    // A visible front gets two faces: the wall up to the brow, and the sloped windscreen above it.
    if (p[0].y() < p[1].y() && p[3].y() < p[2].y()) {
        face({{p[2], 0}, {p[2], brow}, {p[1], brow}, {p[1], 0}});
        face({{p[2], brow}, {p[5], roof}, {p[4], roof}, {p[1], brow}});
    }
    if (p[1].y() < p[0].y() && p[2].y() < p[3].y())
        face({{p[0], 0}, {p[0], roof}, {p[3], roof}, {p[3], 0}});
}
