#pragma once

// A planner window on crane 1 with one placed position, its combos chosen directly (without the
// configuration cascade), for the chart lookup and load-at-radius tests.
#include <QString>
#include <QStringList>

#include <ostream>

// Declared before the test framework's printers are seen, so that they find these.
static inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
static inline void PrintTo(const QStringList& s, std::ostream* os) { *os << "{" << s.join('|').toStdString() << "}"; }

#include "boom/ckranboom.h"
#include "boom/ckranload.h"
#include "crane/ckran.h"
#include "planner/ccranes.h"
#include "planner/cplaner.h"
#include "planner/plannercombos.h"
#include "planner/unit_planer.h"
#include "support/chart_rows.h"
#include "support/kran_rows.h"
#include "support/main_window_fixture.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <memory>

// One load cell of a chart: its column's boom length and its row's radius repeated, as the editor
// writes them.
inline void InsertCell(sqlite_db& db, int chart, int column, int row, double load, double pressure, double length,
                       double radius)
{
    EXPECT_TRUE(db.exec("INSERT INTO kranlastdaten (idkranlast,cellx,celly,traglast,stuetzkraft,auslegerlaenge,"
                        "ausladung,sonstiges) VALUES(?,?,?,?,?,?,?,' ');",
                        {chart, column, row, load, pressure, length, radius}));
}

class ChartLookupTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_EQ(InsertNewKranRow(*main->Database), 1);
        planer = std::make_unique<TFormPlaner>();
        planer->Planer->Cranes->AddPosition(1);
        kran = planer->Planer->Cranes->SelectedKran();
        ASSERT_NE(kran, nullptr);
        kran->Boom->Pivot.x = 1.5;
        planer->Planer->Busy = false;
    }
    void TearDown() override
    {
        planer.reset();
        MainWindowTest::TearDown();
    }

    // The combo holds the one value stored as raw, shown through format ("" shows it as stored),
    // as the cascade fills it from the charts.
    void Pick(QComboBox* combo, const QString& raw, const QString& format = QString())
    {
        {
            const QSignalBlocker blocker(combo);
            combo->clear();
        }
        FillPlannerCombo(combo, "SELECT ? AS v;", {raw}, "v", format);
        ASSERT_EQ(ComboStoredValue(combo), raw);
    }

    // The common configuration of InsertChart's default row.
    void PickCommon(const QString& boomType)
    {
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cbBoomType, boomType));
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cbAddOn, "0"));
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cboOperationMode, "5"));
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cbCounterweight, "12.5", "0.0##"));
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cbCentralCounterweight, "0.0", "0.0##"));
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cbSuspendCounterweight, "0.0", "0.0##"));
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cboWorkingArea, "0"));
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cboOutriggerBase, "6.0", "0.00#"));
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cboTippingLoad, "DIN/ISO"));
    }

    QStringList Items(const QComboBox* combo) const
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    std::unique_ptr<TFormPlaner> planer;
    cKran* kran = nullptr;
};
