/*
 * Drives the main window's crane commands (New, Open, Save, Save as, Close, View, Info, and the
 * language and unit switches) through the MainWindowTest fixture, whose scripted prompt answers
 * every question and file dialog. prompt.answers feeds the save question and prompt.files the file
 * dialogs, while prompt.shown and prompt.dialogs record the boxes and dialogs that came up.
 * Helpers read row 1 of the working database's kran table, so a test can see what each command
 * wrote or left alone. Two parameterised suites cover every answer to the save question and every
 * kind of file that Open refuses.
 */
#include "app/clanguage.h"
#include "app/myutils.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "app/unit_wait.h"
#include "boom/unit_cranelattice.h"
#include "boom/unit_cranesuspendcounterweight.h"
#include "carrier/ckransuperstructure.h"
#include "crane/ckran.h"
#include "crane/unit_crane.h"
#include "db/sqlite_db.h"
#include "support/keyboard.h"
#include "support/kran_rows.h"
#include "support/main_window_fixture.h"
#include "support/modal_answer.h"
#include "support/while_modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Each test here works on the crane in row 1; its fields are keyed as quote(column), as the
// expected map in the New test shows.
sqlite_fields KranRow(sqlite_db& db) { return QuotedKranRow(db, 1); }

// Returns an empty string when there is no row 1, as after Close has emptied the working database.
QString KranUuid(sqlite_db& db)
{
    const sqlite_result row = db.query("SELECT uuid FROM kran WHERE id=1;");
    return row.empty() ? QString() : FieldText(row.front(), "uuid");
}

// Counts every kran row, not only row 1: New must leave exactly one row and Close none.
int KranRows(sqlite_db& db) { return static_cast<int>(db.query("SELECT id FROM kran;").size()); }

// Types the text key by key; QTest knows keys for ASCII only, so other letters come as text.
void KeyClicks(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // A letter such as ü is sent as Key_unknown carrying the letter as its text, and a line
        // edit inserts that text.
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Each test gets its own temporary folder for crane files, reached through FilePath; main and
// prompt come from MainWindowTest.
class CraneCommands : public MainWindowTest {
protected:
    // Shown as a user sees it, so that the editor is shown (and meets its first showing) as it opens.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main->show();
    }

    // Files created here are removed together with the QTemporaryDir when the fixture goes.
    QString FilePath(const QString& name) const { return folder.path() + "/" + name; }

    // The four commands that need an open crane, enabled or not, and the three that are always on.
    void ExpectCraneCommands(bool open)
    {
        for (QToolButton* command : {main->tbClose, main->btnSave, main->tbSaveAs, main->tbView})
            EXPECT_EQ(command->isEnabled(), open) << command->objectName().toStdString();
        for (QToolButton* command : {main->tbNew, main->tbOpen, main->btnInfo})
            EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
        // CraneForm is set exactly when a crane is open, and the MDI area then holds its one
        // subwindow.
        EXPECT_EQ(main->CraneForm != nullptr, open);
        EXPECT_EQ(main->MdiArea->subWindowList().size(), open ? 1 : 0);
    }

    TFormCrane* NewCrane()
    {
        // New goes through the button, so a modified crane meets the save question first. Whatever
        // editor is open afterwards is returned, which is the old one when the question stopped
        // New.
        main->tbNew->click();
        return main->CraneForm;
    }

    // Picks the manufacturer as a user does, by typing its name into the closed list.
    void ChooseManufacturer(const QString& name)
    {
        ASSERT_NE(main->CraneForm, nullptr);
        auto* combo = main->CraneForm->findChild<QComboBox*>("cboManufacturer");
        ASSERT_NE(combo, nullptr);
        ASSERT_NO_FATAL_FAILURE(GiveFocus(combo, Qt::OtherFocusReason));
        QTest::keyClicks(combo, name);
        // The text must match exactly; a name the list does not hold leaves another entry current
        // and fails here.
        ASSERT_EQ(combo->currentText(), name);
    }

    void Type(const char* edit, const QString& text)
    {
        ASSERT_NE(main->CraneForm, nullptr);
        auto* line = main->CraneForm->findChild<QLineEdit*>(edit);
        ASSERT_NE(line, nullptr) << edit;
        ASSERT_NO_FATAL_FAILURE(GiveFocus(line, Qt::OtherFocusReason));
        // Type adds the keys wherever the cursor stands, unlike Retype, which replaces the whole
        // text.
        KeyClicks(line, text);
    }

    // Selects the edit's text and types over it.
    void Retype(const char* edit, const QString& text)
    {
        ASSERT_NE(main->CraneForm, nullptr);
        auto* line = main->CraneForm->findChild<QLineEdit*>(edit);
        ASSERT_NE(line, nullptr) << edit;
        ASSERT_NO_FATAL_FAILURE(GiveFocus(line, Qt::OtherFocusReason));
        // End, then Shift+Home, selects the whole text, so the typed keys replace it instead of
        // joining what the edit already showed.
        QTest::keyClick(line, Qt::Key_End);
        QTest::keyClick(line, Qt::Key_Home, Qt::ShiftModifier);
        KeyClicks(line, text);
        // Checked at once, so a key the edit refused fails at the edit that refused it.
        ASSERT_EQ(line->text(), text) << edit;
    }

    // A new crane with a manufacturer and a title typed in: open, modified, no file yet.
    void ModifiedCrane()
    {
        ASSERT_NE(NewCrane(), nullptr);
        // A manufacturer is chosen because the editor refuses to save a crane without one.
        ASSERT_NO_FATAL_FAILURE(ChooseManufacturer("Liebherr"));
        ASSERT_NO_FATAL_FAILURE(Type("edtTitle", "LTM 1100"));
        // Keyboard input must set Modified; the save question tests depend on it.
        ASSERT_TRUE(main->CraneForm->Modified);
    }

    // Opens the file through the scripted dialog; it must come up as an unmodified, saved crane.
    void OpenSavedCrane(const QString& fileName)
    {
        // The scripted Open dialog answers with this path.
        prompt.files = {fileName};
        main->tbOpen->click();
        EXPECT_TRUE(prompt.shown.isEmpty());
        ExpectCraneCommands(true);
        EXPECT_EQ(main->lblFileName->text(), fileName);
        ASSERT_NE(main->CraneForm, nullptr);
        EXPECT_FALSE(main->CraneForm->Modified);
        // The busy cursor set while loading must be gone again.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    static void WriteFile(const QString& fileName, const QString& contents)
    {
        QFile out(fileName);
        // A failed ASSERT in this void helper only leaves the helper, which is why callers wrap it
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(contents.toUtf8());
    }

    // Saves the open crane as the file through the scripted save dialog.
    void SaveAs(const QString& fileName)
    {
        // The scripted Save as dialog answers with this path.
        prompt.files = {fileName};
        main->tbSaveAs->click();
        ASSERT_EQ(main->lblFileName->text(), fileName);
        ASSERT_TRUE(QFile::exists(fileName));
    }

    // Created with each fixture instance and deleted, with everything in it, when the test ends.
    QTemporaryDir folder;
};

} // namespace

