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

#include "app/myutils.h"
#include "boom/ckranboom.h"
#include "controls/kranimage.h"
#include "controls/tbitmap.h"
#include "controls/trecordingcanvas.h"
#include "chart_sql.h"
#include "lattice_crane.h"
#include "replay.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <cstdlib>
#include <utility>
#include <vector>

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
    db.exec(QStringLiteral("DELETE FROM kran;") + kClearCharts);
    db.exec(QStringLiteral("INSERT INTO kran (id,uuid,version,idhersteller,seriennr,quelltyp,quelle,krantyp,"
                           "bezeichnung,tragfaehigkeit,auslegerlaenge,farben,abmessungen,sonstiges) "
                           "VALUES(1,'{B}',1,16,'',-1,'',0,'AT',50,40,'16777215;16888215','AB:;','');"));
    sqlite_transaction transaction(db);
    sqlite_statement chart(db, InsertChartSql("0,0,'5',?,0,0,0,6.0,'DIN/ISO',0,0,0,0,0,0,0,0,'','','','otlu=kN;'"));
    sqlite_statement data(db, kInsertChartData);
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

// The planner's two row selects, prepared once: searched through the chart's rows, not through all
// rows of a boom length.
struct TRowSelects {
    explicit TRowSelects(sqlite_db& db)
        : lower(db, QStringLiteral("SELECT traglast,stuetzkraft,ausladung FROM kranlastdaten WHERE "
                                   "idkranlast=? AND +auslegerlaenge=? AND +ausladung<=? AND cellx=? "
                                   "ORDER BY ausladung DESC, traglast, stuetzkraft DESC LIMIT 1;")),
          upper(db, QStringLiteral("SELECT traglast,stuetzkraft,ausladung FROM kranlastdaten WHERE "
                                   "idkranlast=? AND +auslegerlaenge=? AND +ausladung>=? AND cellx=? "
                                   "ORDER BY ausladung, traglast, stuetzkraft DESC LIMIT 1;"))
    {
    }
    void Run(int chart, double length, double radius, int column)
    {
        const QVariantList params{chart, length, radius, column};
        // Below the chart's first radius there is nothing to look up above it.
        for (sqlite_statement* select : {&lower, &upper}) {
            select->bind(params);
            if (!select->next())
                break;
            for (int field = 0; field < 3; ++field)
                benchmark::DoNotOptimize(select->utf8(field));
        }
    }
    sqlite_statement lower;
    sqlite_statement upper;
};

void BM_LoadAtRadiusFloor(benchmark::State& state)
{
    sqlite_db& db = *QelMain->Database;
    const int chart = FillCrane(db);
    TRowSelects selects(db);
    long long step = 0;
    for (auto _ : state)
        selects.Run(chart, Length(kColumn), RadiusOf(step++), kColumn);
}

BENCHMARK(BM_LoadAtRadius)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAtRadiusFloor)->Unit(benchmark::kMicrosecond);

// A lattice crawler with a luffing jib: 300 charts (5 main boom lengths, 3 main boom angles, 20
// counterweights), each of 8 jib lengths by 30 radii with a state per jib length.
constexpr int kJibLengths = 8;
constexpr int kJibRadii = 30;

double JibLength(int column) { return 18.0 + 6.0 * (column - 1); }

void FillLatticeCrane(sqlite_db& db)
{
    db.exec(QStringLiteral("DELETE FROM kran;") + kClearCharts);
    db.exec(QStringLiteral("INSERT INTO kran (id,uuid,version,idhersteller,seriennr,quelltyp,quelle,krantyp,"
                           "bezeichnung,tragfaehigkeit,auslegerlaenge,farben,abmessungen,sonstiges) "
                           "VALUES(1,'{L}',1,16,'',-1,'',1,'LR',600,100,'3381759;4227327',?,'');"),
            {QString::fromLatin1(kLatticeCrawler)});
    sqlite_transaction transaction(db);
    sqlite_statement chart(db, InsertChartSql("40,1,'SL',?,0,100,0,0,'DIN/ISO',?,?,0,3,0,0,0,0,'','','','otlu=kN;'"));
    sqlite_statement states(db, kInsertTelescope);
    sqlite_statement data(db, kInsertChartData);
    for (int n = 0; n < 300; ++n) {
        chart.exec({20.0 + 5 * (n / 15), 30.0 + 6 * (n % 5), 75.0 + 5 * ((n / 5) % 3)});
        const int id = int(db.lastInsertRowId());
        for (int r = 1; r <= kJibRadii; ++r)
            data.exec({id, 0, r, QVariant(), QVariant(), QVariant(), 8.0 + 2 * r});
        for (int c = 1; c <= kJibLengths; ++c) {
            states.exec({id, c, JibLength(c), "", "", "0;"});
            for (int r = 1; r <= kJibRadii; ++r)
                data.exec({id, c, r, 200.0 / (r + c), 900.0 - 10 * r, JibLength(c), 8.0 + 2 * r});
        }
    }
    transaction.commit();
}

