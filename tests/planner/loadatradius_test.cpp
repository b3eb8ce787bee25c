/*
 * Tests how the crane list looks up the permitted load and outrigger pressure at a radius in the
 * current load chart. Each test inserts chart rows into the main window's database and points the
 * selected crane's Load->Id at the chart. It then picks a boom type and boom length in the
 * planner, because the lookup reads those choices. Finally it calls LoadAtRadius with a radius, a
 * telescope column and the boom geometry. Between rows the load is interpolated and the pressure
 * is the larger of the two rows; -1 means no row applies and 0 means beyond the chart.
 */
#include "support/chart_lookup_fixture.h"

#include <gtest/gtest.h>

namespace {

// One chart cell: its telescope column, its boom length, and the load and pressure it gives at a
// radius.
struct TCell {
    int Column;
    double Length;
    double Radius;
    double Load;
    double Pressure;
};

// Boom length 20: two telescope columns, the first with a row for the boom lowered to horizontal
// (radius 1000). Boom length 30: one radius twice. Boom length 40: loads equal to two decimals.
// Boom length 33.125: a length shown rounded. Boom length 50: two radii that read the same.
const TCell kCells[] = {
    {1, 20, 3, 40, 300},       {1, 20, 5, 30, 280},        {1, 20, 8, 20, 250},  {1, 20, 12, 10, 200},
    {1, 20, 16, 6, 180},       {1, 20, 1000, 2, 150},      {2, 20, 3, 35, 310},  {2, 20, 5, 32, 290},
    {2, 20, 8, 18, 260},       {2, 20, 12, 11, 210},       {3, 30, 10, 9, 120},  {3, 30, 10, 7, 100},
    {3, 30, 14, 5, 90},        {4, 40, 6, 4.001, 50},      {4, 40, 10, 4.004, 60},
    {5, 33.125, 5, 12, 140},   {5, 33.125, 9, 8, 120},     {6, 50, 9.9996, 8, 70}, {6, 50, 10.0004, 6, 80},
};

// Code is the boom type's combo entry and Length is the boom length as the combo shows it. Column
// -1 asks for any column, and MainBoom, JibAngle and JibLength give the reach of a horizontal row.
struct TRadiusCase {
    const char* Name;
    int Code;
    const char* Length; // stored
    int Column;
    double Radius;
    double MainBoom, JibAngle, JibLength;
    double Load, Pressure;
};

} // namespace

using LoadAtRadius = ChartLookupTest;

