#include "carrier/ckransuperstructurebase.h"

#include "controls/trecordingcanvas.h"
#include "controls/truncpixel.h"
#include "crane/kranrecords.h"
#include "crane/unit_crane.h"
#include "geometry/ckranpoly3dtree.h"
#include "support/face_list.h"
#include "support/drawn_calls.h"
#include "support/crane_editor_fixture.h"
#include "support/image_probe.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// ---- The OWBase record ----

struct Dims {
    double positionX, positionY, width, length, height, width2, length2;
};

struct RecordCase {
    const char* name;
    const char* record;
    int kind;
    Dims dims;
};

// Every case reads into a base that held kind 5 and all lengths 9, so what a record leaves alone
// shows.
const RecordCase kRecordCases[] = {
    {"Rectangle", "OWBase:1,,2.2,1.1,2.2,5,0.4", 1, {2.2, 1.1, 2.2, 5, 0.4, 9, 9}},
    {"Tapered", "OWBase:2,,2.2,1.1,2.2,5,0.4,0.3,1.5", 2, {2.2, 1.1, 2.2, 5, 0.4, 0.3, 1.5}},
    {"RoundRearReadsFiveValues", "OWBase:3,,2.2,1.1,2.2,2.5,0.4,7,7", 3, {2.2, 1.1, 2.2, 2.5, 0.4, 9, 9}},
    {"NoBaseKeepsTheLengths", "OWBase:0", 0, {9, 9, 9, 9, 9, 9, 9}},
    {"StopsAtANonNumericWidth", "OWBase:1,,2.2,1.1,abc,5,0.4", 1, {2.2, 1.1, 9, 9, 9, 9, 9}},
    {"MissingItemsStay", "OWBase:2,,1,2", 2, {1, 2, 9, 9, 9, 9, 9}},
    {"EmptyItemReadsZero", "OWBase:3,,,1.1", 3, {0, 1.1, 9, 9, 9, 9, 9}},
    {"ThreeDecimalsAtMost", "OWBase:1,,1.2346,1,1,1,1", 1, {1.235, 1, 1, 1, 1, 9, 9}},
    {"UnknownKindReadsNothing", "OWBase:4,,1,1,1,1,1", 4, {9, 9, 9, 9, 9, 9, 9}},
    {"KindNotANumber", "OWBase:x,,1,1,1,1,1", 0, {9, 9, 9, 9, 9, 9, 9}},
    {"KindMissing", "OWBase", 0, {9, 9, 9, 9, 9, 9, 9}},
    {"AnotherKeyIsNotRead", "OWCab:1,,1,1,1,1,1", 5, {9, 9, 9, 9, 9, 9, 9}},
};

class BaseRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(BaseRecord, ReadsTheValuesOfItsKind)
{
    const RecordCase& c = GetParam();
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        cKranSuperstructureBase base;
        base.Kind = 5;
        for (double* d : {&base.PositionX, &base.PositionY, &base.Width, &base.Length, &base.Height, &base.Width2,
                          &base.Length2})
            *d = 9;
        base.ReadRecord(SplitRecordItems(QString::fromLatin1(c.record)));
        EXPECT_EQ(base.Kind, c.kind);
        EXPECT_DOUBLE_EQ(base.PositionX, c.dims.positionX);
        EXPECT_DOUBLE_EQ(base.PositionY, c.dims.positionY);
        EXPECT_DOUBLE_EQ(base.Width, c.dims.width);
        EXPECT_DOUBLE_EQ(base.Length, c.dims.length);
        EXPECT_DOUBLE_EQ(base.Height, c.dims.height);
        EXPECT_DOUBLE_EQ(base.Width2, c.dims.width2);
        EXPECT_DOUBLE_EQ(base.Length2, c.dims.length2);
    }
}

INSTANTIATE_TEST_SUITE_P(Base, BaseRecord, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Base, ClearKeepsTheColour)
{
    cKranSuperstructureBase base;
    base.ReadRecord(SplitRecordItems("OWBase:2,,2.2,1.1,2.2,5,0.4,0.3,1.5"));
    base.Color = 0x123456;
    base.Clear();
    EXPECT_EQ(base.Kind, 0);
    for (const double d : {base.PositionX, base.PositionY, base.Width, base.Length, base.Height, base.Width2, base.Length2})
        EXPECT_EQ(d, 0.0);
    EXPECT_EQ(base.Color, 0x123456);
}

