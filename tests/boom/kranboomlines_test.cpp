// The boom's wireframe for the planner's configuration: every boom type's branch with its head
// points, the luffing-jib and self-erecting bracing, the superlift mast, the lattice rigging and
// the suspended counterweight boxes, and what a value beyond reach ends. Expected points are
// worked out by hand in the comments (cos 60 = sin 30 = 0.5, sin 60 = cos 30 = 0.8660254).
#include "boom/ckranboom.h"

#include "geometry/ckranlines.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int kPurple = 0x800080;
constexpr int kBlue = 0xFF0000;
constexpr int kTeal = 0x808000;
constexpr int kGrey = 0x808080;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct TSeg {
    cVector3D from, to;
    int colour;
    double width;
    int thin;
};

void ExpectPoint(const cVector3D& actual, const cVector3D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

// The segments from index first on are exactly these.
void ExpectSegments(const cKranLines& lines, size_t first, const std::vector<TSeg>& expected)
{
    ASSERT_EQ(lines.Lines.size(), first + expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("segment " + std::to_string(first + i + 1));
        const TLines& line = lines.Lines[first + i];
        ExpectPoint(line.P1, expected[i].from);
        ExpectPoint(line.P2, expected[i].to);
        EXPECT_EQ(line.Color, expected[i].colour);
        EXPECT_EQ(line.Width, expected[i].width);
        EXPECT_EQ(line.Thin, expected[i].thin);
    }
}

// Pivot (1, 2), main boom 20 at 60 degrees with an extension of 4, jib 10 at 30 with offset 30,
// angled after 2; the planner's rope distance 6. Foot F = (-1, 2), main head M = (9, 19.320508),
// extended head B = (11, 22.784610).
class BoomLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        boom.Pivot = cVector2d(1, 2);
        boom.MainBoomLength = "20";
        boom.ExtensionLength = "4";
        boom.MainBoomAngle = "60";
        boom.JibLength = "10";
        boom.JibAngle = "30";
        boom.JibAngleOffset = "30";
        boom.AngledAfter = 2;
        boom.BoomHead = cVector3D(7, 8, 6);
        boom.LoadPoint = cVector3D(7, 8, 0);
        boom.BoomHead2d = cVector2d(7, 8);
    }
    void Build(int type)
    {
        boom.BoomType = type;
        lines.Clear();
        boom.BuildLines(&lines);
    }
    void ExpectHead(double x, double y, double tipX, double tipY)
    {
        EXPECT_NEAR(boom.BoomHead.x, x, 1e-5);
        EXPECT_NEAR(boom.BoomHead.y, y, 1e-5);
        EXPECT_NEAR(boom.LoadPoint.x, x, 1e-5);
        EXPECT_NEAR(boom.LoadPoint.y, y, 1e-5);
        EXPECT_NEAR(boom.BoomHead2d.x, tipX, 1e-5);
        EXPECT_NEAR(boom.BoomHead2d.y, tipY, 1e-5);
    }

    cKranBoom boom;
    cKranLines lines;
    const cVector3D F{-1, 2, 0};
    const cVector3D M{9, 19.320508, 0};
    const cVector3D B{11, 22.784610, 0};
};

