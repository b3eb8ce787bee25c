#include "carrier/ckransuperstructurecounterweight.h"

#include "controls/truncpixel.h"
#include "geometry/ckranpoly3dtree.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace {

// What an outline point is to the walls. The styles with a rear arc and the rectangle share these
// roles; each style maps them to its own point numbers.
enum TRole : int {
    rRear1, // rear corner on the first side edge
    rFront1, // end of the full-width part on the first side edge
    rChamfer1, // front end of the first chamfer (rFront1 where the style has no chamfers)
    rChamfer2, // front end of the second chamfer (rFront2 likewise)
    rFront2,
    rRear2,
    rStack1Front, // the stack lines, inner edges of the stack columns
    rStack1Rear,
    rStack2Front,
    rStack2Rear,
    rKl, // the rear arc's silhouettes at the slewing centre's depth, not outline points
    rKr,
    kRoleCount = rKl
};

enum TLevel : int { lvBottom, lvTop, lvStackTop };

struct TVertex {
    TRole Role;
    TLevel Level;
};

// When a wall faces the viewer.
enum TCondition : int {
    cStackWall1, // Stacked and rear1.x < front1.x
    cStackWall2, // Stacked and rear2.x > front2.x
    cRearLeft, // the rear arc crosses the centre's depth, rear to the left
    cRearRight, // the same, rear to the right
    cRear, // the rear nearer than the front on both edges, and no rear silhouette face
    cFront,
    cChamfer2, // chamfer2.x > front2.x
    cChamfer1, // front1.x > chamfer1.x
    cSide2, // rear1.x < front1.x
    cSide1, // rear2.x > front2.x
};

// Which front walls a row belongs to: those of stack columns that reach the front edge, or those
// of stack columns that end on the chamfers.
enum TFrontSet : int { fsAll, fsStackToFront, fsStackToChamfer };

struct TFaceRow {
    TCondition When;
    TFrontSet Set;
    std::initializer_list<TVertex> Vertices;
};

constexpr TLevel b = lvBottom, t = lvTop, s = lvStackTop;

// Styles 1, 2, 3 and 5, in the order the walls are added. The rear silhouette faces keep both
// stack steps with the silhouette at the stack top, so a turned view keeps the stack columns'
// height at the silhouette. Styles 1 and 2 have no chamfers: their chamfer ends are the front
// corners, so the chamfer walls are side-on and never added.
constexpr TFaceRow kArcFaces[] = {
    {cStackWall1, fsAll, {{rStack1Rear, t}, {rStack1Rear, s}, {rStack1Front, s}, {rStack1Front, t}}},
    {cStackWall2, fsAll, {{rStack2Front, t}, {rStack2Front, s}, {rStack2Rear, s}, {rStack2Rear, t}}},
    {cRearLeft,
     fsAll,
     {{rKl, b}, {rKl, s}, {rStack1Rear, s}, {rStack1Rear, t}, {rStack2Rear, t}, {rStack2Rear, s}, {rRear2, s},
      {rRear2, b}}},
    {cRearRight,
     fsAll,
     {{rRear1, b}, {rRear1, s}, {rStack1Rear, s}, {rStack1Rear, t}, {rStack2Rear, t}, {rStack2Rear, s}, {rKr, s},
      {rKr, b}}},
    {cRear,
     fsAll,
     {{rRear1, b}, {rRear1, s}, {rStack1Rear, s}, {rStack1Rear, t}, {rStack2Rear, t}, {rStack2Rear, s}, {rRear2, s},
      {rRear2, b}}},
    {cFront,
     fsStackToFront,
     {{rChamfer2, b}, {rChamfer2, s}, {rStack2Front, s}, {rStack2Front, t}, {rStack1Front, t}, {rStack1Front, s},
      {rChamfer1, s}, {rChamfer1, b}}},
    {cChamfer2, fsStackToFront, {{rFront2, b}, {rFront2, s}, {rChamfer2, s}, {rChamfer2, b}}},
    {cChamfer1, fsStackToFront, {{rChamfer1, b}, {rChamfer1, s}, {rFront1, s}, {rFront1, b}}},
    {cFront, fsStackToChamfer, {{rChamfer2, b}, {rChamfer2, t}, {rChamfer1, t}, {rChamfer1, b}}},
    {cChamfer2,
     fsStackToChamfer,
     {{rFront2, b}, {rFront2, s}, {rStack2Front, s}, {rStack2Front, t}, {rChamfer2, t}, {rChamfer2, b}}},
    {cChamfer1,
     fsStackToChamfer,
     {{rChamfer1, b}, {rChamfer1, t}, {rStack1Front, t}, {rStack1Front, s}, {rFront1, s}, {rFront1, b}}},
    {cSide2, fsAll, {{rRear2, b}, {rRear2, s}, {rFront2, s}, {rFront2, b}}},
    {cSide1, fsAll, {{rFront1, b}, {rFront1, s}, {rRear1, s}, {rRear1, b}}},
};

