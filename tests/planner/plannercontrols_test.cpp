/*
 * Tests how the crane planner window's controls move the selected crane: spin buttons over boom
 * lists and angles, the hook height, the trolley, the carrier heading and slewing, clicks on the
 * angle pictures, arrow keys on the crane views, and the height of telescope items. SetUp in the
 * PlannerControls fixture fills the database with one crane and with charts of several boom types,
 * and keeps each chart id under a key such as "10/35/0". A test builds a TFormPlaner with Open or
 * OpenShown and sets its start state through Choose, which blocks the combo's signals and calls
 * its change handler directly. It then presses a spin button's top or bottom half through Click.
 * Expectations read the combos and captions, the change in BeepCount across the action,
 * CurrentChart compared with ChartId, and the crane model reached through Kran(); each
 * parameterised suite's PrintTo prints only the case name.
 */
#include "support/chart_lookup_fixture.h"
#include "support/locale_guard.h"

#include "app/beep.h"
#include "carrier/ckranchassis.h"
#include "carrier/ckransuperstructure.h"
#include "controls/kranimage.h"
#include "controls/tspinbutton.h"

#include <QCheckBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

using Combo = QComboBox* TFormPlaner::*;
using Spin = TSpinButton* TFormPlaner::*;
using View = TKranView* TFormPlaner::*;

// A 40 t truck crane with charts of every boom type the spin buttons know, each with its
// telescope lengths and a few radii, so that every step runs the cascade down to a chart.
class PlannerControls : public MainWindowTest {
protected:
    // Fills the database before any test body runs, so every window opened later finds the crane
    // and all charts already in place.
    void SetUp() override
    {
        // The inserts below all go through Db(), so the base fixture's setup has to come first.
        MainWindowTest::SetUp();
        // The single crane row the planner is started on; its packed geometry string is passed to
        // InsertKranRow unchanged and is not read by this file.
        InsertKranRow(Db(), {"{UUID-1}", 1, 16, "", -1, "", 0, "AK 40", 40, 21, "16777215;16888215",
                             "MN:3.00,3.20,1.10;UW:0,12.00,2.55,3.20,2.40,6.00,0.40;OW:1,2.50,4.50,2.80,1.00,1.50,2.50,"
                             "3.80;AS:1,3.10,3.10,4.20,4.20;RA:0,3,1.50,4.20,1.60,2.10,;RD:1.20;AB:6,8.5;",
                             ""});
        // The chart with no column values is kept under "0". Its three lengths are the
        // cboBoomLength items the tests start on: 10.2, 15.6 and 21.0, as MainBoomShortestBeeps
        // and the key tests expect.
        charts["0"] = Chart({}, {10.2, 15.6, 21.0}, {3, 4, 5, 6, 8, 10, 12, 14});
        // One chart per working range 1 to 6, which the slewing and key tests choose in
        // cboWorkingArea. Their ids are not kept because no test compares against them.
        for (int range = 1; range <= 6; ++range)
            Chart({{"arbeitsbereich", range}}, {10.2}, {3, 6});
        // Extension charts keyed "10/main length/angle", nine in all. Each offers jib lengths 8.5,
        // 15.0 and 22.0, which is why the extension spin steps cboBoomLength between those values
        // for this type.
        for (int length : {30, 35, 40})
            for (int angle : {0, 20, 40})
                charts[QString("10/%1/%2").arg(length).arg(angle)] =
                    Chart({{"auslegertyp", 10}, {"hauptauslegerlaenge", length}, {"abgewinkelt", angle}},
                          {8.5, 15.0, 22.0}, {8, 12, 16, 20});
        // Hydraulic jib charts keyed by arg() on the double angle. For example, 0.0 prints as "0"
        // and 2.5 as "2.5", which gives "20/30/10/0" and "20/30/10/2.5". Only 30 m with a 10 m
        // extension has the second range, 2.5 to 4.0, which the hydraulic angle test depends on.
        for (const auto& [length, extension, from, to] :
             {std::tuple{30, 0, 0.0, 45.0}, std::tuple{30, 10, 0.0, 45.0}, std::tuple{30, 10, 2.5, 4.0},
              std::tuple{35, 0, 0.0, 45.0}, std::tuple{35, 10, 0.0, 45.0}})
            charts[QString("20/%1/%2/%3").arg(length).arg(extension).arg(from)] =
                Chart({{"auslegertyp", 20},
                       {"hauptauslegerlaenge", length},
                       {"verlaengerung", extension},
                       {"abgewinkelt", from},
                       {"abgewinkeltbis", to}},
                      {9.0}, {10, 20});
        // Rigid jib charts keyed "30/main/extension/angle". Only 21 m without an extension also
        // has a 40 degree chart, so JibLowered expects "30/21/0/40", while every other pair has 20
        // degrees alone.
        for (const auto& [length, extension, angle] :
             {std::tuple{21, 0, 20}, std::tuple{21, 0, 40}, std::tuple{21, 7, 20}, std::tuple{25, 0, 20},
              std::tuple{25, 7, 20}, std::tuple{25, 14, 20}})
            charts[QString("30/%1/%2/%3").arg(length).arg(extension).arg(angle)] =
                Chart({{"auslegertyp", 30},
                       {"hauptauslegerlaenge", length},
                       {"verlaengerung", extension},
                       {"abgewinkelt", angle}},
                      {9.5}, {6, 12});
        // Luffing jib charts: two main lengths times two extensions times the main boom angles 70,
        // 80 and 85, that is twelve charts. Each has a single 24 m jib column.
        for (int length : {28, 32})
            for (int extension : {0, 6})
                for (int angle : {70, 80, 85})
                    charts[QString("40/%1/%2/%3").arg(length).arg(extension).arg(angle)] =
                        Chart({{"auslegertyp", 40},
                               {"hauptauslegerlaenge", length},
                               {"verlaengerung", extension},
                               {"abgewinkelt", angle}},
                              {24.0}, {8, 16, 24});
        // Short jib charts on main booms of 30 and 40 m. The semicolon list becomes the
        // cbMontagewinkel items "0", "20" and "40" that ShortJibRaised and ShortJibLowered step
        // between.
        for (int length : {8, 12})
            charts[QString("50/%1").arg(length)] =
                Chart({{"auslegertyp", 50}, {"hauptauslegerlaenge", length}, {"montagespitzenwinkel", "0;20;40"}},
                      {30.0, 40.0}, {10, 20});
        // Self-erecting charts for angles 0 and 10 and lower edges 2 and 4. The four radii from
        // 2.5 to 28 m are the ones the trolley test asserts as cboRadius's four items.
        for (int angle : {0, 10})
            for (int edge : {2, 4})
                charts[QString("60/%1/%2").arg(angle).arg(edge)] =
                    Chart({{"auslegertyp", 60}, {"abgewinkelt", angle}, {"auslegerhoehe", edge}, {"minhaken", 1}},
                          {28.0}, {2.5, 10, 20, 28});
        // One chart of type 70 so that cbBoomType offers it; UnknownBoomTypeNothing expects a step
        // on this type to change nothing.
        Chart({{"auslegertyp", 70}}, {10.0}, {5});
    }

