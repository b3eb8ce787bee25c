/*
 * Drives the hook block dialog TFormHookEdit against the kranhaken table of the working database.
 * LoadHook fills the edits from a row id, or from -1 for a new row; OK writes the row and
 * reformats the edits, while Cancel or closing writes nothing. Stored rows are read back through
 * SQLite's quote(), so a test can tell a REAL 12.5 from a TEXT '12.5' and see integers and empty
 * texts exactly. Cases cover locale decimal separators, key filtering, pasted or oversized values,
 * missing or non-numeric rows, captions in both languages and units, and the help link.
 */
#include "crane/unit_hookedit.h"

#include "app/clanguage.h"
#include "app/urlopener.h"
#include "db/sqlite_db.h"
#include "support/edit_shortcuts.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Creates a fresh dialog for each test after the main window fixture is set up, and destroys it
// before that fixture is torn down, so the dialog never outlives the main window state.
class HookDialog : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        dialog = std::make_unique<TFormHookEdit>();
    }
    void TearDown() override
    {
        dialog.reset();
        MainWindowTest::TearDown();
    }

    // The row as SQLite holds it: quote() shows the stored type (12.5 a number, '12.5' a text).
    QStringList StoredRow(int id)
    {
        // The columns are aliased a to g so each field can be fetched by a fixed name, whatever
        // name SQLite would give a quote() expression.
        const sqlite_result rows = main->Database->query(
            "SELECT quote(idkran) a, quote(geschirr) b, quote(seilstraenge) c, quote(traglast) d, quote(gewicht) e, "
            "quote(hoehe) f, quote(sonstiges) g FROM kranhaken WHERE id=?;",
            {id});
        QStringList values;
        // An id with no row gives an empty list, which no seven-value expectation can match.
        if (!rows.empty())
            for (const char* column : {"a", "b", "c", "d", "e", "f", "g"})
                values << FieldText(rows[0], column);
        return values;
    }
    int InsertRow(const QString& values)
    {
        // values must list every column after id in table order; the NULL id lets SQLite pick the
        // rowid that lastInsertRowId then returns.
        main->Database->exec("INSERT INTO kranhaken VALUES (NULL, " + values + ");");
        return int(main->Database->lastInsertRowId());
    }
    QStringList EditTexts() const
    {
        // Edit texts in the order of StoredRow's columns b to f.
        return {dialog->edtHookTitle->text(), dialog->edtRopeCount->text(), dialog->edtMaxLoad->text(),
                dialog->edtWeight->text(), dialog->edtHeight->text()};
    }

    std::unique_ptr<TFormHookEdit> dialog;
};

// LoadHook(-1) marks a new row with Tag -1 and leaves the edits empty. OK stores each empty number
// as zero, shows the zeros reformatted (weight with three decimals), sets Tag to 0 and accepts.
TEST_F(HookDialog, NewRowWithEmptyEditsStoresZeros)
{
    dialog->CraneId = 3;
    dialog->LoadHook(-1);
    EXPECT_EQ(dialog->Tag, -1);
    EXPECT_EQ(EditTexts(), QStringList({"", "", "", "", ""}));
    dialog->sbOK->click();

    EXPECT_EQ(dialog->Tag, 0);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(EditTexts(), QStringList({"0.00", "0.00", "0.00", "0.000", "0.00"}));
    ASSERT_EQ(Count("kranhaken"), 1);
    // idkran 3 comes from CraneId; the rope count is stored as an INTEGER, the other numbers as
    // REAL, and sonstiges as an empty text.
    EXPECT_EQ(StoredRow(int(main->Database->lastInsertRowId())),
              QStringList({"3", "0.0", "0", "0.0", "0.0", "0.0", "''"}));
}

// Under a German locale the edits show and take a comma, but the row gets point-decimal REALs:
// '12,5' is stored as 12.5 and shown again as '12,50'.
TEST_F(HookDialog, GermanNumbersAreShownWithCommaAndStoredWithPoint)
{
    LocaleGuard german(GermanLocale());
    dialog->CraneId = 1;
    dialog->LoadHook(-1);
    QTest::keyClicks(dialog->edtMaxLoad, "12,5");
    QTest::keyClicks(dialog->edtWeight, "0.85"); // the point key types the locale's comma
    QTest::keyClicks(dialog->edtHeight, "-1,2");
    EXPECT_EQ(dialog->edtWeight->text(), "0,85");
    dialog->sbOKClick();

    EXPECT_EQ(dialog->edtMaxLoad->text(), "12,50");
    EXPECT_EQ(dialog->edtWeight->text(), "0,850");
    EXPECT_EQ(dialog->edtHeight->text(), "-1,20");
    EXPECT_EQ(StoredRow(int(main->Database->lastInsertRowId())),
              QStringList({"1", "0.0", "0", "12.5", "0.85", "-1.2", "''"}));
}

