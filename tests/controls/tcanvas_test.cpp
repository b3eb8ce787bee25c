/*
 * Tests TCanvas, which draws onto a QImage or through an external QPainter, against the platform's
 * pixel rules. These cover checked truncation of coordinates, colour byte order, lines that leave
 * out their end pixel, arcs that lie on their ellipse's outline, filled ellipses that match the
 * filled path of their full arc, pens, brushes, paths, text, the viewport origin and degenerate
 * inputs. Most tests draw through Render with a callback on a TCanvas and then probe the returned
 * image. The last tests check that TRecordingCanvas logs each drawing call with a snapshot of pen,
 * brush, viewport, arc direction and path state, and that ComputeArc gives the end points and
 * sweep of an arc.
 */
#include "controls/tcanvas.h"
#include "controls/trecordingcanvas.h"

#include "support/image_probe.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <set>
#include <string>

namespace {

// A 40 x 40 circle box around (30, 30): pixels 10 .. 50.
constexpr int L = 10, T = 10, R = 51, B = 51;

} // namespace

// --- Checked truncation ---------------------------------------------------------------------

struct TruncCase {
    // The double handed to TruncPixel.
    double value;
    // The whole pixel it must give.
    int expected;
};

class TruncPixelValues : public ::testing::TestWithParam<TruncCase> {};

TEST_P(TruncPixelValues, TruncatesTowardZero)
{
    // 5.9 gives 5 and -5.9 gives -5, so the value is truncated toward zero, not floored.
    // 2147483647.9 still fits because its fraction is dropped.
    EXPECT_EQ(TruncPixel(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Canvas, TruncPixelValues,
                         ::testing::Values(TruncCase{5.9, 5}, TruncCase{-5.9, -5}, TruncCase{0.0, 0},
                                           TruncCase{-0.4, 0}, TruncCase{2147483647.9, INT_MAX},
                                           TruncCase{-2147483648.9, INT_MIN}));

TEST(TruncPixel, ThrowsForValuesWithoutAWholePixel)
{
    // 2147483648.0 is one past INT_MAX and -2147483649.0 one below INT_MIN. These, the infinities
    // and NaN have no whole pixel in int range, so each must throw EDrawOverflow.
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN(), 2147483648.0, -2147483649.0, 1e300})
        EXPECT_THROW(TruncPixel(v), EDrawOverflow) << v;
}

// --- Pixel probes on the QImage backend: the Windows-to-Qt translation ----------------------------

TEST(CanvasPixels, RedAndBlueAreNotSwapped)
{
    const QImage image = Render(40, 40, [&](TCanvas& canvas) {
        canvas.Pen.Color = clRed; // 0x0000FF: red is the low byte
        canvas.MoveTo(0, 5);
        canvas.LineTo(30, 5);
        canvas.Pen.Style = psClear;
        canvas.Brush.SetColor(clBlue);
        canvas.Rectangle(10, 10, 30, 30);
    });
    // The pen is cleared before the rectangle, so (20, 20) shows only the brush.
    EXPECT_EQ(image.pixelColor(15, 5), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(0, 0, 255));
}

TEST(CanvasPixels, LineChainsAreClosedInEveryDirection)
{
    // Each LineTo leaves out its end pixel. The corners are painted only because the next line
    // starts there, and (2, 2) is painted by the first line.
    const QImage image = Render(20, 20, [&](TCanvas& canvas) {
        canvas.MoveTo(2, 2);
        canvas.LineTo(12, 2);
        canvas.LineTo(12, 12);
        canvas.LineTo(2, 12);
        canvas.LineTo(2, 2);
    });
    for (auto [x, y] : {std::pair{2, 2}, {12, 2}, {12, 12}, {2, 12}, {7, 2}, {12, 7}, {7, 12}, {2, 7}})
        EXPECT_EQ(PixelColor(image, x, y), clBlack) << x << "," << y;
    // The exact bounds show that no line spills past a corner.
    EXPECT_EQ(PaintedBounds(image), QRect(QPoint(2, 2), QPoint(12, 12)));
}

// --- The platform's pixel rules -------------------------------------------------------------

namespace {

// The black pixels of an image, ordered by x, then y.
std::set<std::pair<int, int>> BlackPixels(const QImage& image)
{
    // A set makes count() usable for membership and size() the number of distinct black pixels.
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelColor(image, x, y) == clBlack) pixels.insert({x, y});
    return pixels;
}

} // namespace

struct LineCase {
    // Label used both as the trace text and, with underscores, as the test name.
    const char* direction;
    QPoint to; // from (20, 20)
};

