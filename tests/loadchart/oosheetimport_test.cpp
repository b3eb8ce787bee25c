/*
 * Checks the spreadsheet import form. Two raw grids take a load sheet and a pressure sheet, either
 * read from a document or filled by hand. Spin boxes mark the boom row, the radius rows and the
 * telescope rows, and two lists name the chosen columns. Add copies the marked cells into the
 * sgLoad, sgPressure and sgTelescope result grids. Check compares the two sheets with the pressure
 * rows shifted by the offset in edtDiference, and Apply writes the results into the crane-load
 * editor.
 */
#include "controls/tpanel.h"
#include "controls/tstringgrid.h"
#include "loadchart/unit_craneloaddata.h"
#include "loadchart/unit_oosheetimport.h"
#include "support/chart_rows.h"
#include "support/grid_rows.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"
#include "support/ods_writer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Rows of cells, "|" between the cells.
using Sheet = std::vector<std::pair<int, QString>>;

// Only the listed rows are written, each from column 0; every other row keeps what it held.
void Fill(TStringGrid* grid, const Sheet& rows)
{
    for (const auto& [row, line] : rows) {
        const QStringList cells = line.split('|');
        for (int col = 0; col < cells.size(); ++col)
            grid->SetCells(col, row, cells[col]);
    }
}

// Returns the first cols cells of one row, for grids wider than the values compared.
QStringList Row(const TStringGrid* grid, int row, int cols)
{
    QStringList cells;
    for (int col = 0; col < cols; ++col)
        cells << grid->Cells(col, row);
    return cells;
}

// Replaces the whole list, so an empty list means that no column is chosen.
void List(QListWidget* list, const QStringList& items)
{
    list->clear();
    list->addItems(items);
}

// A load sheet with the boom lengths in row 1, radii in rows 2 to 4 and telescope states in rows 6
// and 7; the pressure sheet repeats it two rows lower, each load column followed by its pressures.
const Sheet kLoadSheet = {
    {1, "|10.5|15|20"},
    {2, "3|40|30|20"},
    {3, "4|35|28|"},
    {4, "5|30|25|18"},
    {6, "|0|46|100"},
    {7, "|0|0|50"},
};
const Sheet kPressureSheet = {
    {3, "|10.5|p|15|p|20|p"},
    {4, "3|40|41.5|30|31.5|20|21.5"},
    {5, "4|35|36.5|28|29.5||"},
    {6, "5|30|31.5|25|26.5|18|19.5"},
    {8, "|0||46||100|"},
    {9, "|0||0||50|"},
};

class SheetImportTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        editor = std::make_unique<TFormCraneLoadData>();
        // A new chart: one boom-length column and one radius row to type into.
        for (TStringGrid* grid : {editor->sgBoomLength, editor->sgLoadTable, editor->sgPressureTable, editor->sgTelescop})
            grid->SetColCount(2);
        editor->sgLoadTable->SetRowCount(2);
        editor->sgPressureTable->SetRowCount(2);
        form = std::make_unique<TFormOOSheetImport>();
        // The mark spins are set to the rows of kLoadSheet, and edtDiference to the two-row shift
        // of kPressureSheet.
        form->seBoomRowLoad->setValue(1);
        form->seBoomRowPressure->setValue(3);
        form->CSpinEditRadiusRowBegin->setValue(2);
        form->CSpinEditRadiusRowEnd->setValue(4);
        form->CSpinEditTeleskopRowBegin->setValue(6);
        form->CSpinEditTeleskopRowEnd->setValue(7);
        form->edtDiference->setText("2");
        Fill(form->sgImportLoad, kLoadSheet);
        Fill(form->sgImportPressure, kPressureSheet);
        // The radius column first, then the load columns; each load column of the pressure sheet.
        List(form->lbLoadSelect, {"0", "1", "2", "3"});
        List(form->lbPressureSelect, {"1", "0", "3", "5"});
    }
    void TearDown() override
    {
        form.reset();
        editor.reset();
        MainWindowTest::TearDown();
    }

    std::unique_ptr<TFormCraneLoadData> editor;
    std::unique_ptr<TFormOOSheetImport> form;
};

