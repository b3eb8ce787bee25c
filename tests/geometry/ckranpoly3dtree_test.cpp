/*
 * Tests cPoly3DTree, a list of polygon faces (cPolyNode) with a kind, a colour and a flag per
 * vertex. Adding a face that crosses an earlier face of another kind in plan (x, z) and overlaps
 * it in height (y) splits both at the crossing x, each half keeping its face's kind and colour.
 * SplitFace and LineYAtX are also tested directly, along with Sort by least depth and Paint onto a
 * recording canvas, which fills each face and outlines it in black.
 */
#include "geometry/ckranpoly3dtree.h"

#include "controls/trecordingcanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Every vertex is added with its flag set.
cPolyNode Face(int kind, int color, std::initializer_list<cVector3D> points)
{
    cPolyNode face(kind, color);
    for (const cVector3D& p : points) face.Add(p, true);
    return face;
}

// A wall standing across the view at depth 10: plan track from (0, 10) to (100, 10).
cPolyNode CrossWall(int kind)
{
    // Height 50 .. 100.
    return Face(kind, 0x0000AA, {{0, 100, 10}, {0, 50, 10}, {100, 50, 10}, {100, 100, 10}});
}

// A wall running into the depth: plan track from (40, 0) to (60, 20), crossing CrossWall at x 50.
cPolyNode DepthWall(int kind, double top = 60, double bottom = 120)
{
    // The default height 60 .. 120 overlaps CrossWall's 50 .. 100; the track reaches depth 10 at x
    // 50.
    return Face(kind, 0x00AA00, {{40, bottom, 0}, {40, top, 0}, {60, top, 20}, {60, bottom, 20}});
}

struct Vertex {
    double x, y, z;
    bool flag;
};

// The count is asserted first so a wrong count stops before vertices are read by index.
void ExpectVertices(const cPolyNode& face, std::initializer_list<Vertex> expected)
{
    ASSERT_EQ(face.Count(), int(expected.size()));
    int i = 0;
    for (const Vertex& v : expected) {
        const cVector3D p = face.GetPoint(i);
        EXPECT_DOUBLE_EQ(p.x, v.x) << "vertex " << i;
        EXPECT_DOUBLE_EQ(p.y, v.y) << "vertex " << i;
        EXPECT_DOUBLE_EQ(p.z, v.z) << "vertex " << i;
        EXPECT_EQ(bool(face.Flags[std::size_t(i)]), v.flag) << "vertex " << i;
        ++i;
    }
}

} // namespace

// The first face lies far off at x 500 and touches neither wall, so it is not split: 1 + 2 + 2 = 5
// faces.
TEST(Poly3DTree, CrossingWallsOfDifferentKindsAreSplitIntoFourHalves)
{
    cPoly3DTree tree;
    tree.Add(Face(3, 0x111111, {{500, 10, 0}, {510, 10, 0}, {510, 20, 0}}));
    tree.Add(CrossWall(0));
    tree.Add(DepthWall(1));
    ASSERT_EQ(tree.Count(), 5);
    EXPECT_EQ(tree.Faces[0].Kind, 3); // the untouched face keeps its place
    // The earlier wall's halves, then the new wall's, each half with its wall's kind and colour.
    const int kinds[] = {3, 0, 0, 1, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tree.Faces[std::size_t(i)].Kind, kinds[i]);
    EXPECT_EQ(tree.Faces[1].Color, 0x0000AA);
    EXPECT_EQ(tree.Faces[4].Color, 0x00AA00);
    // The split example: L = (V0, V1, P, Q), R = (P, V2, V3, Q) with P on the top edge and Q on
    // the closing edge, both at the crossing's depth 10.
    ASSERT_NO_FATAL_FAILURE(ExpectVertices(
        tree.Faces[1], {{0, 100, 10, true}, {0, 50, 10, true}, {50, 50, 10, true}, {50, 100, 10, true}}));
    ASSERT_NO_FATAL_FAILURE(ExpectVertices(
        tree.Faces[2], {{50, 50, 10, true}, {100, 50, 10, true}, {100, 100, 10, true}, {50, 100, 10, true}}));
    // The depth wall's halves meet at x 50, where the crossing depth 10 lies halfway along its 0
    // .. 20 track.
    ASSERT_NO_FATAL_FAILURE(ExpectVertices(
        tree.Faces[3], {{40, 120, 0, true}, {40, 60, 0, true}, {50, 60, 10, true}, {50, 120, 10, true}}));
    ASSERT_NO_FATAL_FAILURE(ExpectVertices(
        tree.Faces[4], {{50, 60, 10, true}, {60, 60, 20, true}, {60, 120, 20, true}, {50, 120, 10, true}}));
}

