/*
 * A tool window that cuts fixed-column load table text into grid cells and hands them to the open
 * load chart editor. The user pastes text into Memo1, reads caret columns in pnlX, and collects
 * ascending cut positions in ListBox1. "send to grid" splits each Memo1 line at those positions
 * into sgTmp. Memo2 is scratch text whose lines can be padded and appended to Memo1 line by line.
 * Apply reads row 0 of sgTmp as boom lengths, column 0 as radii and the rest as loads, and writes
 * them into FormCraneLoadData. pnlX links the caret and list to the list editing buttons.
 */
#include "loadchart/unit_loaddataimporthelper.h"

#include "app/beep.h"
#include "app/myutils.h"
#include "app/unit_messagebox.h"
#include "controls/namedwidgets.h"
#include "controls/tcolors.h"
#include "controls/tstringgrid.h"
#include "loadchart/unit_craneloaddata.h"

#include <QAction>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// The background of the pnlX column display.
const QColor kMoneyGreen(192, 220, 192);

QToolButton* NewToolButton(QWidget* parent, const char* name, const QString& caption, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

// The number of an edit or list entry as the form reads it: 0 when it is none.
int NumberOf(const QString& text) { return StrToIntDef(text.trimmed(), 0); }

} // namespace

TFormLoadDataImportHelper::TFormLoadDataImportHelper(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName("FormLoadDataImportHelper");
    setWindowTitle("Load data import");
    BuildControls();
    resize(900, 640);
}

