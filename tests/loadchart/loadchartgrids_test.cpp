// The load chart editor's four grids: growth while typing, selections in step, greyed cells, the
// rising-load check and the column and row commands.
#include "app/beep.h"
#include "app/unit_messagebox.h"
#include "carrier/ckranoutriggerbase.h"
#include "controls/tcolors.h"
#include "controls/tstringgrid.h"
#include "loadchart/unit_craneloaddata.h"
#include "support/chart_rows.h"
#include "support/image_probe.h"
#include "support/keyboard.h"
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QToolButton>

#include <memory>

// Found by argument-dependent lookup, so googletest prints QString values as text in failure
// messages instead of as bytes.
static inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace {

// Each test gets a new editor form, with one outrigger base, "6.00", in its combo; TearDown
// destroys the form while the main window fixture still exists.
class LoadChartGridsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        form = std::make_unique<TFormCraneLoadData>();
        FillOutriggerBaseCombo(form->cbOutriggerbase, "6.00");
    }
    void TearDown() override
    {
        form.reset();
        MainWindowTest::TearDown();
    }

    // A main boom chart with the boom lengths in columns 1.. and the radii in rows 1..; the load
    // of column c and row r is loads[c - 1][r - 1] (0: none), its pressure 100 + 10 c + r.
    void ShowChart(const QList<double>& lengths, const QList<double>& radii, const QList<QList<double>>& loads = {},
                   int boomType = 0)
    {
        // Each call inserts a new chart and loads it into the same form. ShowChart asserts inside,
        // so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test on failure.
        sqlite_db& db = *main->Database;
        const int chart = InsertChart(db, {{"auslegertyp", boomType}});
        for (int c = 1; c <= lengths.size(); ++c)
            InsertTelescope(db, chart, c, lengths[c - 1], QString("%1;%2;;;;;").arg(c).arg(10 * c));
        for (int r = 1; r <= radii.size(); ++r) {
            // Column 0 of each row holds only its radius, inserted whether or not the row has
            // loads.
            InsertData(db, chart, 0, r, 0, 0, radii[r - 1]);
            for (int c = 1; c <= loads.size(); ++c)
                if (r <= loads[c - 1].size() && loads[c - 1][r - 1] > 0)
                    InsertData(db, chart, c, r, loads[c - 1][r - 1], 100 + 10 * c + r, radii[r - 1]);
        }
        ASSERT_TRUE(form->LoadChart(chart));
    }
    void ShowWindow()
    {
        form->show();
        form->activateWindow();
        // TypeKey and TypeText send their keys to the focused widget of the active window, so the
        // tests wait until the form really is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    static void Click(TStringGrid* grid, int col, int row)
    {
        const QModelIndex cell = grid->model()->index(row, col);
        // Scrolled into view first, so visualRect lies inside the viewport and the click hits the
        // cell's centre.
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    }
    static QLineEdit* Editor(TStringGrid* grid)
    {
        // Gives the line edit open on the current cell, or null when no editor is open, since
        // qobject_cast of null is null.
        return qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    }
    // The texts of one column of a grid, rows 0 to the last.
    static QStringList ColumnTexts(const TStringGrid* grid, int col)
    {
        QStringList texts;
        for (int r = 0; r < grid->RowCount(); ++r)
            texts << grid->Cells(col, r);
        return texts;
    }
    static QStringList RowTexts(const TStringGrid* grid, int row)
    {
        QStringList texts;
        for (int c = 0; c < grid->ColCount(); ++c)
            texts << grid->Cells(c, row);
        return texts;
    }
    // Column counts of the boom-length, load, pressure and telescope grids.
    QList<int> ColCounts() const
    {
        // Given in the order boom lengths, loads, pressures, telescope, which is how every
        // expected list in these tests is written.
        return {form->sgBoomLength->ColCount(), form->sgLoadTable->ColCount(), form->sgPressureTable->ColCount(),
                form->sgTelescop->ColCount()};
    }

    std::unique_ptr<TFormCraneLoadData> form;
};

// code is passed to IsCellPlausible, pivot becomes PivotOffset, edits names the page line edits to
// set, and plausible is the expected answer.
struct PlausibleCase {
    int code;
    double pivot;
    std::map<QString, QString> edits; // page edit name -> text
    double radius, length;
    bool plausible;
};