// The rope edit drops letters, the sign and both separators key by key, so 'a-,.4' leaves '4'; the
// max-load edit drops letters too.
TEST_F(HookDialog, RopeCountTakesDigitsOnlyAndIsStoredAsAWholeNumber)
{
    dialog->CraneId = 1;
    dialog->LoadHook(-1);
    QTest::keyClicks(dialog->edtRopeCount, "a-,.4");
    EXPECT_EQ(dialog->edtRopeCount->text(), "4");
    QTest::keyClicks(dialog->edtMaxLoad, "x5");
    EXPECT_EQ(dialog->edtMaxLoad->text(), "5");
    dialog->sbOKClick();
    const int id = int(main->Database->lastInsertRowId());
    // typeof reports SQLite's storage class, so 'integer' rules out 4.0. The table holds just this
    // row, so no WHERE is needed.
    EXPECT_EQ(FieldText(main->Database->query("SELECT typeof(seilstraenge) t FROM kranhaken;")[0], "t"), "integer");
    EXPECT_EQ(StoredRow(id)[2], "4");

    TFormHookEdit again;
    again.LoadHook(id);
    EXPECT_EQ(again.edtRopeCount->text(), "4");
}

// SCOPED_TRACE names the edit in any failure, and ASSERT_NO_FATAL_FAILURE ends the test at the
// first edit that fails fatally. The rope count gets its own texts because it keeps digits only.
TEST_F(HookDialog, ShortcutsWorkInEveryEdit)
{
    LocaleGuard german(GermanLocale());
    dialog->LoadHook(-1);
    for (QLineEdit* edit : {dialog->edtHookTitle, dialog->edtMaxLoad, dialog->edtWeight, dialog->edtHeight}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        ASSERT_NO_FATAL_FAILURE(ExpectEditShortcuts(edit, "0,0", "46.5", "46,5"));
    }
    ASSERT_NO_FATAL_FAILURE(ExpectEditShortcuts(dialog->edtRopeCount, "0", "4.6", "46"));
}

TEST_F(HookDialog, PastedTextsAreStoredWholeAndUncut)
{
    struct Case {
        const char* ropes;
        const char* maxLoad;
        const char* storedRopes;
        const char* storedMaxLoad;
    };
    // Texts that reach the edits other than by typing: a fraction or sign in the rope count and a
    // number longer than the edit may hold must not reach the row in another form.
    const Case cases[] = {
        {"4.5", "1e10", "5", "10000000000.0"},
        {"-3", "9999999", "0", "9999999.0"},
        {"2.4", "", "2", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ropes);
        // A new dialog for each case, so no text or Tag carries over from the previous case.
        TFormHookEdit pasted;
        pasted.CraneId = 1;
        pasted.LoadHook(-1);
        pasted.edtRopeCount->setText(c.ropes);
        pasted.edtMaxLoad->setText(c.maxLoad);
        pasted.sbOKClick();
        const QStringList row = StoredRow(int(main->Database->lastInsertRowId()));
        // Asserted so that row[2] and row[3] are never read from a shorter list when no row was
        // written.
        ASSERT_EQ(row.size(), 7);
        EXPECT_EQ(row[2], c.storedRopes);
        EXPECT_EQ(row[3], c.storedMaxLoad);
    }
}

// 123456789 is longer than typing allows (8 characters, as the end of this test shows), yet it
// loads and saves unchanged, and so does the weight's third decimal.
TEST_F(HookDialog, StoredValuesLongerThanAnEditTakesComeBackWhole)
{
    const int id = InsertRow("1, 50, 6, 123456789, 12345.675, 1.2, ''");
    dialog->LoadHook(id);
    EXPECT_EQ(dialog->edtMaxLoad->text(), "123456789.0");
    EXPECT_EQ(dialog->edtWeight->text(), "12345.675");
    dialog->sbOKClick();
    EXPECT_EQ(StoredRow(id), QStringList({"1", "50.0", "6", "123456789.0", "12345.675", "1.2", "''"}));

    // A new hook block is typed within the limits again.
    dialog->LoadHook(-1);
    // A new row is typed within the limit again: only the first 8 of the 10 typed digits are
    // taken.
    QTest::keyClicks(dialog->edtMaxLoad, "1234567890");
    EXPECT_EQ(dialog->edtMaxLoad->text(), "12345678");
}

