#include "crane/ckran.h"

#include "boom/ckranboom.h"
#include "boom/ckranload.h"
#include "carrier/ckranchassis.h"
#include "carrier/ckranoutriggerbase.h"
#include "carrier/ckransuperstructure.h"
#include "carrier/ckranwheelchain.h"
#include "controls/tcanvas.h"
#include "controls/tcolors.h"
#include "controls/trecordingcanvas.h"
#include "geometry/ckranlines.h"
#include "support/image_probe.h"

#include <QFont>
#include <QStringList>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A stroke of the pen as the canvas was asked for it: from the current point to the LineTo point.
struct TStroke {
    int x1, y1, x2, y2;
    bool operator==(const TStroke&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TStroke& s)
{
    return os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

std::vector<TStroke> Strokes(const TRecordingCanvas& canvas, int color, int width = 0)
{
    std::vector<TStroke> strokes;
    for (const TCanvasCall& call : canvas.Calls(QStringLiteral("LineTo")))
        if (call.Pen.Color == color && (width == 0 || call.Pen.Width == width))
            strokes.push_back({call.PenPos.x(), call.PenPos.y(), call.Args[0], call.Args[1]});
    return strokes;
}

// The three strokes of one dimension line: the tick at each end, then the line.
std::vector<TStroke> DimensionStrokes(char orientation, int from, int to, int at)
{
    if (orientation == 'h')
        return {{from, at - 5, from, at + 5}, {to, at - 5, to, at + 5}, {from, at, to, at}};
    return {{at - 5, from, at + 5, from}, {at - 5, to, at + 5, to}, {at, from, at, to}};
}

// The example crane at scale 20 around (500, 400). Every length gives a whole or half pixel count
// (truncated to the whole one), so that no rounding of the decimal input decides a pixel.
class CraneDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        crane.Id = 1;
        cKranChassis& c = *crane.Chassis;
        c.Length = 10;                  // CL 200
        c.RotationCenterFromBack = 3;   // RC 60, so xF = 360
        c.Width = 2.475;                // CW 49, an odd width: CW/2 = 24
        c.Height = 3;                   // CH 60
        c.BetweenHeight = 2;            // CBH 40
        c.BetweenLength = 2.5;          // CBL 50
        c.LengthFront = 1.5;            // CLF 30
        c.LengthBack = 2;               // CLB 40
        c.CapDriverWidth = 0.825;       // CCW 16
        c.GroundClearance = 0.5;        // GC 10
        crane.Boom->Pivot = cVector2d(1, 2.5); // PX 20, PY 50
        cKranSuperstructure& s = *crane.Superstructure;
        s.Kind = 1;
        s.Dim1 = 4;     // S1 80
        s.Dim2 = 3;     // S2 60
        s.Dim3 = 1.5;   // S3 30: yS = 400 - 40 - 1 = 359, yT = 329
        s.Dim4 = 2;     // S4 40
        s.Dim5 = 1;     // S5 20
        s.Dim6 = 2.325; // S6 46
        cKranOutriggerbase& o = *crane.Outriggerbase;
        o.Type = 1;
        o.PreviewSpread = 6.075; // OS 121, an odd spread: OS/2 = 60
        o.Distance1 = 3;         // A1 60
        o.Distance2 = 3.5;       // A2 70
        o.Distance3 = 4;         // A3 80
        o.Distance4 = 4.5;       // A4 90
    }

    cKran crane;
    TRecordingCanvas canvas;
};

enum TView { Front, Side, Top };

struct TDimensionCase {
    TView view;
    int highlight;
    char orientation; // 0: no dimension line in this view
    int from, to, at;
};

std::ostream& operator<<(std::ostream& os, const TDimensionCase& c)
{
    return os << "view " << int(c.view) << " highlight " << c.highlight;
}

class CraneDimensionLines : public CraneDrawing, public ::testing::WithParamInterface<TDimensionCase> {};

