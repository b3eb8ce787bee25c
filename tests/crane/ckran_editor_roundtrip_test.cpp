/*
 * Checks that the crane editor form stores a crane's measurements text unchanged when the user
 * edits only other fields. Each parameter case inserts a kran row holding one measurements text
 * under a chosen locale. It then opens that crane three times in the fixture's TFormCrane, checks
 * the outrigger-base edit, types into the title and capacity edits and compares the stored
 * abmessungen column with the inserted text. The fixture makes the form after the main window
 * fixture is set up and destroys it before that fixture is torn down.
 */
#include "crane/unit_crane.h"

#include "app/qeltools.h"
#include "db/sqlite_db.h"
#include "support/kran_rows.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A measurements text as the editor writes it, and the outrigger-base list the editor shows for it.
struct KeptRecordsCase {
    const char* name;
    const char* measurements;
    bool german;
    // The edit text the editor shows: semicolons between the bases and, under German, a decimal
    // comma, so AB:6.2; shows as 6,2 and AB:,6.5; as ;6,5.
    const char* outriggerBases;
};

// Runs once per KeptRecordsCase on top of the main window fixture, whose main holds the database
// the form saves to.
class EditorKeepsRecords : public MainWindowTest, public ::testing::WithParamInterface<KeptRecordsCase> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Made after the main window fixture's SetUp and reset before its TearDown, so the form
        // never outlives that fixture's state.
        form = std::make_unique<TFormCrane>();
    }
    void TearDown() override
    {
        form.reset();
        MainWindowTest::TearDown();
    }

    // Reads the column through SQLite's quote(), so a text value comes back wrapped in
    // apostrophes.
    QString StoredMeasurements(int id) { return FieldText(QuotedKranRow(*main->Database, id), "quote(abmessungen)"); }

    std::unique_ptr<TFormCrane> form;
};

TEST_P(EditorKeepsRecords, TypingElsewhereStoresTheMeasurementsUnchanged)
{
    const KeptRecordsCase& c = GetParam();
    // The guard holds the case's locale for the whole test; German cases expect decimal commas in
    // the outrigger-base edit.
    LocaleGuard locale(c.german ? GermanLocale() : QLocale::c());
    const QString text = QString::fromUtf8(c.measurements);
    // Title AC, colours 255;65280 and the case's measurements text as given, so any rewrite by the
    // editor shows in the comparison.
    const int id = InsertKranRow(*main->Database, {"{ABC}", 1, ManufacturerIdByName("Tadano"), "", 1, "", 0, "AC",
                                                   12.5, 40, "255;65280", text, ""});
    // No case text holds an apostrophe, so wrapping the text in apostrophes gives exactly what
    // quote() returns.
    const QString quoted = "'" + text + "'";

    // Each keystroke stores the whole row (twice); opening the crane again starts from what was stored.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(form->LoadCrane(id));
        // The edit is filled from the stored record, so it must show the same list on every
        // opening.
        EXPECT_EQ(form->edtOutriggerBase->text(), QString::fromUtf8(c.outriggerBases));
        QTest::keyClicks(form->edtTitle, "x");
        QTest::keyClicks(form->edtLoadCapacity, "5");
        EXPECT_TRUE(form->Modified);
        // Edits to title and capacity must leave the measurements column exactly as inserted.
        EXPECT_EQ(StoredMeasurements(id), quoted);
    }
    // Three openings from AC leave ACxxx: each load starts from the stored title and the typed x
    // lands at its end, so every opening saw the previous save.
    EXPECT_EQ(FieldText(QuotedKranRow(*main->Database, id), "quote(bezeichnung)"), "'ACxxx'");
}

// The boom's records of a crane without a boom drawing, as the editor writes them.
#define NO_BOOM "BM:1.00,0.80;SL:0.00,0.00;LJib:0;SEMC:0;"

