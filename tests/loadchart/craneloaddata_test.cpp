/*
 * Tests the load chart editor form against the SQLite database that the main window fixture
 * provides. Each test stores a chart with InsertChart, InsertTelescope and InsertData, reads it
 * into the form with LoadChart and checks the controls and grids. Where saving matters, it writes
 * the chart back with SaveChart and reads kranlast, kranlastdaten and teleskopzustand back as
 * text. The fixture builds a fresh form after the base setup and destroys it before the base
 * teardown, so no state carries from one test to the next. Other tests call the form's click
 * handlers directly and watch the fixture's prompt record, beep counter and locale guard.
 */
#include "app/beep.h"
#include "carrier/ckranoutriggerbase.h"
#include "controls/tstringgrid.h"
#include "loadchart/unit_craneloaddata.h"
#include "support/chart_rows.h"
#include "support/keyboard.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <QAction>
#include <QStackedWidget>

// googletest looks up a PrintTo overload for QString, so failing comparisons print the text itself
// instead of raw bytes.
static inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace {

// Fixture that owns one editor form per test and offers small query helpers that flatten stored
// rows into strings for comparison.
class LoadChartEditorTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the main window and its database exist before the form is
        // constructed.
        MainWindowTest::SetUp();
        form = std::make_unique<TFormCraneLoadData>();
        // Two outrigger bases are offered. Index 0 stores as 6.0 and a stored 4.5 selects "4.50",
        // which several tests rely on.
        FillOutriggerBaseCombo(form->cbOutriggerbase, "6.00;4.50");
    }
    void TearDown() override
    {
        // The form is released before the base teardown, so it never outlives the window and
        // database it was built against.
        form.reset();
        MainWindowTest::TearDown();
    }

    sqlite_db& Db() { return *main->Database; }

    // Rows of a query as "a|b|c" lines.
    QStringList Rows(const QString& sql, const QVariantList& params)
    {
        // Each row becomes one line of name=value pairs joined by '|'. A query with a single
        // column aliased v therefore yields lines such as "v=44.0|0.0|...", which is why
        // expectations carry a "v=" prefix.
        QStringList lines;
        for (const sqlite_fields& row : Db().query(sql, params)) {
            QStringList cells;
            for (const auto& [name, value] : row)
                cells << QString::fromStdString(name) + "=" + QString::fromUtf8(value.c_str());
            lines << cells.join('|');
        }
        return lines;
    }
    QString Column(int chart, const char* column)
    {
        const sqlite_result rows = Db().query(QString("SELECT %1 AS v FROM kranlast WHERE id=?;").arg(column), {chart});
        return rows.empty() ? "<none>" : FieldText(rows.front(), "v");
    }
    // cellx:celly:traglast:stuetzkraft:auslegerlaenge:ausladung, in cell order.
    QStringList DataRows(int chart)
    {
        QStringList lines;
        // Ordering by cellx, then celly, makes the list order independent of insertion order. The
        // reals come back in SQLite's text form, so 3 reads as "3.0".
        for (const sqlite_fields& row : Db().query(
                 "SELECT cellx||':'||celly||':'||traglast||':'||stuetzkraft||':'||auslegerlaenge||':'||ausladung AS v "
                 "FROM kranlastdaten WHERE idkranlast=? ORDER BY cellx, celly;",
                 {chart}))
            lines << FieldText(row, "v");
        return lines;
    }
    QStringList TelescopeRows(int chart)
    {
        QStringList lines;
        // One line per telescope column, ordered by cellx. The last field is the raw state string
        // with its ';' separators, for example "1:12.5:T1:C1:0;50;100;;;;".
        for (const sqlite_fields& row : Db().query("SELECT cellx||':'||auslegerlaenge||':'||tabellennr||':'||teleskopnr"
                                                   "||':'||zustand AS v FROM teleskopzustand WHERE idkranlast=? "
                                                   "ORDER BY cellx;",
                                                   {chart}))
            lines << FieldText(row, "v");
        return lines;
    }

    std::unique_ptr<TFormCraneLoadData> form;
};