TEST_F(LoadChartGridsTest, CellIsPlausibleWhenTheBoomReachesBeyondTheRadius)
{
    const std::map<QString, QString> extension = {{"edtExtensionMainBoomLength", "20"}, {"edtExtensionDegree", "0"}};
    const std::map<QString, QString> upright = {{"edtExtensionMainBoomLength", "20"}, {"edtExtensionDegree", "90"}};
    // The hydraulic jib angles at its "to" angle, not at its "from" angle.
    const std::map<QString, QString> hydraulic = {{"edtHauptauslegerver2", "30"},
                                                  {"edtHauptauslegerverHyd2", "10"},
                                                  {"edtabgewinkelt2", "90"},
                                                  {"edtabgewinkeltbis2", "0"}};
    const std::map<QString, QString> jib = {
        {"edtHauptauslegerver3", "25"}, {"edtHauptauslegerverlaenger3", "5"}, {"edtabgewinkelt3", "60"}};
    const std::map<QString, QString> luffing = {
        {"edtHauptauslegerver4", "25"}, {"edtHauptauslegerverlanger4", "5"}, {"edtabgewinkelt4", "60"}};
    const std::map<QString, QString> shortJib = {{"edtSpitzenlaenge", "10"}, {"edtSpitzenwinkel", "0"}};
    // For code 0 the rule is strict: length² must exceed (radius + pivot)². With pivot 1 and
    // length 10, radius 8 gives 100 > 81 and passes, while radius 9 gives 100, which is not
    // greater, and fails.
    const PlausibleCase cases[] = {
        {0, 1, {}, 8, 10, true},        // 100 > 81
        {0, 1, {}, 9, 10, false},       // 100 = 100
        {0, 1, {}, 1000.5, 1, true},    // the row of the boom lowered to horizontal
        {0, 1, {}, 1001, 5, false},
        {10, 0, extension, 24.9, 5, true},
        {10, 0, extension, 25, 5, false},
        {10, 0, extension, 1000, 5, false}, // no horizontal row for an extension
        {21, 0, upright, 24.9, 15, true},   // 20² + 15² = 625
        {21, 0, upright, 25, 15, false},
        {20, 0, hydraulic, 44.9, 5, true},
        {20, 0, hydraulic, 45, 5, false},
        {30, 0, jib, 36, 10, true},         // (5 + 30)² + 8.66² = 1300 > 1296
        {31, 0, jib, 36.1, 10, false},
        {40, 0, luffing, 34, 20, true},     // (34 − 15)² = 361 < 400
        {40, 0, luffing, 36, 20, false},    // 441
        {40, 0, luffing, 0, 20, true},
        {50, 0, shortJib, 29.9, 20, true},
        {50, 0, shortJib, 30, 20, false},
        {50, 0, shortJib, 1000.2, 1, true},
        {60, 0, {}, 500, 1, true},
        {13, 0, {}, 500, 1, true},
        {-1, 0, {}, 500, 1, true},
    };
    for (const PlausibleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", radius " << c.radius << ", length " << c.length);
        form->PivotOffset = c.pivot;
        // Every line edit is set to "0" first, so values from an earlier case never reach the next
        // one.
        for (QLineEdit* edit : form->findChildren<QLineEdit*>())
            edit->setText("0");
        for (const auto& [name, text] : c.edits)
            form->findChild<QLineEdit*>(name)->setText(text);
        EXPECT_EQ(form->IsCellPlausible(c.code, c.radius, c.length), c.plausible);
    }
}