TEST_F(SheetImportTest, StartsWithTheLayoutsValues)
{
    // A form of its own, untouched by SetUp, shows the layout's starting values.
    TFormOOSheetImport fresh;
    EXPECT_EQ(fresh.seImportCols->value(), 40);
    EXPECT_EQ(fresh.seImportRows->value(), 80);
    EXPECT_EQ(fresh.sgImportLoad->ColCount(), 22);
    EXPECT_EQ(fresh.sgImportLoad->RowCount(), 70);
    EXPECT_EQ(fresh.sgImportLoad->FixedCols(), 0);
    EXPECT_EQ(fresh.sgImportLoad->FixedRows(), 0);
    EXPECT_EQ(fresh.seBoomRowLoad->value(), 8);
    EXPECT_EQ(fresh.CSpinEditRadiusRowBegin->value(), 11);
    EXPECT_EQ(fresh.CSpinEditRadiusRowEnd->value(), 44);
    EXPECT_EQ(fresh.CSpinEditTeleskopRowBegin->value(), 46);
    EXPECT_EQ(fresh.CSpinEditTeleskopRowEnd->value(), 50);
    EXPECT_EQ(fresh.edtDiference->text(), "0");
    EXPECT_EQ(fresh.edtClearChar->text(), "*");
    EXPECT_EQ(fresh.EditLoschedit->text(), "-");
    EXPECT_EQ(fresh.pnlColorAusladung->Color(), 0xC0DCC0);
    EXPECT_EQ(fresh.pnlColorTeleskop->Color(), 0xF0CAA6);
    // The spin edits stop at 400, so no input makes a read or a grid of millions of cells.
    fresh.seImportCols->setValue(100000);
    fresh.CSpinEdit2->setValue(5000);
    EXPECT_EQ(fresh.seImportCols->value(), 400);
    // CSpinEdit2 sets the row count of the raw grids, so its capped 400 reaches sgImportPressure.
    EXPECT_EQ(fresh.sgImportPressure->RowCount(), 400);
}

TEST_F(SheetImportTest, AddCollectsTheMarkedCells)
{
    form->btnAddtoGridClick();
    EXPECT_EQ(form->memoError->toPlainText(), "");
    // sgLoad gets the boom row and the three radius rows, with four columns from the four chosen
    // columns.
    EXPECT_EQ(GridRows(form->sgLoad), QStringList({"|10.5|15|20", "3|40|30|20", "4|35|28|", "5|30|25|18"}));
    // Column 0 takes the pressure sheet's radii; the others the column right of each load column.
    EXPECT_EQ(GridRows(form->sgPressure), QStringList({"3|41.5|31.5|21.5", "4|36.5|29.5|", "5|31.5|26.5|19.5"}));
    // The telescope rows keep an empty cell in the radius column.
    EXPECT_EQ(GridRows(form->sgTelescope), QStringList({"|0|46|100", "|0|0|50"}));
}

TEST_F(SheetImportTest, AddWithDifferingColumnCountsChangesNothing)
{
    form->sgLoad->SetCells(0, 0, "kept");
    // Three pressure columns stand against four load columns. Add writes "Count fail" and stops
    // before touching sgLoad, which keeps its single column.
    List(form->lbPressureSelect, {"0", "1", "3"});
    form->btnAddtoGridClick();
    EXPECT_EQ(form->memoError->toPlainText(), "Count fail");
    EXPECT_EQ(form->sgLoad->Cells(0, 0), "kept");
    EXPECT_EQ(form->sgLoad->ColCount(), 1);
}

TEST_F(SheetImportTest, AddWithoutPressureLeavesThePressureResultAlone)
{
    form->cbWithoutPressure->setChecked(true);
    form->sgPressure->SetCells(0, 0, "kept");
    // Without pressure, the pressure list is not counted, so a single entry there causes no count
    // failure.
    List(form->lbPressureSelect, {"7"});
    form->btnAddtoGridClick();
    EXPECT_EQ(form->memoError->toPlainText(), "");
    EXPECT_EQ(GridRows(form->sgLoad).at(1), "3|40|30|20");
    EXPECT_EQ(GridRows(form->sgPressure), QStringList({"kept"}));

    // With no column chosen at all, no cell is written.
    List(form->lbLoadSelect, {});
    form->btnAddtoGridClick();
    // sgLoad still gets its four rows and sgTelescope its two, each of a single empty column.
    EXPECT_EQ(GridRows(form->sgLoad), QStringList({"", "", "", ""}));
    EXPECT_EQ(GridRows(form->sgTelescope), QStringList({"", ""}));
}

