#include "carrier/ckransuperstructuresuspension.h"

#include "controls/tcanvas.h"
#include "controls/truncpixel.h"
#include "crane/formaccess.h"
#include "geometry/ckranpoly3dtree.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace {

using S = cKranSuperstructureSuspension;

constexpr const char* kKey = "OWSuspension";
constexpr const char* kStyle = "cboSuspensionStyle";

// Sums of scaled lengths and of scaled heights, written as sets: bit n - 1 stands for Length n
// (Height n).
enum : unsigned { L1 = 1, L2 = 2, L3 = 4, L4 = 8, L5 = 16, L6 = 32, L7 = 64 };
enum : unsigned { H1 = 1, H2 = 2, H3 = 4, H4 = 8, H5 = 16 };

// A profile height: the sum of one set of heights less the sum of another.
struct THeight {
    unsigned Plus = 0;
    unsigned Minus = 0;
};

// A profile column is a pair of plan points at the same x, one on side T and one on side B: the
// rear end is P0/P3, the front end P1/P2, and column n from 2 on is P(2n)/P(2n + 1).
enum : int { cRear = 0, cFront = 1 };

int PointT(int column) { return column == cRear ? 0 : column == cFront ? 1 : 2 * column; }
int PointB(int column) { return column == cRear ? 3 : column == cFront ? 2 : 2 * column + 1; }

struct TProfilePoint {
    int Column;
    THeight Height;
};

// A face across the frame between two points of the side profile: from one to the other on the
// first side, then back on the other side.
struct TCrossFace {
    int From;
    int To;
    bool SideTFirst;
};

struct TKindProfile {
    // The record's items from item 3 on, as the edits they are written from.
    std::initializer_list<const char*> Edits;
    int Lengths;
    int Heights;
    unsigned FrontEnd; // lengths from the rear end
    std::initializer_list<unsigned> Columns; // columns 2 on, each its lengths from the rear end
    int MarkedColumns; // columns 2 on whose cross line the plan shows: where the top chord bends
    // The side face, the same on both sides, from the rear end along the top chord.
    std::initializer_list<TProfilePoint> Side;
    std::initializer_list<TCrossFace> Front;
    std::initializer_list<TCrossFace> Rear;
};

constexpr TKindProfile kKinds[] = {
    // Kind 1: top chord level to column 2, sloping down to the front; lower edge level to column
    // 4, from where the leg runs down to its foot at column 3.
    {{"edtSuspensionPositionX", "edtSuspensionPositionY", "edtSuspensionWidth", "edtSuspension1Length1",
      "edtSuspension1Length2", "edtSuspension1Length3", "edtSuspension1Length4", "edtSuspension1Height1",
      "edtSuspension1Height2", "edtSuspension1Height3"},
     4,
     3,
     L1 | L2,
     {L1, L3 | L4, L3},
     1,
     {{cRear, {H1 | H2}}, {2, {H1 | H2}}, {cFront, {H3}}, {cFront, {}}, {3, {}}, {4, {H1}}, {cRear, {H1}}},
     {{3, 2, false}, {2, 1, false}},
     {{4, 5, true}, {6, 0, true}}},
    // Kind 2: top chord level to column 4, a step down by h5 to column 3, level to column 2, then
    // sloping to the front; lower edge in two steps down from column 7 to the foot at column 5.
    {{"edtSuspensionPositionX", "edtSuspensionPositionY", "edtSuspensionWidth", "edtSuspension2Length1",
      "edtSuspension2Length2", "edtSuspension2Length3", "edtSuspension2Length4", "edtSuspension2Length5",
      "edtSuspension2Length6", "edtSuspension2Length7", "edtSuspension2Height1", "edtSuspension2Height2",
      "edtSuspension2Height3", "edtSuspension2Height4", "edtSuspension2Height5"},
     7,
     5,
     L4 | L5 | L6 | L7,
     {L1 | L2 | L3, L1 | L2, L1, L4 | L5 | L6, L4 | L5, L4},
     3,
     {{cRear, {H1 | H2 | H3}},
      {4, {H1 | H2 | H3}},
      {3, {H1 | H2 | H3, H5}},
      {2, {H1 | H2 | H3, H5}},
      {cFront, {H4}},
      {cFront, {}},
      {5, {}},
      {6, {H1}},
      {7, {H1 | H2}},
      {cRear, {H1 | H2}}},
     {{5, 4, false}, {4, 3, false}, {2, 1, false}},
     {{6, 7, false}, {7, 8, false}, {9, 0, false}}},
    // Kind 3: top chord level to column 3, sloping down to column 2 and on to the front; lower
    // edge level to column 4, where a vertical leg stands.
    {{"edtSuspensionPositionX", "edtSuspensionPositionY", "edtSuspensionWidth", "edtSuspension3Length1",
      "edtSuspension3Length2", "edtSuspension3Length3", "edtSuspension3Length4", "edtSuspension3Height1",
      "edtSuspension3Height2", "edtSuspension3Height3", "edtSuspension3Height4"},
     4,
     4,
     L3 | L4,
     {L1 | L2, L1, L3},
     2,
     {{cRear, {H1 | H2}},
      {3, {H1 | H2}},
      {2, {H1 | H2, H4}},
      {cFront, {H3}},
      {cFront, {}},
      {4, {}},
      {4, {H2}},
      {cRear, {H2}}},
     {{4, 3, false}, {3, 2, false}, {2, 1, false}},
     {{5, 6, true}, {7, 0, true}}},
};