// The boom pivot lies 1.5 from the slewing axis. Expected values worked out by hand from kCells.
TEST_F(LoadAtRadius, InterpolatesBetweenTheEnclosingRows)
{
    const int chart = InsertChart(*main->Database, {});
    int row = 0;
    // Each cell gets a row number of its own, so two cells at one radius, as in boom length 30,
    // stay separate rows.
    for (const TCell& cell : kCells)
        InsertCell(*main->Database, chart, cell.Column, ++row, cell.Load, cell.Pressure, cell.Length, cell.Radius);
    // Radius-only rows in column 0 with zero load follow the cells, to show that they never count
    // as chart values.
    for (double radius : {3.0, 5.0, 8.0})
        InsertData(*main->Database, chart, 0, ++row, 0, 0, radius);
    // Makes this chart the current one; with Id -1 the lookup yields -1, as the next test shows.
    kran->Load->Id = chart;

    // For example, 6.5 lies between 5 (load 30, pressure 280) and 8 (load 20, pressure 250). That
    // gives 30 + (20 - 30) * 1.5 / 3 = 25 and the pressure max(280, 250) = 280.
    const TRadiusCase cases[] = {
        {"below the first radius", 0, "20.0", 1, 2.0, 20, 0, 0, -1, -1},
        {"on a radius", 0, "20.0", 1, 5.0, 20, 0, 0, 30, 280},
        {"between radii: load on the line, the larger pressure", 0, "20.0", 1, 6.5, 20, 0, 0, 25, 280},
        {"12.46 is looked up as 12.5", 0, "20.0", 1, 12.46, 20, 0, 0, 9.5, 200},
        {"beyond the last radius", 0, "20.0", 2, 13.0, 20, 0, 0, 0, 0},
        // 6 + (2 - 6) * (17 - 16) / ((20 - 1.5) - 16)
        {"towards the horizontal main boom", 0, "20.0", 1, 17.0, 20, 0, 0, 4.4, 180},
        {"the line goes on beyond the horizontal reach", 0, "20.0", 1, 19.0, 20, 0, 0, 1.2, 180},
        // reach sqrt((10 cos 60 + 20)^2 + (10 sin 60)^2) - 1.5 = sqrt(700) - 1.5 = 24.9575131
        {"towards the horizontal short jib", 50, "20.0", 1, 19.0, 20, 60, 10, 4.660342458, 180},
        {"a horizontal main boom reaching no further", 0, "20.0", 1, 17.0, 17, 0, 0, 0, 0},
        {"a horizontal short jib reaching no further", 50, "20.0", 1, 17.0, 10, 0, 4, 0, 0},
        {"a horizontal row of another boom type", 40, "20.0", 1, 17.0, 20, 0, 0, 0, 0},
        {"another boom type on the last radius", 40, "20.0", 1, 16.0, 20, 0, 0, 6, 180},
        {"the other column", 0, "20.0", 2, 6.5, 20, 0, 0, 25, 290},
        // 30 (column 1) at 5, 18 (column 2) at 8
        {"any column: the smaller loads", 0, "20.0", -1, 6.5, 20, 0, 0, 24, 280},
        {"any column on a radius", 0, "20.0", -1, 12.0, 20, 0, 0, 10, 200},
        {"any column, rows from different columns", 0, "20.0", -1, 13.0, 20, 0, 0, 9, 200},
        {"a radius listed twice", 0, "30.0", 3, 10.0, 30, 0, 0, 7, 100},
        {"from a radius listed twice", 0, "30.0", 3, 12.0, 30, 0, 0, 6, 100},
        {"loads equal to two decimals", 0, "40.0", 4, 8.0, 40, 0, 0, 4.001, 60},
        {"a stored length shown rounded", 0, "33.125", 5, 7.0, 33.125, 0, 0, 10, 140},
        {"radii that read the same, loads that differ", 0, "50.0", 6, 10.0, 50, 0, 0, 6, 80},
        {"a boom length without rows", 0, "25.0", -1, 8.0, 25, 0, 0, -1, -1},
        {"a column without rows", 0, "20.0", 3, 8.0, 20, 0, 0, -1, -1},
    };
    for (const TRadiusCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cbBoomType, QString::number(c.Code)));
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cboBoomLength, c.Length, "0.0##"));
        // 99 is preset so that an output the lookup leaves unwritten fails the check.
        double load = 99;
        double pressure = 99;
        planer->Planer->Cranes->LoadAtRadius(load, pressure, c.Radius, c.Column, c.MainBoom, c.JibAngle, c.JibLength);
        EXPECT_NEAR(load, c.Load, 1e-9);
        EXPECT_NEAR(pressure, c.Pressure, 1e-9);
    }
}

// Without a current chart nothing is known; without the planner window nothing is written.
TEST_F(LoadAtRadius, WithoutChartOrWindow)
{
    const int chart = InsertChart(*main->Database, {});
    InsertCell(*main->Database, chart, 1, 1, 40, 300, 20, 3);
    ASSERT_NO_FATAL_FAILURE(Pick(planer->cbBoomType, "0"));
    ASSERT_NO_FATAL_FAILURE(Pick(planer->cboBoomLength, "20.0", "0.0##"));
    double load = 99;
    double pressure = 99;
    // No current chart: both outputs become -1 even though the chart has a matching cell.
    kran->Load->Id = -1;
    planer->Planer->Cranes->LoadAtRadius(load, pressure, 3, 1, 20, 0, 0);
    EXPECT_EQ(load, -1.0);
    EXPECT_EQ(pressure, -1.0);

    // A crane list built on its own, with no planner window, has no boom type or length to read.
    cCranes bare;
    bare.AddPosition(1);
    bare.SelectedKran()->Load->Id = chart;
    load = 99;
    pressure = 98;
    bare.LoadAtRadius(load, pressure, 3, 1, 20, 0, 0);
    // The outputs keep the values they held before the call.
    EXPECT_EQ(load, 99.0);
    EXPECT_EQ(pressure, 98.0);
}

