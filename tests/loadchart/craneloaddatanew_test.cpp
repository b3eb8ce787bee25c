// The new load chart dialog: its required fields, the counterweight's keys and the row OK inserts.
#include "loadchart/unit_craneloaddatanew.h"

#include "carrier/ckranoutriggerbase.h"
#include "loadchart/loadchartvocabulary.h"
#include "support/keyboard.h"
#include "support/kran_rows.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

class NewLoadChartDialog : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The id of this crane row is what the inserted kranlast row must carry in idkran, as the
        // German test checks against quote(idkran).
        craneId = InsertNewKranRow(*main->Database);
    }
    void TearDown() override
    {
        // The dialog is destroyed first, while the main window fixture and its database still
        // exist.
        dialog.reset();
        MainWindowTest::TearDown();
    }
    // As the crane editor opens it, shown without a modal loop.
    void Open(const QString& outriggerBases)
    {
        // Each call replaces, and so destroys, the previous dialog, so every case in the looping
        // tests starts from empty fields.
        dialog = std::make_unique<TFormCraneLoadDataNew>();
        // Both editable combos start with empty edit text, so the required-field check sees
        // nothing typed until a test types it.
        dialog->cbCounterweight->setEditText("");
        dialog->cbTippingload->setEditText("");
        dialog->CraneId = craneId;
        // The bases are given joined by ";" and in the number form of the current locale: the
        // German tests pass "6,00;7,50".
        FillOutriggerBaseCombo(dialog->cbOutriggerbase, outriggerBases);
        // With no base chosen, the outrigger base counts as missing until ChooseRequired picks
        // index 0.
        dialog->cbOutriggerbase->setCurrentIndex(-1);
        FillOperatingModeCombo(dialog->cbOperationmode);
        // Added after the fill, like the opener's own items; the first test expects it as item 4
        // of 5.
        dialog->cbOperationmode->addItem("Superlift");
        dialog->cbOperationmode->setCurrentIndex(-1);
        dialog->show();
        // The dialog is shown without exec, so pending events have to be run by hand before
        // widgets are read or typed into.
        QApplication::processEvents();
    }
    // Typed as a keyboard types: into the focused widget of the active window.
    void TypeCounterweight(const QString& text)
    {
        // Cleared first, so the typed keys build the whole text instead of extending what an
        // earlier case left.
        dialog->cbCounterweight->lineEdit()->clear();
        // Focus is given first because TypeText sends its keys to the focused widget, so the text
        // passes the same key handling as a user's typing.
        ASSERT_NO_FATAL_FAILURE(GiveFocus(dialog->cbCounterweight, Qt::OtherFocusReason));
        ASSERT_NO_FATAL_FAILURE(TypeText(text));
    }
    // Boom type 10, working range 0 and the first outrigger base: all required fields but the
    // counterweight.
    void ChooseRequired()
    {
        // The boom type is chosen by its text, and the stored auslegertyp is then "10".
        dialog->cbBoomType->setCurrentIndex(dialog->cbBoomType->findText("10"));
        dialog->cbWorkingarea->setCurrentIndex(0);
        dialog->cbOutriggerbase->setCurrentIndex(0);
    }
    sqlite_fields Chart()
    {
        // SQLite's quote() returns each value as an SQL literal: text in single quotes with inner
        // quotes doubled ('' for empty text), reals with a point (12.5, 6.0), integers bare. The
        // tests therefore check the stored type as well as the value.
        const sqlite_result rows = main->Database->query(
            "SELECT quote(idkran),quote(auslegertyp),quote(auslegerzusatz),quote(betriebsart),quote(ballast),"
            "quote(zentralballast),quote(arbeitsbereich),quote(abstuetzbasis),quote(kipplast),"
            "quote(hauptauslegerlaenge),quote(montagespitzenwinkel),quote(sonstiges) FROM kranlast;");
        // Any count but one gives an empty map, so a missing or doubled insert fails the later
        // empty check or the at() lookups, which throw on a missing key.
        return rows.size() == 1 ? rows.front() : sqlite_fields();
    }

    // Replaced in SetUp by the id of the inserted crane row.
    int craneId = -1;
    std::unique_ptr<TFormCraneLoadDataNew> dialog;
};

