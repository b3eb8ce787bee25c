/*
 * Tests cKranChassis in three jobs: reading a UW record into typed fields, moving those fields to
 * and from the chassis page of the crane editor, and drawing the body as a side view and a plan.
 * Record cases run under a German and a C locale with the same expectations. Page cases fill the
 * editor form, check its German display texts and write the record back. Drawing cases put one
 * fixed body (SetBody) on a recording canvas at scale 10 around (500, 400) and compare the calls
 * against points turned by the formula worked out above them.
 */
#include "carrier/ckranchassis.h"

#include "controls/tpanel.h"
#include "controls/trecordingcanvas.h"
#include "crane/kranrecords.h"
#include "crane/unit_crane.h"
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

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// ---- The UW record ----

struct Values {
    // Expected field values, in the order the test compares them.
    double length, width, height, betweenHeight, betweenLength, capDriverWidth, lengthFront, lengthBack,
        groundClearance;
};

struct RecordCase {
    const char* name;
    const char* record;
    int type;
    Values values;
};

// The type picks which fields the following values fill: type 0 takes length, width, height, deck
// height, deck length and ground clearance; 1 and 3 take length, width, height and ground
// clearance; 2 takes eight values. A non-number makes it and every later value 0, and
// BetweenHeight gets the height only when the box record reads to its end (compare the two crawler
// cases). Values are rounded to three decimals, so 1.23456 reads as 1.235; empty values read as 0,
// and a bad or empty type gives -1 with nothing else read.
const RecordCase kRecordCases[] = {
    {"BoxTakesItsHeightAsDeck", "UW:1,12.00,2.55,3.20,0.40", 1, {12, 2.55, 3.2, 3.2, 0, 0, 0, 0, 0.4}},
    {"BoxStopsAtTheFirstNonNumber", "UW:1,12.00,2.55,abc,0.40", 1, {12, 2.55, 0, 0, 0, 0, 0, 0, 0}},
    {"CrawlerBoxLikeTheBox", "UW:3,8,3.4,2.5,0.6", 3, {8, 3.4, 2.5, 2.5, 0, 0, 0, 0, 0.6}},
    {"CrawlerBoxStopsAtTheLastValue", "UW:3,8,3.4,2.5,x", 3, {8, 3.4, 2.5, 0, 0, 0, 0, 0, 0}},
    {"SurplusValuesPassedOver", "UW:1,1,2,3,4,5,6", 1, {1, 2, 3, 3, 0, 0, 0, 0, 4}},
    {"CabFrontAllEmpty", "UW:0,,,,,,", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"CabFront", "UW:0,10,2.5,3.5,2,2.5,0.5", 0, {10, 2.5, 3.5, 2, 2.5, 0, 0, 0, 0.5}},
    {"CabFrontHasItsOwnDeck", "UW:0,10,2.5,3.5,3.5,2.5,0.5", 0, {10, 2.5, 3.5, 3.5, 2.5, 0, 0, 0, 0.5}},
    {"DriverCab", "UW:2,12,2.5,3.6,1.5,0.8,1,7,0.45", 2, {12, 2.5, 3.6, 1.5, 0, 0.8, 1, 7, 0.45}},
    {"DriverCabShortRecord", "UW:2,12,2.5,3.6,1,5,1,7", 2, {12, 2.5, 3.6, 1, 0, 5, 1, 7, 0}},
    {"DriverCabBadValue", "UW:2,12,2.5,3.6,?,0.8", 2, {12, 2.5, 3.6, 0, 0, 0, 0, 0, 0}},
    {"ThreeDecimalsAtMost", "UW:1,1.23456,2.0004,3,0.4", 1, {1.235, 2.0, 3, 3, 0, 0, 0, 0, 0.4}},
    {"UnknownTypeReadsNothingElse", "UW:5,1,2,3,4", 5, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"TypeNotANumber", "UW:x,1,2,3,4", -1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"NoType", "UW", -1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"EmptyType", "UW:,1,2,3,4", -1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

// Parameterised over kRecordCases, with no shared state.
class ChassisRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ChassisRecord, ReadsTheValuesOfItsType)
{
    const RecordCase& c = GetParam();
    // The same expectations under both locales show that the record's '.' is read the same
    // whatever the locale.
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        cKranChassis chassis;
        chassis.Clear();
        chassis.RotationCenterFromBack = 3; // the MN record's: no UW value touches it
        chassis.ReadRecord(SplitRecordItems(QString::fromLatin1(c.record)));
        EXPECT_EQ(chassis.Type, c.type);
        EXPECT_DOUBLE_EQ(chassis.Length, c.values.length);
        EXPECT_DOUBLE_EQ(chassis.Width, c.values.width);
        EXPECT_DOUBLE_EQ(chassis.Height, c.values.height);
        EXPECT_DOUBLE_EQ(chassis.BetweenHeight, c.values.betweenHeight);
        EXPECT_DOUBLE_EQ(chassis.BetweenLength, c.values.betweenLength);
        EXPECT_DOUBLE_EQ(chassis.CapDriverWidth, c.values.capDriverWidth);
        EXPECT_DOUBLE_EQ(chassis.LengthFront, c.values.lengthFront);
        EXPECT_DOUBLE_EQ(chassis.LengthBack, c.values.lengthBack);
        EXPECT_DOUBLE_EQ(chassis.GroundClearance, c.values.groundClearance);
        EXPECT_DOUBLE_EQ(chassis.RotationCenterFromBack, 3);
    }
}

