/*
 * Tests TStringGrid, a table view that stores cell text by column and row apart from its shown
 * counts, so text set beyond ColCount survives shrinking and growing. The tests drive the grid
 * through its public setters, through the model it exposes, and through synthetic keys and mouse
 * events. Spies watch its SetEditText, Exit and CellSelected signals. Cells and SetCells take the
 * column first, while the model's index takes the row first. Key and mouse tests need editing on
 * and the grid shown, focused and on a cell, which Prepare sets up in that order.
 */
#include "controls/tstringgrid.h"

#include "app/keypressfilter.h"

#include "support/image_probe.h"
#include "support/locale_guard.h"

#include <QApplication>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The text the view shows at (col, row), read through the model as other code does.
QString Shown(const TStringGrid& grid, int col, int row)
{
    const QModelIndex index = grid.model()->index(row, col);
    return index.isValid() ? index.data().toString() : QStringLiteral("<none>");
}

// The open cell editor is the index widget of the current cell. Null means no editor is open,
// which several tests assert; the cast also gives null for a widget that is not a QLineEdit.
QLineEdit* Editor(TStringGrid& grid) { return qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex())); }

// Return hands the editor's text to the cell once the event loop turns.
void Commit(QLineEdit* editor)
{
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// A shown, focused grid with editing on and the current cell at (col, row).
void Prepare(TStringGrid& grid, int col, int row)
{
    // SetRow runs before SetCol. On a grid with no current cell, setting one coordinate puts the
    // other on the first cell below the headings, as CurrentCellMovesClampsAndStaysValid shows,
    // and the second call then moves it to the wanted place.
    grid.SetEditing(true);
    grid.show();
    grid.setFocus();
    grid.SetRow(row);
    grid.SetCol(col);
}

TEST(TStringGrid, CellsBeyondTheCountsSurviveShrinkAndGrow)
{
    TStringGrid grid;
    grid.SetColCount(5);
    grid.SetRowCount(4);
    grid.SetCells(4, 3, "12,5");
    grid.SetCells(7, 1, "far"); // beyond the counts from the start
    EXPECT_EQ(grid.Cells(7, 1), "far");
    EXPECT_EQ(grid.Cells(2, 2), "");
    EXPECT_EQ(Shown(grid, 4, 3), "12,5");

    grid.SetColCount(2);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.model()->columnCount(), 2);
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(Shown(grid, 4, 3), "<none>");
    EXPECT_EQ(grid.Cells(4, 3), "12,5");

    // Growing to 8 columns brings (7, 1), which was set while only 5 columns existed, into the
    // model for the first time.
    grid.SetColCount(8);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.model()->columnCount(), 8);
    EXPECT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(Shown(grid, 4, 3), "12,5");
    EXPECT_EQ(Shown(grid, 7, 1), "far");
    EXPECT_EQ(Shown(grid, 1, 7), "<none>"); // column first, not row first
}

TEST(TStringGrid, ClearCellsDropsAlsoThoseBeyondTheCounts)
{
    TStringGrid grid;
    grid.SetCells(1, 1, "3");
    grid.SetCells(9, 9, "far");
    // ClearCells also wipes text stored outside the counts: (9, 9) was set on a 5 x 5 grid and
    // stays empty after the grid grows to 10 x 10.
    grid.ClearCells();
    grid.SetColCount(10);
    grid.SetRowCount(10);
    EXPECT_EQ(grid.Cells(1, 1), "");
    EXPECT_EQ(grid.Cells(9, 9), "");
    EXPECT_EQ(Shown(grid, 9, 9), "");
}

TEST(TStringGrid, SetCellsSendsNoEditNotification)
{
    TStringGrid grid;
    grid.SetEditing(true);
    // The spy records each emission with its arguments. None may arrive here, even with editing on
    // and for a value set and emptied again, unlike typing into the editor in the next test.
    QSignalSpy edits(&grid, &TStringGrid::SetEditText);
    grid.SetCells(2, 3, "7");
    grid.SetCells(2, 3, "");
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(grid.Cells(2, 3), "");
}