class CanvasLineEnds : public ::testing::TestWithParam<LineCase> {};

// A one-pixel line paints its start pixel, one pixel per step along its longer axis, each on the
// ideal line to half a pixel, and never its end pixel.
TEST_P(CanvasLineEnds, LineAndPolylineLeaveOutTheEndPixel)
{
    const QPoint from(20, 20), to = GetParam().to;
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    // The number of pixels is the length of the longer axis. For "shallow" to (35, 24), dx is 15
    // and dy is 4, so 15 pixels are expected.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (bool polyline : {false, true}) {
        const QImage image = Render(40, 40, [&](TCanvas& canvas) {
            if (polyline) {
                canvas.Polyline({from, to});
            } else {
                canvas.MoveTo(from.x(), from.y());
                canvas.LineTo(to.x(), to.y());
            }
        });
        SCOPED_TRACE(std::string(GetParam().direction) + (polyline ? " polyline" : " line"));
        const auto pixels = BlackPixels(image);
        EXPECT_EQ(int(pixels.size()), steps);
        // A line of no length paints nothing, so its start pixel is expected only when it has a
        // step.
        EXPECT_EQ(pixels.count({from.x(), from.y()}), steps > 0 ? 1u : 0u);
        EXPECT_FALSE(pixels.count({to.x(), to.y()}));
        // Off the ideal line along the shorter axis by half a pixel at most.
        for (auto [x, y] : pixels) {
            // The cross product of the pixel's offset with the direction, divided by the longer
            // axis, is the offset along the shorter axis. For "shallow" at (22, 21) it is |1*15 -
            // 2*4| / 15 = 0.47, within half a pixel.
            const double cross = std::abs(double(y - from.y()) * dx - double(x - from.x()) * dy);
            EXPECT_LE(cross / steps, 0.5) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Canvas, CanvasLineEnds,
                         ::testing::Values(LineCase{"right", {30, 20}}, LineCase{"left", {9, 20}},
                                           LineCase{"up", {20, 8}}, LineCase{"down", {20, 33}},
                                           LineCase{"diagonal", {31, 31}}, LineCase{"diagonal up left", {10, 10}},
                                           LineCase{"shallow", {35, 24}}, LineCase{"steep", {17, 34}},
                                           LineCase{"one step", {21, 20}}, LineCase{"no length", {20, 20}}),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             // Spaces become underscores because gtest parameter names allow only
                             // letters, digits and underscores.
                             std::string name = info.param.direction;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(CanvasPixels, PolylineLeavesOutOnlyItsLastPixel)
{
    const QImage image = Render(20, 20, [&](TCanvas& canvas) {
        canvas.Polyline({QPoint(2, 2), QPoint(12, 2), QPoint(12, 12)});
    });
    ExpectPixels(image, {{2, 2, clBlack}, {12, 2, clBlack}, {12, 11, clBlack}, {12, 12, clWhite}});
    // The first segment paints x 2 .. 11 on row 2, and the second paints (12, 2) .. (12, 11),
    // which makes 20 pixels with (12, 12) left white.
    EXPECT_EQ(BlackPixels(image).size(), 20u);
}

TEST(CanvasPixels, OnePixelPolygonCornerDoesNotOvershootItsVertex)
{
    const QImage image = Render(90, 30, [&](TCanvas& canvas) {
        canvas.Brush.SetColor(clLime);
        canvas.Polygon({QPoint(10, 10), QPoint(70, 14), QPoint(10, 18)});
    });
    // The bounds end exactly at x 70, so the sharp join at (70, 14) does not stick out past its
    // vertex.
    EXPECT_EQ(PaintedBounds(image), QRect(QPoint(10, 10), QPoint(70, 18)));
    ExpectPixels(image, {
        {10, 10, clBlack},
        {70, 14, clBlack}, // the sharp corner ends on its vertex
        {10, 18, clBlack},
        {10, 14, clBlack},
        {30, 14, clLime},
    });
}

// The arcs of the 40 x 40 circle box against its ellipse: every pixel of an arc is a pixel of the
// ellipse's outline, and the arc has every outline pixel of its own angular range.
struct ArcCase {
    const char* name;
    double from, to; // the covered range, counter-clockwise from east in degrees; equal: all
    std::function<void(TCanvas&)> draw;
    // Marks pixels of straight segments drawn along with the arc, which both checks skip. By
    // default there are none.
    std::function<bool(int x, int y)> lines = [](int, int) { return false; }; // straight parts drawn too
};

class CanvasArcOnEllipse : public ::testing::TestWithParam<ArcCase> {};

TEST_P(CanvasArcOnEllipse, ArcLiesOnTheEllipsePixels)
{
    // The full outline of the same box, with a clear brush, is the reference the arc is compared
    // against.
    const QImage ellipse = Render(60, 60, [](TCanvas& canvas) {
        canvas.Brush.SetStyle(bsClear);
        canvas.Ellipse(L, T, R, B);
    });
    // Right and bottom are exclusive, so the box 10 .. 51 paints pixels 10 .. 50.
    ASSERT_EQ(PaintedBounds(ellipse), QRect(QPoint(10, 10), QPoint(50, 50)));
    const auto outline = BlackPixels(ellipse);
    for (auto extreme : {std::pair{10, 30}, {50, 30}, {30, 10}, {30, 50}}) ASSERT_TRUE(outline.count(extreme));
    const auto arc = BlackPixels(Render(60, 60, GetParam().draw));
    // Adding 720 keeps fmod's argument positive. For "half clockwise", (90 - 270 + 720) mod 360
    // gives a span of 180.
    const double span = std::fmod(GetParam().to - GetParam().from + 720, 360);
    const double margin = 1.5; // degrees: pixels at the very ends may go either way
    for (auto [x, y] : outline) {
        // y is flipped because image rows grow downward: (50, 30) gives 0 degrees and (30, 10)
        // gives 90.
        const double angle = std::atan2(30.0 - y, x - 30.0) * 180 / std::numbers::pi;
        const double along = std::fmod(angle - GetParam().from + 720, 360);
        // A span of 0 stands for the whole ellipse, so every outline pixel must be in the arc.
        // Pixels within the margin of either end are not checked.
        if (span == 0 || (along > margin && along < span - margin)) {
            EXPECT_TRUE(arc.count({x, y})) << "missing " << x << "," << y;
        } else if (along > span + margin && along < 360 - margin && !GetParam().lines(x, y)) {
            EXPECT_FALSE(arc.count({x, y})) << "beyond the arc " << x << "," << y;
        }
    }
    // The converse: every pixel the arc paints, apart from its straight parts, is on the outline.
    for (auto [x, y] : arc) {
        if (!GetParam().lines(x, y)) {
            EXPECT_TRUE(outline.count({x, y})) << "off the ellipse " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasArcOnEllipse,
    ::testing::Values(ArcCase{"full", 0, 0, [](TCanvas& c) { c.Arc(L, T, R, B, 60, 30, 60, 30); }},
                      ArcCase{"quarter", 0, 90, [](TCanvas& c) { c.Arc(L, T, R, B, 60, 30, 30, 0); }},
                      ArcCase{"half clockwise", 270, 90,
                              [](TCanvas& c) {
                                  // from north to south through the east
                                  c.SetArcDirection(AD_CLOCKWISE);
                                  // The start ray points north and the end ray south. Going
                                  // clockwise, this covers the east half, which counted
                                  // counter-clockwise runs from 270 to 90.
                                  c.Arc(L, T, R, B, 30, 0, 30, 60);
                              }},
                      ArcCase{"arc to", 0, 180,
                              [](TCanvas& c) {
                                  // The lead-in from (50, 58) runs straight up x = 50 to the arc's
                                  // east start at (50, 30), and the lines predicate exempts it.
                                  c.MoveTo(50, 58);
                                  c.ArcTo(L, T, R, B, 60, 30, 0, 30);
                              },
                              [](int x, int y) { return x == 50 && y > 30; }},
                      // A filled quarter of a pie: from the centre west, the arc, and back.
                      ArcCase{"path quarter", 180, 270,
                              [](TCanvas& c) {
                                  c.Brush.SetColor(clBlue);
                                  c.BeginPath();
                                  c.MoveTo(30, 30);
                                  c.LineTo(10, 30);
                                  // The arc runs counter-clockwise from the west ray to the south
                                  // ray, 180 to 270. Closing the path adds the radius back up x =
                                  // 30 to the centre.
                                  c.ArcTo(L, T, R, B, 0, 30, 30, 60);
                                  c.EndPath();
                                  c.StrokeAndFillPath();
                              },
                              [](int x, int y) { return (y == 30 && x <= 30) || (x == 30 && y >= 30); }}),
    [](const ::testing::TestParamInfo<ArcCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(CanvasPixels, FilledPathOfAFullArcCoversTheFilledEllipse)
{
    // Without a path this draws a filled ellipse. With one it strokes and fills a path that holds
    // one full arc, given by equal rays.
    const auto filled = [](bool path) {
        return Render(60, 60, [&](TCanvas& canvas) {
            canvas.Brush.SetColor(clBlue);
            if (!path) {
                canvas.Ellipse(L, T, R, B);
                return;
            }
            canvas.BeginPath();
            canvas.Arc(L, T, R, B, 30, 0, 30, 0);
            canvas.EndPath();
            canvas.StrokeAndFillPath();
        });
    };
    const QImage ellipse = filled(false);
    EXPECT_EQ(PixelColor(ellipse, 30, 30), clBlue);
    // The two must agree pixel for pixel.
    EXPECT_EQ(filled(true), ellipse);
}

// A filled ellipse, drawn from what its size was filled like before, covers what the filled path of
// the same full arc covers, and its outline is the arc's: at every size, with the box anywhere, also
// left of and above the origin.
TEST(CanvasPixels, FilledEllipsesOfEverySizeAndPlaceCoverTheirFilledArcPath)
{
    const auto filled = [](bool path, int l, int t, int w, int h, TPenStyle pen) {
        return Render(90, 90, [&](TCanvas& canvas) {
            // Moving the origin to (40, 40) lets boxes at negative coordinates such as (-37, 5)
            // still land inside the 90 x 90 image.
            canvas.SetViewportOrgEx(40, 40);
            canvas.Pen.Style = pen;
            // A red pen against a blue brush makes any difference between outline and fill show.
            canvas.Pen.Color = clRed;
            canvas.Brush.SetColor(clBlue);
            if (!path) {
                canvas.Ellipse(l, t, l + w, t + h);
                return;
            }
            canvas.BeginPath();
            // Both rays point at the box corner, so they are equal and the arc is the full
            // ellipse.
            canvas.Arc(l, t, l + w, t + h, l, t, l, t);
            canvas.EndPath();
            canvas.StrokeAndFillPath();
        });
    };
    // This covers widths 1, 4, .. 43 and heights 2, 9, .. 44 at three places. ASSERT stops at the
    // first mismatch and names its box and pen.
    for (const auto& [l, t] : {std::pair{0, 0}, std::pair{-37, 5}, std::pair{3, -29}})
        for (int w = 1; w <= 44; w += 3)
            for (int h = 2; h <= 44; h += 7) {
                // Twice each, the second drawn from what the first left behind.
                for (int again = 0; again < 2; ++again)
                    for (TPenStyle pen : {psClear, psSolid})
                        ASSERT_EQ(filled(false, l, t, w, h, pen), filled(true, l, t, w, h, pen))
                            << "box " << l << "," << t << " " << w << "x" << h << " pen " << pen;
            }
}

TEST(CanvasPixels, WidePensHaveRoundCaps)
{
    const QImage image = Render(60, 40, [&](TCanvas& canvas) {
        // An 8-pixel pen has a cap radius of 4. (43, 23) lies about 4.24 from the end point (40,
        // 20), so a round cap misses it and a square cap would cover it.
        canvas.Pen.Width = 8;
        canvas.MoveTo(20, 20);
        canvas.LineTo(40, 20);
    });
    // The cap reaches beyond the end point, but rounded: not into the square's corner.
    ExpectPixels(image, {
        {42, 20, clBlack},
        {17, 20, clBlack},
        {43, 23, clWhite},
    });
}

TEST(CanvasPixels, CounterClockwiseQuarterArcPaintsTheUpperRightQuadrant)
{
    const QImage image = Render(60, 60, [&](TCanvas& canvas) {
        // Counter-clockwise is the direction before anything sets it.
        EXPECT_EQ(canvas.GetArcDirection(), AD_COUNTERCLOCKWISE);
        canvas.Arc(L, T, R, B, 60, 30, 30, 0); // from the ray east to the ray north
    });
    // 20 * cos 45 is about 14, so (44, 16) sits on the circle half way between east and north.
    EXPECT_TRUE(PaintedNear(image, 44, 16, clBlack)); // 45 degrees up and right
    EXPECT_FALSE(PaintedNear(image, 16, 16, clBlack));
    EXPECT_FALSE(PaintedNear(image, 16, 44, clBlack));
    EXPECT_FALSE(PaintedNear(image, 44, 44, clBlack));
}

TEST(CanvasPixels, ClockwiseArcPaintsTheOtherThreeQuadrants)
{
    const QImage image = Render(60, 60, [&](TCanvas& canvas) {
        // SetArcDirection returns the direction it replaces.
        EXPECT_EQ(canvas.SetArcDirection(AD_CLOCKWISE), AD_COUNTERCLOCKWISE);
        canvas.Arc(L, T, R, B, 60, 30, 30, 0);
        // The direction is state: it holds for later arcs until changed.
        EXPECT_EQ(canvas.GetArcDirection(), AD_CLOCKWISE);
    });
    EXPECT_FALSE(PaintedNear(image, 44, 16, clBlack));
    EXPECT_TRUE(PaintedNear(image, 16, 16, clBlack));
    EXPECT_TRUE(PaintedNear(image, 16, 44, clBlack));
    EXPECT_TRUE(PaintedNear(image, 44, 44, clBlack));
}

TEST(CanvasPixels, ArcOfAWideEllipseStartsWhereTheRayMeetsIt)
{
    // Box 0..100 x 0..40, centre (50, 20). The ray at 45 degrees meets the ellipse at about
    // (68, 2), not at the ellipse's 45-degree parameter (85, 6).
    const QImage image = Render(110, 50, [&](TCanvas& canvas) {
        canvas.Arc(0, 0, 101, 41, 90, -20, 50, -100); // from 45 degrees to straight up
    });
    // (60, 1) lies on the ellipse between the start near (68, 2) and the top at (50, 0).
    EXPECT_TRUE(PaintedNear(image, 60, 1, clBlack));
    EXPECT_FALSE(PaintedNear(image, 85, 6, clBlack, 2));
}

TEST(CanvasPixels, EqualStartAndEndRaysDrawTheWholeEllipse)
{
    const QImage image = Render(60, 60, [&](TCanvas& canvas) {
        // Equal rays give the full ellipse, so all four diagonal points are painted.
        canvas.Arc(L, T, R, B, 60, 30, 60, 30);
    });
    for (auto [x, y] : {std::pair{44, 16}, {16, 16}, {16, 44}, {44, 44}})
        EXPECT_TRUE(PaintedNear(image, x, y, clBlack)) << x << "," << y;
}

TEST(CanvasPixels, ArcToDrawsTheLeadInLineAndEndsAtTheArcEnd)
{
    const QImage image = Render(70, 80, [&](TCanvas& canvas) {
        canvas.MoveTo(50, 75);
        canvas.ArcTo(L, T, R, B, 60, 30, 30, 0);
        // The pen ends on the arc's end point, the north point of the box.
        EXPECT_EQ(canvas.PenPos(), QPoint(30, 10));
        canvas.LineTo(0, 10);
    });
    // The lead-in runs from (50, 75) straight up to the arc's start (50, 30).
    EXPECT_EQ(PixelColor(image, 50, 60), clBlack);
    EXPECT_EQ(PixelColor(image, 50, 40), clBlack);
    EXPECT_TRUE(PaintedNear(image, 44, 16, clBlack));
    EXPECT_EQ(PixelColor(image, 5, 10), clBlack); // the line from the arc's end
}

TEST(CanvasPixels, ReversedEllipseAndRectangleCornersDrawTheSame)
{
    const auto draw = [](bool reversed, bool ellipse) {
        QImage image = WhiteImage(40, 40);
        // The canvas draws straight onto the image, and Flush runs before the image is returned
        // and compared.
        TCanvas canvas(&image);
        canvas.Brush.SetColor(clBlue);
        // Reversed swaps both the x and the y corners.
        const int x1 = reversed ? 30 : 10, x2 = reversed ? 10 : 30;
        const int y1 = reversed ? 35 : 5, y2 = reversed ? 5 : 35;
        if (ellipse)
            canvas.Ellipse(x1, y1, x2, y2);
        else
            canvas.Rectangle(x1, y1, x2, y2);
        canvas.Flush();
        return image;
    };
    for (bool ellipse : {true, false}) {
        const QImage straight = draw(false, ellipse);
        // Reversed corners are normalised, so both images are identical.
        EXPECT_EQ(straight, draw(true, ellipse));
        EXPECT_EQ(PixelColor(straight, 20, 20), clBlue);
    }
    // Right and bottom are exclusive: the outline covers 10 .. 29 and 5 .. 34.
    const QImage rect = draw(true, false);
    ExpectPixels(rect, {
        {10, 5, clBlack},
        {29, 34, clBlack},
        {30, 34, clWhite},
        {29, 35, clWhite},
    });
    // The ellipse keeps the same exclusive extents as the rectangle.
    EXPECT_EQ(PaintedBounds(draw(true, true)), QRect(QPoint(10, 5), QPoint(29, 34)));
}

TEST(CanvasPixels, ClearBrushLeavesTheInsideAndClearPenTheOutline)
{
    const QImage image = Render(40, 20, [&](TCanvas& canvas) {
        canvas.Brush.SetStyle(bsClear);
        canvas.Rectangle(0, 0, 10, 10);
        canvas.Pen.Style = psClear;
        canvas.Brush.SetColor(clRed); // a colour makes the brush solid again
        EXPECT_EQ(canvas.Brush.Style(), bsSolid);
        // The clear pen makes this second rectangle fill only.
        canvas.Rectangle(20, 0, 30, 10);
    });
    EXPECT_EQ(PixelColor(image, 0, 0), clBlack);
    EXPECT_EQ(PixelColor(image, 5, 5), clWhite);
    // Without a pen the fill is one pixel smaller: 20 .. 28.
    ExpectPixels(image, {
        {20, 0, clRed},
        {28, 8, clRed},
        {29, 9, clWhite},
    });
}

TEST(CanvasPixels, PolygonAndPolylineAndFillRect)
{
    const QImage image = Render(60, 40, [&](TCanvas& canvas) {
        canvas.Brush.SetColor(clLime);
        canvas.Polygon({QPoint(2, 2), QPoint(20, 2), QPoint(20, 20), QPoint(2, 20)});
        canvas.Polyline({QPoint(30, 2), QPoint(50, 2), QPoint(50, 20)});
        canvas.Brush.SetColor(clRed);
        canvas.FillRect(30, 25, 40, 30);
        canvas.FillRect(50, 35, 45, 25); // inverted: nothing
    });
    ExpectPixels(image, {
        {10, 10, clLime},
        {2, 10, clBlack},
        {40, 2, clBlack},
        {50, 10, clBlack},
        {40, 10, clWhite}, // a polyline is not closed or filled
        {30, 25, clRed},
        {39, 29, clRed},
        {40, 30, clWhite},
        {47, 30, clWhite},
    });
}

TEST(CanvasPixels, DashedPensLeaveGapsOnlyWhenOnePixelWide)
{
    const QImage image = Render(60, 20, [&](TCanvas& canvas) {
        canvas.Pen.Style = psDash; // 18 on, 6 off
        canvas.MoveTo(0, 2);
        canvas.LineTo(50, 2);
        canvas.Pen.Width = 3;
        canvas.MoveTo(0, 10);
        canvas.LineTo(50, 10);
    });
    // Dashes of 18 on and 6 off put x 20 in the first gap and x 30 in the second dash. The 3-pixel
    // line has no gap at x 20.
    ExpectPixels(image, {
        {10, 2, clBlack},
        {20, 2, clWhite},
        {30, 2, clBlack},
        {20, 10, clBlack},
    });
}

TEST(CanvasPixels, ViewportOriginShiftsEveryCall)
{
    const QImage image = Render(40, 40, [&](TCanvas& canvas) {
        QPoint previous(-1, -1);
        // The old origin is written through the pointer.
        canvas.SetViewportOrgEx(20, 10, &previous);
        EXPECT_EQ(previous, QPoint(0, 0));
        canvas.Brush.SetColor(clRed);
        canvas.Pen.Style = psClear;
        canvas.Rectangle(0, 0, 6, 6);
    });
    // The rectangle at 0 .. 5 lands at 20 .. 25 and 10 .. 15.
    EXPECT_EQ(PixelColor(image, 20, 10), clRed);
    EXPECT_EQ(PixelColor(image, 2, 2), clWhite);
}

TEST(CanvasPixels, PathIsFilledAndOutlinedAsOneClosedFigure)
{
    const QImage image = Render(60, 60, [&](TCanvas& canvas) {
        canvas.Brush.SetColor(clBlue);
        canvas.BeginPath();
        // MoveToEx is used here where other tests call MoveTo.
        canvas.MoveToEx(30, 30);
        canvas.LineTo(50, 30);
        canvas.ArcTo(L, T, R, B, 60, 30, 30, 0);
        EXPECT_TRUE(canvas.EndPath());
        // Nothing is drawn until the path is stroked and filled.
        EXPECT_EQ(PixelColor(image, 40, 30), clWhite);
        EXPECT_TRUE(canvas.StrokeAndFillPath());
        EXPECT_FALSE(canvas.StrokeAndFillPath()); // the path is gone
    });
    ExpectPixels(image, {
        {38, 22, clBlue}, // inside the quarter
        {22, 38, clWhite},
        {40, 30, clBlack},                 // the drawn edge
    });
    EXPECT_TRUE(PaintedNear(image, 30, 20, clBlack));              // the closing edge back to the centre
}

TEST(CanvasPixels, TextSitsByItsTopLeftCornerOnTheBrush)
{
    QImage image = WhiteImage(120, 40);
    QSize extent;
    {
        // The canvas lives in its own block so that its destructor has run before the image is
        // probed.
        TCanvas canvas(&image);
        canvas.Font.Size = 12;
        canvas.Font.Color = clBlue;
        canvas.Brush.SetColor(clYellow);
        extent = canvas.TextExtent("WWW");
        canvas.TextOut(10, 5, "WWW");
        // TextOut moves the pen position right by the text's width.
        EXPECT_EQ(canvas.PenPos(), QPoint(10 + extent.width(), 5));
    }
    ASSERT_GT(extent.width(), 10);
    ASSERT_GT(extent.height(), 8);
    // The painted area is exactly the extent box, with its top-left at (10, 5). The yellow brush
    // fills the whole text cell.
    EXPECT_EQ(PaintedBounds(image), QRect(10, 5, extent.width(), extent.height()));
    bool ink = false;
    // Some blue ink must lie on the cell's middle row.
    for (int x = 10; x < 10 + extent.width(); ++x)
        ink = ink || PixelColor(image, x, 5 + extent.height() / 2) == clBlue;
    EXPECT_TRUE(ink);
}

TEST(CanvasPixels, ExternalPainterKeepsItsOwnStateAndTransform)
{
    QImage image = WhiteImage(40, 40);
    QPainter painter(&image);
    painter.translate(10, 10);
    painter.setPen(QPen(Qt::green, 3));
    {
        // The canvas draws through the caller's painter. Its rectangle at (0, 0) lands at (10, 10)
        // under the painter's translation.
        TCanvas canvas(&painter);
        canvas.Brush.SetColor(clRed);
        canvas.Pen.Style = psClear;
        canvas.Rectangle(0, 0, 5, 5);
    }
    // After the canvas is gone, the painter's pen and transform are as the caller set them.
    EXPECT_EQ(painter.pen(), QPen(Qt::green, 3));
    EXPECT_EQ(painter.transform(), QTransform::fromTranslate(10, 10));
    // The painter is ended before its image is probed.
    painter.end();
    EXPECT_EQ(PixelColor(image, 10, 10), clRed);
    EXPECT_EQ(PixelColor(image, 5, 5), clWhite);
}

TEST(CanvasPixels, HugeCoordinatesStillDrawTheVisiblePart)
{
    const QImage image = Render(40, 40, [&](TCanvas& canvas) {
        // The end points are 4000000000 apart, which no int holds, yet the visible middle must
        // still be painted.
        canvas.MoveTo(-2000000000, 20);
        canvas.LineTo(2000000000, 20);
    });
    EXPECT_EQ(PixelColor(image, 20, 20), clBlack);
}

TEST(CanvasPixels, EmptyImageIsIgnored)
{
    QImage image;
    TCanvas canvas(&image);
    canvas.Rectangle(0, 0, 10, 10);
    canvas.TextOut(0, 0, "x");
    // Drawing on a null image must change nothing and must not fail.
    EXPECT_TRUE(image.isNull());
}

// --- The recorder ---------------------------------------------------------------------------

TEST(RecordingCanvas, LogsCallsWithArgumentsAndState)
{
    TRecordingCanvas canvas;
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 3;
    canvas.MoveTo(1, 2);
    canvas.Pen.Style = psDashDot;
    canvas.LineTo(3, 4);
    canvas.Brush.SetStyle(bsClear);
    canvas.Ellipse(30, 40, 10, 20);
    canvas.SetViewportOrgEx(5, 6);
    canvas.Polygon({QPoint(1, 1), QPoint(2, 2), QPoint(3, 1)});
    canvas.TextOut(7, 8, "abc");

    const auto& calls = canvas.Calls();
    // Setting pen or brush fields is not logged. The six calls are MoveTo, LineTo, Ellipse,
    // SetViewportOrgEx, Polygon and TextOut.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].Name, "MoveTo");
    EXPECT_EQ(calls[0].Args, (std::vector<int>{1, 2}));
    EXPECT_EQ(calls[1].Name, "LineTo");
    EXPECT_EQ(calls[1].PenPos, QPoint(1, 2));
    // The pen is snapshotted at the call, so it includes the style set after MoveTo.
    EXPECT_EQ(calls[1].Pen, (TPen{clRed, 3, psDashDot}));
    EXPECT_EQ(calls[2].Name, "Ellipse");
    EXPECT_EQ(calls[2].Args, (std::vector<int>{30, 40, 10, 20})); // as given, not normalised
    EXPECT_EQ(calls[2].Brush.Style(), bsClear);
    EXPECT_EQ(calls[3].Name, "SetViewportOrgEx");
    // Polygon points are logged as flattened x, y pairs, along with the viewport origin in force
    // at the call.
    EXPECT_EQ(calls[4].Args, (std::vector<int>{1, 1, 2, 2, 3, 1}));
    EXPECT_EQ(calls[4].ViewportOrg, QPoint(5, 6));
    EXPECT_EQ(calls[5].Text, "abc");
    // The string shows the state as it stood at LineTo, before the brush was cleared.
    EXPECT_EQ(calls[1].ToString(), "LineTo(3,4) pen=0x0000FF/3/3 brush=0xFFFFFF/0 dir=1");
    // Calls with a name returns only the calls of that name.
    EXPECT_EQ(canvas.Calls("LineTo").size(), 1u);
}

TEST(RecordingCanvas, ArcDirectionIsPersistentStateInTheLog)
{
    TRecordingCanvas canvas;
    canvas.ArcTo(L, T, R, B, 60, 30, 30, 0);
    EXPECT_EQ(canvas.SetArcDirection(AD_CLOCKWISE), AD_COUNTERCLOCKWISE);
    canvas.Arc(L, T, R, B, 60, 30, 30, 0);
    canvas.Arc(L, T, R, B, 60, 30, 30, 0);
    // A direction outside the two known ones returns 0 and leaves clockwise in force.
    EXPECT_EQ(canvas.SetArcDirection(3), 0); // refused, nothing changes
    canvas.ArcTo(L, T, R, B, 30, 0, 60, 30);

    // Matching is by exact name, so "Arc" does not pick up the ArcTo calls.
    const auto arcs = canvas.Calls("Arc");
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].ArcDirection, AD_CLOCKWISE);
    EXPECT_EQ(arcs[1].ArcDirection, AD_CLOCKWISE);
    const auto arcTos = canvas.Calls("ArcTo");
    ASSERT_EQ(arcTos.size(), 2u);
    EXPECT_EQ(arcTos[0].ArcDirection, AD_COUNTERCLOCKWISE);
    EXPECT_EQ(arcTos[1].ArcDirection, AD_CLOCKWISE);
    EXPECT_EQ(arcTos[1].Args, (std::vector<int>{L, T, R, B, 30, 0, 60, 30}));
    // Clockwise from north to east ends at the east point.
    EXPECT_EQ(canvas.PenPos(), QPoint(50, 30));
}

TEST(RecordingCanvas, PathCallsAreLoggedInsideTheBracket)
{
    TRecordingCanvas canvas;
    canvas.BeginPath();
    canvas.MoveToEx(1, 1);
    canvas.LineTo(5, 1);
    canvas.EndPath();
    canvas.StrokeAndFillPath();
    const auto& calls = canvas.Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].Name, "BeginPath");
    // MoveToEx is logged under the name "MoveTo" and flagged as inside the path bracket.
    EXPECT_TRUE(calls[1].InPath);
    EXPECT_EQ(calls[1].Name, "MoveTo");
    EXPECT_TRUE(calls[2].InPath);
    EXPECT_EQ(calls[4].Name, "StrokeAndFillPath");
    // StrokeAndFillPath comes after EndPath, so it is outside the bracket.
    EXPECT_FALSE(calls[4].InPath);
    canvas.ClearCalls();
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST(ComputeArc, QuarterArcEndPoints)
{
    const TArcGeometry ccw = ComputeArc(L, T, R, B, 60, 30, 30, 0, AD_COUNTERCLOCKWISE);
    EXPECT_EQ(ccw.Start, QPoint(50, 30));
    EXPECT_EQ(ccw.End, QPoint(30, 10));
    EXPECT_DOUBLE_EQ(ccw.SweepAngle, 90);
    // With reversed corners and the clockwise direction, east to north is the long way round, 360
    // - 90 = 270, and it is negative.
    const TArcGeometry cw = ComputeArc(R, B, L, T, 60, 30, 30, 0, AD_CLOCKWISE);
    // The box is normalised, so the reversed corners give the same box.
    EXPECT_DOUBLE_EQ(cw.SweepAngle, -270);
    EXPECT_EQ(cw.Box, ccw.Box);
}