// Each instance is named after the case's name field, so those names may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Chassis, ChassisRecord, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Chassis, StartsWithoutBodyAndClearKeepsHeadingAndUnit)
{
    cKranChassis chassis;
    EXPECT_EQ(chassis.Type, -1);
    EXPECT_EQ(chassis.Color, 0x808080);
    EXPECT_EQ(chassis.Angle, 0.0);

    // A full type-2 record first, so Clear has non-zero sizes to reset.
    chassis.ReadRecord(SplitRecordItems("UW:2,12,2.5,3.6,1.5,0.8,1,7,0.45"));
    chassis.Color = 0xFF;
    chassis.Angle = 35;
    chassis.Unit = 1;
    chassis.RotationCenterFromBack = 4;
    chassis.BetweenLength = 2;
    // Clear resets type, colour and every size, BetweenLength and RotationCenterFromBack set by
    // hand included, while Angle and Unit keep the values set just before.
    chassis.Clear();
    EXPECT_EQ(chassis.Type, -1);
    EXPECT_EQ(chassis.Color, 0x808080);
    for (const double value : {chassis.Length, chassis.Width, chassis.Height, chassis.BetweenHeight,
                               chassis.BetweenLength, chassis.CapDriverWidth, chassis.LengthFront,
                               chassis.LengthBack, chassis.GroundClearance, chassis.RotationCenterFromBack})
        EXPECT_EQ(value, 0.0);
    EXPECT_EQ(chassis.Angle, 35.0);
    EXPECT_EQ(chassis.Unit, 1);
}

// ---- The chassis page of the crane editor ----

struct PageCase {
    const char* name;
    const char* record;
    int page; // of nbChassis; -1: none chosen
    std::vector<std::pair<const char*, const char*>> edits; // German display texts
    const char* written;
};

// German display texts show at least two decimals (10 as "10,00") and keep a third where the value
// has one (0.125 as "0,125"); the written record uses '.' with the same digits and ends in ';'.
const PageCase kPageCases[] = {
    {"CabFront", "UW:0,10,2.5,3.5,2,2.5,0.5", 0,
     {{"edt0ChassisLength", "10,00"}, {"edt0ChassisWidth", "2,50"}, {"edt0ChassisHeight", "3,50"},
      {"edt0ChassisBetweenHeight", "2,00"}, {"edt0ChassisBetweenLength", "2,50"}, {"edt0GroundClearance", "0,50"}},
     "UW:0,10.00,2.50,3.50,2.00,2.50,0.50;"},
    {"Box", "UW:1,12,2.55,3.2,0.4", 1,
     {{"edt1ChassisLength", "12,00"}, {"edt1ChassisWidth", "2,55"}, {"edt1ChassisHeight", "3,20"},
      {"edt1GroundClearance", "0,40"}},
     "UW:1,12.00,2.55,3.20,0.40;"},
    {"DriverCab", "UW:2,12,2.5,3.6,1.5,0.8,1,7,0.125", 2,
     {{"edt2ChassisLength", "12,00"}, {"edt2ChassisWidth", "2,50"}, {"edt2ChassisHeight", "3,60"},
      {"edt2ChassisBetweenHeight", "1,50"}, {"edt2ChassisCapDriverWidth", "0,80"},
      {"edt2ChassisLengthFront", "1,00"}, {"edt2ChassisLengthBack", "7,00"}, {"edt2GroundClearance", "0,125"}},
     "UW:2,12.00,2.50,3.60,1.50,0.80,1.00,7.00,0.125;"},
    {"CrawlerBox", "UW:3,8,3.4,2.5,0.6", 3,
     {{"edt3ChassisLength", "8,00"}, {"edt3ChassisWidth", "3,40"}, {"edt3ChassisHeight", "2,50"},
      {"edt3GroundClearance", "0,60"}},
     "UW:3,8.00,3.40,2.50,0.60;"},
    {"EmptyValuesShownAsZero", "UW:1,12,,,", 1,
     {{"edt1ChassisLength", "12,00"}, {"edt1ChassisWidth", "0,00"}, {"edt1GroundClearance", "0,00"}},
     "UW:1,12.00,0.00,0.00,0.00;"},
    // A type the picker does not list chooses nothing, and its record goes back as it was read.
    {"UnknownTypeKeepsItsRecord", "UW:5,1,2,3,4", -1, {}, "UW:5,1,2,3,4;"},
    {"TypeNoNumberKeepsItsRecord", "UW:x", -1, {}, "UW:x;"},
};