TEST(TStringGrid, EachKeystrokeIsStoredAndNotifiedAtOnce)
{
    TStringGrid grid;
    grid.SetCells(2, 3, "old");
    Prepare(grid, 2, 3);
    QSignalSpy edits(&grid, &TStringGrid::SetEditText);
    QStringList seen; // the cell as the notification finds it
    // The lambda runs during each emission, so seen holds the stored value at that moment. Its
    // equality with typed below proves that the cell is written before the signal goes out.
    QObject::connect(&grid, &TStringGrid::SetEditText, [&] { seen << grid.Cells(2, 3); });

    QTest::keyClick(&grid, '1'); // a typed key opens the editor with that key
    QLineEdit* editor = Editor(grid);
    ASSERT_NE(editor, nullptr);
    // Each of the three keys and the Backspace changes the text once, giving four more emissions
    // after "1": "12", "12,", "12,5" and back to "12,".
    QTest::keyClicks(editor, "2,5");
    QTest::keyClick(editor, Qt::Key_Backspace);
    const QStringList typed = {"1", "12", "12,", "12,5", "12,"};
    ASSERT_EQ(edits.count(), typed.size());
    for (int i = 0; i < typed.size(); ++i)
        EXPECT_EQ(edits.at(i), (QList<QVariant>{2, 3, typed[i]})) << i;
    EXPECT_EQ(seen, typed);
    EXPECT_EQ(editor->text(), "12,"); // the live store does not disturb the editor
    EXPECT_EQ(editor->cursorPosition(), 3);

    Commit(editor); // the commit itself is no further edit
    EXPECT_EQ(edits.count(), typed.size());
    EXPECT_EQ(grid.Cells(2, 3), "12,");
    EXPECT_EQ(grid.Cells(3, 2), "");

    // Opened and closed again without a change: no edit.
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_NE(Editor(grid), nullptr);
    Commit(Editor(grid));
    EXPECT_EQ(edits.count(), typed.size());
}

// One row of the trigger table: whether editing is on, which way of opening the editor is tried,
// and whether an editor must result.
struct TriggerCase {
    bool editing;
    const char* trigger;
    bool opens;
};

class TStringGridTrigger : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TStringGridTrigger, OpensTheEditorOnlyWhenEditing)
{
    const TriggerCase& c = GetParam();
    TStringGrid grid;
    Prepare(grid, 2, 2);
    // Prepare always switches editing on. This call then sets the case's state on a grid that is
    // already shown and on its cell, so the editing flag is the only thing that differs between
    // cases.
    grid.SetEditing(c.editing);
    // Any trigger other than "key" and "F2" takes the mouse branch.
    const QString trigger = c.trigger;
    if (trigger == "key") {
        QTest::keyClick(&grid, '5');
    } else if (trigger == "F2") {
        QTest::keyClick(&grid, Qt::Key_F2);
    } else {
        // A widget gets a double click after a click and a second press.
        const QPoint cell = grid.visualRect(grid.currentIndex()).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        // mouseDClick sends only the double-click event. The click and press before it and the
        // release after it complete the sequence a real double click delivers.
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    }
    EXPECT_EQ(Editor(grid) != nullptr, c.opens);
}

// Each of the three triggers is tried with editing on, where the editor opens, and with editing
// off, where none may open.
INSTANTIATE_TEST_SUITE_P(Table, TStringGridTrigger,
                         ::testing::Values(TriggerCase{true, "key", true}, TriggerCase{true, "F2", true},
                                           TriggerCase{true, "double click", true},
                                           TriggerCase{false, "key", false}, TriggerCase{false, "F2", false},
                                           TriggerCase{false, "double click", false}));

TEST(TStringGrid, EditingOffKeepsWhatTheOpenEditorHolds)
{
    TStringGrid grid;
    Prepare(grid, 1, 1);
    QTest::keyClick(&grid, '8');
    ASSERT_NE(Editor(grid), nullptr);
    // Turning editing off while the editor holds "8" closes the editor and keeps its text in the
    // cell. processEvents lets the close finish before the checks.
    grid.SetEditing(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor(grid), nullptr);
    EXPECT_EQ(grid.Cells(1, 1), "8");
}