TEST_F(LoadChartEditorTest, ReadsAChartIntoTheControlsAndGrids)
{
    // Telescope columns reach 3 and data rows reach 4, so the grid sizes below come out as that
    // maximum plus a header and, for some grids, a spare.
    const int chart = InsertChart(Db(), {{"auslegertyp", 40},
                                         {"auslegerzusatz", 12},
                                         {"betriebsart", "3"},
                                         {"arbeitsbereich", 4},
                                         {"abstuetzbasis", 4.5},
                                         {"hauptauslegerlaenge", 40.1},
                                         {"abgewinkelt", 82.25},
                                         {"abgewinkeltbis", 15},
                                         {"verlaengerung", 2},
                                         {"winkelabstand", "10.5,20;12,30"},
                                         {"sonstiges", "otlu=daN*1000;"}});
    // The state string splits on ';' into the telescope rows, so its second value "50" appears at
    // row 2 of column 1.
    InsertTelescope(Db(), chart, 1, 12.5, "0;50;100;;;;");
    InsertTelescope(Db(), chart, 3, 20, "");
    // Cells in column 0 carry only a radius. The last argument 10.25 therefore appears in the
    // first column of row 4 of both tables.
    InsertData(Db(), chart, 0, 1, 0, 0, 3);
    InsertData(Db(), chart, 0, 4, 0, 0, 10.25);
    InsertData(Db(), chart, 1, 1, 55.5, 310, 3);

    // Stored codes map to the displayed items. betriebsart "3" shows as "Heavy", the unit after
    // "otlu=" in sonstiges fills the unit combo, and 4.5 selects "4.50" from the fixture's bases.
    ASSERT_TRUE(form->LoadChart(chart));
    EXPECT_EQ(form->lbID->text(), QString::number(chart));
    EXPECT_EQ(form->cbBoomType->currentText(), "40");
    EXPECT_EQ(form->nbTypen->currentIndex(), 4);
    EXPECT_EQ(form->cbAddOn->currentIndex(), 10); // the 38-degree Y item
    EXPECT_EQ(form->cbOperationMode->currentText(), "Heavy");
    EXPECT_EQ(form->cbCounterweight->currentText(), "12.5");
    EXPECT_EQ(form->cbWorkingArea->currentIndex(), 4);
    EXPECT_EQ(form->cbOutriggerbase->currentText(), "4.50");
    EXPECT_EQ(form->cbbOutriggerLoadUnit->currentText(), "daN*1000");
    EXPECT_EQ(form->edtHauptauslegerver4->text(), "40.1");
    EXPECT_EQ(form->edtabgewinkelt4->text(), "82.25");
    // Whole numbers read back with one decimal (15 becomes "15.0") while 40.1 stays as it is.
    // Stored pairs "10.5,20;12,30" become one list entry per ';' part, with the ',' shown as ';'.
    EXPECT_EQ(form->EditStarrrAbwinkeln->text(), "15.0");
    EXPECT_EQ(form->edtHauptauslegerverlanger4->text(), "2.0");
    ASSERT_EQ(form->ListBoxWippeWinkelNach->count(), 2);
    EXPECT_EQ(form->ListBoxWippeWinkelNach->item(0)->text(), "10.5;20");
    EXPECT_EQ(form->ListBoxWippeWinkelNach->item(1)->text(), "12;30");
    // Loading alone must not mark the chart as changed, or closing right after a load would ask to
    // save.
    EXPECT_FALSE(form->Modified);

    // Largest column 3: a spare boom-length column; largest row 4: a spare load row.
    EXPECT_EQ(form->sgBoomLength->ColCount(), 5);
    for (TStringGrid* grid : {form->sgLoadTable, form->sgPressureTable, form->sgTelescop})
        EXPECT_EQ(grid->ColCount(), 4);
    // Worked sizes: the largest column is 3, so the boom grid has 3+2=5 columns and the other
    // grids 3+1=4. The largest row is 4, so the load grid has 4+2=6 rows and the pressure grid
    // 4+1=5. The telescope grid keeps its fixed 10 rows.
    EXPECT_EQ(form->sgLoadTable->RowCount(), 6);
    EXPECT_EQ(form->sgPressureTable->RowCount(), 5);
    EXPECT_EQ(form->sgTelescop->RowCount(), 10);
    EXPECT_EQ(form->sgBoomLength->Cells(1, 0), "12.5");
    EXPECT_EQ(form->sgLoadTable->Cells(3, 0), "20.0");
    EXPECT_EQ(form->sgLoadTable->Cells(0, 4), "10.25");
    EXPECT_EQ(form->sgPressureTable->Cells(0, 4), "10.25");
    EXPECT_EQ(form->sgLoadTable->Cells(1, 1), "55.5");
    EXPECT_EQ(form->sgPressureTable->Cells(1, 1), "310.0");
    EXPECT_EQ(form->sgTelescop->Cells(1, 2), "50");
    EXPECT_EQ(form->sgTelescop->Cells(1, 8), "C1");
    EXPECT_EQ(form->sgTelescop->Cells(1, 9), "T1");
    EXPECT_EQ(form->sgTelescop->Cells(0, 7), "VII");
    EXPECT_EQ(form->sgTelescop->Cells(0, 8), "Telescope no.");
}

TEST_F(LoadChartEditorTest, AMissingChartLeavesTheEditorEmpty)
{
    // The chart with cell row 5 sizes the load grid to 5+2=7 rows. That proves the later reset
    // really shrinks it.
    const int chart = InsertChart(Db(), {});
    InsertData(Db(), chart, 1, 5, 9, 9, 9);
    ASSERT_TRUE(form->LoadChart(chart));
    ASSERT_EQ(form->sgLoadTable->RowCount(), 7);

    // An id 100 past the stored one has no row, so LoadChart reports failure and clears every grid
    // to its 2-column minimum. Only the id label keeps the earlier chart.
    EXPECT_FALSE(form->LoadChart(chart + 100));
    EXPECT_EQ(form->lbID->text(), QString::number(chart)); // kept from before
    for (TStringGrid* grid : {form->sgBoomLength, form->sgLoadTable, form->sgPressureTable, form->sgTelescop})
        EXPECT_EQ(grid->ColCount(), 2);
    EXPECT_EQ(form->sgLoadTable->RowCount(), 2);
    EXPECT_EQ(form->sgLoadTable->Cells(1, 5), "");
    // Row labels are rebuilt after the reset, so the empty telescope grid still shows "I" in its
    // first state row.
    EXPECT_EQ(form->sgTelescop->Cells(0, 1), "I");
}

