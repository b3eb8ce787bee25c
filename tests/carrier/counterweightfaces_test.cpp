#include "carrier/ckransuperstructurecounterweight.h"

#include "controls/truncpixel.h"
#include "geometry/ckranpoly3dtree.h"
#include "support/face_list.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kColor = 0x3060A0;

// Scale 10, slewing centre (100, 50), base line 300. Height2 0.5, Height 2 and StackHeight 1 give
// the levels b = 300 - 5 = 295, t = 295 - 20 = 275 and s = 275 - 10 = 265 (275 when not stacked).
// Radius1 5: the rear silhouettes at x = 100 -/+ 50.
constexpr double kScale = 10;
constexpr double kOx = 100;
constexpr int kBaseY = 300;

void SetBlock(cKranSuperstructureCounterweight& w, int style, bool stacked, double stackLength,
              double width2)
{
    w.Style = style;
    w.Color = kColor;
    w.Height2 = 0.5;
    w.Height = 2;
    w.StackHeight = 1;
    w.Radius1 = 5;
    w.Stacked = stacked;
    w.StackLength = stackLength;
    w.Width2 = width2;
}

void SetOutline(cKranSuperstructureCounterweight& w, const std::vector<QPoint>& points)
{
    for (size_t i = 0; i < points.size(); ++i)
        w.Outline[i] = points[i];
}

// Each face's vertices as (x, y, depth) triples; every face must be a counterweight face in its colour.
std::vector<Vertices> Faces(const cPoly3DTree& list) { return PartFaces(list, fkCounterweight, kColor); }

// ---- Outlines, as the turned points of the view (set by hand, so these tests stand apart from
// the outline computation) ----

// Style 1 with Width 2, PositionY 1, Radius1 5, Radius2 3, StackLength 0.5 at angle 0: y0 = 50 - 10
// = 40, y1 = 60, SL = 5. C(R1) = sqrt(2500 - 100) = 48.99, C(R2) = sqrt(900 - 100) = 28.28,
// CS(R1) = sqrt(2500 - 25) = 49.75, CS(R2) = sqrt(900 - 25) = 29.58, each x = trunc(100 - C).
const std::vector<QPoint> kRing0 = {{51, 40}, {71, 40}, {71, 60}, {51, 60},
                                    {70, 45}, {50, 45}, {70, 55}, {50, 55}};
// Its mirror at 180 degrees: x' = 200 - x, depth' = 100 - depth.
const std::vector<QPoint> kRing180 = {{149, 60}, {129, 60}, {129, 40}, {149, 40},
                                      {130, 55}, {150, 55}, {130, 45}, {150, 45}};
// At 90 the rear comes nearest: x' = depth + 50, depth' = 150 - x.
const std::vector<QPoint> kRing90 = {{90, 99}, {90, 79},  {110, 79}, {110, 99},
                                     {95, 80}, {95, 100}, {105, 80}, {105, 100}};
// At 270 the front comes nearest: x' = 150 - depth, depth' = x - 50.
const std::vector<QPoint> kRing270 = {{110, 1},  {110, 21}, {90, 21}, {90, 1},
                                      {105, 20}, {105, 0},  {95, 20}, {95, 0}};
// At 10 degrees (c = 0.98481, s = 0.17365), x' = 100 + dx c + dy s, depth' = 50 + dy c - dx s with
// (dx, dy) from the centre: P0 (-49, -10) -> (50.01, 48.66), P1 (-29, -10) -> (69.70, 45.19),
// P2 (-29, 10) -> (73.18, 64.88), P3 (-49, 10) -> (53.48, 68.36), P4 (-30, -5) -> (69.59, 50.29),
// P5 (-50, -5) -> (49.89, 53.76), P6 (-30, 5) -> (71.32, 60.13), P7 (-50, 5) -> (51.63, 63.61).
const std::vector<QPoint> kRing10 = {{50, 48}, {69, 45}, {73, 64}, {53, 68},
                                     {69, 50}, {49, 53}, {71, 60}, {51, 63}};

// Style 3 with Width 2, Width2 0.5 (W2 5), Length1 and Length2 1, Radius1 5 at angle 0: A = 51,
// A + L1 = 61, F = 71; chamfer ends (71, 45) and (71, 55). The notch ends P3, P4 are not walls.
// StackLength 0.8 (SL 8 >= W2): E = F, CS(R1) = sqrt(2500 - 4) = 49.96, stack x 50.
const std::vector<QPoint> kTaper3 = {{51, 40}, {61, 40}, {71, 45}, {71, 47}, {71, 53}, {71, 55},
                                     {61, 60}, {51, 60}, {71, 48}, {50, 48}, {71, 52}, {50, 52}};
