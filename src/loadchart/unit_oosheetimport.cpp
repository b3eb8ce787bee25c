/*
 * Brings a load chart in from a spreadsheet document. Connect opens the file through the owned
 * TOOffice, and each Read copies the active sheet into sgImportLoad or sgImportPressure. The user
 * then marks the sheets: spin boxes set the boom, radius and telescope rows, and double clicks add
 * or remove columns in lbLoadSelect or lbPressureSelect as decimal text. DrawMarkedCell colours
 * both raw grids from those marks. Add copies the marked cells into sgLoad, sgPressure and
 * sgTelescope, Check compares the two sheets into memoError, and Apply converts the result grids
 * into the load chart editor, so Add must come before Apply. Offset shifts every pressure-sheet
 * row, so the two sheets may differ in layout.
 */
#include "loadchart/unit_oosheetimport.h"

#include "app/hourglass.h"
#include "app/myutils.h"
#include "app/prompt.h"
#include "app/unit_messagebox.h"
#include "controls/namedwidgets.h"
#include "controls/tcolors.h"
#include "controls/tpanel.h"
#include "controls/tstringgrid.h"
#include "loadchart/unit_craneloaddata.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The sheets and grids are read no further than this many rows or columns.
constexpr int kMaxSheetExtent = 400;

// The range is set before the value, so a start value outside 0 to maximum is clamped. No mark or
// count can be negative, and by default none can exceed kMaxSheetExtent.
QSpinBox* NewSpin(QWidget* parent, const char* name, int value, int maximum = kMaxSheetExtent)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(0, maximum);
    spin->setValue(value);
    return spin;
}

// With no fixed rows or columns, row 0 and column 0 are ordinary cells. Add and Apply treat them
// as headers only by position.
TStringGrid* NewGrid(QWidget* parent, const char* name, int cols, int rows)
{
    auto* grid = new TStringGrid(parent);
    grid->setObjectName(name);
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetDefaultColWidth(52);
    grid->SetDefaultRowHeight(18);
    return grid;
}

// The panel serves both as a legend entry and as the colour source: DrawMarkedCell paints marked
// cells with mark->Color().
TPanel* NewColourPanel(QWidget* parent, const char* name, int windowsColor)
{
    auto* panel = new TPanel(parent);
    panel->setObjectName(name);
    panel->SetColor(windowsColor);
    panel->setFixedSize(18, 18);
    return panel;
}

// Matches on exact decimal text, as ToggleColumn stores it. It scans the whole list on each call,
// and painting calls it for every cell drawn.
bool Listed(const QListWidget* list, int col)
{
    const QString text = QString::number(col);
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text)
            return true;
    }
    return false;
}

// An empty cell takes the text of the cell to its left, as filled: merged spreadsheet cells arrive
// with only their first cell holding the value.
void FillFromLeft(TStringGrid* grid, int row)
{
    // Starts empty, so empty cells before the first filled one stay empty. Example: "", "20", "",
    // "30", "" becomes "", "20", "20", "30", "30".
    QString last;
    for (int col = 0; col < grid->ColCount(); ++col) {
        const QString text = grid->Cells(col, row);
        if (text.isEmpty())
            grid->SetCells(col, row, last);
        else
            last = text;
    }
}

// A cell of the import that is no number stops Apply with a message naming it; the cells written
// before it stay.
class EApplyCell : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The trimmed source text converted to the format, or "" for an empty one.
QString Converted(const TStringGrid* source, const char* what, int col, int row, const QString& format)
{
    // Blank or whitespace-only cells give "" without conversion, so Apply writes an empty cell
    // rather than failing.
    const QString text = source->Cells(col, row).trimmed();
    if (text.isEmpty())
        return {};
    try {
        return StorageToDisplay(text, format);
    } catch (const EConvertError&) {
        // The coordinates are those of the result grid (sgLoad, sgPressure or sgTelescope), not of
        // the raw sheet. The two-argument arg fills %3 with the grid name and %4 with the cell
        // text.
        throw EApplyCell(QString("Cell (%1, %2) of the %3 results holds '%4', which is not a number. Apply stopped "
                                 "there; the cells before it were written.")
                             .arg(col)
                             .arg(row)
                             .arg(what, text)
                             .toStdString());
    }
}

} // namespace