TEST_F(LoadChartGridsTest, UnreachableCellsAreGreyedOnceBothHeadingsAreFilled)
{
    ASSERT_NO_FATAL_FAILURE(ShowChart({10, 20}, {8, 9, 15}, {{5, 4, 3}, {6, 5, 4}}));
    // A pivot of 1 makes the greying follow the same rule as code 0 in the plausibility test.
    form->PivotOffset = 1;
    form->resize(790, 617);
    ASSERT_NO_FATAL_FAILURE(ShowWindow());
    TStringGrid* loads = form->sgLoadTable;
    TStringGrid* pressures = form->sgPressureTable;
    const int grey = QColorToColor(loads->palette().button().color());
    const int white = QColorToColor(loads->palette().base().color());
    const int yellow = 0x00FFFF;
    // If the two palette colours were equal, the colour checks below could not tell greyed cells
    // from plain ones.
    ASSERT_NE(grey, white);
    // The colour a little inside a cell's top left corner, clear of its text.
    const auto colourOf = [](TStringGrid* grid, int col, int row) {
        const QImage image = grid->viewport()->grab().toImage();
        const QRect cell = grid->visualRect(grid->model()->index(row, col));
        // One pixel inside the top left corner misses the grid line and the text, which sits away
        // from the corner.
        return PixelColor(image, cell.left() + 1, cell.top() + 1);
    };
    struct Cell {
        int col, row;
        int loadColour;
    };
    // Boom 10 with the pivot 1 reaches radius 8 only; boom 20 reaches all three.
    const Cell cells[] = {{1, 1, white}, {1, 2, grey}, {1, 3, grey}, {2, 3, white}, {0, 2, yellow}};
    // With pivot 1, boom 10 against radius 8 gives 100 > 81, so the cell is white; against radius
    // 9 it gives 100 = 100, so it is grey. Boom 20 against radius 15 gives 400 > 256, so it is
    // white.
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << "cell " << c.col << "," << c.row);
        EXPECT_EQ(colourOf(loads, c.col, c.row), c.loadColour);
        // The pressure grid's cells are checked like the load grid's; its radius column is not
        // checked.
        if (c.col > 0) {
            EXPECT_EQ(colourOf(pressures, c.col, c.row), c.loadColour);
        }
    }
    EXPECT_EQ(colourOf(form->sgBoomLength, 1, 0), yellow);

    // No boom type chosen: the load grid tests as a main boom, the pressure grid greys nothing.
    form->cbBoomType->setCurrentIndex(-1);
    loads->viewport()->repaint();
    pressures->viewport()->repaint();
    EXPECT_EQ(colourOf(loads, 1, 2), grey);
    EXPECT_EQ(colourOf(pressures, 1, 2), white);

    // A cell under an empty radius is drawn as usual.
    form->cbBoomType->setCurrentIndex(form->cbBoomType->findText("0"));
    // The radius of row 3 is emptied, so only the missing heading makes this cell white; with
    // radius 15 it was grey.
    loads->SetCells(0, 3, "");
    loads->viewport()->repaint();
    EXPECT_EQ(colourOf(loads, 1, 3), white);
}

TEST_F(LoadChartGridsTest, RisingLoadsAreReportedLineByLine)
{
    // Column 20: 10, 12, 8 rises at radius 4. Column 25: empty, 5 (not compared), then 7 rises.
    ASSERT_NO_FATAL_FAILURE(ShowChart({20, 25}, {3, 4, 5}, {{10, 12, 8}, {0, 5, 7}}));
    form->btnCheckClick();
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown.first().kind, MessageKind::Information);
    // Each line names the column's length and the row's radius, then the higher load and the load
    // above it, all with one decimal, and ends with a line break; a column's empty cell starts no
    // comparison.
    EXPECT_EQ(prompt.lastText(), "Length: 20.0     Radius: 4.0      12.0 > 10.0\n"
                                 "Length: 25.0     Radius: 5.0      7.0 > 5.0\n");
    // Running the check does not mark the chart as changed.
    EXPECT_FALSE(form->Modified);

    // Falling loads only: nothing is shown.
    prompt.shown.clear();
    ASSERT_NO_FATAL_FAILURE(ShowChart({20}, {3, 4, 5}, {{10, 8, 8}}));
    form->btnCheckClick();
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(LoadChartGridsTest, TypingIntoTheSpareColumnAndRowGrowsTheGrids)
{
    ASSERT_NO_FATAL_FAILURE(ShowChart({}, {}));
    // An empty chart still has two columns in every grid: the heading column and one spare column.
    ASSERT_EQ(ColCounts(), (QList<int>{2, 2, 2, 2}));
    ASSERT_NO_FATAL_FAILURE(ShowWindow());

    // A boom length: the first keystroke adds the next spare column; the copies follow each key.
    Click(form->sgBoomLength, 1, 0);
    QTest::keyClick(form->sgBoomLength, Qt::Key_F2);
    QLineEdit* editor = Editor(form->sgBoomLength);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "3");
    // Only the boom-length grid grows. The other three grids get the typed length in row 0 of the
    // same column.
    EXPECT_EQ(ColCounts(), (QList<int>{3, 2, 2, 2}));
    for (TStringGrid* grid : {form->sgLoadTable, form->sgPressureTable, form->sgTelescop})
        EXPECT_EQ(grid->Cells(1, 0), "3");
    QTest::keyClicks(editor, "0");
    // The second key fills the same column and adds nothing more, since the spare column already
    // exists.
    EXPECT_EQ(ColCounts(), (QList<int>{3, 2, 2, 2}));
    for (TStringGrid* grid : {form->sgLoadTable, form->sgPressureTable, form->sgTelescop})
        EXPECT_EQ(grid->Cells(1, 0), "30");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(form->Modified);

    // A radius into the spare row: a row more in the load and the pressure grid.
    ASSERT_EQ(form->sgLoadTable->RowCount(), 2);
    Click(form->sgLoadTable, 0, 1);
    QTest::keyClick(form->sgLoadTable, Qt::Key_F2);
    ASSERT_NE(Editor(form->sgLoadTable), nullptr);
    QTest::keyClicks(Editor(form->sgLoadTable), "12");
    EXPECT_EQ(form->sgLoadTable->RowCount(), 3);
    // The pressure grid has no spare row. It takes the radius into its existing row 1 and keeps
    // two rows, while the load grid adds a new spare row.
    EXPECT_EQ(form->sgPressureTable->RowCount(), 2);
    EXPECT_EQ(form->sgPressureTable->Cells(0, 1), "12");
    QTest::keyClick(Editor(form->sgLoadTable), Qt::Key_Return);

    // A load typed into the spare row, or a cell emptied, shapes nothing.
    Click(form->sgLoadTable, 1, 2);
    // A digit typed on a cell that is not being edited opens the editor with that digit; Backspace
    // then leaves the cell empty.
    QTest::keyClick(form->sgLoadTable, '5');
    ASSERT_NE(Editor(form->sgLoadTable), nullptr);
    QTest::keyClick(Editor(form->sgLoadTable), Qt::Key_Backspace);
    QTest::keyClick(Editor(form->sgLoadTable), Qt::Key_Return);
    EXPECT_EQ(form->sgLoadTable->RowCount(), 3);
    EXPECT_EQ(form->sgPressureTable->RowCount(), 2);
    EXPECT_EQ(ColCounts(), (QList<int>{3, 2, 2, 2}));
}

