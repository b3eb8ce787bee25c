#include "carrier/ckransuperstructuresuspension.h"

#include "controls/trecordingcanvas.h"
#include "controls/truncpixel.h"
#include "crane/kranrecords.h"
#include "crane/unit_crane.h"
#include "geometry/ckranpoly3dtree.h"
#include "support/drawn_calls.h"
#include "support/crane_editor_fixture.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Values = std::array<double, 15>; // PositionX, PositionY, Width, Length1..7, Height1..5

Values ValuesOf(const cKranSuperstructureSuspension& s)
{
    return {s.PositionX, s.PositionY, s.Width,   s.Length1, s.Length2, s.Length3, s.Length4, s.Length5,
            s.Length6,   s.Length7,   s.Height1, s.Height2, s.Height3, s.Height4, s.Height5};
}

void SetValues(cKranSuperstructureSuspension& s, const Values& v)
{
    double* fields[] = {&s.PositionX, &s.PositionY, &s.Width,   &s.Length1, &s.Length2, &s.Length3, &s.Length4, &s.Length5,
                        &s.Length6,   &s.Length7,   &s.Height1, &s.Height2, &s.Height3, &s.Height4, &s.Height5};
    for (size_t i = 0; i < v.size(); ++i)
        *fields[i] = v[i];
}

// ---- The OWSuspension record ----

// Every field starts at 9 and Kind at 7, so that the table shows what a record leaves alone.
constexpr double U = 9;

struct RecordCase {
    const char* name;
    const char* record;
    int kind;
    Values values;
};

const RecordCase kRecordCases[] = {
    {"Kind1", "OWSuspension:1,,3,1,2,2,1.5,0.5,1.5,1.5,0.8,0.4", 1, {3, 1, 2, 2, 1.5, 0.5, 1.5, U, U, U, 1.5, 0.8, 0.4, U, U}},
    {"Kind2",
     "OWSuspension:2,,4,1,2,1,1.5,0.5,2,1,3,1.5,0.5,1,1.5,0.8,0.4",
     2,
     {4, 1, 2, 1, 1.5, 0.5, 2, 1, 3, 1.5, 0.5, 1, 1.5, 0.8, 0.4}},
    {"Kind3", "OWSuspension:3,,2.5,1.5,3,1,2,2.5,1.5,1,2,0.5,0.5", 3, {2.5, 1.5, 3, 1, 2, 2.5, 1.5, U, U, U, 1, 2, 0.5, 0.5, U}},
    // Items past the kind's go nowhere: Length5 and Height4 stay.
    {"SurplusItemsOfKind1PassedOver",
     "OWSuspension:1,,1,2,3,4,5,6,7,8,9,10,11,12,13",
     1,
     {1, 2, 3, 4, 5, 6, 7, U, U, U, 8, 9, 10, U, U}},
    {"Kind2StoppingAfterTheLengthsKeepsTheHeights",
     "OWSuspension:2,,4,1,2,1,1.5,0.5,2,1,3,1.5",
     2,
     {4, 1, 2, 1, 1.5, 0.5, 2, 1, 3, 1.5, U, U, U, U, U}},
    {"StopsAtTheFirstNonNumber", "OWSuspension:3,,1,2,x,4,5", 3, {1, 2, U, U, U, U, U, U, U, U, U, U, U, U, U}},
    {"NonFiniteIsNotANumber", "OWSuspension:1,,2,1e999,nan", 1, {2, U, U, U, U, U, U, U, U, U, U, U, U, U, U}},
    {"EmptyItemsReadAsZero", "OWSuspension:3,,,1,,2", 3, {0, 1, 0, 2, U, U, U, U, U, U, U, U, U, U, U}},
    {"ThreeDecimalsAtMost", "OWSuspension:1,,1.23456,2.0004", 1, {1.235, 2, U, U, U, U, U, U, U, U, U, U, U, U, U}},
    {"Kind0ReadsNoValue", "OWSuspension:0,,1,2", 0, {U, U, U, U, U, U, U, U, U, U, U, U, U, U, U}},
    {"UnknownKindReadsNoValue", "OWSuspension:5,,1,2", 5, {U, U, U, U, U, U, U, U, U, U, U, U, U, U, U}},
    {"KindNotAWholeNumber", "OWSuspension:1.5,,1,2", 0, {U, U, U, U, U, U, U, U, U, U, U, U, U, U, U}},
    {"KindMissing", "OWSuspension", 0, {U, U, U, U, U, U, U, U, U, U, U, U, U, U, U}},
    {"OtherKeyIgnored", "OWCab:1,,1,2", 7, {U, U, U, U, U, U, U, U, U, U, U, U, U, U, U}},
};

class SuspensionRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(SuspensionRecord, ReadsTheValuesOfItsKind)
{
    const RecordCase& c = GetParam();
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        cKranSuperstructureSuspension s;
        s.Kind = 7;
        Values start;
        start.fill(U);
        SetValues(s, start);
        s.ReadRecord(SplitRecordItems(QString::fromLatin1(c.record)));
        EXPECT_EQ(s.Kind, c.kind);
        const Values read = ValuesOf(s);
        for (size_t i = 0; i < read.size(); ++i)
            EXPECT_DOUBLE_EQ(read[i], c.values[i]) << "value " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Suspension, SuspensionRecord, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Suspension, StartsEmptyAndClearKeepsTheColour)
{
    cKranSuperstructureSuspension s;
    EXPECT_EQ(s.Kind, 0);
    EXPECT_EQ(s.Outline, TPartOutline{});
    EXPECT_EQ(ValuesOf(s), Values{});

    s.ReadRecord(SplitRecordItems("OWSuspension:2,,4,1,2,1,1.5,0.5,2,1,3,1.5,0.5,1,1.5,0.8,0.4"));
    s.Color = 0x123456;
    s.Distance = 3;
    s.Clear();
    EXPECT_EQ(s.Kind, 0);
    EXPECT_EQ(ValuesOf(s), Values{});
    EXPECT_EQ(s.Distance, 0.0);
    EXPECT_EQ(s.Color, 0x123456);
}

// ---- The suspension page of the crane editor ----

struct PageCase {
    const char* name;
    const char* record;
    int style; // of cboSuspensionStyle; -1 none chosen
    std::vector<std::pair<const char*, const char*>> edits; // German display texts
    const char* written;
};

const PageCase kPageCases[] = {
    {"Kind1",
     "OWSuspension:1,,3,1,2,2,1.5,0.5,1.5,1.5,0.8,0.4",
     1,
     {{"edtSuspensionPositionX", "3,00"},
      {"edtSuspensionPositionY", "1,00"},
      {"edtSuspensionWidth", "2,00"},
      {"edtSuspension1Length1", "2,00"},
      {"edtSuspension1Length2", "1,50"},
      {"edtSuspension1Length3", "0,50"},
      {"edtSuspension1Length4", "1,50"},
      {"edtSuspension1Height1", "1,50"},
      {"edtSuspension1Height2", "0,80"},
      {"edtSuspension1Height3", "0,40"}},
     "OWSuspension:1,,3.00,1.00,2.00,2.00,1.50,0.50,1.50,1.50,0.80,0.40;"},
    {"Kind2",
     "OWSuspension:2,,4,1,2,1,1.5,0.5,2,1,3,1.5,0.5,1,1.5,0.8,0.125",
     2,
     {{"edtSuspensionPositionX", "4,00"},
      {"edtSuspension2Length1", "1,00"},
      {"edtSuspension2Length7", "1,50"},
      {"edtSuspension2Height1", "0,50"},
      {"edtSuspension2Height5", "0,125"}},
     "OWSuspension:2,,4.00,1.00,2.00,1.00,1.50,0.50,2.00,1.00,3.00,1.50,0.50,1.00,1.50,0.80,0.125;"},
    {"Kind3",
     "OWSuspension:3,,2.5,1.5,3,1,2,2.5,1.5,1,2,0.5,0.25",
     3,
     {{"edtSuspensionWidth", "3,00"},
      {"edtSuspension3Length1", "1,00"},
      {"edtSuspension3Length4", "1,50"},
      {"edtSuspension3Height4", "0,25"}},
     "OWSuspension:3,,2.50,1.50,3.00,1.00,2.00,2.50,1.50,1.00,2.00,0.50,0.25;"},
    // The position edits are filled for no suspension too (PositionX is set by the test).
    {"NoSuspension", "OWSuspension:0", 0, {{"edtSuspensionPositionX", "3,25"}, {"edtSuspensionWidth", "0,00"}}, "OWSuspension:0;"},
    {"UnknownKindChoosesNothing", "OWSuspension:5,,1,2", -1, {}, ""},
};

