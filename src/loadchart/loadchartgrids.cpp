// The four grids of the load chart editor: growing and copying while the user types, selections
// kept in step, the cell drawing with the cells a boom cannot reach, the rising-load check and the
// column and row commands.
#include "app/beep.h"
#include "app/clanguage.h"
#include "app/myutils.h"
#include "app/unit_messagebox.h"
#include "controls/tstringgrid.h"
#include "loadchart/unit_craneloaddata.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QValidator>

#include <cmath>

namespace {

const QColor kYellow(255, 255, 0);

double CellNumber(const TStringGrid* grid, int col, int row) { return StrToFloatDef(grid->Cells(col, row), 0); }

// Copies one cell of a grid into another place of the same grid.
void CopyCell(TStringGrid* grid, int fromCol, int fromRow, int toCol, int toRow)
{
    grid->SetCells(toCol, toRow, grid->Cells(fromCol, fromRow));
}

void EmptyColumn(TStringGrid* grid, int col)
{
    for (int r = 0; r < grid->RowCount(); ++r)
        grid->SetCells(col, r, QString());
}

} // namespace

void TFormCraneLoadData::sgBoomLengthSetEditText(TStringGrid*, int col, int row, const QString& text)
{
    if (col == sgBoomLength->ColCount() - 1 && !text.isEmpty()) {
        sgBoomLength->SetColCount(sgBoomLength->ColCount() + 1);
        for (TStringGrid* grid : {sgLoadTable, sgPressureTable, sgTelescop})
            grid->SetColCount(sgBoomLength->ColCount() - 1);
    }
    for (TStringGrid* grid : {sgLoadTable, sgPressureTable, sgTelescop})
        grid->SetCells(col, row, text);
    // The column's cells are greyed by its boom length.
    sgLoadTable->viewport()->update();
    sgPressureTable->viewport()->update();
}

void TFormCraneLoadData::sgLoadTableSetEditText(TStringGrid*, int col, int row, const QString& text)
{
    if (col != 0)
        return;
    if (row == sgLoadTable->RowCount() - 1 && !text.isEmpty()) {
        sgLoadTable->SetRowCount(sgLoadTable->RowCount() + 1);
        sgPressureTable->SetRowCount(sgLoadTable->RowCount() - 1);
    }
    sgPressureTable->SetCells(0, row, text);
    sgLoadTable->viewport()->update();
    sgPressureTable->viewport()->update();
}

void TFormCraneLoadData::ImportBoomLength(int col, const QString& length)
{
    sgBoomLength->SetCells(col, 0, length);
    if (!length.isEmpty())
        sgBoomLengthSetEditText(sgBoomLength, col, 0, length);
    else // the headings below would otherwise keep a boom length the column no longer has
        for (TStringGrid* grid : {sgLoadTable, sgPressureTable, sgTelescop})
            grid->SetCells(col, 0, QString());
}

void TFormCraneLoadData::ImportRadius(int row, const QString& radius, const QString& notified)
{
    sgLoadTable->SetCells(0, row, radius);
    if (!radius.isEmpty())
        sgLoadTableSetEditText(sgLoadTable, 0, row, notified);
    else
        sgPressureTable->SetCells(0, row, QString());
}

void TFormCraneLoadData::ImportApplied()
{
    // The notifications grow the grids only while the boom lengths and radii arrive without a gap;
    // whatever was written past a gap is brought inside, the gap staying an empty column or row.
    int lastCol = 0;
    for (const TStringGrid* grid : {sgBoomLength, sgLoadTable, sgPressureTable, sgTelescop})
        lastCol = std::max(lastCol, grid->LastFilledCell().x());
    const int lastRow = std::max(sgLoadTable->LastFilledCell().y(), sgPressureTable->LastFilledCell().y());
    if (sgBoomLength->ColCount() < lastCol + 2) {
        sgBoomLength->SetColCount(lastCol + 2);
        for (TStringGrid* grid : {sgLoadTable, sgPressureTable, sgTelescop})
            grid->SetColCount(lastCol + 1);
    }
    if (sgLoadTable->RowCount() < lastRow + 2) {
        sgLoadTable->SetRowCount(lastRow + 2);
        sgPressureTable->SetRowCount(lastRow + 1);
    }
    for (TStringGrid* grid : {sgBoomLength, sgLoadTable, sgPressureTable, sgTelescop})
        grid->viewport()->update();
    Modified = true;
}