// Qt::Window makes the form a top-level window even when it has an owner. OOffice exists before
// BuildControls, so no handler can run without it.
TFormOOSheetImport::TFormOOSheetImport(QWidget* owner)
    : QWidget(owner, Qt::Window), OOffice(std::make_unique<TOOffice>())
{
    setObjectName("FormOOSheetImport");
    setWindowTitle("Spreadsheet import");
    BuildControls();
    resize(1280, 860);
}

TFormOOSheetImport::~TFormOOSheetImport() = default;

void TFormOOSheetImport::BuildControls()
{
    auto* top = new QVBoxLayout(this);

    auto* fileRow = new QHBoxLayout;
    edtFileName = new QLineEdit(this);
    edtFileName->setObjectName("edtFileName");
    btnSelectFile = NewButton(this, "btnSelectFile", "...");
    btnSelectFile->setFixedWidth(30);
    btnConnect = NewButton(this, "btnConnect", "Connect");
    // These bound ReadSheetInto and are read separately from the raw grids' own size, which
    // CSpinEdit1 and CSpinEdit2 set.
    seImportCols = NewSpin(this, "seImportCols", 40);
    seImportRows = NewSpin(this, "seImportRows", 80);
    btnReadSheet = NewButton(this, "btnReadSheet", "Read active Sheet in Grid Load");
    btnReadPressure = NewButton(this, "btnReadPressure", "Read active Sheet in Grid Pressure");
    fileRow->addWidget(edtFileName, 1);
    fileRow->addWidget(btnSelectFile);
    fileRow->addWidget(btnConnect);
    fileRow->addWidget(new QLabel("MaxCols", this));
    fileRow->addWidget(seImportCols);
    fileRow->addWidget(new QLabel("MaxRows", this));
    fileRow->addWidget(seImportRows);
    fileRow->addWidget(btnReadSheet);
    fileRow->addWidget(btnReadPressure);
    top->addLayout(fileRow);

    // The marks: which rows and columns of the raw sheets hold what.
    auto* marks = new QGridLayout;
    // The start values 22 and 70 equal the raw grids' initial 22 × 70 size. valueChanged fires
    // only on a change, so these must agree for the spin boxes to show the grids' real size.
    CSpinEdit1 = NewSpin(this, "CSpinEdit1", 22);
    CSpinEdit2 = NewSpin(this, "CSpinEdit2", 70);
    seBoomRowLoad = NewSpin(this, "seBoomRowLoad", 8);
    seBoomRowPressure = NewSpin(this, "seBoomRowPressure", 8);
    CSpinEditRadiusRowBegin = NewSpin(this, "CSpinEditRadiusRowBegin", 11);
    CSpinEditRadiusRowEnd = NewSpin(this, "CSpinEditRadiusRowEnd", 44);
    CSpinEditRadiusCol = NewSpin(this, "CSpinEditRadiusCol", 0);
    // Free text. Offset reads it and treats anything that is not an integer as 0.
    edtDiference = NewEdit(this, "edtDiference", "0", 50);
    CSpinEditTeleskopRowBegin = NewSpin(this, "CSpinEditTeleskopRowBegin", 46);
    CSpinEditTeleskopRowEnd = NewSpin(this, "CSpinEditTeleskopRowEnd", 50);
    CSpinEditTeleskopCol = NewSpin(this, "CSpinEditTeleskopCol", 0);
    pnlColorBoomRow = NewColourPanel(this, "pnlColorBoomRow", 0xC0C0C0);
    pnlColorAusladung = NewColourPanel(this, "pnlColorAusladung", 0xC0DCC0);
    pnlColorTeleskop = NewColourPanel(this, "pnlColorTeleskop", 0xF0CAA6);
    pnlColorSelected = NewColourPanel(this, "pnlColorSelected", 0x00FF00);
    pnlColorSD = NewColourPanel(this, "pnlColorSD", 0x00FFFF);
    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    marks->addWidget(label("ColCount:"), 0, 0);
    marks->addWidget(CSpinEdit1, 0, 1);
    marks->addWidget(label("RowCount:"), 0, 2);
    marks->addWidget(CSpinEdit2, 0, 3);
    marks->addWidget(pnlColorBoomRow, 0, 4);
    marks->addWidget(label("Boom row load / pressure"), 0, 5);
    marks->addWidget(seBoomRowLoad, 0, 6);
    marks->addWidget(seBoomRowPressure, 0, 7);
    marks->addWidget(label("Difference"), 0, 8);
    marks->addWidget(edtDiference, 0, 9);
    marks->addWidget(pnlColorAusladung, 1, 4);
    marks->addWidget(label("Radius rows from / to, column"), 1, 5);
    marks->addWidget(CSpinEditRadiusRowBegin, 1, 6);
    marks->addWidget(CSpinEditRadiusRowEnd, 1, 7);
    marks->addWidget(CSpinEditRadiusCol, 1, 8);
    marks->addWidget(pnlColorTeleskop, 2, 4);
    marks->addWidget(label("Telescope rows from / to, column"), 2, 5);
    marks->addWidget(CSpinEditTeleskopRowBegin, 2, 6);
    marks->addWidget(CSpinEditTeleskopRowEnd, 2, 7);
    marks->addWidget(CSpinEditTeleskopCol, 2, 8);
    marks->addWidget(pnlColorSelected, 1, 0);
    marks->addWidget(label("Selected column"), 1, 1);
    marks->addWidget(pnlColorSD, 2, 0);
    marks->addWidget(label("Pressure values"), 2, 1);
    marks->setColumnStretch(10, 1);
    top->addLayout(marks);

    // The two raw sheets side by side, each with its column list and fill button.
    auto* sheets = new QHBoxLayout;
    // Both raw grids share one size, which CSpinEdit1 and CSpinEdit2 keep equal. ListedColumns
    // relies on this when it scans the pressure list against the load grid's column count.
    sgImportLoad = NewGrid(this, "sgImportLoad", 22, 70);
    sgImportPressure = NewGrid(this, "sgImportPressure", 22, 70);
    lbLoadSelect = new QListWidget(this);
    lbLoadSelect->setObjectName("lbLoadSelect");
    lbPressureSelect = new QListWidget(this);
    lbPressureSelect->setObjectName("lbPressureSelect");
    btnDoubleBoomLength = NewButton(this, "btnDoubleBoomLength", "double cols");
    btnDoubleBoomLengthPressure = NewButton(this, "btnDoubleBoomLengthPressure", "double cols");
    btnDoubleTelescop = NewButton(this, "btnDoubleTelescop", "doublecols 1");
    btnDoubleCol2 = NewButton(this, "btnDoubleCol2", "doublecols 2");
    // The lambda captures sheets by reference and is called at once for each side, so the layout
    // is still alive when it runs.
    const auto sheetColumn = [&](TStringGrid* grid, QListWidget* list, QPushButton* boomFill,
                                 QPushButton* telescopeFill) {
        auto* side = new QVBoxLayout;
        list->setFixedWidth(60);
        side->addWidget(list, 1);
        side->addWidget(boomFill);
        side->addWidget(telescopeFill);
        auto* pane = new QHBoxLayout;
        pane->addWidget(grid, 1);
        pane->addLayout(side);
        sheets->addLayout(pane, 1);
    };
    sheetColumn(sgImportLoad, lbLoadSelect, btnDoubleBoomLength, btnDoubleTelescop);
    sheetColumn(sgImportPressure, lbPressureSelect, btnDoubleBoomLengthPressure, btnDoubleCol2);
    top->addLayout(sheets, 3);

    auto* tools = new QHBoxLayout;
    btnClearSelection = NewButton(this, "btnClearSelection", "Clear");
    cbWithoutPressure = new QCheckBox("without", this);
    cbWithoutPressure->setObjectName("cbWithoutPressure");
    edtClearChar = NewEdit(this, "edtClearChar", "*", 40);
    btnClearCharInImport = NewButton(this, "btnClearCharInImport", "clear char in import");
    EditLoschedit = NewEdit(this, "EditLoschedit", "-", 40);
    btnClearCharInGrid = NewButton(this, "btnClearCharInGrid", "delete char in grid");
    btnAddtoGrid = NewButton(this, "btnAddtoGrid", "Add");
    btnCheck = NewButton(this, "btnCheck", "Check");
    btnApply = NewButton(this, "btnApply", "Apply");
    tools->addWidget(btnClearSelection);
    tools->addWidget(cbWithoutPressure);
    tools->addSpacing(12);
    tools->addWidget(edtClearChar);
    tools->addWidget(btnClearCharInImport);
    tools->addSpacing(12);
    tools->addWidget(EditLoschedit);
    tools->addWidget(btnClearCharInGrid);
    tools->addStretch(1);
    tools->addWidget(btnAddtoGrid);
    tools->addWidget(btnCheck);
    tools->addWidget(btnApply);
    top->addLayout(tools);

    auto* results = new QHBoxLayout;
    // The result grids start at 1 × 1; Add sets their real size.
    sgLoad = NewGrid(this, "sgLoad", 1, 1);
    sgPressure = NewGrid(this, "sgPressure", 1, 1);
    sgTelescope = NewGrid(this, "sgTelescope", 1, 1);
    memoError = new QPlainTextEdit(this);
    memoError->setObjectName("memoError");
    // memoError only shows "Count fail" or Check's report, so the user cannot edit it.
    memoError->setReadOnly(true);
    results->addWidget(sgLoad, 3);
    results->addWidget(sgPressure, 3);
    auto* right = new QVBoxLayout;
    right->addWidget(sgTelescope, 1);
    right->addWidget(memoError, 1);
    results->addLayout(right, 2);
    top->addLayout(results, 2);

    connect(btnSelectFile, &QPushButton::clicked, this, &TFormOOSheetImport::btnSelectFileClick);
    connect(btnConnect, &QPushButton::clicked, this, &TFormOOSheetImport::btnConnectClick);
    connect(btnReadSheet, &QPushButton::clicked, this, &TFormOOSheetImport::btnReadSheetClick);
    connect(btnReadPressure, &QPushButton::clicked, this, &TFormOOSheetImport::btnReadPressureClick);
    // The callback returns whether it painted the cell. DrawMarkedCell returns false for unmarked
    // cells, which leaves those to the grid's own drawing.
    sgImportLoad->SetDrawCell([this](QPainter& p, int c, int r, const QRect& rect, bool s) {
        return sgImportLoadDrawCell(p, c, r, rect, s);
    });
    sgImportPressure->SetDrawCell([this](QPainter& p, int c, int r, const QRect& rect, bool s) {
        return sgImportPressureDrawCell(p, c, r, rect, s);
    });
    connect(sgImportLoad, &TStringGrid::DblClick, this, &TFormOOSheetImport::sgImportLoadDblClick);
    connect(sgImportPressure, &TStringGrid::DblClick, this, &TFormOOSheetImport::sgImportPressureDblClick);
    connect(btnClearSelection, &QPushButton::clicked, this, &TFormOOSheetImport::btnClearSelectionClick);
    connect(CSpinEdit1, &QSpinBox::valueChanged, this, &TFormOOSheetImport::CSpinEdit1Change);
    connect(CSpinEdit2, &QSpinBox::valueChanged, this, &TFormOOSheetImport::CSpinEdit2Change);
    // Every mark control triggers a repaint, because DrawMarkedCell reads the spin boxes at paint
    // time and keeps no copy.
    for (QSpinBox* mark : {seBoomRowLoad, seBoomRowPressure, CSpinEditRadiusRowBegin, CSpinEditRadiusRowEnd,
                           CSpinEditRadiusCol, CSpinEditTeleskopRowBegin, CSpinEditTeleskopRowEnd,
                           CSpinEditTeleskopCol})
        connect(mark, &QSpinBox::valueChanged, this, &TFormOOSheetImport::seBoomRowLoadChange);
    // The offset text also repaints, since Offset moves every marked row of the pressure grid.
    connect(edtDiference, &QLineEdit::textChanged, this, &TFormOOSheetImport::seBoomRowLoadChange);
    connect(btnDoubleBoomLength, &QPushButton::clicked, this, &TFormOOSheetImport::btnDoubleBoomLengthClick);
    connect(btnDoubleBoomLengthPressure, &QPushButton::clicked, this,
            &TFormOOSheetImport::btnDoubleBoomLengthPressureClick);
    connect(btnDoubleTelescop, &QPushButton::clicked, this, &TFormOOSheetImport::btnDoubleTelescopClick);
    connect(btnDoubleCol2, &QPushButton::clicked, this, &TFormOOSheetImport::btnDoubleCol2Click);
    connect(btnClearCharInImport, &QPushButton::clicked, this, &TFormOOSheetImport::btnClearCharInImportClick);
    connect(btnClearCharInGrid, &QPushButton::clicked, this, &TFormOOSheetImport::btnClearCharInGridClick);
    connect(btnAddtoGrid, &QPushButton::clicked, this, &TFormOOSheetImport::btnAddtoGridClick);
    connect(btnCheck, &QPushButton::clicked, this, &TFormOOSheetImport::btnCheckClick);
    connect(btnApply, &QPushButton::clicked, this, &TFormOOSheetImport::btnApplyClick);
}