TEST_F(SheetImportTest, AChosenColumnBeyondTheGridCountsButStaysEmpty)
{
    form->cbWithoutPressure->setChecked(true);
    // Column 30 lies beyond the 22 columns of the layout. The cells come out in ascending column
    // order, not in list order: column 1 lands in result column 1, and 30 lands, empty, in the
    // last one.
    List(form->lbLoadSelect, {"0", "30", "1"});
    form->btnAddtoGridClick();
    EXPECT_EQ(form->sgLoad->ColCount(), 3);
    EXPECT_EQ(GridRows(form->sgLoad), QStringList({"|10.5|", "3|40|", "4|35|", "5|30|"}));
}

TEST_F(SheetImportTest, CheckComparesTheSheetsRowsShiftedByTheOffset)
{
    form->btnCheckClick();
    EXPECT_EQ(form->memoError->toPlainText(), "");

    // Boom lengths compare exactly, the rest trimmed.
    form->sgImportPressure->SetCells(3, 3, "15.0");
    form->sgImportPressure->SetCells(0, 5, " 4 ");
    form->sgImportPressure->SetCells(1, 5, "36");
    form->sgImportPressure->SetCells(5, 9, "90");
    form->sgImportPressure->SetCells(0, 6, "5.5");
    form->btnCheckClick();
    // Messages run column by column over the chosen columns. Within a column the boom row comes
    // first, then each radius row with its radius check before its load check, then the telescope
    // rows. Each message reads kind(column or boom/radius):load-sheet value::pressure-sheet value.
    // The radius column is also compared as a load, hence LoadFail(/5). The radius 5.5 fails in
    // every column, "15.0" only in column 2 and 90 only in column 3.
    const QString expected = "RadiusFail(0):5::5.5 LoadFail(/5):5::5.5 "
                             "LoadFail(10.5/4):35::36 "
                             "RadiusFail(1):5::5.5 "
                             "BoomLengthFail(2):15::15.0 "
                             "RadiusFail(2):5::5.5 "
                             "RadiusFail(3):5::5.5 "
                             "TeleFail(3):50::90 ";
    EXPECT_EQ(form->memoError->toPlainText(), expected);

    // One pressure column against four load columns makes Check write the count message alone.
    List(form->lbPressureSelect, {"1"});
    form->btnCheckClick();
    EXPECT_EQ(form->memoError->toPlainText(), "Count fail");
}

TEST_F(SheetImportTest, CheckWithoutPressureOnlySaysSo)
{
    form->cbWithoutPressure->setChecked(true);
    // The memo is not cleared when there is nothing to check.
    form->memoError->setPlainText("before");
    form->btnCheckClick();
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown.front().kind, MessageKind::Information);
    EXPECT_EQ(prompt.shown.front().text, "Nothing to check if pressure not given!");
    EXPECT_EQ(form->memoError->toPlainText(), "before");
}