namespace {

// A refused key is dropped with the refusal sound, so the user knows why nothing appears.
void RefuseKey(QChar& key)
{
    key = QChar(0);
    Beep();
}

// A grid locked by leaving it takes no key until a double click.
bool RefusedByLockedGrid(QObject* sender, QChar& key)
{
    const auto* grid = qobject_cast<const TStringGrid*>(sender);
    if (!grid || grid->Editing())
        return false;
    RefuseKey(key);
    return true;
}

} // namespace

void TFormCraneLoadData::sgBoomLengthKeyPress(QObject* sender, QChar& key)
{
    if (!RefusedByLockedGrid(sender, key))
        GridNumberKeyFilter(sender, key, false);
    Modified = true;
}

void TFormCraneLoadData::sgTelescopKeyPress(QObject* sender, QChar& key)
{
    // The states of a column are stored joined by ";": one typed into a state would split it.
    if (!RefusedByLockedGrid(sender, key) && key == kTelescopeStateSeparator)
        RefuseKey(key);
    Modified = true;
}

namespace {

// A paste or a drop may not add state separators to a telescope cell; a cell that holds some already
// (states beyond the seventh, kept with it) stays editable.
class TTelescopeCellValidator : public QValidator {
public:
    TTelescopeCellValidator(const TStringGrid* grid, QChar separator, QObject* parent)
        : QValidator(parent), grid_(grid), separator_(separator)
    {
    }

    State validate(QString& input, int&) const override
    {
        const QModelIndex cell = grid_->currentIndex();
        if (input.count(separator_) <= grid_->Cells(cell.column(), cell.row()).count(separator_))
            return Acceptable;
        Beep();
        return Invalid;
    }

private:
    const TStringGrid* grid_;
    QChar separator_;
};

} // namespace

void TFormCraneLoadData::GuardTelescopeCells()
{
    sgTelescop->SetCellEditorSetup([this](QLineEdit* editor) {
        editor->setValidator(new TTelescopeCellValidator(sgTelescop, kTelescopeStateSeparator, editor));
    });
}

void TFormCraneLoadData::sgLoadTableSelectCell(TStringGrid* sender, int col, int row)
{
    // Selections set here reach this handler again from grids without the focus, and stop.
    if (!sender || !sender->FocusWithin())
        return;
    const bool fromHeader = sender == sgBoomLength || sender == sgTelescop;
    for (TStringGrid* grid : {sgLoadTable, sgPressureTable})
        if (grid != sender)
            grid->SelectCell(col, fromHeader ? 1 : row);
    if (sender != sgBoomLength)
        sgBoomLength->SelectCell(col, 0);
    if (sender != sgTelescop)
        sgTelescop->SelectCells(col, 1, kTelescopeStates);
}

void TFormCraneLoadData::sgBoomLengthExit(TStringGrid* sender)
{
    if (sender)
        sender->SetEditing(false);
}

void TFormCraneLoadData::sgBoomLengthDblClick(TStringGrid* sender)
{
    if (sender)
        sender->SetEditing(true);
}

bool TFormCraneLoadData::sgBoomLengthDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected)
{
    if (col < 1)
        return false;
    const QPalette& colours = sgBoomLength->palette();
    DrawCellText(painter, rect, selected ? colours.highlight().color() : kYellow,
                 selected ? colours.highlightedText().color() : colours.text().color(), sgBoomLength->Cells(col, row));
    return true;
}