void TFormOOSheetImport::btnSelectFileClick()
{
    // Only the first chosen file is taken, and only if it exists; otherwise the field keeps its
    // text.
    const QStringList files =
        CurrentPrompt().openFileNames(this, "Open spreadsheet", QString(), "All (*.*)", false, "xls");
    if (!files.isEmpty() && QFile::exists(files.front()))
        edtFileName->setText(files.front());
}

void TFormOOSheetImport::btnConnectClick()
{
    // Connect and OpenDocument are both called before any error is checked, so LastError reflects
    // whichever of them failed last.
    OOffice->Connect();
    OOffice->OpenDocument(0, edtFileName->text());
    // The suite's failures were silent: a document that did not open only showed as an empty read.
    if (!OOffice->LastError().isEmpty())
        ShowErrorMessage(OOffice->LastError());
}

void TFormOOSheetImport::ReadSheetInto(TStringGrid* grid)
{
    // The hourglass cursor is scoped: it is restored on both the normal and the error return.
    // EndUpdate is called on both paths as well.
    HourglassCursor hourglass;
    grid->BeginUpdate();
    try {
        // Sheet row 0 is never read, and the grid's row 0 keeps what it had.
        for (int col = 0; col < seImportCols->value(); ++col) {
            // Both limits are read again on each pass. Cells read before a failure stay in the
            // grid.
            for (int row = 1; row < seImportRows->value(); ++row)
                grid->SetCells(col, row, OOffice->GetCellText(col, row));
        }
    } catch (const EOfficeError& failure) {
        grid->EndUpdate();
        ShowErrorMessage(QString::fromStdString(failure.what()));
        return;
    }
    grid->EndUpdate();
}