TEST_F(LoadChartEditorTest, WritesTheConfigurationOfEachBoomType)
{
    struct Case {
        int type;
        std::function<void(TFormCraneLoadData&)> fill;
        // Columns joined with '|' in SQL. The final two are the short jib angle list and the angle
        // pair list.
        QString expected; // hauptauslegerlaenge|abgewinkelt|abgewinkeltbis|verlaengerung|auslegerhoehe|minhaken|lists
    };
    // Each case fills only the edits of its own page. Type 0 fills the extension edit of another
    // type, and the expectation of all zeros proves that edit is ignored.
    const Case cases[] = {
        {0, [](TFormCraneLoadData& f) { f.edtExtensionMainBoomLength->setText("30"); }, "0.0|0.0|0.0|0.0|0.0|0.0||"},
        {21,
         [](TFormCraneLoadData& f) {
             f.edtExtensionMainBoomLength->setText("30.5");
             f.edtExtensionDegree->setText("15");
         },
         "30.5|15.0|0.0|0.0|0.0|0.0||"},
        {20,
         [](TFormCraneLoadData& f) {
             f.edtHauptauslegerver2->setText("44");
             f.edtabgewinkelt2->setText("0");
             f.edtabgewinkeltbis2->setText("40");
             f.edtHauptauslegerverHyd2->setText("3.5");
             // The pairs entered as "a;b" are stored as "a,b", with the pairs joined by ';'.
             f.ListBoxHydWinkel->addItems({"10.5;20", "12;30"});
         },
         "44.0|0.0|40.0|3.5|0.0|0.0||10.5,20;12,30"},
        {31,
         [](TFormCraneLoadData& f) {
             f.edtHauptauslegerver3->setText("50");
             f.edtabgewinkelt3->setText("20");
             f.edtHauptauslegerverlaenger3->setText("7");
         },
         "50.0|20.0|0.0|7.0|0.0|0.0||"},
        {50,
         [](TFormCraneLoadData& f) {
             f.edtSpitzenlaenge->setText("8");
             // Short jib angles are stored joined by ';', so "0", "20.5" and "40" become
             // "0;20.5;40".
             f.ListBoxMontagespitzeWinkel->addItems({"0", "20.5", "40"});
         },
         "8.0|0.0|0.0|0.0|0.0|0.0|0;20.5;40|"},
        {60,
         [](TFormCraneLoadData& f) {
             f.edtMobilbaukranwinkel->setText("12.5");
             f.edtMobilbaukranUKAusleger->setText("4");
             f.edtMobilbaukranHakenmin->setText("2");
         },
         "0.0|12.5|0.0|0.0|4.0|2.0||"},
    };
    // SQLite's || yields NULL if any operand is NULL. A non-NULL line with empty list fields
    // therefore shows that unused lists are stored as empty text rather than NULL.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The stored 99s make every expected 0.0 prove that the save overwrote fields the boom
        // type does not use.
        const int chart = InsertChart(Db(), {{"hauptauslegerlaenge", 99}, {"abgewinkelt", 99}});
        ASSERT_TRUE(form->LoadChart(chart));
        form->cbBoomType->setCurrentIndex(form->cbBoomType->findText(QString::number(c.type)));
        // The change handler is called directly after the index moves, so the right page is active
        // before the case fills its edits.
        form->cbBoomTypeChange();
        c.fill(*form);
        ASSERT_TRUE(form->SaveChart(Db()));
        EXPECT_EQ(Rows("SELECT hauptauslegerlaenge||'|'||abgewinkelt||'|'||abgewinkeltbis||'|'||verlaengerung||'|'||"
                       "auslegerhoehe||'|'||minhaken||'|'||montagespitzenwinkel||'|'||winkelabstand AS v FROM kranlast "
                       "WHERE id=?;",
                       {chart}),
                  QStringList{"v=" + c.expected});
        EXPECT_EQ(Column(chart, "auslegertyp"), QString::number(c.type));
    }
}

TEST_F(LoadChartEditorTest, SavedChartReadsBackUnchanged)
{
    // The stored text mixes quotes, a semicolon and an SQL comment marker to show that text values
    // are written back exactly as they were read.
    const int chart = InsertChart(Db(), {{"auslegertyp", 30},
                                         {"auslegerzusatz", 10},
                                         {"betriebsart", "Derrick"},
                                         {"zentralballast", 3.25},
                                         {"arbeitsbereich", 6},
                                         {"abstuetzbasis", -11},
                                         {"kipplast", "O'Neil 75%'); DROP TABLE kran;--"},
                                         {"winkelabstand", "10.5,20;12,30"}});
    InsertTelescope(Db(), chart, 1, 12.5, "0;50;100;;;;");
    InsertTelescope(Db(), chart, 2, 15, ";;;;;;");
    InsertData(Db(), chart, 0, 1, 0, 0, 3);
    InsertData(Db(), chart, 1, 1, 55.5, 310, 3);
    InsertData(Db(), chart, 2, 1, 40, 0, 3);

    ASSERT_TRUE(form->LoadChart(chart));
    // -11 matches none of the fixture's bases, yet it is still shown as text and written back as
    // -11.0.
    EXPECT_EQ(form->cbOutriggerbase->currentText(), "-11");
    EXPECT_EQ(form->cbOperationMode->currentText(), "Derrick");
    ASSERT_TRUE(form->SaveChart(Db()));

    // Saving assigns each telescope column the labels T and C followed by its column number. It
    // keeps the state strings unchanged, including the all-empty ";;;;;;".
    EXPECT_EQ(TelescopeRows(chart), (QStringList{"1:12.5:T1:C1:0;50;100;;;;", "2:15.0:T2:C2:;;;;;;"}));
    // Boom lengths of data rows come from their column's telescope header: 12.5 for column 1, 15.0
    // for column 2 and 0.0 for the radius column 0.
    EXPECT_EQ(DataRows(chart), (QStringList{"0:1:0.0:0.0:0.0:3.0", "1:1:55.5:310.0:12.5:3.0", "2:1:40.0:0.0:15.0:3.0"}));
    EXPECT_EQ(Column(chart, "winkelabstand"), "10.5,20;12,30");
    EXPECT_EQ(Column(chart, "kipplast"), "O'Neil 75%'); DROP TABLE kran;--");
    EXPECT_EQ(Column(chart, "betriebsart"), "Derrick");
    EXPECT_EQ(Column(chart, "auslegerzusatz"), "10");
    EXPECT_EQ(Column(chart, "arbeitsbereich"), "6");
    EXPECT_EQ(Column(chart, "abstuetzbasis"), "-11.0");
    EXPECT_EQ(Column(chart, "zentralballast"), "3.25");
    // A chart with no unit entry saves the default unit kN as the only sonstiges entry.
    EXPECT_EQ(Column(chart, "sonstiges"), "otlu=kN;");
    // The kran table is still there with no rows, so the stored text was never run as SQL.
    EXPECT_EQ(Count("kran"), 0);
}