    // The main window's database, which every insert helper writes to.
    sqlite_db& Db() { return *main->Database; }

    // One chart with a telescope column per boom length and a load at each radius.
    int Chart(const std::map<QString, QVariant>& values, std::initializer_list<double> lengths,
              std::initializer_list<double> radii)
    {
        // The new chart's id; it is returned below so that SetUp can store it under its key.
        const int chart = InsertChart(Db(), values);
        // Columns and rows are numbered from 1, since each counter is incremented before use.
        int column = 0;
        for (double length : lengths) {
            ++column;
            // The caption scales with the column. For example, column 2 gives "60;60;0;0;".
            InsertTelescope(Db(), chart, column, length, QString("%1;%1;0;0;").arg(column * 30));
            int row = 0;
            for (double radius : radii) {
                ++row;
                // The load cell is 60 / radius, so it falls as the radius grows: 20 at 3 m and 5
                // at 12 m. Every cell in a column therefore differs.
                InsertCell(Db(), chart, column, row, 60.0 / radius, 150 + row, length, radius);
            }
        }
        return chart;
    }

    // The planner on the crane, as the window's first showing starts it.
    void Open()
    {
        // Each call builds a fresh window; assigning to planer then deletes the previous one,
        // which lets loops reopen the planner for every case.
        planer = std::make_unique<TFormPlaner>();
        // The window is never shown here, so this starts the planner on crane 1 by hand.
        planer->Planer->Start(1);
    }
    // Shows the window instead of starting it by hand. Tests that send QTest mouse or key events,
    // or redraw the views, open the planner this way.
    void OpenShown()
    {
        planer = std::make_unique<TFormPlaner>();
        // A normal, fixed-size window, so that the views and pictures have real geometry for the
        // events.
        planer->setWindowState(Qt::WindowNoState);
        planer->resize(1280, 800);
        planer->show();
    }
    TFormPlaner& W() { return *planer; }
    // The load caption as if the last lookup were long ago, with no new lookup asked for.
    void StaleLoad()
    {
        // With no lookup pending, a caption that changes afterwards can only come from the click's
        // own lookup, which is what the tests check against "stale".
        W().Planer->AutoTelescopePending = false;
        W().lblInfoLoadMax->setText("stale");
    }
    // Valid only once the planner has been started by Open or by showing the window.
    cKran& Kran() { return *planer->Planer->Cranes->SelectedKran(); }

    // The user's choice of one item, then that combo's change handling.
    void Choose(Combo combo, const QString& text)
    {
        // Follows the pointer to member so one helper serves every combo.
        QComboBox* box = W().*combo;
        const int index = box->findText(text);
        // A fatal assertion here only leaves this helper, so callers wrap Choose in
        // ASSERT_NO_FATAL_FAILURE to stop the whole test.
        ASSERT_GE(index, 0) << text.toStdString() << " not offered by " << box->objectName().toStdString();
        {
            // While the index changes the combo emits nothing, so the change handling runs exactly
            // once, through the explicit call below.
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(index);
        }
        // The boom length list has its own handler; every other combo goes through
        // cbBoomTypeChange with the box as the sender.
        if (box == W().cboBoomLength)
            W().cboBoomLengthChange();
        else
            W().cbBoomTypeChange(box);
    }
    // Applies the choices in order, so earlier choices such as the boom type fill the lists that
    // later choices pick from. The run stops at the first item that is not offered.
    void ChooseAll(const std::vector<std::pair<Combo, QString>>& choices)
    {
        for (const auto& [combo, text] : choices)
            ASSERT_NO_FATAL_FAILURE(Choose(combo, text));
    }

    // Picks the TopButton or BottomButton member of the spin button and clicks it, which sends the
    // same signal a user's click would.
    void Click(Spin spin, bool top)
    {
        ((W().*spin)->*(top ? &TSpinButton::TopButton : &TSpinButton::BottomButton))->click();
    }

    // Returns the id Chart gave for a key; a key that was never stored yields -2.
    int ChartId(const QString& key) const
    {
        const auto found = charts.find(key);
        return found == charts.end() ? -2 : found->second;
    }

    // Chart ids by key, built with QString::arg in SetUp.
    std::map<QString, int> charts;
    std::unique_ptr<TFormPlaner> planer;
};

// Names for the top argument of Click, to make the case tables readable.
constexpr bool kTop = true;
constexpr bool kBottom = false;

// The boom type combo, which most case tables choose first.
const Combo kType = &TFormPlaner::cbBoomType;

// One spin-button click on a list, for PlannerOneListStep.
struct OneListStep {
    const char* name;
    // Choices applied before the click, in order.
    std::vector<std::pair<Combo, QString>> start;
    Spin spin;
    bool top;
    // The combo whose text is checked after the click; this need not be the combo the spin button
    // usually steps.
    Combo stepped;
    QString expected;
    // Beeps expected from this click alone: 1 for a step past an end, 0 otherwise.
    int beeps;
    const char* chart; // the chart found afterwards; nullptr: the chart of the start
};

// Prints only the name, so gtest shows a readable case instead of the raw bytes of the struct.
void PrintTo(const OneListStep& c, std::ostream* os)
{
    *os << c.name;
}

class PlannerOneListStep : public PlannerControls, public ::testing::WithParamInterface<OneListStep> {};

// Each spin button steps the list of the chosen boom type; a step past either end only beeps, and
// a step runs that list's change down to the chart it selects.
TEST_P(PlannerOneListStep, StepsTheBoomTypesListAndRunsItsChange)
{
    const OneListStep& c = GetParam();
    Open();
    ASSERT_NO_FATAL_FAILURE(ChooseAll(c.start));
    // Kept for cases whose chart is nullptr, which expect the click to leave the chart as it was.
    const int chartBefore = W().Planer->CurrentChart();
    (W().*c.spin)->setEnabled(true);
    // Beeps are counted as a difference, because opening the planner and choosing items may beep
    // too.
    const int beeps = BeepCount();

    Click(c.spin, c.top);

    EXPECT_EQ((W().*c.stepped)->currentText(), c.expected);
    EXPECT_EQ(BeepCount() - beeps, c.beeps);
    EXPECT_EQ(W().Planer->CurrentChart(), c.chart ? ChartId(c.chart) : chartBefore);
    // No cascade may still be running once the click has returned.
    EXPECT_FALSE(W().Planer->Busy);
}

