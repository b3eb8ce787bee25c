/*
 * Tests cKranLines, a list of 3D segments each with a colour, a width and a thin flag, drawn on a
 * recording canvas as an elevation (x across, y up) or a plan (x across, z down). The drawing maps
 * a point to pixels with a scale and an origin, then turns it about that origin by the given
 * angle. Expected pixels come from the helpers below, which repeat that formula. Further tests
 * check pen widths, the pen left after drawing, and that segments whose pixel values do not fit
 * are left out.
 */
#include "geometry/ckranlines.h"

#include "app/myutils.h"
#include "controls/trecordingcanvas.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// 20 pixels per unit, origin at pixel (400, 300).
constexpr double Scale = 20, X0 = 400, Y0 = 300;

// The drawing's own rotation of a plan point about the origin, for expected values.
double TurnedX(const cVector3D& p, double angle)
{
    const double c = CosDeg(angle), s = SinDeg(angle);
    const double X = X0 + Scale * p.x, Z = Y0 + Scale * p.z;
    return c * X + s * Z + (1 - c) * X0 - s * Y0;
}

// Equal to Y0 + c(Z - Y0) - s(X - X0); at 90 degrees the point (10, 5, 3) gives 400 - 200 + 0 =
// 100 after the turn.
double TurnedZ(const cVector3D& p, double angle)
{
    const double c = CosDeg(angle), s = SinDeg(angle);
    const double X = X0 + Scale * p.x, Z = Y0 + Scale * p.z;
    return c * Z - s * X + (1 - c) * Y0 + s * X0;
}

// Truncates toward zero, as the canvas values are, so -3.7 gives -3, not -4.
std::vector<int> Ints(double a, double b)
{
    return {int(std::trunc(a)), int(std::trunc(b))};
}

} // namespace

// Even with nothing to draw, the pen is reset to a solid line one pixel wide.
TEST(KranLines, EmptyListDrawsNothingAndLeavesASolidOnePixelPen)
{
    cKranLines lines;
    TRecordingCanvas canvas;
    canvas.Pen.Style = psDot;
    canvas.Pen.Width = 4;
    lines.Draw(&canvas, Scale, X0, Y0, 0, false);
    EXPECT_TRUE(canvas.Calls().empty());
    EXPECT_EQ(canvas.Pen.Style, psSolid);
    EXPECT_EQ(canvas.Pen.Width, 1);
}

// The end (10, 5, 3) gives x 400 + 20*10 = 600, elevation y 300 - 20*5 = 200 and plan y 300 + 20*3
// = 360.
TEST(KranLines, ElevationAndPlanAtZeroDegrees)
{
    cKranLines lines;
    lines.Add(cVector3D(0, 0, 0), cVector3D(10, 5, 3), clRed, 0.1, 0);
    for (bool top : {false, true}) {
        TRecordingCanvas canvas;
        lines.Draw(&canvas, Scale, X0, Y0, 0, top);
        const auto& calls = canvas.Calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].Name, "MoveTo");
        EXPECT_EQ(calls[0].Args, (std::vector<int>{400, 300}));
        EXPECT_EQ(calls[1].Name, "LineTo");
        EXPECT_EQ(calls[1].Args, top ? (std::vector<int>{600, 360}) : (std::vector<int>{600, 200}));
        // Width 0.1 * 20 = 2 pixels.
        EXPECT_EQ(calls[1].Pen, (TPen{clRed, 2, psSolid}));
    }
}

TEST(KranLines, TurnedViewsFollowTheRotationFormula)
{
    const cVector3D a(-2.5, 1.25, 0.75), b(10, 5, 3), c(7.3, 12.1, -1.9);
    cKranLines lines;
    lines.Add(a, b, clBlue, 0.2, 1);
    lines.Add(b, c, clRed, 0.2, 1);
    for (double angle : {90.0, 33.0, -147.5}) {
        TRecordingCanvas elevation, plan;
        lines.Draw(&elevation, Scale, X0, Y0, angle, false);
        lines.Draw(&plan, Scale, X0, Y0, angle, true);
        ASSERT_EQ(elevation.Calls().size(), 4u);
        ASSERT_EQ(plan.Calls().size(), 4u);
        // Each segment starts with its own MoveTo, so b appears twice.
        const cVector3D ends[] = {a, b, b, c};
        for (std::size_t i = 0; i < 4; ++i) {
            const cVector3D& p = ends[i];
            // The elevation's height does not depend on the angle: it stays Y0 - 20y.
            EXPECT_EQ(elevation.Calls()[i].Args, Ints(TurnedX(p, angle), Y0 - Scale * p.y)) << angle << " " << i;
            EXPECT_EQ(plan.Calls()[i].Args, Ints(TurnedX(p, angle), TurnedZ(p, angle))) << angle << " " << i;
        }
    }
    // At 90 degrees the depth takes the length's place: the upper end lies near x 460, and in
    // the plan near (460, 100).
    TRecordingCanvas elevation, plan;
    lines.Draw(&elevation, Scale, X0, Y0, 90, false);
    lines.Draw(&plan, Scale, X0, Y0, 90, true);
    EXPECT_NEAR(elevation.Calls()[1].Args[0], 460, 1);
    EXPECT_EQ(elevation.Calls()[1].Args[1], 200);
    EXPECT_NEAR(plan.Calls()[1].Args[0], 460, 1);
    EXPECT_NEAR(plan.Calls()[1].Args[1], 100, 1);
}