TEST(TStringGrid, FixedCellsAreHeadingsAndNotEdited)
{
    TStringGrid grid;
    // Column 0 is fixed on a new grid, so (0, 2) is a heading. Its text is set before Prepare
    // opens editing.
    grid.SetCells(0, 2, "10,0 m");
    Prepare(grid, 2, 2);
    const QAbstractItemModel* model = grid.model();
    // The model index (2, 0) is row 2, column 0, the heading set above. (0, 2) lies in fixed row
    // 0, and (1, 1) is the first ordinary cell.
    EXPECT_FALSE(model->flags(model->index(2, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);
    // Headings are filled with the palette's button brush. Ordinary cells give no background, so
    // the view's default shows.
    EXPECT_EQ(model->index(2, 0).data(Qt::BackgroundRole).value<QBrush>(), QApplication::palette().button());
    EXPECT_FALSE(model->index(2, 2).data(Qt::BackgroundRole).isValid());

    // Typed on, the heading neither opens an editor nor changes.
    grid.setCurrentIndex(model->index(2, 0));
    QTest::keyClick(&grid, '5');
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_EQ(Editor(grid), nullptr);
    // setData on a heading fails through the model as well, not only through the keys above.
    EXPECT_FALSE(grid.model()->setData(model->index(2, 0), "x"));
    EXPECT_EQ(grid.Cells(0, 2), "10,0 m");

    grid.SetEditing(false);
    // With editing off, no cell is editable, headings or not.
    EXPECT_FALSE(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);

    // Two fixed columns: the second is a heading too.
    grid.SetFixedCols(2);
    EXPECT_FALSE(model->flags(model->index(2, 1)) & Qt::ItemIsEditable);
}

TEST(TStringGrid, LooksLikeAPlainGrid)
{
    TStringGrid grid;
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_TRUE(grid.verticalHeader()->isHidden());
    EXPECT_TRUE(grid.showGrid());
    // The grid starts with columns 46 wide and rows 16 high. Changing the defaults resizes
    // existing columns and rows, and column 6, added later by growing to 7, takes the new width
    // too.
    EXPECT_EQ(grid.columnWidth(3), 46);
    EXPECT_EQ(grid.rowHeight(3), 16);
    grid.SetDefaultColWidth(60);
    grid.SetDefaultRowHeight(20);
    EXPECT_EQ(grid.columnWidth(3), 60);
    EXPECT_EQ(grid.rowHeight(3), 20);
    grid.SetColCount(7);
    EXPECT_EQ(grid.columnWidth(6), 60);
}

// fixed is applied to both columns and rows; expected is what both counts and both model counts
// end at after requesting requested.
struct CountCase {
    int fixed;
    int requested;
    int expected;
};

class TStringGridCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(TStringGridCount, ClampsAboveTheFixedOnes)
{
    const CountCase& c = GetParam();
    TStringGrid grid;
    grid.SetFixedCols(c.fixed);
    grid.SetFixedRows(c.fixed);
    grid.SetColCount(c.requested);
    grid.SetRowCount(c.requested);
    EXPECT_EQ(grid.ColCount(), c.expected);
    EXPECT_EQ(grid.RowCount(), c.expected);
    EXPECT_EQ(grid.model()->columnCount(), c.expected);
    EXPECT_EQ(grid.model()->rowCount(), c.expected);
}

// With 1 fixed, requests of 2 or more are kept, while 1, 0 and -4 become 2, leaving one body line
// after the heading. With none fixed, 0 becomes 1. With 3 fixed, 3 becomes 4.
INSTANTIATE_TEST_SUITE_P(Table, TStringGridCount,
                         ::testing::Values(CountCase{1, 7, 7}, CountCase{1, 2, 2}, CountCase{1, 1, 2},
                                           CountCase{1, 0, 2}, CountCase{1, -4, 2}, CountCase{0, 0, 1},
                                           CountCase{0, 1, 1}, CountCase{3, 3, 4}));

TEST(TStringGrid, MoreFixedColumnsThanCountsGrowTheGrid)
{
    TStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    // Fixed counts larger than the counts grow the grid so that one body column and one body row
    // remain. Three fixed columns on 2 give 4; two fixed rows on 2 give 3.
    grid.SetFixedCols(3);
    grid.SetFixedRows(2);
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.RowCount(), 3);
}

TEST(TStringGrid, CurrentCellMovesClampsAndStaysValid)
{
    TStringGrid grid; // 5 x 5
    // A fresh grid has no current cell, reported as -1 for both coordinates.
    EXPECT_EQ(grid.Col(), -1);
    EXPECT_EQ(grid.Row(), -1);
    grid.SetCol(3);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 1); // the first row below the headings
    grid.SetRow(4);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 4);
    // Requests out of range clamp: column 99 becomes the last column, 4, and row -2 becomes 0.
    // That reaches the heading row, which the keys in the Tab test never do.
    grid.SetCol(99);
    EXPECT_EQ(grid.Col(), 4);
    grid.SetRow(-2);
    EXPECT_EQ(grid.Row(), 0);

    grid.SetRow(4);
    // Shrinking the counts pulls the current cell inside: column 4 becomes 2 when 3 columns
    // remain, and row 4 becomes 1 when 2 rows remain.
    grid.SetColCount(3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 4);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 1);
}

