#include "support/chart_lookup_fixture.h"

#include "boom/ckranload.h"
#include "controls/tstringgrid.h"
#include "support/grid_rows.h"
#include "support/image_probe.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A small chart of two boom lengths (30.0 and 40.0 m) over three radius rows, the last one the
// boom lowered to horizontal (stored as 999.6), with a telescope state for each column.
class LoadTable : public ChartLookupTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartLookupTest::SetUp());
        sqlite_db& db = *main->Database;
        chart = InsertChart(db, {});
        for (const auto& [row, radius] : {std::pair{1, 3.0}, std::pair{2, 5.5}, std::pair{3, 999.6}})
            InsertCell(db, chart, 0, row, 0, 0, 0, radius);
        InsertCell(db, chart, 1, 1, 50, 210, 30, 3.0);
        InsertCell(db, chart, 1, 2, 30, 190.5, 99, 5.5); // a later cell does not rename its column
        InsertCell(db, chart, 1, 3, 5, 120, 30, 999.6);
        InsertCell(db, chart, 2, 1, 40, 200, 40, 3.0);
        InsertCell(db, chart, 2, 2, 25.5, 180, 40, 5.5);
        InsertCell(db, chart, 2, 3, 3, 110, 40, 999.6);
    }

    void AddTelescopes()
    {
        InsertTelescope(*main->Database, chart, 1, 30, "0;0;0;0;");
        InsertTelescope(*main->Database, chart, 2, 40, "46;46;0;0;");
    }

    void Fill()
    {
        kran->Load->Id = chart;
        planer->Planer->FillLoadTableGrid(planer->sgTable);
    }

    // The table's rows, each "cell|cell|...".
    QStringList Table() const { return GridRows(planer->sgTable); }

    int chart = -1;
};

} // namespace

static inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }

namespace {

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }
const QColor kYellow(255, 255, 0);

} // namespace

TEST_F(LoadTable, ShowsLoadsByBoomLengthAndRadiusThenTheTelescopeStates)
{
    AddTelescopes();
    Fill();
    EXPECT_EQ(Table(), (QStringList{"|30.0|40.0",
                                    "3.0|50.0|40.0",
                                    "5.5|30.0|25.5",
                                    "1000|5.0|3.0",
                                    "gray|30.0|40.0",
                                    "I|0|46",
                                    "II|0|46",
                                    "III|0|0",
                                    "IV|0|0",
                                    "V||",
                                    "VI||",
                                    "VII||",
                                    "Telescope no.|C1|C2",
                                    "Chart no.|T1|T2"}));

    // The pressure button shows the outrigger pressures in the same cells.
    planer->ToolButtonViewStuetzkraft->setChecked(true);
    Fill();
    const QStringList pressures = Table();
    ASSERT_EQ(pressures.size(), 14);
    EXPECT_EQ(pressures.mid(0, 4), (QStringList{"|30.0|40.0", "3.0|210.0|200.0", "5.5|190.5|180.0", "1000|120.0|110.0"}));
    EXPECT_FALSE(planer->ToolButtonViewTraglast->isChecked());
}

TEST_F(LoadTable, WithoutTelescopeStatesTheLabelsStayWithoutTheMarker)
{
    main->btnGerman->click();
    Fill();
    EXPECT_EQ(Table().mid(4), (QStringList{"||", "I||", "II||", "III||", "IV||", "V||", "VI||", "VII||",
                                           "Teleskop-Nr.||", "Tabellen-Nr.||"}));
}

TEST_F(LoadTable, WithoutAChartTheTableShrinksToTwoByTwoEmptyCells)
{
    AddTelescopes();
    Fill();
    ASSERT_EQ(planer->sgTable->RowCount(), 14);
    kran->Load->Id = -1;
    planer->Planer->FillLoadTableGrid(planer->sgTable);
    EXPECT_EQ(Table(), (QStringList{"|", "|"}));
    EXPECT_EQ(planer->sgTable->Cells(1, 3), ""); // no old cell waits beyond the counts
}

// Parts beyond the seventh are shown in row VII, as the chart editor shows them, and the number
// rows below stay what they are.
TEST_F(LoadTable, ALongTelescopeStateShowsItsLastPartsInRowSeven)
{
    InsertTelescope(*main->Database, chart, 1, 30, "1;2;3;4;5;6;7;8;9");
    InsertTelescope(*main->Database, chart, 2, 40, "0;46;92;;;;;");
    Fill();
    const QStringList rows = Table().mid(4);
    EXPECT_EQ(rows, (QStringList{"gray|30.0|40.0", "I|1|0", "II|2|46", "III|3|92", "IV|4|", "V|5|", "VI|6|",
                                 "VII|7;8;9|", "Telescope no.|C1|C2", "Chart no.|T1|T2"}));
}