TEST_F(SheetImportTest, ApplyWritesTheEditorsGridsInItsFormats)
{
    // Setting 12 in the boom rows of both sheets keeps them matching, and the load 4.125 shows the
    // third decimal kept.
    form->sgImportLoad->SetCells(1, 1, "12");
    form->sgImportPressure->SetCells(1, 3, "12");
    form->sgImportLoad->SetCells(2, 3, "4.125");
    form->sgImportPressure->SetCells(1, 3, "12");
    form->btnAddtoGridClick();
    // Cleared first, so that the check below shows Apply setting it.
    editor->Modified = false;
    form->btnApplyClick();
    EXPECT_TRUE(prompt.shown.isEmpty());
    // The edit notifications grew the editor's grids column by column and row by row.
    EXPECT_EQ(editor->sgBoomLength->ColCount(), 5);
    // Three radii after the boom row plus one spare make five rows; three lengths plus column 0
    // and a spare make five columns.
    EXPECT_EQ(editor->sgLoadTable->RowCount(), 5);
    // Lengths, radii, loads and pressures get two decimals, or three for 4.125, while telescope
    // values are copied as they stand.
    EXPECT_EQ(Row(editor->sgBoomLength, 0, 4), QStringList({"", "12.00", "15.00", "20.00"}));
    EXPECT_EQ(Row(editor->sgLoadTable, 1, 4), QStringList({"3.00", "40.00", "30.00", "20.00"}));
    EXPECT_EQ(Row(editor->sgLoadTable, 2, 4), QStringList({"4.00", "35.00", "4.125", ""}));
    EXPECT_EQ(Row(editor->sgPressureTable, 1, 4), QStringList({"3.00", "41.50", "31.50", "21.50"}));
    EXPECT_EQ(Row(editor->sgPressureTable, 3, 4), QStringList({"5.00", "31.50", "26.50", "19.50"}));
    EXPECT_EQ(Row(editor->sgTelescop, 1, 4).mid(1), QStringList({"0", "46", "100"}));
    EXPECT_EQ(Row(editor->sgTelescop, 2, 4).mid(1), QStringList({"0", "0", "50"}));
    // Values that came from elsewhere are changes to the chart, to be saved or refused.
    EXPECT_TRUE(editor->Modified);
}

// An empty radius row and an empty boom-length column used to stop the grids growing: what came
// after them was written outside the grids, never shown and never saved.
TEST_F(SheetImportTest, ApplyPastAnEmptyRowOrColumnKeepsEveryValueThroughSaveAndReopen)
{
    // The result grids are filled directly. The pressure results start with the radii and have no
    // boom row, so they hold one row fewer than the loads.
    sqlite_db& db = *main->Database;
    const int chart = InsertChart(db, {});
    ASSERT_TRUE(editor->LoadChart(chart));
    const Sheet loads = {{0, "|10||20"},  {1, "3|50||40"}, {2, "4|45||36"}, {3, "|||"},    {4, "5|40||33"},
                         {5, "6|35||30"}, {6, "7|30||27"}, {7, "8|25||24"}, {8, "9|20||21"}};
    const Sheet pressures = {{0, "3|150||140"}, {1, "4|145||136"}, {2, "|||"},     {3, "5|140||133"},
                             {4, "6|135||130"}, {5, "7|130||127"}, {6, "8|125||124"}, {7, "9|120||121"}};
    const Sheet telescope = {{0, "|0||46"}, {1, "|100||92"}};
    const std::tuple<TStringGrid*, const Sheet*, int> results[] = {
        {form->sgLoad, &loads, 9}, {form->sgPressure, &pressures, 8}, {form->sgTelescope, &telescope, 2}};
    for (const auto& [grid, sheet, rows] : results) {
        grid->SetColCount(4);
        grid->SetRowCount(rows);
        Fill(grid, *sheet);
    }
    form->btnApplyClick();
    EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.lastText().toStdString();
    EXPECT_TRUE(editor->Modified);

    const QStringList shown = {"|10.00||20.00",        "3.00|50.00||40.00",   "4.00|45.00||36.00",
                               "|||",                  "5.00|40.00||33.00",   "6.00|35.00||30.00",
                               "7.00|30.00||27.00",    "8.00|25.00||24.00",   "9.00|20.00||21.00",
                               "|||"};
    EXPECT_EQ(GridRows(editor->sgLoadTable), shown);
    EXPECT_EQ(GridRows(editor->sgBoomLength), QStringList{"|10.00||20.00|"});
    // Pressure row 7, radius 9, lands in editor row 8 below the boom row, and telescope row 1
    // lands in editor row 2.
    EXPECT_EQ(editor->sgPressureTable->Cells(3, 8), "121.00");
    EXPECT_EQ(editor->sgTelescop->Cells(3, 2), "92");

    ASSERT_TRUE(editor->SaveChart(db));
    ASSERT_TRUE(editor->LoadChart(chart));
    const QStringList reread = {"|10.0||20.0",     "3.0|50.0||40.0", "4.0|45.0||36.0", "|||",
                                "5.0|40.0||33.0",  "6.0|35.0||30.0", "7.0|30.0||27.0", "8.0|25.0||24.0",
                                "9.0|20.0||21.0",  "|||"};
    // After the save and reload, lengths, radii, loads and pressures show one decimal, while the
    // telescope value stays as it was.
    EXPECT_EQ(GridRows(editor->sgLoadTable), reread);
    EXPECT_EQ(editor->sgPressureTable->Cells(3, 8), "121.0");
    EXPECT_EQ(editor->sgTelescop->Cells(3, 2), "92");
}