TEST_F(BoomLines, WorkedExamples)
{
    // Main boom 30 at 60 from the pivot (1.5, 2): head (-1.5 + 15, 2 + 25.980762).
    boom.Pivot = cVector2d(1.5, 2);
    boom.MainBoomLength = "30";
    Build(0);
    ASSERT_NO_FATAL_FAILURE(
        ExpectSegments(lines, 0, {{{-1.5, 2, 0}, {13.5, 27.980762, 0}, kPurple, 1.0, 0}}));
    ExpectHead(13.5, 27.980762, 13.5, 27.980762);

    // Jib: pivot (1, 2), 20 + 5 at 60, angled after 2, jib 10 bent down by 20: K = F + 27 dir 60,
    // and the last piece of 8 at 40 degrees (cos 40 = 0.7660444, sin 40 = 0.6427876).
    boom.Pivot = cVector2d(1, 2);
    boom.MainBoomLength = "20";
    boom.ExtensionLength = "5";
    boom.JibAngle = "20";
    Build(30);
    ASSERT_NO_FATAL_FAILURE(
        ExpectSegments(lines, 0,
                       {{{-1, 2, 0}, {9, 19.320508, 0}, kPurple, 1.0, 0},
                        {{9, 19.320508, 0}, {11.5, 23.650635, 0}, kBlue, 1.0, 0},
                        {{11.5, 23.650635, 0}, {12.5, 25.382686, 0}, kTeal, 1.0, 0},
                        {{12.5, 25.382686, 0}, {18.628355, 30.524987, 0}, kTeal, 1.0, 0}}));
    ExpectHead(18.628355, 30.524987, 18.628355, 30.524987);

    // Self-erecting crane: tower top (-1.5, 20), jib reach 30 at 10 degrees: tip
    // (31.5 cos 10 - 1.5, 31.5 sin 10 + 20); the hook at the rope distance 12 on the jib line:
    // tan 10 * 13.5 + 20.
    boom.Pivot = cVector2d(1.5, 2);
    boom.JibLength = "30";
    boom.JibAngle = "10";
    boom.BoomHead.z = 12;
    Build(60);
    ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, 0,
                                           {{{-1.5, 2, 0}, {-1.5, 20, 0}, kPurple, 1.0, 0},
                                            {{-1.5, 20, 0}, {29.521444, 25.469918, 0}, kTeal, 1.0, 0}}));
    ExpectHead(12, 22.380414, 29.521444, 25.469918);
    EXPECT_EQ(boom.BoomHead.z, 12);
}

struct TypeCase {
    int type;
    size_t segments;
    double headX, headY, tipX, tipY;
};

TEST_F(BoomLines, EveryBoomTypeAtOneConfiguration)
{
    // Extension, short jib: E = M + 10 dir 30 = (9 + 8.660254, 19.320508 + 5).
    // Jib: K = F + 26 dir 60 = (12, 24.516660), E = K + 8 dir 30 = (18.928203, 28.516660).
    // Luffing jib, angled after 2: K = B + 2 dir 30 = (12.732051, 23.784610), E = K + 8 dir 0.
    // Self-erecting: tower top (-1, 20), tip (11 cos 30 - 1, 11 sin 30 + 20), hook at x 6 on the
    // jib line: tan 30 * 7 + 20 = 24.041452.
    // No branch: nothing drawn, the head fields as they were.
    const TypeCase cases[] = {
        {0, 1, 9, 19.320508, 9, 19.320508},
        {10, 2, 17.660254, 24.320508, 17.660254, 24.320508},
        {11, 2, 17.660254, 24.320508, 17.660254, 24.320508},
        {12, 2, 17.660254, 24.320508, 17.660254, 24.320508},
        {15, 2, 17.660254, 24.320508, 17.660254, 24.320508},
        {21, 2, 17.660254, 24.320508, 17.660254, 24.320508},
        {20, 4, 18.928203, 28.516660, 18.928203, 28.516660},
        {30, 4, 18.928203, 28.516660, 18.928203, 28.516660},
        {31, 4, 18.928203, 28.516660, 18.928203, 28.516660},
        {40, 4, 20.732051, 23.784610, 20.732051, 23.784610},
        {50, 2, 17.660254, 24.320508, 17.660254, 24.320508},
        {60, 2, 6, 24.041452, 8.526279, 25.5},
        {-1, 0, 7, 8, 7, 8},
        {5, 0, 7, 8, 7, 8},
        {41, 0, 7, 8, 7, 8},
        {61, 0, 7, 8, 7, 8},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        SetUp();
        Build(c.type);
        EXPECT_EQ(lines.Lines.size(), c.segments);
        ExpectHead(c.headX, c.headY, c.tipX, c.tipY);
        EXPECT_EQ(boom.BoomHead.z, 6); // the planner's rope distance stays
    }
}

TEST_F(BoomLines, ExtensionAndShortJibDifferOnlyInTheJibsWidth)
{
    const cVector3D e{17.660254, 24.320508, 0};
    Build(10);
    ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, 0, {{F, M, kPurple, 1.0, 0}, {M, e, kTeal, 1.0, 0}}));
    Build(50);
    ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, 0, {{F, M, kPurple, 1.0, 0}, {M, e, kTeal, 0.6, 0}}));
}