TEST(TStringGrid, TabWalksTheCellsAndPassesOverHeadings)
{
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    Prepare(grid, 1, 1);
    // Editing is switched off after Prepare so that Tab and the arrows move the current cell
    // without involving an editor.
    grid.SetEditing(false);
    const auto at = [&grid] { return QPoint(grid.Col(), grid.Row()); };

    // On a 3 x 3 grid with one fixed column and row, Tab from (1, 1) goes to (2, 1) and then wraps
    // to (1, 2), skipping heading column 0. Backtab undoes the last step.
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(at(), QPoint(2, 1));
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(at(), QPoint(1, 2)); // not onto the heading at (0, 2)
    QTest::keyClick(&grid, Qt::Key_Backtab);
    EXPECT_EQ(at(), QPoint(2, 1));

    // The arrows and Home stop at the headings.
    grid.SetCol(1);
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(at(), QPoint(1, 1));
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(at(), QPoint(1, 1));
    grid.SetRow(2);
    grid.SetCol(2);
    // Home goes to the first body column of the row, 1, not to column 0.
    QTest::keyClick(&grid, Qt::Key_Home);
    EXPECT_EQ(at(), QPoint(1, 2));
}

TEST(TStringGrid, TabFromTheEditorStoresTheCellAndEditsTheNext)
{
    TStringGrid grid;
    // Column 4 is the last column of the default 5 x 5 grid, so Tab from its editor wraps to
    // column 1 of the next row.
    Prepare(grid, 4, 1);
    QSignalSpy edits(&grid, &TStringGrid::SetEditText);
    QTest::keyClick(&grid, '6');
    ASSERT_NE(Editor(grid), nullptr);
    // The single emission is the one the keystroke "6" made. Tab stores the cell and moves on
    // without another.
    QTest::keyClick(Editor(grid), Qt::Key_Tab);
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0), (QList<QVariant>{4, 1, QString("6")}));
    EXPECT_EQ(QPoint(grid.Col(), grid.Row()), QPoint(1, 2));
}

TEST(TStringGrid, NumberKeyFilterReadsTheCellsOfTheGrid)
{
    // The guard holds a German locale for the test's length, which makes the comma the decimal
    // separator the filter judges by.
    LocaleGuard german(GermanLocale());
    TStringGrid grid;
    grid.SetCells(2, 1, "1,5");
    Prepare(grid, 1, 2);
    // The filter is installed after Prepare and reads the current cell's stored text to judge each
    // key.
    InstallGridNumberKeyFilter(&grid, false);

    QTest::keyClick(&grid, 'a'); // dropped: no editor
    EXPECT_EQ(Editor(grid), nullptr);
    QTest::keyClick(&grid, '4');
    QLineEdit* editor = Editor(grid);
    ASSERT_NE(editor, nullptr);
    // Inside the editor the filter also drops the letter and the minus sign, so "4" followed by
    // "x-2" leaves "42".
    QTest::keyClicks(editor, "x-2");
    EXPECT_EQ(editor->text(), "42");
    Commit(editor);
    EXPECT_EQ(grid.Cells(1, 2), "42");

    // The cell at column 2, row 1 already holds a separator: a second one is dropped.
    grid.SetRow(1);
    grid.SetCol(2);
    QTest::keyClick(&grid, ',');
    EXPECT_EQ(Editor(grid), nullptr);
    EXPECT_EQ(grid.Cells(2, 1), "1,5");
}

} // namespace

TEST(TStringGrid, ExitIsLeavingForAnotherControlOfTheSameWindow)
{
    QWidget window;
    auto* grid = new TStringGrid(&window);
    auto* sibling = new QLineEdit(&window);
    sibling->move(0, 200);
    // other is a separate top-level window, used to move the focus out of the grid's window
    // altogether.
    QWidget other;
    auto* elsewhere = new QLineEdit(&other);
    window.show();
    window.activateWindow();
    // Focus changes only take effect in an active window, so the test waits for activation before
    // each step.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy exits(grid, &TStringGrid::Exit);

    Prepare(*grid, 1, 1);
    QTest::keyClick(grid, '4'); // into the cell editor: still inside the grid
    ASSERT_NE(Editor(*grid), nullptr);
    EXPECT_EQ(exits.count(), 0);

    // Another window taking the focus, as a message box does, is no leaving.
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    elsewhere->setFocus();
    EXPECT_EQ(exits.count(), 0);

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus returns to the grid first, so that the move to the sibling leaves the grid within the
    // same window and emits Exit once.
    grid->setFocus();
    sibling->setFocus();
    EXPECT_EQ(exits.count(), 1);
}