// Style 4, the rectangle: no silhouette and no chamfers.
constexpr TFaceRow kBoxFaces[] = {
    {cStackWall1, fsAll, {{rStack1Rear, t}, {rStack1Rear, s}, {rStack1Front, s}, {rStack1Front, t}}},
    {cSide2, fsAll, {{rRear2, b}, {rRear2, s}, {rFront2, s}, {rFront2, b}}},
    {cStackWall2, fsAll, {{rStack2Front, t}, {rStack2Front, s}, {rStack2Rear, s}, {rStack2Rear, t}}},
    {cSide1, fsAll, {{rRear1, b}, {rRear1, s}, {rFront1, s}, {rFront1, b}}},
    {cFront,
     fsAll,
     {{rFront2, b}, {rFront2, s}, {rStack2Front, s}, {rStack2Front, t}, {rStack1Front, t}, {rStack1Front, s},
      {rFront1, s}, {rFront1, b}}},
    {cRear,
     fsAll,
     {{rRear1, b}, {rRear1, s}, {rStack1Rear, s}, {rStack1Rear, t}, {rStack2Rear, t}, {rStack2Rear, s}, {rRear2, s},
      {rRear2, b}}},
};

struct TStyleFaces {
    std::span<const TFaceRow> Rows;
    int Points[kRoleCount]; // outline point of each role, in the order of TRole
    bool RearArc; // the rear is an arc of Radius1 with its silhouettes
    bool Tapered; // chamfered front: the stack columns may end on the chamfers
};

const TStyleFaces* StyleFaces(int style)
{
    static const TStyleFaces kStyles[] = {
        {kArcFaces, {0, 1, 1, 2, 2, 3, 4, 5, 6, 7}, true, false},
        {kArcFaces, {0, 1, 2, 5, 6, 7, 8, 9, 10, 11}, true, true},
        {kBoxFaces, {0, 1, 1, 2, 2, 3, 5, 4, 7, 6}, false, false},
        {kArcFaces, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true, true},
    };
    switch (style) {
    case 1:
    case 2: return &kStyles[0];
    case 3: return &kStyles[1];
    case 4: return &kStyles[2];
    case 5: return &kStyles[3];
    default: return nullptr;
    }
}

} // namespace

void cKranSuperstructureCounterweight::AddFaces(cPoly3DTree* list, double scale, double ox, double oy, int baseY) const
{
    const TStyleFaces* style = StyleFaces(Style);
    if (!list || !style)
        return;
    // Every level first, and the faces into a list of their own: a value without a pixel throws
    // before anything reaches the painter's list.
    int level[3];
    level[lvBottom] = TruncPixel(baseY - Height2 * scale);
    level[lvTop] = TruncPixel(level[lvBottom] - Height * scale);
    level[lvStackTop] = Stacked ? TruncPixel(level[lvTop] - StackHeight * scale) : level[lvTop];
    const double r1 = style->RearArc ? TruncPixel(Radius1 * scale) : 0;

    const auto point = [&](TRole role) { return Outline[size_t(style->Points[role])]; };
    const QPoint rear1 = point(rRear1), front1 = point(rFront1), chamfer1 = point(rChamfer1);
    const QPoint chamfer2 = point(rChamfer2), front2 = point(rFront2), rear2 = point(rRear2);
    // Unscaled, as typed: the stack columns stand on the front edge only when wider than the
    // chamfers' inset; columns just as wide stand on the chamfers alone.
    const TFrontSet frontSet = !style->Tapered || StackLength > Width2 ? fsStackToFront : fsStackToChamfer;

    std::vector<cPolyNode> faces;
    bool rearSilhouette = false;
    for (const TFaceRow& row : style->Rows) {
        if (row.Set != fsAll && row.Set != frontSet)
            continue;
        bool add = false;
        switch (row.When) {
        case cStackWall1: add = Stacked && rear1.x() < front1.x(); break;
        case cStackWall2: add = Stacked && rear2.x() > front2.x(); break;
        case cRearLeft: add = rear1.y() < oy && oy < rear2.y() && rear1.x() < front1.x(); break;
        case cRearRight: add = rear2.y() < oy && oy < rear1.y() && rear1.x() > front1.x(); break;
        case cRear: add = !rearSilhouette && rear1.y() > front1.y() && rear2.y() > front2.y(); break;
        case cFront: add = front1.y() > rear1.y() && front2.y() > rear2.y(); break;
        case cChamfer2: add = chamfer2.x() > front2.x(); break;
        case cChamfer1: add = front1.x() > chamfer1.x(); break;
        case cSide2: add = rear1.x() < front1.x(); break;
        case cSide1: add = rear2.x() > front2.x(); break;
        }
        if (!add)
            continue;
        if (row.When == cRearLeft || row.When == cRearRight)
            rearSilhouette = true;
        cPolyNode& face = faces.emplace_back(fkCounterweight, Color);
        for (const TVertex& v : row.Vertices) {
            const double y = level[v.Level];
            if (v.Role == rKl)
                face.Add(ox - r1, y, oy);
            else if (v.Role == rKr)
                face.Add(ox + r1, y, oy);
            else
                face.Add(point(v.Role).x(), y, point(v.Role).y());
        }
    }
    for (const cPolyNode& face : faces)
        list->Add(face);
}
