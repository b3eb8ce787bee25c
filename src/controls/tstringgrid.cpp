/*
 * Implements a text grid on QTableView whose cell texts live in a hash owned by the grid, not in
 * the model. TStringGridModel holds only the column and row counts, and it reads and writes texts
 * through the grid. TStringGridDelegate opens line editors that report each keystroke back to the
 * grid, and it lets a drawing function supplied by the caller take over a cell. Every write goes
 * through StoreCell; SetCells and the bulk operations then notify the view, but
 * BeginUpdate/EndUpdate pairs nest so that only the outermost EndUpdate repaints, once for the
 * whole table. The leading fixed columns and rows act as headings: they are drawn in button
 * colours, are never selectable or editable, and are skipped by Tab.
 */
#include "controls/tstringgrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>

#include <algorithm>

// A QModelIndex gives (row, column) while the grid takes (column, row), so every call into the
// grid swaps them.
class TStringGridModel : public QAbstractTableModel {
public:
    TStringGridModel(TStringGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : cols_;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return QVariant();
        // Display and edit both read the grid's hash, so a cell with no entry shows as empty text
        // and edits as empty text.
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return grid_->Cells(index.column(), index.row());
        if (role == Qt::BackgroundRole && IsFixed(index))
            return QApplication::palette().button();
        if (role == Qt::ForegroundRole && IsFixed(index))
            return QApplication::palette().buttonText();
        return QVariant();
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // Only the edit role on a non-fixed cell is written.
        if (!index.isValid() || role != Qt::EditRole || IsFixed(index))
            return false;
        const QString text = value.toString();
        // An editor closed without a change is no edit.
        if (text == grid_->Cells(index.column(), index.row()))
            return true;
        // The text is stored before SetEditText is emitted, so a receiver already finds it in the
        // cell; dataChanged lets the view repaint the cell.
        grid_->StoreCell(index.column(), index.row(), text);
        emit dataChanged(index, index);
        emit grid_->SetEditText(index.column(), index.row(), text);
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // Fixed cells are enabled but neither selectable nor editable.
        if (IsFixed(index))
            return Qt::ItemIsEnabled;
        Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Cells are editable only while Editing() is on; SetEditing calls AllChanged so that the
        // view rereads these flags.
        if (grid_->Editing())
            result |= Qt::ItemIsEditable;
        return result;
    }

    // True for any cell in the first FixedCols columns or the first FixedRows rows. With one fixed
    // column and one fixed row, (0,3) and (2,0) are fixed and (1,1) is not.
    bool IsFixed(const QModelIndex& index) const
    {
        return index.column() < grid_->FixedCols() || index.row() < grid_->FixedRows();
    }

    // Changes only the counts, inside the begin/end calls the view requires; no text is touched,
    // so cells beyond a reduced count stay in the hash. Going from 5 columns to 7 inserts columns
    // 5 and 6; going from 5 to 3 removes columns 3 and 4.
    void Resize(int cols, int rows)
    {
        if (cols == cols_ && rows == rows_)
            return;
        if (cols > cols_) {
            beginInsertColumns(QModelIndex(), cols_, cols - 1);
            cols_ = cols;
            endInsertColumns();
        } else if (cols < cols_) {
            beginRemoveColumns(QModelIndex(), cols, cols_ - 1);
            cols_ = cols;
            endRemoveColumns();
        }
        if (rows > rows_) {
            beginInsertRows(QModelIndex(), rows_, rows - 1);
            rows_ = rows;
            endInsertRows();
        } else if (rows < rows_) {
            beginRemoveRows(QModelIndex(), rows, rows_ - 1);
            rows_ = rows;
            endRemoveRows();
        }
    }

    // A cell beyond the counts has no index, so no notice is sent, though its text is still
    // stored.
    void CellChanged(int col, int row)
    {
        if (col < cols_ && row < rows_) {
            const QModelIndex at = index(row, col);
            emit dataChanged(at, at);
        }
    }

