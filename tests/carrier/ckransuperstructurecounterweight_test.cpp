#include "carrier/ckransuperstructurecounterweight.h"

#include "carrier/ckransuperstructure.h"
#include "carrier/ckransuperstructurebase.h"
#include "carrier/ckransuperstructuresuspension.h"
#include "controls/trecordingcanvas.h"
#include "controls/truncpixel.h"
#include "crane/kranrecords.h"
#include "support/drawn_calls.h"
#include "support/locale_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <tuple>
#include <string>
#include <vector>

namespace {

using CW = cKranSuperstructureCounterweight;

// ---- The OWCounterweight record ----

struct Values {
    double weight, positionX, positionY, height, height2;
    bool stacked;
    double stackLength, stackHeight, width, width2, radius1, radius2, length1, length2;
};

struct RecordCase {
    const char* name;
    const char* record;
    int style;
    Values values;
    const char* written; // by the English and the German locale alike
};

const RecordCase kRecordCases[] = {
    {"RingSector", "OWCounterweight:1,,10,0,1,1.2,0.8,1,0.5,0.6,2,5,3", 1,
     {10, 0, 1, 1.2, 0.8, true, 0.5, 0.6, 2, 0, 5, 3, 0, 0},
     "OWCounterweight:1,,10.00,0.00,1.00,1.20,0.80,1,0.50,0.60,2.00,5.00,3.00;"},
    {"RearArcStraightFront", "OWCounterweight:2,,1.23456,4,1,1,0,0,0,0,2,5,1.5", 2,
     {1.235, 4, 1, 1, 0, false, 0, 0, 2, 0, 5, 0, 1.5, 0},
     "OWCounterweight:2,,1.235,4.00,1.00,1.00,0.00,0,0.00,0.00,2.00,5.00,1.50;"},
    {"Notched", "OWCounterweight:3,,8,0,2.5,1,0.5,0,0,0,5,5,3.2,0.8,1,0.5", 3,
     {8, 0, 2.5, 1, 0.5, false, 0, 0, 5, 0.8, 5, 3.2, 1, 0.5},
     "OWCounterweight:3,,8.00,0.00,2.50,1.00,0.50,0,0.00,0.00,5.00,5.00,3.20,0.80,1.00,0.50;"},
    {"Rectangle", "OWCounterweight:4,,12.50,3.20,1.25,1.10,0.80,0,0.00,0.00,2.50,1.60", 4,
     {12.5, 3.2, 1.25, 1.1, 0.8, false, 0, 0, 2.5, 0, 0, 0, 1.6, 0},
     "OWCounterweight:4,,12.50,3.20,1.25,1.10,0.80,0,0.00,0.00,2.50,1.60;"},
    {"Tapered", "OWCounterweight:5,,2,0,2.5,1,0.5,1,0.5,0.7,5,0.8,1,0.5,5", 5,
     {2, 0, 2.5, 1, 0.5, true, 0.5, 0.7, 5, 0.8, 5, 0, 1, 0.5},
     "OWCounterweight:5,,2.00,0.00,2.50,1.00,0.50,1,0.50,0.70,5.00,0.80,1.00,0.50,5.00;"},
    // Any whole number other than 0 stacks; one that is none does not, and reading goes on.
    {"StackedAnyNonZero", "OWCounterweight:4,,1,2,0.5,1,0,7,0.2,0.3,1,2", 4,
     {1, 2, 0.5, 1, 0, true, 0.2, 0.3, 1, 0, 0, 0, 2, 0},
     "OWCounterweight:4,,1.00,2.00,0.50,1.00,0.00,1,0.20,0.30,1.00,2.00;"},
    {"StackedNotANumber", "OWCounterweight:4,,1,2,0.5,1,0,x,0.2,0.3,1,2", 4,
     {1, 2, 0.5, 1, 0, false, 0.2, 0.3, 1, 0, 0, 0, 2, 0},
     "OWCounterweight:4,,1.00,2.00,0.50,1.00,0.00,0,0.20,0.30,1.00,2.00;"},
    {"FewerItemsLeaveZero", "OWCounterweight:2,,5,4", 2, {5, 4, 0, 0, 0, false, 0, 0, 0, 0, 0, 0, 0, 0},
     "OWCounterweight:2,,5.00,4.00,0.00,0.00,0.00,0,0.00,0.00,0.00,0.00,0.00;"},
    {"SurplusItemsIgnored", "OWCounterweight:4,,1,1,1,1,1,0,1,1,1,1,9,9", 4, {1, 1, 1, 1, 1, false, 1, 1, 1, 0, 0, 0, 1, 0},
     "OWCounterweight:4,,1.00,1.00,1.00,1.00,1.00,0,1.00,1.00,1.00,1.00;"},
    {"StopsAtTheFirstNonNumber", "OWCounterweight:1,,5,abc,1,1", 1, {5, 0, 0, 0, 0, false, 0, 0, 0, 0, 0, 0, 0, 0},
     "OWCounterweight:1,,5.00,0.00,0.00,0.00,0.00,0,0.00,0.00,0.00,0.00,0.00;"},
    {"NoStyle", "OWCounterweight:0,,5,4", 0, {}, "OWCounterweight:0;"},
    // A style no drawing knows reads nothing and writes its record back as it was read.
    {"UnknownStyle", "OWCounterweight:7,,5,4", 7, {}, "OWCounterweight:7,,5,4;"},
    {"StyleBelowZero", "OWCounterweight:-3,,5", -3, {}, "OWCounterweight:-3,,5;"},
    {"StyleNotANumber", "OWCounterweight:x,,5", 0, {}, "OWCounterweight:0;"},
    {"AnotherKey", "OWCab:4,,5", 0, {}, "OWCounterweight:0;"},
};

class CounterweightRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(CounterweightRecord, ReadAndWrittenBack)
{
    const RecordCase& c = GetParam();
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        CW cw;
        cw.ReadRecord(SplitRecordItems(QString::fromLatin1(c.record)));
        EXPECT_EQ(cw.Style, c.style);
        const Values& v = c.values;
        const double read[] = {cw.Weight,      cw.PositionX,   cw.PositionY, cw.Height,  cw.Height2,
                               cw.StackLength, cw.StackHeight, cw.Width,     cw.Width2,  cw.Radius1,
                               cw.Radius2,     cw.Length1,     cw.Length2};
        const double expected[] = {v.weight,      v.positionX,   v.positionY, v.height,  v.height2,
                                   v.stackLength, v.stackHeight, v.width,     v.width2,  v.radius1,
                                   v.radius2,     v.length1,     v.length2};
        for (size_t i = 0; i < std::size(read); ++i)
            EXPECT_DOUBLE_EQ(read[i], expected[i]) << "value " << i;
        EXPECT_EQ(cw.Stacked, v.stacked);
        EXPECT_EQ(cw.WriteRecord(), QString::fromLatin1(c.written));

