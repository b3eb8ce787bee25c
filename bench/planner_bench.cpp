// The planner's load at a radius on a crane of 300 charts of 20 boom lengths by 40 radii: the
// chart rows below and above the radius looked up and the load interpolated, as each change of the
// radius does. Beside it the floor: the same two row selects, prepared once, bound and stepped to
// their one row, without the planner.
#include "app/unit_main.h"
#include "boom/ckranload.h"
#include "crane/ckran.h"
#include "db/sqlite_db.h"
#include "planner/ccranes.h"
#include "planner/cplaner.h"
#include "planner/plannercombos.h"
#include "planner/unit_planer.h"

#include <QComboBox>

#include <benchmark/benchmark.h>

namespace {

constexpr int kCharts = 300;
constexpr int kLengths = 20;
constexpr int kRadii = 40;
constexpr int kColumn = 7;

double Length(int column) { return 10.0 + column * 2.5; }
double Radius(int row) { return 2.5 + row * 1.5; }

// The crane's charts; returns the id of the one in the middle.
int FillCrane(sqlite_db& db)
{
    db.exec(QStringLiteral("DELETE FROM kran; DELETE FROM kranlast; DELETE FROM teleskopzustand; "
                           "DELETE FROM kranlastdaten;"));
    db.exec(QStringLiteral("INSERT INTO kran (id,uuid,version,idhersteller,seriennr,quelltyp,quelle,krantyp,"
                           "bezeichnung,tragfaehigkeit,auslegerlaenge,farben,abmessungen,sonstiges) "
                           "VALUES(1,'{B}',1,16,'',-1,'',0,'AT',50,40,'16777215;16888215','AB:;','');"));
    sqlite_transaction transaction(db);
    sqlite_statement chart(db, QStringLiteral(
                                   "INSERT INTO kranlast (idkran,auslegertyp,auslegerzusatz,betriebsart,ballast,"
                                   "zentralballast,schwebeballast,arbeitsbereich,abstuetzbasis,kipplast,"
                                   "hauptauslegerlaenge,abgewinkelt,abgewinkeltbis,verlaengerung,auslegerhoehe,"
                                   "minhaken,zusatzspitzenlaenge,zusatzspitzenwinkel,montagespitzenwinkel,"
                                   "winkelabstand,zusatz,sonstiges) "
                                   "VALUES(1,0,0,'5',?,0,0,0,6.0,'DIN/ISO',0,0,0,0,0,0,0,0,'','','','otlu=kN;');"));
    sqlite_statement data(db, QStringLiteral("INSERT INTO kranlastdaten (idkranlast,cellx,celly,traglast,stuetzkraft,"
                                             "auslegerlaenge,ausladung,sonstiges) VALUES(?,?,?,?,?,?,?,' ');"));
    int middle = -1;
    for (int n = 0; n < kCharts; ++n) {
        chart.exec({2.5 * n});
        const int id = int(db.lastInsertRowId());
        if (n == kCharts / 2)
            middle = id;
        for (int c = 1; c <= kLengths; ++c)
            for (int r = 1; r <= kRadii; ++r)
                data.exec({id, c, r, 400.0 / (r + c * 0.5), 300.0 - r, Length(c), Radius(r)});
    }
    transaction.commit();
    return middle;
}

// Radii between the rows, on the rows, below the first and beyond the last, in turn.
double RadiusOf(long long step)
{
    static const double radii[] = {7.3, 12.4, 4.0, 33.1, 1.0, 21.7, 63.0, 45.2, 16.0, 28.9};
    return radii[step % 10];
}

void BM_LoadAtRadius(benchmark::State& state)
{
    const int chart = FillCrane(*QelMain->Database);
    TFormPlaner planer;
    cCranes& cranes = *planer.Planer->Cranes;
    cranes.AddPosition(1);
    cranes.SelectedKran()->Load->Id = chart;
    FillPlannerCombo(planer.cbBoomType, QStringLiteral("SELECT '0' AS v;"), {}, "v", QString());
    FillPlannerCombo(planer.cboBoomLength, QStringLiteral("SELECT ? AS v;"), {Length(kColumn)}, "v",
                     QStringLiteral("0.0##"));
    long long step = 0;
    for (auto _ : state) {
        double load = 0;
        double pressure = 0;
        cranes.LoadAtRadius(load, pressure, RadiusOf(step++), kColumn, Length(kColumn), 0, 0);
        benchmark::DoNotOptimize(load);
        benchmark::DoNotOptimize(pressure);
    }
}

void BM_LoadAtRadiusFloor(benchmark::State& state)
{
    sqlite_db& db = *QelMain->Database;
    const int chart = FillCrane(db);
    // The planner's two selects: searched through the chart's rows, not through all rows of a boom length.
    sqlite_statement lower(db, QStringLiteral("SELECT traglast,stuetzkraft,ausladung FROM kranlastdaten WHERE "
                                              "idkranlast=? AND +auslegerlaenge=? AND +ausladung<=? AND cellx=? "
                                              "ORDER BY ausladung DESC, traglast, stuetzkraft DESC LIMIT 1;"));
    sqlite_statement upper(db, QStringLiteral("SELECT traglast,stuetzkraft,ausladung FROM kranlastdaten WHERE "
                                              "idkranlast=? AND +auslegerlaenge=? AND +ausladung>=? AND cellx=? "
                                              "ORDER BY ausladung, traglast, stuetzkraft DESC LIMIT 1;"));
    long long step = 0;
    for (auto _ : state) {
        const QVariantList params{chart, Length(kColumn), RadiusOf(step++), kColumn};
        // Below the chart's first radius there is nothing to look up above it.
        for (sqlite_statement* select : {&lower, &upper}) {
            select->bind(params);
            if (!select->next())
                break;
            for (int column = 0; column < 3; ++column)
                benchmark::DoNotOptimize(select->utf8(column));
        }
    }
}

BENCHMARK(BM_LoadAtRadius)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAtRadiusFloor)->Unit(benchmark::kMicrosecond);

} // namespace