// A small all-terrain crane's main boom chart (t, outrigger pressures in kN), found through the
// planner's choices and read through the chosen boom length's telescope column.
TEST_F(LoadAtRadius, AllTerrainMainBoomChart)
{
    const double lengths[] = {10.2, 14.9, 19.6, 24.3};
    const char* const states[] = {"0;0;0;0;0;;", "46;0;0;0;0;;", "92;46;0;0;0;;", "100;92;46;0;0;;"};
    const double radii[] = {3, 4, 5, 6, 7, 8, 10, 12};
    // load / pressure by radius (rows) and boom length (columns); 0 where the chart has no value.
    const double loads[8][4] = {
        {50.0, 41.0, 34.5, 0},    {42.5, 38.0, 32.0, 27.0}, {36.0, 34.0, 29.5, 25.0}, {30.5, 29.5, 27.0, 23.0},
        {26.0, 25.5, 24.0, 21.0}, {22.0, 22.5, 21.0, 19.0}, {0, 17.0, 16.5, 15.0},    {0, 13.0, 13.0, 12.0},
    };
    const double pressures[8][4] = {
        {412, 398, 380, 0},   {405, 401, 384, 366}, {398, 403, 389, 370}, {390, 396, 392, 374},
        {383, 388, 387, 377}, {376, 381, 380, 379}, {0, 367, 372, 375},   {0, 352, 361, 368},
    };
    // The chart's extra attributes are passed as name/value pairs.
    const int chart = InsertChart(*main->Database, {{"ballast", 12.5}, {"abstuetzbasis", 6.0}});
    // One telescope row per column, each naming that column's boom length, so that picking a
    // length selects its telescope.
    for (int c = 0; c < 4; ++c)
        InsertTelescope(*main->Database, chart, c + 1, lengths[c], states[c]);
    for (int r = 0; r < 8; ++r) {
        // The radius row is written for every radius, but a cell only where the chart has a load.
        InsertData(*main->Database, chart, 0, r + 1, 0, 0, radii[r]);
        for (int c = 0; c < 4; ++c)
            if (loads[r][c] > 0)
                InsertCell(*main->Database, chart, c + 1, r + 1, loads[r][c], pressures[r][c], lengths[c], radii[r]);
    }
    ASSERT_NO_FATAL_FAILURE(PickCommon("0"));
    // The chart is found through the planner's choices rather than set through Load->Id.
    planer->Planer->FindLoadChart();
    ASSERT_EQ(planer->Planer->CurrentChart(), chart);
    ASSERT_EQ(Items(planer->cboBoomLength), QStringList({"10.2", "14.9", "19.6", "24.3"}));

    // Length indexes lengths[] and the telescope column. At index 3 and radius 3.5 the column's
    // first load is at 4, so no row lies below and the result is -1. At index 0 and radius 9 the
    // last load is at 8, so the result is 0.
    const struct {
        int Length;
        double Radius, Load, Pressure;
    } cases[] = {
        {1, 6.5, 27.5, 396},  // 29.5 + (25.5 - 29.5) * 0.5
        {1, 10.0, 17.0, 367}, // on a radius
        {2, 11.0, 14.75, 372}, // 16.5 + (13 - 16.5) * 0.5
        {3, 7.4, 20.2, 379},  // 21 + (19 - 21) * 0.4
        {3, 3.5, -1, -1},     // the longest boom starts at 4 m
        {0, 9.0, 0, 0},       // the shortest boom ends at 8 m
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << lengths[c.Length] << " m at " << c.Radius << " m");
        planer->cboBoomLength->setCurrentIndex(c.Length);
        // Choosing boom length index i selects telescope tag i + 1, which is the chart column
        // passed to the lookup.
        ASSERT_EQ(ComboTag(planer->cboTelescope), c.Length + 1);
        double load = 99;
        double pressure = 99;
        planer->Planer->Cranes->LoadAtRadius(load, pressure, c.Radius, ComboTag(planer->cboTelescope),
                                             lengths[c.Length], 0, 0);
        EXPECT_NEAR(load, c.Load, 1e-9);
        EXPECT_NEAR(pressure, c.Pressure, 1e-9);
    }
}