TEST_F(NewLoadChartDialog, ShowsItsTextsAndOffersTheFixedListsWithNothingChosen)
{
    Open("6.00;7.50");
    EXPECT_EQ(dialog->windowTitle(), "New load chart");
    EXPECT_EQ(dialog->lblTitle->text(), "New load chart");
    EXPECT_EQ(dialog->stBoomType->text(), "Boom type:");
    EXPECT_EQ(dialog->stAddOn->text(), "Additonal:");
    EXPECT_EQ(dialog->stWorkingarea->text(), "Working area:");
    EXPECT_EQ(dialog->lbl_to1->text(), "t");
    EXPECT_EQ(dialog->sbOK->text(), "OK");
    EXPECT_FALSE(dialog->spHelp->isVisible());
    // Only the counts of the fixed lists are checked here, not their texts; a combo with nothing
    // chosen has index -1 and empty current text.
    EXPECT_EQ(dialog->cbBoomType->count(), 12);
    EXPECT_EQ(dialog->cbBoomType->currentIndex(), -1);
    // The addition combo alone starts on its first item, and it is never listed among the missing
    // fields.
    EXPECT_EQ(dialog->cbAddOn->currentIndex(), 0);
    EXPECT_EQ(dialog->cbWorkingarea->count(), 7);
    EXPECT_EQ(dialog->cbWorkingarea->currentIndex(), -1);
    EXPECT_EQ(dialog->cbTippingload->count(), 10);
    EXPECT_EQ(dialog->cbTippingload->currentText(), "");
    EXPECT_EQ(dialog->cbOperationmode->currentText(), "");
    // The opener's items stay, the lattice configuration's name among them.
    EXPECT_EQ(dialog->cbOperationmode->count(), 5);
    EXPECT_EQ(dialog->cbOperationmode->itemText(4), "Superlift");
    EXPECT_EQ(dialog->cbOutriggerbase->count(), 14);
}

TEST_F(NewLoadChartDialog, MissingFieldsAreListedInTheirOrderAndNothingIsStored)
{
    Open("6.00");
    // With nothing filled in, the prompt lists each missing field on its own line, in the order
    // boom type, counterweight, working area, outrigger base, and the dialog stays open.
    dialog->sbOK->click();
    EXPECT_EQ(prompt.lastText(),
              "Please fill-in the following boxes: \nBoom type\nCounterweight\nWorking area\nOutrigger base");
    EXPECT_TRUE(dialog->isVisible());

    dialog->cbWorkingarea->setCurrentIndex(3);
    // Two typed blanks still leave the counterweight missing.
    ASSERT_NO_FATAL_FAILURE(TypeCounterweight("  "));
    dialog->sbOK->click();
    EXPECT_EQ(prompt.lastText(), "Please fill-in the following boxes: \nBoom type\nCounterweight\nOutrigger base");

    ChooseRequired();
    // The tipping load is optional; it is trimmed on OK even when the check then refuses, so "
    // SAE  " is shown as "SAE".
    dialog->cbTippingload->setEditText("  SAE  ");
    dialog->sbOK->click();
    EXPECT_EQ(prompt.lastText(), "Please fill-in the following boxes: \nCounterweight");
    EXPECT_EQ(dialog->cbTippingload->currentText(), "SAE");
    // Three refused clicks gave three prompts and inserted no row.
    EXPECT_EQ(prompt.shown.size(), 3);
    EXPECT_EQ(Count("kranlast"), 0);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(NewLoadChartDialog, GermanCounterweightAndOutriggerBaseAreStoredWithAPoint)
{
    // Both the interface language and the number locale are German from here on.
    main->btnGerman->click();
    LocaleGuard german(GermanLocale());
    Open("6,00;7,50");
    EXPECT_EQ(dialog->stBoomType->text(), "Auslegertyp:");
    ChooseRequired();
    dialog->cbWorkingarea->setCurrentIndex(4);
    ASSERT_NO_FATAL_FAILURE(TypeCounterweight("12.5"));
    // Typed with a point, the counterweight is shown with the German comma as soon as it is typed,
    // yet the row stores the real 12.5.
    EXPECT_EQ(dialog->cbCounterweight->currentText(), "12,5");
    dialog->sbOK->click();

    EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.lastText().toStdString();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->cbCounterweight->currentText(), "12,5");
    const sqlite_fields row = Chart();
    EXPECT_EQ(row.at("quote(idkran)"), std::to_string(craneId));
    EXPECT_EQ(row.at("quote(auslegertyp)"), "10");
    EXPECT_EQ(row.at("quote(auslegerzusatz)"), "0");
    // An operating mode left empty is stored as empty text, not as null.
    EXPECT_EQ(row.at("quote(betriebsart)"), "''");
    EXPECT_EQ(row.at("quote(ballast)"), "12.5");
    // Fields the dialog does not offer are stored as the real 0.0 or as empty text.
    EXPECT_EQ(row.at("quote(zentralballast)"), "0.0");
    EXPECT_EQ(row.at("quote(arbeitsbereich)"), "4");
    // The first base, "6,00", is stored as the real 6.0.
    EXPECT_EQ(row.at("quote(abstuetzbasis)"), "6.0");
    EXPECT_EQ(row.at("quote(kipplast)"), "''");
    EXPECT_EQ(row.at("quote(hauptauslegerlaenge)"), "0.0");
    EXPECT_EQ(row.at("quote(montagespitzenwinkel)"), "''");
    EXPECT_EQ(row.at("quote(sonstiges)"), "''");
}