TEST(SaveAsProposal, JoinsTheNamesAndDropsWhatNoFileNameHolds)
{
    struct Case {
        const char* manufacturer;
        const char* title;
        const char* source;
        const char* unit;
        const char* proposal;
    };
    const Case cases[] = {
        {"Liebherr", "LTM 1100", "Manual 2004", "m", "Liebherr LTM 1100 - Manual 2004 (m)"},
        {"Liebherr", "LTM 1100", "", "ft", "Liebherr LTM 1100 (ft)"},
        {"P&H", "A:B/C\\D?E*F<G>H|I\"J", "x:y", "m", "P&H ABCDEFGHIJ - xy (m)"},
        {"", "", "", "m", "  (m)"},
        {"Terex", "AC 100", "/", "m", "Terex AC 100 -  (m)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveAsFileProposal(c.manufacturer, c.title, c.source, c.unit), c.proposal) << c.title;
}

TEST_F(CraneCommands, NewInsertsTheNewCraneRowAndOpensTheEditorUnmodified)
{
    ExpectCraneCommands(false);
    TFormCrane* form = NewCrane();
    ASSERT_NE(form, nullptr);
    ExpectCraneCommands(true);
    EXPECT_FALSE(form->Modified);
    EXPECT_TRUE(prompt.shown.isEmpty());

    const QString uuid = KranUuid(*main->Database);
    // The GUID is braced, in upper-case hexadecimal, in groups of 8-4-4-4-12 digits.
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$").match(uuid).hasMatch()) << uuid.toStdString();
    // The fresh row has id 1, version 1, -1 for the manufacturer and the source type, zeros for
    // capacity and boom length, and fixed default strings for colours and measurements.
    const sqlite_fields expected = {
        {"quote(id)", "1"},           {"quote(uuid)", "'" + uuid.toStdString() + "'"},
        {"quote(version)", "1"},      {"quote(idhersteller)", "-1"},
        {"quote(seriennr)", "''"},    {"quote(quelltyp)", "-1"},
        {"quote(quelle)", "''"},      {"quote(krantyp)", "0"},
        {"quote(bezeichnung)", "''"}, {"quote(tragfaehigkeit)", "0.0"},
        {"quote(auslegerlaenge)", "0.0"}, {"quote(farben)", "'16777215;16888215'"},
        {"quote(abmessungen)", "'AB:;'"}, {"quote(sonstiges)", "''"}};
    EXPECT_EQ(KranRow(*main->Database), expected);
    EXPECT_EQ(form->edtUUID->text(), uuid);
    auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(frame, nullptr);
    // The editor's subwindow opens maximised.
    EXPECT_TRUE(frame->isMaximized());

    // A second New on an unmodified crane asks nothing and starts again on a fresh row 1.
    TFormCrane* second = NewCrane();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(prompt.shown.isEmpty());
    // The second New replaces the row instead of adding one, and gives it a new GUID.
    EXPECT_EQ(KranRows(*main->Database), 1);
    EXPECT_NE(KranUuid(*main->Database), uuid);
    ExpectCraneCommands(true);
}

TEST_F(CraneCommands, LanguageSwitchReachesTheOpenEditorAndKeepsTheCrane)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    TFormCrane* form = main->CraneForm;
    ASSERT_NE(form, nullptr);
    const QString english = form->windowTitle();
    // A source type other than the first is chosen, to show that the user's choice survives the
    // refill.
    form->cboSourceType->setCurrentIndex(1);
    const QString uuid = form->edtUUID->text();

    QTest::mouseClick(main->btnGerman, Qt::LeftButton);
    // The title comes from the "cranes" text of the table now chosen.
    EXPECT_EQ(form->windowTitle(), main->Language->GetText("cranes"));
    EXPECT_NE(form->windowTitle(), english);
    EXPECT_EQ(form->cboSourceType->currentIndex(), 1);
    EXPECT_EQ(form->edtUUID->text(), uuid);
    EXPECT_TRUE(form->Modified);

    QTest::mouseClick(main->btnEnglish, Qt::LeftButton);
    EXPECT_EQ(form->windowTitle(), english);
    EXPECT_EQ(form->cboSourceType->currentIndex(), 1);
    EXPECT_EQ(main->CraneForm, form);
}

// Lists that show table texts follow the language at once, keeping their order and the user's choice.
TEST_F(CraneCommands, LanguageSwitchRefillsTheEditorsListsInTheNewLanguage)
{
    TFormCrane* form = NewCrane();
    ASSERT_NE(form, nullptr);
    sqlite_db& db = *main->Database;
    // Two counterweight records go into the measurements, and two load chart rows of different
    // boom types are added, so that each list holds two rows whose texts come from the tables.
    ASSERT_TRUE(db.exec("UPDATE kran SET abmessungen=? WHERE id=1;",
                        {"OW:3,0.5;OWBase:0;OWCab:0;OWSuspension:0;OWCounterweight:4,,10,4,1,1,0,0,0,0,2,1.5;"
                         "OWCounterweight:2,,2.5,4,1,1,0,1,0.2,0.3,2,5,1.5;"}));
    for (const char* type : {"0", "40"})
        ASSERT_TRUE(db.exec("INSERT INTO kranlast (idkran,auslegertyp,auslegerzusatz,betriebsart,ballast,arbeitsbereich,"
                            "abstuetzbasis,kipplast) VALUES(1,?,0,'0',10,0,6,'');",
                            {type}));
    // The crane is loaded again so that the editor's lists read the rows just written.
    ASSERT_TRUE(form->LoadCrane(1));
    // Gathers one column from every top-level item, in list order.
    const auto texts = [](const QTreeWidget* list, int column) {
        QStringList all;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            all << list->topLevelItem(i)->text(column);
        return all;
    };
    ASSERT_EQ(form->lvCounterweight->topLevelItemCount(), 2);
    ASSERT_EQ(form->lvLoad->topLevelItemCount(), 2);
    const QStringList englishCharts = texts(form->lvLoad, 1);
    EXPECT_TRUE(englishCharts.contains("Main boom")) << englishCharts.join('|').toStdString();
    EXPECT_EQ(texts(form->lvCounterweight, 2), (QStringList{"Yes", "No"}));
    QTreeWidgetItem* chosen = form->lvCounterweight->topLevelItem(1);
    form->lvCounterweight->setCurrentItem(chosen);
    chosen->setSelected(true);
    // Selecting a row is not enough: the click slot copies the chosen record's weight into the
    // superstructure, which gives 10.0 for the second row.
    form->lvCounterweightClick();
    const double weight = form->Kran->Superstructure->SelectedWeight;
    ASSERT_EQ(weight, 10.0);
    form->lvLoad->setCurrentItem(form->lvLoad->topLevelItem(1));
    const QString chart = form->lvLoad->currentItem()->text(0);

    // After the switch, the texts change while the current rows, their selection and the chosen
    // weight stay as they were.
    QTest::mouseClick(main->btnGerman, Qt::LeftButton);
    EXPECT_FALSE(texts(form->lvLoad, 1).contains("Main boom"));
    EXPECT_TRUE(texts(form->lvLoad, 1).contains("Hauptausleger")) << texts(form->lvLoad, 1).join('|').toStdString();
    EXPECT_EQ(texts(form->lvCounterweight, 2), (QStringList{"Ja", "Nein"}));
    ASSERT_NE(form->lvCounterweight->currentItem(), nullptr);
    EXPECT_EQ(form->lvCounterweight->currentItem()->text(1), "10.0");
    EXPECT_TRUE(form->lvCounterweight->currentItem()->isSelected());
    EXPECT_EQ(form->Kran->Superstructure->SelectedWeight, weight);
    ASSERT_NE(form->lvLoad->currentItem(), nullptr);
    EXPECT_EQ(form->lvLoad->currentItem()->text(0), chart);

    QTest::mouseClick(main->btnEnglish, Qt::LeftButton);
    EXPECT_EQ(texts(form->lvLoad, 1), englishCharts);
    EXPECT_EQ(texts(form->lvCounterweight, 2), (QStringList{"Yes", "No"}));
}

TEST_F(CraneCommands, CloseFreesTheEditorAndEmptiesTheWorkingDatabase)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    ASSERT_NO_FATAL_FAILURE(SaveAs(FilePath("a.kran")));
    // The crane was saved just before, so Close asks nothing.
    main->tbCloseClick();
    ExpectCraneCommands(false);
    EXPECT_EQ(main->lblFileName->text(), "");
    EXPECT_EQ(KranRows(*main->Database), 0);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

// The save question as each command meets it: whether the command goes on and what happens to the
// crane, its flag and its file.
struct AskCase {
    // Names the case in test output.
    const char* name;
    bool open;
    bool modified;
    bool hasFile;        // saved once before, so Save needs no dialog
    int answer;          // to the save question
    QString saveAsName;  // answer of the Save as dialog; "" cancels
    // What AskSaveChanges is expected to return.
    bool goesOn;
    // Modified as it must be after the question.
    bool modifiedAfter;
    bool written;        // the file (saved or chosen) holds the crane afterwards
};

// Lets gtest report a case by its name instead of its bytes.
void PrintTo(const AskCase& c, std::ostream* os) { *os << c.name; }

class AskSaveChangesMatrix : public CraneCommands, public ::testing::WithParamInterface<AskCase> {};

TEST_P(AskSaveChangesMatrix, GoesOnOnlyWhenTheCraneIsSafe)
{
    const AskCase& c = GetParam();
    const QString file = FilePath("crane.kran");
    // Three starting points: an unmodified new crane, a modified one never saved, and one saved,
    // its file deleted, then edited again, so that the file's coming back proves that Save wrote
    // it.
    if (c.open && !c.modified) {
        ASSERT_NE(NewCrane(), nullptr);
    } else if (c.open) {
        ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
        if (c.hasFile) {
            ASSERT_NO_FATAL_FAILURE(SaveAs(file));
            QFile::remove(file);
            ASSERT_NO_FATAL_FAILURE(Type("edtTitle", " X"));
        }
    }
    const sqlite_fields rowBefore = KranRow(*main->Database);
    prompt.shown.clear();
    prompt.dialogs.clear();
    prompt.answers = {c.answer};
    // An empty saveAsName gives the dialog an empty path, which cancels Save as.
    prompt.files = {c.saveAsName.isEmpty() ? QString() : FilePath(c.saveAsName)};

    EXPECT_EQ(main->AskSaveChanges(), c.goesOn);

    // Only an open, modified crane leads to the question.
    const bool asked = c.open && c.modified;
    ASSERT_EQ(prompt.shown.size(), asked ? 1 : 0);
    if (asked) {
        EXPECT_EQ(prompt.shown[0].kind, MessageKind::YesNoCancel);
        EXPECT_EQ(prompt.shown[0].text, "Crane data were changed! Do you wish to save these ?");
    }
    if (c.open) {
        EXPECT_EQ(main->CraneForm->Modified, c.modifiedAfter);
        // Only Save as changes the row, by a new GUID, and only when it wrote the file.
        const bool savedAs = c.answer == mrYes && !c.hasFile && c.written;
        EXPECT_EQ(KranRow(*main->Database) == rowBefore, !savedAs);
    }
    // Where a written crane must turn up: the known file, or else the chosen name. "none" is a
    // name no case writes, so the file's absence shows that nothing was written there.
    const QString expectedFile = c.hasFile ? file : FilePath(c.saveAsName.isEmpty() ? "none" : c.saveAsName);
    EXPECT_EQ(QFile::exists(expectedFile), c.written);
    // The Save as dialog comes up only when Yes meets a crane that has no file yet.
    EXPECT_EQ(prompt.dialogs.size(), asked && c.answer == mrYes && !c.hasFile ? 1 : 0);
}

// mrClosed is the answer of a box closed through its title bar; it stops the command just as
// Cancel does. The lambda turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    SaveQuestion, AskSaveChangesMatrix,
    ::testing::Values(
        AskCase{"NoCraneOpen", false, false, false, mrCancel, "", true, false, false},
        AskCase{"NotModified", true, false, false, mrCancel, "", true, false, false},
        AskCase{"YesWithFile", true, true, true, mrYes, "", true, false, true},
        AskCase{"YesWithoutFile", true, true, false, mrYes, "chosen.kran", true, false, true},
        AskCase{"YesSaveAsCancelled", true, true, false, mrYes, "", false, true, false},
        AskCase{"No", true, true, false, mrNo, "", true, false, false},
        AskCase{"Cancel", true, true, false, mrCancel, "", false, true, false},
        AskCase{"ClosedThroughTitleBar", true, true, false, mrClosed, "", false, true, false}),
    [](const ::testing::TestParamInfo<AskCase>& info) { return info.param.name; });

