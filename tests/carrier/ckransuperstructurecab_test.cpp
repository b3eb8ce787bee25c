#include "carrier/ckransuperstructurecab.h"

#include "controls/trecordingcanvas.h"
#include "controls/truncpixel.h"
#include "crane/kranrecords.h"
#include "crane/unit_crane.h"
#include "geometry/ckranpoly3dtree.h"
#include "support/face_list.h"
#include "support/crane_editor_fixture.h"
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

// ---- The OWCab record ----

struct Dims {
    double positionX, positionY, width, length1, length2, height1, height2;
};

struct RecordCase {
    const char* name;
    const char* record;
    int style;
    Dims dims;
};

// Every case reads into a cab that held style 5 and all lengths 9, so what a record leaves alone
// shows.
const RecordCase kRecordCases[] = {
    {"Cab", "OWCab:1,,2.5,1.3,1,2,0.5,2.8,0.6", 1, {2.5, 1.3, 1, 2, 0.5, 2.8, 0.6}},
    {"NoCabKeepsTheLengths", "OWCab:0", 0, {9, 9, 9, 9, 9, 9, 9}},
    {"UnknownStyleReadsNothing", "OWCab:2,,1,1,1,1,1,1,1", 2, {9, 9, 9, 9, 9, 9, 9}},
    {"StopsAtTheFirstNonNumber", "OWCab:1,,2.5,1.3,x,2,0.5", 1, {2.5, 1.3, 9, 9, 9, 9, 9}},
    {"MissingItemsStay", "OWCab:1,,2.5", 1, {2.5, 9, 9, 9, 9, 9, 9}},
    {"EmptyItemReadsZero", "OWCab:1,,,1.3", 1, {0, 1.3, 9, 9, 9, 9, 9}},
    {"ThreeDecimalsAtMost", "OWCab:1,,1.2346,1,1,1,1,1,1", 1, {1.235, 1, 1, 1, 1, 1, 1}},
    {"StyleNotAWholeNumber", "OWCab:1.5,,1,1,1,1,1,1,1", 0, {9, 9, 9, 9, 9, 9, 9}},
    {"StyleMissing", "OWCab", 0, {9, 9, 9, 9, 9, 9, 9}},
    {"AnotherKeyIsNotRead", "OWBase:1,,1,1,1,1,1", 5, {9, 9, 9, 9, 9, 9, 9}},
};

class CabRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(CabRecord, ReadsTheValuesOfItsStyle)
{
    const RecordCase& c = GetParam();
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        cKranSuperstructureCab cab;
        cab.Style = 5;
        for (double* d : {&cab.PositionX, &cab.PositionY, &cab.Width, &cab.Length1, &cab.Length2, &cab.Height1,
                          &cab.Height2})
            *d = 9;
        cab.ReadRecord(SplitRecordItems(QString::fromLatin1(c.record)));
        EXPECT_EQ(cab.Style, c.style);
        EXPECT_DOUBLE_EQ(cab.PositionX, c.dims.positionX);
        EXPECT_DOUBLE_EQ(cab.PositionY, c.dims.positionY);
        EXPECT_DOUBLE_EQ(cab.Width, c.dims.width);
        EXPECT_DOUBLE_EQ(cab.Length1, c.dims.length1);
        EXPECT_DOUBLE_EQ(cab.Length2, c.dims.length2);
        EXPECT_DOUBLE_EQ(cab.Height1, c.dims.height1);
        EXPECT_DOUBLE_EQ(cab.Height2, c.dims.height2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cab, CabRecord, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cab, ClearKeepsTheColour)
{
    cKranSuperstructureCab cab;
    cab.ReadRecord(SplitRecordItems("OWCab:1,,2.5,1.3,1,2,0.5,2.8,0.6"));
    cab.Color = 0x123456;
    cab.Clear();
    EXPECT_EQ(cab.Style, 0);
    for (const double d : {cab.PositionX, cab.PositionY, cab.Width, cab.Length1, cab.Length2, cab.Height1, cab.Height2})
        EXPECT_EQ(d, 0.0);
    EXPECT_EQ(cab.Color, 0x123456);
}

// ---- The cab page of the crane editor ----

struct PageCase {
    const char* name;
    const char* record;
    int index; // of cboBuildingSetCabStyle
    int page;  // of nbBuildingSetCab, which starts on page 1
    bool positionShown;
    std::vector<std::pair<const char*, const char*>> edits; // German display texts
    const char* written;
};

const PageCase kPageCases[] = {
    {"Cab", "OWCab:1,,2.5,1.3,1,2,0.5,2.8,0.6", 1, 1, true,
     {{"edtCabPositionX", "2,50"}, {"edtCabPositionY", "1,30"}, {"edtCabWidth", "1,00"}, {"edtCab1Length1", "2,00"},
      {"edtCab1Length2", "0,50"}, {"edtCab1Height1", "2,80"}, {"edtCab1Height2", "0,60"}},
     "OWCab:1,,2.50,1.30,1.00,2.00,0.50,2.80,0.60;"},
    {"ThreeDecimals", "OWCab:1,,0.125,0,1,2,0,2.5,0", 1, 1, true,
     {{"edtCabPositionX", "0,125"}, {"edtCabPositionY", "0,00"}},
     "OWCab:1,,0.125,0.00,1.00,2.00,0.00,2.50,0.00;"},
    // The position edits are filled for every style.
    {"NoCab", "OWCab:0", 0, 0, false, {{"edtCabPositionX", "0,00"}, {"edtCabWidth", "0,00"}}, "OWCab:0;"},
    // A style the picker does not have chooses nothing, and nothing is written.
    {"UnknownStyle", "OWCab:2,,1,1,1,1,1,1,1", -1, 1, false, {{"edtCabPositionX", "0,00"}}, ""},
};

class CabEditor : public CraneEditorTest {};

class CabPage : public CabEditor, public ::testing::WithParamInterface<PageCase> {};

TEST_P(CabPage, FilledFromTheRecordAndWrittenBack)
{
    const PageCase& c = GetParam();
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        cKranSuperstructureCab cab;
        cab.ReadRecord(SplitRecordItems(QString::fromLatin1(c.record)));
        form->nbBuildingSetCab->setCurrentIndex(1);
        form->pnlCapPos->setVisible(!c.positionShown);

        cab.FillForm(form.get());
        EXPECT_EQ(form->cboBuildingSetCabStyle->currentIndex(), c.index);
        // The style switch ran: the style's page and the position panel follow the index.
        EXPECT_EQ(form->nbBuildingSetCab->currentIndex(), c.page);
        EXPECT_EQ(!form->pnlCapPos->isHidden(), c.positionShown);
        for (const auto& [edit, text] : c.edits) {
            QString expected = QString::fromLatin1(text);
            if (!german)
                expected.replace(',', '.');
            EXPECT_EQ(Text(edit), expected) << edit;
        }
        EXPECT_EQ(cKranSuperstructureCab::WriteRecord(form.get()), QString::fromLatin1(c.written));
    }
}

INSTANTIATE_TEST_SUITE_P(Cab, CabPage, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cab, OtherFormsAreLeftAlone)
{
    QWidget other;
    auto* style = new QComboBox(&other);
    style->setObjectName("cboBuildingSetCabStyle");
    style->addItems({"0", "1"});
    style->setCurrentIndex(0);
    auto* width = new QLineEdit(&other);
    width->setObjectName("edtCabWidth");
    width->setText("5");
    cKranSuperstructureCab cab;
    cab.ReadRecord(SplitRecordItems("OWCab:1,,2.5,1.3,1,2,0.5,2.8,0.6"));
    cab.FillForm(&other);
    cab.FillForm(nullptr);
    EXPECT_EQ(style->currentIndex(), 0);
    EXPECT_EQ(width->text(), "5");
    EXPECT_EQ(cKranSuperstructureCab::WriteRecord(&other), "");
    EXPECT_EQ(cKranSuperstructureCab::WriteRecord(nullptr), "");
}

// ---- Geometry and drawing ----
// Scale 10, slewing centre (500, 400). Position 2.5 x 1.3 m = 25 x 13 px, width 1 m = 10 px,
// length 2 m = 20 px, windscreen 0.5 m = 5 px; roof 2.8 m = 28 px, windscreen drop 0.6 m = 6 px.
// Front F = 525, side T = 387, side B = 400 + 10 - 13 = 397. Unturned:
//   P0 (505, 387) P1 (525, 387) P2 (525, 397) P3 (505, 397) P4 (520, 387) P5 (520, 397).
// Turned: x' = x c + y s + 500 (1 - c) - 400 s, y' = y c - x s + 400 (1 - c) + 500 s.
//   At 90 (c 0, s 1): (x, y) -> (y + 100, 900 - x).   At 270 (c 0, s -1): (x, y) -> (900 - y, x - 100).
//   At 30 (c 0.866025, s 0.5): P0 -> (437.343 + 193.5 + 66.987 - 200, 335.152 - 252.5 + 53.590 + 250)
//   = (497.830, 386.242); P2 -> (454.663 + 198.5 + 66.987 - 200, 343.812 - 262.5 + 53.590 + 250)
//   = (520.151, 384.902).