TEST_F(BoomLines, EmptyTextsCountAsZero)
{
    boom.MainBoomLength.clear();
    boom.MainBoomAngle = "x";
    boom.ExtensionLength = "";
    boom.AngledAfter = 0;
    Build(30);
    // A boom of length 0 at the foot; the jib of 10, horizontal then bent by 30 downwards.
    ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, 0,
                                           {{F, F, kPurple, 1.0, 0},
                                            {F, F, kBlue, 1.0, 0},
                                            {F, F, kTeal, 1.0, 0},
                                            {F, {7.660254, -3, 0}, kTeal, 1.0, 0}}));
}

TEST_F(BoomLines, LuffingJibStandsAtItsOwnAngleWithItsBracing)
{
    const cVector3D e{20.732051, 23.784610, 0};
    const std::vector<TSeg> jib = {{F, M, kPurple, 1.0, 0},
                                   {M, B, kBlue, 1.0, 0},
                                   {B, {12.732051, 23.784610, 0}, kTeal, 1.0, 0},
                                   {{12.732051, 23.784610, 0}, e, kTeal, 1.0, 0}};
    boom.LuffingJibLength1 = 4;
    boom.LuffingJibLength2 = 6;
    boom.LuffingJibLength3 = 3;
    boom.LuffingJibAngle1 = 30;
    boom.LuffingJibAngle2 = 30;

    // Style 1: G1 = B + 4 dir 60 = (13, 26.248712), G2 = B + 6 dir 90, the rope from 3 behind the foot.
    boom.LuffingJibStyle = 1;
    Build(40);
    std::vector<TSeg> expected = jib;
    expected.insert(expected.end(), {{B, {13, 26.248712, 0}, kTeal, 0.5, 4},
                                     {B, {11, 28.784610, 0}, kTeal, 0.5, 4},
                                     {{-4, 2, 0}, {11, 28.784610, 0}, kGrey, 0.1, 4},
                                     {{11, 28.784610, 0}, {13, 26.248712, 0}, kGrey, 0.1, 4},
                                     {{13, 26.248712, 0}, e, kGrey, 0.1, 4}});
    ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, 0, expected));

    // Style 2: one strut; its rope from length 2 (6) behind the foot.
    boom.LuffingJibStyle = 2;
    Build(40);
    expected = jib;
    expected.insert(expected.end(), {{B, {13, 26.248712, 0}, kTeal, 0.5, 4},
                                     {{-7, 2, 0}, {13, 26.248712, 0}, kGrey, 0.1, 4},
                                     {{13, 26.248712, 0}, e, kGrey, 0.1, 4}});
    ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, 0, expected));

    for (int style : {0, 3}) {
        boom.LuffingJibStyle = style;
        Build(40);
        ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, 0, jib));
    }
}

TEST_F(BoomLines, LuffingJibBendsOnlyAfterAWholeAngledAfterLength)
{
    // 0.9: straight, E = B + 10 dir 30; the jib of type 30 keeps its straight piece of 0.9.
    boom.AngledAfter = 0.9;
    Build(40);
    ASSERT_NO_FATAL_FAILURE(ExpectSegments(
        lines, 0,
        {{F, M, kPurple, 1.0, 0}, {M, B, kBlue, 1.0, 0}, {B, {19.660254, 27.784610, 0}, kTeal, 1.0, 0}}));
    Build(30);
    EXPECT_EQ(lines.Lines.size(), 4u);

    // 1.0 with offset 10: K = B + 1 dir 30, then 9 at 20 degrees (cos 20 = 0.9396926, sin 20 = 0.3420201).
    boom.AngledAfter = 1.0;
    boom.JibAngleOffset = "10";
    Build(40);
    ASSERT_EQ(lines.Lines.size(), 4u);
    ExpectPoint(lines.Lines[2].P2, {11.866025, 23.284610, 0});
    ExpectPoint(lines.Lines[3].P2, {20.323259, 26.362791, 0});
}