void TFormLoadDataImportHelper::BuildControls()
{
    // A fixed-pitch font makes the caret column match the column seen on screen.
    const QFont fixedFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const auto newMemo = [&](const char* name) {
        auto* memo = new QPlainTextEdit(this);
        memo->setObjectName(QLatin1String(name));
        memo->setFont(fixedFont);
        // Columns are counted in characters of a line, so a line must stay one line on the screen.
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Mouse events reach the viewport, not the text box, so the viewport is filtered; Memo1
        // itself is filtered for key presses.
        memo->viewport()->installEventFilter(this);
        return memo;
    };
    Memo1 = newMemo("Memo1");
    Memo2 = newMemo("Memo2");
    Memo1->installEventFilter(this);

    tbSchliessen = NewToolButton(this, "tbSchliessen", "Close", QStyle::SP_DialogCloseButton);
    tbSpeichern = NewToolButton(this, "tbSpeichern", "Apply", QStyle::SP_DialogApplyButton);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    // The starting cut positions, ascending, as "send to grid" expects.
    ListBox1->addItems({"5", "10", "16", "22", "28", "34", "40", "46", "52", "58", "64", "70", "76", "82", "88", "94",
                        "100"});
    ListBox1->setFixedWidth(90);

    pnlX = new QLabel(this);
    pnlX->setObjectName("pnlX");
    FillBackground(pnlX, kMoneyGreen);
    pnlX->setFrameShape(QFrame::Panel);
    pnlX->setFrameShadow(QFrame::Sunken);
    pnlX->setAlignment(Qt::AlignCenter);
    pnlX->setFixedSize(90, 24);

    sgTmp = new TStringGrid(this);
    sgTmp->setObjectName("sgTmp");
    // With no fixed rows or columns, row 0 and column 0 stay editable; Apply reads them as boom
    // lengths and radii.
    sgTmp->SetFixedCols(0);
    sgTmp->SetFixedRows(0);
    sgTmp->SetColCount(2);
    sgTmp->SetRowCount(2);
    sgTmp->SetDefaultColWidth(56);
    sgTmp->SetDefaultRowHeight(20);
    sgTmp->SetEditing(true);

    // The defaults are the cell text "delete in grid" clears ("-"), Memo2's pad length (6) and
    // Memo1's pad length, which a click in a memo overwrites with the caret column.
    EditLoschedit = NewEdit(this, "EditLoschedit", "-", 60);
    edtminSpaces = NewEdit(this, "edtminSpaces", "6", 60);
    edtFillSpace = NewEdit(this, "edtFillSpace", "-", 60);

    btnSendDataToGrid = NewButton(this, "btnSendDataToGrid", "send to grid");
    btnDeleteChar = NewButton(this, "btnDeleteChar", "delete in grid");
    btnClearAll = NewButton(this, "btnClearAll", "CLEAR ALL");
    Button6 = NewButton(this, "Button6", "min Spaceses");
    Button3 = NewButton(this, "Button3", "<<<");
    TButton1 = NewButton(this, "TButton1", "||<<");
    TButton2 = NewButton(this, "TButton2", "clear");
    Button4 = NewButton(this, "Button4", "<<");
    Button5 = NewButton(this, "Button5", "delete");
    Button7 = NewButton(this, "Button7", "del all");
    btnFillSpaces = NewButton(this, "btnFillSpaces", "fill with space");
    for (QPushButton* narrow : {Button3, TButton1})
        narrow->setFixedWidth(48);
    for (QPushButton* side : {Button4, Button5, Button7})
        side->setFixedWidth(90);

    pmGrid = new QMenu(this);
    // The grid's context menu inserts or deletes a column at the grid's current column.
    popSpalteeinfuegen =
        pmGrid->addAction("Spalte einfügen", this, GuardedHandler([this] { popSpalteeinfuegenClick(); }));
    popSpalteeinfuegen->setObjectName("popSpalteeinfuegen");
    Spaltelschen1 = pmGrid->addAction("Spalte löschen", this, GuardedHandler([this] { Spaltelschen1Click(); }));
    Spaltelschen1->setObjectName("Spaltelschen1");
    sgTmp->SetPopupMenu(pmGrid);

    // Each button is paired with its handler, and the loop below connects them all.
    const std::pair<QPushButton*, void (TFormLoadDataImportHelper::*)()> clicks[] = {
        {btnSendDataToGrid, &TFormLoadDataImportHelper::btnSendDataToGridClick},
        {btnDeleteChar, &TFormLoadDataImportHelper::btnDeleteCharClick},
        {btnClearAll, &TFormLoadDataImportHelper::btnClearAllClick},
        {Button6, &TFormLoadDataImportHelper::Button6Click},
        {Button3, &TFormLoadDataImportHelper::Button3Click},
        {TButton1, &TFormLoadDataImportHelper::TButton1Click},
        {TButton2, &TFormLoadDataImportHelper::TButton2Click},
        {Button4, &TFormLoadDataImportHelper::Button4Click},
        {Button5, &TFormLoadDataImportHelper::Button5Click},
        {Button7, &TFormLoadDataImportHelper::Button7Click},
        {btnFillSpaces, &TFormLoadDataImportHelper::btnFillSpacesClick}};
    for (const auto& [button, handler] : clicks)
        connect(button, &QPushButton::clicked, this, GuardedHandler([this, handler] { (this->*handler)(); }));
    connect(tbSchliessen, &QToolButton::clicked, this, GuardedHandler([this] { tbSchliessenClick(); }));
    connect(tbSpeichern, &QToolButton::clicked, this, GuardedHandler([this] { tbSpeichernClick(); }));
    connect(ListBox1, &QListWidget::itemClicked, this, GuardedHandler([this] { ListBox1Click(); }));
    // Moving through the list with the keys is a click on each entry reached.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] {
        if (ListBox1->hasFocus())
            Guarded([this] { ListBox1Click(); });
    });

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(6, 4, 6, 6);
    top->setSpacing(6);

    auto* tools = new QHBoxLayout;
    tools->addWidget(tbSchliessen);
    tools->addWidget(tbSpeichern);
    tools->addStretch();
    top->addLayout(tools);

    auto* texts = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(Memo1, 1);
    auto* leftTools = new QHBoxLayout;
    leftTools->addWidget(btnFillSpaces);
    leftTools->addWidget(edtFillSpace);
    leftTools->addStretch();
    leftTools->addWidget(btnClearAll);
    left->addLayout(leftTools);
    texts->addLayout(left, 3);

    auto* joins = new QVBoxLayout;
    joins->addStretch();
    joins->addWidget(Button3);
    joins->addWidget(TButton1);
    joins->addStretch();
    texts->addLayout(joins);

    auto* right = new QVBoxLayout;
    right->addWidget(Memo2, 1);
    auto* rightTools = new QHBoxLayout;
    rightTools->addWidget(Button6);
    rightTools->addWidget(edtminSpaces);
    rightTools->addStretch();
    rightTools->addWidget(TButton2);
    right->addLayout(rightTools);
    texts->addLayout(right, 2);

    auto* side = new QVBoxLayout;
    side->addWidget(pnlX);
    side->addWidget(Button4);
    side->addWidget(ListBox1, 1);
    side->addWidget(Button5);
    side->addWidget(Button7);
    texts->addLayout(side);
    top->addLayout(texts, 1);

    auto* gridTools = new QHBoxLayout;
    gridTools->addWidget(btnSendDataToGrid);
    gridTools->addStretch();
    gridTools->addWidget(btnDeleteChar);
    gridTools->addWidget(EditLoschedit);
    top->addLayout(gridTools);
    top->addWidget(sgTmp, 1);
}

