#pragma once

#include <QHash>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QTableView>

#include <functional>

class QColor;
class QLineEdit;
class QMenu;
class QPainter;
class TStringGridDelegate;
class TStringGridModel;

// A text 2 pixels right of and below the cell's corner, over a background of its own.
void DrawCellText(QPainter& painter, const QRect& rect, const QColor& background, const QColor& text,
                  const QString& value);

// A grid of text cells addressed (column, row), column first. The counts only bound what is shown
// and edited: a cell beyond them keeps its text when the grid shrinks and shows it again when it
// grows, as a chart's columns must survive a moment of fewer boom lengths. Fixed columns and rows
// are the first ones, drawn as headings and not edited. The view's own headers are hidden.
class TStringGrid : public QTableView {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);
    ~TStringGrid() override;

    QString Cells(int col, int row) const;
    // Sets the text without the edit notification; any cell, inside the counts or not.
    void SetCells(int col, int row, const QString& text);
    // Drops every cell's text, also those beyond the counts.
    void ClearCells();
    // Removes every occurrence of the text from every cell, also those beyond the counts.
    void RemoveFromCells(const QString& text);
    // One column more, the columns from at on moved one place right and column at emptied.
    void InsertColumn(int at);
    // The columns right of at moved one place left and one column less; the last column is emptied
    // first, as a cell beyond the count would come back when the grid grows.
    void DeleteColumn(int at);
    // Many cells written between these are shown once at the end, not one by one.
    void BeginUpdate();
    void EndUpdate();

    // The last column (x) and the last row (y) holding a non-empty cell, inside the counts or beyond
    // them; -1 for none.
    QPoint LastFilledCell() const;

    int ColCount() const;
    void SetColCount(int count); // at least 1, and more than FixedCols
    int RowCount() const;
    void SetRowCount(int count); // at least 1, and more than FixedRows
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);

    // The current cell; -1 when there is none.
    int Col() const;
    int Row() const;
    void SetCol(int col);
    void SetRow(int row);

    // Whether the input focus is on the grid or on its cell editor.
    bool FocusWithin() const;

    // Whether the non-fixed cells can be edited.
    bool Editing() const { return editing_; }
    void SetEditing(bool editing);

    // Draws a cell instead of the ordinary drawing when it returns true.
    using TDrawCell = std::function<bool(QPainter& painter, int col, int row, const QRect& rect, bool selected)>;
    void SetDrawCell(TDrawCell draw) { drawCell_ = std::move(draw); }
    // Runs on every cell editor the grid opens, before it takes the first key.
    void SetCellEditorSetup(std::function<void(QLineEdit*)> setup) { editorSetup_ = std::move(setup); }
    // The menu pops up on a right click, which first makes the cell under the mouse current, so
    // that the menu's commands act on it.
    void SetPopupMenu(QMenu* menu);
    // Makes (col, row) the current cell and selects the cells from it to (col, lastRow) of its column;
    // nothing outside the grid.
    void SelectCells(int col, int row, int lastRow);
    void SelectCell(int col, int row) { SelectCells(col, row, row); }

    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);

signals:
    // The user changed a cell's text in the cell editor, sent keystroke by keystroke with the cell
    // already holding the text; not sent for SetCells.
    void SetEditText(int col, int row, const QString& value);
    // The current cell moved, by the user or by code.
    void CellSelected(int col, int row);
    // The input focus went from the grid or its cell editor to another control of the same window.
    void Exit();
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Tab passes over the headings from cell to cell; the other moves stop at them.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

    friend class TStringGridModel;
    friend class TStringGridDelegate;
    bool Holds(const QWidget* widget) const { return widget && (widget == this || isAncestorOf(widget)); }
    void EditorTextEdited(const QModelIndex& index, const QString& text);
    void StoreCell(int col, int row, const QString& text);
    QHash<QPair<int, int>, QString> cells_; // (col, row) -> text
    TStringGridModel* model_ = nullptr;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    bool editing_ = false;
    int defaultColWidth_ = 46;
    int defaultRowHeight_ = 16;
    int updating_ = 0;
    QMetaObject::Connection focusWatch_; // dropped first thing on destruction
    TDrawCell drawCell_;
    std::function<void(QLineEdit*)> editorSetup_;
};