        // What was written reads back the same.
        if (!QString::fromLatin1(c.written).isEmpty()) {
            CW again;
            again.ReadRecord(SplitRecordItems(QString::fromLatin1(c.written).chopped(1)));
            EXPECT_EQ(again.WriteRecord(), QString::fromLatin1(c.written));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Counterweight, CounterweightRecord, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Counterweight, StartsClearedWithItsOutlineStateSet)
{
    CW cw;
    EXPECT_EQ(cw.Style, 0);
    EXPECT_EQ(cw.Color, 0xC0C0C0);
    EXPECT_EQ(cw.OuterRadius, 0.0);
    EXPECT_TRUE(cw.NotchArc);
    EXPECT_EQ(cw.Outline[19], QPoint(0, 0));
    EXPECT_FALSE(cw.Stacked);

    // Clear and Assign leave the outline state alone.
    cw.ReadRecord(SplitRecordItems("OWCounterweight:1,,10,0,1,1.2,0.8,1,0.5,0.6,2,5,3"));
    cw.Color = 0x123456;
    cw.ComputeOutline(10, 500, 400, 0);
    CW copy;
    copy.OuterRadius = 9;
    cw.Assign(copy);
    EXPECT_EQ(copy.WriteRecord(), cw.WriteRecord());
    EXPECT_EQ(copy.Color, 0x123456);
    EXPECT_EQ(copy.OuterRadius, 9.0);
    EXPECT_EQ(copy.Outline[0], QPoint(0, 0));

    cw.Clear();
    EXPECT_EQ(cw.WriteRecord(), "OWCounterweight:0;");
    EXPECT_FALSE(cw.Stacked);
    EXPECT_EQ(cw.Color, 0x123456);
    EXPECT_EQ(cw.OuterRadius, 5.0);
    EXPECT_NE(cw.Outline[0], QPoint(0, 0));
}

// ---- Outline ----

std::vector<QPoint> Points(const CW& cw)
{
    return std::vector<QPoint>(cw.Outline.begin(), cw.Outline.begin() + CW::PointCount(cw.Style));
}

TEST(Counterweight, RectangleOutlineAndOuterRadius)
{
    // Scale 10, origin (100, 50): X 40, Y trunc(12.5) 12, W 25, L1 15; rear B = 60, front F = 75,
    // sides y 38 and 63, stack lines (SL 5) at 43 and 58.
    CW cw;
    cw.ReadRecord(SplitRecordItems("OWCounterweight:4,,10,4,1.25,1,0,1,0.5,0.5,2.5,1.5"));
    cw.ComputeOutline(10, 100, 50, 0);
    EXPECT_EQ(Points(cw), (std::vector<QPoint>{{60, 38}, {75, 38}, {75, 63}, {60, 63}, {60, 43}, {75, 43}, {60, 58}, {75, 58}}));
    EXPECT_DOUBLE_EQ(cw.OuterRadius, std::sqrt(17.5625));

    // A quarter turn counter-clockwise on the screen: x' = y + 50, y' = 150 - x; the rear goes
    // below the origin.
    cw.ComputeOutline(10, 100, 50, 90);
    EXPECT_EQ(Points(cw), (std::vector<QPoint>{{88, 90}, {88, 75}, {113, 75}, {113, 90}, {93, 90}, {93, 75}, {108, 90}, {108, 75}}));

    // Negative values are truncated toward zero: X trunc(-5.5) -5, Y trunc(-3.5) -3.
    cw.PositionX = -0.55;
    cw.PositionY = -0.35;
    cw.ComputeOutline(10, 100, 50, 0);
    EXPECT_EQ(cw.Outline[0], QPoint(105, 53));
    EXPECT_EQ(cw.Outline[2], QPoint(120, 78));
}

TEST(Counterweight, RingSectorEndsOnItsCircles)
{
    // Radius1 5, Radius2 3, width 2, PositionY 1 at scale 10 about (0, 0): C(R1) = sqrt(2400),
    // C(R2) = sqrt(800), so the ends lie at x trunc(-48.99) -48 and trunc(-28.28) -28.
    CW cw;
    cw.ReadRecord(SplitRecordItems("OWCounterweight:1,,10,0,1,1,0,0,0,0,2,5,3"));
    cw.ComputeOutline(10, 0, 0, 0);
    const std::vector<QPoint> ends(cw.Outline.begin(), cw.Outline.begin() + 4);
    EXPECT_EQ(ends, (std::vector<QPoint>{{-48, -10}, {-28, -10}, {-28, 10}, {-48, 10}}));
    EXPECT_DOUBLE_EQ(cw.OuterRadius, 5);
}

// Styles 3 and 5 at scale 10 about (500, 400): width 5 (50 px, PositionY 25: sides y 375 and 425),
// Radius1 5 (50): C(R1) = sqrt(2500 - 625) = 43.30, so A = trunc(456.70) = 456; L1 10, L2 5: waist
// 466, front 471; Width2 0.8 (8): chamfers end at y 383 and 417; StackLength 0.5 (5) < 8, so the stack
// lines end on the chamfers at 466 + trunc(5 / 8 * 5) = 469; CS(R1) = sqrt(2500 - 400) = 45.83, so
// they begin at trunc(454.17) = 454, at y 380 and 420. Style 3's notch: G = 43.30 - 15 = 28.30; with
// Radius2 3.2 (32) H = trunc(sqrt(1024 - 800.96)) = 14.
TEST(Counterweight, TaperedOutlinesWithNotchAndChamferedStackLines)
{
    CW notched;
    notched.ReadRecord(SplitRecordItems("OWCounterweight:3,,8,0,2.5,1,0.5,1,0.5,0.5,5,5,3.2,0.8,1,0.5"));
    notched.NotchArc = false;
    notched.ComputeOutline(10, 500, 400, 0);
    EXPECT_EQ(Points(notched), (std::vector<QPoint>{{456, 375}, {466, 375}, {471, 383}, {471, 386}, {471, 414}, {471, 417},
                                                    {466, 425}, {456, 425}, {469, 380}, {454, 380}, {469, 420}, {454, 420}}));
    EXPECT_TRUE(notched.NotchArc);
    EXPECT_DOUBLE_EQ(notched.OuterRadius, 5);

    // Radius2 2.9 (29 px): H = trunc(sqrt(841 - 800.96)) = 6, but the circle ends at x 471, on the
    // front edge; Radius2 2.5 (25 px) does not reach it at all (H 0).
    for (const double radius2 : {2.9, 2.5}) {
        SCOPED_TRACE(radius2);
        notched.Radius2 = radius2;
        notched.ComputeOutline(10, 500, 400, 0);
        EXPECT_FALSE(notched.NotchArc);
    }

    CW tapered;
    tapered.ReadRecord(SplitRecordItems("OWCounterweight:5,,2,0,2.5,1,0.5,1,0.5,0.5,5,0.8,1,0.5,5"));
    tapered.ComputeOutline(10, 500, 400, 0);
    EXPECT_EQ(Points(tapered), (std::vector<QPoint>{{456, 375}, {466, 375}, {471, 383}, {471, 417}, {466, 425}, {456, 425},
                                                    {469, 380}, {454, 380}, {469, 420}, {454, 420}}));
    // Stack columns at least as wide as the chamfer run to the front edge.
    tapered.StackLength = 0.8;
    tapered.ComputeOutline(10, 500, 400, 0);
    EXPECT_EQ(tapered.Outline[6].x(), 471);
}

TEST(Counterweight, AnOutlineThatCannotBeComputedLeavesTheLastOne)
{
    CW cw;
    cw.ReadRecord(SplitRecordItems("OWCounterweight:5,,2,0,2.5,1,0.5,1,0.5,0.5,5,0.8,1,0.5,5"));
    cw.ComputeOutline(10, 500, 400, 0);
    const TPartOutline before = cw.Outline;
    // A stack narrower than a chamfer of no width divides by zero; a radius beyond every pixel.
    for (const auto& [width2, stack, radius] : {std::tuple{0.0, -0.5, 5.0}, std::tuple{0.8, 0.5, 1e300}}) {
        cw.Width2 = width2;
        cw.StackLength = stack;
        cw.Radius1 = radius;
        cw.OuterRadius = 7;
        EXPECT_THROW(cw.ComputeOutline(10, 500, 400, 0), EDrawOverflow);
        EXPECT_EQ(cw.Outline, before);
        EXPECT_EQ(cw.OuterRadius, 7.0);
    }
    // No style: nothing is computed at all.
    CW none;
    none.ComputeOutline(10, 500, 400, 30);
    EXPECT_EQ(none.Outline, TPartOutline{});
    EXPECT_EQ(none.OuterRadius, 0.0);
}

// ---- Plan ----
// Scale 10 about (500, 400), width 2 (20 px, PositionY 1: sides 390 and 410), stacked with columns of
// 0.5 (5 px, stack lines at 395 and 405). Radius1 5 (50): C = sqrt(2400), rear ends at x 451;
// CS = sqrt(2475) = 49.75, stack lines from x 450; its box (450, 350)-(550, 450).
// Style 1, Radius2 3 (30): C = sqrt(800), front ends at 471; CS = sqrt(875) = 29.58, 470; box
// (470, 370)-(530, 430). Style 2, PositionX 4, Length1 1.5: front at 500 - 40 + 15 = 475.

TEST(Counterweight, PlanPathsWithTheirArcDirections)
{
    struct Case {
        const char* record;
        TDrawnCalls drawn;
    };
    const Case cases[] = {
        {"OWCounterweight:1,,10,0,1,1,0,1,0.5,0.5,2,5,3",
         {{"BeginPath", {}},
          {"MoveTo", {471, 390}},
          {"LineTo", {451, 390}},
          {"ArcTo", {450, 350, 550, 450, 451, 390, 451, 410}},
          {"LineTo", {471, 410}},
          {"SetArcDirection", {2}},
          {"ArcTo", {470, 370, 530, 430, 471, 410, 471, 390}},
          {"SetArcDirection", {1}},
          {"EndPath", {}},
          {"StrokeAndFillPath", {}},
          {"MoveTo", {470, 395}},
          {"LineTo", {450, 395}},
          {"MoveTo", {470, 405}},
          {"LineTo", {450, 405}}}},
        {"OWCounterweight:2,,10,4,1,1,0,0,0.5,0.5,2,5,1.5",
         {{"BeginPath", {}},
          {"MoveTo", {451, 390}},
          {"ArcTo", {450, 350, 550, 450, 451, 390, 451, 410}},
          {"LineTo", {475, 410}},
          {"LineTo", {475, 390}},
          {"EndPath", {}},
          {"StrokeAndFillPath", {}}}},
        // The notch of the tapered style (outline of the test above): clockwise from P4 to P3 on the
        // circle of 32 px, box (468, 368)-(532, 432).
        {"OWCounterweight:3,,8,0,2.5,1,0.5,0,0.5,0.5,5,5,3.2,0.8,1,0.5",
         {{"BeginPath", {}},
          {"MoveTo", {456, 375}},
          {"ArcTo", {450, 350, 550, 450, 456, 375, 456, 425}},
          {"LineTo", {466, 425}},
          {"LineTo", {471, 417}},
          {"SetArcDirection", {2}},
          {"ArcTo", {468, 368, 532, 432, 471, 414, 471, 386}},
          {"LineTo", {471, 383}},
          {"LineTo", {466, 375}},
          {"SetArcDirection", {1}},
          {"EndPath", {}},
          {"StrokeAndFillPath", {}}}},
        {"OWCounterweight:4,,10,4,1,1,0,1,0.5,0.5,2,1.5",
         {{"Polygon", {460, 390, 475, 390, 475, 410, 460, 410}},
          {"MoveTo", {460, 395}},
          {"LineTo", {475, 395}},
          {"MoveTo", {460, 405}},
          {"LineTo", {475, 405}}}},
        {"OWCounterweight:5,,2,0,2.5,1,0.5,0,0.5,0.5,5,0.8,1,0.5,5",
         {{"BeginPath", {}},
          {"MoveTo", {456, 375}},
          {"ArcTo", {450, 350, 550, 450, 456, 375, 456, 425}},
          {"LineTo", {466, 425}},
          {"LineTo", {471, 417}},
          {"LineTo", {471, 383}},
          {"LineTo", {466, 375}},
          {"EndPath", {}},
          {"StrokeAndFillPath", {}}}},
        {"OWCounterweight:0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        CW cw;
        cw.ReadRecord(SplitRecordItems(c.record));
        cw.ComputeOutline(10, 500, 400, 0);
        TRecordingCanvas canvas;
        canvas.Brush.SetColor(0x336699);
        EXPECT_TRUE(cw.DrawTop(&canvas, 10, 500, 400));
        EXPECT_EQ(DrawnCalls(canvas, 0x336699), c.drawn);
        EXPECT_EQ(canvas.GetArcDirection(), AD_COUNTERCLOCKWISE);
        EXPECT_FALSE(canvas.InPath());
    }
}

// ---- In the superstructure ----

TEST(Counterweight, TheSuperstructureDrawsTheFirstOfTheSelectedWeight)
{
    cKranSuperstructure s;
    for (const char* record : {"OW:3,0.5", "OWCounterweight:4,,10,4,1,1,0,0,0,0,2,1.5",
                               "OWCounterweight:2,,10,4,1,1,0,0,0,0,2,5,1.5", "OWCounterweight:4,,20,3,1,1,0,0,0,0,2,1"})
        s.ReadRecord(SplitRecordItems(record));
    s.SetColour(0x336699);
    ASSERT_EQ(s.Counterweights.size(), 3u);
    EXPECT_EQ(s.Counterweights[1].Color, 0x336699);

    // None of weight -1: nothing drawn, the radius kept (raised to the suspension's distance).
    s.RotationRadius = 2;
    TRecordingCanvas none;
    s.DrawTop(&none, 10, 500, 400, 0, 0);
    EXPECT_TRUE(none.Calls("Polygon").empty());
    EXPECT_TRUE(none.Calls("BeginPath").empty());
    EXPECT_DOUBLE_EQ(s.RotationRadius, 2);

    // Of two of 10 t the first, the rectangle; its rear corner (4, 1) lies sqrt(17) from the centre.
    s.SelectedWeight = 10;
    TRecordingCanvas first;
    s.DrawTop(&first, 10, 500, 400, 0, 0);
    ASSERT_EQ(first.Calls("Polygon").size(), 1u);
    EXPECT_EQ(first.Calls("Polygon")[0].Args, (std::vector<int>{460, 390, 475, 390, 475, 410, 460, 410}));
    EXPECT_TRUE(first.Calls("BeginPath").empty());
    EXPECT_DOUBLE_EQ(s.RotationRadius, std::sqrt(17.0));

    // A suspension reaching farther raises the radius.
    s.Suspension->PositionX = 5;
    s.DrawTop(&first, 10, 500, 400, 0, 0);
    EXPECT_DOUBLE_EQ(s.RotationRadius, 5);

    // The elevation draws the same one only.
    TRecordingCanvas side;
    s.DrawSide(&side, 10, 500, 400, 0, 0);
    EXPECT_FALSE(side.Calls("Polygon").empty());
    s.SelectedWeight = 15;
    TRecordingCanvas nothing;
    s.DrawSide(&nothing, 10, 500, 400, 0, 0);
    EXPECT_TRUE(nothing.Calls("Polygon").empty());
}

TEST(Counterweight, ACounterweightWithoutPixelsLeavesTheRestOfTheSuperstructure)
{
    cKranSuperstructure s;
    for (const char* record : {"OW:3,0.5", "OWBase:1,,2,1,2,5,0.5", "OWCounterweight:4,,10,4,1,1,0,0,0,0,2,1.5"})
        s.ReadRecord(SplitRecordItems(record));
    s.SelectedWeight = 10;
    s.Counterweights[0].Length1 = 1e300;
    s.RotationRadius = 3;
    TRecordingCanvas top;
    s.DrawTop(&top, 10, 500, 400, 0, 0);
    // Only the base plate (x 470 to 520); the radius is not taken from the failed outline.
    ASSERT_EQ(top.Calls("Polygon").size(), 1u);
    EXPECT_EQ(top.Calls("Polygon")[0].Args, (std::vector<int>{470, 390, 520, 390, 520, 410, 470, 410}));
    EXPECT_DOUBLE_EQ(s.RotationRadius, 3);
    TRecordingCanvas side;
    s.DrawSide(&side, 10, 500, 400, 0, 0);
    ASSERT_EQ(side.Calls("Polygon").size(), 1u);
    EXPECT_EQ(side.Calls("Polygon")[0].Brush.Color(), s.Base->Color);
}

} // namespace