TEST_F(LoadChartGridsTest, NumberCellsTakeNumberKeysOnlyAndEveryKeyMarksTheChart)
{
    ASSERT_NO_FATAL_FAILURE(ShowChart({20}, {3}, {{10}}));
    ASSERT_NO_FATAL_FAILURE(ShowWindow());
    Click(form->sgLoadTable, 1, 1);
    QTest::keyClick(form->sgLoadTable, 'x'); // dropped, yet a change to the chart
    EXPECT_EQ(Editor(form->sgLoadTable), nullptr);
    EXPECT_TRUE(form->Modified);

    // The digit starts the editor and replaces the old "10"; "a" and "-" are then dropped, leaving
    // "71".
    QTest::keyClick(form->sgLoadTable, '7');
    ASSERT_NE(Editor(form->sgLoadTable), nullptr);
    QTest::keyClicks(Editor(form->sgLoadTable), "a-1");
    EXPECT_EQ(form->sgLoadTable->Cells(1, 1), "71");

    // The telescope grid takes any text.
    form->Modified = false;
    // Telescope row 3 of column 1 is empty, since "1;10;;;;;" fills only rows 1 and 2.
    Click(form->sgTelescop, 1, 3);
    QTest::keyClicks(form->sgTelescop, "x");
    ASSERT_NE(Editor(form->sgTelescop), nullptr);
    QTest::keyClicks(Editor(form->sgTelescop), "-y");
    EXPECT_EQ(form->sgTelescop->Cells(1, 3), "x-y");
    EXPECT_TRUE(form->Modified);
}

// States are stored joined by ";": one inside a state would shift every later state on reload.
TEST_F(LoadChartGridsTest, TelescopeCellsRefuseTheStateSeparatorTypedOrPasted)
{
    ASSERT_NO_FATAL_FAILURE(ShowChart({20}, {3}, {{10}}));
    ASSERT_NO_FATAL_FAILURE(ShowWindow());
    Click(form->sgTelescop, 1, 3);
    const int beeps = BeepCount();
    ASSERT_NO_FATAL_FAILURE(TypeKey('4'));
    QLineEdit* editor = Editor(form->sgTelescop);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    // The ";" is dropped with one beep, and the digits on either side of it are kept.
    ASSERT_NO_FATAL_FAILURE(TypeText("6;92"));
    EXPECT_EQ(form->sgTelescop->Cells(1, 3), "4692");
    EXPECT_EQ(BeepCount(), beeps + 1);

    QApplication::clipboard()->setText("46;92");
    ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_A, Qt::ControlModifier));
    ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_V, Qt::ControlModifier));
    // A pasted text that contains ";" is refused as a whole, with one beep, so the selected "4692"
    // stays.
    EXPECT_EQ(editor->text(), "4692");
    EXPECT_EQ(form->sgTelescop->Cells(1, 3), "4692");
    EXPECT_EQ(BeepCount(), beeps + 2);
    QApplication::clipboard()->setText("50 %");
    ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_End));
    ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_V, Qt::ControlModifier));
    // A paste without ";" goes in at the cursor, after the existing text.
    EXPECT_EQ(form->sgTelescop->Cells(1, 3), "4692" "50 %");
    ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_Return));

    // Saved and read back, every state stays in its row.
    ASSERT_TRUE(form->SaveChart(*main->Database));
    ASSERT_TRUE(form->LoadChart(form->lbID->text().toInt()));
    // Rows 1 to 4 of column 1: the two loaded states, the edited state, and row 4, which is still
    // empty, so no state has moved.
    EXPECT_EQ(ColumnTexts(form->sgTelescop, 1).mid(1, 4), (QStringList{"1", "10", "469250 %", ""}));
}