TEST_F(NewLoadChartDialog, ChoicesAndTypedTextsAreStoredAsTheRowWantsThem)
{
    // shownCounterweight is the combo text after OK; the last five fields are the expected quote()
    // literals of the row.
    struct TCase {
        const char* name;
        const char* operatingMode;
        int additionPosition;
        const char* counterweight;
        const char* tippingLoad;
        int outriggerPosition;
        const char* shownCounterweight;
        const char* betriebsart;
        const char* auslegerzusatz;
        const char* ballast;
        const char* kipplast;
        const char* abstuetzbasis;
    };
    const TCase cases[] = {
        {"recognised mode, 38 degree Y", "Heavy", 10, "40", "EN 13000", 1, "40.0", "'3'", "12", "40.0", "'EN 13000'",
         "7.5"},
        {"lattice name, a lone minus", "Superlift", 0, "-", "66 2/3 'x'", 0, "0.0", "'Superlift'", "0", "0.0",
         "'66 2/3 ''x'''", "6.0"},
        {"typed mode, tyre code", "Rüst 'A'", 3, "12.3456", "", 4, "12.346", "'Rüst ''A'''", "3", "12.346", "''",
         "-12.0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before each case so that Chart() finds exactly this case's row.
        ASSERT_TRUE(main->Database->exec("DELETE FROM kranlast;"));
        Open("6.00;7.50");
        ChooseRequired();
        // setEditText puts the text in without choosing an item, so an item's own text and a free
        // text both reach the stored betriebsart.
        dialog->cbOperationmode->setEditText(QString::fromUtf8(c.operatingMode));
        dialog->cbAddOn->setCurrentIndex(c.additionPosition);
        ASSERT_NO_FATAL_FAILURE(TypeCounterweight(c.counterweight));
        dialog->cbTippingload->setEditText(QString::fromUtf8(c.tippingLoad));
        dialog->cbOutriggerbase->setCurrentIndex(c.outriggerPosition);
        dialog->sbOK->click();
        EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.lastText().toStdString();
        EXPECT_EQ(dialog->cbCounterweight->currentText(), c.shownCounterweight);
        const sqlite_fields row = Chart();
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(QString::fromStdString(row.at("quote(betriebsart)")), QString::fromUtf8(c.betriebsart));
        EXPECT_EQ(row.at("quote(auslegerzusatz)"), c.auslegerzusatz);
        EXPECT_EQ(row.at("quote(ballast)"), c.ballast);
        EXPECT_EQ(row.at("quote(kipplast)"), c.kipplast);
        EXPECT_EQ(row.at("quote(abstuetzbasis)"), c.abstuetzbasis);
    }
}

TEST_F(NewLoadChartDialog, InvalidCraneIdIsRefusedAfterTheCounterweightIsReformatted)
{
    Open("6.00");
    dialog->CraneId = 0;
    ChooseRequired();
    ASSERT_NO_FATAL_FAILURE(TypeCounterweight("8.1"));
    dialog->sbOK->click();
    // The crane id is checked after the counterweight is reformatted, so a refused click still
    // leaves it formatted: "8.1" is already in that form, while "8" becomes "8.0".
    EXPECT_EQ(prompt.lastText(), "Error: Crane ID unvalid!");
    EXPECT_EQ(dialog->cbCounterweight->currentText(), "8.1");
    ASSERT_NO_FATAL_FAILURE(TypeCounterweight("8"));
    dialog->sbOK->click();
    EXPECT_EQ(dialog->cbCounterweight->currentText(), "8.0");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Count("kranlast"), 0);
}

