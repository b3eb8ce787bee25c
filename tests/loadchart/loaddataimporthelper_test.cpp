/*
 * Checks the text-import helper form, which cuts each line of a pasted text at the character
 * positions in its cut list, puts the pieces into a scratch grid and applies that grid to the
 * crane-load editor. Each test gets a new editor, reset by LoadChart(-1), and a new form. Apply
 * writes to the editor that FormCraneLoadData points at, and one test asserts that this is the
 * fixture's editor. Grids are compared through GridRows, one string per row with "|" between the
 * cells. Refusals are checked through the beep count and the messages recorded in prompt.
 */
#include "app/beep.h"
#include "controls/tstringgrid.h"
#include "loadchart/unit_craneloaddata.h"
#include "loadchart/unit_loaddataimporthelper.h"
#include "support/chart_rows.h"
#include "support/grid_rows.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <functional>

namespace {

using Form = TFormLoadDataImportHelper;

class LoadDataImportHelperTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        editor = std::make_unique<TFormCraneLoadData>();
        // A chart that is not there leaves the editor reset: two columns and two rows.
        editor->LoadChart(-1);
        form = std::make_unique<Form>();
    }
    void TearDown() override
    {
        // The form goes first and the editor after it, both before the base teardown: the reverse
        // of the order SetUp made them in.
        form.reset();
        editor.reset();
        MainWindowTest::TearDown();
    }

    void SetCuts(const QStringList& cuts)
    {
        // Clearing first makes the list hold exactly the given entries, with none of the form's
        // initial cuts left over; an empty list means no cut at all.
        form->ListBox1->clear();
        form->ListBox1->addItems(cuts);
    }
    QStringList Cuts() const
    {
        QStringList cuts;
        // Reads the entries in list order, so a comparison also checks where an added entry was
        // placed.
        for (int i = 0; i < form->ListBox1->count(); ++i)
            cuts << form->ListBox1->item(i)->text();
        return cuts;
    }
    // Fills the cut grid from "a|b|c" rows, sized to them.
    void FillGrid(const QStringList& rows)
    {
        TStringGrid* grid = form->sgTmp;
        // Clearing first keeps the text of an earlier fill out of cells that the new size still
        // covers.
        grid->ClearCells();
        grid->SetRowCount(int(rows.size()));
        for (int row = 0; row < rows.size(); ++row) {
            const QStringList cells = rows[row].split('|');
            // The column count is set from each row in turn, so the last row decides the width;
            // every caller passes rows of equal length, e.g. "-|-5|5-" gives three columns.
            grid->SetColCount(int(cells.size()));
            for (int col = 0; col < cells.size(); ++col)
                grid->SetCells(col, row, cells[col]);
        }
    }
    void Show()
    {
        form->show();
        // Clicks at text or item positions need the form laid out and on screen. The assertion
        // inside this helper only ends the helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // The middle of the character gap before (line, column) of a text box, in viewport pixels.
    static QPoint GapAt(QPlainTextEdit* memo, int line, int column)
    {
        QTextCursor cursor(memo->document()->findBlockByNumber(line));
        cursor.setPosition(cursor.block().position() + column);
        return memo->cursorRect(cursor).center();
    }

    std::unique_ptr<TFormCraneLoadData> editor;
    std::unique_ptr<Form> form;
};