// Self-erecting crane: pivot (1.5, 2), tower top T = (-1.5, 20), horizontal jib, strut angle 45,
// so that J(u, v) = (-1.5 + u, 20 + v) and W(h) = (h - 1.5, 20 + h). Lengths S1, S2, ... = 1, 2, ...
class SelfErectingLines : public BoomLines {
protected:
    void SetUp() override
    {
        BoomLines::SetUp();
        boom.Pivot = cVector2d(1.5, 2);
        boom.JibAngle = "0";
        boom.JibLength = "30";
        boom.SelfErectingAngle = 45;
        for (size_t k = 0; k < boom.SelfErectingLength.size(); ++k)
            boom.SelfErectingLength[k] = double(k + 1);
    }
    std::vector<TSeg> Tower() const
    {
        return {{{-1.5, 2, 0}, T, kPurple, 1.0, 0}, {T, {30, 20, 0}, kTeal, 1.0, 0}};
    }
    static TSeg Brace(cVector3D from, cVector3D to, int colour) { return {from, to, colour, 0.2, 4}; }

    const cVector3D T{-1.5, 20, 0};
};

TEST_F(SelfErectingLines, EachStyleBracesTheHead)
{
    struct StyleCase {
        int style;
        std::vector<TSeg> bracing;
    };
    const StyleCase cases[] = {
        {1,
         {Brace({-2.5, 2, 0}, {-2.5, 11, 0}, kPurple), Brace({-2.5, 11, 0}, T, kPurple),
          Brace(T, {-3.5, 30, 0}, kPurple), Brace({-2.5, 11, 0}, {-3.5, 30, 0}, kPurple),
          Brace({-3.5, 30, 0}, {6.5, 28, 0}, kGrey), Brace({6.5, 28, 0}, T, kTeal),
          Brace({6.5, 28, 0}, {1.5, 20, 0}, kTeal), Brace({6.5, 28, 0}, {5.5, 26, 0}, kTeal),
          Brace({5.5, 26, 0}, {10.5, 20, 0}, kTeal), Brace({5.5, 26, 0}, {5.5, 20, 0}, kTeal)}},
        // Q = J(10 + 11 + 12, 13); N = J(10 + 11, 10 + 3/23 * 11).
        {2,
         {Brace({-2.5, 2, 0}, {-2.5, 12, 0}, kPurple), Brace({-2.5, 12, 0}, T, kPurple),
          Brace(T, {-3.5, 29, 0}, kPurple), Brace({-2.5, 12, 0}, {-3.5, 29, 0}, kPurple),
          Brace({-3.5, 29, 0}, {8.5, 30, 0}, kGrey), Brace({8.5, 30, 0}, {31.5, 33, 0}, kTeal),
          Brace({31.5, 33, 0}, {23.5, 20, 0}, kTeal), Brace({8.5, 30, 0}, T, kTeal),
          Brace({8.5, 30, 0}, {1.5, 20, 0}, kTeal), Brace({31.5, 33, 0}, {16.5, 20, 0}, kTeal),
          Brace({19.5, 31.434783, 0}, {5.5, 20, 0}, kTeal), Brace({19.5, 31.434783, 0}, {10.5, 20, 0}, kTeal)}},
        // D = J(-1, 5) behind the top, G = J(6 + 7, 8).
        {3,
         {Brace({-2.5, 2, 0}, {-2.5, 25, 0}, kGrey), Brace({-2.5, 25, 0}, T, kTeal), Brace({4.5, 26, 0}, T, kTeal),
          Brace({4.5, 26, 0}, {-2.5, 25, 0}, kTeal), Brace({4.5, 26, 0}, {0.5, 20, 0}, kTeal),
          Brace({4.5, 26, 0}, {11.5, 28, 0}, kTeal), Brace({11.5, 28, 0}, {7.5, 20, 0}, kTeal),
          Brace({11.5, 28, 0}, {3.5, 20, 0}, kTeal)}},
        {0, {}},
        {4, {}},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        boom.SelfErectingStyle = c.style;
        Build(60);
        std::vector<TSeg> expected = Tower();
        expected.insert(expected.end(), c.bracing.begin(), c.bracing.end());
        ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, 0, expected));
    }
}