    void AllChanged()
    {
        if (cols_ > 0 && rows_ > 0)
            emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    }

    // The grid's ColCount and RowCount read these directly; a new grid is 5 by 5.
    int cols_ = 5;
    int rows_ = 5;

private:
    TStringGrid* grid_;
};

// Opens the cell editors so that each keystroke reaches the grid at once, and hands the cells to
// the grid's own drawing first.
class TStringGridDelegate : public QStyledItemDelegate {
public:
    explicit TStringGridDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // The ordinary editor is kept; a QLineEdit additionally forwards each typed change and
        // receives the caller's setup.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            // A persistent index follows moves of the cell and turns invalid if the cell is
            // removed while the editor is open, so a late keystroke is dropped.
            const QPersistentModelIndex cell(index);
            // textEdited fires only on user typing, not when the view itself sets the text;
            // because grid_ is the connection's context, the connection ends with the grid.
            connect(edit, &QLineEdit::textEdited, grid_, [grid = grid_, cell](const QString& text) {
                if (cell.isValid())
                    grid->EditorTextEdited(cell, text);
            });
            if (grid_->editorSetup_)
                grid_->editorSetup_(edit);
        }
        return editor;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (grid_->drawCell_) {
            // The painter state is saved around the caller's drawing, so pen, brush or clip
            // changes do not leak into the next cell.
            painter->save();
            const bool drawn = grid_->drawCell_(*painter, index.column(), index.row(), option.rect,
                                                option.state.testFlag(QStyle::State_Selected));
            painter->restore();
            // When the function returns false, the default drawing runs as well.
            if (drawn)
                return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    TStringGrid* grid_;
};

TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent), model_(new TStringGridModel(this))
{
    setModel(model_);
    setItemDelegate(new TStringGridDelegate(this));
    // Reports every change of the current cell, including changes made by code; a current index
    // that becomes invalid is not reported.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    emit CellSelected(current.column(), current.row());
            });
    // Connected to the application, so it also sees the focus leaving an open cell editor, which
    // is a child of the grid.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Another window taking the focus (a message box) is no leaving of the grid.
        if (Holds(old) && now && !Holds(now) && now->window() == window())
            emit Exit();
    });
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 lets a column or row be set as narrow as one pixel.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
    // Rows keep the default height; the user cannot drag them taller.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(true);
    setTabKeyNavigation(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // The grid starts read-only, with edit triggers and flags set up through the same path that
    // later changes use.
    SetEditing(false);
}

// The focus moves while the widget parts are torn down, when this is no longer a grid.
TStringGrid::~TStringGrid() { disconnect(focusWatch_); }

// A cell never written, or emptied through StoreCell, yields an empty string.
QString TStringGrid::Cells(int col, int row) const { return cells_.value({col, row}); }

void TStringGrid::SetCells(int col, int row, const QString& text)
{
    StoreCell(col, row, text);
    // While an update is open only the hash changes; EndUpdate then repaints everything at once.
    if (updating_ == 0)
        model_->CellChanged(col, row);
}

void TStringGrid::EditorTextEdited(const QModelIndex& index, const QString& text)
{
    // Stored without a change notice: the view would put the text back into the open editor and
    // move its caret.
    StoreCell(index.column(), index.row(), text);
    emit SetEditText(index.column(), index.row(), text);
}

// A start outside the grid does nothing. lastRow is clamped to the range from row to the last row,
// so with 10 rows SelectCells(2, 3, 40) selects rows 3 to 9 of column 2, and a lastRow before row
// selects the one cell.
void TStringGrid::SelectCells(int col, int row, int lastRow)
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return;
    lastRow = std::clamp(lastRow, row, RowCount() - 1);
    const QModelIndex first = model_->index(row, col);
    // NoUpdate moves the current cell, which emits CellSelected, without touching the selection;
    // the next line replaces the selection whole.
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(first, model_->index(lastRow, col)), QItemSelectionModel::ClearAndSelect);
}