constexpr size_t kMostProfilePoints = 10;

constexpr bool TableIsSound()
{
    for (const TKindProfile& kind : kKinds) {
        if (kind.Edits.size() != size_t(3 + kind.Lengths + kind.Heights) || kind.Side.size() > kMostProfilePoints
            || 4 + 2 * kind.Columns.size() > TPartOutline().size())
            return false;
        for (const auto& faces : {kind.Front, kind.Rear})
            for (const TCrossFace& f : faces)
                if (size_t(f.From) >= kind.Side.size() || size_t(f.To) >= kind.Side.size())
                    return false;
    }
    return true;
}
static_assert(TableIsSound());

const TKindProfile* Profile(int kind) { return kind >= 1 && kind <= 3 ? &kKinds[kind - 1] : nullptr; }

constexpr double S::* kLengths[] = {&S::Length1, &S::Length2, &S::Length3, &S::Length4,
                                    &S::Length5, &S::Length6, &S::Length7};
constexpr double S::* kHeights[] = {&S::Height1, &S::Height2, &S::Height3, &S::Height4, &S::Height5};

constexpr size_t kMostFields = 15;

// The kind's fields in the order of its record; the slots after them point at `rest`.
std::array<double*, kMostFields> Fields(S& s, const TKindProfile& kind, double* rest)
{
    std::array<double*, kMostFields> fields{};
    fields.fill(rest);
    size_t n = 0;
    for (double* position : {&s.PositionX, &s.PositionY, &s.Width})
        fields[n++] = position;
    for (int i = 0; i < kind.Lengths; ++i)
        fields[n++] = &(s.*kLengths[i]);
    for (int i = 0; i < kind.Heights; ++i)
        fields[n++] = &(s.*kHeights[i]);
    return fields;
}

double Sum(unsigned set, const double* values, int count)
{
    double sum = 0;
    for (int i = 0; i < count; ++i)
        if (set & (1u << i))
            sum += values[i];
    return sum;
}

} // namespace

cKranSuperstructureSuspension::cKranSuperstructureSuspension()
{
    Clear();
}

void cKranSuperstructureSuspension::Clear()
{
    Kind = 0;
    PositionX = PositionY = Width = 0;
    for (double S::* length : kLengths)
        this->*length = 0;
    for (double S::* height : kHeights)
        this->*height = 0;
    Distance = 0;
    KeptItems.clear();
}

void cKranSuperstructureSuspension::ReadRecord(const QStringList& items)
{
    if (items.isEmpty() || items[0] != QLatin1String(kKey))
        return;
    Kind = RecordCode(items);
    const TKindProfile* kind = Profile(Kind);
    KeptItems = ::KeptItems(items, kind || Kind == 0);
    if (!kind)
        return;
    // The shared reader takes a braced list of fixed length: what it reads past the kind's fields
    // goes to the sink, so only its rule of where reading ends matters.
    double sink = 0;
    const auto f = Fields(*this, *kind, &sink);
    ReadRecordValues(items, 3,
                     {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14]});
}

void cKranSuperstructureSuspension::FillForm(QObject* form)
{
    if (!IsCraneForm(form))
        return;
    SetFormStyleIndex(form, kStyle, Kind);
    FillFormValues(form, {{"edtSuspensionPositionX", PositionX},
                          {"edtSuspensionPositionY", PositionY},
                          {"edtSuspensionWidth", Width}});
    const TKindProfile* kind = Profile(Kind);
    if (!kind)
        return;
    const auto fields = Fields(*this, *kind, nullptr);
    for (size_t i = 3; i < kind->Edits.size(); ++i)
        FillFormValues(form, {{kind->Edits.begin()[i], *fields[i]}});
}

QString cKranSuperstructureSuspension::WriteRecord(QObject* form)
{
    if (!IsCraneForm(form))
        return {};
    const int code = FormItemIndex(form, kStyle);
    if (code == 0)
        return SubRecordFromForm(form, kKey, 0, {});
    const TKindProfile* kind = Profile(code);
    return kind ? SubRecordFromForm(form, kKey, code, kind->Edits) : QString();
}