// The main piece's spin. Depending on the type it steps cboBoomLength, cbMainBoomLengthExtension
// or the self-erecting lower edge; on type 60, for example, it takes the edge from 2 to "4.00" and
// the chart to "60/0/4".
const Spin kLength = &TFormPlaner::JvSpinButtonMainBoomLength;
const Spin kBoomAngle = &TFormPlaner::JvSpinButtonMainBoomAngle;
// On type 10 this spin steps the jib length list, cboBoomLength, from 8.5 to 15.0 to 22.0, and a
// step past 22.0 beeps.
const Spin kExtension = &TFormPlaner::JvSpinButtonExtensionLength;
// Top lowers the angle in the stepped list. On type 10, for example, "20.0" goes to "0.0" with
// chart "10/30/0", while bottom goes to "40.0". On type 60 top picks the next angle, "10.0", and
// on type 0 there is no angle to step.
const Spin kExtensionAngle = &TFormPlaner::JvSpinButtonExtensionAngle;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PlannerOneListStep,
    ::testing::Values(
        OneListStep{"MainBoomLongerBoomLength", {{&TFormPlaner::cboBoomLength, "15.6"}}, kLength, kTop,
                    &TFormPlaner::cboBoomLength, "21.0", 0, nullptr},
        OneListStep{"MainBoomLongestBeeps", {{&TFormPlaner::cboBoomLength, "21.0"}}, kLength, kTop,
                    &TFormPlaner::cboBoomLength, "21.0", 1, nullptr},
        OneListStep{"MainBoomShortestBeeps", {}, kLength, kBottom, &TFormPlaner::cboBoomLength, "10.2", 1, nullptr},
        OneListStep{"ExtensionLongerMainBoom", {{kType, "10"}}, kLength, kTop,
                    &TFormPlaner::cbMainBoomLengthExtension, "35.0", 0, "10/35/0"},
        OneListStep{"ExtensionShorterMainBoom", {{kType, "10"}, {&TFormPlaner::cbMainBoomLengthExtension, "40.0"}},
                    kLength, kBottom, &TFormPlaner::cbMainBoomLengthExtension, "35.0", 0, "10/35/0"},
        OneListStep{"ShortJibLongerMainBoom", {{kType, "50"}}, kLength, kTop, &TFormPlaner::cboBoomLength, "40.0", 0,
                    nullptr},
        OneListStep{"SelfErectingHigherBoomBottom", {{kType, "60"}}, kLength, kTop,
                    &TFormPlaner::cboMobilbaukranAuslegerUK, "4.00", 0, "60/0/4"},
        OneListStep{"UnknownBoomTypeNothing", {{kType, "70"}}, kLength, kTop, kType, "70", 0, nullptr},
        OneListStep{"LuffingJibSteeperMainBoom", {{kType, "40"}, {&TFormPlaner::cbWippHAWinkel, "80.0"}}, kBoomAngle,
                    kTop, &TFormPlaner::cbWippHAWinkel, "85.0", 0, "40/28/0/85"},
        OneListStep{"LuffingJibFlatterMainBoom", {{kType, "40"}, {&TFormPlaner::cbWippHAWinkel, "80.0"}}, kBoomAngle,
                    kBottom, &TFormPlaner::cbWippHAWinkel, "70.0", 0, "40/28/0/70"},
        OneListStep{"LuffingJibFlattestBeeps", {{kType, "40"}}, kBoomAngle, kBottom, &TFormPlaner::cbWippHAWinkel,
                    "70.0", 1, nullptr},
        OneListStep{"ShortJibLongerJib", {{kType, "50"}}, kExtension, kTop, &TFormPlaner::cbSpitzlaenge, "12.0", 0,
                    "50/12"},
        OneListStep{"ShortJibShortestBeeps", {{kType, "50"}}, kExtension, kBottom, &TFormPlaner::cbSpitzlaenge, "8.0",
                    1, nullptr},
        OneListStep{"ExtensionLongerJib", {{kType, "10"}}, kExtension, kTop, &TFormPlaner::cboBoomLength, "15.0", 0,
                    nullptr},
        OneListStep{"ExtensionLongestJibBeeps", {{kType, "10"}, {&TFormPlaner::cboBoomLength, "22.0"}}, kExtension,
                    kTop, &TFormPlaner::cboBoomLength, "22.0", 1, nullptr},
        OneListStep{"ExtensionRaisedIsTheSmallerAngle", {{kType, "10"}, {&TFormPlaner::cbBoomExtensionAngle, "20.0"}},
                    kExtensionAngle, kTop, &TFormPlaner::cbBoomExtensionAngle, "0.0", 0, "10/30/0"},
        OneListStep{"ExtensionLowered", {{kType, "10"}, {&TFormPlaner::cbBoomExtensionAngle, "20.0"}},
                    kExtensionAngle, kBottom, &TFormPlaner::cbBoomExtensionAngle, "40.0", 0, "10/30/40"},
        OneListStep{"ExtensionRaisedFullyBeeps", {{kType, "10"}}, kExtensionAngle, kTop,
                    &TFormPlaner::cbBoomExtensionAngle, "0.0", 1, nullptr},
        OneListStep{"JibLowered", {{kType, "30"}}, kExtensionAngle, kBottom, &TFormPlaner::cbStarrAbgewinkelt,
                    "40.0", 0, "30/21/0/40"},
        OneListStep{"JibRaisedFullyBeeps", {{kType, "30"}}, kExtensionAngle, kTop, &TFormPlaner::cbStarrAbgewinkelt,
                    "20.0", 1, nullptr},
        OneListStep{"ShortJibRaised", {{kType, "50"}, {&TFormPlaner::cbMontagewinkel, "20"}}, kExtensionAngle, kTop,
                    &TFormPlaner::cbMontagewinkel, "0", 0, nullptr},
        OneListStep{"ShortJibLowered", {{kType, "50"}, {&TFormPlaner::cbMontagewinkel, "20"}}, kExtensionAngle,
                    kBottom, &TFormPlaner::cbMontagewinkel, "40", 0, nullptr},
        OneListStep{"SelfErectingTopIsTheNextAngle", {{kType, "60"}}, kExtensionAngle, kTop,
                    &TFormPlaner::cboMobilbaukranWinkel, "10.0", 0, "60/10/2"},
        OneListStep{"SelfErectingBottomAtFirstBeeps", {{kType, "60"}}, kExtensionAngle, kBottom,
                    &TFormPlaner::cboMobilbaukranWinkel, "0.0", 1, nullptr},
        OneListStep{"MainBoomOnlyHasNoExtensionAngle", {}, kExtensionAngle, kTop, &TFormPlaner::cboBoomLength,
                    "10.2", 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The two pieces of a boom walked to either end and one step beyond: (main piece, extension) after
// each click, then the beep.
struct TwoPieceWalk {
    // A walk with the main-piece spin, for PlannerTwoPieceWalk.
    const char* name;
    QString type;
    // The main and extension texts chosen before the first click.
    std::pair<QString, QString> start;
    bool top;
    // The two combos whose texts each step is compared with.
    Combo main;
    Combo extension;
    std::vector<std::pair<QString, QString>> steps; // the last one is the beep
};

void PrintTo(const TwoPieceWalk& c, std::ostream* os)
{
    *os << c.name;
}

class PlannerTwoPieceWalk : public PlannerControls, public ::testing::WithParamInterface<TwoPieceWalk> {};

TEST_P(PlannerTwoPieceWalk, TriesTheSecondPieceAtTheEndOfTheFirstAndBeepsAtTheEndOfBoth)
{
    const TwoPieceWalk& c = GetParam();
    Open();
    ASSERT_NO_FATAL_FAILURE(
        ChooseAll({{kType, c.type}, {c.main, c.start.first}, {c.extension, c.start.second}}));
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE(i);
        const int beeps = BeepCount();
        Click(kLength, c.top);
        EXPECT_EQ((W().*c.main)->currentText(), c.steps[i].first);
        EXPECT_EQ((W().*c.extension)->currentText(), c.steps[i].second);
        // Only the last step of each walk beeps.
        EXPECT_EQ(BeepCount() - beeps, i + 1 == c.steps.size() ? 1 : 0);
        // The cascade ran: the crane holds both pieces and the chart of the pair is current.
        const QString angle = c.type == "20" ? "/0" : c.type == "30" ? "/20" : "/70";
        // The crane model has to follow the combo, which shows that the change ran all the way to
        // the boom.
        EXPECT_EQ(Kran().Boom->MainBoomLength, c.steps[i].first);
        EXPECT_EQ(W().Planer->CurrentChart(),
                  ChartId(c.type + "/" + c.steps[i].first.chopped(2) + "/" + c.steps[i].second.chopped(2) + angle));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PlannerTwoPieceWalk,
    ::testing::Values(
        TwoPieceWalk{"JibLonger", "30", {"21.0", "0.0"}, kTop, &TFormPlaner::cbStarrHALaenge,
                     &TFormPlaner::cbStarrHAVerlaengerung,
                     {{"25.0", "0.0"}, {"25.0", "7.0"}, {"25.0", "14.0"}, {"25.0", "14.0"}}},
        // Shorter: the extension first, then the main piece.
        TwoPieceWalk{"JibShorter", "30", {"25.0", "14.0"}, kBottom, &TFormPlaner::cbStarrHALaenge,
                     &TFormPlaner::cbStarrHAVerlaengerung,
                     {{"25.0", "7.0"}, {"25.0", "0.0"}, {"21.0", "0.0"}, {"21.0", "0.0"}}},
        TwoPieceWalk{"HydraulicJibLonger", "20", {"30.0", "0.0"}, kTop, &TFormPlaner::cbHydMainBoomLength,
                     &TFormPlaner::cbMainBoomExtensionLength, {{"35.0", "0.0"}, {"35.0", "10.0"}, {"35.0", "10.0"}}},
        TwoPieceWalk{"HydraulicJibShorter", "20", {"35.0", "10.0"}, kBottom, &TFormPlaner::cbHydMainBoomLength,
                     &TFormPlaner::cbMainBoomExtensionLength, {{"30.0", "10.0"}, {"30.0", "0.0"}, {"30.0", "0.0"}}},
        TwoPieceWalk{"LuffingJibLonger", "40", {"28.0", "0.0"}, kTop, &TFormPlaner::cbWippHALaenge,
                     &TFormPlaner::cbWippHAVerlaengerung, {{"32.0", "0.0"}, {"32.0", "6.0"}, {"32.0", "6.0"}}},
        // The luffing jib also shortens its main piece first.
        TwoPieceWalk{"LuffingJibShorter", "40", {"32.0", "6.0"}, kBottom, &TFormPlaner::cbWippHALaenge,
                     &TFormPlaner::cbWippHAVerlaengerung, {{"28.0", "6.0"}, {"28.0", "0.0"}, {"28.0", "0.0"}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The hydraulic jib's angle: whole degrees within the chosen range, then the neighbouring range.
struct HydraulicAngleStep {
    // One click with the extension-angle spin on the hydraulic jib, for PlannerHydraulicAngle.
    const char* name;
    // The range caption in cbHyraulicJibAngle, for example "0.0 to 45.0".
    QString range;
    QString degree;
    bool top;
    QString expectedRange;
    QString expectedDegree;
    // Items expected in the degree combo afterwards: 46 whole degrees for 0 to 45, and 2 for "2.5
    // to 4.0", namely 2.5 and 3.5.
    int expectedDegrees;
    int beeps;
};

void PrintTo(const HydraulicAngleStep& c, std::ostream* os)
{
    *os << c.name;
}

class PlannerHydraulicAngle : public PlannerControls, public ::testing::WithParamInterface<HydraulicAngleStep> {};

TEST_P(PlannerHydraulicAngle, StepsTheDegreeThenTheRangeAndRestartsAtTheRange)
{
    const HydraulicAngleStep& c = GetParam();
    Open();
    // 30 m with a 10 m extension is the only pair with both ranges, so every case can reach either
    // one.
    ASSERT_NO_FATAL_FAILURE(ChooseAll({{kType, "20"},
                                       {&TFormPlaner::cbHydMainBoomLength, "30.0"},
                                       {&TFormPlaner::cbMainBoomExtensionLength, "10.0"},
                                       {&TFormPlaner::cbHyraulicJibAngle, c.range}}));
    {
        // The degree is set with signals blocked, so no change handling runs before the click. The
        // ASSERT makes sure the degree is offered in the chosen range.
        QComboBox* degrees = W().cboHydrauKlappWinkel;
        const QSignalBlocker blocker(degrees);
        degrees->setCurrentIndex(degrees->findText(c.degree));
        ASSERT_EQ(degrees->currentText(), c.degree);
    }
    const int beeps = BeepCount();

    Click(kExtensionAngle, c.top);

    EXPECT_EQ(W().cbHyraulicJibAngle->currentText(), c.expectedRange);
    EXPECT_EQ(W().cboHydrauKlappWinkel->currentText(), c.expectedDegree);
    EXPECT_EQ(W().cboHydrauKlappWinkel->count(), c.expectedDegrees);
    EXPECT_EQ(BeepCount() - beeps, c.beeps);
    // The current chart has to be the one of the range shown afterwards, so a switch of range must
    // also have switched the chart.
    EXPECT_EQ(W().Planer->CurrentChart(), ChartId(c.expectedRange == "0.0 to 45.0" ? "20/30/10/0" : "20/30/10/2.5"));
    // The info panel draws the jib at the chosen degree.
    if (c.beeps == 0) {
        EXPECT_EQ(Kran().Boom->JibAngle, c.expectedDegree);
    }
}

// Top lowers the degree and bottom raises it. At the end of a range the neighbouring range is
// taken, with the degree each case lists; at the outer end of both ranges the click only beeps.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlannerHydraulicAngle,
    ::testing::Values(
        HydraulicAngleStep{"TopAtFirstDegreeStepsTheRangeBack", "2.5 to 4.0", "2.5", kTop, "0.0 to 45.0", "45.0", 46,
                           0},
        HydraulicAngleStep{"TopWithinTheRange", "2.5 to 4.0", "3.5", kTop, "2.5 to 4.0", "2.5", 2, 0},
        HydraulicAngleStep{"TopAtTheFirstOfBoth", "0.0 to 45.0", "0.0", kTop, "0.0 to 45.0", "0.0", 46, 1},
        HydraulicAngleStep{"BottomWithinTheRange", "0.0 to 45.0", "20.0", kBottom, "0.0 to 45.0", "21.0", 46, 0},
        HydraulicAngleStep{"BottomAtLastDegreeStepsTheRangeOn", "0.0 to 45.0", "45.0", kBottom, "2.5 to 4.0", "3.5", 2,
                           0},
        HydraulicAngleStep{"BottomAtTheLastOfBoth", "2.5 to 4.0", "3.5", kBottom, "2.5 to 4.0", "3.5", 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Free angles: one degree per click; the info panel then holds the boom inside the chart's radii.
TEST_F(PlannerControls, BoomAndLuffingJibAnglesStepByOneDegreeHeldByTheInfoPanel)
{
    struct Case {
        const char* name;
        QString type;
        Spin spin;
        bool top;
        double start;
        QString expected;
    };
    // Main boom 10.2 m, smallest radius 3 m, pivot 1.1 m behind the slewing centre: the boom stands
    // at most atan(sqrt(10.2^2 - 4.1^2) / 4.1) = 66.30 degrees; held 0.1 below.
    // Luffing jib 24 m on 28 m at 80 degrees: between acos((24 - 3.76) / 24) = 32.5 and
    // acos((8 - 3.76) / 24) = 79.8 degrees.
    const Case cases[] = {
        {"boom up", "0", kBoomAngle, kTop, 50.0, "51.0"},
        {"boom down", "0", kBoomAngle, kBottom, 50.0, "49.0"},
        {"boom up beyond the radius range", "0", kBoomAngle, kTop, 66.0, "66.2"},
        {"boom down below horizontal", "0", kBoomAngle, kBottom, 0.5, "-0.1"},
        {"luffing jib up", "40", kExtensionAngle, kTop, 45.0, "46.0"},
        {"luffing jib down", "40", kExtensionAngle, kBottom, 45.0, "44.0"},
        {"luffing jib up beyond the radius range", "40", kExtensionAngle, kTop, 79.5, "79.7"},
    };
    // One window serves all cases; each case chooses its type again before it starts.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Choose(kType, c.type));
        // The luffing jib needs the 80 degree main boom chart, whose radii give the bounds in the
        // comment above.
        if (c.type == "40") {
            ASSERT_NO_FATAL_FAILURE(Choose(&TFormPlaner::cbWippHAWinkel, "80.0"));
        }
        cKranBoom& boom = *Kran().Boom;
        // The start angle is written to the boom directly, bypassing the captions, so that the
        // click is the only step through the UI.
        if (c.spin == kBoomAngle)
            boom.SetBoomAngleValue(c.start);
        else
            boom.SetJibAngleValue(c.start);
        StaleLoad();
        Click(c.spin, c.top);
        // Worked for the luffing jib: 79.5 + 1 = 80.5 passes the 79.8 bound, and the case expects
        // 79.7, 0.1 below it, just as the boom is held at 66.2.
        EXPECT_EQ(c.spin == kBoomAngle ? boom.MainBoomAngle : boom.JibAngle, c.expected);
        // The caption has to show the same text as the model.
        EXPECT_EQ(c.spin == kBoomAngle ? W().lblInfoMainBoomAngle->text() : W().lblInfoExtensionAngle->text(),
                  c.expected);
        // A new angle, a new radius: the load there is looked up again.
        EXPECT_NE(W().lblInfoLoadMax->text(), "stale");
    }
}

TEST_F(PlannerControls, AStepPastTheEndOfTheJibLengthsStillLooksUpTheLoadAgain)
{
    Open();
    // 22.0 is the longest jib length of type 10, so the click below steps past the end.
    ASSERT_NO_FATAL_FAILURE(ChooseAll({{kType, "10"}, {&TFormPlaner::cboBoomLength, "22.0"}}));
    StaleLoad();
    const int beeps = BeepCount();
    Click(kExtension, kTop);
    EXPECT_EQ(BeepCount() - beeps, 1);
    EXPECT_EQ(W().cboBoomLength->currentText(), "22.0");
    // The load caption is refreshed even though the length stayed at 22.0 and the click beeped.
    EXPECT_NE(W().lblInfoLoadMax->text(), "stale");
}

TEST_F(PlannerControls, HookHeightHalfAMetrePerClickTopRaises)
{
    struct Case {
        bool german;
        QString start;
        bool top;
        QString expected;
    };
    // Top lowers the number, because the height is measured down from the head: 5.00 becomes 4.50
    // and 12.25 becomes 11.75. Bottom adds 0.5. Under the German locale the text keeps its decimal
    // comma.
    const Case cases[] = {
        {false, "5.00", kBottom, "5.50"},
        {false, "5.00", kTop, "4.50"},
        {false, "12.25", kTop, "11.75"},
        {true, "5,00", kBottom, "5,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toStdString() + (c.top ? " top" : " bottom"));
        // A guard per case, so the German locale is restored at the end of that iteration.
        std::unique_ptr<LocaleGuard> locale;
        if (c.german)
            locale = std::make_unique<LocaleGuard>(GermanLocale());
        // Opened after the locale is set, so that the window reads and writes numbers in that
        // locale.
        Open();
        Kran().Load->HookHeight = c.start;
        Click(&TFormPlaner::JvSpinButtonLoadUpDown, c.top);
        EXPECT_EQ(Kran().Load->HookHeight, c.expected);
    }
}

TEST_F(PlannerControls, TrolleyMovesHalfAMetreWithinTheChartsRadii)
{
    struct Case {
        QString start;
        bool next;
        QString expected;
        double rope;
    };
    // The chosen column's radii: 2.5, 10.0, 20.0 and 28.0 m.
    const Case cases[] = {
        {"10.00", true, "10.50", 10.5},
        {"10.00", false, "9.50", 9.5},
        {"27.80", true, "28.0", 28.0},
        {"28.0", true, "28.0", 28.0},
        {"2.70", false, "2.5", 2.5},
        {"2.5", false, "2.5", 2.5},
        // A caption that is no number counts as 0; only the far end is tested on the way out.
        {"none", true, "0.50", 0.5},
    };
    Open();
    ASSERT_NO_FATAL_FAILURE(Choose(kType, "60"));
    // Four radii, from 2.5 to 28.0, bound the trolley.
    ASSERT_EQ(W().cboRadius->count(), 4);
    // Both trolley buttons repeat while held, so one press can walk the trolley along.
    EXPECT_TRUE(W().JvUpDownLoadCatNext->autoRepeat());
    EXPECT_TRUE(W().JvUpDownLoadCatPrevious->autoRepeat());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toStdString() + (c.next ? " next" : " previous"));
        W().pnlSelfErectingMobilCraneRopePosition->setText(c.start);
        StaleLoad();
        (c.next ? W().JvUpDownLoadCatNext : W().JvUpDownLoadCatPrevious)->click();
        // Within the radii a click moves 0.5 and keeps two decimals. Past an end the text is
        // clamped: 27.80 + 0.5 = 28.30 is beyond 28.0, so it shows "28.0".
        EXPECT_EQ(W().pnlSelfErectingMobilCraneRopePosition->text(), c.expected);
        // The info panel hands the caption to the boom, and the load at the new radius is looked up.
        EXPECT_DOUBLE_EQ(Kran().Boom->RopePosition, c.rope);
        EXPECT_NE(W().lblInfoLoadMax->text(), "stale");
    }
}

TEST_F(PlannerControls, CarrierHeadingFiveDegreesPerClickAroundTheCircle)
{
    struct Case {
        QString start;
        bool top;
        QString expected;
        double angle;
    };
    // Bottom adds 5 and top subtracts 5. In these cases a sum at or above 360 becomes "0", as with
    // 357.5 + 5 = 362.5, and one below 0 becomes "355.0", as with 2.5 - 5. A caption that is no
    // number, such as "north", steps as if it read 0.
    const Case cases[] = {
        {"0", kBottom, "5.0", 5},
        {"0", kTop, "355.0", 355},
        {"355.0", kBottom, "0", 0},
        {"357.5", kBottom, "0", 0},
        {"2.5", kTop, "355.0", 355},
        {"12.0", kTop, "7.0", 7},
        {"180.0", kBottom, "185.0", 185},
        {"north", kBottom, "5.0", 5},
        // Far beyond a circle, or beyond any number: never a crash, always a heading on the circle.
        {"1000000000000000000000", kBottom, "0", 0},
        {QString(400, '9'), kBottom, "5.0", 5},
    };
    Open();
    for (const Case& c : cases) {
        // The caption is cut to 30 characters so that the trace stays readable for the 400-digit
        // case.
        SCOPED_TRACE(c.start.left(30).toStdString() + (c.top ? " top" : " bottom"));
        W().lblChassisAngle->setText(c.start);
        Click(&TFormPlaner::JvSpinButtonChassis, c.top);
        EXPECT_EQ(W().lblChassisAngle->text(), c.expected);
        // The carrier model has to hold the new heading as a number.
        EXPECT_DOUBLE_EQ(Kran().Chassis->Angle, c.angle);
    }
}

TEST_F(PlannerControls, CarrierHeadingInGermanNumbers)
{
    const LocaleGuard locale(GermanLocale());
    Open();
    // The decimal comma is parsed and written back under the German locale.
    W().lblChassisAngle->setText("357,5");
    Click(&TFormPlaner::JvSpinButtonChassis, kTop);
    EXPECT_EQ(W().lblChassisAngle->text(), "352,5");
    EXPECT_DOUBLE_EQ(Kran().Chassis->Angle, 352.5);
}

// Slewing in steps of two degrees, stopped by the working range at the border it moves towards.
struct SlewWalk {
    // Clicks on the slewing spin under one working range, for PlannerSlewing.
    const char* name;
    int range;
    QString start;
    // The half clicked on each step: kTop lowers the angle by 2 and kBottom raises it.
    std::vector<bool> halves;
    std::vector<QString> captions;
    std::vector<int> beeps; // after each click, counted from the first
};

void PrintTo(const SlewWalk& c, std::ostream* os)
{
    *os << c.name;
}

class PlannerSlewing : public PlannerControls, public ::testing::WithParamInterface<SlewWalk> {};

TEST_P(PlannerSlewing, StepsTwoDegreesAndStopsAtTheWorkingRange)
{
    const SlewWalk& c = GetParam();
    Open();
    // The working range is chosen first, because it decides where slewing stops.
    ASSERT_NO_FATAL_FAILURE(Choose(&TFormPlaner::cboWorkingArea, QString::number(c.range)));
    ASSERT_TRUE(W().JvSpinButtonSuperstructure->isEnabled());
    // The start angle is set through the caption, which the click reads.
    W().lblSuperstructureAngle->setText(c.start);
    const int beeps = BeepCount();
    for (std::size_t i = 0; i < c.halves.size(); ++i) {
        SCOPED_TRACE(i);
        Click(&TFormPlaner::JvSpinButtonSuperstructure, c.halves[i]);
        EXPECT_EQ(W().lblSuperstructureAngle->text(), c.captions[i]);
        EXPECT_EQ(BeepCount() - beeps, c.beeps[i]);
        // The model has to match the caption, whether it reads "135.0" or "135".
        EXPECT_DOUBLE_EQ(Kran().Superstructure->SlewAngle, c.captions[i].toDouble());
    }
}

// Worked example for range 4: 133 + 2 reaches "135.0" without a beep, and the next click stays at
// "135" and beeps. Range 5 jumps from 0 to 225 or 135 with a beep, range 6 stops at 90 and 270,
// and range 3 toggles between 0 and 180.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlannerSlewing,
    ::testing::Values(
        SlewWalk{"RearRangeRisingStopsAt135", 4, "133.0", {kBottom, kBottom}, {"135.0", "135"}, {0, 1}},
        SlewWalk{"RearRangeFallingStopsAt225", 4, "227.0", {kTop, kTop}, {"225.0", "225"}, {0, 1}},
        SlewWalk{"RearRangeFreeOverTheRear", 4, "0", {kTop, kBottom, kBottom}, {"358.0", "0", "2.0"}, {0, 0, 0}},
        SlewWalk{"FrontRangeFromTheRearRising", 5, "0", {kBottom}, {"225"}, {1}},
        SlewWalk{"FrontRangeFromTheRearFalling", 5, "0", {kTop}, {"135"}, {1}},
        SlewWalk{"FrontRangeInside", 5, "180.0", {kBottom, kTop, kTop}, {"182.0", "180.0", "178.0"}, {0, 0, 0}},
        SlewWalk{"FrontRangeRisingStopsAt225", 5, "224.0", {kBottom}, {"225"}, {1}},
        SlewWalk{"HalfCircleRisingStopsAt90", 6, "88.0", {kBottom, kBottom}, {"90.0", "90"}, {0, 1}},
        SlewWalk{"HalfCircleFallingStopsAt270", 6, "272.0", {kTop, kTop}, {"270.0", "270"}, {0, 1}},
        SlewWalk{"NoRangeDownFromZero", 0, "0.0", {kTop}, {"358.0"}, {0}},
        SlewWalk{"NoRangeUpFrom358", 0, "358.0", {kBottom}, {"0"}, {0}},
        SlewWalk{
            "RearAndFrontToggles", 3, "0", {kBottom, kTop, kTop, kBottom}, {"180", "0", "180", "0"}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A click on the picture beside an angle turns it back to 0, unless it is 0 or its spin button is off.
TEST_F(PlannerControls, ThePicturesResetTheirAnglesWhenTheSpinButtonIsOn)
{
    // One click on an angle's picture, with the model angle that is expected afterwards.
    struct Case {
        const char* name;
        QLabel* TFormPlaner::*picture;
        QLabel* TFormPlaner::*caption;
        Spin spin;
        bool chassis;
        QString start;
        bool enabled;
        QString expected;
        double angle;
    };
    const Case cases[] = {
        {"carrier", &TFormPlaner::imgChassis, &TFormPlaner::lblChassisAngle, &TFormPlaner::JvSpinButtonChassis, true,
         "45.0", true, "0", 0},
        {"carrier at 0", &TFormPlaner::imgChassis, &TFormPlaner::lblChassisAngle, &TFormPlaner::JvSpinButtonChassis,
         true, "0", true, "0", 7},
        {"carrier off", &TFormPlaner::imgChassis, &TFormPlaner::lblChassisAngle, &TFormPlaner::JvSpinButtonChassis,
         true, "45.0", false, "45.0", 7},
        {"superstructure", &TFormPlaner::imgSuperstructure, &TFormPlaner::lblSuperstructureAngle,
         &TFormPlaner::JvSpinButtonSuperstructure, false, "90.0", true, "0", 0},
        {"superstructure at 0", &TFormPlaner::imgSuperstructure, &TFormPlaner::lblSuperstructureAngle,
         &TFormPlaner::JvSpinButtonSuperstructure, false, "0", true, "0", 7},
        {"superstructure off", &TFormPlaner::imgSuperstructure, &TFormPlaner::lblSuperstructureAngle,
         &TFormPlaner::JvSpinButtonSuperstructure, false, "90.0", false, "90.0", 7},
    };
    // Shown, because QTest::mouseClick needs a visible widget.
    OpenShown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model angle is set to 7 as a marker. An angle still at 7 after the click shows the
        // click did not write the model, as in the cases "at 0" and "off".
        double& angle = c.chassis ? Kran().Chassis->Angle : Kran().Superstructure->SlewAngle;
        angle = 7;
        (W().*c.caption)->setText(c.start);
        (W().*c.spin)->setEnabled(c.enabled);
        QTest::mouseClick(W().*c.picture, Qt::LeftButton);
        EXPECT_EQ((W().*c.caption)->text(), c.expected);
        EXPECT_DOUBLE_EQ(angle, c.angle);
    }
    // Only the left button clicks.
    W().JvSpinButtonChassis->setEnabled(true);
    W().lblChassisAngle->setText("45.0");
    QTest::mouseClick(W().imgChassis, Qt::RightButton);
    EXPECT_EQ(W().lblChassisAngle->text(), "45.0");
}

// What the arrow keys can move, read off the planner.
struct Seen {
    // Captions and model texts that the arrow keys can change.
    QString mainBoom, jibLength, extensionAngle, hook, slewing, boomAngle;
    // Compared field by field, so a failed expectation names the whole state through PrintTo
    // below.
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os)
{
    *os << "{" << s.mainBoom.toStdString() << ", " << s.jibLength.toStdString() << ", "
        << s.extensionAngle.toStdString() << ", " << s.hook.toStdString() << ", " << s.slewing.toStdString() << ", "
        << s.boomAngle.toStdString() << "}";
}

// One key press on a crane view, for PlannerKeys.
struct KeyCase {
    const char* name;
    View view;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Edits the expected state starting from the one set up; an empty change means the key must
    // move nothing.
    std::function<void(Seen&)> change;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlannerKeys : public PlannerControls, public ::testing::WithParamInterface<KeyCase> {
protected:
    // An extension of 15 m at 20 degrees on a 35 m main boom at 45 degrees, hook 5 m below the head.
    void SetUp() override
    {
        PlannerControls::SetUp();
        // Shown, because key events go to the visible views.
        OpenShown();
        ASSERT_NO_FATAL_FAILURE(ChooseAll({{kType, "10"},
                                           {&TFormPlaner::cbMainBoomLengthExtension, "35.0"},
                                           {&TFormPlaner::cbBoomExtensionAngle, "20.0"},
                                           {&TFormPlaner::cboBoomLength, "15.0"}}));
        // The hook and boom angle are written to the model directly; RedrawViews then brings the
        // views up to date with them.
        Kran().Load->HookHeight = "5.00";
        Kran().Boom->SetBoomAngleValue(45);
        W().RedrawViews();
    }
    Seen Now()
    {
        // Hook height and boom angle come from the model, the others from the combos and captions.
        return {W().cbMainBoomLengthExtension->currentText(), W().cboBoomLength->currentText(),
                W().cbBoomExtensionAngle->currentText(),      Kran().Load->HookHeight,
                W().lblSuperstructureAngle->text(),           Kran().Boom->MainBoomAngle};
    }
};

TEST_P(PlannerKeys, ArrowKeysDriveTheSpinButtons)
{
    const KeyCase& c = GetParam();
    Seen expected = Now();
    // The start state is checked first, so that a failure here is not taken for a wrong key.
    ASSERT_EQ(expected, (Seen{"35.0", "15.0", "20.0", "5.00", "0.0", "45.0"}));
    c.change(expected);
    const int beeps = BeepCount();

    QTest::keyClick(W().*c.view, c.key, c.modifiers);

    EXPECT_EQ(Now(), expected);
    // None of these keys beeps; each case moves one step that exists.
    EXPECT_EQ(BeepCount(), beeps);
}

const View kFront = &TFormPlaner::KranView3DFront;
const View kLeft = &TFormPlaner::KranView3DFromLeft;
const View kTopView = &TFormPlaner::KranView3DTop;
const View kRotate = &TFormPlaner::KranViewRotate;

// Plain Up and Down step the main boom, Shift steps the jib length, Ctrl steps the hook, Shift
// with Left and Right steps the extension angle, Ctrl with Left and Right slews, and plain Left
// and Right step the boom angle. Shift wins over Ctrl, Alt counts as no modifier, and the cases
// spread over all four views.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlannerKeys,
    ::testing::Values(
        KeyCase{"UpLongerMainBoom", kFront, Qt::Key_Up, Qt::NoModifier, [](Seen& s) { s.mainBoom = "40.0"; }},
        KeyCase{"DownShorterMainBoom", kLeft, Qt::Key_Down, Qt::NoModifier, [](Seen& s) { s.mainBoom = "30.0"; }},
        KeyCase{"ShiftUpLongerExtension", kTopView, Qt::Key_Up, Qt::ShiftModifier,
                [](Seen& s) { s.jibLength = "22.0"; }},
        KeyCase{"ShiftDownShorterExtension", kRotate, Qt::Key_Down, Qt::ShiftModifier,
                [](Seen& s) { s.jibLength = "8.5"; }},
        KeyCase{"CtrlUpRaisesTheHook", kFront, Qt::Key_Up, Qt::ControlModifier, [](Seen& s) { s.hook = "4.50"; }},
        KeyCase{"CtrlDownLowersTheHook", kFront, Qt::Key_Down, Qt::ControlModifier, [](Seen& s) { s.hook = "5.50"; }},
        KeyCase{"ShiftLeftRaisesTheExtension", kFront, Qt::Key_Left, Qt::ShiftModifier,
                [](Seen& s) { s.extensionAngle = "0.0"; }},
        KeyCase{"ShiftRightLowersTheExtension", kFront, Qt::Key_Right, Qt::ShiftModifier,
                [](Seen& s) { s.extensionAngle = "40.0"; }},
        KeyCase{"CtrlLeftSlewsBack", kLeft, Qt::Key_Left, Qt::ControlModifier, [](Seen& s) { s.slewing = "358.0"; }},
        KeyCase{"CtrlRightSlewsOn", kTopView, Qt::Key_Right, Qt::ControlModifier, [](Seen& s) { s.slewing = "2.0"; }},
        KeyCase{"LeftRaisesTheBoom", kRotate, Qt::Key_Left, Qt::NoModifier, [](Seen& s) { s.boomAngle = "46.0"; }},
        KeyCase{"RightLowersTheBoom", kFront, Qt::Key_Right, Qt::NoModifier, [](Seen& s) { s.boomAngle = "44.0"; }},
        KeyCase{"ShiftBeforeCtrl", kFront, Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier,
                [](Seen& s) { s.jibLength = "22.0"; }},
        KeyCase{"AltCountsAsNoModifier", kFront, Qt::Key_Up, Qt::AltModifier, [](Seen& s) { s.mainBoom = "40.0"; }},
        KeyCase{"OtherKeysNothing", kFront, Qt::Key_PageUp, Qt::NoModifier, [](Seen&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys whose spin button is off, or whose crane has no such movement.
TEST_F(PlannerControls, KeysOfDisabledOrMissingMovementsDoNothing)
{
    // A key case with its own setup; a null caption means the boom length list is checked.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QLabel* TFormPlaner::*caption; // nullptr: the boom length list
        QString expected;
    };
    const Case cases[] = {
        {"range over the rear only, even with the spin button on",
         [this] {
             // Working range 1 keeps slewing still even when its spin button is switched on.
             ASSERT_NO_FATAL_FAILURE(Choose(&TFormPlaner::cboWorkingArea, "1"));
             W().JvSpinButtonSuperstructure->setEnabled(true);
         },
         Qt::Key_Left, Qt::ControlModifier, &TFormPlaner::lblSuperstructureAngle, "0"},
        {"range over the front only: the spin button is off",
         [this] { ASSERT_NO_FATAL_FAILURE(Choose(&TFormPlaner::cboWorkingArea, "2")); }, Qt::Key_Left,
         Qt::ControlModifier, &TFormPlaner::lblSuperstructureAngle, "180"},
        {"main boom alone has no extension", [] {}, Qt::Key_Up, Qt::ShiftModifier, nullptr, "10.2"},
        {"self-erecting crane: Left moves the trolley in",
         [this] {
             // On the self-erecting crane plain Left and Right act on the trolley by 0.5 rather
             // than on the boom angle.
             ASSERT_NO_FATAL_FAILURE(Choose(kType, "60"));
             W().pnlSelfErectingMobilCraneRopePosition->setText("10.00");
         },
         Qt::Key_Left, Qt::NoModifier, &TFormPlaner::pnlSelfErectingMobilCraneRopePosition, "9.50"},
        {"self-erecting crane: Right moves the trolley out",
         [this] {
             ASSERT_NO_FATAL_FAILURE(Choose(kType, "60"));
             W().pnlSelfErectingMobilCraneRopePosition->setText("10.00");
         },
         Qt::Key_Right, Qt::NoModifier, &TFormPlaner::pnlSelfErectingMobilCraneRopePosition, "10.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window per case, so a choice from one case cannot leak into the next.
        OpenShown();
        ASSERT_NO_FATAL_FAILURE(c.setUp());
        const int beeps = BeepCount();
        QTest::keyClick(W().KranView3DFront, c.key, c.modifiers);
        EXPECT_EQ(c.caption ? (W().*c.caption)->text() : W().cboBoomLength->currentText(), c.expected);
        // None of these presses beeps.
        EXPECT_EQ(BeepCount(), beeps);
    }

    OpenShown();
    // With the load spin off, Ctrl with Down must leave the hook where it was.
    W().JvSpinButtonLoadUpDown->setEnabled(false);
    Kran().Load->HookHeight = "5.00";
    QTest::keyClick(W().KranView3DFront, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Kran().Load->HookHeight, "5.00");
}

TEST_F(PlannerControls, TelescopeItemsAreOneLineOfTheCombosFont)
{
    Open();
    // Item 0 has to exist before it can be measured.
    ASSERT_GT(W().cboTelescope->count(), 0);
    QFont font = W().cboTelescope->font();
    font.setPixelSize(30);
    W().cboTelescope->setFont(font);
    // The measured height is taken from the combo's current font.
    const int large = W().cboTelescopeMeasureItem(0);
    font.setPixelSize(10);
    W().cboTelescope->setFont(font);
    const int small = W().cboTelescopeMeasureItem(0);
    // At 30 px the item is at least one line high; at 10 px it lies between one line and less than
    // two of the large size, so it follows the font.
    EXPECT_GE(large, 30);
    EXPECT_LT(small, 20);
    EXPECT_GE(small, 10);
}

} // namespace