// A width in drawing units, the thin flag, and the expected pen width in pixels.
struct WidthCase {
    double width;
    int thin;
    int pixels;
};

class KranLinesWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(KranLinesWidth, ScaledTruncatedAndBounded)
{
    cKranLines lines;
    lines.Add(cVector3D(0, 0, 0), cVector3D(1, 1, 1), 0x123456, GetParam().width, GetParam().thin);
    TRecordingCanvas canvas;
    lines.Draw(&canvas, Scale, X0, Y0, 0, false);
    EXPECT_EQ(canvas.Calls("LineTo").at(0).Pen.Width, GetParam().pixels);
    // Afterwards one pixel wide, in the last segment's colour.
    EXPECT_EQ(canvas.Pen.Width, 1);
    EXPECT_EQ(canvas.Pen.Color, 0x123456);
}

// The width is scaled by 20 and truncated, then held at no less than 1 pixel for thin = 1 and 2
// for thin = 0: 5.9/20 gives 5.9, so 5; 0.09 gives 1.8, so 1, raised to 2 with thin 0.
INSTANTIATE_TEST_SUITE_P(KranLines, KranLinesWidth,
                         ::testing::Values(WidthCase{0, 1, 1}, WidthCase{0, 0, 2}, WidthCase{5.9 / 20, 1, 5},
                                           WidthCase{0.09, 0, 2}, WidthCase{0.09, 1, 1}, WidthCase{0.5, 0, 10}));

// Only the red segment (width 0.2, so 4 pixels) and the blue one (width 0, thin 0, so 2 pixels)
// have pixel values; coordinates beyond the int range, nan, inf and a width of 1e300 * 20 pixels
// leave their segments out.
TEST(KranLines, SegmentWithoutPixelValuesIsLeftOutAndTheOthersAreDrawn)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    cKranLines lines;
    lines.Add(cVector3D(0, 0, 0), cVector3D(1, 2, 0), clRed, 0.2, 1);
    lines.Add(cVector3D(0, 0, 0), cVector3D(1e300, 0, 0), clLime, 0, 1); // beyond the pixel range
    lines.Add(cVector3D(nan, 0, 0), cVector3D(1, 1, 1), clLime, 0, 1);
    lines.Add(cVector3D(2, 0, 0), cVector3D(3, 1, 0), clBlue, 0, 0);
    lines.Add(cVector3D(0, 0, 0), cVector3D(1, 1, 1), clLime, 1e300, 1); // a width without pixels
    lines.Add(cVector3D(0, inf, inf), cVector3D(1, 1, 1), clLime, 0.3, 1);
    for (bool top : {false, true}) {
        TRecordingCanvas canvas;
        ASSERT_NO_THROW(lines.Draw(&canvas, Scale, X0, Y0, 0, top));
        QStringList drawn;
        for (const TCanvasCall& call : canvas.Calls()) drawn << call.ToString();
        const QStringList expected = top ? QStringList{
            "MoveTo(400,300) pen=0x0000FF/4/0 brush=0xFFFFFF/0 dir=1",
            "LineTo(420,300) pen=0x0000FF/4/0 brush=0xFFFFFF/0 dir=1",
            "MoveTo(440,300) pen=0xFF0000/2/0 brush=0xFFFFFF/0 dir=1",
            "LineTo(460,300) pen=0xFF0000/2/0 brush=0xFFFFFF/0 dir=1",
        } : QStringList{
            "MoveTo(400,300) pen=0x0000FF/4/0 brush=0xFFFFFF/0 dir=1",
            "LineTo(420,260) pen=0x0000FF/4/0 brush=0xFFFFFF/0 dir=1",
            "MoveTo(440,300) pen=0xFF0000/2/0 brush=0xFFFFFF/0 dir=1",
            "LineTo(460,280) pen=0xFF0000/2/0 brush=0xFFFFFF/0 dir=1",
        };
        EXPECT_EQ(drawn.join('\n').toStdString(), expected.join('\n').toStdString()) << (top ? "plan" : "elevation");
        // The last segment was left out; the pen is one pixel wide again all the same, in the
        // colour of the last segment drawn.
        EXPECT_EQ(canvas.Pen.Width, 1);
        // The colour of the last segment drawn, not of the lime segments after it that were left
        // out.
        EXPECT_EQ(canvas.Pen.Color, clBlue);
        EXPECT_EQ(canvas.Pen.Style, psSolid);
    }
}

// After Clear nothing is drawn, not even a pen reset call.
TEST(KranLines, ClearEmptiesTheList)
{
    cKranLines lines;
    lines.Add(cVector3D(0, 0, 0), cVector3D(1, 0, 0), 0, 0, 1);
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
    TRecordingCanvas canvas;
    lines.Draw(&canvas, Scale, X0, Y0, 0, true);
    EXPECT_TRUE(canvas.Calls().empty());
}
