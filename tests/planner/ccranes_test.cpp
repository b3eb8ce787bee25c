/*
 * Checks cCranes as the planner form uses it: adding crane positions by id, selecting them,
 * filling the form's labels and combos from the selected crane, forwarding setters to the selected
 * position, and painting positions in each view. Each test inserts a crane row into the fixture's
 * database, builds a TFormPlaner, and works through its Planer->Cranes. Drawing is checked by
 * recording the canvas calls and comparing whole call sequences. Running a view with only one
 * position visible shows which calls belong to that position.
 */
#include "boom/ckranboom.h"
#include "carrier/ckranchassis.h"
#include "carrier/ckranoutriggerbase.h"
#include "carrier/ckranwheelchain.h"
#include "carrier/ckransuperstructure.h"
#include "controls/trecordingcanvas.h"
#include "crane/ckran.h"
#include "planner/ccranes.h"
#include "planner/cdraw.h"
#include "planner/cplaner.h"
#include "planner/unit_planer.h"
#include "support/drawn_calls.h"
#include "support/kran_rows.h"
#include "support/main_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

// Lets gtest print QString values as text in failure messages.
static inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

// These measurement texts are passed unchanged as the crane row's measurements. Tests that need a
// drawable or spreadable carrier use them.
const char* const kCarrier = "MN:1.50,2.25,3.00;UW:1,12.00,2.55,3.20,0.40;";

class CranePositions : public MainWindowTest {
protected:
    void InsertCrane(const QString& title, const QString& measurements)
    {
        // Only the title and the measurements vary between tests. Every other column is fixed, so
        // AddPosition(1) finds this row.
        InsertKranRow(*main->Database, {"{UUID-1}", 1, 16, "", -1, "", 0, title, 50, 40, "16777215;16888215",
                                        measurements, ""});
    }
};

} // namespace