TEST_F(CraneCommands, YesThenCancelledSaveAsStopsNewAndKeepsTheCrane)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    TFormCrane* form = main->CraneForm;
    const sqlite_fields row = KranRow(*main->Database);
    // Yes leads to the Save as dialog, which is recorded once; no file comes back from it, so New
    // stops and the editor, its row and its flag stay.
    prompt.answers = {mrYes};
    main->tbNew->click();
    EXPECT_EQ(main->CraneForm, form);
    EXPECT_TRUE(form->Modified);
    EXPECT_EQ(KranRow(*main->Database), row);
    EXPECT_EQ(prompt.dialogs.size(), 1);
    ExpectCraneCommands(true);
}

TEST_F(CraneCommands, NoDiscardsTheCraneAndNewGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    prompt.answers = {mrNo};
    // No throws the changes away, so New goes on without a dialog and gives an empty editor on a
    // single row.
    TFormCrane* form = NewCrane();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->Modified);
    EXPECT_EQ(form->edtTitle->text(), "");
    EXPECT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(KranRows(*main->Database), 1);
}

TEST_F(CraneCommands, SaveAsCancelledPutsTheOldGuidBack)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    const sqlite_fields row = KranRow(*main->Database);
    const QString uuid = main->CraneForm->edtUUID->text();
    // Save as hands out a new GUID before the dialog, so cancelling must put the old one back in
    // both the row and the edit.
    main->tbSaveAs->click();
    ASSERT_EQ(prompt.dialogs.size(), 1);
    // The dialog entry is "save:" followed by the proposed name.
    EXPECT_TRUE(prompt.dialogs[0].startsWith("save:Liebherr LTM 1100 (m)")) << prompt.dialogs[0].toStdString();
    EXPECT_EQ(KranRow(*main->Database), row);
    EXPECT_EQ(main->CraneForm->edtUUID->text(), uuid);
    EXPECT_EQ(main->lblFileName->text(), "");
    EXPECT_TRUE(main->CraneForm->Modified);
}