// Leaving a grid locks it until a double click; a key typed into it then is refused aloud.
TEST_F(LoadChartGridsTest, KeysTypedIntoALockedGridAreRefusedWithASound)
{
    ASSERT_NO_FATAL_FAILURE(ShowChart({20}, {3}, {{10}}));
    ASSERT_NO_FATAL_FAILURE(ShowWindow());
    for (TStringGrid* grid : {form->sgBoomLength, form->sgLoadTable, form->sgPressureTable, form->sgTelescop}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        // The boom-length grid has only row 0, so it is clicked there; the other grids are clicked
        // in row 1.
        Click(grid, 1, grid == form->sgBoomLength ? 0 : 1);
        form->tbSave->setFocus(); // leaving it locks it
        ASSERT_FALSE(grid->Editing());
        const QString before = grid->Cells(1, grid == form->sgBoomLength ? 0 : 1);
        // Focus comes back without a mouse click, so only the keys below reach the grid.
        ASSERT_NO_FATAL_FAILURE(GiveFocus(grid, Qt::OtherFocusReason));
        const int beeps = BeepCount();
        ASSERT_NO_FATAL_FAILURE(TypeKey('5'));
        ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_Backspace));
        // The digit and Backspace cost one beep each, and the cell keeps its text.
        EXPECT_EQ(BeepCount(), beeps + 2);
        EXPECT_EQ(grid->Cells(1, grid == form->sgBoomLength ? 0 : 1), before);
        ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_Right)); // moving is no typing
        EXPECT_EQ(BeepCount(), beeps + 2);
    }
    // Unlocked, the same key is taken without a sound.
    const QModelIndex cell = form->sgLoadTable->model()->index(1, 1);
    // A double click on the cell unlocks the load grid for typing.
    QTest::mouseDClick(form->sgLoadTable->viewport(), Qt::LeftButton, {}, form->sgLoadTable->visualRect(cell).center());
    const int beeps = BeepCount();
    ASSERT_NO_FATAL_FAILURE(TypeText("5"));
    EXPECT_EQ(BeepCount(), beeps);
    EXPECT_EQ(form->sgLoadTable->Cells(1, 1).right(1), "5");
}

TEST_F(LoadChartGridsTest, TheGridsFollowTheCellTheUserMovesTo)
{
    ASSERT_NO_FATAL_FAILURE(ShowChart({10, 20, 30}, {3, 4, 5}, {{5, 4, 3}, {6, 5, 4}, {7, 6, 5}}));
    ASSERT_NO_FATAL_FAILURE(ShowWindow());
    const auto at = [](const TStringGrid* grid) { return QPoint(grid->Col(), grid->Row()); };
    // The telescope selection is sorted by row, so it can be compared with a list in row order.
    const auto telescopeSelection = [this] {
        QList<QPoint> cells;
        for (const QModelIndex& index : form->sgTelescop->selectionModel()->selectedIndexes())
            cells << QPoint(index.column(), index.row());
        std::sort(cells.begin(), cells.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
        return cells;
    };
    // A choice in column 2 selects rows 1 to 7 of telescope column 2.
    const QList<QPoint> statesOf2 = {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}};

    Click(form->sgLoadTable, 2, 3);
    // A load cell moves the pressure grid to the same cell, the boom-length grid to row 0 of its
    // column, and the telescope grid to row 1 of that column with its states selected.
    EXPECT_EQ(at(form->sgPressureTable), QPoint(2, 3));
    EXPECT_EQ(at(form->sgBoomLength), QPoint(2, 0));
    EXPECT_EQ(at(form->sgTelescop), QPoint(2, 1));
    EXPECT_EQ(telescopeSelection(), statesOf2);

    // From the boom lengths or the telescope states, the data grids go to their first row.
    Click(form->sgBoomLength, 3, 0);
    EXPECT_EQ(at(form->sgLoadTable), QPoint(3, 1));
    EXPECT_EQ(at(form->sgPressureTable), QPoint(3, 1));
    Click(form->sgTelescop, 1, 8);
    EXPECT_EQ(at(form->sgLoadTable), QPoint(1, 1));
    EXPECT_EQ(at(form->sgBoomLength), QPoint(1, 0));
    EXPECT_EQ(at(form->sgTelescop), QPoint(1, 8)); // the grid moved in keeps its own cell

    Click(form->sgPressureTable, 2, 2);
    EXPECT_EQ(at(form->sgLoadTable), QPoint(2, 2));
    // Coming from the pressure grid, the load grid takes the same cell and the telescope grid
    // selects that column's states again.
    EXPECT_EQ(telescopeSelection(), statesOf2);

    // A selection set by code, with no grid focused, moves nothing else.
    form->tbSave->setFocus();
    form->sgLoadTable->SelectCell(3, 3);
    EXPECT_EQ(at(form->sgPressureTable), QPoint(2, 2));
}