// ---- The base page of the crane editor ----

struct PageCase {
    const char* name;
    const char* record;
    int index; // of cboBuildingSetBaseStyle
    int page;  // of nbBuildingSetBase, which starts on page 2
    std::vector<std::pair<const char*, const char*>> edits; // German display texts
    const char* written;
};

const PageCase kPageCases[] = {
    {"Rectangle", "OWBase:1,,2.2,1.1,2.2,5,0.4", 1, 1,
     {{"edtBasePositionX", "2,20"}, {"edtBasePositionY", "1,10"}, {"edtBase1Width", "2,20"},
      {"edtBase1Length", "5,00"}, {"edtBase1Height", "0,40"}},
     "OWBase:1,,2.20,1.10,2.20,5.00,0.40;"},
    {"Tapered", "OWBase:2,,2.2,1.1,2.2,5,0.4,0.3,1.5", 2, 2,
     {{"edtBasePositionX", "2,20"}, {"edtBase2Width", "2,20"}, {"edtBase2Length", "5,00"}, {"edtBase2Height", "0,40"},
      {"edtBase2Width2", "0,30"}, {"edtBase2Length2", "1,50"}},
     "OWBase:2,,2.20,1.10,2.20,5.00,0.40,0.30,1.50;"},
    {"RoundRear", "OWBase:3,,0.125,1.1,2.2,2.5,0.4", 3, 3,
     {{"edtBasePositionX", "0,125"}, {"edtBase3Width", "2,20"}, {"edtBase3Length", "2,50"}, {"edtBase3Height", "0,40"}},
     "OWBase:3,,0.125,1.10,2.20,2.50,0.40;"},
    // The position edits are filled for every kind.
    {"NoBase", "OWBase:0", 0, 0, {{"edtBasePositionX", "0,00"}, {"edtBasePositionY", "0,00"}}, "OWBase:0;"},
    // A kind the picker does not have chooses nothing, and nothing is written.
    {"UnknownKind", "OWBase:4,,1,1,1,1,1", -1, 2, {{"edtBasePositionX", "0,00"}}, ""},
};

class BaseEditor : public CraneEditorTest {};

class BasePage : public BaseEditor, public ::testing::WithParamInterface<PageCase> {};

TEST_P(BasePage, FilledFromTheRecordAndWrittenBack)
{
    const PageCase& c = GetParam();
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        cKranSuperstructureBase base;
        base.ReadRecord(SplitRecordItems(QString::fromLatin1(c.record)));
        form->nbBuildingSetBase->setCurrentIndex(2);
        const bool positionShown = c.index > 0;
        form->pnlBasePos->setVisible(!positionShown);
        Edit("edtBasePositionX")->setText("7");

        base.FillForm(form.get());
        EXPECT_EQ(form->cboBuildingSetBaseStyle->currentIndex(), c.index);
        // The style switch ran: the kind's page and the position panel follow the index.
        EXPECT_EQ(form->nbBuildingSetBase->currentIndex(), c.page);
        EXPECT_EQ(!form->pnlBasePos->isHidden(), positionShown);
        for (const auto& [edit, text] : c.edits) {
            QString expected = QString::fromLatin1(text);
            if (!german)
                expected.replace(',', '.');
            EXPECT_EQ(Edit(edit)->text(), expected) << edit;
        }
        EXPECT_EQ(cKranSuperstructureBase::WriteRecord(form.get()), QString::fromLatin1(c.written));
    }
}

INSTANTIATE_TEST_SUITE_P(Base, BasePage, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Base, OtherFormsAreLeftAlone)
{
    QWidget other;
    auto* style = new QComboBox(&other);
    style->setObjectName("cboBuildingSetBaseStyle");
    style->addItems({"0", "1", "2", "3"});
    style->setCurrentIndex(0);
    auto* position = new QLineEdit(&other);
    position->setObjectName("edtBasePositionX");
    position->setText("5");
    cKranSuperstructureBase base;
    base.ReadRecord(SplitRecordItems("OWBase:1,,2.2,1.1,2.2,5,0.4"));
    base.FillForm(&other);
    base.FillForm(nullptr);
    EXPECT_EQ(style->currentIndex(), 0);
    EXPECT_EQ(position->text(), "5");
    EXPECT_EQ(cKranSuperstructureBase::WriteRecord(&other), "");
    EXPECT_EQ(cKranSuperstructureBase::WriteRecord(nullptr), "");
}