TEST_F(CraneCommands, SaveAsGivesTheCraneANewGuidAndSaveWritesWithoutADialog)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    // The slash is dropped from the proposal, so "Manual/2004" becomes "Manual2004".
    ASSERT_NO_FATAL_FAILURE(Type("edtSource", "Manual/2004"));
    const QString oldUuid = KranUuid(*main->Database);
    const QString file = FilePath("first.kran");
    ASSERT_NO_FATAL_FAILURE(SaveAs(file));
    const QString newUuid = KranUuid(*main->Database);
    EXPECT_NE(newUuid, oldUuid);
    EXPECT_EQ(main->CraneForm->edtUUID->text(), newUuid);
    EXPECT_FALSE(main->CraneForm->Modified);
    ASSERT_EQ(prompt.dialogs.size(), 1);
    EXPECT_TRUE(prompt.dialogs[0].startsWith("save:Liebherr LTM 1100 - Manual2004 (m)")) << prompt.dialogs[0].toStdString();

    // The file is removed after a further edit, so its return proves that Save wrote it again,
    // without a dialog and without a new GUID.
    ASSERT_NO_FATAL_FAILURE(Type("edtTitle", "0"));
    QFile::remove(file);
    main->btnSave->click();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(main->CraneForm->Modified);
    EXPECT_EQ(KranUuid(*main->Database), newUuid);
    EXPECT_EQ(prompt.dialogs.size(), 1);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(CraneCommands, FailedWriteShowsAnErrorAndKeepsTheCraneModified)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    // The folder does not exist, so the write must fail.
    const QString unwritable = FilePath("missing-folder/crane.kran");
    // Save as to a folder that is not there, then Save to a known name whose folder went away.
    prompt.files = {unwritable};
    main->tbSaveAs->click();
    EXPECT_EQ(main->lblFileName->text(), "");
    EXPECT_TRUE(main->CraneForm->Modified);
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].kind, MessageKind::Error);

    // A folder that is removed once the crane has been saved there, so that the known name can no
    // longer be written.
    QTemporaryDir gone;
    const QString file = gone.path() + "/crane.kran";
    ASSERT_NO_FATAL_FAILURE(SaveAs(file));
    ASSERT_NO_FATAL_FAILURE(Type("edtTitle", "0"));
    ASSERT_TRUE(gone.remove());
    prompt.shown.clear();
    main->btnSave->click();
    EXPECT_TRUE(main->CraneForm->Modified);
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].kind, MessageKind::Error);
    // The message ends with the reason the system gives, so only its start is compared.
    EXPECT_TRUE(prompt.shown[0].text.startsWith("The file '" + file + "' could not be written: "))
        << prompt.shown[0].text.toStdString();

    // Answering Yes to the save question of Close meets the same failure: the crane stays open.
    prompt.answers = {mrYes};
    main->tbClose->click();
    ExpectCraneCommands(true);
    EXPECT_TRUE(main->CraneForm->Modified);
}