TEST_F(SheetImportTest, ApplyUsesTheUsersNumberFormat)
{
    // While the guard lives, the locale is German, and Apply writes decimal commas: 10.5 becomes
    // "10,50".
    LocaleGuard german(GermanLocale());
    form->btnAddtoGridClick();
    form->btnApplyClick();
    EXPECT_EQ(editor->sgBoomLength->Cells(1, 0), "10,50");
    EXPECT_EQ(editor->sgLoadTable->Cells(0, 2), "4,00");
}

TEST_F(SheetImportTest, ApplyWithoutPressureOrBoomLengthLeavesThoseCellsAlone)
{
    form->cbWithoutPressure->setChecked(true);
    // A boom length of a single space counts as empty, so the editor's length stays blank, though
    // the column still comes in.
    form->sgImportLoad->SetCells(3, 1, " ");
    // This pressure cell stays, because without pressure nothing is written to the pressure table.
    editor->sgPressureTable->SetCells(1, 1, "9.99");
    form->btnAddtoGridClick();
    form->btnApplyClick();
    EXPECT_EQ(Row(editor->sgBoomLength, 0, 4), QStringList({"", "10.50", "15.00", ""}));
    // The column of the empty boom length is still taken in with its loads.
    EXPECT_EQ(editor->sgBoomLength->ColCount(), 5);
    EXPECT_EQ(editor->sgLoadTable->Cells(3, 3), "18.00");
    EXPECT_EQ(editor->sgPressureTable->Cells(1, 1), "9.99");
}

TEST_F(SheetImportTest, ApplyStopsAtACellThatIsNoNumberAndSaysWhich)
{
    // Sheet row 3 is the second radius row, so the bad cell is (2, 2) of sgLoad, whose row 0 is
    // the boom row. The message counts in those coordinates.
    form->sgImportLoad->SetCells(2, 3, "28t");
    form->btnAddtoGridClick();
    form->btnApplyClick();
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown.front().kind, MessageKind::Error);
    EXPECT_EQ(prompt.shown.front().text, "Cell (2, 2) of the load results holds '28t', which is not a number. Apply "
                                         "stopped there; the cells before it were written.");
    // Boom lengths, radii and the cells before it are written; nothing after it.
    EXPECT_EQ(editor->sgBoomLength->Cells(3, 0), "20.00");
    EXPECT_EQ(editor->sgLoadTable->Cells(0, 3), "5.00");
    EXPECT_EQ(editor->sgLoadTable->Cells(2, 1), "30.00");
    EXPECT_EQ(editor->sgLoadTable->Cells(2, 2), "");
    // No pressure was written either, not even the first one.
    EXPECT_EQ(editor->sgPressureTable->Cells(1, 1), "");

    // The strip buttons serve to remove such characters first.
    form->EditLoschedit->setText("t");
    // Unlike the helper form's delete in grid, this strips each "t" from inside the cells, so
    // "28t" becomes "28".
    form->btnClearCharInGridClick();
    form->btnApplyClick();
    EXPECT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(editor->sgLoadTable->Cells(2, 2), "28.00");
}