// CraneEditorTest supplies the editor form and the Text lookup by object name.
class ChassisEditor : public CraneEditorTest {};

class ChassisPage : public ChassisEditor, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ChassisPage, FilledFromTheRecordAndWrittenBack)
{
    const PageCase& c = GetParam();
    LocaleGuard locale(GermanLocale());
    cKranChassis chassis;
    chassis.Clear();
    chassis.ReadRecord(SplitRecordItems(QString::fromLatin1(c.record)));
    // Not part of the UW values, so they are set after reading; FillForm must carry them into the
    // form as well.
    chassis.RotationCenterFromBack = 3.25;
    chassis.Color = 0x00FF00;
    // Page 2 is shown before filling, so the other known types prove FillForm switched the page
    // and the unknown types prove it was kept.
    form->nbChassis->setCurrentIndex(2);

    chassis.FillForm(form.get());
    EXPECT_EQ(form->cboChassisType->currentIndex(), c.page);
    // The switch handler ran: the type's page is shown (an unknown type keeps the page).
    EXPECT_EQ(form->nbChassis->currentIndex(), c.page < 0 ? 2 : c.page);
    if (c.page >= 0) {
        // nbWheel shows its page 1 only for type 3 and page 0 for the other known types.
        EXPECT_EQ(form->nbWheel->currentIndex(), c.page == 3 ? 1 : 0);
    }
    // 3.25 shown with the German separator.
    EXPECT_EQ(Text("edtRotationCenterFromBack"), "3,25");
    EXPECT_EQ(form->pnlChassisColor->Color(), 0x00FF00);
    for (const auto& [edit, text] : c.edits)
        EXPECT_EQ(Text(edit), QString::fromUtf8(text)) << edit;

    EXPECT_EQ(chassis.WriteRecord(form.get()), QString::fromLatin1(c.written));
}

INSTANTIATE_TEST_SUITE_P(Chassis, ChassisPage, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChassisEditor, WritesWhatTheUserTypedForTheChosenType)
{
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        const QString sep = german ? "," : ".";
        // Type 2 is chosen, so only the edt2 edits may reach the record.
        form->cboChassisType->setCurrentIndex(2);
        form->findChild<QLineEdit*>("edt0ChassisLength")->setText("99"); // another type's page
        const char* edits[] = {"edt2ChassisLength",        "edt2ChassisWidth",       "edt2ChassisHeight",
                               "edt2ChassisBetweenHeight", "edt2ChassisCapDriverWidth", "edt2ChassisLengthFront",
                               "edt2ChassisLengthBack",    "edt2GroundClearance"};
        // Typed with the locale's separator; the record gets '.', keeps "3" without decimals and
        // leaves empty texts empty.
        const QString typed[] = {"11" + sep + "5", "2" + sep + "55", "3", "", "0" + sep + "9", "1", "6" + sep + "25", ""};
        for (int i = 0; i < 8; ++i)
            form->findChild<QLineEdit*>(edits[i])->setText(typed[i]);
        cKranChassis chassis;
        EXPECT_EQ(chassis.WriteRecord(form.get()), "UW:2,11.5,2.55,3,,0.9,1,6.25,;");

        // What was written reads back as typed.
        chassis.Clear();
        // Empty values in the middle do not stop reading: LengthBack after the empty BetweenHeight
        // is still 6.25, and the trailing empty GroundClearance reads as 0.
        chassis.ReadRecord(SplitRecordItems("UW:2,11.5,2.55,3,,0.9,1,6.25,"));
        EXPECT_EQ(chassis.Type, 2);
        EXPECT_DOUBLE_EQ(chassis.Length, 11.5);
        EXPECT_DOUBLE_EQ(chassis.LengthBack, 6.25);
        EXPECT_DOUBLE_EQ(chassis.GroundClearance, 0);
    }
}