TEST_F(CraneCommands, CraneWithoutManufacturerIsNotSaved)
{
    ASSERT_NE(NewCrane(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Type("edtTitle", "Nameless"));
    // Both Save as and Save refuse before any dialog, and the crane stays modified and without a
    // name.
    for (QToolButton* command : {main->tbSaveAs, main->btnSave}) {
        prompt.shown.clear();
        command->click();
        ASSERT_EQ(prompt.shown.size(), 1) << command->objectName().toStdString();
        EXPECT_EQ(prompt.shown[0].text,
                  "Please choose the crane manufacturer! Crane data without a manufacturer cannot be saved.");
        EXPECT_TRUE(prompt.dialogs.isEmpty());
        EXPECT_TRUE(main->CraneForm->Modified);
        EXPECT_EQ(main->lblFileName->text(), "");
    }
}

TEST_F(CraneCommands, CraneWithATextForANumberIsNotSaved)
{
    // A text set by code, or digits beyond a double's range, reach the row as typed or as infinity;
    // a file holding either would be refused by Open.
    struct Case {
        const char* edit;
        QString text;
    };
    const Case cases[] = {
        {"edtLoadCapacity", "abc"},
        {"edtMaxMainBoomLength", "abc"},
        {"edtLoadCapacity", QString(310, '9')},
        {"edtMaxMainBoomLength", "-" + QString(310, '9')},
    };
    for (const auto& [edit, text] : cases) {
        ASSERT_NE(NewCrane(), nullptr);
        // Focus is only reported for an active window, and the check below expects the refused
        // edit to hold it.
        QApplication::setActiveWindow(main.get());
        ASSERT_NO_FATAL_FAILURE(ChooseManufacturer("Liebherr"));
        auto* line = main->CraneForm->findChild<QLineEdit*>(edit);
        ASSERT_NE(line, nullptr) << edit;
        line->setText(text);
        for (QToolButton* command : {main->tbSaveAs, main->btnSave}) {
            prompt.shown.clear();
            command->click();
            ASSERT_EQ(prompt.shown.size(), 1) << edit;
            EXPECT_EQ(prompt.shown[0].text,
                      "Lifting capacity and max. boom length must be numbers! The crane data cannot be saved.");
            EXPECT_TRUE(prompt.dialogs.isEmpty());
            EXPECT_TRUE(main->CraneForm->Modified);
            // The refusal puts focus on the edit that holds the text.
            EXPECT_EQ(QApplication::focusWidget(), line) << edit;
        }
        // No closes the crane without saving it, so the next case starts from no crane.
        prompt.answers = {mrNo};
        main->tbClose->click();
    }
}

TEST_F(CraneCommands, UnitSwitchWithAModifiedCraneAnsweredCancelKeepsTheCraneInTheOldUnit)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    const sqlite_fields row = KranRow(*main->Database);
    prompt.answers = {mrCancel};
    // Cancel keeps the crane, still unit 0 by GetUnitSetting, while the imperial button stays
    // checked and the settings file already holds Unit=1.
    main->rbImperial->click();

    ExpectCraneCommands(true);
    EXPECT_TRUE(main->CraneForm->Modified);
    EXPECT_EQ(KranRow(*main->Database), row);
    EXPECT_EQ(main->GetUnitSetting(), 0);
    EXPECT_TRUE(main->rbImperial->isChecked());
    EXPECT_TRUE(SettingsLines().contains("Unit=1")) << SettingsLines().join("|").toStdString();

    // Answered No, the crane goes and the next working database is imperial.
    prompt.answers = {mrNo};
    main->rbMetric->click();
    main->rbImperial->click();
    // The two clicks bring only one more question, which is answered No; the crane goes and the
    // unit setting becomes 1.
    EXPECT_EQ(prompt.shown.size(), 2);
    ExpectCraneCommands(false);
    EXPECT_EQ(main->GetUnitSetting(), 1);
    ASSERT_NE(NewCrane(), nullptr);
    // The new crane's working database is set up in the imperial unit.
    EXPECT_EQ(main->GetUnitSetting(), 1);
}

TEST_F(CraneCommands, UnitSwitchThatCannotWriteTheSettingLeavesTheCraneOpen)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    ASSERT_TRUE(QDir().mkpath(main->IniFileName)); // a folder where the settings file belongs
    // The folder is removed even when an assertion ends the test early.
    const auto removeFolder = qScopeGuard([this] { QDir(main->IniFileName).removeRecursively(); });
    main->rbImperial->click();
    // The setting cannot be written, so nothing is asked and the crane, its flag and unit 0 stay.
    EXPECT_TRUE(prompt.shown.isEmpty());
    ExpectCraneCommands(true);
    EXPECT_TRUE(main->CraneForm->Modified);
    EXPECT_EQ(main->GetUnitSetting(), 0);
}

TEST_F(CraneCommands, ClickOnTheCheckedUnitDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    main->rbMetric->click();
    EXPECT_TRUE(prompt.shown.isEmpty());
    ExpectCraneCommands(true);
    // The checked unit was clicked, so no settings file is written.
    EXPECT_FALSE(QFile::exists(main->IniFileName));
}