TEST_P(CraneDimensionLines, MarkTheDimensionOfTheHighlightInRed)
{
    const TDimensionCase& c = GetParam();
    if (c.view == Top)
        crane.DrawTopDimensions(&canvas, 20, 500, 400, c.highlight, 0);
    else
        crane.DrawSideDimensions(&canvas, 20, 500, 400, c.highlight, c.view == Front ? 0 : 90);

    const std::vector<TStroke> red = Strokes(canvas, clRed);
    if (c.orientation == 0) {
        EXPECT_TRUE(red.empty());
    } else {
        EXPECT_EQ(red, DimensionStrokes(c.orientation, c.from, c.to, c.at));
        for (const TCanvasCall& call : canvas.Calls(QStringLiteral("LineTo"))) {
            if (call.Pen.Color == clRed) {
                EXPECT_EQ(call.Pen.Width, 2);
            }
        }
    }
    // The overlay leaves a thin black pen behind.
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Pen.Width, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRow, CraneDimensionLines,
    ::testing::Values(
        // Elevation at 0: xF = 360, yS = 359, yT = 329.
        TDimensionCase{Front, 3, 'h', 500, 560, 415}, TDimensionCase{Front, 4, 'v', 350, 400, 345},
        TDimensionCase{Front, 5, 'h', 500, 480, 314}, TDimensionCase{Front, 10, 'h', 360, 560, 415},
        TDimensionCase{Front, 12, 'v', 340, 400, 345}, TDimensionCase{Front, 13, 'v', 360, 400, 575},
        TDimensionCase{Front, 14, 'h', 360, 410, 325}, TDimensionCase{Front, 15, 'v', 390, 400, 345},
        TDimensionCase{Front, 20, 'h', 480, 560, 314}, TDimensionCase{Front, 21, 'h', 480, 540, 314},
        TDimensionCase{Front, 22, 'v', 359, 329, 575}, TDimensionCase{Front, 25, 'h', 480, 500, 314},
        TDimensionCase{Front, 36, 'h', 360, 390, 314}, TDimensionCase{Front, 37, 'h', 520, 560, 314},
        TDimensionCase{Front, 39, 'h', 460, 540, 314}, TDimensionCase{Front, 40, 'v', 359, 299, 575},
        TDimensionCase{Front, 41, 'h', 460, 500, 314}, TDimensionCase{Front, 6, 0, 0, 0, 0},
        TDimensionCase{Front, 11, 0, 0, 0, 0}, TDimensionCase{Front, 0, 0, 0, 0, 0},
        TDimensionCase{Front, 99, 0, 0, 0, 0},
        // Elevation at 90: OS/2 = 60, CW/2 = 24.
        TDimensionCase{Side, 6, 'h', 440, 560, 415}, TDimensionCase{Side, 11, 'h', 476, 524, 415},
        TDimensionCase{Side, 12, 'v', 340, 400, 425}, TDimensionCase{Side, 13, 'v', 360, 400, 575},
        TDimensionCase{Side, 15, 'v', 390, 400, 425}, TDimensionCase{Side, 22, 'v', 359, 329, 575},
        TDimensionCase{Side, 38, 'h', 476, 492, 314}, TDimensionCase{Side, 10, 0, 0, 0, 0},
        TDimensionCase{Side, 3, 0, 0, 0, 0},
        // Plan.
        TDimensionCase{Top, 3, 'h', 500, 560, 475}, TDimensionCase{Top, 6, 'v', 460, 340, 575},
        TDimensionCase{Top, 10, 'h', 360, 560, 475}, TDimensionCase{Top, 11, 'v', 424, 376, 345},
        TDimensionCase{Top, 20, 'h', 480, 560, 475}, TDimensionCase{Top, 21, 'h', 480, 540, 325},
        TDimensionCase{Top, 23, 'v', 376, 416, 575}, TDimensionCase{Top, 24, 'v', 376, 422, 575},
        TDimensionCase{Top, 25, 'h', 480, 500, 325}, TDimensionCase{Top, 30, 'h', 500, 410, 325},
        TDimensionCase{Top, 31, 'h', 500, 580, 325}, TDimensionCase{Top, 32, 'h', 500, 430, 475},
        TDimensionCase{Top, 33, 'h', 500, 560, 475}, TDimensionCase{Top, 34, 'h', 500, 440, 475},
        TDimensionCase{Top, 35, 'h', 500, 570, 475}, TDimensionCase{Top, 42, 'v', 376, 424, 575},
        TDimensionCase{Top, 12, 0, 0, 0, 0}, TDimensionCase{Top, 2, 0, 0, 0, 0}));