// Walls of one kind stay whole even though they cross.
TEST(Poly3DTree, SameKindOrTouchingRangesAreNeverSplit)
{
    {
        cPoly3DTree tree;
        tree.Add(CrossWall(2));
        tree.Add(DepthWall(2));
        EXPECT_EQ(tree.Count(), 2);
    }
    {
        // The depth wall spans y 100 .. 160: it only touches the cross wall's bottom at 100.
        cPoly3DTree tree;
        tree.Add(CrossWall(0));
        tree.Add(DepthWall(1, 100, 160));
        EXPECT_EQ(tree.Count(), 2);
        ASSERT_NO_FATAL_FAILURE(ExpectVertices(
            tree.Faces[1],
            {{40, 160, 0, true}, {40, 100, 0, true}, {60, 100, 20, true}, {60, 160, 20, true}}));
    }
}

// The face runs from x 60 to 40, so the right half comes first in its outline and the left half
// starts where the outline comes back across x 50; that vertex is flagged false. New vertices take
// the given depth 7, not the face's 5.
TEST(Poly3DTree, SplitFromTheRightMarksTheReturningCrossing)
{
    const cPolyNode face = Face(0, 0, {{60, 100, 5}, {60, 50, 5}, {40, 50, 5}, {40, 100, 5}});
    cPolyNode left(0, 0), right(0, 0);
    cPoly3DTree::SplitFace(face, left, right, 50, 7);
    ASSERT_NO_FATAL_FAILURE(ExpectVertices(
        left, {{50, 50, 7, false}, {40, 50, 5, true}, {40, 100, 5, true}, {50, 100, 7, true}}));
    ASSERT_NO_FATAL_FAILURE(ExpectVertices(
        right, {{60, 100, 5, true}, {60, 50, 5, true}, {50, 50, 7, true}, {50, 100, 7, true}}));
}

// The vertex at x 50 is not copied: each half gets a crossing point at (50, 100) with the given
// depth 9 in its place.
TEST(Poly3DTree, FirstVertexOnTheLineGoesToNeitherHalf)
{
    const cPolyNode face = Face(0, 0, {{50, 100, 1}, {70, 50, 1}, {30, 50, 1}});
    cPolyNode left(0, 0), right(0, 0);
    cPoly3DTree::SplitFace(face, left, right, 50, 9);
    ASSERT_NO_FATAL_FAILURE(
        ExpectVertices(left, {{50, 100, 9, true}, {50, 50, 9, false}, {30, 50, 1, true}}));
    ASSERT_NO_FATAL_FAILURE(
        ExpectVertices(right, {{50, 100, 9, true}, {70, 50, 1, true}, {50, 50, 9, true}}));
}

// The value at x = 5 on the line through both points: a vertical line (x 3 to 3) gives its first
// y, and so does a slope that overflows.
TEST(Poly3DTree, LineYAtX)
{
    EXPECT_DOUBLE_EQ(cPoly3DTree::LineYAtX(0, 7, 10, 7, 5), 7);
    EXPECT_DOUBLE_EQ(cPoly3DTree::LineYAtX(3, 7, 3, 20, 5), 7);
    EXPECT_NEAR(cPoly3DTree::LineYAtX(0, 0, 10, 20, 5), 10, 1e-9);
    EXPECT_NEAR(cPoly3DTree::LineYAtX(10, 20, 0, 0, 5), 10, 1e-9);
    EXPECT_DOUBLE_EQ(cPoly3DTree::LineYAtX(0, 4, 1e-300, 1e300, 5), 4); // no finite answer
}

