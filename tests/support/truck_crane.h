#pragma once

// The 40 t truck crane of the planner's road tests: its kran row, and the main-boom loads of its
// charts as a small manufacturer's table gives them.
#include "support/chart_lookup_fixture.h"
#include "support/chart_rows.h"
#include "support/kran_rows.h"

inline int InsertTruckCraneRow(sqlite_db& db)
{
    return InsertKranRow(db, {"{UUID-1}", 1, 16, "", -1, "", 0, "AK 40", 40, 21, "16777215;16888215",
                              "MN:3.00,3.20,1.10;UW:0,12.00,2.55,3.20,2.40,6.00,0.40;OW:1,2.50,4.50,2.80,1.00,1.50,"
                              "2.50,3.80;AS:1,3.10,3.10,4.20,4.20;RA:0,3,1.50,4.20,1.60,2.10,;RD:1.20;AB:6,8.5;",
                              ""});
}

// Boom lengths 10.2, 15.6 and 21.0 m in columns 1 to 3 with their telescope states, radii 3 to 14 m
// in rows 1 to 8; each load times factor, 0 where the boom does not reach. At 15.6 m: 28.5 t at
// 5 m and 24 t at 6 m, outrigger pressures 220 and 230.
inline void InsertTruckCraneLoads(sqlite_db& db, int chart, double factor)
{
    const double lengths[] = {10.2, 15.6, 21.0};
    const QString states[] = {"0;0;0;0;", "46;46;0;0;", "92;92;46;0;"};
    const double radii[] = {3, 4, 5, 6, 8, 10, 12, 14};
    const double loads[3][8] = {{50, 42, 35, 29, 21, 0, 0, 0},
                                {38, 33, 28.5, 24, 18.2, 13.5, 10.6, 8.1},
                                {0, 27, 24.5, 21, 16, 12.4, 9.9, 8.0}};
    for (int c = 0; c < 3; ++c) {
        InsertTelescope(db, chart, c + 1, lengths[c], states[c]);
        for (int r = 0; r < 8; ++r)
            if (loads[c][r] > 0)
                InsertCell(db, chart, c + 1, r + 1, loads[c][r] * factor, 200 + 10 * r, lengths[c], radii[r]);
    }
}

// The planner at 1280 x 800 as the View command shows it, the boom then set to 15.6 m at 65
// degrees: its head stands at 15.6 cos 65 - 1.1 = 5.49 m, between the rows of 5 and 6 m.
inline std::unique_ptr<TFormPlaner> ShowTruckCraneAtFiveAndAHalfMetres()
{
    auto planer = std::make_unique<TFormPlaner>();
    planer->setWindowState(Qt::WindowNoState);
    planer->resize(1280, 800);
    planer->show();
    EXPECT_EQ(planer->cboBoomLength->count(), 3);
    planer->cboBoomLength->setCurrentIndex(1);
    planer->Planer->Cranes->SelectedKran()->Boom->SetBoomAngleValue(65);
    planer->Planer->AutoTelescopePending = true;
    planer->RedrawViews();
    return planer;
}