TEST_F(NewLoadChartDialog, RefusedInsertSaysWhyAndKeepsTheEntries)
{
    Open("6.00");
    // With the table gone, the insert fails; the prompt adds the database's error text after a
    // line break.
    ASSERT_TRUE(main->Database->exec("DROP TABLE kranlast;"));
    ChooseRequired();
    ASSERT_NO_FATAL_FAILURE(TypeCounterweight("25"));
    dialog->cbTippingload->setEditText("SAE");
    dialog->sbOK->click();
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.lastText(), "The new load chart could not be added:\nno such table: kranlast");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->cbBoomType->currentText(), "10");
    // The counterweight was reformatted to "25.0" before the insert was tried, and it stays that
    // way after the failure.
    EXPECT_EQ(dialog->cbCounterweight->currentText(), "25.0");
    EXPECT_EQ(dialog->cbTippingload->currentText(), "SAE");
    EXPECT_EQ(dialog->cbOutriggerbase->currentIndex(), 0);
}

TEST_F(NewLoadChartDialog, CounterweightTakesOneSeparatorAndALeadingMinusOnly)
{
    struct TCase {
        bool german;
        const char* typed;
        const char* shown;
    };
    // Keys are judged one at a time. In the C locale a second separator is dropped ("1.2.3" gives
    // "1.23"), a comma is shown as a point, a minus after a digit is dropped, and letters and
    // blanks are dropped. In German "1.5,2" gives "1,52": the point becomes the comma and the
    // later comma is dropped as a second separator.
    const TCase cases[] = {
        {false, "1.2.3", "1.23"}, {false, "1,5", "1.5"},  {false, "-5-", "-5"},   {false, "10,5", "10.5"},
        {false, "5-", "5"},       {false, "a1b2 ", "12"}, {true, "1.5,2", "1,52"}, {true, "7,25", "7,25"},
    };
    Open("6.00");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // The locale is set for each case, so one dialog serves both number forms.
        LocaleGuard locale(c.german ? GermanLocale() : QLocale::c());
        ASSERT_NO_FATAL_FAILURE(TypeCounterweight(c.typed));
        EXPECT_EQ(dialog->cbCounterweight->currentText(), c.shown);
    }
    // A minus typed in front of a number is taken; backspace passes.
    ASSERT_NO_FATAL_FAILURE(TypeCounterweight("12"));
    // Backspace takes "12" down to "1", and Home puts the cursor before it, so the minus lands in
    // front of the digit.
    ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_Backspace));
    ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_Home));
    ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_Minus));
    EXPECT_EQ(dialog->cbCounterweight->currentText(), "-1");
}

TEST_F(NewLoadChartDialog, CancelStoresNothing)
{
    Open("6.00");
    ChooseRequired();
    ASSERT_NO_FATAL_FAILURE(TypeCounterweight("10"));
    // Cancel after valid entries closes the dialog as rejected, without any insert.
    dialog->sbCancel->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(Count("kranlast"), 0);
}

// With PELVANO_SCREENSHOTS set to a folder, the filled-in dialog is saved there as
// newloadchart-en.png and newloadchart-de.png for a look by eye.
TEST_F(NewLoadChartDialog, FilledInInBothLanguages)
{
    // Empty unless the variable is set; the grab and its size check run either way.
    const QString folder = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        const bool german = QLatin1String(language) == QLatin1String("de");
        // English comes first in the loop, so only the German pass has to switch the language.
        if (german)
            main->btnGerman->click();
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        Open(german ? "6,20;7,50" : "6.20;7.50");
        dialog->cbBoomType->setCurrentIndex(dialog->cbBoomType->findText("20"));
        dialog->cbAddOn->setCurrentIndex(10);
        dialog->cbOperationmode->setCurrentIndex(1);
        ASSERT_NO_FATAL_FAILURE(TypeCounterweight(german ? "12,5" : "12.5"));
        dialog->cbWorkingarea->setCurrentIndex(0);
        dialog->cbOutriggerbase->setCurrentIndex(1);
        dialog->cbTippingload->setCurrentIndex(3);
        QApplication::processEvents();
        const QImage shown = dialog->grab().toImage();
        // A grab the size of the dialog shows it was rendered at its full size.
        EXPECT_EQ(shown.size(), dialog->size());
        if (!folder.isEmpty())
            shown.save(QDir(folder).filePath(QString("newloadchart-%1.png").arg(language)));
    }
}

} // namespace