TEST_F(CraneDrawing, HighlightMinusOneDrawsNoOverlay)
{
    crane.DrawSideDimensions(&canvas, 20, 500, 400, -1, 0);
    crane.DrawSideDimensions(&canvas, 20, 500, 400, -1, 90);
    crane.DrawTopDimensions(&canvas, 20, 500, 400, -1, 0);
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(CraneDrawing, HighlightZeroDrawsTheAxisAndInTheFrontThePivotMark)
{
    // Axis from oy - 2·CH to oy + CH; pivot at (500 - 20, 400 - 50), radius 2, strokes of 4.
    const std::vector<TStroke> axis = {{500, 280, 500, 460}};
    crane.DrawSideDimensions(&canvas, 20, 500, 400, 0, 0);
    EXPECT_EQ(Strokes(canvas, clGray), axis);
    for (const TCanvasCall& call : canvas.Calls(QStringLiteral("LineTo"))) {
        if (call.Pen.Color == clGray) {
            EXPECT_EQ(call.Pen.Style, psDashDot);
        }
    }
    const std::vector<TCanvasCall> ellipses = canvas.Calls(QStringLiteral("Ellipse"));
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].Args, (std::vector<int>{478, 352, 482, 348}));
    EXPECT_EQ(ellipses[0].Pen.Color, clBlack);
    EXPECT_EQ(ellipses[0].Brush.Style(), bsClear);
    EXPECT_EQ(Strokes(canvas, clBlack), (std::vector<TStroke>{{476, 350, 484, 350}, {480, 346, 480, 354}}));
    EXPECT_TRUE(Strokes(canvas, clRed).empty());

    canvas.ClearCalls();
    crane.DrawSideDimensions(&canvas, 20, 500, 400, 0, 90);
    EXPECT_EQ(Strokes(canvas, clGray), axis);
    EXPECT_TRUE(canvas.Calls(QStringLiteral("Ellipse")).empty());
    EXPECT_TRUE(Strokes(canvas, clBlack).empty());

    canvas.ClearCalls();
    crane.DrawTopDimensions(&canvas, 20, 500, 400, 0, 0);
    EXPECT_EQ(Strokes(canvas, clGray), (std::vector<TStroke>{{500, 280, 500, 520}, {380, 400, 620, 400}}));
    EXPECT_TRUE(Strokes(canvas, clRed).empty());
    EXPECT_EQ(canvas.Font.Name, QStringLiteral("Arial"));
    EXPECT_NEAR(ToQFont(canvas.Font).pixelSize(), 8, 1); // 0.4 m at 20 pixels per metre
}

TEST_F(CraneDrawing, AnElevationAtAnotherAngleDrawsOnlyTheAxis)
{
    for (double angle : {30.0, 45.5, 180.0, 270.0}) {
        canvas.ClearCalls();
        crane.DrawSideDimensions(&canvas, 20, 500, 400, 10, angle);
        EXPECT_EQ(Strokes(canvas, clGray), (std::vector<TStroke>{{500, 280, 500, 460}})) << angle;
        EXPECT_TRUE(Strokes(canvas, clRed).empty()) << angle;
        EXPECT_TRUE(canvas.Calls(QStringLiteral("Ellipse")).empty()) << angle;
    }
}

TEST_F(CraneDrawing, OutriggerSpreadInTheSideViewOnlyWithAnOutriggerBase)
{
    crane.Outriggerbase->Type = 0;
    crane.DrawSideDimensions(&canvas, 20, 500, 400, 6, 90);
    EXPECT_TRUE(Strokes(canvas, clRed).empty());
    // The plan draws it whatever the type.
    crane.DrawTopDimensions(&canvas, 20, 500, 400, 6, 0);
    EXPECT_EQ(Strokes(canvas, clRed), DimensionStrokes('v', 460, 340, 575));
}

