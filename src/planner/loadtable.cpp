#include "planner/cplaner.h"

#include "app/clanguage.h"
#include "app/myutils.h"
#include "app/qeltools.h"
#include "controls/tstringgrid.h"
#include "db/sqlite_db.h"
#include "loadchart/loadchartvocabulary.h"
#include "planner/unit_planer.h"

#include <QFont>
#include <QFontMetrics>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace {

// Beyond this a stored cell position is taken as damage: the grid would otherwise grow to it.
constexpr int kMaxTablePosition = 10000;

// Rows of a telescope state shown under the chart.
constexpr int kTelescopeEntries = 7;

// The first column as wide as its widest text, each in the font its row is drawn in: the foot's
// two number rows in their small font from the cell's edge, the others 2 pixels in. Never narrower
// than the other columns.
int FirstColumnWidth(const TStringGrid& grid, const QFont& footFont)
{
    const QFontMetrics body(grid.font());
    const QFontMetrics foot(footFont);
    const int rows = grid.RowCount();
    int widest = 0;
    for (int r = 0; r < rows; ++r) {
        const bool atFoot = r >= rows - 2;
        const int indent = atFoot ? 0 : 2;
        widest = std::max(widest, indent + (atFoot ? foot : body).horizontalAdvance(grid.Cells(0, r)));
    }
    // 2 pixels free at the right and the grid line.
    return std::max(grid.DefaultColWidth(), widest + 3);
}

// Ends the grid's batch of changes, fits the first column to its texts and puts the scroll position
// back, also when a stored value that is no number ends the filling early.
class TTableUpdate {
public:
    TTableUpdate(TStringGrid* grid, const QFont& footFont)
        : grid_(grid), footFont_(footFont), left_(grid->horizontalScrollBar()->value()),
          top_(grid->verticalScrollBar()->value())
    {
        grid_->BeginUpdate();
    }
    ~TTableUpdate()
    {
        grid_->EndUpdate();
        grid_->setColumnWidth(0, FirstColumnWidth(*grid_, footFont_));
        if (restore_) {
            // The scroll ranges must know the new counts before the old position is set again.
            grid_->doItemsLayout();
            grid_->horizontalScrollBar()->setValue(left_);
            grid_->verticalScrollBar()->setValue(top_);
        }
    }
    TTableUpdate(const TTableUpdate&) = delete;
    TTableUpdate& operator=(const TTableUpdate&) = delete;

    void KeepScrollPosition() { restore_ = true; }

private:
    TStringGrid* grid_;
    QFont footFont_;
    int left_;
    int top_;
    bool restore_ = false;
};

} // namespace

void cPlaner::FillLoadTableGrid(TStringGrid* grid)
{
    TFormPlaner* form = Owner;
    if (!form || !grid)
        return;
    TTableUpdate update(grid, form->TableFootFont());
    grid->ClearCells();
    grid->SetColCount(2);
    grid->SetRowCount(2);
    const int chart = CurrentChart();
    sqlite_db* db = WorkingDatabase();
    if (chart == -1 || !db)
        return;
    update.KeepScrollPosition();

    const bool loads = form->ToolButtonViewTraglast->isChecked();
    const QString cellFormat = QStringLiteral("0.0##");
    // Sized once to the cells reached, also when a stored value that is no number ends the filling
    // early; until then cells lie beyond the counts.
    int rows = grid->RowCount();
    int cols = grid->ColCount();
    auto size = [&] {
        grid->SetRowCount(rows);
        grid->SetColCount(cols);
    };
    try {
        for (const sqlite_fields& row :
             db->query(QStringLiteral("SELECT * FROM kranlastdaten WHERE idkranlast=?;"), {chart})) {
            const int c = StrToIntDef(FieldText(row, "cellx"), 0);
            const int r = StrToIntDef(FieldText(row, "celly"), 0);
            if (c > kMaxTablePosition || r > kMaxTablePosition)
                continue;
            rows = std::max(rows, r + 1);
            cols = std::max(cols, c + 1);
            if (c > 0) {
                // The first cell of a column names its boom length.
                if (grid->Cells(c, 0).isEmpty())
                    grid->SetCells(c, 0, StorageToDisplay(FieldText(row, "auslegerlaenge"), cellFormat));
                grid->SetCells(c, r, StorageToDisplay(FieldText(row, loads ? "traglast" : "stuetzkraft"), cellFormat));
            } else if (c == 0) {
                const QString radius = FieldText(row, "ausladung");
                // The boom lowered to horizontal is stored as a radius of 1000 and marked as such.
                if (StrToIntDef(StorageToDisplay(radius, QStringLiteral("0")), 0) == 1000)
                    grid->SetCells(0, r, QStringLiteral("1000"));
                else
                    grid->SetCells(0, r, StorageToDisplay(radius, cellFormat));
            }
        }
    } catch (...) {
        size();
        throw;
    }
    size();

    const int n = grid->RowCount();
    grid->SetRowCount(n + 10);
    const char* const numerals[kTelescopeEntries] = {"I", "II", "III", "IV", "V", "VI", "VII"};
    for (int i = 0; i < kTelescopeEntries; ++i)
        grid->SetCells(0, n + 1 + i, QLatin1String(numerals[i]));
    grid->SetCells(0, n + 8, LangText("telescopenumber"));
    grid->SetCells(0, n + 9, LangText("chartnumber"));

    for (const sqlite_fields& row :
         db->query(QStringLiteral("SELECT * FROM teleskopzustand WHERE idkranlast=?;"), {chart})) {
        const int c = StrToIntDef(FieldText(row, "cellx"), 0);
        grid->SetCells(c, n, StorageToDisplay(FieldText(row, "auslegerlaenge"), cellFormat));
        grid->SetCells(0, n, QStringLiteral("gray"));
        grid->SetCells(c, n + 8, FieldText(row, "teleskopnr"));
        grid->SetCells(c, n + 9, FieldText(row, "tabellennr"));
        // The number rows below the entries stay what they are, however long a stored state is.
        const QStringList entries = TelescopeStates(FieldText(row, "zustand"));
        for (int i = 0; i < entries.size() && i < kTelescopeEntries; ++i)
            grid->SetCells(c, n + 1 + i, entries[i]);
    }
}