TEST_F(CraneCommands, ClosingTheMainWindowAsksAndCancelKeepsItOpen)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    prompt.answers = {mrCancel};
    // close() returns false when the save question stops it; the answers Cancel and Closed both
    // keep the window.
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    ExpectCraneCommands(true);

    prompt.answers = {mrClosed};
    EXPECT_FALSE(main->close());

    prompt.answers = {mrNo};
    EXPECT_TRUE(main->close());
    // Each of the three attempts asks once.
    EXPECT_EQ(prompt.shown.size(), 3);
}

TEST_F(CraneCommands, ClosingTheEditorsOwnWindowIsTheCloseCommand)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    QMdiSubWindow* frame = main->MdiArea->subWindowList().value(0);
    ASSERT_NE(frame, nullptr);
    prompt.answers = {mrCancel};
    frame->close();
    // Events are processed so that whatever the close sets off has run before the checks.
    QApplication::processEvents();
    ExpectCraneCommands(true);
    EXPECT_EQ(prompt.shown.size(), 1);

    prompt.answers = {mrNo};
    main->MdiArea->subWindowList().value(0)->close();
    QApplication::processEvents();
    ExpectCraneCommands(false);
    EXPECT_EQ(KranRows(*main->Database), 0);
}

TEST_F(CraneCommands, ViewHidesTheMainWindowWhileThePlannerShowsCraneOne)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    const sqlite_fields row = KranRow(*main->Database);
    bool mainHidden = false;
    QString caption;
    // WhileModal runs the first function and hands the modal planner to the second while it is up;
    // closing it there lets the click return.
    ASSERT_NO_FATAL_FAILURE(WhileModal([&] { main->tbView->click(); },
                                       [&](QWidget* planner) {
                                           mainHidden = !main->isVisible();
                                           caption = planner->windowTitle();
                                           EXPECT_TRUE(planner->isMaximized());
                                           auto* title = planner->findChild<QLabel*>("lblCraneTitle");
                                           ASSERT_NE(title, nullptr);
                                           EXPECT_EQ(title->text(), "LTM 1100");
                                           planner->close();
                                       }));
    // The main window is hidden only while the planner is up. View neither saves nor changes the
    // row or the flag.
    EXPECT_TRUE(mainHidden);
    EXPECT_EQ(caption, "View");
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(KranRow(*main->Database), row);
    EXPECT_TRUE(main->CraneForm->Modified);
}

TEST_F(CraneCommands, EscOnAViewOfThePlannerClosesItAndTheMainWindowReturns)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    bool closedByEsc = false;
    ASSERT_NO_FATAL_FAILURE(WhileModal([&] { main->tbView->click(); },
                                       [&](QWidget* planner) {
                                           auto* view = planner->findChild<QWidget*>("KranView3DFront");
                                           ASSERT_NE(view, nullptr);
                                           ASSERT_NO_FATAL_FAILURE(GiveFocus(view, Qt::OtherFocusReason));
                                           // Esc on the view widget itself closes the planner.
                                           QTest::keyClick(view, Qt::Key_Escape);
                                           closedByEsc = !planner->isVisible();
                                       }));
    EXPECT_TRUE(closedByEsc);
    EXPECT_TRUE(main->isVisible());
}

TEST_F(CraneCommands, InfoShowsTheAboutBoxModally)
{
    QString caption;
    ASSERT_NO_FATAL_FAILURE(WhileModal([&] { main->btnInfo->click(); },
                                       [&](QWidget* box) {
                                           caption = box->windowTitle();
                                           box->close();
                                       }));
    EXPECT_EQ(caption, "Info  Pelvano");
}