// The planner window on the lattice crane, its views drawn at the size of a 1280 x 800 screen.
struct TPlannerScene {
    TPlannerScene()
    {
        FillLatticeCrane(*QelMain->Database);
        planer.setWindowState(Qt::WindowNoState);
        planer.resize(1280, 800);
        planer.show();
        QApplication::processEvents();
    }
    // One jib angle step up or down, as the spin button gives it: a new radius, its load looked
    // up, the four views drawn.
    void Step(long long n)
    {
        cCranes& cranes = *planer.Planer->Cranes;
        cranes.SelectedKran()->Boom->SetJibAngleValue(cranes.JibAngleValue() + (n % 20 < 10 ? 1.0 : -1.0));
        planer.Planer->AutoTelescopePending = true;
        planer.RedrawViews();
    }
    bool Ready(benchmark::State& state)
    {
        if (planer.Planer->CurrentChart() == -1 || planer.lblInfoLoadMax->text() == QLatin1String("-.-")) {
            state.SkipWithError("the planner found no chart or no load for the lattice crane");
            return false;
        }
        return true;
    }
    TFormPlaner planer;
};

void BM_PlannerRadiusChange(benchmark::State& state)
{
    TPlannerScene scene;
    if (!scene.Ready(state))
        return;
    long long n = 0;
    for (auto _ : state) {
        scene.Step(n++);
        for (TKranView* view : {scene.planer.KranView3DFront, scene.planer.KranView3DTop})
            benchmark::DoNotOptimize(view->Bitmap->Image().constBits());
    }
}
BENCHMARK(BM_PlannerRadiusChange)->Unit(benchmark::kMicrosecond);

// The floor: the four views' primitives, recorded once, painted straight with QPainter into
// images of the views' sizes, and the bare lookup: the states of the jib length, then the two row
// selects per state.
void BM_PlannerRadiusChangeFloor(benchmark::State& state)
{
    TPlannerScene scene;
    if (!scene.Ready(state))
        return;
    TFormPlaner& form = scene.planer;
    cPlaner& planer = *form.Planer;
    const std::pair<TKranView*, int> views[] = {
        {form.KranViewRotate, 4}, {form.KranView3DTop, 1}, {form.KranView3DFront, 0}, {form.KranView3DFromLeft, 2}};
    std::vector<std::vector<TCanvasCall>> recorded;
    std::vector<QImage> images;
    std::size_t primitives = 0;
    for (const auto& [view, type] : views) {
        TRecordingCanvas canvas;
        planer.DrawView(&canvas, type, 0, 0, view->width(), view->height());
        if (type == 1)
            planer.DrawViewArrow(&canvas, view->height(), view->width(), 0, 0);
        recorded.push_back(canvas.Calls());
        primitives += canvas.Calls().size();
        images.emplace_back(view->width(), view->height(), QImage::Format_RGB32);
    }
    state.counters["primitives"] = double(primitives);
    sqlite_db& db = *QelMain->Database;
    sqlite_statement lengths(db, QStringLiteral("SELECT cellx, zustand FROM teleskopzustand WHERE idkranlast=? AND "
                                                "auslegerlaenge=?;"));
    TRowSelects selects(db);
    const int chart = planer.CurrentChart();
    const double length = StrToFloatDef(ComboStoredValue(form.cboBoomLength), 0);
    const double radius = StrToFloatDef(form.lblInfoRadius->text(), 0);
    for (auto _ : state) {
        lengths.bind({chart, length});
        while (lengths.next())
            selects.Run(chart, length, radius, std::atoi(lengths.utf8(0)));
        for (std::size_t i = 0; i < recorded.size(); ++i)
            Replay(recorded[i], images[i]);
        benchmark::DoNotOptimize(images[0].constBits());
    }
}
BENCHMARK(BM_PlannerRadiusChangeFloor)->Unit(benchmark::kMicrosecond);

} // namespace