// The same at 270 (x' = 150 - depth, depth' = x - 50).
const std::vector<QPoint> kTaper3At270 = {{110, 1}, {110, 11}, {105, 21}, {103, 21}, {97, 21}, {95, 21},
                                          {90, 11}, {90, 1},   {102, 21}, {102, 0},  {98, 21}, {98, 0}};
// StackLength 0.5 = Width2 (SL 5): E = F, stack lines at depth 45 and 55, at 270 x 105 and 95.
const std::vector<QPoint> kTaper3EqualAt270 = {{110, 1}, {110, 11}, {105, 21}, {103, 21}, {97, 21}, {95, 21},
                                               {90, 11}, {90, 1},   {105, 21}, {105, 0},  {95, 21}, {95, 0}};
// StackLength 0.3 (SL 3 < W2): E = 61 + trunc(3 / 5 x 10) = 67, stack lines at depth 43 and 57,
// CS(R1) = sqrt(2500 - 49) = 49.51 -> x 50; at 270: (107, 17), (107, 0), (93, 17), (93, 0).
const std::vector<QPoint> kTaper3NarrowAt270 = {{110, 1}, {110, 11}, {105, 21}, {103, 21}, {97, 21}, {95, 21},
                                                {90, 11}, {90, 1},   {107, 17}, {107, 0},  {93, 17}, {93, 0}};
// Style 5 of the same block (no notch points): mirrored at 180 with SL 8, and at 270 with SL 5.
const std::vector<QPoint> kTaper5At180 = {{149, 60}, {139, 60}, {129, 55}, {129, 45}, {139, 40},
                                          {149, 40}, {129, 52}, {150, 52}, {129, 48}, {150, 48}};
const std::vector<QPoint> kTaper5EqualAt270 = {{110, 1}, {110, 11}, {105, 21}, {95, 21}, {90, 11},
                                               {90, 1},  {105, 21}, {105, 0},  {95, 21}, {95, 0}};

// Style 4, PositionX 4, Length1 1.5, Width 2.5, PositionY 1.25, StackLength 0.5: rear x 100 - 40 =
// 60, front 75, edges at depth 50 - 12 = 38 and 38 + 25 = 63, stack lines at 43 and 58.
const std::vector<QPoint> kBox0 = {{60, 38}, {75, 38}, {75, 63}, {60, 63},
                                   {60, 43}, {75, 43}, {60, 58}, {75, 58}};
const std::vector<QPoint> kBox90 = {{88, 90}, {88, 75}, {113, 75}, {113, 90},
                                    {93, 90}, {93, 75}, {108, 90}, {108, 75}};
const std::vector<QPoint> kBox180 = {{140, 62}, {125, 62}, {125, 37}, {140, 37},
                                     {140, 57}, {125, 57}, {140, 42}, {125, 42}};
const std::vector<QPoint> kBox270 = {{112, 10}, {112, 25}, {87, 25}, {87, 10},
                                     {107, 10}, {107, 25}, {92, 10}, {92, 25}};

struct FaceCase {
    const char* name;
    std::vector<int> styles; // styles 1 and 2 number their points alike
    bool stacked;
    double stackLength;
    double width2;
    std::vector<QPoint> outline;
    std::vector<Vertices> faces;
    double oy = 50;
};