// An operating mode or tipping load left empty reads as empty, not as the text of the chart shown
// before, and stays empty when the chart is saved.
TEST_F(LoadChartEditorTest, EmptyOperatingModeAndTippingLoadStayEmpty)
{
    const int named = InsertChart(Db(), {{"betriebsart", "3"}, {"kipplast", "EN 13000"}});
    const int empty = InsertChart(Db(), {{"betriebsart", ""}, {"kipplast", ""}});
    // The sixth argument gives this data row its own boom length. The load of 20 then shows that
    // the empty chart is really loaded and not skipped.
    InsertData(Db(), empty, 1, 1, 20, 150, 3, 10);

    ASSERT_TRUE(form->LoadChart(named));
    EXPECT_EQ(form->cbOperationMode->currentText(), "Heavy");
    EXPECT_EQ(form->cbTippingLoad->currentText(), "EN 13000");
    ASSERT_TRUE(form->LoadChart(empty));
    EXPECT_EQ(form->cbOperationMode->currentText(), "");
    EXPECT_EQ(form->cbTippingLoad->currentText(), "");
    EXPECT_EQ(form->sgLoadTable->Cells(1, 1), "20.0");
    ASSERT_TRUE(form->SaveChart(Db()));
    // quote() renders an empty string as '' but NULL as NULL, so this tells the two apart.
    EXPECT_EQ(Column(empty, "quote(betriebsart)"), "''");
    EXPECT_EQ(Column(empty, "quote(kipplast)"), "''");

    // Reloading the named chart shows that clearing the combos for the empty chart did not remove
    // their stored items.
    ASSERT_TRUE(form->LoadChart(named));
    EXPECT_EQ(form->cbOperationMode->currentText(), "Heavy");
    EXPECT_EQ(form->cbTippingLoad->currentText(), "EN 13000");
}

TEST_F(LoadChartEditorTest, CompletesCellsAndStoresOnlyRealLoads)
{
    const int chart = InsertChart(Db(), {});
    // The grids are sized by hand: columns 1 and 3 get boom lengths, column 2 has none, and rows 1
    // to 3 get radii while row 4 has none.
    ASSERT_TRUE(form->LoadChart(chart));
    TStringGrid& boom = *form->sgBoomLength;
    TStringGrid& load = *form->sgLoadTable;
    TStringGrid& pressure = *form->sgPressureTable;
    boom.SetColCount(5);
    for (TStringGrid* grid : {&load, &pressure, form->sgTelescop})
        grid->SetColCount(4);
    load.SetRowCount(6);
    pressure.SetRowCount(5);
    boom.SetCells(1, 0, "12.5");
    load.SetCells(1, 0, "12.5");
    // Column 2 has no boom length; column 3 has one.
    boom.SetCells(3, 0, "20");
    load.SetCells(3, 0, "20");
    load.SetCells(0, 1, "3");
    load.SetCells(0, 2, "4");
    load.SetCells(0, 3, "5");
    load.SetCells(1, 1, "50");     // no pressure: stored with 0
    pressure.SetCells(1, 2, "80"); // pressure without load: no row
    // The threshold lies between 0.001 and 0.0011: the smaller value is dropped as no load, while
    // the larger is stored.
    load.SetCells(1, 3, "0.001");  // not a load
    load.SetCells(3, 3, "0.0011"); // a load
    load.SetCells(2, 1, "7");      // a column without boom length: boom length 0
    load.SetCells(3, 4, "9");      // a row without radius: radius 0, no radius row

    ASSERT_TRUE(form->SaveChart(Db()));
    // Only columns with a boom length get a telescope row. Their T and C numbers stay empty
    // because no telescope cells were typed, and the state string holds seven empty entries.
    EXPECT_EQ(TelescopeRows(chart), (QStringList{"1:12.5:::;;;;;;", "3:20.0:::;;;;;;"}));
    // Worked result: rows 1 to 3 of column 0 store the radii 3, 4 and 5. Load 7 in column 2 gets
    // boom length 0. Load 9 in row 4 gets radius 0 but boom length 20. Pressure 80 without a load
    // and 0.001 leave no row.
    EXPECT_EQ(DataRows(chart), (QStringList{"0:1:0.0:0.0:0.0:3.0", "0:2:0.0:0.0:0.0:4.0", "0:3:0.0:0.0:0.0:5.0",
                                            "1:1:50.0:0.0:12.5:3.0", "2:1:7.0:0.0:0.0:3.0",
                                            "3:3:0.0011:0.0:20.0:5.0", "3:4:9.0:0.0:20.0:0.0"}));
    // Saving fills the partner cells of each stored load with "0": the missing pressure, the load
    // beside pressure 80, column 2's header and row 4's radius.
    EXPECT_EQ(pressure.Cells(1, 1), "0");
    EXPECT_EQ(load.Cells(1, 2), "0");
    EXPECT_EQ(load.Cells(2, 0), "0");
    EXPECT_EQ(load.Cells(0, 4), "0");

    // The radius that was only completed is not a radius row, so it reads back empty.
    ASSERT_TRUE(form->LoadChart(chart));
    EXPECT_EQ(form->sgLoadTable->Cells(0, 4), "");
    EXPECT_EQ(form->sgLoadTable->Cells(3, 4), "9.0");
}