// A plain widget carrying the editor's object names is not treated as the editor form: FillForm
// changes nothing and WriteRecord returns an empty string.
TEST(Chassis, OtherFormsAreLeftAlone)
{
    QWidget other;
    auto* type = new QComboBox(&other);
    type->setObjectName("cboChassisType");
    type->addItems({"0", "1", "2", "3"});
    type->setCurrentIndex(1);
    auto* length = new QLineEdit(&other);
    length->setObjectName("edt1ChassisLength");
    length->setText("5");
    cKranChassis chassis;
    chassis.ReadRecord(SplitRecordItems("UW:0,10,2.5,3.5,2,2.5,0.5"));
    chassis.FillForm(&other);
    EXPECT_EQ(type->currentIndex(), 1);
    EXPECT_EQ(length->text(), "5");
    EXPECT_EQ(chassis.WriteRecord(&other), "");
    EXPECT_EQ(chassis.WriteRecord(nullptr), "");
    // A null form must just return.
    chassis.FillForm(nullptr);
}

// ---- Drawing ----
// Scale 10 and origin (500, 400). Length 12 m = 120 px, width 2.5 m = 25 px (odd: half 12), rear end
// to slewing axis 4 m = 40 px, cab slant 0.4 m = 4 px. Unturned, the body runs from x 420 (front) to
// 540 and from y 388 to 412. Heights: 3.5 m (type 2: 3.6 m) = 35 (36) px, ground clearance 0.5 m =
// 5 px, deck 2 m (type 2: 1.5 m) = 20 (15) px; so y 395 for the clearance, 380 (385) for the deck,
// 365 (364) for the top; the cab front of type 0 turns at trunc(400 - 35 + 0.6 * 30) = 383.
// Turned points: x' = x c + y s + 500 (1 - c) - 400 s, y' = y c - x s + 400 (1 - c) + 500 s.
//   At 90 (c 0, s 1): x' = y + 100, y' = 900 - x.
//   At 30 (c 0.8660, s 0.5), e.g. P0 (420, 388): x' = 363.731 + 194 + 66.987 - 200 = 424.718,
//   y' = 336.018 - 210 + 53.590 + 250 = 429.608.
//   At 200 (c -0.9397, s -0.3420), e.g. P0: x' = -394.679 - 132.705 + 969.846 + 136.808 = 579.280.
// Unturned type 0 points: P4/P5 cab rear wall x 445, P6/P7 slant x 424; type 2: cab from y 404 to
// 412, P4/P5 x 430, P6/P7 434, P8/P9 470, P10/P11 466.

constexpr int kColor = 0x2040C0;

// Resets the chassis and gives it the body every drawing test uses: 12 by 2.5 m, slewing axis 4 m
// from the rear, 0.5 m ground clearance. Type 2 gets the driver's cab sizes; the others are 3.5 m
// high, with a 2 m deck for type 0 and the full height as deck for 1 and 3.
void SetBody(cKranChassis& chassis, int type)
{
    chassis.Clear();
    chassis.Type = type;
    chassis.Color = kColor;
    chassis.Length = 12;
    chassis.Width = 2.5;
    chassis.RotationCenterFromBack = 4;
    chassis.GroundClearance = 0.5;
    if (type == 2) {
        chassis.Height = 3.6;
        chassis.BetweenHeight = 1.5;
        chassis.CapDriverWidth = 0.8;
        chassis.LengthFront = 1;
        chassis.LengthBack = 7;
    } else {
        chassis.Height = 3.5;
        chassis.BetweenHeight = type == 0 ? 2 : 3.5;
        chassis.BetweenLength = 2.5;
    }
}

using Points = std::vector<int>; // x, y pairs

// drawn lists the expected canvas calls in order, each as a name and x, y pairs, as DrawnCalls
// reports them for kColor.
struct SideCase {
    const char* name;
    int type;
    double angle;
    std::vector<std::pair<QString, Points>> drawn;
};