TEST_F(CraneDrawing, AxleChainRunsFromTheChassisFrontAndClosesAtItsBack)
{
    crane.WheelChain->AxleCount = 3;
    crane.WheelChain->AxleDistances = {2, 3, 2.5, 1.25}; // 40, 60, 50, then up to the back at 560
    crane.DrawSideDimensions(&canvas, 20, 500, 400, 2, 0);
    std::vector<TStroke> expected;
    for (auto [from, to] : {std::pair{360, 400}, {400, 460}, {460, 510}, {510, 560}}) {
        const std::vector<TStroke> line = DimensionStrokes('h', from, to, 415);
        expected.insert(expected.end(), line.begin(), line.end());
    }
    EXPECT_EQ(Strokes(canvas, clRed), expected);

    // Without the closing distance the chain stops after the last one stored.
    canvas.ClearCalls();
    crane.WheelChain->AxleDistances.pop_back();
    crane.DrawSideDimensions(&canvas, 20, 500, 400, 2, 0);
    expected.resize(9);
    EXPECT_EQ(Strokes(canvas, clRed), expected);

    // Distances beyond the axle count are not drawn.
    canvas.ClearCalls();
    crane.WheelChain->AxleCount = 1;
    crane.DrawSideDimensions(&canvas, 20, 500, 400, 2, 0);
    expected = DimensionStrokes('h', 360, 400, 415);
    const std::vector<TStroke> closing = DimensionStrokes('h', 400, 560, 415);
    expected.insert(expected.end(), closing.begin(), closing.end());
    EXPECT_EQ(Strokes(canvas, clRed), expected);
}

TEST_F(CraneDrawing, ImperialCraneKeepsAWiderGapUnderTheSuperstructureAndALargerFont)
{
    crane.SetUnit(1);
    // 0.05 ft·3.28084 at 20 pixels: 3 pixels, so yS = 400 - 40 - 3.
    crane.DrawSideDimensions(&canvas, 20, 500, 400, 22, 0);
    EXPECT_EQ(Strokes(canvas, clRed), DimensionStrokes('v', 357, 327, 575));
    crane.DrawTopDimensions(&canvas, 20, 500, 400, 0, 0);
    EXPECT_NEAR(ToQFont(canvas.Font).pixelSize(), 26, 1); // trunc(0.4·3.28084·20)
}

TEST_F(CraneDrawing, DimensionLineTicksItsEndsAndCentresItsLabel)
{
    const QString label = QStringLiteral("7,5");
    crane.DrawDimensionLine(&canvas, QStringLiteral("h"), label, 100, 40, 50);
    EXPECT_EQ(Strokes(canvas, clBlack), DimensionStrokes('h', 100, 40, 50));
    std::vector<TCanvasCall> texts = canvas.Calls(QStringLiteral("TextOut"));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, label);
    EXPECT_EQ(texts[0].Args, (std::vector<int>{70 - canvas.TextWidth(label) / 2, 50 - canvas.TextHeight(label)}));
    EXPECT_EQ(texts[0].Font.Orientation, 0);
    EXPECT_EQ(canvas.Brush.Style(), bsClear);

    canvas.ClearCalls();
    crane.DrawDimensionLine(&canvas, QStringLiteral("v"), label, 41, 100, 50);
    EXPECT_EQ(Strokes(canvas, clBlack), DimensionStrokes('v', 41, 100, 50));
    texts = canvas.Calls(QStringLiteral("TextOut"));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Args, (std::vector<int>{50 - canvas.TextHeight(label), 70 + canvas.TextWidth(label) / 2}));
    EXPECT_EQ(texts[0].Font.Orientation, 900);

    canvas.ClearCalls();
    crane.DrawDimensionLine(&canvas, QStringLiteral("x"), label, 41, 100, 50);
    EXPECT_TRUE(canvas.Calls().empty());
    // Ends at the edge of the pixel range: nothing beyond it reaches the canvas.
    crane.DrawDimensionLine(&canvas, QStringLiteral("h"), label, 0, 10, std::numeric_limits<int>::max());
    for (const TCanvasCall& call : canvas.Calls())
        EXPECT_NE(call.Name, QStringLiteral("LineTo")) << call.ToString().toStdString();
}