TEST_F(LoadChartEditorTest, KeepsWhatTheGridsWouldNotShow)
{
    // Unknown sonstiges entries surround the unit entry. After saving, the unit comes first and
    // the others follow in their original order.
    const int chart = InsertChart(Db(), {{"sonstiges", "abc=1;otlu=kp;x=y;"}});
    // Nine state values for seven state rows: the surplus is joined into the last row as "7;8;9".
    InsertTelescope(Db(), chart, 1, 12.5, "1;2;3;4;5;6;7;8;9");
    InsertData(Db(), chart, 0, 1, 0, 0, 3);
    InsertData(Db(), chart, 0, 3, 0, 0, 5);
    // Columns without a telescope row, as a file written elsewhere may hold them: each is headed by
    // the boom length of its first cell row.
    InsertData(Db(), chart, 5, 3, 18, 280, 5, 26);
    InsertData(Db(), chart, 5, 1, 21, 300, 3, 26);
    InsertData(Db(), chart, 4, 1, 22, 100, 3, 30.5);

    ASSERT_TRUE(form->LoadChart(chart));
    EXPECT_EQ(form->cbbOutriggerLoadUnit->currentText(), "kp");
    // The stored unit kp is shown even though the combo lists only three items.
    EXPECT_EQ(form->cbbOutriggerLoadUnit->count(), 3);
    // The highest column is 5, so the load grid has 5+1=6 columns and the boom grid 5+2=7.
    EXPECT_EQ(form->sgLoadTable->ColCount(), 6);
    EXPECT_EQ(form->sgBoomLength->ColCount(), 7);
    EXPECT_EQ(form->sgLoadTable->Cells(4, 1), "22.0");
    EXPECT_EQ(form->sgTelescop->Cells(1, 7), "7;8;9");
    for (TStringGrid* grid : {form->sgBoomLength, form->sgLoadTable, form->sgPressureTable, form->sgTelescop}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_EQ(grid->Cells(4, 0), "30.5");
        EXPECT_EQ(grid->Cells(5, 0), "26.0");
    }
    form->cbbOutriggerLoadUnit->setCurrentText("kN");
    ASSERT_TRUE(form->SaveChart(Db()));

    // Columns 4 and 5 gain telescope rows on save, headed by their boom lengths, with empty T and
    // C numbers and empty states.
    const QStringList telescopes = {"1:12.5:T1:C1:1;2;3;4;5;6;7;8;9", "4:30.5:::;;;;;;", "5:26.0:::;;;;;;"};
    const QStringList data = {"0:1:0.0:0.0:0.0:3.0", "0:3:0.0:0.0:0.0:5.0", "4:1:22.0:100.0:30.5:3.0",
                              "5:1:21.0:300.0:26.0:3.0", "5:3:18.0:280.0:26.0:5.0"};
    EXPECT_EQ(TelescopeRows(chart), telescopes);
    EXPECT_EQ(DataRows(chart), data);
    EXPECT_EQ(Column(chart, "sonstiges"), "otlu=kN;abc=1;x=y;");
    // Read and saved once more, nothing moves.
    ASSERT_TRUE(form->LoadChart(chart));
    ASSERT_TRUE(form->SaveChart(Db()));
    EXPECT_EQ(TelescopeRows(chart), telescopes);
    EXPECT_EQ(DataRows(chart), data);

    // A chart without a unit entry shows kN.
    const int other = InsertChart(Db(), {{"sonstiges", "abc=1;"}});
    ASSERT_TRUE(form->LoadChart(other));
    EXPECT_EQ(form->cbbOutriggerLoadUnit->currentText(), "kN");
}

TEST_F(LoadChartEditorTest, CellNumbersOfADamagedFileDoNotBlowUpTheGrids)
{
    const int chart = InsertChart(Db(), {});
    // Cell numbers near the int maximum are skipped when the grids are sized. Only the sane cell
    // at column 1, row 1 counts, giving 1+2=3 columns and 1+2=3 rows.
    InsertTelescope(Db(), chart, 2000000000, 12.5, "");
    InsertData(Db(), chart, 2147483647, 1, 5, 5, 3);
    InsertData(Db(), chart, 1, 2147483647, 5, 5, 3);
    InsertData(Db(), chart, 1, 1, 5, 5, 3);
    ASSERT_TRUE(form->LoadChart(chart));
    EXPECT_EQ(form->sgBoomLength->ColCount(), 3);
    EXPECT_EQ(form->sgLoadTable->RowCount(), 3);
    EXPECT_EQ(form->sgLoadTable->Cells(1, 1), "5.0");
}

TEST_F(LoadChartEditorTest, ShowsStoredValuesInTheUsersNumberFormat)
{
    LocaleGuard german(GermanLocale());
    // Under the German locale the bases are listed with commas, and the stored 4.5 must still
    // select "4,50".
    FillOutriggerBaseCombo(form->cbOutriggerbase, "6,00;4,50");
    const int chart = InsertChart(Db(), {{"abstuetzbasis", 4.5}, {"ballast", "12.5 t"}, {"auslegertyp", 30},
                                         {"winkelabstand", "10.5,20;12,30"}});
    ASSERT_TRUE(form->LoadChart(chart));
    EXPECT_EQ(form->cbOutriggerbase->currentText(), "4,50");
    EXPECT_EQ(form->cbCounterweight->currentText(), "12.5 t"); // no number: shown as stored
    EXPECT_EQ(form->ListBoxWinkelAbstand->item(0)->text(), "10,5;20");

    // Which is no number to store: the save is refused and nothing changes.
    EXPECT_FALSE(form->SaveChart(Db()));
    EXPECT_TRUE(prompt.lastText().contains("'12.5 t'")) << prompt.lastText().toStdString();
    EXPECT_EQ(Column(chart, "ballast"), "12.5 t");

    // Input typed in the locale format is stored in C format: "13,75" becomes 13.75, and the pairs
    // are written back with '.' decimals.
    form->cbCounterweight->setCurrentText("13,75");
    ASSERT_TRUE(form->SaveChart(Db()));
    EXPECT_EQ(Column(chart, "ballast"), "13.75");
    EXPECT_EQ(Column(chart, "abstuetzbasis"), "4.5");
    EXPECT_EQ(Column(chart, "winkelabstand"), "10.5,20;12,30");
}