TEST_F(SelfErectingLines, BracingTurnsWithTheJib)
{
    // Jib upright: J(u, v) = T + (-v, u); W(6) = (6 / tan 135 - 1.5, 26) = (-7.5, 26).
    boom.JibAngle = "90";
    boom.SelfErectingStyle = 3;
    Build(60);
    ASSERT_EQ(lines.Lines.size(), 10u);
    ExpectPoint(lines.Lines[1].P2, {-1.5, 51.5, 0});
    ExpectPoint(lines.Lines[2].P2, {-6.5, 19, 0});      // D = J(-1, 5)
    ExpectPoint(lines.Lines[6].P1, {-7.5, 26, 0});      // W(6)
    ExpectPoint(lines.Lines[6].P2, {-1.5, 22, 0});      // J(2, 0)
    ExpectPoint(lines.Lines[7].P2, {-9.5, 33, 0});      // G = J(6 / tan 45 + 7, 8)

    // Style 2: Q divides by tan(90 + 45), N by tan 45: Q = J(-10 + 11 + 12, 13), N = J(21, 11.434783).
    boom.SelfErectingStyle = 2;
    Build(60);
    ASSERT_EQ(lines.Lines.size(), 14u);
    ExpectPoint(lines.Lines[7].P1, {-11.5, 30, 0}); // W(10)
    ExpectPoint(lines.Lines[7].P2, {-14.5, 33, 0});
    ExpectPoint(lines.Lines[12].P1, {-12.934783, 41, 0});
}

TEST_F(SelfErectingLines, DivisionByZeroEndsOnlyTheBranch)
{
    // A mast in the boom plane, main boom upright: S = (-1.5, 12), U = (-6.5, 12).
    boom.BoomAddition = "1";
    boom.SLPosition = 10;
    boom.SLLength = 5;
    boom.MainBoomAngle = "90";
    const std::vector<TSeg> mast = {{{-1.5, 12, 0}, {-6.5, 12, 0}, kPurple, 0.6, 4},
                                    {T, {-6.5, 12, 0}, kGrey, 0.1, 4},
                                    {{-1.5, 2, 0}, {-6.5, 12, 0}, kGrey, 0.1, 4}};

    // Style 1 with jib and strut angle adding up to 0: W divides by tan 0 at member 5; the four
    // members before it stay, and the mast hangs from the tower top.
    boom.SelfErectingStyle = 1;
    boom.SelfErectingAngle = 0;
    Build(60);
    ASSERT_EQ(lines.Lines.size(), 2u + 4u + 3u);
    ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, 6, mast));
    EXPECT_NEAR(boom.LoadPoint.y, 20, 1e-9);

    // Style 2 with S11 + S12 = 0: N cannot be placed; members 1 to 10 stay.
    boom.SelfErectingStyle = 2;
    boom.SelfErectingAngle = 45;
    boom.SelfErectingLength[10] = 0;
    boom.SelfErectingLength[11] = 0;
    Build(60);
    ASSERT_EQ(lines.Lines.size(), 2u + 10u + 3u);
    ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, 12, mast));
    for (const TLines& line : lines.Lines)
        EXPECT_TRUE(std::isfinite(line.P1.x) && std::isfinite(line.P2.x) && std::isfinite(line.P2.y));
}

TEST_F(BoomLines, AValueBeyondReachEndsTheBranchBeforeItsHeadIsStored)
{
    // 1e308 + 1e308 leaves the numbers at the extended head: nothing of the jib is drawn, the head
    // fields stay, and a lattice jib strut is drawn from the origin.
    boom.MainBoomLength = "1e308";
    boom.ExtensionLength = "1e308";
    boom.OperatingMode = "HA";
    cKranBoomLattice lattice;
    lattice.OperatingMode = "HA";
    lattice.JibStyle = 2;
    lattice.JibLength1 = 4;
    lattice.JibAngle1 = 30;
    boom.Lattices.push_back(lattice);
    Build(30);
    // K = (0, 0) - 4 dir 30.
    ASSERT_NO_FATAL_FAILURE(ExpectSegments(
        lines, 0, {{{0, 0, 0}, {-3.464102, -2, 0}, kTeal, 0.6, 0}, {{-3.464102, -2, 0}, F, kGrey, 0.1, 4}}));
    ExpectHead(7, 8, 7, 8);
}