void TFormOOSheetImport::btnReadSheetClick() { ReadSheetInto(sgImportLoad); }

void TFormOOSheetImport::btnReadPressureClick() { ReadSheetInto(sgImportPressure); }

// Example: "-3" gives -3, "abc" gives 0, and "1000" gives 400.
int TFormOOSheetImport::Offset() const
{
    // Any larger shift puts every marked row off the sheets that can be read.
    return std::clamp(StrToIntDef(edtDiference->text(), 0), -kMaxSheetExtent, kMaxSheetExtent);
}

// Later checks override earlier ones, giving this priority from low to high: boom row, radius
// column, telescope column, chosen column in the radius or telescope rows, and pressure value.
// Only the pressure grid shifts its radius and telescope rows by Offset. Example: radius rows 11
// to 44 with an offset of 2 mark rows 13 to 46 there. Its boom row comes unshifted from
// seBoomRowPressure. The radius and telescope columns are never shifted.
bool TFormOOSheetImport::DrawMarkedCell(QPainter& painter, int col, int row, const QRect& rect, bool pressure)
{
    const QListWidget* list = pressure ? lbPressureSelect : lbLoadSelect;
    const int d = pressure ? Offset() : 0;
    const int boomRow = pressure ? seBoomRowPressure->value() : seBoomRowLoad->value();
    const bool inRadius = CSpinEditRadiusRowBegin->value() + d <= row && row <= CSpinEditRadiusRowEnd->value() + d;
    const bool inTelescope =
        CSpinEditTeleskopRowBegin->value() + d <= row && row <= CSpinEditTeleskopRowEnd->value() + d;
    const bool listed = Listed(list, col);
    const TPanel* mark = nullptr;
    if (row == boomRow)
        mark = listed ? pnlColorSelected : pnlColorBoomRow;
    if (col == CSpinEditRadiusCol->value() && inRadius)
        mark = pnlColorAusladung;
    if (col == CSpinEditTeleskopCol->value() && inTelescope)
        mark = pnlColorTeleskop;
    if ((inRadius || inTelescope) && listed)
        mark = pnlColorSelected;
    // The pressures of a chosen pressure column stand in the column to its right.
    if (pressure && col > 0 && Listed(list, col - 1) && (row == boomRow || inRadius || inTelescope))
        mark = pnlColorSD;
    if (!mark)
        return false;
    // The mark colour is the cell background and the text is black; the cell's own text is drawn
    // unchanged.
    DrawCellText(painter, rect, ColorToQColor(mark->Color()), Qt::black, pressure ? sgImportPressure->Cells(col, row)
                                                                         : sgImportLoad->Cells(col, row));
    return true;
}

