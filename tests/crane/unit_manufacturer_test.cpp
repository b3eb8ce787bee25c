/*
 * Exercises the manufacturer dialog TFormManufacturer on the hersteller table of a freshly reset
 * database, which holds 47 manufacturers. The dialog has a list page (Notebook1 index 0) and an
 * edit page (index 1). New or Edit switch to the edit page, OK stores the trimmed name and returns
 * to the list, and Cancel returns without storing. Duplicate names are refused with a message,
 * Delete asks first and is refused while a kran row references the manufacturer, and quotes or
 * SQL-like text are stored literally. The fixture's prompt records each message shown and hands
 * out queued answers.
 */
#include "crane/unit_manufacturer.h"

#include "app/clanguage.h"
#include "app/urlopener.h"
#include "app/qeltools.h"
#include "db/sqlite_db.h"
#include "support/main_window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// FormShow fills the list, so each test starts on the list page with every manufacturer loaded.
class ManufacturerDialog : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        dialog = std::make_unique<TFormManufacturer>();
        dialog->FormShow();
    }
    void TearDown() override
    {
        dialog.reset();
        MainWindowTest::TearDown();
    }
    // Names in id order, used to compare the table before and after an action.
    QStringList Names()
    {
        QStringList names;
        for (const sqlite_fields& row : main->Database->query("SELECT name FROM hersteller ORDER BY id;"))
            names << FieldText(row, "name");
        return names;
    }
    // Matches column 1, the name, exactly. False when none or several match, so a test never acts
    // on an ambiguous row.
    bool Select(const QString& name)
    {
        const QList<QTreeWidgetItem*> found = dialog->lvManufacturer->findItems(name, Qt::MatchExactly, 1);
        if (found.size() != 1)
            return false;
        dialog->lvManufacturer->setCurrentItem(found[0]);
        return true;
    }

    std::unique_ptr<TFormManufacturer> dialog;
};

TEST_F(ManufacturerDialog, ListShowsIdsAndNamesInNameOrder)
{
    QTreeWidget* list = dialog->lvManufacturer;
    // 47 is the number of manufacturers a reset writes. Column 0 holds the id at a width of 1 and
    // column 1 the name, sorted by name.
    ASSERT_EQ(list->topLevelItemCount(), 47);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Arcomet");
    EXPECT_EQ(list->topLevelItem(0)->text(0), QString::number(ManufacturerIdByName("Arcomet")));
    EXPECT_EQ(list->topLevelItem(46)->text(1), "Valla");
    EXPECT_EQ(list->headerItem()->text(0), "ID");
    EXPECT_EQ(list->columnWidth(0), 1);
    EXPECT_EQ(list->columnWidth(1), 220);
    EXPECT_EQ(dialog->Notebook1->currentIndex(), 0);
}

// Each step: select a row (for a rename) or not (new), type a name, press OK.
struct NameCase {
    const char* description;
    const char* rename; // nullptr: new
    QString typed;
    QString stored;     // the name now in the table; "" when refused
    // A refused name must leave the table alone, show the 'already existing' message and keep the
    // edit page open.
    bool refused;
};

TEST_F(ManufacturerDialog, NewAndRenameStoreTrimmedNamesAndRefuseTakenOnes)
{
    // The cases run in order against one table, so later ones see earlier results. The duplicate
    // check is case-sensitive: 'liebherr' is accepted beside 'Liebherr', while renaming Grove to
    // its own name is allowed.
    const NameCase cases[] = {
        {"new, outer blanks trimmed", nullptr, "  Acme Lift  ", "Acme Lift", false},
        {"new, taken in the same case", nullptr, "Liebherr", "", true},
        {"new, taken only in another case", nullptr, "liebherr", "liebherr", false},
        {"new with an apostrophe", nullptr, "O'Neil Cranes", "O'Neil Cranes", false},
        {"new, text that looks like SQL", nullptr, "x'); DROP TABLE kran;--", "x'); DROP TABLE kran;--", false},
        {"rename to its own name", "Grove", "Grove", "Grove", false},
        {"rename to another's name", "Grove", "Tadano", "", true},
        {"rename with an apostrophe", "Kato", "Kato's", "Kato's", false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.description);
        const QStringList before = Names();
        // -1 when not renaming, the same value ManufacturerIdByName gives for a name it cannot
        // find.
        const int renamed = c.rename ? ManufacturerIdByName(c.rename) : -1;
        // prompt collects messages across cases; clearing it lets each case count only its own.
        prompt.shown.clear();
        if (c.rename) {
            ASSERT_TRUE(Select(c.rename));
            dialog->sbEdit->click();
            EXPECT_EQ(dialog->edtManufacturer->text(), c.rename);
            // EditId carries the row being renamed, so OK updates that row rather than inserting.
            EXPECT_EQ(dialog->EditId, renamed);
        } else {
            dialog->sbNew->click();
            EXPECT_EQ(dialog->edtManufacturer->text(), "");
        }
        EXPECT_EQ(dialog->Notebook1->currentIndex(), 1);
        dialog->edtManufacturer->setText(c.typed);
        dialog->sbOK->click();

        if (c.refused) {
            EXPECT_EQ(Names(), before);
            EXPECT_EQ(dialog->Notebook1->currentIndex(), 1);
            ASSERT_EQ(prompt.shown.size(), 1);
            // The message quotes the name as it was typed.
            EXPECT_EQ(prompt.lastText(), "Manufacturer '" + c.typed + "' already existing within the manufacturer chart!");
            // Cancel leaves the edit page, so the next case starts from the list.
            dialog->sbCancel->click();
        } else {
            EXPECT_TRUE(prompt.shown.isEmpty());
            const int id = ManufacturerIdByName(c.stored);
            EXPECT_NE(id, -1);
            if (c.rename) {
                // A rename keeps the row's id.
                EXPECT_EQ(id, renamed);
            }
            EXPECT_EQ(Names().size(), before.size() + (c.rename ? 0 : 1));
            EXPECT_TRUE(Select(c.stored)); // the list is filled again
        }
        EXPECT_EQ(dialog->Notebook1->currentIndex(), 0);
    }
    EXPECT_TRUE(main->Database->exec("SELECT count(*) FROM kran;")); // the table is still there
}