// Loading sets Tag to the row id and CraneId from idkran. OK then updates that row in place,
// leaving one row, instead of inserting another.
TEST_F(HookDialog, ExistingRowLoadsInTheDisplayFormatsAndIsUpdated)
{
    LocaleGuard german(GermanLocale());
    const int id = InsertRow("5, 50, 6, 49.5, 0.85, 1.2, 'x'");
    dialog->LoadHook(id);
    EXPECT_EQ(dialog->Tag, id);
    EXPECT_EQ(dialog->CraneId, 5);
    EXPECT_EQ(EditTexts(), QStringList({"50,0", "6", "49,5", "0,85", "1,20"}));

    dialog->edtMaxLoad->setText("60");
    dialog->sbOKClick();
    EXPECT_EQ(Count("kranhaken"), 1);
    // The 'x' in sonstiges comes back as '', so saving rewrites that column with an empty text.
    EXPECT_EQ(StoredRow(id), QStringList({"5", "50.0", "6", "60.0", "0.85", "1.2", "''"}));
}

// Cancel sets Tag to -1 and rejects. Closing a shown dialog without OK also leaves the row exactly
// as before.
TEST_F(HookDialog, CancelAndClosingWriteNothing)
{
    const int id = InsertRow("5, 50, 6, 49.5, 0.85, 1.2, ''");
    const QStringList before = StoredRow(id);
    dialog->LoadHook(id);
    dialog->edtMaxLoad->setText("1");
    dialog->sbCancel->click();
    EXPECT_EQ(dialog->Tag, -1);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);

    TFormHookEdit closed;
    closed.LoadHook(id);
    closed.show();
    closed.edtWeight->setText("2");
    closed.close();
    EXPECT_EQ(StoredRow(id), before);
    EXPECT_EQ(Count("kranhaken"), 1);
}

TEST_F(HookDialog, RowsThatAreGoneOrUnreadableLoseNothing)
{
    // A row deleted meanwhile: the edits stay empty and OK adds no row.
    dialog->LoadHook(99);
    // Id 99 matches no row, so every edit stays empty.
    EXPECT_EQ(EditTexts(), QStringList({"", "", "", "", ""}));
    // OK after a load that found nothing must not fall back to inserting a new row.
    dialog->sbOKClick();
    EXPECT_EQ(Count("kranhaken"), 0);

    // A stored value that is no number is shown as it is rather than ending the command.
    const int id = InsertRow("1, 'abc', 2, 3, 4, 5, ''");
    // 'abc' sits as TEXT in a numeric column; the fields after it still load.
    TFormHookEdit odd;
    odd.LoadHook(id);
    EXPECT_EQ(odd.edtHookTitle->text(), "abc");
    EXPECT_EQ(odd.edtRopeCount->text(), "2");
}

// Captions and unit labels are set when the dialog is built, so the imperial German dialog is
// created only after both the Unit row and the language change. Label1 keeps 't:' in both systems,
// while Label2 to Label4 switch to klbs and ft.
TEST_F(HookDialog, CaptionsAndUnitLabels)
{
    EXPECT_EQ(dialog->windowTitle(), "Modify crane hook block");
    EXPECT_EQ(dialog->lblTitle->text(), "Modify crane hook block");
    EXPECT_EQ(dialog->StaticText2->text(), "Hook block :");
    EXPECT_EQ(dialog->StaticText3->text(), "Lines of rope:");
    EXPECT_EQ(dialog->StaticText5->text(), "Height (\"D\"):");
    EXPECT_EQ(dialog->sbOK->text(), "OK");
    EXPECT_EQ(dialog->sbCancel->toolTip(), "Interrupt hook block modifications");
    EXPECT_EQ(dialog->spHelp->toolTip(), "Display help function");
    EXPECT_EQ(QStringList({dialog->Label1->text(), dialog->Label2->text(), dialog->Label3->text(), dialog->Label4->text()}),
              QStringList({"t:", "t", "t", "m"}));
    EXPECT_EQ(dialog->edtHookTitle->maxLength(), 30);
    EXPECT_EQ(dialog->edtHeight->maxLength(), 8);

    // Unit '1' in programm selects the imperial labels for dialogs built afterwards.
    main->Database->exec("UPDATE programm SET wert='1' WHERE field='Unit';");
    main->Language->SetLanguage(1000);
    TFormHookEdit imperial;
    EXPECT_EQ(imperial.windowTitle(), "Kranhaken bearbeiten");
    EXPECT_EQ(imperial.StaticText3->text(), "Anzahl Seilstränge:");
    EXPECT_EQ(imperial.sbCancel->text(), "Abbruch");
    EXPECT_EQ(QStringList({imperial.Label1->text(), imperial.Label2->text(), imperial.Label3->text(),
                           imperial.Label4->text()}),
              QStringList({"t:", "klbs", "klbs", "ft"}));
}

// The lambda records every URL handed to the opener while it is in scope, so the click opens
// nothing and the topic can be checked.
TEST_F(HookDialog, HelpOpensItsTopic)
{
    QList<QUrl> opened;
    const ScopedUrlOpener opener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    dialog->spHelp->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("help/hookedit.htm"));
}

} // namespace