bool TFormOOSheetImport::sgImportLoadDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool)
{
    return DrawMarkedCell(painter, col, row, rect, false);
}

bool TFormOOSheetImport::sgImportPressureDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool)
{
    return DrawMarkedCell(painter, col, row, rect, true);
}

void TFormOOSheetImport::RepaintRawGrids()
{
    sgImportLoad->viewport()->update();
    sgImportPressure->viewport()->update();
}

void TFormOOSheetImport::ToggleColumn(TStringGrid* grid, QListWidget* list)
{
    // Takes the leftmost of the current column and all selected cells. The selection is only
    // consulted when there is no current column (col < 0) or when a selected cell lies further
    // left.
    int col = grid->Col();
    const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected)
        col = col < 0 ? index.column() : std::min(col, index.column());
    if (col < 0)
        return;
    const QString text = QString::number(col);
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    // This is a toggle. Deleting a QListWidgetItem removes it from its list, so a second double
    // click on the same column unlists it. Entries stay in click order; ListedColumns sorts them
    // by scanning.
    if (found.isEmpty())
        list->addItem(text);
    else
        delete found.front();
    RepaintRawGrids();
}

void TFormOOSheetImport::sgImportLoadDblClick() { ToggleColumn(sgImportLoad, lbLoadSelect); }