TEST(TStringGrid, OwnDrawingReplacesTheOrdinaryOneWhereItSaysSo)
{
    TStringGrid grid;
    grid.resize(200, 100);
    grid.SetCells(1, 1, "x");
    QList<QPoint> asked;
    // The callback is asked about each cell it paints. Returning true means it drew the cell, so
    // the ordinary drawing is replaced; returning false leaves the ordinary drawing.
    grid.SetDrawCell([&](QPainter& painter, int col, int row, const QRect& rect, bool) {
        asked << QPoint(col, row);
        if (col != 2 || row != 1)
            return false;
        painter.fillRect(rect, Qt::red);
        return true;
    });
    // grab renders the viewport into a pixmap, so the grid needs no show here.
    const QImage image = grid.viewport()->grab().toImage();
    // index(1, 2) is row 1, column 2, the one cell the callback fills itself.
    const QRect own = grid.visualRect(grid.model()->index(1, 2));
    const QRect ordinary = grid.visualRect(grid.model()->index(1, 1));
    EXPECT_EQ(PixelColor(image, own.center().x(), own.center().y()), 0x0000FF);
    EXPECT_NE(PixelColor(image, ordinary.left() + 1, ordinary.top() + 1), 0x0000FF);
    // (1, 1) reached the callback even though the callback declined it, so every painted cell is
    // offered before the ordinary drawing.
    EXPECT_TRUE(asked.contains(QPoint(1, 1)));
}

TEST(TStringGrid, SelectCellsMarksARunOfOneColumn)
{
    TStringGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(10);
    QSignalSpy moves(&grid, &TStringGrid::CellSelected);
    // SelectCells(2, 1, 7) marks seven cells of column 2 from row 1 on and makes (2, 1) current,
    // emitting CellSelected once with that cell.
    grid.SelectCells(2, 1, 7);
    EXPECT_EQ(QPoint(grid.Col(), grid.Row()), QPoint(2, 1));
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0), (QList<QVariant>{2, 1}));
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 7);
    // Outside the grid nothing moves.
    grid.SelectCell(4, 1);
    grid.SelectCell(1, 10);
    EXPECT_EQ(QPoint(grid.Col(), grid.Row()), QPoint(2, 1));
    EXPECT_EQ(moves.count(), 1);
}

namespace {

// The rows of the first cols columns, "a|b|c" each.
QStringList Columns(const TStringGrid& grid, int cols)
{
    // Reads through Cells rather than the model, so columns beyond ColCount are included: column 4
    // shows the cell stored outside the count.
    QStringList rows;
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < cols; ++col)
            cells << grid.Cells(col, row);
        rows << cells.join('|');
    }
    return rows;
}

} // namespace

TEST(TStringGrid, InsertAndDeleteAColumnMoveTheOthers)
{
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(2);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row)
            grid.SetCells(col, row, QString("%1%2").arg(QChar('a' + col)).arg(row));
    grid.SetCells(4, 0, "far"); // beyond the count, untouched by both

    // Inserting at 1 moves b and c right and leaves an empty column 1. "far" at column 4 stays
    // put, since only columns within the count move.
    grid.InsertColumn(1);
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(Columns(grid, 5), QStringList({"a0||b0|c0|far", "a1||b1|c1|"}));

    // Deleting column 0 pulls the others left. Column 3, now outside the count of 3, is left empty
    // rather than keeping c's old text.
    grid.DeleteColumn(0);
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(Columns(grid, 5), QStringList({"|b0|c0||far", "|b1|c1||"}));
    // The emptied last column stays empty when the grid grows again.
    grid.SetColCount(4);
    EXPECT_EQ(grid.Cells(3, 0), "");
}

TEST(TStringGrid, ARightClickMakesTheCellCurrentAndPopsUpTheMenu)
{
    TStringGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(4);
    QMenu menu;
    menu.addAction("command");
    grid.SetPopupMenu(&menu);
    grid.show();
    const QRect cell = grid.visualRect(grid.model()->index(2, 3));
    // A context menu event sent to the viewport at the cell's centre, with the matching global
    // position, is what a right click delivers. Row 2, column 3 is the target.
    QContextMenuEvent click(QContextMenuEvent::Mouse, cell.center(), grid.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid.viewport(), &click);
    EXPECT_EQ(QPoint(grid.Col(), grid.Row()), QPoint(3, 2));
    EXPECT_TRUE(menu.isVisible());
    // The menu is closed so that no popup stays open after the test.
    menu.close();
}