TEST_F(CraneDrawing, CraneWithoutIdDrawsNothing)
{
    crane.Id = -1;
    EXPECT_FALSE(crane.DrawSide(&canvas, 20, 500, 400, 10, 0));
    EXPECT_FALSE(crane.DrawTop(&canvas, 20, 500, 400, 10, 0));
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(CraneDrawing, WholeDrawingsEndWithTheOverlayAndAThinBlackPen)
{
    EXPECT_TRUE(crane.DrawSide(&canvas, 20, 500, 400, 10, 0));
    std::vector<TStroke> red = Strokes(canvas, clRed, 2);
    ASSERT_GE(red.size(), 3u);
    EXPECT_EQ(std::vector<TStroke>(red.end() - 3, red.end()), DimensionStrokes('h', 360, 560, 415));
    EXPECT_EQ(canvas.Pen, (TPen{clBlack, 1, psSolid}));

    canvas.ClearCalls();
    crane.Chassis->Color = 0x123456;
    EXPECT_TRUE(crane.DrawTop(&canvas, 20, 500, 400, 10, 0));
    red = Strokes(canvas, clRed, 2);
    ASSERT_GE(red.size(), 3u);
    EXPECT_EQ(std::vector<TStroke>(red.end() - 3, red.end()), DimensionStrokes('h', 360, 560, 475));
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(crane.Outriggerbase->Color, 0x123456);
}

TEST_F(CraneDrawing, BoomLinesAreRebuiltOnlyWithABoomType)
{
    crane.Lines->Add(cVector3D(0, 0, 0), cVector3D(1, 1, 0), clBlack, 1, 0);
    crane.Boom->BoomType = -1;
    crane.DrawSide(&canvas, 20, 500, 400, -1, 0);
    crane.DrawTop(&canvas, 20, 500, 400, -1, 0);
    EXPECT_EQ(crane.Lines->Count(), 1);
    crane.Boom->BoomType = 0;
    crane.DrawSide(&canvas, 20, 500, 400, -1, 0);
    // Emptied and built anew: an empty main boom length is one segment of length 0 at the foot.
    ASSERT_EQ(crane.Lines->Count(), 1);
    EXPECT_EQ(crane.Lines->Lines[0].P1.x, -1);
    EXPECT_EQ(crane.Lines->Lines[0].P2.y, 2.5);
}

// Index of the first LineTo in the colour and width; -1 when there is none.
int FirstStroke(const TRecordingCanvas& canvas, int color, int width)
{
    const std::vector<TCanvasCall> lines = canvas.Calls(QStringLiteral("LineTo"));
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Pen.Color == color && lines[i].Pen.Width == width)
            return int(i);
    return -1;
}