void TFormOOSheetImport::sgImportPressureDblClick() { ToggleColumn(sgImportPressure, lbPressureSelect); }

void TFormOOSheetImport::btnClearSelectionClick()
{
    // Clears both the load and the pressure column choices, then repaints so the selection colours
    // disappear.
    lbLoadSelect->clear();
    lbPressureSelect->clear();
    RepaintRawGrids();
}

void TFormOOSheetImport::CSpinEdit1Change()
{
    // The column count applies to both raw grids, which keeps them the same width.
    sgImportLoad->SetColCount(CSpinEdit1->value());
    sgImportPressure->SetColCount(CSpinEdit1->value());
}

void TFormOOSheetImport::CSpinEdit2Change()
{
    sgImportLoad->SetRowCount(CSpinEdit2->value());
    sgImportPressure->SetRowCount(CSpinEdit2->value());
}

void TFormOOSheetImport::seBoomRowLoadChange() { RepaintRawGrids(); }

// Fills gaps along the load sheet's boom row, where merged boom-length headers arrive with only
// their first cell filled.
void TFormOOSheetImport::btnDoubleBoomLengthClick() { FillFromLeft(sgImportLoad, seBoomRowLoad->value()); }

void TFormOOSheetImport::btnDoubleBoomLengthPressureClick()
{
    FillFromLeft(sgImportPressure, seBoomRowPressure->value());
}

void TFormOOSheetImport::btnDoubleTelescopClick()
{
    // Telescope rows of the load sheet are used without the offset.
    for (int row = CSpinEditTeleskopRowBegin->value(); row <= CSpinEditTeleskopRowEnd->value(); ++row)
        FillFromLeft(sgImportLoad, row);
}

void TFormOOSheetImport::btnDoubleCol2Click()
{
    // The pressure sheet's telescope rows are shifted by the offset, matching how DrawMarkedCell
    // marks them.
    const int d = Offset();
    for (int row = CSpinEditTeleskopRowBegin->value(); row <= CSpinEditTeleskopRowEnd->value(); ++row)
        FillFromLeft(sgImportPressure, row + d);
}

void TFormOOSheetImport::btnClearCharInImportClick()
{
    // Works on the raw sheets only; the result grids are handled by btnClearCharInGridClick.
    sgImportLoad->RemoveFromCells(edtClearChar->text());
    sgImportPressure->RemoveFromCells(edtClearChar->text());
}