TEST_F(LoadTable, CellPositionsThatAreNoNumberOrOutOfReason)
{
    sqlite_db& db = *main->Database;
    // No number as column: a radius row. A row far down: skipped instead of growing the grid to it.
    EXPECT_TRUE(db.exec("INSERT INTO kranlastdaten (idkranlast,cellx,celly,traglast,stuetzkraft,auslegerlaenge,"
                        "ausladung,sonstiges) VALUES(?,'x',4,0,0,0,7.25,' ');",
                        {chart}));
    InsertCell(db, chart, 1, 1000000000, 1, 1, 30, 8);
    InsertCell(db, chart, 1000000000, 1, 1, 1, 30, 8);
    Fill();
    const QStringList rows = Table();
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows[4], "7.25||");
    EXPECT_EQ(rows[6], "I||");
    EXPECT_EQ(planer->sgTable->ColCount(), 3);
}

TEST_F(LoadTable, AStoredValueThatIsNoNumberEndsTheFillingWithTheGridReachingItsCell)
{
    sqlite_db& db = *main->Database;
    EXPECT_TRUE(db.exec("INSERT INTO kranlastdaten (idkranlast,cellx,celly,traglast,stuetzkraft,auslegerlaenge,"
                        "ausladung,sonstiges) VALUES(?,4,6,'heavy',0,50,7.25,' ');",
                        {chart}));
    InsertCell(db, chart, 6, 9, 1, 1, 60, 8);
    EXPECT_ANY_THROW(Fill());
    EXPECT_EQ(planer->sgTable->RowCount(), 7);
    EXPECT_EQ(planer->sgTable->ColCount(), 5);
    EXPECT_EQ(planer->sgTable->Cells(4, 0), "50.0");
    EXPECT_EQ(planer->sgTable->Cells(4, 6), "");
    EXPECT_EQ(planer->sgTable->Cells(6, 0), "");
}

TEST_F(LoadTable, ARefillKeepsTheScrollPosition)
{
    sqlite_db& db = *main->Database;
    for (int c = 3; c <= 30; ++c)
        for (int r = 1; r <= 40; ++r)
            InsertCell(db, chart, c, r, c + r, 100, 10 + c, r);
    planer->sgTable->resize(200, 120);
    Fill();
    ASSERT_EQ(planer->sgTable->RowCount(), 51);
    planer->sgTable->verticalScrollBar()->setValue(20);
    planer->sgTable->horizontalScrollBar()->setValue(7);
    ASSERT_EQ(planer->sgTable->verticalScrollBar()->value(), 20);
    ASSERT_EQ(planer->sgTable->horizontalScrollBar()->value(), 7);
    planer->ToolButtonViewStuetzkraft->setChecked(true);
    Fill();
    EXPECT_EQ(planer->sgTable->verticalScrollBar()->value(), 20);
    EXPECT_EQ(planer->sgTable->horizontalScrollBar()->value(), 7);
    EXPECT_EQ(planer->sgTable->Cells(3, 1), "100.0");
}

namespace {

// The chart table filled, with the cells drawn one by one as the grid draws them.
class LoadTableMarks : public LoadTable {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LoadTable::SetUp());
        AddTelescopes();
        Fill();
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cboBoomLength, "40.0", "0.0##"));
        SetComboTag(planer->cboTelescope, 5); // a column the chart lacks: no column mark
        planer->lblInfoRadius->setText("-5.0");
        planer->lblInfoMainBoomAngle->setText("45.0");
    }

    QImage Cell(int col, int row)
    {
        QImage image(46, 16, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        EXPECT_TRUE(planer->sgTableDrawCell(painter, col, row, image.rect(), false));
        return image;
    }

    // The colour of a cell where no text reaches (its top right corner).
    QColor Background(int col, int row) { return Cell(col, row).pixelColor(44, 1); }

    // The cells of the chart part (rows 0 to 3) that are yellow, as "c,r".
    QStringList YellowChartCells()
    {
        QStringList cells;
        for (int r = 0; r <= 3; ++r)
            for (int c = 0; c <= 2; ++c)
                if (Background(c, r) == kYellow)
                    cells << QString("%1,%2").arg(c).arg(r);
        return cells;
    }
};

} // namespace