bool TFormCraneLoadData::sgLoadTableDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool)
{
    if (col == 0 && row > 0) {
        DrawCellText(painter, rect, kYellow, sgLoadTable->palette().text().color(), sgLoadTable->Cells(col, row));
        return true;
    }
    return DrawUnreachableCell(sgLoadTable, painter, col, row, rect, 0);
}

bool TFormCraneLoadData::sgPressureTableDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool)
{
    // No cell is greyed while no boom type is chosen.
    return DrawUnreachableCell(sgPressureTable, painter, col, row, rect, -1);
}

bool TFormCraneLoadData::DrawUnreachableCell(const TStringGrid* grid, QPainter& painter, int col, int row,
                                             const QRect& rect, int typeWithoutChoice) const
{
    if (col < 1 || row < 1 || grid->Cells(col, 0).isEmpty() || grid->Cells(0, row).isEmpty())
        return false;
    if (IsCellPlausible(StrToIntDef(cbBoomType->currentText(), typeWithoutChoice), CellNumber(grid, 0, row),
                        CellNumber(grid, col, 0)))
        return false;
    const QPalette& colours = grid->palette();
    DrawCellText(painter, rect, colours.button().color(), colours.text().color(), grid->Cells(col, row));
    return true;
}

bool TFormCraneLoadData::sgTelescopDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected)
{
    if (row < kTelescopeCodeRow)
        return false;
    const QPalette& colours = sgTelescop->palette();
    const bool fixed = col < sgTelescop->FixedCols();
    painter.fillRect(rect, fixed ? colours.button() : selected ? colours.highlight() : colours.base());
    painter.setPen(fixed ? colours.buttonText().color() : selected ? colours.highlightedText().color()
                                                                  : colours.text().color());
    QFont small = sgTelescop->font();
    small.setPointSize(6);
    painter.setFont(small);
    painter.drawText(rect.adjusted(0, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     sgTelescop->Cells(col, row));
    return true;
}

bool TFormCraneLoadData::IsCellPlausible(int boomType, double radius, double boomLength) const
{
    const auto value = [](const QLineEdit* edit) { return StrToFloatDef(edit->text(), 0); };
    const double reach = radius + PivotOffset;
    // The reach of a boom of length `length` angled by `angle` at the end of `base`.
    const auto angledReach = [](double length, double angle, double base) {
        return SafeSqrt(std::pow(length * CosDeg(angle) + base, 2) + std::pow(length * SinDeg(angle), 2));
    };
    const auto reaches = [reach](double span) { return span * span > reach * reach; };
    switch (boomType) {
    case 0:
    case 50:
        // The row of the boom lowered to horizontal.
        if (std::trunc(radius) == 1000)
            return true;
        if (boomType == 0)
            return reaches(boomLength);
        return reaches(angledReach(value(edtSpitzenlaenge), value(edtSpitzenwinkel), boomLength));
    case 10:
    case 11:
    case 12:
    case 15:
    case 21:
        return reaches(angledReach(boomLength, value(edtExtensionDegree), value(edtExtensionMainBoomLength)));
    case 20:
        return reaches(angledReach(boomLength, value(edtabgewinkeltbis2),
                                   value(edtHauptauslegerver2) + value(edtHauptauslegerverHyd2)));
    case 30:
    case 31:
        return reaches(angledReach(boomLength, value(edtabgewinkelt3),
                                   value(edtHauptauslegerver3) + value(edtHauptauslegerverlaenger3)));
    case 40: {
        const double mainBoom = value(edtHauptauslegerver4) + value(edtHauptauslegerverlanger4);
        const double horizontal = mainBoom * CosDeg(value(edtabgewinkelt4));
        return boomLength * boomLength > (reach - horizontal) * (reach - horizontal);
    }
    default: return true;
    }
}

void TFormCraneLoadData::btnCheckClick()
{
    QString report;
    for (int c = 1; c < sgLoadTable->ColCount(); ++c)
        for (int r = 2; r < sgLoadTable->RowCount(); ++r) {
            if (sgLoadTable->Cells(c, r - 1).isEmpty() ||
                CellNumber(sgLoadTable, c, r) <= CellNumber(sgLoadTable, c, r - 1))
                continue;
            report += QStringLiteral("Length: ") + sgLoadTable->Cells(c, 0) + QStringLiteral("     Radius: ") +
                      sgLoadTable->Cells(0, r) + QStringLiteral("      ") + sgLoadTable->Cells(c, r) +
                      QStringLiteral(" > ") + sgLoadTable->Cells(c, r - 1) + u'\n';
        }
    if (!report.isEmpty())
        ShowInfoMessage(report);
}

void TFormCraneLoadData::popSpalteeinfuegenClick()
{
    const int at = sgBoomLength->Col();
    // Column 0 holds the radii and the row labels; nothing is inserted in front of it.
    if (at < 1) {
        Beep();
        return;
    }
    for (TStringGrid* grid : {sgBoomLength, sgLoadTable, sgPressureTable, sgTelescop})
        grid->InsertColumn(at);
    Modified = true;
}

void TFormCraneLoadData::Spaltelschen1Click()
{
    const int at = sgBoomLength->Col();
    // The spare column is where a new boom length is typed; deleting it would drop the last real
    // column of the other grids. Column 0 holds the radii and the row labels.
    if (at < 1 || at >= sgBoomLength->ColCount() - 1) {
        Beep();
        return;
    }
    for (TStringGrid* grid : {sgBoomLength, sgLoadTable, sgPressureTable, sgTelescop})
        grid->DeleteColumn(at);
    Modified = true;
}

void TFormCraneLoadData::Zeileeinfgem1Click()
{
    const int at = sgLoadTable->Row();
    if (at <= 0) {
        Beep();
        return;
    }
    for (TStringGrid* grid : {sgLoadTable, sgPressureTable}) {
        grid->BeginUpdate();
        grid->SetRowCount(grid->RowCount() + 1);
    }
    for (int k = sgLoadTable->RowCount() - 1; k > at; --k)
        for (TStringGrid* grid : {sgLoadTable, sgPressureTable})
            for (int c = 0; c < grid->ColCount(); ++c)
                CopyCell(grid, c, k - 1, c, k);
    for (TStringGrid* grid : {sgLoadTable, sgPressureTable}) {
        for (int c = 0; c < grid->ColCount(); ++c)
            grid->SetCells(c, at, QString());
        grid->EndUpdate();
    }
    Modified = true;
}

void TFormCraneLoadData::ClearGrids()
{
    for (TStringGrid* grid : {sgBoomLength, sgLoadTable, sgPressureTable, sgTelescop}) {
        grid->BeginUpdate();
        for (int c = 0; c < grid->ColCount(); ++c)
            EmptyColumn(grid, c);
        grid->EndUpdate();
    }
}

void TFormCraneLoadData::FormResize()
{
    if (!gridPane_)
        return;
    const int width = gridPane_->width();
    const int titleHeight = Panel6->height();
    const int barHeight = pressureBar_->height();
    const int free = std::max(0, gridPane_->height() - titleHeight - barHeight);
    const int loadHeight = free / 2;
    int y = 0;
    Panel6->setGeometry(0, y, width, titleHeight);
    y += titleHeight;
    sgLoadTable->setGeometry(0, y, width, loadHeight);
    y += loadHeight;
    pressureBar_->setGeometry(0, y, width, barHeight);
    y += barHeight;
    sgPressureTable->setGeometry(0, y, width, free - loadHeight);
}

bool TFormCraneLoadData::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridPane_ && event->type() == QEvent::Resize)
        FormResize();
    return QDialog::eventFilter(watched, event);
}