// Scans the whole hash, including cells beyond the counts. x and y are separate maxima, so they
// need not belong to one cell: cells (3,0) and (0,7) give (3,7). RemoveFromCells can leave empty
// strings in the hash, hence the emptiness check.
QPoint TStringGrid::LastFilledCell() const
{
    QPoint last(-1, -1);
    for (auto cell = cells_.cbegin(); cell != cells_.cend(); ++cell)
        if (!cell.value().isEmpty())
            last = QPoint(std::max(last.x(), cell.key().first), std::max(last.y(), cell.key().second));
    return last;
}

bool TStringGrid::FocusWithin() const { return Holds(QApplication::focusWidget()); }

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // DblClick is emitted before the view's own handling, which may open an editor.
    emit DblClick();
    QTableView::mouseDoubleClickEvent(event);
}

void TStringGrid::BeginUpdate() { ++updating_; }

void TStringGrid::EndUpdate()
{
    // Unbalanced EndUpdate calls are ignored, and only the outermost of nested pairs repaints.
    if (updating_ > 0 && --updating_ == 0)
        model_->AllChanged();
}

void TStringGrid::StoreCell(int col, int row, const QString& text)
{
    // Empty cells are not kept, so the map holds only what was written.
    if (text.isEmpty())
        cells_.remove({col, row});
    else
        cells_.insert({col, row}, text);
}

void TStringGrid::ClearCells()
{
    // A grid refilled with a chart of the same size need not grow its table again.
    const qsizetype size = cells_.size();
    cells_.clear();
    cells_.reserve(size);
    model_->AllChanged();
}

void TStringGrid::RemoveFromCells(const QString& text)
{
    if (text.isEmpty())
        return;
    // Entries are kept even when a cell becomes empty this way, as empty strings.
    for (auto it = cells_.begin(); it != cells_.end(); ++it)
        it.value().remove(text, Qt::CaseSensitive);
    model_->AllChanged();
}

// Copies from right to left, so each column is read before it is overwritten. With 4 columns and
// at = 1, the count becomes 5, columns 4, 3 and 2 take the texts of 3, 2 and 1, and column 1 is
// emptied. Only rows inside RowCount move.
void TStringGrid::InsertColumn(int at)
{
    BeginUpdate();
    SetColCount(ColCount() + 1);
    for (int col = ColCount() - 1; col > at; --col)
        for (int row = 0; row < RowCount(); ++row)
            SetCells(col, row, Cells(col - 1, row));
    for (int row = 0; row < RowCount(); ++row)
        SetCells(at, row, QString());
    EndUpdate();
}

// Copies from left to right. With 5 columns and at = 1, columns 1, 2 and 3 take the texts of 2, 3
// and 4, column 4 is emptied, and the count drops to 4.
void TStringGrid::DeleteColumn(int at)
{
    BeginUpdate();
    const int last = ColCount() - 1;
    for (int col = at; col < last; ++col)
        for (int row = 0; row < RowCount(); ++row)
            SetCells(col, row, Cells(col + 1, row));
    for (int row = 0; row < RowCount(); ++row)
        SetCells(last, row, QString());
    SetColCount(last);
    EndUpdate();
}

void TStringGrid::SetPopupMenu(QMenu* menu)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context, so the connection ends when the menu is destroyed.
    connect(this, &QWidget::customContextMenuRequested, menu, [this, menu](const QPoint& at) {
        const QModelIndex cell = indexAt(at);
        // A right click on empty space keeps the current cell and still shows the menu.
        if (cell.isValid())
            setCurrentIndex(cell);
        // The click position is in viewport coordinates, so it is mapped through the viewport.
        menu->popup(viewport()->mapToGlobal(at));
    });
}

void DrawCellText(QPainter& painter, const QRect& rect, const QColor& background, const QColor& text,
                  const QString& value)
{
    // The fill covers the whole cell, and TextSingleLine keeps line breaks in the value from
    // spreading it over further lines.
    painter.fillRect(rect, background);
    painter.setPen(text);
    painter.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, value);
}