TEST_F(LoadChartEditorTest, SaveNeedsAnOutriggerBaseAndKeepsChangesWhenRefused)
{
    const int chart = InsertChart(Db(), {{"abstuetzbasis", 7.25}});
    InsertData(Db(), chart, 0, 1, 0, 0, 3);
    ASSERT_TRUE(form->LoadChart(chart));
    // 7.25 is not among the fixture's bases, so the combo shows no selection. That blocks the save
    // below.
    EXPECT_EQ(form->cbOutriggerbase->currentIndex(), -1); // not among the crane's bases
    form->cbCounterweight->setCurrentText("20");
    EXPECT_TRUE(form->Modified);

    // The save click checks the required boxes first, names the empty ones in the prompt, and
    // leaves the chart marked as modified.
    form->tbSaveClick();
    EXPECT_EQ(prompt.lastText(), "Please fill-in the following boxes:\nOutrigger base");
    EXPECT_TRUE(form->Modified);
    EXPECT_EQ(Column(chart, "ballast"), "12.5");

    // The database refusing part of the save leaves all of it unwritten.
    form->cbOutriggerbase->setCurrentIndex(0);
    // With the data table gone, only the data part of the save can fail. The unchanged kranlast
    // values afterwards show that nothing from the save was written.
    ASSERT_TRUE(Db().exec("DROP TABLE kranlastdaten;"));
    form->tbSaveClick();
    EXPECT_TRUE(prompt.lastText().startsWith("The load chart could not be saved.")) << prompt.lastText().toStdString();
    EXPECT_TRUE(form->Modified);
    EXPECT_EQ(Column(chart, "ballast"), "12.5");
    EXPECT_EQ(Column(chart, "abstuetzbasis"), "7.25");
}