// ---- Geometry ----
// Scale 10, slewing centre (500, 400). Position 2.2 x 1.1 m = 22 x 11 px, width 2.2 m = 22 px,
// length 5 m = 50 px, height 0.4 m = 4 px: front F = 522, side T = 389, side B = 411, rear 472.
// Kind 2: inset 0.3 m = 3 px, taper 1.5 m = 15 px: the full width from x 487, the rear end at
// 472 from y 392 to 408.
// Kind 3 with radius 2.5 m = 25 px: Q = 25 * 25 - ((22 / 2) * 22) / 2 = 625 - 121 = 504,
// sqrt 22.450, chord at trunc(500 - 22.450) = 477.
// Turned: x' = x c + y s + 500 (1 - c) - 400 s, y' = y c - x s + 400 (1 - c) + 500 s.
//   At 90 (c 0, s 1): (x, y) -> (y + 100, 900 - x).
//   At 210 (c -0.866025, s -0.5): x' = -0.866025 x - 0.5 y + 1133.013, y' = -0.866025 y + 0.5 x + 496.410,
//   e.g. P0 (472, 389) -> (-408.764 - 194.5 + 1133.013, -336.884 + 236 + 496.410) = (529.749, 395.526).
//   At 160 (c -0.939693, s 0.342020): x' = -0.939693 x + 0.342020 y + 833.038,
//   y' = -0.939693 y - 0.342020 x + 946.887, e.g. (477, 389) -> (-448.233 + 133.046 + 833.038,
//   -365.540 - 163.144 + 946.887) = (517.851, 418.203).
// The cab over corner P1: 2.5 x 1.3 m, 1 m wide, 2 m long: the box (505, 387) to (525, 397).

constexpr int kColor = 0x30A060;

const char* const kRecords[] = {"", "OWBase:1,,2.2,1.1,2.2,5,0.4", "OWBase:2,,2.2,1.1,2.2,5,0.4,0.3,1.5",
                                "OWBase:3,,2.2,1.1,2.2,2.5,0.4"};

void SetBase(cKranSuperstructureBase& base, int kind)
{
    base.ReadRecord(SplitRecordItems(QString::fromLatin1(kRecords[kind])));
    base.Color = kColor;
}

using Rect = cKranSuperstructureBase::TCabRect;
const Rect kNoCab{-1, -1, -1, -1};

// The cab over corner P1 (its BoundsRect, see the cab's tests).
const Rect kCabOverP1{505, 387, 525, 397};

using Points = std::vector<QPoint>;

struct OutlineCase {
    const char* name;
    int kind;
    double length; // 0: the record's
    double angle;
    Rect cab;
    Points points; // the rest stay (0, 0)
};

