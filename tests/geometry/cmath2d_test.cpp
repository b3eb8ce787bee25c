/*
 * Table-driven tests pin down the 2D geometry helpers: when SegmentIntersection reports a crossing
 * and where, when PointInTriangle counts a point as strictly inside, how the vector types
 * construct and copy, and how cVector3DList keeps its bounding box and finds crossings between
 * polylines laid in the XZ plane. Both parameter tables give each row a name, and PrintTo makes
 * gtest print that name instead of the raw fields.
 */
#include "geometry/cmath2d.h"
#include "geometry/cvector2d.h"
#include "geometry/cvector3dlist.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Segment 1-2 runs from (x1,y1) to (x2,y2) and segment 3-4 from (x3,y3) to (x4,y4); result is the
// value SegmentIntersection must return.
struct SegmentCase {
    const char* name;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int result;
    double x, y; // the crossing when result is 1
};

void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

class SegmentIntersectionTable : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentIntersectionTable, ResultAndCrossing)
{
    const SegmentCase& c = GetParam();
    // -99 lies outside every row's crossing, so a call that returns 0 but still writes x or y
    // fails the else branch.
    double x = -99, y = -99;
    ASSERT_EQ(SegmentIntersection(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y), c.result);
    if (c.result == 1) {
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    } else {
        EXPECT_EQ(x, -99); // untouched
        EXPECT_EQ(y, -99);
    }
}

// Shared end points never count as a crossing. An end of 3-4 inside 1-2 is decided by the other
// end: (2,0)-(2,-3) against (0,0)-(4,0) gives 1 at (2,0), and the same touch from above gives 0.
// An end of 1-2 lying on 3-4, as at (0,0) or (4,0), does count.
INSTANTIATE_TEST_SUITE_P(
    Table, SegmentIntersectionTable,
    ::testing::Values(
        SegmentCase{"crossing", 0, 0, 4, 4, 0, 4, 4, 0, 1, 2, 2},
        SegmentCase{"crossing swapped", 0, 4, 4, 0, 0, 0, 4, 4, 1, 2, 2},
        SegmentCase{"crossing off centre", 0, 0, 10, 0, 3, -1, 3, 5, 1, 3, 0},
        SegmentCase{"apart", 0, 0, 1, 0, 2, -1, 2, 1, 0, 0, 0},
        SegmentCase{"same side", 0, 0, 4, 0, 1, 1, 3, 2, 0, 0, 0},
        SegmentCase{"shared end point 1=3", 0, 0, 4, 0, 0, 0, 2, 3, 0, 0, 0},
        SegmentCase{"shared end point 2=3", 0, 0, 4, 0, 4, 0, 2, -3, 0, 0, 0},
        SegmentCase{"shared end point 1=4", 0, 0, 4, 0, 2, -3, 0, 0, 0, 0, 0},
        SegmentCase{"shared end point 2=4", 0, 0, 4, 0, 2, 3, 4, 0, 0, 0, 0},
        // an end of 3-4 on the inside of 1-2: on the line counts as the non-negative side
        SegmentCase{"touching, other end negative", 0, 0, 4, 0, 2, 0, 2, -3, 1, 2, 0},
        SegmentCase{"touching, other end positive", 0, 0, 4, 0, 2, 0, 2, 3, 0, 0, 0},
        SegmentCase{"collinear overlapping", 0, 0, 4, 0, 2, 0, 6, 0, 0, 0, 0},
        SegmentCase{"zero length 1-2", 1, 1, 1, 1, 0, 0, 2, 2, 0, 0, 0},
        SegmentCase{"zero length 3-4", 0, 0, 2, 2, 1, 1, 1, 1, 0, 0, 0},
        SegmentCase{"crossing at point 1", 0, 0, 4, 0, 0, 2, 0, -2, 1, 0, 0},
        SegmentCase{"crossing at point 2", 0, 0, 4, 0, 4, -2, 4, 2, 1, 4, 0},
        SegmentCase{"beyond point 2", 0, 0, 4, 0, 5, -2, 5, 2, 0, 0, 0},
        SegmentCase{"before point 1", 0, 0, 4, 0, -1, -2, -1, 2, 0, 0, 0}));

// (px,py) is the point tested against the triangle of the three vertices.
struct TriangleCase {
    const char* name;
    double px, py, x1, y1, x2, y2, x3, y3;
    int result;
};

void PrintTo(const TriangleCase& c, std::ostream* os) { *os << c.name; }