int TStringGrid::ColCount() const { return model_->cols_; }
int TStringGrid::RowCount() const { return model_->rows_; }

void TStringGrid::SetColCount(int count)
{
    // Clamps to at least 1 and to at least one more than the fixed columns: with 2 fixed columns,
    // SetColCount(0) gives 3.
    model_->Resize(std::max({count, 1, fixedCols_ + 1}), model_->rows_);
}

void TStringGrid::SetRowCount(int count)
{
    model_->Resize(model_->cols_, std::max({count, 1, fixedRows_ + 1}));
}

void TStringGrid::SetFixedCols(int count)
{
    // A negative count becomes 0. The column count is reapplied so it stays above the new fixed
    // count, and everything is repainted because cell colours and flags change.
    fixedCols_ = std::max(0, count);
    SetColCount(ColCount());
    model_->AllChanged();
}

void TStringGrid::SetFixedRows(int count)
{
    // Same as SetFixedCols, for rows.
    fixedRows_ = std::max(0, count);
    SetRowCount(RowCount());
    model_->AllChanged();
}

int TStringGrid::Col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }
int TStringGrid::Row() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void TStringGrid::SetCol(int col)
{
    // Keeps the current row, or uses the first non-fixed row when there is none, and clamps both
    // into the grid. With 5 by 5 cells, one fixed row and no current cell, SetCol(9) moves to
    // column 4, row 1.
    const int row = std::clamp(Row() < 0 ? fixedRows_ : Row(), 0, RowCount() - 1);
    setCurrentIndex(model_->index(row, std::clamp(col, 0, ColCount() - 1)));
}

void TStringGrid::SetRow(int row)
{
    // Same as SetCol, with the roles of columns and rows swapped.
    const int col = std::clamp(Col() < 0 ? fixedCols_ : Col(), 0, ColCount() - 1);
    setCurrentIndex(model_->index(std::clamp(row, 0, RowCount() - 1), col));
}

void TStringGrid::SetEditing(bool editing)
{
    // An open editor keeps what was typed before the cells turn read-only.
    if (!editing && state() == QAbstractItemView::EditingState) {
        if (QWidget* editor = indexWidget(currentIndex())) {
            // commitData writes the editor's text through setData before closeEditor removes the
            // editor.
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    editing_ = editing;
    // No editor merely for moving to a cell or clicking the current one.
    setEditTriggers(editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed
                            : QAbstractItemView::NoEditTriggers);
    // The flags depend on editing_, so the view must reread them.
    model_->AllChanged();
}

QModelIndex TStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if ((action == MoveNext || action == MovePrevious) && current.isValid()) {
        const int cols = ColCount();
        const int step = action == MoveNext ? 1 : -1;
        // Tab and Backtab walk the cells in reading order through one linear index, row * cols +
        // column. With 4 columns and one fixed row and column, Tab from (3,1) at 7 tries 8, which
        // is (0,2) and fixed, then 9, which is (1,2).
        for (int at = current.row() * cols + current.column() + step; at >= 0 && at < cols * RowCount();
             at += step) {
            if (at % cols >= fixedCols_ && at / cols >= fixedRows_)
                return model_->index(at / cols, at % cols);
        }
        return QModelIndex(); // past the last cell the focus leaves the grid
    }
    // Other moves use the view's own logic. A step from an ordinary cell onto a heading is pushed
    // to the first non-fixed row and column, while a move starting on a heading is left as the
    // view chose it.
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (next.isValid() && current.isValid() && !model_->IsFixed(current) && model_->IsFixed(next))
        return model_->index(std::max(next.row(), fixedRows_), std::max(next.column(), fixedCols_));
    return next;
}

void TStringGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    horizontalHeader()->setDefaultSectionSize(width);
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height);
}