TEST_F(SheetImportTest, FillingFromTheLeftRepeatsMergedValues)
{
    // Both raw grids are emptied so that only the filled cells take part.
    form->sgImportLoad->ClearCells();
    form->sgImportPressure->ClearCells();
    Fill(form->sgImportLoad, {{1, "|10||||12"}, {6, "I|||II"}, {7, "|5"}});
    Fill(form->sgImportPressure, {{3, "||7"}, {8, "|A"}, {9, "x"}});
    // Eight columns, so each fill runs to column 7.
    form->CSpinEdit1->setValue(8);
    // Each button copies the value on its left into the empty cells of its rows. The rows are the
    // boom row, the telescope rows, the pressure boom row and the pressure telescope rows, where 6
    // and 7 are shifted to 8 and 9. A cell with nothing to its left stays empty, as column 0 of
    // row 1 does.
    form->btnDoubleBoomLengthClick();
    form->btnDoubleTelescopClick();
    form->btnDoubleBoomLengthPressureClick();
    form->btnDoubleCol2Click();
    EXPECT_EQ(Row(form->sgImportLoad, 1, 8), QStringList({"", "10", "10", "10", "10", "12", "12", "12"}));
    EXPECT_EQ(Row(form->sgImportLoad, 6, 8), QStringList({"I", "I", "I", "II", "II", "II", "II", "II"}));
    EXPECT_EQ(Row(form->sgImportLoad, 7, 8), QStringList({"", "5", "5", "5", "5", "5", "5", "5"}));
    EXPECT_EQ(Row(form->sgImportPressure, 3, 8), QStringList({"", "", "7", "7", "7", "7", "7", "7"}));
    // The telescope rows of the pressure sheet are shifted by the offset.
    EXPECT_EQ(Row(form->sgImportPressure, 8, 8), QStringList({"", "A", "A", "A", "A", "A", "A", "A"}));
    EXPECT_EQ(Row(form->sgImportPressure, 9, 8), QStringList({"x", "x", "x", "x", "x", "x", "x", "x"}));
}

TEST_F(SheetImportTest, StrippingRemovesTheTextFromEveryCell)
{
    form->sgImportLoad->SetCells(1, 2, "4*0*");
    form->sgImportPressure->SetCells(30, 60, "*7"); // beyond the grid's counts, seen when it grows
    form->sgImportLoad->SetCells(2, 2, "X");
    // Stripping matches case, so "x" leaves "X" alone.
    form->edtClearChar->setText("x");
    form->btnClearCharInImportClick();
    EXPECT_EQ(form->sgImportLoad->Cells(2, 2), "X"); // case counts

    form->edtClearChar->setText("*");
    form->btnClearCharInImportClick();
    EXPECT_EQ(form->sgImportLoad->Cells(1, 2), "40");
    EXPECT_EQ(form->sgImportPressure->Cells(30, 60), "7");

    form->btnAddtoGridClick();
    form->sgTelescope->SetCells(1, 0, "-");
    form->sgPressure->SetCells(1, 0, "-4-");
    // An empty strip text changes nothing.
    form->EditLoschedit->setText("");
    form->btnClearCharInGridClick();
    EXPECT_EQ(form->sgPressure->Cells(1, 0), "-4-");
    // A cell that held only "-" ends up empty.
    form->EditLoschedit->setText("-");
    form->btnClearCharInGridClick();
    EXPECT_EQ(form->sgTelescope->Cells(1, 0), "");
    EXPECT_EQ(form->sgPressure->Cells(1, 0), "4");
}

TEST_F(SheetImportTest, GridSizeSpinsSizeBothRawGrids)
{
    // CSpinEdit1 sets the columns and CSpinEdit2 the rows of both raw grids.
    form->CSpinEdit1->setValue(30);
    form->CSpinEdit2->setValue(12);
    for (const TStringGrid* grid : {form->sgImportLoad, form->sgImportPressure}) {
        EXPECT_EQ(grid->ColCount(), 30);
        EXPECT_EQ(grid->RowCount(), 12);
    }
}

TEST_F(SheetImportTest, ReadingWithoutADocumentSaysSoAndKeepsTheGrid)
{
    // No document was connected, so the error is shown and the hand-filled cells stay.
    form->btnReadSheetClick();
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown.front().kind, MessageKind::Error);
    EXPECT_TRUE(prompt.shown.front().text.startsWith("No document is open.")) << prompt.shown.front().text.toStdString();
    EXPECT_EQ(form->sgImportLoad->Cells(1, 2), "40");
}

TEST_F(SheetImportTest, ConnectToAMissingFileSaysSo)
{
    form->edtFileName->setText("/nowhere/chart.xls");
    form->btnConnectClick();
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_TRUE(prompt.shown.front().text.contains("/nowhere/chart.xls")) << prompt.shown.front().text.toStdString();
}

