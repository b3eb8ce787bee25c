// A chart of 40 boom lengths by 60 radii with its telescope rows: read into the editor and saved
// from it. Beside each, the floor: the same columns of the same rows read as text with one prepared
// select, or written with prepared inserts in one transaction, without the grids.
#include "app/unit_main.h"
#include "db/sqlite_db.h"
#include "loadchart/unit_craneloaddata.h"

#include <QComboBox>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

constexpr int kLengths = 40;
constexpr int kRadii = 60;

int FillChart(sqlite_db& db)
{
    db.exec(QStringLiteral("DELETE FROM kranlast; DELETE FROM teleskopzustand; DELETE FROM kranlastdaten;"));
    db.exec(QStringLiteral("INSERT INTO kranlast (idkran,auslegertyp,auslegerzusatz,betriebsart,ballast,zentralballast,"
                           "schwebeballast,arbeitsbereich,abstuetzbasis,kipplast,hauptauslegerlaenge,abgewinkelt,"
                           "abgewinkeltbis,verlaengerung,auslegerhoehe,minhaken,zusatzspitzenlaenge,"
                           "zusatzspitzenwinkel,montagespitzenwinkel,winkelabstand,zusatz,sonstiges) "
                           "VALUES(1,0,0,'5',40.5,0,0,0,-1,'DIN/ISO',0,0,0,0,0,0,0,0,'','','','otlu=kN;');"));
    const int chart = int(db.lastInsertRowId());
    sqlite_transaction transaction(db);
    sqlite_statement states(db, QStringLiteral("INSERT INTO teleskopzustand (idkranlast,cellx,auslegerlaenge,"
                                               "tabellennr,teleskopnr,zustand,sonstiges) VALUES(?,?,?,?,?,?,'');"));
    sqlite_statement data(db, QStringLiteral("INSERT INTO kranlastdaten (idkranlast,cellx,celly,traglast,stuetzkraft,"
                                             "auslegerlaenge,ausladung,sonstiges) VALUES(?,?,?,?,?,?,?,' ');"));
    for (int c = 1; c <= kLengths; ++c)
        states.exec({chart, c, 10.0 + c * 1.25, "T1", "A", "0;46;92;100;100;0;0"});
    for (int r = 1; r <= kRadii; ++r)
        data.exec({chart, 0, r, 0, 0, 0, 2.5 + r * 0.5});
    for (int c = 1; c <= kLengths; ++c)
        for (int r = 1; r <= kRadii; ++r)
            data.exec({chart, c, r, 200.0 / (r + c * 0.1), 50.5 + r, 10.0 + c * 1.25, 2.5 + r * 0.5});
    transaction.commit();
    return chart;
}

void BM_LoadChart(benchmark::State& state)
{
    const int chart = FillChart(*QelMain->Database);
    TFormCraneLoadData form;
    for (auto _ : state)
        if (!form.LoadChart(chart))
            state.SkipWithError("chart not read");
}

void BM_LoadChartFloor(benchmark::State& state)
{
    sqlite_db& db = *QelMain->Database;
    const int chart = FillChart(db);
    for (auto _ : state) {
        sqlite_statement states(db, QStringLiteral("SELECT cellx, auslegerlaenge, teleskopnr, tabellennr, zustand "
                                                   "FROM teleskopzustand WHERE idkranlast=?;"));
        states.bind({chart});
        while (states.next())
            for (int column = 0; column < 5; ++column)
                benchmark::DoNotOptimize(states.text(column));
        sqlite_statement data(db, QStringLiteral("SELECT cellx, celly, traglast, stuetzkraft, ausladung "
                                                 "FROM kranlastdaten WHERE idkranlast=?;"));
        data.bind({chart});
        while (data.next())
            for (int column = 0; column < 5; ++column)
                benchmark::DoNotOptimize(data.text(column));
    }
}

void BM_SaveChart(benchmark::State& state)
{
    sqlite_db& db = *QelMain->Database;
    const int chart = FillChart(db);
    TFormCraneLoadData form;
    form.LoadChart(chart);
    form.cbOutriggerbase->addItem(QStringLiteral("-1"));
    form.cbOutriggerbase->setCurrentIndex(0);
    for (auto _ : state)
        if (!form.SaveChart(db))
            state.SkipWithError("chart not saved");
}

void BM_SaveChartFloor(benchmark::State& state)
{
    sqlite_db& db = *QelMain->Database;
    const int chart = FillChart(db);
    for (auto _ : state) {
        sqlite_transaction transaction(db);
        db.exec(QStringLiteral("DELETE FROM teleskopzustand WHERE idkranlast=?;"), {chart});
        sqlite_statement states(db, QStringLiteral("INSERT INTO teleskopzustand (idkranlast,cellx,auslegerlaenge,"
                                                   "tabellennr,teleskopnr,zustand,sonstiges) "
                                                   "VALUES(?,?,?,?,?,?,'');"));
        for (int c = 1; c <= kLengths; ++c)
            states.exec({chart, c, QString::number(10.0 + c * 1.25), "T1", "A", "0;46;92;100;100;0;0"});
        db.exec(QStringLiteral("DELETE FROM kranlastdaten WHERE idkranlast=?;"), {chart});
        sqlite_statement data(db, QStringLiteral("INSERT INTO kranlastdaten (idkranlast,cellx,celly,traglast,"
                                                 "stuetzkraft,auslegerlaenge,ausladung,sonstiges) "
                                                 "VALUES(?,?,?,?,?,?,?,' ');"));
        for (int r = 1; r <= kRadii; ++r)
            data.exec({chart, 0, r, "0", "0", "0", QString::number(2.5 + r * 0.5)});
        for (int c = 1; c <= kLengths; ++c)
            for (int r = 1; r <= kRadii; ++r)
                data.exec({chart, c, r, QString::number(200.0 / (r + c * 0.1)), QString::number(50.5 + r),
                           QString::number(10.0 + c * 1.25), QString::number(2.5 + r * 0.5)});
        transaction.commit();
    }
}

BENCHMARK(BM_LoadChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadChartFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveChartFloor)->Unit(benchmark::kMillisecond);

} // namespace
