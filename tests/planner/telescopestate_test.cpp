/*
 * Checks how the planner looks up load and pressure for the radius in lblInfoRadius. With the
 * automatic choice ticked, it also checks that the telescope state with the largest load is
 * picked. The fixture stores a two-column chart, selects common settings and lets FindLoadChart
 * find it. UpdateAt writes a radius and raises AutoTelescopePending, which UpdateTelescopeState
 * needs before it does anything and clears when done.
 */
#include "support/chart_lookup_fixture.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// A main-boom chart at 30 m with two telescope columns: column 1 is stronger close in, column 2
// further out, and at 7.5 m both allow 15 t.
class TelescopeState : public ChartLookupTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartLookupTest::SetUp());
        sqlite_db& db = *main->Database;
        const int chart = InsertChart(db, {});
        InsertTelescope(db, chart, 1, 30, "100;50;0");
        InsertTelescope(db, chart, 2, 30, "100;100;0");
        // Cells lie at radii 5 and 10: column 1 carries 20 and 10 t, and column 2 carries 18 and
        // 12 t. Their pressures are 110/90 and 100/95.
        InsertCell(db, chart, 1, 1, 20, 110, 30, 5);
        InsertCell(db, chart, 1, 2, 10, 90, 30, 10);
        InsertCell(db, chart, 2, 1, 18, 100, 30, 5);
        InsertCell(db, chart, 2, 2, 12, 95, 30, 10);
        ASSERT_NO_FATAL_FAILURE(PickCommon("0"));
        planer->Planer->FindLoadChart();
        ASSERT_EQ(planer->Planer->CurrentChart(), chart);
        ASSERT_EQ(Items(planer->cboTelescope), (QStringList{"100;50;0", "100;100;0"}));
    }

    void UpdateAt(const QString& radius)
    {
        planer->lblInfoRadius->setText(radius);
        planer->Planer->AutoTelescopePending = true;
        planer->Planer->UpdateTelescopeState();
        EXPECT_FALSE(planer->Planer->AutoTelescopePending);
    }
};

} // namespace

TEST_F(TelescopeState, AutomaticChoiceTakesTheStateWithTheLargestLoad)
{
    struct Case {
        QString radius;
        QString state; // chosen state; "" keeps what was chosen before
        int tag;
        QString load;
        QString pressure;
    };
    // At 9.0 the loads interpolate to 20 - 10 × 0.8 = 12 for column 1 and 18 - 6 × 0.8 = 13.2 for
    // column 2, so column 2 wins. The pressure shown is the 5 m row's, 100.
    const Case cases[] = {
        {"5.0", "100;50;0", 1, "20.00", "110.00"},
        {"9.0", "100;100;0", 2, "13.20", "100.00"},
        {"7.5", "100;50;0", 1, "15.00", "110.00"}, // equal loads: the first state keeps its place
        {"11.0", "100;50;0", 1, "0.00", "0.00"},   // beyond the last radius
    };
    planer->cbAutoTelescop->setChecked(true);
    for (const Case& c : cases) {
        UpdateAt(c.radius);
        EXPECT_EQ(planer->cboTelescope->currentText(), c.state) << c.radius.toStdString();
        EXPECT_EQ(ComboTag(planer->cboTelescope), c.tag) << c.radius.toStdString();
        EXPECT_EQ(planer->lblInfoLoadMax->text(), c.load) << c.radius.toStdString();
        EXPECT_EQ(planer->lblInfoPressure->text(), c.pressure) << c.radius.toStdString();
    }
    UpdateAt("9.0");
    // The label shows the state with dashes in place of semicolons, followed by a percent sign.
    EXPECT_EQ(planer->lblInfoTelescope->text(), "100-100-0 %");
}

TEST_F(TelescopeState, BelowTheChartEveryStateIsUnknownAndTheChoiceStays)
{
    planer->cbAutoTelescop->setChecked(true);
    UpdateAt("9.0");
    planer->lblInfoTelescope->setText("kept");
    // 4.0 lies below the first radius, so no load is known, and the earlier choice and label stay.
    UpdateAt("4.0");
    EXPECT_EQ(planer->cboTelescope->currentText(), "100;100;0");
    EXPECT_EQ(ComboTag(planer->cboTelescope), 2);
    EXPECT_EQ(planer->lblInfoTelescope->text(), "kept");
    EXPECT_EQ(planer->lblInfoLoadMax->text(), "-.-");
    EXPECT_EQ(planer->lblInfoPressure->text(), "-.-");
}

TEST_F(TelescopeState, WithoutAutomaticChoiceTheChosenColumnCounts)
{
    planer->cbAutoTelescop->setChecked(false);
    SelectComboText(planer->cboTelescope, "100;100;0");
    SetComboTag(planer->cboTelescope, 2);
    // Column 2 alone gives 18 t at 5 m, though column 1 would give 20.
    UpdateAt("5.0");
    EXPECT_EQ(planer->lblInfoLoadMax->text(), "18.00");
    EXPECT_EQ(planer->cboTelescope->currentText(), "100;100;0");
    // Column -1: every column of the boom length counts, the smaller load where they share a radius.
    SetComboTag(planer->cboTelescope, -1);
    UpdateAt("5.0");
    EXPECT_EQ(planer->lblInfoLoadMax->text(), "18.00");
}

TEST_F(TelescopeState, NothingIsLookedUpUntilAChangeAsksForIt)
{
    planer->lblInfoRadius->setText("5.0");
    planer->lblInfoLoadMax->setText("old");
    planer->Planer->AutoTelescopePending = false;
    // Without the pending flag, the call leaves the labels untouched.
    planer->Planer->UpdateTelescopeState();
    EXPECT_EQ(planer->lblInfoLoadMax->text(), "old");
}