// The 45-character name is put in directly, past the 30-character typing limit. Edit loads it
// whole and OK keeps it, while setText on a new entry is cut to the first 30 characters.
TEST_F(ManufacturerDialog, ANameLongerThanTypingAllowsIsKeptWhole)
{
    const QString longName = "VeryLongManufacturerName_" + QString(20, 'Z');
    main->Database->exec("INSERT INTO hersteller (name, sonstiges) VALUES (?, '');", {longName});
    // FormShow again refills the list so that the inserted name can be selected.
    dialog->FormShow();
    ASSERT_TRUE(Select(longName));
    dialog->sbEdit->click();
    EXPECT_EQ(dialog->edtManufacturer->text(), longName);
    dialog->sbOK->click();
    EXPECT_NE(ManufacturerIdByName(longName), -1);

    // A new name is typed within the limit again.
    dialog->sbNew->click();
    dialog->edtManufacturer->setText(longName);
    EXPECT_EQ(dialog->edtManufacturer->text(), longName.left(30));
    dialog->sbCancel->click();
}

// A name of blanks is trimmed to empty and refused without a message: the edit page stays and the
// edit is cleared. Cancel then discards 'Acme'.
TEST_F(ManufacturerDialog, EmptyNameAndCancelStoreNothing)
{
    const QStringList before = Names();
    dialog->sbNewClick();
    dialog->edtManufacturer->setText("   ");
    dialog->sbOKClick();
    EXPECT_EQ(dialog->Notebook1->currentIndex(), 1);
    EXPECT_EQ(dialog->edtManufacturer->text(), "");
    EXPECT_TRUE(prompt.shown.isEmpty());
    dialog->edtManufacturer->setText("Acme");
    dialog->sbCancelClick();
    EXPECT_EQ(dialog->Notebook1->currentIndex(), 0);
    EXPECT_EQ(Names(), before);
}

// A kran row points at Liebherr, so Delete shows only the refusal and no question. For Grove, the
// first delete is answered No and keeps the row; the second takes Yes and removes it from both the
// table and the list.
TEST_F(ManufacturerDialog, DeleteAsksAndIsRefusedWhileACraneUsesTheManufacturer)
{
    const int liebherr = ManufacturerIdByName("Liebherr");
    main->Database->exec("INSERT INTO kran (id, idhersteller, bezeichnung) VALUES (1, ?, 'LTM');", {liebherr});
    ASSERT_TRUE(Select("Liebherr"));
    dialog->sbDelete->click();
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.lastText(), "Manufacturer cannot be deleted! Cranes existing!");
    EXPECT_EQ(ManufacturerIdByName("Liebherr"), liebherr);

    prompt.shown.clear();
    // Answers are used in order, one for each question the dialog asks.
    prompt.answers = {mrNo, mrYes};
    ASSERT_TRUE(Select("Grove"));
    dialog->sbDeleteClick();
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].kind, MessageKind::YesNo);
    EXPECT_EQ(prompt.lastText(), "Do you really wish to delete manufacturer 'Grove'?");
    EXPECT_NE(ManufacturerIdByName("Grove"), -1);
    dialog->sbDeleteClick();
    EXPECT_EQ(ManufacturerIdByName("Grove"), -1);
    EXPECT_FALSE(Select("Grove"));
    // 46 of the reset's 47 manufacturers remain.
    EXPECT_EQ(dialog->lvManufacturer->topLevelItemCount(), 46);
}

// With nothing selected, Edit and Delete neither switch page, ask nor write.
TEST_F(ManufacturerDialog, EditAndDeleteWithoutASelectionDoNothing)
{
    const QStringList before = Names();
    dialog->lvManufacturer->clearSelection();
    dialog->sbEditClick();
    dialog->sbDeleteClick();
    EXPECT_EQ(dialog->Notebook1->currentIndex(), 0);
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_EQ(Names(), before);
}

// The list page's help button is hidden, yet its handler still opens a topic; the edit page's
// spHelpManu opens another. The URLs are checked in click order.
TEST_F(ManufacturerDialog, CaptionsAndHelp)
{
    EXPECT_EQ(dialog->windowTitle(), LangText("manufacturer"));
    EXPECT_EQ(dialog->lblTitle->text(), dialog->windowTitle());
    EXPECT_EQ(dialog->lvManufacturer->headerItem()->text(1), LangText("manufacturer"));
    EXPECT_EQ(dialog->sbClose->toolTip(), LangText("Manufacturer.sbClose.Hint"));
    EXPECT_EQ(dialog->edtManufacturer->maxLength(), 30);
    EXPECT_TRUE(dialog->spHelp->isHidden());

    QList<QUrl> opened;
    const ScopedUrlOpener opener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    dialog->spHelpManu->click();
    dialog->spHelpClick(); // the list page's button, hidden
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("help/kranherstellerbearbeiten.htm"));
    EXPECT_TRUE(opened[1].toLocalFile().endsWith("help/manufacturer.htm"));
}

} // namespace