TEST_F(LoadChartGridsTest, LeavingAGridLocksItsCellsUntilADoubleClick)
{
    ASSERT_NO_FATAL_FAILURE(ShowChart({10}, {3}, {{5}}));
    ASSERT_NO_FATAL_FAILURE(ShowWindow());
    Click(form->sgLoadTable, 1, 1);
    ASSERT_TRUE(form->sgLoadTable->Editing());
    // Clicking into another grid locks the grid that was left and lets the clicked grid edit.
    Click(form->sgPressureTable, 1, 1);
    EXPECT_FALSE(form->sgLoadTable->Editing());
    EXPECT_TRUE(form->sgPressureTable->Editing());

    const QModelIndex cell = form->sgLoadTable->model()->index(1, 1);
    QTest::mouseDClick(form->sgLoadTable->viewport(), Qt::LeftButton, {},
                       form->sgLoadTable->visualRect(cell).center());
    EXPECT_TRUE(form->sgLoadTable->Editing());

    // A chart loaded afterwards gives every grid the boom-length grid's state.
    Click(form->sgBoomLength, 1, 0);
    Click(form->sgLoadTable, 1, 1);
    ASSERT_FALSE(form->sgBoomLength->Editing());
    ASSERT_NO_FATAL_FAILURE(ShowChart({10}, {3}, {{5}}));
    for (TStringGrid* grid : {form->sgLoadTable, form->sgPressureTable, form->sgTelescop})
        EXPECT_FALSE(grid->Editing()) << grid->objectName().toStdString();
}

TEST_F(LoadChartGridsTest, ColumnsAreInsertedAndDeletedInAllFourGrids)
{
    ASSERT_NO_FATAL_FAILURE(ShowChart({10, 20, 30}, {3, 4}, {{5, 4}, {6, 5}, {7, 6}}));
    // Three lengths give the boom-length grid five columns (heading, three lengths, spare) and the
    // other grids four each.
    ASSERT_EQ(ColCounts(), (QList<int>{5, 4, 4, 4}));

    form->sgBoomLength->SetCol(2);
    // Deleting column 2, the 20 m length, removes it from all four grids.
    form->Spaltelschen1Click();
    EXPECT_EQ(ColCounts(), (QList<int>{4, 3, 3, 3}));
    EXPECT_EQ(RowTexts(form->sgBoomLength, 0), (QStringList{"", "10.0", "30.0", ""}));
    EXPECT_EQ(ColumnTexts(form->sgLoadTable, 2), (QStringList{"30.0", "7.0", "6.0", ""}));
    // The pressures 131 and 132 were written for column 3 (100 + 30 + row), so they show that the
    // column moved rather than being written again.
    EXPECT_EQ(ColumnTexts(form->sgPressureTable, 2), (QStringList{"30.0", "131.0", "132.0"}));
    EXPECT_EQ(form->sgTelescop->Cells(2, 1), "3");
    EXPECT_EQ(form->sgTelescop->Cells(2, 9), "T3");
    EXPECT_TRUE(form->Modified);

    form->Modified = false;
    form->sgBoomLength->SetCol(1);
    // Inserting at column 1 adds an empty column there in every grid and shifts the rest right.
    form->popSpalteeinfuegenClick();
    EXPECT_EQ(ColCounts(), (QList<int>{5, 4, 4, 4}));
    EXPECT_EQ(RowTexts(form->sgBoomLength, 0), (QStringList{"", "", "10.0", "30.0", ""}));
    EXPECT_EQ(ColumnTexts(form->sgLoadTable, 1), (QStringList{"", "", "", ""}));
    EXPECT_EQ(ColumnTexts(form->sgLoadTable, 2), (QStringList{"10.0", "5.0", "4.0", ""}));
    EXPECT_EQ(ColumnTexts(form->sgPressureTable, 3), (QStringList{"30.0", "131.0", "132.0"}));
    // The telescope grid has ten rows, and the inserted column is empty in all of them.
    EXPECT_EQ(ColumnTexts(form->sgTelescop, 1), QStringList(10, ""));
    EXPECT_EQ(form->sgTelescop->Cells(3, 2), "30");
    EXPECT_EQ(form->sgLoadTable->Cells(0, 1), "3.0"); // the radii stay
    EXPECT_TRUE(form->Modified);

    // The spare column is refused with a beep: the other grids keep their last column.
    form->Modified = false;
    // Column 4 is the boom-length grid's spare column, the last of its five.
    form->sgBoomLength->SetCol(4);
    const int beeps = BeepCount();
    form->Spaltelschen1Click();
    EXPECT_EQ(BeepCount(), beeps + 1);
    EXPECT_EQ(ColCounts(), (QList<int>{5, 4, 4, 4}));
    EXPECT_EQ(form->sgLoadTable->Cells(3, 1), "7.0");
    EXPECT_FALSE(form->Modified);
}