TEST_F(SheetImportTest, TheFileDialogTakesAnExistingFile)
{
    // prompt.files gives the dialog's answer. A path that does not exist leaves the name empty,
    // while an existing file of the source tree is taken.
    prompt.files = {"/nowhere/chart.xls"};
    form->btnSelectFileClick();
    EXPECT_EQ(form->edtFileName->text(), "");
    prompt.files = {QString(PELVANO_SOURCE_DIR) + "/CMakeLists.txt"};
    form->btnSelectFileClick();
    EXPECT_EQ(form->edtFileName->text(), QString(PELVANO_SOURCE_DIR) + "/CMakeLists.txt");
}

// The colour in the middle of a cell of a raw grid as drawn.
QColor CellColour(TStringGrid* grid, int col, int row)
{
    // The viewport is grabbed as drawn and sampled a quarter of the cell's width right of the
    // cell's centre.
    const QImage image = grid->viewport()->grab().toImage();
    const QRect rect = grid->visualRect(grid->model()->index(row, col));
    return image.pixelColor(rect.center() + QPoint(rect.width() / 4, 0));
}

TEST_F(SheetImportTest, DoubleClicksChooseColumnsAndTheGridsShowTheMarks)
{
    form->show();
    List(form->lbLoadSelect, {});
    List(form->lbPressureSelect, {});
    // A single click comes before each double click, as it does with a real mouse.
    const auto doubleClick = [](TStringGrid* grid, int col, int row) {
        const QRect rect = grid->visualRect(grid->model()->index(row, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
    };
    doubleClick(form->sgImportLoad, 2, 3);
    // Row 20 lies outside every marked row, yet it still chooses column 1: the row of the double
    // click does not matter.
    doubleClick(form->sgImportLoad, 1, 20);
    doubleClick(form->sgImportPressure, 3, 4);
    ASSERT_EQ(form->lbLoadSelect->count(), 2);
    EXPECT_EQ(form->lbLoadSelect->item(0)->text(), "2");
    EXPECT_EQ(form->lbLoadSelect->item(1)->text(), "1");
    ASSERT_EQ(form->lbPressureSelect->count(), 1);
    EXPECT_EQ(form->lbPressureSelect->item(0)->text(), "3");

    const QColor silver(192, 192, 192), green(192, 220, 192), sky(166, 202, 240), lime(0, 255, 0),
        yellow(255, 255, 0), white(255, 255, 255);
    struct Case {
        TStringGrid* grid;
        int col, row;
        QColor colour;
    };
    const Case cases[] = {
        {form->sgImportLoad, 5, 1, silver},  // boom row
        {form->sgImportLoad, 2, 1, lime},    // a chosen column in the boom row
        {form->sgImportLoad, 0, 2, green},   // radius column within the radius rows
        {form->sgImportLoad, 0, 5, white},   // between radius and telescope rows
        {form->sgImportLoad, 0, 6, sky},     // telescope column (also column 0)
        {form->sgImportLoad, 1, 4, lime},    // chosen column in the radius rows
        {form->sgImportLoad, 1, 7, lime},    // and in the telescope rows
        {form->sgImportLoad, 1, 5, white},   // but not between them
        {form->sgImportPressure, 5, 3, silver}, // the pressure sheet's own boom row
        {form->sgImportPressure, 0, 4, green},  // radius rows shifted by 2
        {form->sgImportPressure, 0, 2, white},
        {form->sgImportPressure, 3, 5, lime},
        {form->sgImportPressure, 4, 5, yellow}, // the pressures right of a chosen column
        {form->sgImportPressure, 4, 9, yellow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellColour(c.grid, c.col, c.row), c.colour) << c.grid->objectName().toStdString() << " " << c.col
                                                               << "," << c.row;

    // A second double click takes the column back out; Clear empties both lists.
    doubleClick(form->sgImportLoad, 2, 9);
    ASSERT_EQ(form->lbLoadSelect->count(), 1);
    EXPECT_EQ(CellColour(form->sgImportLoad, 2, 1), silver);
    form->btnClearSelectionClick();
    EXPECT_EQ(form->lbPressureSelect->count(), 0);
    // With no chosen pressure column, the yellow is gone.
    EXPECT_EQ(CellColour(form->sgImportPressure, 4, 5), white);

    // The mark spins repaint at once: the boom row moves.
    form->seBoomRowLoad->setValue(9);
    EXPECT_EQ(CellColour(form->sgImportLoad, 5, 9), silver);
    EXPECT_EQ(CellColour(form->sgImportLoad, 5, 1), white);
}

// The sheet as a spreadsheet's rows from row 0, which the import never reads.
QList<QStringList> SheetRows(const Sheet& sheet, const QString& title)
{
    // Empty rows are added until the next listed row lands at its own index. In kLoadSheet, row 5
    // is missing, so one empty row keeps row 6 at index 6.
    QList<QStringList> rows{{title}};
    for (const auto& [row, line] : sheet) {
        while (rows.size() < row)
            rows.append(QStringList());
        rows.append(line.split('|'));
    }
    return rows;
}

TEST_F(SheetImportTest, ReadsTheActiveSheetsOfRealDocumentsAndApplies)
{
    // The temporary folder and both documents in it are removed when the test ends.
    QTemporaryDir folder;
    const QString loads = folder.filePath("loads.ods");
    const QString pressures = folder.filePath("pressures.ods");
    // The chart stands on the second sheet, which was the active one when the document was saved.
    WriteOds(loads,
             OdsContent({{"Notes", OdsRows({{"", "not this sheet"}})},
                         {"Chart", OdsRows(SheetRows(kLoadSheet, "Load chart 40 t"))}}),
             OdsSettings("Chart"));
    WriteOds(pressures, OdsContent({{"Pressures", OdsRows(SheetRows(kPressureSheet, "Outrigger pressures"))}}));
    for (TStringGrid* grid : {form->sgImportLoad, form->sgImportPressure}) {
        grid->ClearCells();
        // The "kept" cells sit in row 0, so they show that both reads leave that row as it was.
        grid->SetCells(1, 0, "kept");
    }

    form->show();
    form->edtFileName->setText(loads);
    form->btnConnectClick();
    form->btnReadSheetClick();
    form->edtFileName->setText(pressures);
    form->btnConnectClick();
    form->btnReadPressureClick();
    EXPECT_TRUE(prompt.shown.isEmpty());
    // The title at (0, 0) was not taken, and the cell set by hand beside it is still there.
    EXPECT_EQ(Row(form->sgImportLoad, 0, 3), QStringList({"", "kept", ""}));
    EXPECT_EQ(Row(form->sgImportLoad, 1, 5), QStringList({"", "10.5", "15", "20", ""}));
    EXPECT_EQ(Row(form->sgImportLoad, 7, 4), QStringList({"", "0", "0", "50"}));
    EXPECT_EQ(Row(form->sgImportPressure, 4, 7), QStringList({"3", "40", "41.5", "30", "31.5", "20", "21.5"}));
    EXPECT_EQ(Row(form->sgImportPressure, 0, 3), QStringList({"", "kept", ""}));

    // The values read take the same path as typed ones: Add, a Check that writes no message, then
    // Apply.
    form->btnAddtoGridClick();
    form->btnCheckClick();
    EXPECT_EQ(form->memoError->toPlainText(), "");
    form->btnApplyClick();
    EXPECT_EQ(Row(editor->sgBoomLength, 0, 4), QStringList({"", "10.50", "15.00", "20.00"}));
    EXPECT_EQ(Row(editor->sgLoadTable, 3, 4), QStringList({"5.00", "30.00", "25.00", "18.00"}));
    // The empty pressure for radius 4 and length 20 stays empty in the editor.
    EXPECT_EQ(Row(editor->sgPressureTable, 2, 4), QStringList({"4.00", "36.50", "29.50", ""}));

    const QString shots = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    if (!shots.isEmpty()) {
        // The form is sized and the events are run so that the grab shows it laid out.
        form->resize(1280, 860);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(QDir(shots).filePath("sheet-import.png")));
        editor->resize(1000, 700);
        editor->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(editor->grab().save(QDir(shots).filePath("sheet-import-applied.png")));
    }
}

} // namespace