TEST_F(CranePositions, APlacedCraneShowsItsLabelsAndItsStoredChoices)
{
    InsertCrane(QString::fromUtf8("AK 50 Süd"), kCarrier);
    TFormPlaner planer;
    cCranes& cranes = *planer.Planer->Cranes;
    cranes.AddPosition(1);
    // Adding the first position selects it and marks that position as selected.
    ASSERT_EQ(cranes.Selected, 0);
    EXPECT_TRUE(cranes.Positions[0]->Selected);
    EXPECT_EQ(cranes.CraneId(), 1);
    EXPECT_EQ(planer.lblCraneManufacturer->text(), "Liebherr");
    EXPECT_EQ(planer.lblCraneTitle->text(), QString::fromUtf8("AK 50 Süd"));
    EXPECT_EQ(planer.lblCraneRegistrationNumber->text(), "");
    EXPECT_EQ(planer.lblChassisAngle->text(), "0.0");
    EXPECT_EQ(planer.lblSuperstructureAngle->text(), "0.0");

    // The stored texts are added to the combos, not replacing what they hold: twice gives two.
    cKran* kran = cranes.SelectedKran();
    kran->Boom->BoomType = 40;
    kran->Boom->MainBoomLength = "42.5";
    kran->Boom->MainBoomAngle = "80.0";
    kran->Boom->AutoTelescope = false;
    cranes.SelectedPosition()->Counterweight = "12.5";
    cranes.UpdateLabels();
    cranes.UpdateLabels();
    EXPECT_EQ(planer.cbBoomType->count(), 3);
    EXPECT_EQ(planer.cbBoomType->itemText(1), "40");
    EXPECT_EQ(planer.cbBoomType->currentIndex(), 1);
    EXPECT_EQ(planer.cbCounterweight->currentText(), "12.5");
    EXPECT_EQ(planer.cbWippHALaenge->currentText(), "42.5");
    EXPECT_EQ(planer.cbWippHAWinkel->currentText(), "80.0");
    EXPECT_EQ(planer.cbWippHAWinkel->count(), 2);
    EXPECT_FALSE(planer.cbAutoTelescop->isChecked());
    // A crane that is found opens no prompt.
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(CranePositions, AMissingCraneIsReportedAndNothingIsSelected)
{
    TFormPlaner planer;
    cCranes& cranes = *planer.Planer->Cranes;
    cranes.AddPosition(7);
    // An unknown id is reported through the prompt.
    EXPECT_EQ(prompt.lastText(), "Crane '7' could not be found!");
    // The position is still appended, but nothing is selected.
    EXPECT_EQ(cranes.Positions.size(), 1u);
    EXPECT_EQ(cranes.Selected, -1);
    EXPECT_EQ(cranes.SelectedKran(), nullptr);
    EXPECT_EQ(cranes.CraneId(), -1);
    // The forwarders act on the selected position only: without one they do nothing.
    cranes.SetCounterweight("10");
    EXPECT_EQ(cranes.Positions[0]->Counterweight, "");
}

TEST_F(CranePositions, OutriggerBaseChoiceSetsTheSpreadOfOutriggersAndWheels)
{
    InsertCrane("AK 50", kCarrier);
    TFormPlaner planer;
    cCranes& cranes = *planer.Planer->Cranes;
    cranes.AddPosition(1);
    // The text is stored unchanged on the position. Numbers give that spread, "0" gives 0, the
    // negative text gives -1, and a non-number gives 0. The outriggers and the wheel chain always
    // receive the same value.
    const std::pair<QString, double> cases[] = {{"7.2", 7.2}, {"0", 0.0}, {"-2", -1.0}, {"wide", 0.0}};
    for (const auto& [text, spread] : cases) {
        cranes.SetOutriggerBase(text);
        EXPECT_EQ(cranes.SelectedPosition()->OutriggerBase, text);
        EXPECT_EQ(cranes.SelectedKran()->Outriggerbase->PreviewSpread, spread) << text.toStdString();
        EXPECT_EQ(cranes.SelectedKran()->WheelChain->PreviewSpread, spread) << text.toStdString();
    }
    // A counterweight text that does not read as a number leaves the superstructure's selected
    // weight at 0.
    cranes.SetCounterweight("12,5x");
    EXPECT_EQ(cranes.SelectedKran()->Superstructure->SelectedWeight, 0.0);
}

// In the elevations the positions further back are painted first, so that nearer cranes cover
// them: in the front view the depth is z, in the view from the left it is -x.
TEST_F(CranePositions, ElevationsPaintTheFarthestPositionFirst)
{
    InsertCrane("AK 50", kCarrier);
    TFormPlaner planer;
    cCranes& cranes = *planer.Planer->Cranes;
    cranes.AddPosition(1);
    cranes.AddPosition(1);
    cDraw draw;
    draw.Scale = 4;
    // a: left on the plan and far from the front; b: right and near.
    cranes.Positions[0]->Location = cVector3D(-10, 0, -5);
    cranes.Positions[1]->Location = cVector3D(10, 0, 5);
    // Draws the whole cranes list with only the chosen positions visible. It returns the recorded
    // calls, so a single-position run isolates that position's share of the output.
    auto drawn = [&](int viewType, double angle, bool a, bool b) {
        cranes.Positions[0]->Visible = a;
        cranes.Positions[1]->Visible = b;
        TRecordingCanvas canvas;
        cranes.Draw(&draw, &canvas, viewType, angle);
        return DrawnCalls(canvas);
    };
    auto joined = [](TDrawnCalls first, const TDrawnCalls& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    const TDrawnCalls frontA = drawn(0, 0, true, false);
    const TDrawnCalls frontB = drawn(0, 0, false, true);
    ASSERT_FALSE(frontA.empty());
    // The two positions must draw differently; otherwise the order checks below would pass
    // whatever the order.
    ASSERT_NE(frontA, frontB);
    EXPECT_EQ(drawn(0, 0, true, true), joined(frontA, frontB));
    const TDrawnCalls leftA = drawn(2, 90, true, false);
    const TDrawnCalls leftB = drawn(2, 90, false, true);
    // In the left view, b (x = 10) is painted before a.
    EXPECT_EQ(drawn(2, 90, true, true), joined(leftB, leftA));
    // The plan keeps the list order.
    EXPECT_EQ(drawn(1, 0, true, true), joined(drawn(1, 0, true, false), drawn(1, 0, false, true)));
    // A hidden position is not drawn at all.
    EXPECT_TRUE(drawn(0, 0, false, false).empty());
}