class SuspensionEditor : public CraneEditorTest {};

class SuspensionPage : public SuspensionEditor, public ::testing::WithParamInterface<PageCase> {};

TEST_P(SuspensionPage, FilledFromTheRecordAndWrittenBack)
{
    const PageCase& c = GetParam();
    LocaleGuard locale(GermanLocale());
    cKranSuperstructureSuspension s;
    s.ReadRecord(SplitRecordItems(QString::fromLatin1(c.record)));
    if (s.Kind == 0)
        s.PositionX = 3.25;
    form->nbBuildingSetSuspension->setCurrentIndex(2);
    form->pnlSuspensionPos->setVisible(c.style <= 0);
    // Another kind's page is not written.
    Edit(c.style == 1 ? "edtSuspension2Length1" : "edtSuspension1Length1")->setText("99");

    s.FillForm(form.get());
    EXPECT_EQ(form->cboSuspensionStyle->currentIndex(), c.style);
    // The style switch ran: the kind's page, and the position panel for a suspension only. An
    // unknown kind keeps the page.
    EXPECT_EQ(form->nbBuildingSetSuspension->currentIndex(), c.style < 0 ? 2 : c.style);
    EXPECT_EQ(form->pnlSuspensionPos->isHidden(), c.style <= 0);
    for (const auto& [edit, text] : c.edits)
        EXPECT_EQ(Edit(edit)->text(), QString::fromUtf8(text)) << edit;

    EXPECT_EQ(cKranSuperstructureSuspension::WriteRecord(form.get()), QString::fromLatin1(c.written));
}

INSTANTIATE_TEST_SUITE_P(Suspension, SuspensionPage, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SuspensionEditor, WritesWhatTheUserTypedInTheLocale)
{
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        const QString sep = german ? "," : ".";
        form->cboSuspensionStyle->setCurrentIndex(3);
        const char* edits[] = {"edtSuspensionPositionX", "edtSuspensionPositionY", "edtSuspensionWidth",
                               "edtSuspension3Length1",  "edtSuspension3Length2",  "edtSuspension3Length3",
                               "edtSuspension3Length4",  "edtSuspension3Height1",  "edtSuspension3Height2",
                               "edtSuspension3Height3",  "edtSuspension3Height4"};
        const QString typed[] = {"2" + sep + "5", "1", " 3 ", "", "2" + sep + "25", "1", "1", "", "2", "0" + sep + "5", "x"};
        for (size_t i = 0; i < std::size(edits); ++i)
            Edit(edits[i])->setText(typed[i]);
        EXPECT_EQ(cKranSuperstructureSuspension::WriteRecord(form.get()), "OWSuspension:3,,2.5,1,3,,2.25,1,1,,2,0.5,x;");

        form->cboSuspensionStyle->setCurrentIndex(-1);
        EXPECT_EQ(cKranSuperstructureSuspension::WriteRecord(form.get()), "");
    }
}

TEST(Suspension, OtherFormsAreLeftAlone)
{
    QWidget other;
    auto* style = new QComboBox(&other);
    style->setObjectName("cboSuspensionStyle");
    style->addItems({"0", "1", "2", "3"});
    style->setCurrentIndex(2);
    auto* width = new QLineEdit(&other);
    width->setObjectName("edtSuspensionWidth");
    width->setText("5");
    cKranSuperstructureSuspension s;
    s.ReadRecord(SplitRecordItems("OWSuspension:1,,3,1,2,2,1.5,0.5,1.5,1.5,0.8,0.4"));
    s.FillForm(&other);
    EXPECT_EQ(style->currentIndex(), 2);
    EXPECT_EQ(width->text(), "5");
    EXPECT_EQ(cKranSuperstructureSuspension::WriteRecord(&other), "");
    EXPECT_EQ(cKranSuperstructureSuspension::WriteRecord(nullptr), "");
    s.FillForm(nullptr);
}