// Styles 1 and 2 have no chamfers: a Width2 above StackLength changes nothing for them.
const FaceCase kFaceCases[] = {
    // Rear to the left: stack wall 1 (P5 t, P5 s, P4 s, P4 t), the rear with the left silhouette
    // (Kl b, Kl s, P5 s, P5 t, P7 t, P7 s, P3 s, P3 b; Kl at x 50, depth 50), side 2 (P3, P2).
    {"Ring0", {1, 2}, true, 0.5, 1, kRing0,
     {{50, 275, 45, 50, 265, 45, 70, 265, 45, 70, 275, 45},
      {50, 295, 50, 50, 265, 50, 50, 265, 45, 50, 275, 45, 50, 275, 55, 50, 265, 55, 51, 265, 60, 51, 295, 60},
      {51, 295, 60, 51, 265, 60, 71, 265, 60, 71, 295, 60}}},
    // The mirror: stack wall 2 (P6 t, P6 s, P7 s, P7 t), the rear with the right silhouette
    // (P0 b, P0 s, P5 s, P5 t, P7 t, P7 s, Kr s, Kr b; Kr at x 150), side 1 (P1, P0).
    {"Ring180", {1, 2}, true, 0.5, 1, kRing180,
     {{130, 275, 45, 130, 265, 45, 150, 265, 45, 150, 275, 45},
      {149, 295, 60, 149, 265, 60, 150, 265, 55, 150, 275, 55,
       150, 275, 45, 150, 265, 45, 150, 265, 50, 150, 295, 50},
      {129, 295, 60, 129, 265, 60, 149, 265, 60, 149, 295, 60}}},
    // Looking at the rear: the rear face alone; the sides are side-on (equal x).
    {"Ring90", {1, 2}, true, 0.5, 1, kRing90,
     {{90, 295, 99, 90, 265, 99, 95, 265, 100, 95, 275, 100,
       105, 275, 100, 105, 265, 100, 110, 265, 99, 110, 295, 99}}},
    // Looking at the front: P2 b, P2 s, P6 s, P6 t, P4 t, P4 s, P1 s, P1 b.
    {"Ring270", {1, 2}, true, 0.5, 1, kRing270,
     {{90, 295, 21, 90, 265, 21, 95, 265, 20, 95, 275, 20, 105, 275, 20, 105, 265, 20, 110, 265, 21, 110, 295, 21}}},
    // Turned a little: the rear is nearer than the front, but its arc still crosses the centre's
    // depth (48 < 50 < 68), so the silhouette face stands in for the rear face.
    {"Ring10SilhouetteInsteadOfRear", {1, 2}, true, 0.5, 1, kRing10,
     {{49, 275, 53, 49, 265, 53, 69, 265, 50, 69, 275, 50},
      {50, 295, 50, 50, 265, 50, 49, 265, 53, 49, 275, 53, 51, 275, 63, 51, 265, 63, 53, 265, 68, 53, 295, 68},
      {53, 295, 68, 53, 265, 68, 73, 265, 64, 73, 295, 64}}},
    // The rear arc's end at the centre's depth does not cross it (strict), and the rear is not
    // nearer than the front (40 = 40): no rear face at all.
    {"RingRearEndAtCentreDepth", {1}, true, 0.5, 1, kRing0,
     {{50, 275, 45, 50, 265, 45, 70, 265, 45, 70, 275, 45},
      {51, 295, 60, 51, 265, 60, 71, 265, 60, 71, 295, 60}}, 40},
    // Not stacked: s = t = 275, no stack walls, the same vertex lists flat at the top.
    {"RingNotStacked", {1, 2}, false, 0.5, 1, kRing0,
     {{50, 295, 50, 50, 275, 50, 50, 275, 45, 50, 275, 45, 50, 275, 55, 50, 275, 55, 51, 275, 60, 51, 295, 60},
      {51, 295, 60, 51, 275, 60, 71, 275, 60, 71, 295, 60}}},
    {"RingNotStackedFront", {1}, false, 0.5, 1, kRing270,
     {{90, 295, 21, 90, 275, 21, 95, 275, 20, 95, 275, 20, 105, 275, 20, 105, 275, 20, 110, 275, 21, 110, 295, 21}}},

    // Style 3 at 0: stack wall 1 (P9 t, P9 s, P8 s, P8 t), the left silhouette (Kl b, Kl s, P9 s,
    // P9 t, P11 t, P11 s, P7 s, P7 b), chamfer 2 (P6 b, P6 s, P5 s, P5 b: 71 > 61), side 2 (P7, P6).
    {"Taper3At0", {3}, true, 0.8, 0.5, kTaper3,
     {{50, 275, 48, 50, 265, 48, 71, 265, 48, 71, 275, 48},
      {50, 295, 50, 50, 265, 50, 50, 265, 48, 50, 275, 48, 50, 275, 52, 50, 265, 52, 51, 265, 60, 51, 295, 60},
      {61, 295, 60, 61, 265, 60, 71, 265, 55, 71, 295, 55},
      {51, 295, 60, 51, 265, 60, 61, 265, 60, 61, 295, 60}}},
    // The front with the stack columns on the front edge: P5 b, P5 s, P10 s, P10 t, P8 t, P8 s,
    // P2 s, P2 b; the chamfers (P6, P5) and (P2, P1) up to the stack top.
    {"Taper3FrontStackOnFrontEdge", {3}, true, 0.8, 0.5, kTaper3At270,
     {{95, 295, 21, 95, 265, 21, 98, 265, 21, 98, 275, 21, 102, 275, 21, 102, 265, 21, 105, 265, 21, 105, 295, 21},
      {90, 295, 11, 90, 265, 11, 95, 265, 21, 95, 295, 21},
      {105, 295, 21, 105, 265, 21, 110, 265, 11, 110, 295, 11}}},
    // StackLength = Width2: the chamfer set. Front P5 b, P5 t, P2 t, P2 b; chamfer 2 P6 b, P6 s,
    // P10 s, P10 t, P5 t, P5 b; chamfer 1 P2 b, P2 t, P8 t, P8 s, P1 s, P1 b.
    {"Taper3FrontStackAsWideAsChamfer", {3}, true, 0.5, 0.5, kTaper3EqualAt270,
     {{95, 295, 21, 95, 275, 21, 105, 275, 21, 105, 295, 21},
      {90, 295, 11, 90, 265, 11, 95, 265, 21, 95, 275, 21, 95, 275, 21, 95, 295, 21},
      {105, 295, 21, 105, 275, 21, 105, 275, 21, 105, 265, 21, 110, 265, 11, 110, 295, 11}}},
    // Narrower stack columns step down on the chamfers, at the stack lines' ends.
    {"Taper3FrontStackOnChamfer", {3}, true, 0.3, 0.5, kTaper3NarrowAt270,
     {{95, 295, 21, 95, 275, 21, 105, 275, 21, 105, 295, 21},
      {90, 295, 11, 90, 265, 11, 93, 265, 17, 93, 275, 17, 95, 275, 21, 95, 295, 21},
      {105, 295, 21, 105, 275, 21, 107, 275, 17, 107, 265, 17, 110, 265, 11, 110, 295, 11}}},
    // Style 5 at 180: stack wall 2 (P8 t, P8 s, P9 s, P9 t), the right silhouette (P0 b, P0 s, P7 s,
    // P7 t, P9 t, P9 s, Kr s, Kr b), chamfer 1 (P2, P1: 139 > 129), side 1 (P1, P0).
    {"Taper5At180", {5}, true, 0.8, 0.5, kTaper5At180,
     {{129, 275, 48, 129, 265, 48, 150, 265, 48, 150, 275, 48},
      {149, 295, 60, 149, 265, 60, 150, 265, 52, 150, 275, 52,
       150, 275, 48, 150, 265, 48, 150, 265, 50, 150, 295, 50},
      {129, 295, 55, 129, 265, 55, 139, 265, 60, 139, 295, 60},
      {139, 295, 60, 139, 265, 60, 149, 265, 60, 149, 295, 60}}},
    // StackLength = Width2: front P3 b, P3 t, P2 t, P2 b; chamfer 2 P4 b, P4 s, P8 s, P8 t, P3 t,
    // P3 b; chamfer 1 P2 b, P2 t, P6 t, P6 s, P1 s, P1 b. The same block as style 3's.
    {"Taper5FrontStackAsWideAsChamfer", {5}, true, 0.5, 0.5, kTaper5EqualAt270,
     {{95, 295, 21, 95, 275, 21, 105, 275, 21, 105, 295, 21},
      {90, 295, 11, 90, 265, 11, 95, 265, 21, 95, 275, 21, 95, 275, 21, 95, 295, 21},
      {105, 295, 21, 105, 275, 21, 105, 275, 21, 105, 265, 21, 110, 265, 11, 110, 295, 11}}},

    // Style 4 at 0: stack wall 1 (P4 t, P4 s, P5 s, P5 t), then side 2 (P3 b, P3 s, P2 s, P2 b).
    {"Box0", {4}, true, 0.5, 0, kBox0,
     {{60, 275, 43, 60, 265, 43, 75, 265, 43, 75, 275, 43},
      {60, 295, 63, 60, 265, 63, 75, 265, 63, 75, 295, 63}}},
    // The rear: P0 b, P0 s, P4 s, P4 t, P6 t, P6 s, P3 s, P3 b.
    {"Box90", {4}, true, 0.5, 0, kBox90,
     {{88, 295, 90, 88, 265, 90, 93, 265, 90, 93, 275, 90, 108, 275, 90, 108, 265, 90, 113, 265, 90, 113, 295, 90}}},
    // Stack wall 2 (P7 t, P7 s, P6 s, P6 t), then side 1 (P0 b, P0 s, P1 s, P1 b).
    {"Box180", {4}, true, 0.5, 0, kBox180,
     {{125, 275, 42, 125, 265, 42, 140, 265, 42, 140, 275, 42},
      {140, 295, 62, 140, 265, 62, 125, 265, 62, 125, 295, 62}}},
    // The front: P2 b, P2 s, P7 s, P7 t, P5 t, P5 s, P1 s, P1 b.
    {"Box270", {4}, true, 0.5, 0, kBox270,
     {{87, 295, 25, 87, 265, 25, 92, 265, 25, 92, 275, 25, 107, 275, 25, 107, 265, 25, 112, 265, 25, 112, 295, 25}}},
};