const OutlineCase kOutlineCases[] = {
    {"RectangleAt0", 1, 0, 0, kNoCab,
     {{472, 389}, {522, 389}, {522, 411}, {472, 411}, {522, 389}, {522, 389}, {522, 411}, {522, 411}}},
    {"RectangleAt360", 1, 0, 360, kNoCab,
     {{472, 389}, {522, 389}, {522, 411}, {472, 411}, {522, 389}, {522, 389}, {522, 411}, {522, 411}}},
    {"RectangleAt90", 1, 0, 90, kNoCab,
     {{489, 428}, {489, 378}, {511, 378}, {511, 428}, {489, 378}, {489, 378}, {511, 378}, {511, 378}}},
    // The side-T wall stops at the cab's rear (505), the front wall starts at its far side (397).
    {"CabOverCornerP1", 1, 0, 0, kCabOverP1,
     {{472, 389}, {522, 389}, {522, 411}, {472, 411}, {505, 389}, {522, 397}, {522, 411}, {522, 411}}},
    // The front wall stops at the cab's near side (405), the side-B wall at its rear (505).
    {"CabOverCornerP2", 1, 0, 0, {505, 405, 525, 415},
     {{472, 389}, {522, 389}, {522, 411}, {472, 411}, {522, 389}, {522, 389}, {522, 405}, {505, 411}}},
    // A cab whose front (520) stops short of the plate's front cuts nothing.
    {"CabBehindTheFront", 1, 0, 0, {480, 387, 520, 397},
     {{472, 389}, {522, 389}, {522, 411}, {472, 411}, {522, 389}, {522, 389}, {522, 411}, {522, 411}}},
    {"TaperedAt0", 2, 0, 0, kNoCab,
     {{487, 389}, {522, 389}, {522, 411}, {487, 411}, {472, 408}, {472, 392}, {522, 389}, {522, 389}, {522, 411},
      {522, 411}}},
    {"TaperedCabOverCornerP1", 2, 0, 0, kCabOverP1,
     {{487, 389}, {522, 389}, {522, 411}, {487, 411}, {472, 408}, {472, 392}, {505, 389}, {522, 397}, {522, 411},
      {522, 411}}},
    {"TaperedAt90", 2, 0, 90, kNoCab,
     {{489, 413}, {489, 378}, {511, 378}, {511, 413}, {508, 428}, {492, 428}, {489, 378}, {489, 378}, {511, 378},
      {511, 378}}},
    {"RoundRearAt0", 3, 0, 0, kNoCab,
     {{477, 389}, {522, 389}, {522, 411}, {477, 411}, {522, 389}, {522, 389}, {522, 411}, {522, 411}}},
    {"RoundRearCabOverCornerP1", 3, 0, 0, kCabOverP1,
     {{477, 389}, {522, 389}, {522, 411}, {477, 411}, {505, 389}, {522, 397}, {522, 411}, {522, 411}}},
    // Radius 1 m = 10 px under half the width: Q = 100 - 121 < 0, so the chord lies on x = 500.
    {"RadiusUnderHalfTheWidth", 3, 1, 0, kNoCab,
     {{500, 389}, {522, 389}, {522, 411}, {500, 411}, {522, 389}, {522, 389}, {522, 411}, {522, 411}}},
    // Radius 10 km = 100000 px: Q = 10^10 - 121 needs 64 bits; sqrt 99999.999395, so the chord at
    // trunc(500 - 99999.999395) = -99499.
    {"RadiusSquaredBeyond32Bits", 3, 10000, 0, kNoCab,
     {{-99499, 389}, {522, 389}, {522, 411}, {-99499, 411}, {522, 389}, {522, 389}, {522, 411}, {522, 411}}},
};