void TFormOOSheetImport::btnClearCharInGridClick()
{
    // Works on all three result grids, including sgPressure when "without" is checked.
    for (TStringGrid* grid : {sgLoad, sgPressure, sgTelescope})
        grid->RemoveFromCells(EditLoschedit->text());
}

// Also used for the pressure list, but always bounded by the load grid's column count. Entries
// outside 0 to ColCount - 1 are skipped. Because the scan walks the columns in order, the result
// is ascending whatever order the clicks came in.
std::vector<int> TFormOOSheetImport::ListedColumns(const QListWidget* list) const
{
    std::vector<int> columns;
    for (int col = 0; col < sgImportLoad->ColCount(); ++col) {
        if (Listed(list, col))
            columns.push_back(col);
    }
    return columns;
}

void TFormOOSheetImport::btnAddtoGridClick()
{
    memoError->clear();
    const bool without = cbWithoutPressure->isChecked();
    const std::vector<int> loads = ListedColumns(lbLoadSelect);
    const std::vector<int> pressures = without ? std::vector<int>() : ListedColumns(lbPressureSelect);
    // The j-th load column is paired with the j-th pressure column, so unequal counts would leave
    // a column without a partner.
    if (!without && loads.size() != pressures.size()) {
        memoError->setPlainText("Count fail");
        return;
    }
    const int d = Offset();
    const int radiusBegin = CSpinEditRadiusRowBegin->value();
    const int radiusEnd = CSpinEditRadiusRowEnd->value();
    const int telescopeBegin = CSpinEditTeleskopRowBegin->value();
    const int telescopeEnd = CSpinEditTeleskopRowEnd->value();
    // The result width is the number of list entries, not loads.size().
    const int columns = lbLoadSelect->count();
    // A result of an earlier Add left standing would be applied with this one.
    QList<TStringGrid*> results{sgLoad, sgTelescope};
    if (!without)
        results.append(sgPressure);
    for (TStringGrid* grid : results) {
        grid->ClearCells();
        grid->SetColCount(columns);
    }
    // sgLoad has one extra row for the boom lengths in row 0; sgPressure and sgTelescope have
    // none. Example: radius rows 11 to 44 give 34 rows, so sgLoad gets 35 rows and sgPressure 34;
    // telescope rows 46 to 50 give sgTelescope 5 rows.
    sgLoad->SetRowCount(radiusEnd - radiusBegin + 2);
    if (!without)
        sgPressure->SetRowCount(radiusEnd - radiusBegin + 1);
    sgTelescope->SetRowCount(telescopeEnd - telescopeBegin + 1);

    for (TStringGrid* grid : results)
        grid->BeginUpdate();
    for (int j = 0; j < int(loads.size()); ++j) {
        const int c = loads[size_t(j)];
        // The first chosen column is the radius column: its pressures are the radii themselves.
        const int p = without ? 0 : (j == 0 ? 0 : pressures[size_t(j)] + 1);
        // Row 0 takes the boom-row cell of the sheet column. For j = 0 that is the radius column's
        // boom-row cell, which Apply skips.
        sgLoad->SetCells(j, 0, sgImportLoad->Cells(c, seBoomRowLoad->value()));
        for (int r = radiusBegin, i = 0; r <= radiusEnd; ++r, ++i) {
            sgLoad->SetCells(j, i + 1, sgImportLoad->Cells(c, r));
            if (!without)
                sgPressure->SetCells(j, i, sgImportPressure->Cells(p, r + d));
        }
        for (int t = telescopeBegin, i = 0; t <= telescopeEnd; ++t, ++i)
            sgTelescope->SetCells(j, i, sgImportLoad->Cells(c, t));
    }
    for (TStringGrid* grid : results)
        grid->EndUpdate();
}