// Side view heights follow from the ground line: 400 - 5 = 395, deck 380 (type 2: 385) and top 365
// (type 2: 364). At 90 each turned x is the unturned y plus 100, so the front corners at y 388 and
// 412 span x 488 to 512.
const SideCase kSideCases[] = {
    // Only the near long side: the front edge is seen edge-on.
    {"CabFrontAt0", 0, 0, {{"Polygon", {420, 395, 540, 395, 540, 380, 445, 380, 445, 365, 424, 365, 420, 383}}}},
    // Front (with the line under the windscreen), no rear face.
    {"CabFrontAt90",
     0,
     90,
     {{"Polygon", {512, 395, 512, 383, 512, 365, 488, 365, 488, 383, 488, 395}},
      {"MoveTo", {488, 383}},
      {"LineTo", {512, 383}}}},
    // P0 (424, 429) P1 (436, 450) P2 (540, 390) P3 (528, 369) P4 (458, 437) P5 (446, 417)
    // P6 (440, 448) P7 (428, 427): front and near side.
    {"CabFrontAt30",
     0,
     30,
     {{"Polygon", {436, 395, 436, 383, 440, 365, 428, 365, 424, 383, 424, 395}},
      {"MoveTo", {424, 383}},
      {"LineTo", {436, 383}},
      {"Polygon", {436, 395, 540, 395, 540, 380, 458, 380, 458, 365, 440, 365, 436, 383}}}},
    // P0 (579, 383) P1 (571, 361) P2 (458, 402) P3 (466, 424) P4 (547, 369) P5 (555, 392)
    // P7 (575, 385): rear of the deck, rear wall of the cab, far side.
    {"CabFrontAt200",
     0,
     200,
     {{"Polygon", {458, 380, 458, 395, 466, 395, 466, 380}},
      {"Polygon", {547, 380, 547, 365, 555, 365, 555, 380}},
      {"Polygon", {579, 395, 466, 395, 466, 380, 555, 380, 555, 365, 575, 365, 579, 383}}}},
    // Box from the smallest to the largest x; edge at the nearest corner (P1 and P2 tie: P2).
    {"BoxAt0", 1, 0, {{"Polygon", {420, 395, 420, 365, 540, 365, 540, 395}}, {"MoveTo", {540, 394}}, {"LineTo", {540, 365}}}},
    // P0 (488, 480) P1 (512, 480) tie: P1.
    {"BoxAt90", 1, 90, {{"Polygon", {488, 395, 488, 365, 512, 365, 512, 395}}, {"MoveTo", {512, 394}}, {"LineTo", {512, 365}}}},
    {"CrawlerBoxAt30", 3, 30, {{"Polygon", {424, 395, 424, 365, 540, 365, 540, 395}}, {"MoveTo", {436, 394}}, {"LineTo", {436, 365}}}},
    {"DriverCabAt0",
     2,
     0,
     {{"Polygon", {420, 395, 540, 395, 540, 385, 470, 385, 466, 364, 434, 364, 430, 385, 420, 385}}}},
    // P4 (512, 470) P5 (504, 470) P6 (512, 466) P7 (504, 466): front of the deck and of the cab.
    {"DriverCabAt90",
     2,
     90,
     {{"Polygon", {512, 395, 512, 385, 488, 385, 488, 395}}, {"Polygon", {512, 385, 504, 385, 504, 364, 512, 364}}}},
    // P4 (445, 445) P5 (441, 438) P6 (448, 443) P7 (444, 436) P8 (480, 425) P10 (476, 427).
    {"DriverCabAt30",
     2,
     30,
     {{"Polygon", {436, 395, 436, 385, 424, 385, 424, 395}},
      {"Polygon", {445, 385, 441, 385, 444, 364, 448, 364}},
      {"Polygon", {436, 395, 540, 395, 540, 385, 480, 385, 476, 364, 448, 364, 445, 385, 436, 385}}}},
    // P5 (564, 372) P7 (560, 373) P8 (524, 378) P9 (526, 385) P10 (527, 377) P11 (530, 384): rear of
    // the deck, rear of the cab, far side and the cab's inner side.
    {"DriverCabAt200",
     2,
     200,
     {{"Polygon", {458, 385, 458, 395, 466, 395, 466, 385}},
      {"Polygon", {524, 385, 526, 385, 530, 364, 527, 364}},
      {"Polygon", {579, 395, 466, 395, 466, 385, 579, 385}},
      {"Polygon", {526, 385, 564, 385, 560, 364, 530, 364}}}},
};