TEST_F(BoomLines, AMastBeyondReachPassesOutAndKeepsTheBoom)
{
    boom.BoomAddition = "1";
    boom.SLPosition = 10;
    boom.SLLength = kInfinity;
    boom.BoomType = 0;
    EXPECT_THROW(boom.BuildLines(&lines), EBoomGeometry);
    ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, 0, {{F, M, kPurple, 1.0, 0}}));
}

struct MastCase {
    const char* addition;
    int type;
    const char* angle;
    double position, length;
    std::vector<TSeg> segments; // after the branch's
};

TEST_F(BoomLines, SuperliftMastStandsSquareToTheMainBoom)
{
    // Boom at 60: S = F + 10 dir 60 = (4, 10.660254), U = S - 5 dir(-30) = (-0.330127, 13.160254).
    const cVector3D s{4, 10.660254, 0}, u{-0.330127, 13.160254, 0};
    // Horizontal boom, spread 30: S = (9, 2), tops (9, 2 + 5 cos 30, +-5 sin 30), head (19, 2).
    const cVector3D s0{9, 2, 0}, left{9, 6.330127, 2.5}, right{9, 6.330127, -2.5}, head0{19, 2, 0};
    const MastCase cases[] = {
        {"1", 0, "60", 10, 5, {{s, u, kPurple, 0.6, 4}, {M, u, kGrey, 0.1, 4}, {F, u, kGrey, 0.1, 4}}},
        {"4", 0, "0", 10, 5,
         {{s0, left, kPurple, 0.6, 4}, {s0, right, kPurple, 0.6, 4}, {head0, left, kGrey, 0.1, 4},
          {head0, right, kGrey, 0.1, 4}, {F, left, kGrey, 0.1, 4}, {F, right, kGrey, 0.1, 4}}},
        // Without a branch the guy rope starts at the origin.
        {"1", -1, "60", 10, 5, {{s, u, kPurple, 0.6, 4}, {{0, 0, 0}, u, kGrey, 0.1, 4}, {F, u, kGrey, 0.1, 4}}},
        {"0", 0, "60", 10, 5, {}},
        {"", 0, "60", 10, 5, {}},
        {"1", 0, "60", 0, 5, {}},
        {"4", 0, "60", 10, 0, {}},
    };
    for (const MastCase& c : cases) {
        SCOPED_TRACE(std::string(c.addition) + " type " + std::to_string(c.type) + " at " + c.angle);
        boom.BoomAddition = c.addition;
        boom.MainBoomAngle = c.angle;
        boom.SLPosition = c.position;
        boom.SLLength = c.length;
        Build(c.type);
        ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, c.type == -1 ? 0 : 1, c.segments));
    }
}

cKranBoomLattice Lattice(const char* mode, int mainStyle, std::array<double, 5> main, double mainAngle, int jibStyle,
                         double k1 = 0, double k2 = 0, double ka1 = 0, double ka2 = 0)
{
    cKranBoomLattice lattice;
    lattice.OperatingMode = mode;
    lattice.MainStyle = mainStyle;
    lattice.MainLength = main;
    lattice.MainAngle = mainAngle;
    lattice.JibStyle = jibStyle;
    lattice.JibLength1 = k1;
    lattice.JibLength2 = k2;
    lattice.JibAngle1 = ka1;
    lattice.JibAngle2 = ka2;
    return lattice;
}