TEST_F(CraneDrawing, ChosenBoomIsDrawnWithItsRopeAndHook)
{
    // Main boom 10 upright from the pivot (1, 2.5): at scale 20 from (480, 350) up to y 150, 20
    // pixels wide; its head's x is a hair below -1 (cos 90 rounds below 0), so pixel 479. The hook
    // hangs 2 below the head (the empty height raised to the minimum): the rope, 4 wide, down to
    // 12.5 - 2 + 0.8 = 11.3 up, y 174.
    crane.Boom->BoomType = 0;
    crane.Boom->MainBoomLength = "10";
    crane.Boom->MainBoomAngle = "90";
    constexpr int purple = 0x800080;
    struct OrderCase {
        double slew;
        bool ropeFirst; // the boom turned away from the viewer is drawn over its rope
    } cases[] = {{0, false}, {-90, true}, {90, false}};
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.slew);
        crane.Superstructure->SlewAngle = c.slew;
        canvas.ClearCalls();
        crane.DrawSide(&canvas, 20, 500, 400, -1, 0);
        const int boom = FirstStroke(canvas, purple, 20);
        const int rope = FirstStroke(canvas, clGray, 4);
        ASSERT_GE(boom, 0);
        ASSERT_GE(rope, 0);
        EXPECT_EQ(rope < boom, c.ropeFirst);
    }
    crane.Superstructure->SlewAngle = 0;
    canvas.ClearCalls();
    crane.DrawSide(&canvas, 20, 500, 400, -1, 0);
    const std::vector<TCanvasCall> lines = canvas.Calls(QStringLiteral("LineTo"));
    const TCanvasCall& boom = lines[size_t(FirstStroke(canvas, purple, 20))];
    EXPECT_EQ(boom.PenPos, QPoint(480, 350));
    EXPECT_EQ(boom.Args, (std::vector<int>{479, 150}));
    const TCanvasCall& rope = lines[size_t(FirstStroke(canvas, clGray, 4))];
    EXPECT_EQ(rope.PenPos, QPoint(479, 150));
    EXPECT_EQ(rope.Args, (std::vector<int>{479, 174}));
    EXPECT_EQ(crane.Load->HookHeight, "2.00");

    // The plan: the boom laid flat runs out to (680, 400); no rope.
    crane.Boom->MainBoomAngle = "0";
    canvas.ClearCalls();
    crane.DrawTop(&canvas, 20, 500, 400, -1, 0);
    const int flat = FirstStroke(canvas, purple, 20);
    ASSERT_GE(flat, 0);
    EXPECT_EQ(canvas.Calls(QStringLiteral("LineTo"))[size_t(flat)].Args, (std::vector<int>{680, 400}));
    EXPECT_EQ(FirstStroke(canvas, clGray, 4), -1);
    EXPECT_NEAR(crane.Boom->LoadPoint.x, 9, 1e-9); // this build's head
}

TEST_F(CraneDrawing, ABoomThatCannotBeBuiltWholeKeepsWhatItHasAndTheOverlay)
{
    crane.Boom->BoomType = 0;
    crane.Boom->MainBoomLength = "10";
    crane.Boom->BoomAddition = "1";
    crane.Boom->SLPosition = 5;
    crane.Boom->SLLength = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(crane.DrawSide(&canvas, 20, 500, 400, 0, 0));
    EXPECT_EQ(crane.Lines->Count(), 1);
    EXPECT_GE(FirstStroke(canvas, 0x800080, 20), 0);
    EXPECT_GE(FirstStroke(canvas, clGray, 4), 0);
    EXPECT_FALSE(canvas.Calls(QStringLiteral("Ellipse")).empty()); // the pivot mark of the overlay
}

struct TAngleCase {
    double chassis, slew, view;
    double side, top, superstructure;
};

TEST_F(CraneDrawing, PartsAreTurnedByTheCarrierAndSlewAngles)
{
    const TAngleCase cases[] = {
        {0, 0, 0, 0, 360, 0},          // exactly 360: 0 in the elevation only
        {5, 0, 0, 355, 355, -5},       // the editor's first turn step
        {0, 0, 90, 450, 450, 90},      // the side view: only exactly 360 is reduced
        {5, 10, 90, 445, 445, 75},
        {0.01, 0, 0, 359.99, 359.99, -0.01}, // close to 360 is not 360
        {355, 30, 30, 35, 35, -355},
    };
    for (const TAngleCase& c : cases) {
        crane.Chassis->Angle = c.chassis;
        crane.Superstructure->SlewAngle = c.slew;
        EXPECT_DOUBLE_EQ(crane.SideCarrierAngle(c.view), c.side) << c.chassis << " " << c.view;
        EXPECT_DOUBLE_EQ(crane.TopCarrierAngle(c.view), c.top) << c.chassis << " " << c.view;
        EXPECT_DOUBLE_EQ(crane.SuperstructureAngle(c.view), c.superstructure) << c.chassis << " " << c.view;
    }
}