// Each face's least depth is its first vertex's, giving 5, 1, 3, 1, 5, 1; ties keep the order
// added, so the colours come out 1, 3, 5, 2, 0, 4.
TEST(Poly3DTree, SortIsAscendingByMinimumDepthAndStable)
{
    cPoly3DTree tree;
    const double depths[] = {5, 1, 3, 1, 5, 1};
    for (int i = 0; i < 6; ++i)
        tree.Add(Face(i % 2, i, {{0, double(i * 10), depths[i]}, {1, double(i * 10), depths[i] + 4}}));
    tree.Sort();
    std::vector<int> order;
    for (const cPolyNode& f : tree.Faces) order.push_back(f.Color);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 5, 2, 0, 4}));
}

// Pixels are x and y truncated toward zero: 10.9 gives 10 and -3.7 gives -3. The pen turns black
// but keeps its width 2, and the brush takes the face's colour.
TEST(Poly3DTree, PaintsEachFaceFilledAndOutlinedInBlack)
{
    cPoly3DTree tree;
    tree.Add(Face(0, 0x0000FF, {{10.9, 20.2, 0}, {-3.7, 20.9, 0}, {5, 30.5, 0}}));
    tree.Add(cPolyNode(1, 0x00FF00)); // no vertices: nothing to paint
    // A face of two points is still painted as a polygon.
    tree.Add(Face(2, 0xFF0000, {{1, 2, 0}, {3, 4, 0}}));
    TRecordingCanvas canvas;
    canvas.Pen.Width = 2;
    canvas.Brush.SetStyle(bsClear);
    canvas.Pen.Color = clRed;
    tree.Paint(&canvas);
    const auto& calls = canvas.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Name, "Polygon");
    EXPECT_EQ(calls[0].Args, (std::vector<int>{10, 20, -3, 20, 5, 30}));
    EXPECT_EQ(calls[0].Brush.Color(), 0x0000FF);
    EXPECT_EQ(calls[0].Pen, (TPen{clBlack, 2, psSolid}));
    EXPECT_EQ(calls[1].Args, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(calls[1].Brush.Color(), 0xFF0000);
}

// Up to 100 points a face is painted; the first face over that stops the painting, so the fourth
// face is not painted either.
TEST(Poly3DTree, AFaceOfMoreThanHundredPointsEndsThePainting)
{
    const auto ring = [](int kind, int n) {
        cPolyNode face(kind, kind);
        for (int i = 0; i < n; ++i) face.Add(i, i % 7, 0);
        return face;
    };
    cPoly3DTree tree;
    tree.Add(ring(0, 4));
    tree.Add(ring(1, 100)); // the most a face may have
    tree.Add(ring(2, 101));
    tree.Add(ring(3, 4));
    TRecordingCanvas canvas;
    tree.Paint(&canvas);
    const auto polygons = canvas.Calls("Polygon");
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].Brush.Color(), 0);
    EXPECT_EQ(polygons[1].Brush.Color(), 1);
    // 100 points, two values each.
    EXPECT_EQ(polygons[1].Args.size(), 200u);
}

// The infinite vertex is dropped and the rest of its face is painted from the other two points.
TEST(Poly3DTree, AVertexWithoutPixelCoordinatesIsLeftOut)
{
    cPoly3DTree tree;
    tree.Add(Face(0, 5, {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}}));
    tree.Add(Face(1, 6, {{7, 7, 0}, {std::numeric_limits<double>::infinity(), 8, 0}, {9, 9, 0}}));
    TRecordingCanvas canvas;
    tree.Paint(&canvas);
    const auto polygons = canvas.Calls("Polygon");
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[1].Args, (std::vector<int>{7, 7, 9, 9}));
}