TEST_F(BoomLines, LatticeRiggingOfTheChosenOperatingMode)
{
    // Head V = M. Jib strut K = V - 4 dir 30 = (5.535898, 17.320508).
    const cVector3D k{5.535898, 17.320508, 0};
    struct RiggingCase {
        const char* name;
        cKranBoomLattice lattice;
        std::vector<TSeg> segments;
    };
    const RiggingCase cases[] = {
        // R = F + 10 dir 90 = (-1, 12); jib style 4: N = V - 6 dir(-30) = (3.803848, 22.320508),
        // its rope from R.
        {"main 1, jib 4", Lattice("HA", 1, {10, 5}, 30, 4, 4, 6, 30, 60),
         {{F, {-1, 12, 0}, kPurple, 0.6, 0}, {M, {-1, 12, 0}, kGrey, 0.1, 4}, {{-1, 12, 0}, {-6, 2, 0}, kGrey, 0.1, 4},
          {M, k, kTeal, 0.6, 4}, {M, {3.803848, 22.320508, 0}, kTeal, 0.6, 4}, {{-1, 12, 0}, k, kGrey, 0.1, 4},
          {k, {3.803848, 22.320508, 0}, kGrey, 0.1, 4}, {{3.803848, 22.320508, 0}, F, kGrey, 0.1, 4}}},
        // P = (-1 - 3, 4 + 2), A = (-1 - 12, 2 + 5); jib style 1 ties K to V - 6 dir 60.
        {"main 2, jib 1", Lattice("HA", 2, {3, 5, 13, 5, 7}, 0, 1, 4, 6, 30),
         {{F, {-4, 6, 0}, kPurple, 0.8, 0}, {F, {-13, 7, 0}, kPurple, 0.6, 0}, {{-8, 2, 0}, {-13, 7, 0}, kGrey, 0.1, 4},
          {{-13, 7, 0}, {-4, 6, 0}, kGrey, 0.1, 4}, {{-4, 6, 0}, M, kGrey, 0.1, 4}, {M, k, kTeal, 0.6, 0},
          {k, F, kGrey, 0.1, 4}, {k, {6, 14.124356, 0}, kGrey, 0.1, 4}}},
        // Lengths that cannot stand: the mast top at pivot height, the guy point above the foot.
        {"main 2 short, jib 2", Lattice("HA", 2, {6, 5, 3, 4, 0}, 0, 2, 4, 0, 30),
         {{F, {-7, 2, 0}, kPurple, 0.8, 0}, {F, {-1, 6, 0}, kPurple, 0.6, 0}, {F, {-1, 6, 0}, kGrey, 0.1, 4},
          {{-1, 6, 0}, {-7, 2, 0}, kGrey, 0.1, 4}, {{-7, 2, 0}, M, kGrey, 0.1, 4}, {M, k, kTeal, 0.6, 0},
          {k, F, kGrey, 0.1, 4}}},
        // Jib style 3: G = V + 6 dir(30 + 60).
        {"jib 3", Lattice("HA", 0, {}, 0, 3, 4, 6, 30, 60),
         {{M, k, kTeal, 0.6, 4}, {M, {9, 25.320508, 0}, kTeal, 0.6, 4}, {F, k, kGrey, 0.1, 4},
          {k, {9, 25.320508, 0}, kGrey, 0.1, 4}, {{9, 25.320508, 0}, F, kGrey, 0.1, 4}}},
        // Jib style 4 without a main part: its rope starts at the origin.
        {"jib 4 alone", Lattice("HA", 0, {}, 0, 4, 4, 6, 30, 60),
         {{M, k, kTeal, 0.6, 4}, {M, {3.803848, 22.320508, 0}, kTeal, 0.6, 4}, {{0, 0, 0}, k, kGrey, 0.1, 4},
          {k, {3.803848, 22.320508, 0}, kGrey, 0.1, 4}, {{3.803848, 22.320508, 0}, F, kGrey, 0.1, 4}}},
        {"styles 4 and 0", Lattice("HA", 4, {1, 2, 3, 4, 5}, 0, 0, 4, 6), {}},
        {"another mode", Lattice("Ha", 1, {10, 5}, 30, 1, 4), {}},
    };
    boom.OperatingMode = "HA";
    for (const RiggingCase& c : cases) {
        SCOPED_TRACE(c.name);
        boom.Lattices = {c.lattice};
        Build(0);
        ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, 1, c.segments));
    }
}