// Each text is already in the form the editor writes for its crane, so an unchanged column means
// no record was dropped, reordered or reformatted.
const KeptRecordsCase kKeptRecordsCases[] = {
    {"EmptyValuesAtTheEndOfEveryRecord",
     "MN:1.00,2.00,3.00;UW:1,12.00,0.00,0.00,0.00;OW:3,0.00;OWBase:1,,0.00,0.00,0.00,0.00,0.00;OWCab:0;"
     "OWSuspension:2,,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00;"
     "OWCounterweight:4,,0.00,0.00,0.00,0.00,0.00,0,0.00,0.00,0.00,0.00;"
     "AS:1,0.00,0.00,0.00,0.00;RA:0,2,,,,;RD:0.00;BM:0.00,0.00;SL:0.00,0.00;LJib:0;SEMC:0;SuspendCounterweight:5;"
     "LatticeCrane:Name,0,0,;AB:6,,;",
     false, "6;;"},
    {"BuildingSetGerman",
     "MN:1.50,2.25,3.00;UW:1,12.00,2.55,3.20,0.40;OW:3,0.80;OWBase:3,,1.20,1.10,2.20,3.50,0.40;"
     "OWCab:1,,2.50,1.30,1.00,2.00,0.50,2.80,0.60;OWSuspension:3,,3.00,1.00,2.00,0.50,1.50,2.00,1.00,1.50,0.80,0.40,0.20;"
     "RA:0,2,1.50,3.00,,;RD:1.20;" NO_BOOM "AB:6.2;",
     true, "6,2"},
    {"BodyGerman",
     "MN:1.50,2.25,3.00;UW:1,12.00,2.55,3.20,0.40;OW:1,2.50,4.10,3.00,1.20,1.50,2.55,3.80;RA:0,2,1.50,3.00,,;"
     "RD:1.20;" NO_BOOM "AB:6.2;",
     true, "6,2"},
    {"ChassisGerman", "MN:1.50,2.25,3.00;UW:1,12.00,2.55,3.20,0.40;RA:0,2,1.50,3.00,,;RD:1.20;" NO_BOOM "AB:6.2,,;",
     true, "6,2;;"},
    {"EmptyOutriggerBaseFirst", "MN:0.00,0.00,0.00;RA:0,0,,;RD:0.00;" NO_BOOM "AB:,6.5;", true, ";6,5"},
    {"OnlyEmptyOutriggerBases", "MN:0.00,0.00,0.00;RA:0,0,,;RD:0.00;" NO_BOOM "AB:,,;", false, ";;"},
    {"NoOutriggerBases", "MN:0.00,0.00,0.00;RA:0,0,,;RD:0.00;" NO_BOOM "AB:;", false, ""},
    // A lattice crawler with its configurations and suspended counterweights, and a telescopic crane
    // with a luffing jib and a self-erecting style the user chose once: every list item and every
    // chosen style's values come back as they were.
    {"LatticeConfigurationsGerman",
     "MN:1.50,2.25,3.00;RA:0,0,,;RD:0.00;BM:1.20,0.80;SL:3.50,12.00;LJib:0;SEMC:0;"
     "SuspendCounterweight:1,12.50,1.00,2.00,3.00;SuspendCounterweight:0,5.00;SuspendCounterweight:0;"
     "SuspendCounterweight:1,7.125,1.25,2.00,3.00;LatticeCrane:SH,0,0,;"
     "LatticeCrane:SWSL,1#48.00#12.50#85.00,3#24.00#6.00#10.00#15.00;LatticeCrane:M#1,2#1.00#2.00#3.00#4.00#5.00,2#8.00#30.00,;"
     "LatticeCrane: x ,3#1.25#2.00#3.00#4.00#5.00,4#1.00#2.00#-3.00#4.00;AB:6.2;",
     true, "6,2"},
    {"LuffingJibAndSelfErectingUnderC",
     "MN:1.50,2.25,3.00;RA:0,0,,;RD:0.00;BM:1.235,0.50;SL:0.00,0.00;LJib:1,10.00,8.00,2.00,45.00,-30.00;"
     "SEMC:2,1.00,2.00,3.00,4.00,5.00,6.00,7.00,8.00,9.00,10.00,11.00,12.00,13.00,75.00;AB:;",
     false, ""},
};

// Names each test after its case's name, which is a plain identifier as gtest requires.
INSTANTIATE_TEST_SUITE_P(CraneRecord, EditorKeepsRecords, ::testing::ValuesIn(kKeptRecordsCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