// The calls of a drawing made with a brush of the colour, as text, one a line.
std::string CallTexts(const TRecordingCanvas& canvas, int brushColor)
{
    QStringList texts;
    for (const TCanvasCall& call : canvas.Calls())
        if (call.Brush.Color() == brushColor)
            texts << call.ToString();
    return texts.join('\n').toStdString();
}

TEST_F(CraneDrawing, ChassisIsDrawnAtTheCarrierAngle)
{
    crane.Outriggerbase->Type = 0;
    crane.Outriggerbase->PreviewSpread = -1;
    // The chassis paints with its own colour only: its calls are those with that brush.
    const int colour = 0x123456;
    crane.Chassis->Type = 1;
    crane.Chassis->Color = colour;
    cKran reference;
    reference.Chassis->Type = 1;
    reference.Chassis->Color = colour;
    reference.Chassis->Length = crane.Chassis->Length;
    reference.Chassis->Width = crane.Chassis->Width;
    reference.Chassis->Height = reference.Chassis->BetweenHeight = crane.Chassis->Height;
    reference.Chassis->GroundClearance = crane.Chassis->GroundClearance;
    reference.Chassis->RotationCenterFromBack = crane.Chassis->RotationCenterFromBack;
    crane.Chassis->BetweenHeight = crane.Chassis->Height;
    const auto drawn = [colour](cKranChassis& chassis, bool side, double angle) {
        TRecordingCanvas expected;
        expected.Brush.SetColor(clWhite);
        expected.Pen = TPen{clBlack, 1, psSolid};
        if (side)
            chassis.DrawSide(&expected, 20, 500, 400, angle);
        else
            chassis.DrawTop(&expected, 20, 500, 400, angle);
        return CallTexts(expected, colour);
    };
    ASSERT_FALSE(drawn(*reference.Chassis, true, 30).empty());

    // chassis angle, view angle, the carrier angle expected in the elevation and in the plan
    const double cases[][4] = {{330, 0, 30, 30}, {5, 0, 355, 355}, {0, 0, 0, 360}, {0, 90, 450, 450}};
    for (const auto& c : cases) {
        crane.Chassis->Angle = c[0];
        canvas.ClearCalls();
        crane.DrawSide(&canvas, 20, 500, 400, -1, c[1]);
        EXPECT_EQ(CallTexts(canvas, colour), drawn(*reference.Chassis, true, c[2])) << c[0] << " " << c[1];
        canvas.ClearCalls();
        crane.DrawTop(&canvas, 20, 500, 400, -1, c[1]);
        EXPECT_EQ(CallTexts(canvas, colour), drawn(*reference.Chassis, false, c[3])) << c[0] << " " << c[1];
    }
}

// A canvas that fails one kind of call (optionally only in one pen colour) as a value without
// pixels would, after logging it.
class FailingBackend : public TCanvasBackend {
public:
    FailingBackend(const char* name, int color) : name_(name), color_(color) {}
    void Call(const TCanvas& canvas, const char* name, std::span<const int> args, const QString&) override
    {
        calls.push_back({QString::fromLatin1(name), std::vector<int>(args.begin(), args.end()), canvas.Pen});
        if (name_ == QLatin1String(name) && (color_ < 0 || canvas.Pen.Color == color_))
            throw EDrawOverflow("test");
    }
    struct TCall {
        QString Name;
        std::vector<int> Args;
        TPen Pen;
    };
    std::vector<TCall> calls;

private:
    QString name_;
    int color_;
};

class FailingCanvas : public TCanvas {
public:
    FailingCanvas(const char* name, int color) : FailingCanvas(new FailingBackend(name, color)) {}
    FailingBackend* backend;

private:
    explicit FailingCanvas(FailingBackend* b) : TCanvas(std::unique_ptr<TCanvasBackend>(b)), backend(b) {}
};