TEST_F(LoadChartGridsTest, RowsAreInsertedInTheLoadAndPressureGrids)
{
    ASSERT_NO_FATAL_FAILURE(ShowChart({10, 20}, {3, 4}, {{5, 4}, {6, 5}}));
    // Four rows: the heading, two radii and the spare row.
    ASSERT_EQ(form->sgLoadTable->RowCount(), 4);
    form->sgLoadTable->SetRow(1);
    form->Zeileeinfgem1Click();
    EXPECT_EQ(form->sgLoadTable->RowCount(), 5);
    EXPECT_EQ(form->sgPressureTable->RowCount(), 4);
    // An empty row goes in above row 1 in the load grid and in the pressure grid, but not in the
    // telescope grid, which keeps its ten rows and its states.
    EXPECT_EQ(ColumnTexts(form->sgLoadTable, 0), (QStringList{"", "", "3.0", "4.0", ""}));
    EXPECT_EQ(ColumnTexts(form->sgLoadTable, 2), (QStringList{"20.0", "", "6.0", "5.0", ""}));
    EXPECT_EQ(ColumnTexts(form->sgPressureTable, 1), (QStringList{"10.0", "", "111.0", "112.0"}));
    EXPECT_EQ(form->sgTelescop->RowCount(), 10);
    EXPECT_EQ(form->sgTelescop->Cells(1, 1), "1");
    EXPECT_TRUE(form->Modified);

    // On the heading row: a beep and nothing else.
    form->Modified = false;
    // Row 0 is the heading row, so no row may be inserted there.
    form->sgLoadTable->setCurrentIndex(form->sgLoadTable->model()->index(0, 1));
    const int beeps = BeepCount();
    form->Zeileeinfgem1Click();
    EXPECT_EQ(BeepCount(), beeps + 1);
    EXPECT_EQ(form->sgLoadTable->RowCount(), 5);
    EXPECT_FALSE(form->Modified);
}

TEST_F(LoadChartGridsTest, ClearGridsEmptiesEveryCellAndKeepsTheShape)
{
    ASSERT_NO_FATAL_FAILURE(ShowChart({10, 20}, {3, 4}, {{5, 4}, {6, 5}}));
    const QList<int> counts = ColCounts();
    form->ClearGrids();
    // Clearing keeps every grid's size and empties all cells, headings included.
    EXPECT_EQ(ColCounts(), counts);
    EXPECT_EQ(form->sgLoadTable->RowCount(), 4);
    for (TStringGrid* grid : {form->sgBoomLength, form->sgLoadTable, form->sgPressureTable, form->sgTelescop})
        for (int c = 0; c < grid->ColCount(); ++c)
            EXPECT_EQ(ColumnTexts(grid, c).join(""), "") << grid->objectName().toStdString() << " column " << c;
}