TEST_F(LoadChartEditorTest, ClosingWithChangesOffersToSave)
{
    struct Case {
        const char* name;
        int answer;      // 6 Yes, 7 No
        bool base;       // an outrigger base chosen, so the save can go through
        bool staysOpen;
        QString ballast; // stored afterwards
    };
    // Answer No closes without writing. Yes writes 20.0 and closes. Yes without a base is refused,
    // so the window stays open and the old ballast remains.
    const Case cases[] = {{"no", 7, true, false, "12.5"},
                          {"yes", 6, true, false, "20.0"},
                          {"yes, save refused", 6, false, true, "12.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int chart = InsertChart(Db(), {{"abstuetzbasis", 7.25}});
        ASSERT_TRUE(form->LoadChart(chart));
        form->cbOutriggerbase->setCurrentIndex(c.base ? 0 : -1);
        form->cbCounterweight->setCurrentText("20");
        form->show();
        // Each case queues its own answer and clears the recorded prompts, so the first prompt
        // checked belongs to this close.
        prompt.answers = {c.answer};
        prompt.shown.clear();
        form->tbCloseClick();
        ASSERT_FALSE(prompt.shown.isEmpty());
        EXPECT_EQ(prompt.shown.first().text, "Crane load data modified! Do you wish to save these ?");
        EXPECT_EQ(form->isVisible(), c.staysOpen);
        EXPECT_EQ(Column(chart, "ballast"), c.ballast);
        form->hide();
    }
    // Without changes the window closes without a question.
    ASSERT_TRUE(form->LoadChart(InsertChart(Db(), {})));
    form->show();
    prompt.shown.clear();
    form->tbCloseClick();
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(LoadChartEditorTest, EmptyNumbersKeepTheStoredValues)
{
    const int chart = InsertChart(Db(), {{"auslegertyp", 13}, {"zentralballast", 4}});
    ASSERT_TRUE(form->LoadChart(chart));
    // Code 13 is in no item of the boom type list, yet the save below keeps it instead of writing
    // a default.
    EXPECT_EQ(form->cbBoomType->currentIndex(), -1); // a code outside the list
    // An empty central counterweight keeps the stored 4, written as 4.0. Index 0 of the bases
    // stores 6.0.
    form->cboCentralCounterweight->setCurrentText("");
    form->cbOutriggerbase->setCurrentIndex(0);
    ASSERT_TRUE(form->SaveChart(Db()));
    EXPECT_EQ(Column(chart, "auslegertyp"), "13");
    EXPECT_EQ(Column(chart, "zentralballast"), "4.0");
    EXPECT_EQ(Column(chart, "abstuetzbasis"), "6.0");
}

TEST_F(LoadChartEditorTest, BoomTypeChoosesItsPageAndTitle)
{
    struct Case {
        const char* code;
        int page;
        const char* extensionTitle;
        const char* jibTitle;
    };
    // Titles as ApplyLanguage leaves them unless the boom type names its own.
    const Case cases[] = {{"0", 0, "  Boom extension", "  Jib"},
                          {"10", 1, "  Boom extension", "  Jib"},
                          {"15", 1, "  Boom extension", "  Jib"},
                          {"21", 1, "  Hydraulic boom extension", "  Jib"},
                          {"20", 2, "  Boom extension", "  Jib"},
                          {"30", 3, "  Boom extension", "  Jib"},
                          {"31", 3, "  Boom extension", "  Jib hydraulic"},
                          {"40", 4, "  Boom extension", "  Jib"},
                          {"50", 5, "  Boom extension", "  Jib"},
                          {"60", 6, "  Boom extension", "  Jib"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Resetting the titles and the flag before each case means a title or change seen
        // afterwards comes from this boom type alone.
        form->ApplyLanguage();
        form->nbTypen->setCurrentIndex(0);
        form->Modified = false;
        form->cbBoomType->setCurrentIndex(form->cbBoomType->findText(c.code));
        ASSERT_GE(form->cbBoomType->currentIndex(), 0);
        form->cbBoomTypeChange();
        EXPECT_EQ(form->nbTypen->currentIndex(), c.page);
        EXPECT_EQ(form->pnlExtension->text(), c.extensionTitle);
        EXPECT_EQ(form->Panel10->text(), c.jibTitle);
        EXPECT_TRUE(form->Modified);
    }
    // A code no page knows leaves the page where it was, yet counts as a change.
    form->nbTypen->setCurrentIndex(4);
    form->Modified = false;
    // Index -1 selects no code at all. The handler must still mark the chart as modified while
    // keeping page 4.
    form->cbBoomType->setCurrentIndex(-1);
    form->cbBoomTypeChange();
    EXPECT_EQ(form->nbTypen->currentIndex(), 4);
    EXPECT_TRUE(form->Modified);
}

TEST_F(LoadChartEditorTest, CaptionsFollowTheLanguageAndUnits)
{
    struct Case {
        bool german;
        QString title, boomLengths, loads, pressures, telescopes, shortJibTitle, addColumn, degree;
    };
    const Case cases[] = {{false, "  Load charts  ", "  Boom length (m)", "  Load capacity chart (t)",
                           "  Pressure load chart", "  Telescoping states", "  Short jib", "Insert column", "degrees"},
                          {true, "  Traglasttabellen  ", "  Auslegerlänge (m)", "  Traglasttabelle (t)",
                           "  Stützkrafttabelle", "  Teleskopierzustände", "  Montagespitze", "Spalte einfügen",
                           "Grad"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.german ? "German" : "English");
        (c.german ? main->btnGerman : main->btnEnglish)->click();
        EXPECT_EQ(form->TntLabelTop->text(), c.title);
        EXPECT_EQ(form->Panel4->text(), c.boomLengths);
        EXPECT_EQ(form->Panel6->text(), c.loads);
        EXPECT_EQ(form->pnlOutiggerLoad->text(), c.pressures);
        EXPECT_EQ(form->Panel3->text(), c.telescopes);
        EXPECT_EQ(form->Panel13->text(), c.shortJibTitle);
        EXPECT_EQ(form->popSpalteeinfuegen->text(), c.addColumn);
        EXPECT_EQ(form->findChild<QLabel*>("edtExtensionDegreeUnit")->text(), c.degree);
        EXPECT_EQ(form->findChild<QLabel*>("edtSpitzenlaengeUnit")->text(), "m");
        EXPECT_FALSE(form->btnCheck->toolTip().isEmpty());
    }
    // The help button stays hidden whatever the language is.
    EXPECT_FALSE(form->tbHelp->isVisibleTo(form.get()));
}

TEST_F(LoadChartEditorTest, ShortJibAnglesAreListedOnceEach)
{
    form->ListBoxMontagespitzeWinkel->clear();
    form->Modified = false;
    const auto entries = [this] {
        QStringList texts;
        for (int i = 0; i < form->ListBoxMontagespitzeWinkel->count(); ++i)
            texts << form->ListBoxMontagespitzeWinkel->item(i)->text();
        return texts;
    };
    // Empty: a beep only.
    form->edtSpitzenwinkel->clear();
    // An empty angle only beeps. It adds no entry and leaves the modified flag unset.
    const int beeps = BeepCount();
    form->spMonatgespitzeGradHinzufuegenClick();
    EXPECT_EQ(BeepCount(), beeps + 1);
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_FALSE(form->Modified);

    form->edtSpitzenwinkel->setText("5");
    form->spMonatgespitzeGradHinzufuegenClick();
    form->edtSpitzenwinkel->setText("12.125");
    form->spMonatgespitzeGradHinzufuegenClick();
    // Accepted angles are shown with at least one decimal, so "5" becomes "5.0" while "12.125"
    // keeps its digits. The edit is cleared after each add.
    EXPECT_EQ(entries(), (QStringList{"5.0", "12.125"}));
    EXPECT_EQ(form->edtSpitzenwinkel->text(), "");
    EXPECT_TRUE(form->Modified);

    form->edtSpitzenwinkel->setText("5");
    form->spMonatgespitzeGradHinzufuegenClick();
    // The duplicate is found after formatting, so "5" matches the stored "5.0". The edit keeps the
    // formatted text for correcting.
    EXPECT_EQ(prompt.lastText(), "The short jib angle '5.0' is already existing!");
    EXPECT_EQ(form->edtSpitzenwinkel->text(), "5.0");
    EXPECT_EQ(entries().size(), 2);

    // Clicking an entry takes it into the edit; delete removes the entry the edit names.
    form->ListBoxMontagespitzeWinkel->setCurrentRow(1);
    form->ListBoxMontagespitzeWinkelClick();
    EXPECT_EQ(form->edtSpitzenwinkel->text(), "12.125");
    // Delete removes the entry that matches the edit text, "5.0", not the selected row, which
    // still points at 12.125.
    form->edtSpitzenwinkel->setText("5.0");
    form->spMontagespitzeGradLoeschenClick();
    EXPECT_EQ(entries(), (QStringList{"12.125"}));
    EXPECT_EQ(form->edtSpitzenwinkel->text(), "");
}

TEST_F(LoadChartEditorTest, AnglePairsAreListedOnceEachAndShownWithArrows)
{
    LocaleGuard german(GermanLocale());
    QListWidget* list = form->ListBoxWippeWinkelNach;
    list->clear();
    // A radius without an angle only beeps, so both values are needed before a pair is added.
    form->EditWippeAuslaenge->setText("12");
    form->EditWippAbwinkelnNach->clear();
    const int beeps = BeepCount();
    form->sbWippHinzuClick();
    EXPECT_EQ(BeepCount(), beeps + 1);
    EXPECT_EQ(list->count(), 0);

    form->EditWippAbwinkelnNach->setText("30");
    form->sbWippHinzuClick();
    ASSERT_EQ(list->count(), 1);
    // Under the German locale both values get decimal commas, so the pair is written with ';'
    // between them: "12,0;30,0".
    EXPECT_EQ(list->item(0)->text(), "12,0;30,0");
    EXPECT_EQ(form->EditWippeAuslaenge->text(), "");
    EXPECT_TRUE(form->Modified);

    form->EditWippeAuslaenge->setText("12");
    form->EditWippAbwinkelnNach->setText("30");
    form->sbWippHinzuClick();
    EXPECT_EQ(prompt.lastText(), "The off-set angle '12,0;30,0' is already existing!");
    EXPECT_EQ(form->EditWippeAuslaenge->text(), "12,0");
    EXPECT_EQ(list->count(), 1);

    // Drawn as "12,0 >> 30,0", 2 pixels from the left.
    QImage drawn(200, 20, QImage::Format_RGB32);
    QImage expected(drawn.size(), drawn.format());
    {
        QPainter painter(&drawn);
        // The reference image is painted by hand with the list's base colour and text colour. Only
        // the arrow form "12,0 >> 30,0" at a 2-pixel inset matches pixel for pixel.
        form->ListBoxHydWinkelDrawItem(painter, list, 0, drawn.rect(), false);
        QPainter text(&expected);
        text.fillRect(expected.rect(), list->palette().base());
        text.setPen(list->palette().text().color());
        text.drawText(expected.rect().adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, "12,0 >> 30,0");
    }
    EXPECT_EQ(drawn, expected);

    form->Modified = false;
    list->setCurrentRow(0);
    // Unlike short jib angles, pairs are deleted by the selected row, and the deletion marks the
    // chart as modified.
    form->sbWippLoeschenClick();
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(form->Modified);
}

// Keys go where a keyboard sends them: to the focused widget of the active window.
TEST_F(LoadChartEditorTest, CounterweightsTakeSignedNumbers)
{
    form->show();
    form->activateWindow();
    // Typed keys only reach the combos when the form is the active window, so the test stops if
    // activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    struct TCase {
        bool german;
        const char* typed;
        const char* shown;
    };
    // Worked filtering of "-1x2.5.-" gives "-12.5": the letter, the second point and the minus
    // after the first digit are dropped. A comma or point is shown as the locale's decimal mark.
    const TCase cases[] = {{false, "-1x2.5.-", "-12.5"}, {false, "10,5", "10.5"}, {false, "7,25", "7.25"},
                           {true, "10,5", "10,5"},       {true, "7.25", "7,25"}};
    for (QComboBox* combo : {form->cbCounterweight, form->cboCentralCounterweight, form->cbSuspendCounterweight}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(combo->objectName().toStdString() + " " + c.typed);
            LocaleGuard locale(c.german ? GermanLocale() : QLocale::c());
            // Clearing the text first keeps each case's typing from appending to the previous
            // case's result.
            combo->setEditText("");
            ASSERT_NO_FATAL_FAILURE(GiveFocus(combo, Qt::OtherFocusReason));
            ASSERT_NO_FATAL_FAILURE(TypeText(c.typed));
            EXPECT_EQ(combo->currentText(), c.shown);
        }
    }
    QLineEdit* edit = form->cbCounterweight->lineEdit();
    ASSERT_NE(edit, nullptr);
    form->cbCounterweight->setEditText("-12.5");
    // With the cursor after "-1", a second minus is rejected because the sign is only allowed at
    // the start.
    edit->setCursorPosition(2);
    ASSERT_NO_FATAL_FAILURE(TypeText("-"));
    EXPECT_EQ(edit->text(), "-12.5");
}

// With PELVANO_SCREENSHOTS set to a folder the editor is saved there as loadchart-editor.png.
TEST_F(LoadChartEditorTest, ShowsTheChartsPageAndTable)
{
    // Boom type 20 selects the page with the main boom length edit and the angle pair list, and
    // hides the extension edit of the other page.
    const int chart = InsertChart(Db(), {{"auslegertyp", 20}, {"hauptauslegerlaenge", 44}, {"abgewinkeltbis", 40},
                                         {"winkelabstand", "10.5,20;12,30"}});
    for (int c = 1; c <= 4; ++c) {
        // Columns 1 to 4 get boom lengths 15, 20, 25 and 30. Rows 1 to 6 get radii 3 to 8.
        InsertTelescope(Db(), chart, c, 10 + 5 * c, "0;25;50;;;;");
        for (int r = 1; r <= 6; ++r) {
            InsertData(Db(), chart, 0, r, 0, 0, 2 + r);
            InsertData(Db(), chart, c, r, 60.0 / (r + c), 120 + r, 2 + r);
        }
    }
    ASSERT_TRUE(form->LoadChart(chart));
    form->show();
    // Pending show and layout events are processed so that the visibility checks and any
    // screenshot reflect the laid-out window.
    QApplication::processEvents();
    EXPECT_TRUE(form->edtHauptauslegerver2->isVisible());
    EXPECT_FALSE(form->edtExtensionMainBoomLength->isVisible());
    EXPECT_TRUE(form->ListBoxHydWinkel->isVisible());
    // Worked value: column 4, row 6 holds 60/(6+4), which is 6.0.
    EXPECT_EQ(form->sgLoadTable->Cells(4, 6), "6.0");
    const QString folder = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    if (!folder.isEmpty())
        form->grab().toImage().save(QDir(folder).filePath("loadchart-editor.png"));
}

} // namespace