void cKranSuperstructureSuspension::ComputeOutline(double scale, int ox, int oy, double angle)
{
    // Before any pixel, so that the tail-swing radius holds when the outline cannot be drawn;
    // hypot, since the squares of a far position overflow where the distance itself does not.
    const double distance = std::hypot(PositionX, PositionY);
    Distance = std::isfinite(distance) ? distance : 0;

    TPartOutline points{};
    if (const TKindProfile* kind = Profile(Kind)) {
        const auto pixels = [scale](double v) { return double(TruncPixel(v * scale)); };
        double lengths[7] = {};
        for (int i = 0; i < kind->Lengths; ++i)
            lengths[i] = pixels(this->*kLengths[i]);
        // Sums in doubles: each is whole, and one past the int range throws instead of wrapping.
        const double rear = ox - pixels(PositionX);
        const int top = TruncPixel(oy - pixels(PositionY));
        const int bottom = TruncPixel(oy + pixels(Width) - pixels(PositionY));
        const auto at = [&](unsigned set) { return TruncPixel(rear + Sum(set, lengths, kind->Lengths)); };
        const int back = at(0);
        const int front = at(kind->FrontEnd);
        points[0] = {back, top};
        points[1] = {front, top};
        points[2] = {front, bottom};
        points[3] = {back, bottom};
        int n = 4;
        for (const unsigned column : kind->Columns) {
            const int x = at(column);
            points[size_t(n++)] = {x, top};
            points[size_t(n++)] = {x, bottom};
        }
        TurnOutline(points, n, ox, oy, angle);
    }
    Outline = points;
}

bool cKranSuperstructureSuspension::DrawTop(TCanvas* canvas)
{
    if (!canvas)
        return false;
    canvas->Brush.SetColor(Color);
    const TKindProfile* kind = Profile(Kind);
    if (!kind)
        return true;
    canvas->Polygon({Outline[0], Outline[1], Outline[2], Outline[3]});
    for (int column = 2; column < 2 + kind->MarkedColumns; ++column) {
        const QPoint t = Outline[size_t(PointT(column))];
        const QPoint b = Outline[size_t(PointB(column))];
        canvas->MoveTo(t.x(), t.y());
        canvas->LineTo(b.x(), b.y());
    }
    return true;
}

void cKranSuperstructureSuspension::AddFaces(cPoly3DTree* list, double scale, double, double, int level)
{
    const TKindProfile* kind = Profile(Kind);
    if (!list || !kind)
        return;
    // Every screen y first, so that a height without a pixel adds no face at all.
    double heights[5] = {};
    for (int i = 0; i < kind->Heights; ++i)
        heights[i] = TruncPixel(this->*kHeights[i] * scale);
    std::array<int, kMostProfilePoints> ys{};
    size_t n = 0;
    for (const TProfilePoint& p : kind->Side)
        ys[n++] = TruncPixel(level - (Sum(p.Height.Plus, heights, 5) - Sum(p.Height.Minus, heights, 5)));

    const TPartOutline& o = Outline;
    // Profile point i of the side face on the plan point's x and depth.
    const auto vertex = [&](cPolyNode& face, int point, size_t i) {
        face.Add(o[size_t(point)].x(), ys[i], o[size_t(point)].y());
    };
    const auto side = [&](bool sideT) {
        cPolyNode face(fkSuspension, Color);
        size_t i = 0;
        for (const TProfilePoint& p : kind->Side)
            vertex(face, sideT ? PointT(p.Column) : PointB(p.Column), i++);
        list->Add(face);
    };
    const auto across = [&](const TCrossFace& f) {
        const int a = kind->Side.begin()[f.From].Column;
        const int b = kind->Side.begin()[f.To].Column;
        const auto first = f.SideTFirst ? PointT : PointB;
        const auto second = f.SideTFirst ? PointB : PointT;
        cPolyNode face(fkSuspension, Color);
        vertex(face, first(a), size_t(f.From));
        vertex(face, first(b), size_t(f.To));
        vertex(face, second(b), size_t(f.To));
        vertex(face, second(a), size_t(f.From));
        list->Add(face);
    };

    if (o[0].x() < o[1].x())
        side(false);
    if (o[2].x() < o[3].x())
        side(true);
    if (o[0].y() < o[1].y() && o[3].y() < o[2].y())
        for (const TCrossFace& f : kind->Front)
            across(f);
    if (o[1].y() < o[0].y() && o[2].y() < o[3].y())
        for (const TCrossFace& f : kind->Rear)
            across(f);
}