TEST_F(CraneCommands, OpenClosesTheCraneFirstAlsoWhenTheDialogIsCancelled)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    ASSERT_NO_FATAL_FAILURE(SaveAs(FilePath("kept.kran")));
    main->tbOpen->click();
    // The first dialog was the Save as above; the second is the Open dialog, which gets no file
    // here.
    ASSERT_EQ(prompt.dialogs.size(), 2);
    EXPECT_EQ(prompt.dialogs[1], "open:Import crane");
    // A name typed without its suffix is completed as a crane file.
    EXPECT_EQ(prompt.openSuffixes, QStringList{"kran"});
    // The crane is closed even though no file was opened.
    ExpectCraneCommands(false);
    EXPECT_EQ(main->lblFileName->text(), "");
    EXPECT_EQ(KranRows(*main->Database), 0);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(CraneCommands, OpenOfAMissingFileShowsItsNameAndKeepsNoName)
{
    const QString missing = FilePath("gone.kran");
    prompt.files = {missing};
    main->tbOpen->click();
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(prompt.shown[0].text, "File '" + missing + "' could not be found");
    ExpectCraneCommands(false);
    EXPECT_EQ(main->lblFileName->text(), "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // No name was kept, so a new crane's Save asks for a file and never writes the refused name.
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    main->btnSave->click();
    // Two dialogs: the Open above, then Save asking for a name.
    ASSERT_EQ(prompt.dialogs.size(), 2);
    EXPECT_TRUE(prompt.dialogs[1].startsWith("save:"));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(CraneCommands, NewTypeSaveAsCloseOpenGivesEveryValueBack)
{
    ASSERT_NE(NewCrane(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ChooseManufacturer("Tadano"));
    // Quotes, an apostrophe, an ampersand, angle brackets and a letter outside ASCII: each must be
    // escaped in the XML crane file and come back unchanged.
    ASSERT_NO_FATAL_FAILURE(Type("edtTitle", QString::fromUtf8("GR-1000 \"Süd\" O'Neil & <x>")));
    ASSERT_NO_FATAL_FAILURE(Type("edtSerialNo", "SN-77"));
    ASSERT_NO_FATAL_FAILURE(Type("edtSource", "Flyer 2024"));
    ASSERT_NO_FATAL_FAILURE(Retype("edtLoadCapacity", "100.5"));
    ASSERT_NO_FATAL_FAILURE(Retype("edtMaxMainBoomLength", "47.2"));
    ASSERT_NO_FATAL_FAILURE(Retype("edtDataVersion", "3"));
    ASSERT_NO_FATAL_FAILURE(Retype("edtRotationCenterFromBack", "2.75"));
    ASSERT_TRUE(main->CraneForm->Modified);

    // A space in the file name must pass through Save as and Open.
    const QString file = FilePath("round trip.kran");
    ASSERT_NO_FATAL_FAILURE(SaveAs(file));
    const sqlite_fields saved = KranRow(*main->Database);
    const QString uuid = KranUuid(*main->Database);
    EXPECT_EQ(main->CraneForm->edtUUID->text(), uuid);
    main->tbClose->click();
    ExpectCraneCommands(false);
    EXPECT_TRUE(prompt.shown.isEmpty());

    ASSERT_NO_FATAL_FAILURE(OpenSavedCrane(file));
    EXPECT_EQ(KranRow(*main->Database), saved);
    EXPECT_EQ(KranUuid(*main->Database), uuid);
    EXPECT_EQ(main->CraneForm->edtUUID->text(), uuid);
    EXPECT_EQ(main->CraneForm->edtTitle->text(), QString::fromUtf8("GR-1000 \"Süd\" O'Neil & <x>"));
    EXPECT_EQ(main->CraneForm->cboManufacturer->currentText(), "Tadano");
    EXPECT_EQ(main->CraneForm->edtLoadCapacity->text(), "100.5");
    EXPECT_EQ(main->CraneForm->edtRotationCenterFromBack->text(), "2.75");

    // Save writes the same file again without a dialog, and a second Open reads it the same.
    ASSERT_NO_FATAL_FAILURE(Retype("edtSerialNo", "SN-78"));
    main->btnSave->click();
    EXPECT_FALSE(main->CraneForm->Modified);
    const sqlite_fields resaved = KranRow(*main->Database);
    ASSERT_NO_FATAL_FAILURE(OpenSavedCrane(file));
    EXPECT_EQ(KranRow(*main->Database), resaved);
    EXPECT_EQ(main->CraneForm->edtSerialNo->text(), "SN-78");
    // Save as, then two Opens; Save added no dialog.
    EXPECT_EQ(prompt.dialogs.size(), 3);
}

TEST_F(CraneCommands, BoomItemsAddedInTheEditorSurviveSaveCloseOpen)
{
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    TFormCrane* form = main->CraneForm;
    // AnswerNextDialog fills in the next lattice dialog and presses OK; the click on btnLCNew
    // below opens that dialog.
    AnswerNextDialog<TFormCraneLattice>([](TFormCraneLattice* d) {
        d->edtOperationMode->setText("SWSL");
        d->cbbMainBoomStyle->setCurrentIndex(1);
        d->edtMain1_Length1->setText("48");
        d->edtMain1_Length2->setText("12.5");
        d->edtMain1_Angle1->setText("85");
        d->cbbJibStyle->setCurrentIndex(3);
        d->edtJib3_Length1->setText("24");
        d->edtJib3_Length2->setText("6");
        d->edtJib3_Angle1->setText("10");
        d->edtJib3_Angle2->setText("15");
        d->btnOK->click();
    });
    form->btnLCNew->click();
    AnswerNextDialog<TFormCraneSuspendCounterweight>([](TFormCraneSuspendCounterweight* d) {
        d->edtSuspendCounterweight->setText("12.5");
        d->cbbType->setCurrentIndex(1);
        d->edtSCW1_Length1->setText("1");
        d->edtSCW1_Length2->setText("2");
        d->edtSCW1_Length3->setText("3");
        d->btnOK->click();
    });
    form->btnSCWNew->click();
    const QString measurements = FieldText(KranRow(*main->Database), "quote(abmessungen)");
    // The records are written with two decimals, as in 12.50 and 48.00.
    EXPECT_TRUE(measurements.contains("SuspendCounterweight:1,12.50,1.00,2.00,3.00;"
                                      "LatticeCrane:SWSL,1#48.00#12.50#85.00,3#24.00#6.00#10.00#15.00;"))
        << measurements.toStdString();

    const QString file = FilePath("boom items.kran");
    ASSERT_NO_FATAL_FAILURE(SaveAs(file));
    main->tbClose->click();
    ASSERT_NO_FATAL_FAILURE(OpenSavedCrane(file));
    EXPECT_EQ(FieldText(KranRow(*main->Database), "quote(abmessungen)"), measurements);
    EXPECT_EQ(main->CraneForm->lvLatticeCrane->topLevelItem(0)->text(1), "SWSL");
    // The list shows the weight without trailing zeros.
    EXPECT_EQ(main->CraneForm->lvSuspendCounterweight->topLevelItem(0)->text(1), "12.5");
    // A change elsewhere writes the records back as they were.
    ASSERT_NO_FATAL_FAILURE(Type("edtSerialNo", "S-1"));
    EXPECT_EQ(FieldText(KranRow(*main->Database), "quote(abmessungen)"), measurements);
}

namespace {

QString CraneFile(const QString& fileVersion, const QString& craneAttributes)
{
    // Builds a crane export file from its version and the attributes of its single Crane element.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!--This is a automate created XML File. Please change nothing!-->\n"
           "<CraneExportFile>\n"
           "    <FileVersion>" + fileVersion + "</FileVersion>\n"
           "    <Crane " + craneAttributes + "/>\n"
           "</CraneExportFile>\n";
}

// A crane the metric setting accepts; each refused case changes one thing in it.
const QString kGoodCrane = "Unit=\"0\" UUID=\"{5A1}\" Version=\"3\" Manufacturer=\"Tadano\" SerialNumber=\"S-7\" "
                           "SourceType=\"1\" Source=\"Flyer\" Type=\"1\" Title=\"GR-1000\" LoadCapacity=\"100\" "
                           "MaxMainBoom=\"47.2\" Colors=\"255;65280\" Measurements=\"AB:;\" Other=\"\"";

// A crane file whose one entity grows to 10 * 4^9 letters.
QString EntityBomb()
{
    // Entity a is 10 letters, and each of b to j repeats the one before four times, so j expands
    // to 10 * 4^9 = 2,621,440 letters.
    QString dtd = "<!DOCTYPE CraneExportFile [<!ENTITY a \"aaaaaaaaaa\">";
    for (char c = 'b'; c <= 'j'; ++c)
        dtd += QString("<!ENTITY %1 \"&%2;&%2;&%2;&%2;\">").arg(QChar(c), QChar(c - 1));
    // Source is set to &j;, and the DTD goes in just before the comment, after the XML
    // declaration.
    return CraneFile("2", QString(kGoodCrane).replace("Source=\"Flyer\"", "Source=\"&j;\""))
        .replace("<!--", dtd + "]>\n<!--");
}

// A file that Open refuses, and the one message it must show: a regular expression over the whole
// text, in which FILE stands for the chosen file and TEMP for the temporary folder.
struct RefusedCase {
    const char* name;
    // Written into the temporary folder under this name.
    const char* fileName;
    QString contents;
    // A regular expression; FILE and TEMP are replaced before matching.
    QString message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// Turns fixed message text into a pattern that matches only that text.
QString Escaped(const char* text) { return QRegularExpression::escape(QString::fromUtf8(text)); }

class OpenRefused : public CraneCommands, public ::testing::WithParamInterface<RefusedCase> {};

} // namespace

TEST_P(OpenRefused, ShowsTheMessageAndLeavesNoCraneAndNoName)
{
    const RefusedCase& c = GetParam();
    const QString file = FilePath(c.fileName);
    ASSERT_NO_FATAL_FAILURE(WriteFile(file, c.contents));
    // A crane was open before: it goes first.
    ASSERT_NE(NewCrane(), nullptr);
    prompt.files = {file};
    // The wait windows stay on top, so they are gone before the box shows.
    int waitWindowsAtTheBox = -1;
    // Counts the TFormWait windows still open at the moment the message box shows.
    prompt.onMessage = [&](const ScriptedPrompt::Shown&) {
        waitWindowsAtTheBox = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            waitWindowsAtTheBox += qobject_cast<TFormWait*>(window) != nullptr;
    };
    main->tbOpen->click();
    prompt.onMessage = nullptr;

    EXPECT_EQ(waitWindowsAtTheBox, 0);
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].kind, MessageKind::Error);
    // FILE and TEMP become escaped paths, so the characters in those paths match literally.
    const QString pattern = QString(c.message)
                                .replace("FILE", QRegularExpression::escape(file))
                                .replace("TEMP", QRegularExpression::escape(QDir(GetTempFolder()).path()));
    EXPECT_TRUE(QRegularExpression("^" + pattern + "$").match(prompt.shown[0].text).hasMatch())
        << prompt.shown[0].text.toStdString();
    ExpectCraneCommands(false);
    EXPECT_EQ(main->lblFileName->text(), "");
    EXPECT_EQ(KranRows(*main->Database), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // No name was kept: a new crane's Save asks for a file and never writes over the refused one.
    ASSERT_NO_FATAL_FAILURE(ModifiedCrane());
    main->btnSave->click();
    ASSERT_EQ(prompt.dialogs.size(), 2);
    EXPECT_TRUE(prompt.dialogs[1].startsWith("save:"));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The refused file must still hold exactly what the test wrote.
    EXPECT_EQ(QString::fromUtf8(in.readAll()), c.contents);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenRefused,
    ::testing::Values(
        RefusedCase{"OtherUnit", "imperial.kran", CraneFile("2", QString(kGoodCrane).replace("Unit=\"0\"", "Unit=\"1\"")),
                    Escaped("This crane file uses 'imperial' units, but Pelvano is set to 'metric' units. The crane "
                            "import was cancelled.")},
        RefusedCase{"FileVersion3", "v3.kran", CraneFile("3", kGoodCrane),
                    Escaped("Error: This import file needs a newer version of Pelvano. Please install a newer "
                            "version of Pelvano.")},
        RefusedCase{"Malformed", "broken.kran", CraneFile("2", kGoodCrane).left(200),
                    Escaped("The crane import file '") + "FILE" + Escaped("' cannot be read: ") +
                        ".+ \\(line 5, column \\d+\\)" + Escaped(". Crane data import cancelled!")},
        RefusedCase{"NotXml", "text.kran", "Crane: GR-1000, 100 t\n",
                    Escaped("The crane import file '") + "FILE" + Escaped("' cannot be read: ") +
                        ".+ \\(line 1, column \\d+\\)" + Escaped(". Crane data import cancelled!")},
        RefusedCase{"EntityBomb", "bomb.kran", EntityBomb(), Escaped("The crane import file '") + "FILE" +
                        Escaped("' cannot be read: ") + ".+ \\(line \\d+, column \\d+\\)" +
                        Escaped(". Crane data import cancelled!")},
        RefusedCase{"NoManufacturer", "nameless.kran", CraneFile("2", QString(kGoodCrane).replace("Tadano", "")),
                    Escaped("No crane manufacturer listed within the import file! Crane data import cancelled!")},
        RefusedCase{"Container", "packed.Tovra", CraneFile("2", kGoodCrane),
                    Escaped("File '") + "TEMP(/[^/']+)?" + Escaped("/packed.kran' could not be found")}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(CraneCommands, OpenOfAGoodFileShowsItsCraneUnmodified)
{
    const QString file = FilePath("good.kran");
    ASSERT_NO_FATAL_FAILURE(WriteFile(file, CraneFile("2", kGoodCrane)));
    ASSERT_NO_FATAL_FAILURE(OpenSavedCrane(file));
    EXPECT_EQ(main->CraneForm->edtTitle->text(), "GR-1000");
    // Open keeps the GUID from the file instead of making a new one.
    EXPECT_EQ(main->CraneForm->edtUUID->text(), "{5A1}");
    EXPECT_EQ(KranUuid(*main->Database), "{5A1}");
}