TEST_F(BoomLines, EveryConfigurationOfTheModeIsDrawnInListOrder)
{
    boom.Lattices = {Lattice("HA", 1, {10, 5}, 30, 0), Lattice("ha", 1, {10, 5}, 0, 0), Lattice("", 1, {10, 5}, 0, 0),
                     Lattice("HA", 1, {4, 5}, 0, 0)};
    const struct {
        const char* mode;
        size_t segments;
    } cases[] = {{"HA", 1 + 6}, {"", 1 + 3}, {"HB", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        boom.OperatingMode = c.mode;
        Build(0);
        EXPECT_EQ(lines.Lines.size(), c.segments);
    }
    // The second "HA" is the shorter member, along the boom: F + 4 dir 60.
    boom.OperatingMode = "HA";
    Build(0);
    ExpectPoint(lines.Lines[1].P2, {-1, 12, 0});
    ExpectPoint(lines.Lines[4].P2, {1, 5.464102, 0});
    EXPECT_EQ(boom.Lattices.size(), 4u);
}

cSuspendCounterweight Counterweight(double weight, double height, double length, double width)
{
    cSuspendCounterweight item;
    item.Weight = weight;
    item.Type = 1;
    item.Length1 = height;
    item.Length2 = length;
    item.Length3 = width;
    return item;
}

TEST_F(BoomLines, SuspendedCounterweightHangsAsABoxUnderTheMastTop)
{
    // Pivot (2, 5), mast leaning back 8 with length 17: P = (-2 - 8, 15 + 5) = (-10, 20).
    boom.Pivot = cVector2d(2, 5);
    boom.OperatingMode = "SL";
    boom.Lattices = {Lattice("SL", 3, {8, 17, 0, 0, 0}, 0, 0)};
    boom.SelectedSuspendCounterweight = 100;
    boom.SuspendCounterweights = {Counterweight(100, 2, 4, 3)};
    Build(0);
    const auto edge = [](cVector3D from, cVector3D to) { return TSeg{from, to, kPurple, 0.2, 2}; };
    ASSERT_NO_FATAL_FAILURE(ExpectSegments(lines, 1 + 5,
                                           {{{-10, 20, 0}, {-10, 2.2, 0}, kGrey, 0.1, 4},
                                            edge({-12, 2.2, -1.5}, {-12, 2.2, 1.5}),
                                            edge({-12, 2.2, 1.5}, {-8, 2.2, 1.5}),
                                            edge({-8, 2.2, 1.5}, {-8, 2.2, -1.5}),
                                            edge({-8, 2.2, -1.5}, {-12, 2.2, -1.5}),
                                            edge({-12, 0.2, -1.5}, {-12, 0.2, 1.5}),
                                            edge({-12, 0.2, 1.5}, {-8, 0.2, 1.5}),
                                            edge({-8, 0.2, 1.5}, {-8, 0.2, -1.5}),
                                            edge({-8, 0.2, -1.5}, {-12, 0.2, -1.5}),
                                            edge({-12, 0.2, -1.5}, {-12, 2.2, -1.5}),
                                            edge({-12, 0.2, 1.5}, {-12, 2.2, 1.5}),
                                            edge({-8, 0.2, 1.5}, {-8, 2.2, 1.5}),
                                            edge({-8, 0.2, -1.5}, {-8, 2.2, -1.5})}));
}

TEST_F(BoomLines, OnlyCounterweightsOfTheChosenWeightAndOnlyUnderMainStyle3)
{
    boom.OperatingMode = "SL";
    boom.SelectedSuspendCounterweight = 100;
    // The second cannot be placed and is skipped whole; those after it are still drawn.
    boom.SuspendCounterweights = {Counterweight(100, 2, 4, 3), Counterweight(100, kInfinity, 4, 3),
                                  Counterweight(50, 2, 4, 3), Counterweight(100, 1, 1, 1)};
    const struct {
        int mainStyle;
        int jibStyle;
        size_t segments; // after the branch's one
    } cases[] = {{3, 0, 5 + 26}, {3, 2, 5 + 26 + 2}, {2, 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mainStyle);
        boom.Lattices = {Lattice("SL", c.mainStyle, {3, 5, 13, 5, 7}, 0, c.jibStyle, 4)};
        Build(0);
        EXPECT_EQ(lines.Lines.size(), 1 + c.segments);
    }
    // The jib part follows the boxes.
    EXPECT_EQ(boom.SuspendCounterweights.size(), 4u);
    boom.Lattices = {Lattice("SL", 3, {3, 5, 13, 5, 7}, 0, 2, 4)};
    Build(0);
    EXPECT_EQ(lines.Lines.back().Color, kGrey);
    EXPECT_EQ(lines.Lines[lines.Lines.size() - 2].Color, kTeal);
    ExpectPoint(lines.Lines[1 + 5 + 13].P2, {-4, 0.2 + 1, 0}); // the last box's hanger
}

} // namespace