class ChassisSide : public ::testing::TestWithParam<SideCase> {};

TEST_P(ChassisSide, PaintsTheFacesTurnedToTheViewer)
{
    const SideCase& c = GetParam();
    cKranChassis chassis;
    SetBody(chassis, c.type);
    TRecordingCanvas canvas;
    // DrawSide returns true in every case, so only the recorded calls tell what was drawn.
    EXPECT_TRUE(chassis.DrawSide(&canvas, 10, 500, 400, c.angle));
    EXPECT_EQ(DrawnCalls(canvas, kColor), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(Chassis, ChassisSide, ::testing::ValuesIn(kSideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Chassis, PlanOfTheCabFrontWithItsWindscreen)
{
    cKranChassis chassis;
    SetBody(chassis, 0);
    // The body polygon, the cab's rear wall as one line, and the windscreen polygon, at each
    // angle.
    struct Case {
        double angle;
        Points body, wall, windscreen;
    };
    // Windscreen unturned: inset trunc(0.15 * 10) = 1, length 0.6 * 10 = 6: x 421 to 427, y 389 to
    // 411. At 90 each (x, y) goes to (y + 100, 900 - x); at 30 (421, 389) goes to
    // (364.597 + 194.5 + 66.987 - 200, 336.884 - 210.5 + 53.590 + 250) = (426.084, 429.974).
    const Case cases[] = {
        {0, {420, 388, 420, 412, 540, 412, 540, 388}, {445, 412, 445, 388}, {421, 389, 421, 411, 427, 411, 427, 389}},
        {360, {420, 388, 420, 412, 540, 412, 540, 388}, {445, 412, 445, 388}, {421, 389, 421, 411, 427, 411, 427, 389}},
        {90, {488, 480, 512, 480, 512, 360, 488, 360}, {512, 455, 488, 455}, {489, 479, 511, 479, 511, 473, 489, 473}},
        {30, {424, 429, 436, 450, 540, 390, 528, 369}, {458, 437, 446, 417}, {426, 429, 437, 449, 442, 446, 431, 426}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        TRecordingCanvas canvas;
        EXPECT_TRUE(chassis.DrawTop(&canvas, 10, 500, 400, c.angle));
        const std::vector<TCanvasCall>& calls = canvas.Calls();
        // Exactly four calls: body, wall line in two calls, windscreen.
        ASSERT_EQ(calls.size(), 4u);
        EXPECT_EQ(calls[0].Name, "Polygon");
        EXPECT_EQ(calls[0].Args, c.body);
        EXPECT_EQ(calls[0].Brush.Color(), kColor);
        EXPECT_EQ(calls[1].Name, "MoveTo");
        EXPECT_EQ(calls[2].Name, "LineTo");
        // The wall's two end points are taken from the MoveTo and the LineTo.
        EXPECT_EQ(Points({calls[1].Args[0], calls[1].Args[1], calls[2].Args[0], calls[2].Args[1]}), c.wall);
        EXPECT_EQ(calls[3].Name, "Polygon");
        EXPECT_EQ(calls[3].Args, c.windscreen);
        // The windscreen is filled white, apart from the body colour.
        EXPECT_EQ(calls[3].Brush.Color(), 0xFFFFFF);
    }
}

TEST(Chassis, PlanOfTheOtherTypes)
{
    cKranChassis chassis;
    for (const int type : {1, 3}) {
        SetBody(chassis, type);
        TRecordingCanvas canvas;
        chassis.DrawTop(&canvas, 10, 500, 400, 90);
        ASSERT_EQ(canvas.Calls().size(), 1u);
        // At 90 (x, y) goes to (y + 100, 900 - x): front corner (420, 388) becomes (488, 480) and
        // rear corner (540, 412) becomes (512, 360).
        EXPECT_EQ(canvas.Calls()[0].Args, Points({488, 480, 512, 480, 512, 360, 488, 360}));
        EXPECT_EQ(canvas.Calls()[0].Brush.Color(), kColor);
        // The brush is left white after types 1 and 3, but in the body colour after type 2
        // (checked below).
        EXPECT_EQ(canvas.Brush.Color(), 0xFFFFFF);
    }

    SetBody(chassis, 2);
    TRecordingCanvas canvas;
    chassis.DrawTop(&canvas, 10, 500, 400, 0);
    // The driver's cab: front and rear walls with their slants, and its inner side.
    const std::vector<std::pair<QString, Points>> expected{
        {"Polygon", {420, 388, 420, 412, 540, 412, 540, 388}},
        {"MoveTo", {430, 412}}, {"LineTo", {430, 404}}, {"MoveTo", {434, 412}}, {"LineTo", {434, 404}},
        {"MoveTo", {470, 412}}, {"LineTo", {470, 404}}, {"MoveTo", {466, 412}}, {"LineTo", {466, 404}},
        {"MoveTo", {430, 404}}, {"LineTo", {470, 404}}};
    EXPECT_EQ(DrawnCalls(canvas, kColor), expected);
    EXPECT_EQ(canvas.Brush.Color(), kColor);
}

TEST(Chassis, PlanAt360IsThePlanAt0)
{
    cKranChassis chassis;
    for (const int type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        SetBody(chassis, type);
        TRecordingCanvas at0;
        TRecordingCanvas at360;
        chassis.DrawTop(&at0, 10, 500, 400, 0);
        chassis.DrawTop(&at360, 10, 500, 400, 360);
        // A full turn rounds to the same pixels, call for call.
        EXPECT_EQ(DrawnCalls(at360), DrawnCalls(at0));
        EXPECT_FALSE(at0.Calls().empty());
    }
}

TEST(Chassis, ImperialSlantAndInsetButMetricWindscreenLength)
{
    cKranChassis chassis;
    SetBody(chassis, 0);
    // Unit 1 converts the cab slant and the windscreen inset by 3.28084 before scaling.
    chassis.Unit = 1;
    // Slant trunc(0.4 * 3.28084 * 10) = 13, inset trunc(0.15 * 3.28084 * 10) = 4, windscreen length
    // still 0.6 * 10 = 6.
    cKranChassis::Outline p{};
    chassis.ComputeOutline(p, 10, 500, 400, 0, 1);
    // The slant of 13 puts the front-wall points at 420 + 13 = 433 instead of 424.
    EXPECT_EQ(p[6], QPoint(433, 412));
    EXPECT_EQ(p[7], QPoint(433, 388));

    TRecordingCanvas plan;
    chassis.DrawTop(&plan, 10, 500, 400, 0);
    ASSERT_EQ(plan.Calls("Polygon").size(), 2u);
    // Inset 4 and length 6 give x 424 to 430 and y 388 + 4 = 392 to 412 - 4 = 408.
    EXPECT_EQ(plan.Calls("Polygon")[1].Args, Points({424, 392, 424, 408, 430, 408, 430, 392}));

    TRecordingCanvas side;
    chassis.DrawSide(&side, 10, 500, 400, 0);
    EXPECT_EQ(DrawnCalls(side, kColor),
              (std::vector<std::pair<QString, Points>>{
                  {"Polygon", {420, 395, 540, 395, 540, 380, 445, 380, 445, 365, 433, 365, 420, 383}}}));

    SetBody(chassis, 2);
    chassis.ComputeOutline(p, 10, 500, 400, 0, 1);
    // For type 2 only the slants change: 430 + 13 = 443 and 470 - 13 = 457, where metric gives 434
    // and 466.
    EXPECT_EQ(p[6], QPoint(443, 412));
    EXPECT_EQ(p[10], QPoint(457, 412));
}

TEST(Chassis, OddWidthSpansTheTruncatedHalfOnBothSides)
{
    cKranChassis chassis;
    SetBody(chassis, 1);
    struct Case {
        double width; // px at scale 1
        int top, bottom;
    };
    // The half width is truncated: width 5 gives half 2, y 398 to 402; 7 gives 3, y 397 to 403; 1
    // gives 0, both sides on y 400.
    for (const Case& c : {Case{5, 398, 402}, Case{7, 397, 403}, Case{1, 400, 400}}) {
        SCOPED_TRACE(c.width);
        chassis.Width = c.width;
        const int top = c.top;
        const int bottom = c.bottom;
        cKranChassis::Outline p{};
        chassis.ComputeOutline(p, 1, 500, 400, 0, 1);
        EXPECT_EQ(p[0].y(), top);
        EXPECT_EQ(p[1].y(), bottom);
        EXPECT_EQ(p[2].y(), bottom);
        EXPECT_EQ(p[3].y(), top);
    }
}

TEST(Chassis, FrontCentreIsTheDepthOfTheFrontEdgesMiddle)
{
    cKranChassis chassis;
    struct Case {
        int type;
        int y;
        double angle;
        int expected;
    };
    // Type 3 at 270 (c 0, s -1): y' = x + 400 - 500 = x - 100, so the front edge at x 420 gives
    // 320; types 5 and -1 draw nothing and give 0.
    const Case cases[] = {
        {0, 400, 0, 400},  // (388 + 412) / 2
        {1, 400, 90, 480}, // the front turned to the viewer
        {2, 400, 30, 439}, // (429 + 450) / 2 = 439.5
        {3, 400, 270, 320},
        {1, -100, 30, -59}, // (-70 + -49) / 2 = -59.5, toward zero
        {5, 400, 0, 0},
        {-1, 400, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.angle);
        SetBody(chassis, c.type);
        EXPECT_EQ(chassis.FrontCentreY(10, 500, c.y, c.angle), c.expected);
    }
}

TEST(Chassis, UnknownTypeDrawsNothing)
{
    cKranChassis chassis;
    // Type 5 reads no sizes, so length and width are set by hand to show the unknown type alone
    // stops the drawing.
    chassis.ReadRecord(SplitRecordItems("UW:5,12,2.5,3.5,0.5"));
    chassis.Length = 12;
    chassis.Width = 2.5;
    TRecordingCanvas canvas;
    EXPECT_TRUE(chassis.DrawSide(&canvas, 10, 500, 400, 30));
    EXPECT_TRUE(chassis.DrawTop(&canvas, 10, 500, 400, 30));
    // Both calls return true although neither draws anything.
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST(Chassis, ValueWithoutPixelEndsOnlyTheBodysDrawing)
{
    // Each case gives one value that cannot become a pixel, e.g. 3e8 m at scale 10 is 3e9 px, more
    // than an int holds.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double length, height, scale, angle;
        bool planDrawn; // the plan needs no height
    };
    const Case cases[] = {
        {"HugeLength", 1e300, 3.5, 10, 30, false},
        {"LengthBeyondPixels", 3e8, 3.5, 10, 0, false},
        {"HugeHeight", 12, 1e300, 10, 30, true},
        {"InfiniteScale", 12, 3.5, inf, 0, false},
        {"AngleNotANumber", 12, 3.5, 10, nan, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int type : {0, 1, 2, 3}) {
            SCOPED_TRACE(type);
            cKranChassis chassis;
            SetBody(chassis, type);
            chassis.Length = c.length;
            chassis.Height = c.height;
            TRecordingCanvas side;
            EXPECT_TRUE(chassis.DrawSide(&side, c.scale, 500, 400, c.angle));
            EXPECT_TRUE(side.Calls().empty());
            TRecordingCanvas plan;
            EXPECT_TRUE(chassis.DrawTop(&plan, c.scale, 500, 400, c.angle));
            // The plan is drawn only when the huge value is the height, which the plan does not
            // use.
            EXPECT_EQ(!plan.Calls().empty(), c.planDrawn);
            // FrontCentreY gives 0 when the plan cannot be drawn, else 439, the middle of the
            // turned front edge at 30.
            EXPECT_EQ(chassis.FrontCentreY(c.scale, 500, 400, c.angle), c.planDrawn ? 439 : 0);
        }
    }
}

TEST(Chassis, RenderedBodyCarriesItsColourAndWindscreen)
{
    cKranChassis chassis;
    SetBody(chassis, 0);
    // Rendered into a real 800 by 600 image, so colours and edges can be probed as pixels.
    const QImage plan = Render(800, 600, [&](TCanvas& canvas) { chassis.DrawTop(&canvas, 10, 500, 400, 0); });
    ExpectPixels(plan, {{500, 400, kColor},   // body
                        {424, 400, clWhite},  // windscreen
                        {445, 400, clBlack},  // rear wall of the cab
                        {420, 400, clBlack},  // front edge
                        {419, 400, clWhite},  // nothing ahead of it
                        {500, 388, clBlack},  // far long side at oy - 12
                        {500, 387, clWhite}});

    SetBody(chassis, 1);
    const QImage side = Render(800, 600, [&](TCanvas& canvas) { chassis.DrawSide(&canvas, 10, 500, 400, 0); });
    ExpectPixels(side, {{480, 380, kColor},  // face
                        {540, 380, clBlack}, // nearest corner's edge
                        {480, 365, clBlack}, // top at 3.5 m
                        {480, 364, clWhite},
                        {480, 397, clWhite}}); // under the ground clearance
}

} // namespace