bool TFormLoadDataImportHelper::eventFilter(QObject* watched, QEvent* event)
{
    // A release on either memo's viewport runs Memo1Click, which reads Memo1's caret.
    if (event->type() == QEvent::MouseButtonRelease && (watched == Memo1->viewport() || watched == Memo2->viewport()))
        Guarded([this] { Memo1Click(); });
    else if (event->type() == QEvent::KeyPress && watched == Memo1 && !static_cast<QKeyEvent*>(event)->text().isEmpty())
        Guarded([this] { Memo1KeyPress(); }); // a typed character, before the text box takes it
    return QWidget::eventFilter(watched, event);
}

QStringList TFormLoadDataImportHelper::MemoLines(const QPlainTextEdit* memo)
{
    // Empty text gives no lines, and a trailing newline adds no final empty line: "a\nb\n" gives
    // ["a","b"].
    const QString text = memo->toPlainText();
    if (text.isEmpty())
        return {};
    QStringList lines = text.split('\n');
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

void TFormLoadDataImportHelper::SetMemoLines(QPlainTextEdit* memo, const QStringList& lines)
{
    // Writes the lines back with no trailing newline.
    memo->setPlainText(lines.join('\n'));
}

// Zero-based count of characters from the start of the caret's line.
int TFormLoadDataImportHelper::CaretColumn() const { return Memo1->textCursor().positionInBlock(); }

void TFormLoadDataImportHelper::Memo1Click()
{
    // A click also copies the column into edtFillSpace, so "fill with space" pads Memo1 to the
    // clicked column; a key press updates pnlX only.
    const QString column = QString::number(CaretColumn());
    pnlX->setText(column);
    edtFillSpace->setText(column);
}

void TFormLoadDataImportHelper::Memo1KeyPress() { pnlX->setText(QString::number(CaretColumn())); }

void TFormLoadDataImportHelper::ListBox1Click()
{
    if (const QListWidgetItem* item = ListBox1->currentItem())
        pnlX->setText(item->text());
}

void TFormLoadDataImportHelper::Button4Click()
{
    const QString text = pnlX->text();
    // Empty text and an exact text already in the list are ignored.
    if (text.isEmpty() || !ListBox1->findItems(text, Qt::MatchExactly).isEmpty())
        return;
    const int position = NumberOf(text);
    // A cut outside a line, or one list too long, would only grow the grid with empty columns.
    if (position < 0 || position > kMaxCutPosition || ListBox1->count() >= kMaxCutPositions) {
        Beep();
        return;
    }
    // Inserts after the last entry with a smaller number, which keeps a sorted list ascending:
    // adding 12 to 5,10,16 gives at = 2 and 5,10,12,16.
    int at = 0;
    for (int i = 0; i < ListBox1->count(); ++i)
        if (NumberOf(ListBox1->item(i)->text()) < position)
            at = i + 1;
    ListBox1->insertItem(at, text);
}

void TFormLoadDataImportHelper::Button5Click()
{
    // takeItem hands the item over to the caller, so deleting it frees it.
    const QList<QListWidgetItem*> found = ListBox1->findItems(pnlX->text(), Qt::MatchExactly);
    if (!found.isEmpty())
        delete ListBox1->takeItem(ListBox1->row(found.front()));
}

void TFormLoadDataImportHelper::Button7Click() { ListBox1->clear(); }

void TFormLoadDataImportHelper::btnSendDataToGridClick()
{
    // Entries put into the list by other means than "<<" are bound here as well.
    const int count = std::min(ListBox1->count(), kMaxCutPositions);
    std::vector<int> cuts;
    cuts.reserve(count);
    for (int i = 0; i < count; ++i)
        cuts.push_back(std::clamp(NumberOf(ListBox1->item(i)->text()), 0, kMaxCutPosition));

    const QStringList lines = MemoLines(Memo1);
    sgTmp->BeginUpdate();
    sgTmp->ClearCells();
    // One column more than there are cuts, and one row more than lines; text past the last cut is
    // not placed, so the extra column is filled by no line.
    sgTmp->SetColCount(count + 1);
    sgTmp->SetRowCount(int(lines.size()) + 1);
    for (int row = 0; row < lines.size(); ++row) {
        const QString& line = lines[row];
        // Each cut ends one field and starts the next: cuts 4,8 on "abcdefghijkl" give "abcd" and
        // "efgh". A cut not above the previous one gives no field.
        int start = 0;
        for (int col = 0; col < count; ++col) {
            const int end = cuts[col];
            if (start < line.size() && end > start) {
                const QString field = line.mid(start, end - start).trimmed();
                if (!field.isEmpty())
                    sgTmp->SetCells(col, row, field);
            }
            start = end;
        }
    }
    sgTmp->EndUpdate();
}

namespace {

// Pads every line to the length in the edit; false when the text would grow beyond all reason.
bool PadLines(QPlainTextEdit* memo, const QLineEdit* lengthEdit)
{
    // Lines are only lengthened, never cut: with length 6, "ab" becomes "ab    ". The total counts
    // each line at its padded length plus one newline.
    const int length = std::clamp(NumberOf(lengthEdit->text()), 0, TFormLoadDataImportHelper::kMaxLineLength);
    QStringList lines = TFormLoadDataImportHelper::MemoLines(memo);
    qsizetype total = 0;
    for (const QString& line : lines)
        total += std::max<qsizetype>(line.size(), length) + 1;
    if (total > TFormLoadDataImportHelper::kMaxPaddedText)
        return false;
    bool changed = false;
    for (QString& line : lines)
        if (line.size() < length) {
            line = line.leftJustified(length, ' ');
            changed = true;
        }
    // Unchanged text is not rewritten, so the memo keeps its caret when nothing needs padding.
    if (changed)
        TFormLoadDataImportHelper::SetMemoLines(memo, lines);
    return true;
}

} // namespace

void TFormLoadDataImportHelper::Button6Click()
{
    if (!PadLines(Memo2, edtminSpaces))
        Beep();
}

void TFormLoadDataImportHelper::btnFillSpacesClick()
{
    if (!PadLines(Memo1, edtFillSpace))
        Beep();
}

void TFormLoadDataImportHelper::Button3Click()
{
    // Line i of Memo2 is appended to line i of Memo1; lines past the shorter memo are left as they
    // are, so with 3 and 2 lines the third Memo1 line is unchanged.
    QStringList lines = MemoLines(Memo1);
    const QStringList scratch = MemoLines(Memo2);
    const qsizetype both = std::min(lines.size(), scratch.size());
    for (qsizetype i = 0; i < both; ++i)
        lines[i] += scratch[i];
    if (both > 0)
        SetMemoLines(Memo1, lines);
}

// Replaces all of Memo1 with Memo2's text.
void TFormLoadDataImportHelper::TButton1Click() { Memo1->setPlainText(Memo2->toPlainText()); }

void TFormLoadDataImportHelper::TButton2Click() { Memo2->clear(); }

void TFormLoadDataImportHelper::btnClearAllClick()
{
    Memo1->clear();
    Memo2->clear();
    // Rebuilding from the now empty text leaves a grid of one empty row and one column more than
    // the cuts.
    btnSendDataToGridClick();
}

void TFormLoadDataImportHelper::btnDeleteCharClick()
{
    // Only whole cells equal to the text are cleared, across every row and column.
    const QString text = EditLoschedit->text();
    sgTmp->BeginUpdate();
    for (int col = 0; col < sgTmp->ColCount(); ++col)
        for (int row = 0; row < sgTmp->RowCount(); ++row)
            if (sgTmp->Cells(col, row) == text)
                sgTmp->SetCells(col, row, QString());
    sgTmp->EndUpdate();
}

void TFormLoadDataImportHelper::popSpalteeinfuegenClick()
{
    const int at = sgTmp->Col();
    // The same ceiling as "send to grid" builds to.
    if (at < 0 || sgTmp->ColCount() > kMaxCutPositions) {
        Beep();
        return;
    }
    sgTmp->InsertColumn(at);
}

void TFormLoadDataImportHelper::Spaltelschen1Click()
{
    // With no current column nothing is deleted.
    const int at = sgTmp->Col();
    if (at < 0)
        return;
    sgTmp->DeleteColumn(at);
}

void TFormLoadDataImportHelper::tbSpeichernClick()
{
    // Nothing happens while no load chart editor form exists.
    TFormCraneLoadData* const editor = FormCraneLoadData;
    if (!editor)
        return;
    // The column, row and text are kept outside the try so the error message can name the cell
    // that failed.
    int col = 0;
    int row = 0;
    QString text;
    try {
        // Row 0 from column 1 on holds boom lengths by column; cell (0,0) is never read.
        for (col = 1, row = 0; col < sgTmp->ColCount(); ++col) {
            text = sgTmp->Cells(col, row);
            if (text.isEmpty())
                continue;
            editor->ImportBoomLength(col, StorageToDisplay(text, "0.00"));
        }
        // Column 0 from row 1 on holds radii by row, passed in two display formats.
        for (col = 0, row = 1; row < sgTmp->RowCount(); ++row) {
            text = sgTmp->Cells(col, row);
            if (text.isEmpty())
                continue;
            editor->ImportRadius(row, StorageToDisplay(text, "0.00#"), StorageToDisplay(text, "0.00"));
        }
        // The remaining cells are loads, written to the same column and row of the editor's load
        // table.
        for (col = 1; col < sgTmp->ColCount(); ++col)
            for (row = 1; row < sgTmp->RowCount(); ++row) {
                text = sgTmp->Cells(col, row);
                if (!text.isEmpty())
                    editor->sgLoadTable->SetCells(col, row, StorageToDisplay(text, "0.00#"));
            }
        editor->ImportApplied();
    } catch (const EConvertError&) {
        editor->ImportApplied();
        ShowErrorMessage(QString("Cell (%1, %2) of the grid: '%3' is not a number. Apply stopped; the cells "
                                 "before it were written.")
                             .arg(QString::number(col), QString::number(row), text));
    }
}

// Closes the window; the grid and the memos are left as they are.
void TFormLoadDataImportHelper::tbSchliessenClick() { close(); }