TEST_F(LoadDataImportHelperTest, StartsWithItsControlsAndFixedTexts)
{
    // Seventeen cuts, which give the eighteen columns that the send test with the initial list
    // expects.
    EXPECT_EQ(Cuts(), QString("5,10,16,22,28,34,40,46,52,58,64,70,76,82,88,94,100").split(','));
    EXPECT_EQ(form->pnlX->palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_EQ(form->pnlX->text(), "");
    EXPECT_EQ(form->sgTmp->ColCount(), 2);
    EXPECT_EQ(form->sgTmp->RowCount(), 2);
    EXPECT_EQ(form->sgTmp->FixedCols(), 0);
    EXPECT_EQ(form->sgTmp->FixedRows(), 0);
    EXPECT_TRUE(form->sgTmp->Editing());
    EXPECT_EQ(form->EditLoschedit->text(), "-");
    EXPECT_EQ(form->edtminSpaces->text(), "6");
    EXPECT_EQ(form->edtFillSpace->text(), "-");
    const std::pair<QPushButton*, const char*> buttons[] = {
        {form->btnSendDataToGrid, "send to grid"}, {form->btnDeleteChar, "delete in grid"},
        {form->btnClearAll, "CLEAR ALL"},          {form->Button6, "min Spaceses"},
        {form->Button3, "<<<"},                    {form->TButton1, "||<<"},
        {form->TButton2, "clear"},                 {form->Button4, "<<"},
        {form->Button5, "delete"},                 {form->Button7, "del all"},
        {form->btnFillSpaces, "fill with space"}};
    for (const auto& [button, caption] : buttons)
        EXPECT_EQ(button->text(), caption);
    EXPECT_EQ(form->tbSchliessen->text(), "Close");
    EXPECT_EQ(form->tbSpeichern->text(), "Apply");
    EXPECT_EQ(form->popSpalteeinfuegen->text(), "Spalte einfügen");
    EXPECT_EQ(form->Spaltelschen1->text(), "Spalte löschen");
}

TEST_F(LoadDataImportHelperTest, SendToGridCutsEachLineBetweenTheListedPositions)
{
    // Each case sends one text with one cut list and compares every row. The grid has one column
    // more than there are cuts and one row more than the text has lines, the last row empty.
    struct Case {
        const char* name;
        QString text;
        QStringList cuts;
        QStringList rows; // the whole grid afterwards
    };
    // In the first case the cuts 5 and 12 take "  3.0" and "   12.5", each trimmed, and the third
    // column stays empty. In the case with -4, 3 and 99999999 on "ab cdefgh", the pieces are the
    // empty span before 0, "ab " trimmed to "ab", all of "cdefgh", and an empty fourth column.
    const Case cases[] = {
        {"text after the last cut is not taken", "  3.0   12.5   10.2", {"5", "12"}, {"3.0|12.5|", "||"}},
        {"a short line gives empty cells beyond its end", "  3.0\n1234567\nab", {"5", "12"},
         {"3.0||", "12345|67|", "ab||", "||"}},
        {"a final line feed adds no line", "1  2  \n", {"3", "6"}, {"1|2|", "||"}},
        {"no text gives one empty row", "", {"5", "12"}, {"||"}},
        {"no cut gives one column and nothing in it", "12 13", {}, {"", ""}},
        // Out-of-range entries are read as the nearest position a line can have.
        {"negative and huge positions", "ab cdefgh", {"-4", "3", "99999999"}, {"|ab|cdefgh|", "|||"}},
        {"a non-number reads as 0", "ab cd", {"x", "3"}, {"|ab|", "||"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A cell outside every case's grid, found empty afterwards, shows that a send clears the
        // whole grid and not only the cells it writes.
        form->sgTmp->SetCells(6, 6, "old");
        form->Memo1->setPlainText(c.text);
        SetCuts(c.cuts);
        form->btnSendDataToGridClick();
        EXPECT_EQ(GridRows(form->sgTmp), c.rows);
        EXPECT_EQ(form->sgTmp->Cells(6, 6), "");
    }
}

TEST_F(LoadDataImportHelperTest, SendToGridWithTheInitialListGivesAColumnPerCut)
{
    form->Memo1->setPlainText("     20.0  30.0\n 3.0 12.5  9.8\n 4.0  8.1  6.0");
    QTest::mouseClick(form->btnSendDataToGrid, Qt::LeftButton);
    // Seventeen cuts make eighteen columns, and three lines make four rows. At 5, 10 and 16 the
    // first line "     20.0  30.0" splits into "     ", "20.0 " and " 30.0", which trim to empty,
    // "20.0" and "30.0".
    EXPECT_EQ(form->sgTmp->ColCount(), 18);
    EXPECT_EQ(form->sgTmp->RowCount(), 4);
    EXPECT_EQ(GridRows(form->sgTmp).mid(0, 3),
              QStringList({"|20.0|30.0" + QString(15, '|'), "3.0|12.5|9.8" + QString(15, '|'),
                           "4.0|8.1|6.0" + QString(15, '|')}));
}

// Clicks in either text box report the caret column of Memo1 into both pnlX and edtFillSpace.
TEST_F(LoadDataImportHelperTest, ClickIntoEitherTextBoxShowsTheCaretColumnOfTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(Show());
    form->Memo1->setPlainText("abcdef\nxyz 123");
    form->Memo2->setPlainText("scratch");
    QTest::mouseClick(form->Memo1->viewport(), Qt::LeftButton, {}, GapAt(form->Memo1, 1, 4));
    EXPECT_EQ(form->Memo1->textCursor().positionInBlock(), 4);
    EXPECT_EQ(form->pnlX->text(), "4");
    EXPECT_EQ(form->edtFillSpace->text(), "4");

    // Memo1's caret goes to column 2 of its first line, and then Memo2 is clicked at column 5. The
    // form shows 2, because Memo2's own caret is never reported.
    QTextCursor cursor = form->Memo1->textCursor();
    cursor.setPosition(2);
    form->Memo1->setTextCursor(cursor);
    QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, GapAt(form->Memo2, 0, 5));
    EXPECT_EQ(form->pnlX->text(), "2");
    EXPECT_EQ(form->edtFillSpace->text(), "2");
}

TEST_F(LoadDataImportHelperTest, AKeyInTheFirstTextBoxShowsTheColumnBeforeIt)
{
    ASSERT_NO_FATAL_FAILURE(Show());
    form->Memo1->setPlainText("abc\ndefgh");
    form->edtFillSpace->setText("-");
    QTest::mouseClick(form->Memo1->viewport(), Qt::LeftButton, {}, GapAt(form->Memo1, 1, 3));
    // The click left the caret at column 3 of "defgh". The key shows 3, the column before the x
    // goes in, and the next key shows 4.
    QTest::keyClick(form->Memo1, Qt::Key_X);
    EXPECT_EQ(form->Memo1->toPlainText(), "abc\ndefxgh");
    EXPECT_EQ(form->pnlX->text(), "3");
    QTest::keyClick(form->Memo1, Qt::Key_Y);
    EXPECT_EQ(form->pnlX->text(), "4");
    // A key that types nothing is no key press of the text.
    QTest::keyClick(form->Memo1, Qt::Key_Home);
    EXPECT_EQ(form->pnlX->text(), "4");
    // Home moved the caret to column 0 without a report, so Z shows 0 and is typed at the start of
    // the line.
    QTest::keyClick(form->Memo1, Qt::Key_Z);
    EXPECT_EQ(form->pnlX->text(), "0");
    EXPECT_EQ(form->Memo1->toPlainText(), "abc\nzdefxygh");
    EXPECT_EQ(form->edtFillSpace->text(), "3"); // only the click writes it
}

TEST_F(LoadDataImportHelperTest, ClickingAListEntryShowsIt)
{
    ASSERT_NO_FATAL_FAILURE(Show());
    QListWidget* list = form->ListBox1;
    // The third entry of the initial list is 16; clicking it shows its text in pnlX.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(form->pnlX->text(), "16");
}

TEST_F(LoadDataImportHelperTest, AddKeepsTheListAscendingAndRefusesWhatCannotBeACut)
{
    struct Case {
        QString shown;
        QString list; // afterwards
        bool beep;
    };
    // The entry added is whatever pnlX shows. A duplicate or an empty text leaves the list as it
    // is, without a beep. A number goes in at its ascending place, and "x" goes in as written at
    // the front because it reads as 0. The accepted range runs from 0 to 10000: -3 and 10001 beep
    // and change nothing.
    const Case cases[] = {
        {"10", "5,10,16,22", false},
        {"", "5,10,16,22", false},
        {"12", "5,10,12,16,22", false},
        {"3", "3,5,10,16,22", false},
        {"5", "5,10,16,22", false},
        {"30", "5,10,16,22,30", false},
        {"x", "x,5,10,16,22", false}, // read as 0
        {"-3", "5,10,16,22", true},
        {"10000", "5,10,16,22,10000", false},
        {"10001", "5,10,16,22", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        SetCuts({"5", "10", "16", "22"});
        form->pnlX->setText(c.shown);
        // Taking the count before the click measures only this click's beeps.
        const int beeps = BeepCount();
        QTest::mouseClick(form->Button4, Qt::LeftButton);
        EXPECT_EQ(Cuts().join(','), c.list);
        EXPECT_EQ(BeepCount() - beeps, c.beep ? 1 : 0);
    }
}

TEST_F(LoadDataImportHelperTest, AddRefusesAFullList)
{
    QStringList full;
    // Four hundred entries fill the list. 5000 is within the accepted range, so only the size
    // refuses it, and the last entry stays 399.
    for (int i = 0; i < 400; ++i)
        full << QString::number(i);
    SetCuts(full);
    form->pnlX->setText("5000");
    form->Button4Click();
    EXPECT_EQ(form->ListBox1->count(), 400);
    EXPECT_EQ(form->ListBox1->item(399)->text(), "399");
}

TEST_F(LoadDataImportHelperTest, DeleteRemovesTheShownEntryAndDelAllEmptiesTheList)
{
    // The entry removed is the one matching the shown text. 17 is not in the list, so the first
    // Delete changes nothing.
    SetCuts({"5", "10", "16"});
    form->pnlX->setText("17");
    form->Button5Click();
    EXPECT_EQ(Cuts(), QStringList({"5", "10", "16"}));
    form->pnlX->setText("10");
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    EXPECT_EQ(Cuts(), QStringList({"5", "16"}));
    QTest::mouseClick(form->Button7, Qt::LeftButton);
    EXPECT_EQ(form->ListBox1->count(), 0);
}

TEST_F(LoadDataImportHelperTest, TextToolsWorkLineByLine)
{
    // Each case presses one button through a pointer to the form's member, then compares both
    // texts.
    struct Case {
        const char* name;
        QPushButton* Form::*button;
        QString memo1, memo2, minSpaces, fillSpace;
        QString memo1After, memo2After;
    };
    const QString tenThousand(10000, ' ');
    // min Spaceses pads each scratch line that is shorter than edtminSpaces with spaces, so "ab"
    // becomes six characters, and it leaves "abcdefgh" alone. fill with space does the same for
    // the first text with edtFillSpace, and the final line feed of "1\n22\n" is not kept. A length
    // of 99999999 gives a line of 10000 characters. <<< appends each scratch line to the first
    // text's line of the same number.
    const Case cases[] = {
        {"min Spaceses pads the scratch text", &Form::Button6, "1", "ab\nabcdefgh", "6", "-", "1", "ab    \nabcdefgh"},
        {"min Spaceses with no number pads nothing", &Form::Button6, "1", "ab", "six", "-", "1", "ab"},
        {"fill with space pads the first text", &Form::btnFillSpaces, "1\n22\n", "ab", "6", "3", "1  \n22 ", "ab"},
        {"fill with space before a click pads nothing", &Form::btnFillSpaces, "1", "ab", "6", "-", "1", "ab"},
        {"a huge length pads to the ceiling", &Form::btnFillSpaces, "1", "", "6", "99999999", "1" + tenThousand.mid(1),
         ""},
        {"<<< joins the lines both have", &Form::Button3, "a\nb\nc", "1\n2", "6", "-", "a1\nb2\nc", "1\n2"},
        {"<<< with a longer scratch text", &Form::Button3, "a", "1\n2", "6", "-", "a1", "1\n2"},
        {"||<< copies the scratch text", &Form::TButton1, "a\nb", "x  \ny", "6", "-", "x  \ny", "x  \ny"},
        {"clear empties the scratch text", &Form::TButton2, "a", "b", "6", "-", "a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->Memo1->setPlainText(c.memo1);
        form->Memo2->setPlainText(c.memo2);
        form->edtminSpaces->setText(c.minSpaces);
        form->edtFillSpace->setText(c.fillSpace);
        QTest::mouseClick(form.get()->*c.button, Qt::LeftButton);
        EXPECT_EQ(form->Memo1->toPlainText(), c.memo1After);
        EXPECT_EQ(form->Memo2->toPlainText(), c.memo2After);
    }
}

TEST_F(LoadDataImportHelperTest, PaddingThatWouldGrowTheTextBeyondReasonIsRefused)
{
    const QString text = QString("x\n").repeated(2100); // 2100 lines of 10000 would be 21 million
    form->Memo1->setPlainText(text);
    form->edtFillSpace->setText("10000");
    const int beeps = BeepCount();
    // 2100 lines at 10000 is refused whole, with one beep and no line padded. 3000 gives 2100
    // times 3000, 6.3 million characters, and is taken, so the limit lies between these sizes.
    form->btnFillSpacesClick();
    EXPECT_EQ(form->Memo1->toPlainText(), text);
    EXPECT_EQ(BeepCount() - beeps, 1);

    form->edtFillSpace->setText("3000");
    form->btnFillSpacesClick();
    // MemoLines gives the text box's lines; the last one is now 3000 characters long.
    EXPECT_EQ(Form::MemoLines(form->Memo1).constLast(), "x" + QString(2999, ' '));
}

TEST_F(LoadDataImportHelperTest, ClearAllEmptiesBothTextsAndTheGrid)
{
    SetCuts({"3", "6"});
    form->Memo1->setPlainText("1  2  3");
    form->Memo2->setPlainText("x");
    // Cuts at 3 and 6 make three columns, so the send puts "1" into (0, 0). Clear All then leaves
    // one row of three empty cells, keeping the column count.
    form->btnSendDataToGridClick();
    ASSERT_EQ(form->sgTmp->Cells(0, 0), "1");
    QTest::mouseClick(form->btnClearAll, Qt::LeftButton);
    EXPECT_EQ(form->Memo1->toPlainText(), "");
    EXPECT_EQ(form->Memo2->toPlainText(), "");
    EXPECT_EQ(GridRows(form->sgTmp), QStringList({"||"}));
}

TEST_F(LoadDataImportHelperTest, DeleteInGridEmptiesOnlyWholeMatches)
{
    // The default text to delete is "-". Only the cell holding exactly "-" is emptied, while "-5"
    // and "5-" stay; with "-5" set, only that cell goes.
    FillGrid({"-|-5|5-", "x|-|3.0"});
    QTest::mouseClick(form->btnDeleteChar, Qt::LeftButton);
    EXPECT_EQ(GridRows(form->sgTmp), QStringList({"|-5|5-", "x||3.0"}));
    form->EditLoschedit->setText("-5");
    form->btnDeleteCharClick();
    EXPECT_EQ(GridRows(form->sgTmp), QStringList({"||5-", "x||3.0"}));
}

TEST_F(LoadDataImportHelperTest, ColumnCommandsInsertAndRemoveAtTheCurrentColumn)
{
    struct Case {
        const char* name;
        QAction* Form::*command;
        int current;
        QStringList rows; // afterwards
    };
    // Insert puts an empty column at the current column and moves it and those to its right one
    // place on. Delete removes the current column and shrinks the grid, so "a|b|c" with column 1
    // current becomes "a|c".
    const Case cases[] = {
        {"insert in the middle", &Form::popSpalteeinfuegen, 1, {"a||b|c", "d||e|f"}},
        {"insert at the start", &Form::popSpalteeinfuegen, 0, {"|a|b|c", "|d|e|f"}},
        {"insert at the last column", &Form::popSpalteeinfuegen, 2, {"a|b||c", "d|e||f"}},
        {"delete in the middle", &Form::Spaltelschen1, 1, {"a|c", "d|f"}},
        {"delete the last column", &Form::Spaltelschen1, 2, {"a|b", "d|e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillGrid({"a|b|c", "d|e|f"});
        // Only the current column matters to the commands: both rows change, though row 1 is
        // selected.
        form->sgTmp->SelectCell(c.current, 1);
        (form.get()->*c.command)->trigger();
        EXPECT_EQ(GridRows(form->sgTmp), c.rows);
        if (c.command == &Form::Spaltelschen1) {
            // The emptied last column does not come back when the grid grows again.
            form->sgTmp->SetColCount(3);
            EXPECT_EQ(form->sgTmp->Cells(2, 0), "");
        }
    }
}

TEST_F(LoadDataImportHelperTest, DeletingTheOnlyColumnEmptiesIt)
{
    // With a single column, delete empties its cells, and the grid keeps that column.
    FillGrid({"a", "b"});
    form->sgTmp->SelectCell(0, 0);
    form->Spaltelschen1Click();
    EXPECT_EQ(GridRows(form->sgTmp), QStringList({"", ""}));
}

TEST_F(LoadDataImportHelperTest, InsertingStopsAtTheColumnCeiling)
{
    // 401 columns is the ceiling, the same one that a send with 1000 cuts stops at. An insert
    // there beeps once and adds nothing.
    form->sgTmp->SetColCount(401);
    form->sgTmp->SelectCell(0, 0);
    const int beeps = BeepCount();
    form->popSpalteeinfuegenClick();
    EXPECT_EQ(form->sgTmp->ColCount(), 401);
    EXPECT_EQ(BeepCount() - beeps, 1);
}

TEST_F(LoadDataImportHelperTest, ApplyWritesFormattedValuesAndGrowsTheEditor)
{
    ASSERT_EQ(FormCraneLoadData, editor.get());
    ASSERT_EQ(editor->sgBoomLength->ColCount(), 2);
    ASSERT_EQ(editor->sgLoadTable->RowCount(), 2);
    // The scratch grid's cell (2, 2) is empty, so the "99" left afterwards shows that an empty
    // cell writes nothing.
    editor->sgLoadTable->SetCells(2, 2, "99");
    // Row 0 holds boom lengths from column 1 on, column 0 holds radii from row 1 on, and the rest
    // are loads. Loads keep up to three decimals ("8.1234" becomes "8.123") and at least two ("10"
    // becomes "10.00"), while the pressure table's radii get two ("4.125" becomes "4.13").
    FillGrid({"|12|20.5|", "3|10|7.5|", "4.125|8.1234||", "||15|"});
    QTest::mouseClick(form->tbSpeichern, Qt::LeftButton);

    EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.lastText().toStdString();
    // Two boom lengths and two radii arrived in the spare column and row: each grew the grids.
    EXPECT_EQ(GridRows(editor->sgBoomLength), QStringList({"|12.00|20.50|"}));
    // A load below no radius (in the spare row) is written all the same, and a new spare row follows.
    EXPECT_EQ(GridRows(editor->sgLoadTable),
              QStringList({"|12.00|20.50", "3.00|10.00|7.50", "4.125|8.123|99", "||15.00", "||"}));
    // The pressure table takes the boom lengths and the radii but no loads.
    EXPECT_EQ(GridRows(editor->sgPressureTable), QStringList({"|12.00|20.50", "3.00||", "4.13||", "||"}));
    // The boom lengths are also copied into row 0 of the telescope grid.
    EXPECT_EQ(editor->sgTelescop->Cells(2, 0), "20.50");
    // Values that came from elsewhere are changes to the chart, to be saved or refused.
    EXPECT_TRUE(editor->Modified);
}

// A blank line or an empty boom length used to stop the grids growing: what came after it was
// written outside the grids, never shown and never saved.
TEST_F(LoadDataImportHelperTest, ApplyPastABlankLineOrColumnKeepsEveryValueThroughSaveAndReopen)
{
    // A chart saved in the database lets the same values be written, saved and read back. The
    // scratch grid has an empty row 3 and an empty boom length in column 2, with values on both
    // sides of each.
    sqlite_db& db = *main->Database;
    const int chart = InsertChart(db, {});
    ASSERT_TRUE(editor->LoadChart(chart));
    FillGrid({"|10||20|", "3|50||40|", "4|45||36|", "||||", "5|40||33|", "6|35||30|", "7|30||27|", "8|25||24|",
              "9|20||21|"});
    editor->show();
    QTest::mouseClick(form->tbSpeichern, Qt::LeftButton);
    EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.lastText().toStdString();
    // Every row after the blank one arrives, and one spare empty row follows the last radius. The
    // radius of row 8 also reaches the pressure table.
    const QStringList shown = {"|10.00||20.00",     "3.00|50.00||40.00", "4.00|45.00||36.00",
                               "|||",               "5.00|40.00||33.00", "6.00|35.00||30.00",
                               "7.00|30.00||27.00", "8.00|25.00||24.00", "9.00|20.00||21.00",
                               "|||"};
    EXPECT_EQ(GridRows(editor->sgLoadTable), shown);
    EXPECT_EQ(GridRows(editor->sgBoomLength), QStringList{"|10.00||20.00|"});
    EXPECT_EQ(editor->sgPressureTable->Cells(0, 8), "9.00");

    // Closing the editor now asks before the imported values go; No drops them.
    prompt.answers = {7};
    editor->tbCloseClick();
    // Only the save question is asked, and the scripted answer is used up by it.
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown.front().text, "Crane load data modified! Do you wish to save these ?");

    // Apply runs again so that the grids hold the imported values when SaveChart writes them.
    QTest::mouseClick(form->tbSpeichern, Qt::LeftButton);
    ASSERT_TRUE(editor->SaveChart(db));
    ASSERT_TRUE(editor->LoadChart(chart));
    // Read back from the database, the values show one decimal where the freshly written cells
    // showed two.
    const QStringList reread = {"|10.0||20.0",    "3.0|50.0||40.0", "4.0|45.0||36.0", "|||",
                                "5.0|40.0||33.0", "6.0|35.0||30.0", "7.0|30.0||27.0", "8.0|25.0||24.0",
                                "9.0|20.0||21.0", "|||"};
    EXPECT_EQ(GridRows(editor->sgLoadTable), reread);
}

TEST_F(LoadDataImportHelperTest, ApplySkipsAnEmptyBoomLength)
{
    for (int col = 1; col <= 4; ++col) {
        const QString length = QString::number(col) + ".00";
        editor->sgBoomLength->SetCells(col, 0, length);
        // Each length is set and also passed to the edit handler, as typing it would be. The four
        // lengths leave six columns, as asserted below.
        editor->sgBoomLengthSetEditText(editor->sgBoomLength, col, 0, length);
    }
    ASSERT_EQ(editor->sgBoomLength->ColCount(), 6);
    // Column 3 of the scratch row is empty, so the editor keeps 3.00 there, while columns 1, 2 and
    // 4 take 10, 20 and 40. The load table's row 0 carries the same lengths.
    FillGrid({"|10|20||40|"});
    form->tbSpeichernClick();
    EXPECT_EQ(GridRows(editor->sgBoomLength), QStringList({"|10.00|20.00|3.00|40.00|"}));
    EXPECT_EQ(editor->sgLoadTable->Cells(3, 0), "3.00");
    EXPECT_EQ(editor->sgLoadTable->ColCount(), 5);
}

TEST_F(LoadDataImportHelperTest, ApplyStopsAtACellThatIsNoNumberAndKeepsWhatWasWritten)
{
    // The bad cell is column 2, row 3, and the written cells show the order. The boom row and the
    // radius column arrive whole, then the loads go column by column from the top. Column 1 gets 1
    // and 4, and column 2 stops after its 2. The 9 below the bad cell and the 7 in column 3 are
    // never reached.
    FillGrid({"|10|20|30", "3|1||7", "4||2|", "5||3,0x|", "6|4|9|"});
    QTest::mouseClick(form->tbSpeichern, Qt::LeftButton);

    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown.front().kind, MessageKind::Error);
    EXPECT_EQ(prompt.shown.front().text, "Cell (2, 3) of the grid: '3,0x' is not a number. Apply stopped; the cells "
                                         "before it were written.");
    EXPECT_EQ(GridRows(editor->sgLoadTable),
              QStringList({"|10.00|20.00|30.00", "3.00|1.00||", "4.00||2.00|", "5.00|||", "6.00|4.00||", "|||"}));
    // The form goes on working.
    form->sgTmp->SetCells(2, 3, "3.5");
    QTest::mouseClick(form->tbSpeichern, Qt::LeftButton);
    EXPECT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(editor->sgLoadTable->Cells(2, 3), "3.50");
    EXPECT_EQ(editor->sgLoadTable->Cells(3, 1), "7.00");
}

TEST_F(LoadDataImportHelperTest, ACutListLongerThanTheCeilingBuildsABoundedGrid)
{
    QStringList many;
    for (int i = 1; i <= 1000; ++i)
        many << QString::number(i);
    SetCuts(many);
    form->Memo1->setPlainText("abc");
    form->btnSendDataToGridClick();
    // A thousand cuts build no more than the 401-column ceiling. "abc" cut at 1, 2 and 3 gives one
    // letter per column.
    EXPECT_EQ(form->sgTmp->ColCount(), 401);
    EXPECT_EQ(GridRows(form->sgTmp).front().left(6), "a|b|c|");
}

TEST_F(LoadDataImportHelperTest, CloseHidesTheFormAndKeepsItsContents)
{
    ASSERT_NO_FATAL_FAILURE(Show());
    form->Memo1->setPlainText("  3.0");
    // Close only hides the form, so a later show finds the text as it was.
    QTest::mouseClick(form->tbSchliessen, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    form->show();
    EXPECT_EQ(form->Memo1->toPlainText(), "  3.0");
}

// With PELVANO_SCREENSHOTS set, the form after a cut and an Apply is saved there.
TEST_F(LoadDataImportHelperTest, Screenshot)
{
    const QString folder = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "PELVANO_SCREENSHOTS not set";
    ASSERT_NO_FATAL_FAILURE(Show());
    form->Memo1->setPlainText("Radius  20.0  25.0  30.0\n"
                              "   3.0  45.5  38.0     -\n"
                              "   4.0  40.2  35.1  28.0\n"
                              "   5.0  33.0  30.5  26.4\n"
                              "   6.0  27.5  26.0  24.0");
    form->Memo2->setPlainText("  35.0\n  30.0\n  25.5\n  20.0\n  18.1");
    SetCuts({"6", "12", "18", "24", "30"});
    form->pnlX->setText("24");
    form->btnSendDataToGridClick();
    // The header word leaves the corner cell, and the delete takes out the lone "-", so the grid
    // holds only numbers and blanks when Apply runs.
    form->sgTmp->SetCells(0, 0, "");
    form->btnDeleteCharClick();
    form->tbSpeichernClick();
    EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.lastText().toStdString();
    // A few event rounds let pending paints finish before the grab.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(QDir(folder).filePath("text-import.png")));
}

} // namespace
