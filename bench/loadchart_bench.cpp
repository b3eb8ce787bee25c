// A chart of 40 boom lengths by 60 radii with its telescope rows: read into the editor and saved
// from it. Beside each, the floor: the same columns of the same rows read as text with one prepared
// select, or written with prepared inserts in one transaction, without the grids.
// Then the editor shown on that chart and a digit typed into a load cell, against the same rows
// read and filled into four plain table views (standard item models, emptied first) and painted.
#include "app/unit_main.h"
#include "controls/tstringgrid.h"
#include "db/sqlite_db.h"
#include "loadchart/unit_craneloaddata.h"

#include "chart_sql.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QString>
#include <QTableView>
#include <QTest>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int kLengths = 40;
constexpr int kRadii = 60;

int FillChart(sqlite_db& db)
{
    db.exec(kClearCharts);
    db.exec(InsertChartSql("0,0,'5',40.5,0,0,0,-1,'DIN/ISO',0,0,0,0,0,0,0,0,'','','','otlu=kN;'"));
    const int chart = int(db.lastInsertRowId());
    sqlite_transaction transaction(db);
    sqlite_statement states(db, kInsertTelescope);
    sqlite_statement data(db, kInsertChartData);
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

// The chart's telescope rows (cellx, auslegerlaenge, teleskopnr, tabellennr, zustand), then its data
// rows (cellx, celly, traglast, stuetzkraft, ausladung), each read with one prepared select.
void ReadChartRows(sqlite_db& db, int chart, const std::function<void(sqlite_statement&)>& telescopeRow,
                   const std::function<void(sqlite_statement&)>& dataRow)
{
    sqlite_statement states(db, QStringLiteral("SELECT cellx, auslegerlaenge, teleskopnr, tabellennr, zustand "
                                               "FROM teleskopzustand WHERE idkranlast=?;"));
    states.bind({chart});
    while (states.next())
        telescopeRow(states);
    sqlite_statement data(db, QStringLiteral("SELECT cellx, celly, traglast, stuetzkraft, ausladung "
                                             "FROM kranlastdaten WHERE idkranlast=?;"));
    data.bind({chart});
    while (data.next())
        dataRow(data);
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
    const auto read = [](sqlite_statement& row) {
        for (int column = 0; column < 5; ++column)
            benchmark::DoNotOptimize(row.text(column));
    };
    for (auto _ : state)
        ReadChartRows(db, chart, read, read);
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
        sqlite_statement states(db, kInsertTelescope);
        for (int c = 1; c <= kLengths; ++c)
            states.exec({chart, c, QString::number(10.0 + c * 1.25), "T1", "A", "0;46;92;100;100;0;0"});
        db.exec(QStringLiteral("DELETE FROM kranlastdaten WHERE idkranlast=?;"), {chart});
        sqlite_statement data(db, kInsertChartData);
        for (int r = 1; r <= kRadii; ++r)
            data.exec({chart, 0, r, "0", "0", "0", QString::number(2.5 + r * 0.5)});
        for (int c = 1; c <= kLengths; ++c)
            for (int r = 1; r <= kRadii; ++r)
                data.exec({chart, c, r, QString::number(200.0 / (r + c * 0.1)), QString::number(50.5 + r),
                           QString::number(10.0 + c * 1.25), QString::number(2.5 + r * 0.5)});
        transaction.commit();
    }
}

// Shown at its own size, with a boom type and pivot that grey part of every column.
void ShowEditor(TFormCraneLoadData& form, int chart)
{
    form.PivotOffset = 1.5;
    form.resize(790, 617);
    form.show();
    form.activateWindow();
    (void)QTest::qWaitForWindowActive(&form);
    form.LoadChart(chart);
    QApplication::processEvents();
}

// What the changes left to paint is painted, as the event loop does after a user's action.
void PaintPending() { QApplication::processEvents(); }

void BM_ChartEditorOpenAndType(benchmark::State& state)
{
    const int chart = FillChart(*QelMain->Database);
    TFormCraneLoadData form;
    ShowEditor(form, chart);
    for (auto _ : state) {
        if (!form.LoadChart(chart))
            state.SkipWithError("chart not read");
        // A click on a load cell moves the other grids along; the digit opens the cell editor.
        TStringGrid* loads = form.sgLoadTable;
        QTest::mouseClick(loads->viewport(), Qt::LeftButton, {}, loads->visualRect(loads->model()->index(2, 3)).center());
        QTest::keyClick(loads, '7');
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        PaintPending();
    }
    form.hide();
}

void BM_ChartEditorOpenAndTypeFloor(benchmark::State& state)
{
    sqlite_db& db = *QelMain->Database;
    const int chart = FillChart(db);
    // Views at the places and sizes of the editor's grids, with their cell sizes and font.
    TFormCraneLoadData form;
    ShowEditor(form, chart);
    QWidget window;
    window.resize(form.size());
    QTableView* views[4];
    QStandardItemModel models[4];
    TStringGrid* const grids[] = {form.sgBoomLength, form.sgLoadTable, form.sgPressureTable, form.sgTelescop};
    for (int i = 0; i < 4; ++i) {
        views[i] = new QTableView(&window);
        views[i]->setModel(&models[i]);
        views[i]->setGeometry(QRect(grids[i]->mapTo(&form, QPoint(0, 0)), grids[i]->size()));
        views[i]->setFont(grids[i]->font());
        views[i]->horizontalHeader()->hide();
        views[i]->verticalHeader()->hide();
        views[i]->horizontalHeader()->setDefaultSectionSize(grids[i]->DefaultColWidth());
        views[i]->verticalHeader()->setDefaultSectionSize(grids[i]->DefaultRowHeight());
        views[i]->verticalHeader()->setMinimumSectionSize(1);
        views[i]->setHorizontalScrollBarPolicy(grids[i]->horizontalScrollBarPolicy());
    }
    form.hide();
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    const auto set = [&models](int model, int col, int row, const QString& text) {
        models[model].setData(models[model].index(row, col), text);
    };
    for (auto _ : state) {
        // Emptied first, as the editor empties its grids, so that the same values count as new.
        for (int i = 0; i < 4; ++i) {
            models[i].clear();
            models[i].setColumnCount(grids[i]->ColCount());
            models[i].setRowCount(grids[i]->RowCount());
        }
        ReadChartRows(
            db, chart,
            [&set](sqlite_statement& states) {
                const int c = states.text(0).toInt();
                for (int model = 0; model < 4; ++model)
                    set(model, c, 0, states.text(1));
                set(3, c, 8, states.text(2));
                set(3, c, 9, states.text(3));
                const QStringList parts = states.text(4).split(u';');
                for (int r = 0; r < std::min<int>(7, int(parts.size())); ++r)
                    set(3, c, r + 1, parts[r]);
            },
            [&set](sqlite_statement& data) {
                const int c = data.text(0).toInt();
                const int r = data.text(1).toInt();
                if (c == 0) {
                    set(1, 0, r, data.text(4));
                    set(2, 0, r, data.text(4));
                } else {
                    set(1, c, r, data.text(2));
                    set(2, c, r, data.text(3));
                }
            });
        set(1, 3, 2, QStringLiteral("7"));
        PaintPending();
    }
}

BENCHMARK(BM_LoadChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadChartFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveChartFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartEditorOpenAndType)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartEditorOpenAndTypeFloor)->Unit(benchmark::kMillisecond);

} // namespace