const FaceCase& CaseNamed(const std::string& name)
{
    for (const FaceCase& c : kFaceCases)
        if (name == c.name)
            return c;
    throw std::logic_error("no face case " + name);
}

void PrintTo(const FaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class CounterweightFacesTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(CounterweightFacesTest, AddsTheWallsFacingTheViewer)
{
    const FaceCase& c = GetParam();
    for (const int style : c.styles) {
        SCOPED_TRACE("style " + std::to_string(style));
        cKranSuperstructureCounterweight w;
        SetBlock(w, style, c.stacked, c.stackLength, c.width2);
        SetOutline(w, c.outline);
        cPoly3DTree list;
        w.AddFaces(&list, kScale, kOx, c.oy, kBaseY);
        EXPECT_EQ(Faces(list), c.faces);
    }
}

INSTANTIATE_TEST_SUITE_P(Counterweight, CounterweightFacesTest, ::testing::ValuesIn(kFaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CounterweightFaces, StylesWithoutAShapeAddNothing)
{
    for (const int style : {0, 6, 7, -1}) {
        SCOPED_TRACE(style);
        cKranSuperstructureCounterweight w;
        SetBlock(w, style, true, 0.5, 0);
        SetOutline(w, kRing0);
        cPoly3DTree list;
        w.AddFaces(&list, kScale, kOx, 50, kBaseY);
        EXPECT_EQ(list.Count(), 0);
    }
    cKranSuperstructureCounterweight w;
    SetBlock(w, 1, true, 0.5, 0);
    w.AddFaces(nullptr, kScale, kOx, 50, kBaseY); // no list: nothing to do, no crash
}

// A level without a pixel value throws before any face reaches the list, even one (the stack top)
// that only the later faces would use; a face already in the list stays alone.
TEST(CounterweightFaces, ValueWithoutPixelAddsNoFace)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        int style;
        double cKranSuperstructureCounterweight::*field;
        double value;
        int baseY = kBaseY;
    };
    const Case cases[] = {
        {"Height2", 1, &cKranSuperstructureCounterweight::Height2, nan},
        {"Height", 1, &cKranSuperstructureCounterweight::Height, inf},
        {"StackHeight", 1, &cKranSuperstructureCounterweight::StackHeight, 1e300},
        // A height of 2147483000 px has an int value, but the top at -1005 - 2147483000 has not.
        {"TopBeyondInt", 4, &cKranSuperstructureCounterweight::Height, 214748300, -1000},
        {"Radius1", 2, &cKranSuperstructureCounterweight::Radius1, 1e12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cKranSuperstructureCounterweight w;
        SetBlock(w, c.style, true, 0.5, 0);
        SetOutline(w, c.style == 4 ? kBox0 : kRing0);
        w.*c.field = c.value;
        cPoly3DTree list;
        cPolyNode earlier(0, 0x123456);
        earlier.Add(0, 0, 0);
        earlier.Add(1, 0, 0);
        list.Add(earlier);
        EXPECT_THROW(w.AddFaces(&list, kScale, kOx, 50, c.baseY), EDrawOverflow);
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list.Faces[0].Kind, 0);
    }
}

// What a style does not use cannot stop it: no stack top when not stacked, no rear arc in style 4.
TEST(CounterweightFaces, UnusedValuesWithoutPixelAreIgnored)
{
    cKranSuperstructureCounterweight ring;
    SetBlock(ring, 1, false, 0.5, 0);
    SetOutline(ring, kRing0);
    ring.StackHeight = std::numeric_limits<double>::infinity();
    cPoly3DTree ringList;
    ring.AddFaces(&ringList, kScale, kOx, 50, kBaseY);
    EXPECT_EQ(Faces(ringList), CaseNamed("RingNotStacked").faces);

    cKranSuperstructureCounterweight box;
    SetBlock(box, 4, true, 0.5, 0);
    SetOutline(box, kBox0);
    box.Radius1 = std::numeric_limits<double>::infinity();
    cPoly3DTree boxList;
    box.AddFaces(&boxList, kScale, kOx, 50, kBaseY);
    EXPECT_EQ(Faces(boxList), CaseNamed("Box0").faces);
}

} // namespace