class PointInTriangleTable : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(PointInTriangleTable, StrictlyInside)
{
    const TriangleCase& c = GetParam();
    EXPECT_EQ(PointInTriangle(c.px, c.py, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.result);
}

// Both vertex orders count. A point on an edge or at a vertex gives 0, and so does any point of a
// triangle whose vertices are collinear.
INSTANTIATE_TEST_SUITE_P(
    Table, PointInTriangleTable,
    ::testing::Values(TriangleCase{"centroid counter-clockwise", 2, 1, 0, 0, 6, 0, 0, 3, 1},
                      TriangleCase{"centroid clockwise", 2, 1, 0, 0, 0, 3, 6, 0, 1},
                      TriangleCase{"inside near a vertex", 0.1, 0.1, 0, 0, 6, 0, 0, 3, 1},
                      TriangleCase{"outside", 5, 5, 0, 0, 6, 0, 0, 3, 0},
                      TriangleCase{"on an edge", 3, 0, 0, 0, 6, 0, 0, 3, 0},
                      TriangleCase{"on the slanted edge", 2, 2, 0, 0, 6, 0, 0, 3, 0},
                      TriangleCase{"at a vertex", 6, 0, 0, 0, 6, 0, 0, 3, 0},
                      TriangleCase{"collinear vertices", 1, 1, 0, 0, 1, 1, 2, 2, 0},
                      TriangleCase{"collinear, point off the line", 1, 0, 0, 0, 1, 1, 2, 2, 0}));

TEST(Vectors, ConstructAndSet)
{
    cVector2d p;
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    p.Set(1.5, -2);
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, -2);
    cVector3D q(1, 2, 3);
    cVector3D r;
    // s takes the value of the assignment, so s.z of 3 shows that operator= yields the assigned
    // vector.
    const cVector3D s = (r = q);
    EXPECT_EQ(s.z, 3);
    r.Set(4, 5, 6);
    EXPECT_EQ(q.x, 1); // a copy, not a reference
    EXPECT_EQ(r.y, 5);
}

TEST(Vector3DList, BoundingBoxFollowsTheAddedPoints)
{
    cVector3DList list;
    EXPECT_EQ(list.Count(), 0);
    list.Add(1, 5, -2);
    // Add without a last argument stores the flag true, as the first entry of Flags shows; this
    // call passes false.
    list.Add(3, 0, 4, false);
    EXPECT_EQ(list.Count(), 2);
    // Min and Max take each coordinate's extreme on its own, so the corners (1,0,-2) and (3,5,4)
    // mix values from both points.
    EXPECT_EQ(list.Min.x, 1);
    EXPECT_EQ(list.Min.y, 0);
    EXPECT_EQ(list.Min.z, -2);
    EXPECT_EQ(list.Max.x, 3);
    EXPECT_EQ(list.Max.y, 5);
    EXPECT_EQ(list.Max.z, 4);
    EXPECT_EQ(list.Flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(list.GetPoint(1).z, 4);

    cVector3DList positive; // the first point replaces the zero box
    positive.Add(cVector3D(5, 6, 7), true);
    EXPECT_EQ(positive.Min.x, 5);
    EXPECT_EQ(positive.Max.z, 7);
}

// The four corners of a square at y 0 are added in order without repeating the first, so the side
// from the last corner back to (left, front) is not part of the polyline.
cVector3DList OpenSquare(double left, double front, double size)
{
    cVector3DList list;
    list.Add(left, 0, front);
    list.Add(left + size, 0, front);
    list.Add(left + size, 0, front + size);
    list.Add(left, 0, front + size);
    return list;
}

TEST(Vector3DList, IntersectsInTheXZPlaneWithoutTheClosingSide)
{
    // Intersects ignores y: a runs from (0,0) to (4,4) and b from (0,4) to (4,0) in x and z, and
    // the two diagonals cross at (2,2).
    cVector3DList a;
    a.Add(0, 7, 0);
    a.Add(4, -3, 4);
    cVector3DList b;
    b.Add(0, 1, 4);
    b.Add(4, 2, 0);
    double x = -1, z = -1;
    ASSERT_TRUE(a.Intersects(b, x, z));
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(z, 2, 1e-12);

    // The squares meet only on the left square's closing side, which is not part of the polyline.
    cVector3DList left = OpenSquare(0, 0, 2);
    cVector3DList other;
    // The other polyline goes down x = -1, across z = 0.5 and up x = 1. Only its middle segment
    // reaches x = 0, at (0, 0.5), on the square's missing side. The part on x = 1 stays between
    // the square's sides at z 0 and 2.
    for (const auto& [px, pz] : {std::pair{-1.0, 1.5}, {-1.0, 0.5}, {1.0, 0.5}, {1.0, 1.5}})
        other.Add(px, 0, pz);
    EXPECT_FALSE(left.Intersects(other, x, z));
    EXPECT_FALSE(other.Intersects(left, x, z));
    left.Add(0, 0, 0); // closed by hand, the crossing is seen
    ASSERT_TRUE(left.Intersects(other, x, z));
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(z, 0.5, 1e-12);
    // A single point makes no segment, so it crosses nothing in either direction.
    cVector3DList single;
    single.Add(1, 1, 1);
    EXPECT_FALSE(single.Intersects(left, x, z));
    EXPECT_FALSE(left.Intersects(single, x, z));
}

} // namespace