TEST_F(LoadChartGridsTest, LoadAndPressureGridsShareTheFreeHeight)
{
    ASSERT_NO_FATAL_FAILURE(ShowChart({10}, {3}));
    for (const QSize size : {QSize(790, 617), QSize(790, 900), QSize(900, 701)}) {
        form->resize(size);
        form->show();
        QApplication::processEvents();
        const int load = form->sgLoadTable->height();
        const int pressure = form->sgPressureTable->height();
        // This holds when both heights are equal or the pressure grid is one pixel taller, which
        // is how an odd height is split: 300 and 301 give 601 / 2 = 300.
        EXPECT_EQ(load, (load + pressure) / 2) << size.height();
        EXPECT_GT(load, 0);
        // The load grid ends above the point where the pressure grid starts, so the two do not
        // overlap.
        EXPECT_LT(form->sgLoadTable->geometry().bottom(), form->sgPressureTable->geometry().top());
    }
}

// With PELVANO_SCREENSHOTS set to a folder, the editor on a chart of a 50 t truck crane and its
// rising-load report are saved there as loadchart-grids-en.png, loadchart-grids-de.png and
// loadchart-check-en.png, loadchart-check-de.png.
TEST_F(LoadChartGridsTest, RealSizedChartInBothLanguages)
{
    QList<double> lengths, radii;
    QList<QList<double>> loads;
    // Twelve lengths, from 10.4 to 10.4 + 3.6 × 11 = 50.0.
    for (int c = 0; c < 12; ++c)
        lengths << 10.4 + 3.6 * c;
    // The radii run from 3 to 10 in steps of 0.5 and then to 40 in steps of 1, 45 rows in all; 0.5
    // steps add up exactly in binary, so 10 and 40 are reached exactly.
    for (double r = 3; r <= 40; r += r < 10 ? 0.5 : 1)
        radii << r;
    for (double length : lengths) {
        QList<double> column;
        for (double radius : radii) {
            // Within reach a capacity falling with the radius, none beyond.
            const bool reaches = length * length > (radius + 1.25) * (radius + 1.25);
            // The reach rule is code 0's rule with the pivot 1.25 set below. For example, length
            // 10.4 at radius 3: 108.16 > 18.06, and 2400 / (3 × 5.04) = 158.7, which rounds to 159
            // and gives 15.9 t.
            column << (reaches ? std::min(50.0, std::round(2400.0 / (radius * (4 + length / 10))) / 10) : 0);
        }
        loads << column;
    }
    // Column index 3 is length 10.4 + 10.8 = 21.2 and radius index 10 is 8.0, so the raised load
    // sits in grid column 4, row 11, just below row 10.
    loads[3][10] = loads[3][9] + 0.8; // a misprint the check finds
    const QString folder = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        (german ? main->btnGerman : main->btnEnglish)->click();
        ASSERT_NO_FATAL_FAILURE(ShowChart(lengths, radii, loads));
        // The pivot matches the 1.25 used to build the loads, so the greyed cells are exactly the
        // zero-load cells.
        form->PivotOffset = 1.25;
        form->lblTablePos->setText("3");
        form->lblTableMax->setText("7");
        form->cbOutriggerbase->setCurrentIndex(0);
        form->resize(980, 720);
        ASSERT_NO_FATAL_FAILURE(ShowWindow());
        // Clicking far down the grid scrolls it, so the picture shows a middle part of the chart.
        Click(form->sgLoadTable, 4, 30);
        QApplication::processEvents();
        const QImage editor = form->grab().toImage();
        const int grey = QColorToColor(form->palette().button().color());
        // The short booms' cells at these radii are beyond reach.
        EXPECT_GT(PaintedCount(form->sgLoadTable->viewport()->grab().toImage(), grey), 1000);

        prompt.shown.clear();
        form->btnCheckClick();
        ASSERT_EQ(prompt.shown.size(), 1);
        // The expected loads are taken from the grid's own cells, so they carry the same number
        // form as the check's message.
        EXPECT_EQ(prompt.lastText(), "Length: 21.2     Radius: 8.0      " +
                                         form->sgLoadTable->Cells(4, 11) + " > " + form->sgLoadTable->Cells(4, 10) +
                                         "\n");
        if (!folder.isEmpty()) {
            const QString language = german ? "de" : "en";
            editor.save(QDir(folder).filePath("loadchart-grids-" + language + ".png"));
            TFormMessageBox box;
            // The box is filled with the check's own text, so the saved picture shows the report
            // that was asserted.
            box.Prepare(MessageKind::Information, prompt.lastText());
            box.show();
            QApplication::processEvents();
            box.grab().save(QDir(folder).filePath("loadchart-check-" + language + ".png"));
        }
        // Hidden so that the next pass shows and activates the window again.
        form->hide();
    }
}

} // namespace