constexpr int kColor = 0x3060A0;

void SetCab(cKranSuperstructureCab& cab)
{
    cab.ReadRecord(SplitRecordItems("OWCab:1,,2.5,1.3,1,2,0.5,2.8,0.6"));
    cab.Color = kColor;
}

using Points = std::vector<QPoint>;

Points Used(const TPartOutline& outline, int count)
{
    return Points(outline.begin(), outline.begin() + count);
}

TEST(Cab, OutlineTurnsAboutTheSlewingCentre)
{
    cKranSuperstructureCab cab;
    SetCab(cab);
    struct Case {
        double angle;
        Points points;
    };
    const Case cases[] = {
        {0, {{505, 387}, {525, 387}, {525, 397}, {505, 397}, {520, 387}, {520, 397}}},
        {360, {{505, 387}, {525, 387}, {525, 397}, {505, 397}, {520, 387}, {520, 397}}},
        {90, {{487, 395}, {487, 375}, {497, 375}, {497, 395}, {487, 380}, {497, 380}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        cab.ComputeOutline(10, 500, 400, c.angle);
        EXPECT_EQ(Used(cab.Outline, 6), c.points);
        EXPECT_EQ(cab.Outline[6], QPoint(0, 0));
    }
    cab.ComputeOutline(10, 500, 400, 30);
    EXPECT_EQ(cab.Outline[0], QPoint(497, 386));
    EXPECT_EQ(cab.Outline[2], QPoint(520, 384));

    // The rectangle the base cuts back with is the unturned box, whatever the angle.
    EXPECT_EQ(cab.BoundsRect(10, 500, 400), (cKranSuperstructureBase::TCabRect{505, 387, 525, 397}));
}

TEST(Cab, WithoutCabNoRectangleAndTheOldOutlineStays)
{
    cKranSuperstructureCab cab;
    SetCab(cab);
    cab.ComputeOutline(10, 500, 400, 0);
    const TPartOutline before = cab.Outline;
    cab.ReadRecord(SplitRecordItems("OWCab:0"));
    EXPECT_EQ(cab.BoundsRect(10, 500, 400), (cKranSuperstructureBase::TCabRect{-1, -1, -1, -1}));
    cab.ComputeOutline(10, 500, 400, 90);
    EXPECT_EQ(cab.Outline, before);

    // Nothing draws the old points.
    TRecordingCanvas canvas;
    EXPECT_TRUE(cab.DrawTop(&canvas));
    EXPECT_TRUE(canvas.Calls("Polygon").empty());
    EXPECT_TRUE(canvas.Calls("LineTo").empty());
    cPoly3DTree list;
    cab.AddFaces(&list, 10, 500, 400, 300);
    EXPECT_EQ(list.Count(), 0);
}

TEST(Cab, PlanIsTheBoxWithTheWindscreensTopLine)
{
    cKranSuperstructureCab cab;
    SetCab(cab);
    cab.ComputeOutline(10, 500, 400, 0);
    TRecordingCanvas canvas;
    EXPECT_TRUE(cab.DrawTop(&canvas));
    const std::vector<TCanvasCall>& calls = canvas.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Name, "Polygon");
    EXPECT_EQ(calls[0].Args, (std::vector<int>{505, 387, 525, 387, 525, 397, 505, 397}));
    EXPECT_EQ(calls[0].Brush.Color(), kColor);
    EXPECT_EQ(calls[1].Name, "MoveTo");
    EXPECT_EQ(calls[1].Args, (std::vector<int>{520, 387}));
    EXPECT_EQ(calls[2].Name, "LineTo");
    EXPECT_EQ(calls[2].Args, (std::vector<int>{520, 397}));
}

// Each face's vertices as (x, y, depth) triples; every face must be the cab's.
std::vector<Vertices> CabFaces(const cPoly3DTree& list) { return PartFaces(list, fkCab, kColor); }

struct FaceCase {
    const char* name;
    double angle;
    bool plainBox; // windscreen length and drop 0
    std::vector<Vertices> faces;
};

// Level 300: roof at 300 - 28 = 272, brow at 272 + 6 = 278 (plain box: 272).
const FaceCase kFaceCases[] = {
    // Only side B (depth 397) faces the viewer; the windscreen slopes from the roof at P5 to the
    // brow at P2.
    {"At0", 0, false, {{505, 300, 397, 505, 272, 397, 520, 272, 397, 525, 278, 397, 525, 300, 397}}},
    // At 90 the front points away: P0 (487, 395) P1 (487, 375) P2 (497, 375) P3 (497, 395), the rear
    // wall from P0 to P3.
    {"At90", 90, false, {{487, 300, 395, 487, 272, 395, 497, 272, 395, 497, 300, 395}}},
    // At 270 the front faces the viewer: P0 (513, 405) P1 (513, 425) P2 (503, 425) P3 (503, 405)
    // P4 (513, 420) P5 (503, 420): front wall up to the brow, then the windscreen back to the roof.
    {"At270",
     270,
     false,
     {{503, 300, 425, 503, 278, 425, 513, 278, 425, 513, 300, 425},
      {503, 278, 425, 503, 272, 420, 513, 272, 420, 513, 278, 425}}},
    // A plain box: P4 = P1, P5 = P2 and the brow at the roof, so the windscreen has no area.
    {"PlainBoxAt270",
     270,
     true,
     {{503, 300, 425, 503, 272, 425, 513, 272, 425, 513, 300, 425},
      {503, 272, 425, 503, 272, 425, 513, 272, 425, 513, 272, 425}}},
};

class CabFacesTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(CabFacesTest, OnlyFacesTurnedToTheViewer)
{
    const FaceCase& c = GetParam();
    cKranSuperstructureCab cab;
    SetCab(cab);
    if (c.plainBox)
        cab.Length2 = cab.Height2 = 0;
    cab.ComputeOutline(10, 500, 400, c.angle);
    cPoly3DTree list;
    // The origin passed is not used: the faces come from the turned points.
    cab.AddFaces(&list, 10, 123.4, 567.8, 300);
    EXPECT_EQ(CabFaces(list), c.faces);
}

INSTANTIATE_TEST_SUITE_P(Cab, CabFacesTest, ::testing::ValuesIn(kFaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cab, ValueWithoutPixelEndsOnlyThatStep)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    cKranSuperstructureCab cab;
    SetCab(cab);
    cab.ComputeOutline(10, 500, 400, 0);
    const TPartOutline before = cab.Outline;

    cab.PositionX = 1e300;
    EXPECT_THROW(cab.ComputeOutline(10, 500, 400, 0), EDrawOverflow);
    EXPECT_EQ(cab.Outline, before);
    EXPECT_EQ(cab.BoundsRect(10, 500, 400), (cKranSuperstructureBase::TCabRect{-1, -1, -1, -1}));
    // A position with a pixel value, 2147483600 px, but a front beyond int: 2147483600 + 500.
    cab.PositionX = 214748360;
    EXPECT_THROW(cab.ComputeOutline(10, 500, 400, 0), EDrawOverflow);
    EXPECT_EQ(cab.BoundsRect(10, 500, 400), (cKranSuperstructureBase::TCabRect{-1, -1, -1, -1}));
    cab.PositionX = 2.5;
    EXPECT_THROW(cab.ComputeOutline(inf, 500, 400, 0), EDrawOverflow);
    EXPECT_THROW(cab.ComputeOutline(10, 500, 400, nan), EDrawOverflow);
    EXPECT_EQ(cab.Outline, before);

    cPoly3DTree list;
    cab.Height1 = inf;
    EXPECT_THROW(cab.AddFaces(&list, 10, 500, 400, 300), EDrawOverflow);
    EXPECT_EQ(list.Count(), 0);

    // The plan draws from the points kept.
    TRecordingCanvas canvas;
    EXPECT_TRUE(cab.DrawTop(&canvas));
    ASSERT_EQ(canvas.Calls("Polygon").size(), 1u);
    EXPECT_EQ(canvas.Calls("Polygon")[0].Args, (std::vector<int>{505, 387, 525, 387, 525, 397, 505, 397}));
}

} // namespace