TEST_F(LoadTableMarks, UnmarkedCellsAreDrawnAsTheGridDrawsThem)
{
    EXPECT_EQ(YellowChartCells(), QStringList());
    EXPECT_EQ(Background(1, 0), ButtonFace());
    EXPECT_EQ(Background(0, 2), ButtonFace());
    EXPECT_EQ(Background(1, 1), QColor(Qt::white));
    // The text of a cell is written.
    const QImage cell = Cell(1, 1);
    EXPECT_FALSE(PaintedBounds(cell, clWhite).isEmpty());
}

TEST_F(LoadTableMarks, TheChosenBoomLengthMarksItsWholeColumn)
{
    SetComboTag(planer->cboTelescope, -1);
    EXPECT_EQ(YellowChartCells(), (QStringList{"2,0", "2,1", "2,2", "2,3"}));
    EXPECT_EQ(Background(2, 7), kYellow);  // the telescope entries too
    EXPECT_EQ(Background(2, 13), kYellow); // and the chart number row
    EXPECT_EQ(Background(1, 13), QColor(Qt::white));
    EXPECT_EQ(Background(2, 4), ButtonFace()); // the heading row stays a heading
}

TEST_F(LoadTableMarks, TheTelescopeColumnIsMarkedBelowItsHeader)
{
    SetComboTag(planer->cboTelescope, 1);
    EXPECT_EQ(YellowChartCells(), (QStringList{"1,1", "1,2", "1,3"}));
}

TEST_F(LoadTableMarks, TheRowsAroundTheCurrentRadius)
{
    struct Case {
        QString radius;
        QString angle;
        QStringList yellow;
    };
    const Case cases[] = {
        // The header row for any radius not below 0.
        {"0.0", "45.0", {"0,0", "1,0", "2,0"}},
        {"-0.5", "45.0", {}},
        // The row of the shown radius itself (no row before the first is marked otherwise).
        {"3.0", "45.0", {"0,0", "1,0", "2,0", "1,1", "2,1"}},
        // The first row at or beyond the radius.
        {"4.0", "45.0", {"0,0", "1,0", "2,0", "1,2", "2,2"}},
        {"5.5", "45.0", {"0,0", "1,0", "2,0", "1,2", "2,2"}},
        {"5.50", "45.0", {"0,0", "1,0", "2,0", "1,2", "2,2"}},
        {"6.0", "45.0", {"0,0", "1,0", "2,0", "1,3", "2,3"}},
        // A boom held near horizontal marks the horizontal row.
        {"-5.0", "-0.1", {"1,3", "2,3"}},
        {"-5.0", "0.9", {"1,3", "2,3"}},
        {"-5.0", "-1.0", {}},
    };
    for (const Case& c : cases) {
        planer->lblInfoRadius->setText(c.radius);
        planer->lblInfoMainBoomAngle->setText(c.angle);
        EXPECT_EQ(YellowChartCells(), c.yellow) << c.radius.toStdString() << " " << c.angle.toStdString();
    }
}

TEST_F(LoadTableMarks, MarkerCellsShowNoMarker)
{
    // The horizontal row's radius cell is blank on the heading colour.
    const QColor face = ButtonFace();
    for (const auto& [col, row] : {std::pair{0, 3}, std::pair{0, 4}}) {
        const QImage cell = Cell(col, row);
        EXPECT_EQ(PaintedCount(cell, QColorToColor(face)), 46 * 16) << col << "," << row;
    }
    // The telescope heading row shows its boom lengths on the heading colour.
    const QImage length = Cell(1, 4);
    EXPECT_EQ(length.pixelColor(44, 1), face);
    EXPECT_LT(PaintedCount(length, QColorToColor(face)), 46 * 16 - 10);
}

TEST_F(LoadTableMarks, TheGridDrawsTheMarks)
{
    SetComboTag(planer->cboTelescope, -1);
    planer->sgTable->resize(400, 400);
    const QImage shown = planer->sgTable->viewport()->grab().toImage();
    auto at = [&](int col, int row) {
        const QRect rect = planer->sgTable->visualRect(planer->sgTable->model()->index(row, col));
        return shown.pixelColor(rect.right() - 3, rect.top() + 1);
    };
    EXPECT_EQ(at(2, 1), kYellow);
    EXPECT_EQ(at(2, 0), kYellow);
    EXPECT_EQ(at(1, 1), QColor(Qt::white));
    EXPECT_EQ(at(1, 4), ButtonFace());
}