// ---- Outline ----
// Scale 10, slewing centre (500, 400). Each value is scaled and truncated on its own: 1.25 -> 12,
// 2.25 -> 22, 1.75 -> 17, so 2.25 + 1.75 makes 39 pixels, not 40.
// Kind 1: PX 3, PY 1.25, W 2.25, L1 2.25, L2 1.75, L3 1, L4 2 -> rear R = 500 - 30 = 470, side T
//   400 - 12 = 388, side B 400 + 22 - 12 = 410; front 470 + 22 + 17 = 509; columns at 470 + 22 =
//   492, 470 + 10 + 20 = 500, 470 + 10 = 480.
// Kind 2: PX 4, PY 1, W 2, L1..L7 1, 1.5, 0.5, 2, 1, 3, 1.5 -> R 460, T 390, B 410; front
//   460 + 20 + 10 + 30 + 15 = 535; columns 460 + 10 + 15 + 5 = 490, 485, 470, 460 + 20 + 10 + 30 =
//   520, 490, 480.
// Kind 3: PX 2.5, PY 1.5, W 3, L1..L4 1, 2, 2.5, 1.5 -> R 475, T 385, B 415; front 475 + 25 + 15 =
//   515; columns 475 + 10 + 20 = 505, 485, 475 + 25 = 500.

constexpr int kColor = 0x3060A0;

void SetKind(cKranSuperstructureSuspension& s, int kind)
{
    s.Clear();
    s.Kind = kind;
    s.Color = kColor;
    switch (kind) {
    case 1:
        SetValues(s, {3, 1.25, 2.25, 2.25, 1.75, 1, 2, 0, 0, 0, 1.5, 1.25, 0.75, 0, 0});
        break;
    case 2:
        SetValues(s, {4, 1, 2, 1, 1.5, 0.5, 2, 1, 3, 1.5, 0.5, 1, 1.5, 0.8, 0.4});
        break;
    case 3:
        SetValues(s, {2.5, 1.5, 3, 1, 2, 2.5, 1.5, 0, 0, 0, 1, 2, 0.5, 0.5, 0});
        break;
    }
}

using Points = std::vector<QPoint>;

// L1 1, L2 1, L3 2, L4 1.5 at PX 3, PY 1, W 2: front 470 + 20 = 490, the leg's foot (P6/P7)
// beyond it at 470 + 35 = 505.
constexpr Values kLegBeyondTheFront = {3, 1, 2, 1, 1, 2, 1.5, 0, 0, 0, 1, 1, 1, 0, 0};

struct OutlineCase {
    const char* name;
    int kind;
    double angle;
    Points points; // the rest of Outline is (0, 0)
    const Values* values = nullptr; // other than the kind's above
};

const OutlineCase kOutlineCases[] = {
    {"Kind1At0",
     1,
     0,
     {{470, 388}, {509, 388}, {509, 410}, {470, 410}, {492, 388}, {492, 410}, {500, 388}, {500, 410}, {480, 388}, {480, 410}}},
    {"Kind1At360As0",
     1,
     360,
     {{470, 388}, {509, 388}, {509, 410}, {470, 410}, {492, 388}, {492, 410}, {500, 388}, {500, 410}, {480, 388}, {480, 410}}},
    {"Kind2At0",
     2,
     0,
     {{460, 390}, {535, 390}, {535, 410}, {460, 410}, {490, 390}, {490, 410}, {485, 390}, {485, 410},
      {470, 390}, {470, 410}, {520, 390}, {520, 410}, {490, 390}, {490, 410}, {480, 390}, {480, 410}}},
    {"Kind3At0",
     3,
     0,
     {{475, 385}, {515, 385}, {515, 415}, {475, 415}, {505, 385}, {505, 415}, {485, 385}, {485, 415}, {500, 385}, {500, 415}}},
    // x' = 0.8660 x + 0.5 y + 500 (1 - 0.8660) - 400 * 0.5 = 0.8660 x + 0.5 y - 133.013,
    // y' = 0.8660 y - 0.5 x + 400 (1 - 0.8660) + 500 * 0.5 = 0.8660 y - 0.5 x + 303.590.
    // P0 (475, 385): x' = 411.362 + 192.5 - 133.013 = 470.849, y' = 333.420 - 237.5 + 303.590 = 399.510.
    // P1 (515, 385): x' = 446.003 + 192.5 - 133.013 = 505.490, y' = 333.420 - 257.5 + 303.590 = 379.510.
    // P2 (515, 415): 520.490, 405.490; P3 (475, 415): 485.849, 425.490; P4 (505, 385): 496.830,
    // 384.510; P5: 511.830, 410.490; P6 (485, 385): 479.510, 394.510; P7: 494.510, 420.490;
    // P8 (500, 385): 433.013 + 192.5 - 133.013 = 492.5, 387.010; P9: 507.5, 412.990.
    {"Kind3At30",
     3,
     30,
     {{470, 399}, {505, 379}, {520, 405}, {485, 425}, {496, 384}, {511, 410}, {479, 394}, {494, 420}, {492, 387}, {507, 412}}},
    {"Kind1LegBeyondTheFront",
     1,
     0,
     {{470, 390}, {490, 390}, {490, 410}, {470, 410}, {480, 390}, {480, 410}, {505, 390}, {505, 410}, {490, 390}, {490, 410}},
     &kLegBeyondTheFront},
    {"NoSuspension", 0, 0, {}},
    {"UnknownKind", 4, 0, {}},
};