TEST_F(CraneDrawing, AFailingStepOfTheOverlayLeavesTheOthersDrawn)
{
    // The pivot mark fails: the chassis length is still marked, in a solid red pen.
    FailingCanvas pivot("Ellipse", -1);
    EXPECT_TRUE(crane.DrawSide(&pivot, 20, 500, 400, 10, 0));
    int marked = 0;
    for (const FailingBackend::TCall& call : pivot.backend->calls) {
        if (call.Name == QLatin1String("LineTo") && call.Pen.Color == clRed) {
            EXPECT_EQ(call.Pen, (TPen{clRed, 2, psSolid}));
            ++marked;
        }
    }
    EXPECT_EQ(marked, 3);
    EXPECT_EQ(pivot.Pen, (TPen{clBlack, 1, psSolid}));

    // The axis fails: the line follows in a solid pen, not the axis's dash-dot.
    FailingCanvas axis("LineTo", clGray);
    crane.DrawTopDimensions(&axis, 20, 500, 400, 3, 0);
    int redLines = 0;
    for (const FailingBackend::TCall& call : axis.backend->calls) {
        if (call.Name == QLatin1String("LineTo") && call.Pen.Color == clRed) {
            EXPECT_EQ(call.Pen.Style, psSolid);
            ++redLines;
        }
    }
    EXPECT_EQ(redLines, 3);
}

TEST_F(CraneDrawing, ValuesWithoutPixelsEndOnlyTheirOwnStep)
{
    const double huge[] = {1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (double value : huge) {
        crane.Chassis->Type = 1;
        crane.Chassis->Height = value; // the axis, the chassis and highlight 12 fail
        crane.Boom->Pivot.x = value;   // the pivot mark fails
        canvas.ClearCalls();
        EXPECT_TRUE(crane.DrawSide(&canvas, 20, 500, 400, 3, 0));
        EXPECT_TRUE(Strokes(canvas, clGray).empty());
        for (const TCanvasCall& call : canvas.Calls(QStringLiteral("Ellipse")))
            EXPECT_NE(call.Brush.Style(), bsClear) << "pivot mark " << call.ToString().toStdString();
        std::vector<TStroke> red = Strokes(canvas, clRed, 2);
        ASSERT_GE(red.size(), 3u) << value;
        EXPECT_EQ(std::vector<TStroke>(red.end() - 3, red.end()), DimensionStrokes('h', 500, 560, 415));

        canvas.ClearCalls();
        crane.DrawSideDimensions(&canvas, 20, 500, 400, 12, 0);
        EXPECT_TRUE(Strokes(canvas, clRed).empty());
        EXPECT_EQ(canvas.Pen, (TPen{clBlack, 1, psSolid}));

        // The plan goes on past a chassis that cannot be drawn, up to the overlay.
        crane.Chassis->Height = 3;
        crane.Chassis->Length = value;
        canvas.ClearCalls();
        EXPECT_TRUE(crane.DrawTop(&canvas, 20, 500, 400, 3, 0));
        red = Strokes(canvas, clRed, 2);
        ASSERT_GE(red.size(), 3u) << value;
        EXPECT_EQ(std::vector<TStroke>(red.end() - 3, red.end()), DimensionStrokes('h', 500, 560, 475));
        crane.Chassis->Length = 10;
    }
}

TEST_F(CraneDrawing, RenderedElevationShowsTheRedDimensionAndTheGreyAxis)
{
    const QImage image =
        Render(700, 500, [&](TCanvas& c) { crane.DrawSideDimensions(&c, 20, 500, 400, 10, 0); });
    // The red line with its two ticks (pen 2 wide), white well beside it.
    ExpectPixels(image, {{460, 415, clRed}, {400, 415, clRed}, {360, 411, clRed}, {360, 419, clRed},
                         {560, 411, clRed}, {460, 425, clWhite}, {460, 405, clWhite}});
    // The dash-dot axis: grey pixels on its column, with gaps.
    int grey = 0, gaps = 0;
    for (int y = 282; y < 395; ++y)
        (PixelColor(image, 500, y) == clGray ? grey : gaps)++;
    EXPECT_GT(grey, 20);
    EXPECT_GT(gaps, 10);
    // The pivot mark's cross in black.
    ExpectPixels(image, {{477, 350, clBlack}, {480, 347, clBlack}});
}

} // namespace