// Compares each chosen load column with its pressure partner. The partner is the chosen pressure
// column itself, not the one to its right, so the loads the two sheets share are checked against
// each other. If every cell agrees the report is empty.
void TFormOOSheetImport::btnCheckClick()
{
    if (cbWithoutPressure->isChecked()) {
        ShowInfoMessage("Nothing to check if pressure not given!");
        return;
    }
    memoError->clear();
    const std::vector<int> loads = ListedColumns(lbLoadSelect);
    const std::vector<int> pressures = ListedColumns(lbPressureSelect);
    if (loads.size() != pressures.size()) {
        memoError->setPlainText("Count fail");
        return;
    }
    const int d = Offset();
    const int boomRow = seBoomRowLoad->value();
    QString report;
    for (int j = 0; j < int(loads.size()); ++j) {
        const int lc = loads[size_t(j)];
        const int pc = pressures[size_t(j)];
        const QString a = sgImportLoad->Cells(lc, boomRow);
        // The pressure side is read at the load boom row shifted by the offset, not at
        // seBoomRowPressure. This one comparison is not trimmed.
        const QString b = sgImportPressure->Cells(pc, boomRow + d);
        if (a != b)
            report += QString("BoomLengthFail(%1):%2::%3 ").arg(j).arg(a, b);
        for (int r = CSpinEditRadiusRowBegin->value(); r <= CSpinEditRadiusRowEnd->value(); ++r) {
            // Column 0 of both sheets, checked again for every chosen column, so one differing
            // radius is reported once per column.
            const QString ra = sgImportLoad->Cells(0, r);
            const QString rb = sgImportPressure->Cells(0, r + d);
            if (ra.trimmed() != rb.trimmed())
                report += QString("RadiusFail(%1):%2::%3 ").arg(j).arg(ra, rb);
            const QString la = sgImportLoad->Cells(lc, r);
            const QString lb = sgImportPressure->Cells(pc, r + d);
            if (la.trimmed() != lb.trimmed())
                report += QString("LoadFail(%1/%2):%3::%4 ").arg(a, ra, la, lb);
        }
        for (int t = CSpinEditTeleskopRowBegin->value(); t <= CSpinEditTeleskopRowEnd->value(); ++t) {
            const QString ta = sgImportLoad->Cells(lc, t);
            const QString tb = sgImportPressure->Cells(pc, t + d);
            if (ta.trimmed() != tb.trimmed())
                report += QString("TeleFail(%1):%2::%3 ").arg(j).arg(ta, tb);
        }
    }
    memoError->setPlainText(report);
}

// Writes to the editor in a fixed order: boom lengths, radii, loads, pressures, telescope. A
// failing cell stops everything after it.
void TFormOOSheetImport::btnApplyClick()
{
    TFormCraneLoadData* editor = FormCraneLoadData;
    // If the editor form does not exist, Apply does nothing and shows no message.
    if (!editor)
        return;
    try {
        // Starts at column 1 because column 0 of sgLoad holds the radii, and its row-0 cell is not
        // a boom length.
        for (int c = 1; c < sgLoad->ColCount(); ++c)
            editor->ImportBoomLength(c, Converted(sgLoad, "load", c, 0, "0.00"));
        for (int r = 1; r < sgLoad->RowCount(); ++r)
            editor->ImportRadius(r, Converted(sgLoad, "load", 0, r, "0.00#"), Converted(sgLoad, "load", 0, r, "0.00"));
        for (int c = 1; c < sgLoad->ColCount(); ++c) {
            for (int r = 1; r < sgLoad->RowCount(); ++r)
                editor->sgLoadTable->SetCells(c, r, Converted(sgLoad, "load", c, r, "0.00#"));
        }
        if (!cbWithoutPressure->isChecked()) {
            for (int c = 1; c < sgPressure->ColCount(); ++c) {
                // Pressure row r goes to editor row r + 1, because sgPressure has no header row.
                // Column 0, filled from the pressure sheet's radius column, is skipped.
                for (int r = 0; r < sgPressure->RowCount(); ++r)
                    editor->sgPressureTable->SetCells(c, r + 1, Converted(sgPressure, "pressure", c, r, "0.00#"));
            }
        }
        for (int c = 1; c < sgTelescope->ColCount(); ++c) {
            for (int r = 0; r < sgTelescope->RowCount(); ++r)
                editor->sgTelescop->SetCells(c, r + 1, Converted(sgTelescope, "telescope", c, r, "0"));
        }
        editor->ImportApplied();
    } catch (const EApplyCell& failure) {
        // ImportApplied is called on a failure too, so the editor takes in the cells written
        // before the failing one.
        editor->ImportApplied();
        ShowErrorMessage(QString::fromStdString(failure.what()));
    }
}