class SuspensionOutline : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(SuspensionOutline, TurnsTheKindsColumns)
{
    const OutlineCase& c = GetParam();
    cKranSuperstructureSuspension s;
    SetKind(s, c.kind);
    if (c.values)
        SetValues(s, *c.values);
    s.Outline.fill(QPoint(1, 1)); // a previous outline: every point is written
    s.ComputeOutline(10, 500, 400, c.angle);
    TPartOutline expected{};
    std::copy(c.points.begin(), c.points.end(), expected.begin());
    EXPECT_EQ(s.Outline, expected);
}

INSTANTIATE_TEST_SUITE_P(Suspension, SuspensionOutline, ::testing::ValuesIn(kOutlineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Suspension, DistanceFromTheUnscaledPositionForEveryKind)
{
    for (const int kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        cKranSuperstructureSuspension s;
        SetKind(s, kind);
        s.PositionX = 3;
        s.PositionY = 4;
        s.ComputeOutline(0.5, 500, 400, 30); // the scale has no part in it
        EXPECT_DOUBLE_EQ(s.Distance, 5);
    }
    cKranSuperstructureSuspension s;
    s.ComputeOutline(10, 500, 400, 0);
    EXPECT_EQ(s.Distance, 0.0);
    // Squares past the double range: 5e200 all the same, not 0.
    s.PositionX = 3e200;
    s.PositionY = -4e200;
    s.ComputeOutline(10, 500, 400, 0);
    EXPECT_DOUBLE_EQ(s.Distance, 5e200);
    s.PositionX = std::numeric_limits<double>::quiet_NaN();
    s.ComputeOutline(10, 500, 400, 0);
    EXPECT_EQ(s.Distance, 0.0);
}

TEST(Suspension, AValueWithoutAPixelEndsTheOutlineOnly)
{
    using S = cKranSuperstructureSuspension;
    struct Case {
        const char* name;
        double S::* field;
        double value;
        double angle;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Each scaled length of 1.5e8 fits an int, but 470 + 1.5e9 + 1.5e9 does not: no wrap-around.
    const Case cases[] = {{"Width", &S::Width, 1e12, 0},
                          {"LengthSum", &S::Length2, 1.5e8, 0},
                          {"Infinite", &S::Length3, infinity, 0},
                          {"Angle", &S::Length4, 2, std::numeric_limits<double>::quiet_NaN()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S s;
        SetKind(s, 1);
        s.ComputeOutline(10, 500, 400, 0);
        const TPartOutline before = s.Outline;
        s.PositionX = 3;
        s.PositionY = 4;
        s.Length1 = 1.5e8;
        s.*c.field = c.value;
        EXPECT_THROW(s.ComputeOutline(10, 500, 400, c.angle), EDrawOverflow);
        EXPECT_EQ(s.Outline, before);
        EXPECT_DOUBLE_EQ(s.Distance, 5); // set before the pixels
        // The plan draws the outline kept.
        TRecordingCanvas canvas;
        EXPECT_TRUE(s.DrawTop(&canvas));
        ASSERT_FALSE(canvas.Calls().empty());
        EXPECT_EQ(canvas.Calls()[0].Args, (std::vector<int>{470, 388, 509, 388, 509, 410, 470, 410}));
    }
    // Lengths and heights the kind does not use are not scaled.
    S s;
    SetKind(s, 1);
    s.Length7 = 1e300;
    s.Height5 = 1e300;
    EXPECT_NO_THROW(s.ComputeOutline(10, 500, 400, 0));
    cPoly3DTree list;
    EXPECT_NO_THROW(s.AddFaces(&list, 10, 500, 400, 300));
    EXPECT_EQ(list.Count(), 1);
}

// ---- Plan ----

TEST(Suspension, PlanIsTheFrameWithTheLinesWhereTheTopChordBends)
{
    struct Case {
        int kind;
        std::vector<std::pair<QString, std::vector<int>>> drawn;
    };
    // The outlines at 0 above; a line for each of columns 2 (kind 1), 2 to 4 (kind 2), 2 and 3 (kind 3).
    const Case cases[] = {
        {1, {{"Polygon", {470, 388, 509, 388, 509, 410, 470, 410}}, {"MoveTo", {492, 388}}, {"LineTo", {492, 410}}}},
        {2,
         {{"Polygon", {460, 390, 535, 390, 535, 410, 460, 410}},
          {"MoveTo", {490, 390}},
          {"LineTo", {490, 410}},
          {"MoveTo", {485, 390}},
          {"LineTo", {485, 410}},
          {"MoveTo", {470, 390}},
          {"LineTo", {470, 410}}}},
        {3,
         {{"Polygon", {475, 385, 515, 385, 515, 415, 475, 415}},
          {"MoveTo", {505, 385}},
          {"LineTo", {505, 415}},
          {"MoveTo", {485, 385}},
          {"LineTo", {485, 415}}}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        cKranSuperstructureSuspension s;
        SetKind(s, c.kind);
        s.ComputeOutline(10, 500, 400, 0);
        TRecordingCanvas canvas;
        EXPECT_TRUE(s.DrawTop(&canvas));
        EXPECT_EQ(DrawnCalls(canvas, kColor), c.drawn);
    }
    cKranSuperstructureSuspension s;
    EXPECT_FALSE(s.DrawTop(nullptr));
}

// ---- Elevation faces ----
// The outlines above, level 300 (the underside's screen y); a vertex is (x, 300 - height, depth).
// Heights at scale 10: kind 1 h1 15, h2 12 (1.25), h3 7 (0.75): top chord 27, y 273; h3 y 293; h1 y 285.
// Kind 2 h1 5, h2 10, h3 15, h4 8, h5 4: h1+h2+h3 30 (y 270), less h5 26 (274), h4 292, h1+h2 15
// (285), h1 295. Kind 3 h1 10, h2 20, h3 5, h4 5: h1+h2 30 (270), less h4 25 (275), h3 295, h2 280.
// At 90 (c 0, s 1) a point goes to (y + 100, 900 - x); at 270 (c 0, s -1) to (900 - y, x - 100).

struct Vertex {
    double x, y, z;
    bool operator==(const Vertex&) const = default;
};
using Face = std::vector<Vertex>;

struct FaceCase {
    const char* name;
    int kind;
    double angle;
    std::vector<Face> faces;
};

const FaceCase kFaceCases[] = {
    // Side B only (depth 410), P3, P5, P2, P2, P7, P9, P3; the ends are seen edge-on.
    {"Kind1At0",
     1,
     0,
     {{{470, 273, 410}, {492, 273, 410}, {509, 293, 410}, {509, 300, 410}, {500, 300, 410}, {480, 285, 410}, {470, 285, 410}}}},
    // P3, P9, P7, P5, P2, P2, P11, P13, P15, P3.
    {"Kind2At0",
     2,
     0,
     {{{460, 270, 410},
       {470, 270, 410},
       {485, 274, 410},
       {490, 274, 410},
       {535, 292, 410},
       {535, 300, 410},
       {520, 300, 410},
       {490, 295, 410},
       {480, 285, 410},
       {460, 285, 410}}}},
    // P3, P7, P5, P2, P2, P9, P9, P3.
    {"Kind3At0",
     3,
     0,
     {{{475, 270, 415}, {485, 270, 415}, {505, 275, 415}, {515, 295, 415}, {515, 300, 415}, {500, 300, 415}, {500, 280, 415}, {475, 280, 415}}}},
    // The front comes nearest: side T points at x 900 - 390 = 510, side B at 490; depth x - 100:
    // front wall (front end 535 -> 435), sloped top to column 2 (490 -> 390), step from column 3
    // (485 -> 385) to column 4 (470 -> 370).
    {"Kind2FrontAt270",
     2,
     270,
     {{{490, 300, 435}, {490, 292, 435}, {510, 292, 435}, {510, 300, 435}},
      {{490, 292, 435}, {490, 274, 390}, {510, 274, 390}, {510, 292, 435}},
      {{490, 274, 385}, {490, 270, 370}, {510, 270, 370}, {510, 274, 385}}}},
    // The rear comes nearest: side T at x 385 + 100 = 485, side B at 515; depth 900 - x: the leg at
    // column 4 (500 -> 400), the rear wall (475 -> 425), both from side T.
    {"Kind3RearAt90",
     3,
     90,
     {{{485, 300, 400}, {485, 280, 400}, {515, 280, 400}, {515, 300, 400}},
      {{485, 280, 425}, {485, 270, 425}, {515, 270, 425}, {515, 280, 425}}}},
    // At 90 side T is at x 388 + 100 = 488, side B at 510: the leg from its foot at column 3 (P6,
    // depth 900 - 500 = 400) to column 4 at h1 (P8, depth 420), then the rear wall (depth 430).
    {"Kind1RearAt90",
     1,
     90,
     {{{488, 300, 400}, {488, 285, 420}, {510, 285, 420}, {510, 300, 400}},
      {{488, 285, 430}, {488, 273, 430}, {510, 273, 430}, {510, 285, 430}}}},
    {"NoSuspension", 0, 0, {}},
};

class SuspensionFaces : public ::testing::TestWithParam<FaceCase> {};

std::vector<Face> FacesOf(const cPoly3DTree& list)
{
    std::vector<Face> faces;
    for (const cPolyNode& node : list.Faces) {
        EXPECT_EQ(node.Kind, fkSuspension);
        EXPECT_EQ(node.Color, kColor);
        Face face;
        for (const cVector3D& p : node.Points)
            face.push_back({p.x, p.y, p.z});
        faces.push_back(face);
    }
    return faces;
}

TEST_P(SuspensionFaces, AddsTheFacesTurnedToTheViewer)
{
    const FaceCase& c = GetParam();
    cKranSuperstructureSuspension s;
    SetKind(s, c.kind);
    s.ComputeOutline(10, 500, 400, c.angle);
    cPoly3DTree list;
    s.AddFaces(&list, 10, 500, 400, 300);
    EXPECT_EQ(FacesOf(list), c.faces);
}

INSTANTIATE_TEST_SUITE_P(Suspension, SuspensionFaces, ::testing::ValuesIn(kFaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Suspension, FarSideOfKind1)
{
    // The 0 degree outline of kind 1 turned by 180 by hand, (x, y) -> (1000 - x, 800 - y), as the
    // sine of 180 is not quite 0 and moves some pixels by one. Side T (depth 412) comes nearest, on P0 (530), P4 (508), P1 (491), P1, P6 (500), P8 (520), P0.
    cKranSuperstructureSuspension s;
    SetKind(s, 1);
    s.ComputeOutline(10, 500, 400, 0);
    for (QPoint& p : s.Outline)
        p = QPoint(1000 - p.x(), 800 - p.y());
    cPoly3DTree list;
    s.AddFaces(&list, 10, 500, 400, 300);
    EXPECT_EQ(FacesOf(list), (std::vector<Face>{{{530, 273, 412},
                                                 {508, 273, 412},
                                                 {491, 293, 412},
                                                 {491, 300, 412},
                                                 {500, 300, 412},
                                                 {520, 285, 412},
                                                 {530, 285, 412}}}));
}

TEST(Suspension, AHeightWithoutAPixelAddsNoFace)
{
    // Each height alone fits an int; h1 + h2 = 3e9 does not.
    for (const double height : {1e12, 1.5e8}) {
        SCOPED_TRACE(height);
        cKranSuperstructureSuspension s;
        SetKind(s, 1);
        s.ComputeOutline(10, 500, 400, 0);
        s.Height1 = s.Height2 = height;
        cPoly3DTree list;
        EXPECT_THROW(s.AddFaces(&list, 10, 500, 400, 300), EDrawOverflow);
        EXPECT_EQ(list.Count(), 0);
    }
    cKranSuperstructureSuspension s;
    SetKind(s, 2);
    s.AddFaces(nullptr, 10, 500, 400, 300);
}

} // namespace