class BaseOutline : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(BaseOutline, PointsOfTheKindTurnedAndCutBackUnderTheCab)
{
    const OutlineCase& c = GetParam();
    cKranSuperstructureBase base;
    SetBase(base, c.kind);
    if (c.length > 0)
        base.Length = c.length;
    base.CabRect = c.cab;
    base.ComputeOutline(10, 500, 400, c.angle);
    Points expected = c.points;
    expected.resize(base.Outline.size());
    EXPECT_EQ(Points(base.Outline.begin(), base.Outline.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(Base, BaseOutline, ::testing::ValuesIn(kOutlineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Base, WithoutBaseNothingIsComputedOrDrawn)
{
    cKranSuperstructureBase base;
    SetBase(base, 1);
    base.ComputeOutline(10, 500, 400, 0);
    const TPartOutline before = base.Outline;
    base.ReadRecord(SplitRecordItems("OWBase:0"));
    base.ComputeOutline(10, 500, 400, 90);
    EXPECT_EQ(base.Outline, before);
    TRecordingCanvas canvas;
    EXPECT_TRUE(base.DrawTop(&canvas, 10, 500, 400));
    EXPECT_TRUE(canvas.Calls("Polygon").empty());
    EXPECT_TRUE(canvas.Calls("BeginPath").empty());
    cPoly3DTree list;
    base.AddFaces(&list, 10, 500, 400, 300);
    EXPECT_EQ(list.Count(), 0);
}

// ---- Plan ----

using Calls = TDrawnCalls;

TEST(Base, PlanIsTheWholePlateEvenUnderTheCab)
{
    struct Case {
        int kind;
        double length;
        Calls drawn;
    };
    const Case cases[] = {
        {1, 0, {{"SetArcDirection", {1}}, {"Polygon", {472, 389, 522, 389, 522, 411, 472, 411}}}},
        {2, 0, {{"SetArcDirection", {1}}, {"Polygon", {487, 389, 522, 389, 522, 411, 487, 411, 472, 408, 472, 392}}}},
        // The circle of radius 25 about (500, 400) has the box (475, 375) to (525, 425); the arc runs
        // counter-clockwise over the rear from the ray through P0 to the ray through P3.
        {3,
         0,
         {{"SetArcDirection", {1}},
          {"BeginPath", {}},
          {"MoveTo", {477, 389}},
          {"ArcTo", {475, 375, 525, 425, 477, 389, 477, 411}},
          {"LineTo", {522, 411}},
          {"LineTo", {522, 389}},
          {"EndPath", {}},
          {"StrokeAndFillPath", {}}}},
        // Radius 10 px: the box (490, 390) to (510, 410) and the chord on x = 500.
        {3,
         1,
         {{"SetArcDirection", {1}},
          {"BeginPath", {}},
          {"MoveTo", {500, 389}},
          {"ArcTo", {490, 390, 510, 410, 500, 389, 500, 411}},
          {"LineTo", {522, 411}},
          {"LineTo", {522, 389}},
          {"EndPath", {}},
          {"StrokeAndFillPath", {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " length " << c.length);
        cKranSuperstructureBase base;
        SetBase(base, c.kind);
        if (c.length > 0)
            base.Length = c.length;
        base.CabRect = kCabOverP1;
        base.ComputeOutline(10, 500, 400, 0);
        TRecordingCanvas canvas;
        canvas.SetArcDirection(AD_CLOCKWISE);
        canvas.ClearCalls();
        EXPECT_TRUE(base.DrawTop(&canvas, 10, 500, 400));
        EXPECT_EQ(DrawnCalls(canvas, kColor), c.drawn);
        EXPECT_FALSE(canvas.InPath());
    }
}

TEST(Base, RenderedRoundRearLiesOnItsCircle)
{
    cKranSuperstructureBase base;
    SetBase(base, 3);
    base.ComputeOutline(10, 500, 400, 0);
    const QImage plan = Render(800, 600, [&](TCanvas& canvas) { base.DrawTop(&canvas, 10, 500, 400); });
    // The circle's pixels span x 475 to 524 (the box's right edge left out), so its leftmost pixel
    // at the centre's height is x 475; its right part lies beyond the plate's front at 522.
    ExpectPixels(plan, {{475, 400, clBlack},
                        {474, 400, clWhite},
                        {490, 400, kColor},
                        {522, 400, clBlack},
                        {524, 400, clWhite}});
}

// ---- Elevation ----

std::vector<Vertices> BaseFaces(const cPoly3DTree& list) { return PartFaces(list, fkBase, kColor); }

struct FaceCase {
    const char* name;
    int kind;
    bool cab; // over corner P1
    double angle;
    std::vector<Vertices> faces;
};

// Level 300, walls 4 px high: tops at 296.
const FaceCase kFaceCases[] = {
    // Only side B (depth 411) faces the viewer.
    {"RectangleAt0", 1, false, 0, {{472, 300, 411, 472, 296, 411, 522, 296, 411, 522, 300, 411}}},
    // The front points away: the rear end from P0 (489, 428) to P3 (511, 428).
    {"RectangleAt90", 1, false, 90, {{489, 300, 428, 489, 296, 428, 511, 296, 428, 511, 300, 428}}},
    // At 210 side T and the front face the viewer, both cut back: P0 (529, 395) P1 (486, 420)
    // P2 (475, 401) P3 (518, 376); side T from P0 stops at the cab's rear, P4 (505, 389) -> (501, 412),
    // the front from P6 = P2 starts beyond the cab, P5 (522, 397) -> (482, 413); both short of P1.
    {"UnderTheCabAt210",
     1,
     true,
     210,
     {{529, 300, 395, 529, 296, 395, 501, 296, 412, 501, 300, 412},
      {475, 300, 401, 475, 296, 401, 482, 296, 413, 482, 300, 413}}},
    // Side B from P3 (487, 411) to P9 (522, 411), and the taper B from P4 (472, 408) to P3.
    {"TaperedAt0",
     2,
     false,
     0,
     {{487, 300, 411, 487, 296, 411, 522, 296, 411, 522, 300, 411},
      {472, 300, 408, 472, 296, 408, 487, 296, 411, 487, 300, 411}}},
    // P0 (489, 413) P3 (511, 413) P4 (508, 428) P5 (492, 428): rear end P5 to P4, taper T P0 to P5,
    // taper B P4 to P3.
    {"TaperedAt90",
     2,
     false,
     90,
     {{492, 300, 428, 492, 296, 428, 508, 296, 428, 508, 300, 428},
      {489, 300, 413, 489, 296, 413, 492, 296, 428, 492, 300, 428},
      {508, 300, 428, 508, 296, 428, 511, 296, 413, 511, 300, 413}}},
    // Side B, then the round end from the circle's left point (500 - 25, depth 400) to P3 (477, 411).
    {"RoundRearAt0",
     3,
     false,
     0,
     {{477, 300, 411, 477, 296, 411, 522, 296, 411, 522, 300, 411},
      {475, 300, 400, 475, 296, 400, 477, 296, 411, 477, 300, 411}}},
    // P0 (489, 423) P3 (511, 423): the chord faces the viewer and stands for the round end.
    {"RoundRearAt90", 3, false, 90, {{489, 300, 423, 489, 296, 423, 511, 296, 423, 511, 300, 423}}},
    // At 160: P0 (517, 418) P1 = P4 (475, 402) P2 (483, 382) P3 (525, 397): side T, then the round
    // end from P0 to the circle's right point (500 + 25, depth 400).
    {"RoundRearAt160",
     3,
     false,
     160,
     {{517, 300, 418, 517, 296, 418, 475, 296, 402, 475, 300, 402},
      {517, 300, 418, 517, 296, 418, 525, 296, 400, 525, 300, 400}}},
};

class BaseFacesTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(BaseFacesTest, OnlyWallsTurnedToTheViewer)
{
    const FaceCase& c = GetParam();
    cKranSuperstructureBase base;
    SetBase(base, c.kind);
    base.CabRect = c.cab ? kCabOverP1 : kNoCab;
    base.ComputeOutline(10, 500, 400, c.angle);
    cPoly3DTree list;
    base.AddFaces(&list, 10, 500, 400, 300);
    EXPECT_EQ(BaseFaces(list), c.faces);
}

INSTANTIATE_TEST_SUITE_P(Base, BaseFacesTest, ::testing::ValuesIn(kFaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Values without pixels ----

TEST(Base, ValueWithoutPixelEndsOnlyThatStep)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const int kind : {1, 2, 3}) {
        SCOPED_TRACE(kind);
        cKranSuperstructureBase base;
        SetBase(base, kind);
        base.ComputeOutline(10, 500, 400, 0);
        const TPartOutline before = base.Outline;

        base.Length = 1e300;
        EXPECT_THROW(base.ComputeOutline(10, 500, 400, 0), EDrawOverflow);
        base.Length = kind == 3 ? 2.5 : 5;
        // A position with a pixel value, 2147483600 px, but a front beyond int: + 500.
        base.PositionX = 214748360;
        EXPECT_THROW(base.ComputeOutline(10, 500, 400, 0), EDrawOverflow);
        base.PositionX = 2.2;
        EXPECT_THROW(base.ComputeOutline(inf, 500, 400, 0), EDrawOverflow);
        EXPECT_THROW(base.ComputeOutline(10, 500, 400, nan), EDrawOverflow);
        EXPECT_EQ(base.Outline, before);

        cPoly3DTree list;
        base.Height = nan;
        EXPECT_THROW(base.AddFaces(&list, 10, 500, 400, 300), EDrawOverflow);
        EXPECT_EQ(list.Count(), 0);

        // The plan draws from the points kept; only the circle's box needs pixels of its own.
        base.Length = 1e300;
        TRecordingCanvas canvas;
        if (kind == 3) {
            EXPECT_THROW(base.DrawTop(&canvas, 10, 500, 400), EDrawOverflow);
            EXPECT_TRUE(canvas.Calls("BeginPath").empty());
            EXPECT_FALSE(canvas.InPath());
        } else {
            EXPECT_TRUE(base.DrawTop(&canvas, 10, 500, 400));
            EXPECT_EQ(canvas.Calls("Polygon").size(), 1u);
        }
    }
}

} // namespace
