/*
 * Checks how the planner finds a load chart from the form's choices (FindLoadChart) and how
 * choosing a boom length fills the telescope, radius, angled-after and rope-position fields
 * (BoomLengthChanged). Each test inserts rows into the kranlast, telescope and data tables through
 * the ChartLookupTest fixture, then sets combos with Pick or PickCommon, or directly under a
 * QSignalBlocker. It then calls the planner method and reads CurrentChart and the combos.
 * CurrentChart reports the selected crane's Load->Id, as the last test shows. Table-driven tests
 * clear kranlast at the start of each case so earlier charts cannot match.
 */
#include "app/myutils.h"
#include "support/chart_lookup_fixture.h"
#include "support/locale_guard.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

namespace {

using ComboMember = QComboBox* TFormPlaner::*;

// A chart column the boom type compares, with the value of the chart to find and of a decoy.
struct TGeometryColumn {
    const char* Column;
    QVariant Value;
    QVariant Other;
};

// One combo choice for a lookup. The member pointer selects the planer's combo, and Raw and Format
// are handed to Pick.
struct TChoice {
    ComboMember Combo;
    QString Raw;
    QString Format;
};

// A boom type code with the chart columns that type compares and the combo choices that make the
// target chart match.
struct TLookupCase {
    int Code;
    std::vector<TGeometryColumn> Columns;
    std::vector<TChoice> Choices;
};

// The common columns, each with a value that differs from InsertChart's default row.
const std::vector<TGeometryColumn> kCommonColumns = {
    {"idkran", 1, 2},           {"auslegerzusatz", 0, 1},    {"betriebsart", "5", "4"},
    {"ballast", 12.5, 13.5},    {"zentralballast", 0, 2.5},  {"schwebeballast", 0, 10},
    {"arbeitsbereich", 0, 1},   {"abstuetzbasis", 6.0, 7.2}, {"kipplast", "DIN/ISO", "EN 13000"},
};

} // namespace

using ChartLookup = ChartLookupTest;

// For every boom type the one chart that matches all choices is found: charts inserted after it
// that differ in a single compared column (the last row would win) are not.
TEST_F(ChartLookup, EachBoomTypeComparesItsColumns)
{
    // Code 0 compares only the common columns. Codes 10 and 21 use the same columns and combos.
    // Code 20 picks the range text "10 to 30", which must match abgewinkelt 10 and abgewinkeltbis
    // 30. Code 50 must find 20 inside the list "0;20;40", and its decoy "0;40" lacks it.
    const std::vector<TLookupCase> cases = {
        {0, {}, {}},
        {10,
         {{"hauptauslegerlaenge", 30.5, 35.5}, {"abgewinkelt", 20, 40}},
         {{&TFormPlaner::cbMainBoomLengthExtension, "30.5", "0.0#"}, {&TFormPlaner::cbBoomExtensionAngle, "20.0", "0.0#"}}},
        {21,
         {{"hauptauslegerlaenge", 30.5, 35.5}, {"abgewinkelt", 20, 40}},
         {{&TFormPlaner::cbMainBoomLengthExtension, "30.5", "0.0#"}, {&TFormPlaner::cbBoomExtensionAngle, "20.0", "0.0#"}}},
        {20,
         {{"hauptauslegerlaenge", 30.5, 35.5},
          {"verlaengerung", 5, 6},
          {"abgewinkelt", 10, 0},
          {"abgewinkeltbis", 30, 40}},
         {{&TFormPlaner::cbHydMainBoomLength, "30.5", "0.0#"},
          {&TFormPlaner::cbMainBoomExtensionLength, "5.0", "0.0#"},
          {&TFormPlaner::cbHyraulicJibAngle, "10 to 30", ""}}},
        {31,
         {{"hauptauslegerlaenge", 30.5, 35.5}, {"verlaengerung", 5, 6}, {"abgewinkelt", 20, 40}},
         {{&TFormPlaner::cbStarrHALaenge, "30.5", "0.0#"},
          {&TFormPlaner::cbStarrHAVerlaengerung, "5.0", "0.0#"},
          {&TFormPlaner::cbStarrAbgewinkelt, "20.0", "0.0#"}}},
        {40,
         {{"hauptauslegerlaenge", 30.5, 35.5},
          {"verlaengerung", 5, 6},
          {"abgewinkelt", 80, 70},
          {"abgewinkeltbis", 45, 60}},
         {{&TFormPlaner::cbWippHALaenge, "30.5", "0.0#"},
          {&TFormPlaner::cbWippHAVerlaengerung, "5.0", "0.0#"},
          {&TFormPlaner::cbWippHAWinkel, "80.0", "0.0#"},
          {&TFormPlaner::cbWippWippeWinkel, "45.0", "0.0#"}}},
        {50,
         {{"hauptauslegerlaenge", 8.7, 10.7}, {"montagespitzenwinkel", "0;20;40", "0;40"}},
         {{&TFormPlaner::cbSpitzlaenge, "8.7", "0.0#"}, {&TFormPlaner::cbMontagewinkel, "20", ""}}},
        {60,
         {{"abgewinkelt", 15, 30}, {"auslegerhoehe", 2.5, 3.5}},
         {{&TFormPlaner::cboMobilbaukranWinkel, "15.0", "0.0##"},
          {&TFormPlaner::cboMobilbaukranAuslegerUK, "2.5", "0.0#"}}},
    };
    for (const TLookupCase& c : cases) {
        SCOPED_TRACE(c.Code);
        // Clears the charts of the previous case, so only this case's target and decoys can match.
        main->Database->exec("DELETE FROM kranlast;");
        std::map<QString, QVariant> target = {{"auslegertyp", c.Code}};
        for (const TGeometryColumn& column : c.Columns)
            target[column.Column] = column.Value;
        const int found = InsertChart(*main->Database, target);
        // For each compared column, a decoy is inserted after the target and differs only in that
        // column. If the lookup ignored the column, the later decoy would be found instead of the
        // target.
        for (const std::vector<TGeometryColumn>* columns : {&kCommonColumns, &c.Columns})
            for (const TGeometryColumn& column : *columns) {
                std::map<QString, QVariant> decoy = target;
                decoy[column.Column] = column.Other;
                InsertChart(*main->Database, decoy);
            }
        std::map<QString, QVariant> otherType = target;
        // A chart identical to the target but of another boom type must not match. Code 0 uses 10
        // as its other type, and every other code uses 0.
        otherType["auslegertyp"] = c.Code == 0 ? 10 : 0;
        InsertChart(*main->Database, otherType);

        ASSERT_NO_FATAL_FAILURE(PickCommon(QString::number(c.Code)));
        for (const TChoice& choice : c.Choices)
            ASSERT_NO_FATAL_FAILURE(Pick(planer.get()->*choice.Combo, choice.Raw, choice.Format));
        // Load->Id is set to a value other than the target's id first, so the check proves
        // FindLoadChart wrote the id.
        kran->Load->Id = 99;
        planer->Planer->FindLoadChart();
        EXPECT_EQ(planer->Planer->CurrentChart(), found);
    }
}

// Choices the chart rows cannot match leave no chart current.
TEST_F(ChartLookup, WithoutAMatchNoChartIsCurrent)
{
    // Name labels the trace. JibAngles is the range text for type 20, Mounting is the stored
    // mounting-angle list, and Chosen is the mounting combo's only entry.
    struct TCase {
        const char* Name;
        int Code;
        const char* JibAngles;
        const char* Mounting;
        const char* Chosen;
    };
    // The cases cover an unknown type, a range text lacking " to " (once as a plain space and once
    // with another word), a mounting angle absent from the list, a list of blanks with a blank
    // choice, and an empty list with an empty choice.
    const TCase cases[] = {
        {"a boom type no page knows", 70, "", "", ""},
        {"an angle range without its separator", 20, "10 30", "", ""},
        {"an angle range in another language", 20, "10 bis 30", "", ""},
        {"a mounting angle not listed", 50, "", "0;40", "20"},
        {"a blank mounting list", 50, "", " ; ", " "},
        {"an empty mounting list", 50, "", "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        main->Database->exec("DELETE FROM kranlast;");
        // One chart per case carries the values for every boom type, so the same picks below fit
        // whichever type the case selects.
        InsertChart(*main->Database, {{"auslegertyp", c.Code},
                                      {"hauptauslegerlaenge", 30.5},
                                      {"verlaengerung", 5},
                                      {"abgewinkelt", 10},
                                      {"abgewinkeltbis", 30},
                                      {"montagespitzenwinkel", c.Mounting}});
        ASSERT_NO_FATAL_FAILURE(PickCommon(QString::number(c.Code)));
        // All combos are set whatever the type. Only those the case's type compares decide the
        // result.
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cbHydMainBoomLength, "30.5"));
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cbMainBoomExtensionLength, "5.0"));
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cbHyraulicJibAngle, c.JibAngles));
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cbSpitzlaenge, "30.5"));
        {
            // Fills the mounting combo without firing its change handler, leaving exactly the
            // chosen text as its one item.
            const QSignalBlocker blocker(planer->cbMontagewinkel);
            planer->cbMontagewinkel->clear();
            planer->cbMontagewinkel->addItem(c.Chosen);
        }
        kran->Load->Id = 99;
        planer->Planer->FindLoadChart();
        // With no match, FindLoadChart replaces the id set beforehand with -1.
        EXPECT_EQ(planer->Planer->CurrentChart(), -1);
    }
}

// Short jibs: the angle lists are compared entry by entry without blanks, in the locale's number
// form, and of several matching charts the last one holds.
TEST_F(ChartLookup, ShortJibAnglesMatchTrimmedAndTheLastChartWins)
{
    // Each entry of Lists becomes one chart of type 50. Expected indexes the chart that should be
    // found, and German switches the locale for the case.
    struct TCase {
        const char* Name;
        QStringList Lists;
        const char* Chosen;
        int Expected; // index into Lists, -1 none
        bool German;
    };
    // Entries and choice are trimmed before comparing. Of two charts listing 20, the last inserted
    // (index 2) wins. "200" does not match "20". In German the stored "22.5" matches the shown
    // "22,5", but not a shown "22.5".
    const TCase cases[] = {
        {"blanks around entry and choice", {"0; 20 ;40"}, " 20", 0, false},
        {"two charts list the angle", {"0;20", "15;40", "20;40"}, "20", 2, false},
        {"an entry only starts with the angle", {"0;200"}, "20", -1, false},
        {"a decimal angle in German", {"0;22.5;45"}, "22,5", 0, true},
        {"a stored point does not match a shown point in German", {"0;22.5"}, "22.5", -1, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The guard sets the locale for this case only and restores it when the iteration ends.
        const LocaleGuard locale(c.German ? GermanLocale() : QLocale::c());
        main->Database->exec("DELETE FROM kranlast;");
        std::vector<int> ids;
        for (const QString& list : c.Lists)
            ids.push_back(
                InsertChart(*main->Database, {{"auslegertyp", 50}, {"hauptauslegerlaenge", 8}, {"montagespitzenwinkel", list}}));
        ASSERT_NO_FATAL_FAILURE(PickCommon("50"));
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cbSpitzlaenge, "8.0", "0.0#"));
        {
            const QSignalBlocker blocker(planer->cbMontagewinkel);
            planer->cbMontagewinkel->clear();
            planer->cbMontagewinkel->addItem(c.Chosen);
        }
        planer->Planer->FindLoadChart();
        EXPECT_EQ(planer->Planer->CurrentChart(), c.Expected < 0 ? -1 : ids[c.Expected]);
    }
}

// A chart is found by the values the database holds, not by the rounded text a combo shows; the
// chart's boom lengths are then listed once each, ascending, without the radius rows.
TEST_F(ChartLookup, StoredValuesFindTheChartAndItsBoomLengths)
{
    // "other" has length 10.13, which is exactly what the combo displays for 10.125 with format
    // "0.0#". Finding "chart" rather than "other" shows that the stored 10.125 is compared, not
    // the text.
    const int other = InsertChart(*main->Database, {{"auslegertyp", 10}, {"hauptauslegerlaenge", 10.13}, {"abgewinkelt", 0}});
    const int chart =
        InsertChart(*main->Database, {{"auslegertyp", 10}, {"hauptauslegerlaenge", 10.125}, {"abgewinkelt", 0}});
    for (int row = 1; row <= 2; ++row)
        InsertData(*main->Database, chart, 0, row, 0, 0, 2.0 + row);
    // The chart's cells carry boom lengths 33.125, 12, 33.125 and 12. Those of "other" (18) must
    // not appear, and duplicates collapse.
    InsertCell(*main->Database, chart, 2, 1, 30, 200, 33.125, 3);
    InsertCell(*main->Database, chart, 1, 1, 40, 210, 12, 3);
    InsertCell(*main->Database, chart, 3, 1, 20, 190, 33.125, 3);
    InsertCell(*main->Database, chart, 1, 2, 35, 205, 12, 4);
    InsertCell(*main->Database, other, 1, 1, 25, 180, 18, 3);
    ASSERT_NO_FATAL_FAILURE(PickCommon("10"));
    ASSERT_NO_FATAL_FAILURE(Pick(planer->cbMainBoomLengthExtension, "10.125", "0.0#"));
    ASSERT_NO_FATAL_FAILURE(Pick(planer->cbBoomExtensionAngle, "0.0", "0.0#"));
    EXPECT_EQ(planer->cbMainBoomLengthExtension->currentText(), "10.13");

    planer->Planer->FindLoadChart();
    EXPECT_EQ(planer->Planer->CurrentChart(), chart);
    // 12 is shown as "12.0" and 33.125 keeps its three decimals.
    EXPECT_EQ(Items(planer->cboBoomLength), QStringList({"12.0", "33.125"}));
    EXPECT_EQ(planer->cboBoomLength->currentIndex(), 0);
    // The first boom length's lists follow at once.
    EXPECT_EQ(Items(planer->cboRadius), QStringList({"3.0", "4.0"}));
}

// With no chart found, the boom length list and what depends on it stay as they were.
TEST_F(ChartLookup, NoChartLeavesTheBoomLengthsAlone)
{
    // The combos are prefilled so that an untouched list can be told apart from an emptied one.
    ASSERT_NO_FATAL_FAILURE(Pick(planer->cboBoomLength, "14.5", "0.0##"));
    ASSERT_NO_FATAL_FAILURE(Pick(planer->cboRadius, "3.0", "0.0#"));
    ASSERT_NO_FATAL_FAILURE(PickCommon("0"));
    planer->Planer->FindLoadChart();
    EXPECT_EQ(planer->Planer->CurrentChart(), -1);
    EXPECT_EQ(Items(planer->cboBoomLength), QStringList({"14.5"}));
    EXPECT_EQ(Items(planer->cboRadius), QStringList({"3.0"}));
}

// Builds one chart with telescope states in columns 1 to 5. Column 1 holds 10.2. Columns 2 to 4
// hold 14.5, and 2 and 4 carry the same state. Column 5 holds 20 and has no cells. Data rows 1 to
// 4 give radii 3, 4.25, 6.125 and 8. Column 2 has cells in rows 1–3, column 3 in rows 2–4, and
// column 4 in rows 1–2.
class BoomLength : public ChartLookupTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartLookupTest::SetUp());
        chart = InsertChart(*main->Database, {});
        InsertTelescope(*main->Database, chart, 1, 10.2, "0;0;0;0;0;;");
        InsertTelescope(*main->Database, chart, 2, 14.5, "46;46;0;0;0;;");
        InsertTelescope(*main->Database, chart, 3, 14.5, "100;100;100;0;0;;");
        InsertTelescope(*main->Database, chart, 4, 14.5, "46;46;0;0;0;;");
        InsertTelescope(*main->Database, chart, 5, 20, "100;100;100;100;100;;");
        const double radii[] = {3, 4.25, 6.125, 8};
        for (int row = 0; row < 4; ++row)
            InsertData(*main->Database, chart, 0, row + 1, 0, 0, radii[row]);
        InsertCell(*main->Database, chart, 1, 1, 40, 300, 10.2, 3);
        for (int row = 0; row < 3; ++row)
            InsertCell(*main->Database, chart, 2, row + 1, 30 - row, 250, 14.5, radii[row]);
        for (int row = 1; row < 4; ++row)
            InsertCell(*main->Database, chart, 3, row + 1, 20 - row, 240, 14.5, radii[row]);
        for (int row = 0; row < 2; ++row)
            InsertCell(*main->Database, chart, 4, row + 1, 28 - row, 245, 14.5, radii[row]);
        // Load->Id is set to the chart directly, so BoomLengthChanged works on it without a
        // FindLoadChart.
        kran->Load->Id = chart;
        ASSERT_NO_FATAL_FAILURE(PickCommon("0"));
    }

    // Id of the chart inserted in SetUp; -1 until then.
    int chart = -1;
};

// The telescope states of the boom length in descending text order; the column of the chosen
// state is the last column carrying it, and the radii are those of that column.
TEST_F(BoomLength, ListsStatesAndTheChosenColumnsRadii)
{
    ASSERT_NO_FATAL_FAILURE(Pick(planer->cboBoomLength, "14.5", "0.0##"));
    planer->Planer->BoomLengthChanged();
    // The states of columns 2, 3 and 4 are sorted as text, descending. "46;…" comes before "100;…"
    // because '4' > '1', and the duplicate is kept.
    EXPECT_EQ(Items(planer->cboTelescope), QStringList({"46;46;0;0;0;;", "46;46;0;0;0;;", "100;100;100;0;0;;"}));
    EXPECT_EQ(planer->cboTelescope->currentIndex(), 0);
    // "46;46;0;0;0;;" is carried by columns 2 and 4. The tag is 4, and column 4's rows 1–2 give
    // the radii 3.0 and 4.25.
    EXPECT_EQ(ComboTag(planer->cboTelescope), 4);
    EXPECT_EQ(Items(planer->cboRadius), QStringList({"3.0", "4.25"}));

    // A state chosen before stays chosen, with its own column.
    {
        const QSignalBlocker blocker(planer->cboTelescope);
        planer->cboTelescope->setCurrentIndex(2);
    }
    planer->Planer->BoomLengthChanged();
    EXPECT_EQ(planer->cboTelescope->currentText(), "100;100;100;0;0;;");
    EXPECT_EQ(ComboTag(planer->cboTelescope), 3);
    // "100;…" lives only in column 3, whose rows 2–4 give 4.25, 6.125 (shown as 6.13) and 8.0.
    EXPECT_EQ(Items(planer->cboRadius), QStringList({"4.25", "6.13", "8.0"}));
}

// Without telescope states every column of the boom length gives its radii; a column without
// cells gives none.
TEST_F(BoomLength, RadiiWithoutStatesAndOfAnEmptyColumn)
{
    // Leaves only column 5's state, so 14.5 has no states.
    main->Database->exec("DELETE FROM teleskopzustand WHERE cellx<>5;");
    ASSERT_NO_FATAL_FAILURE(Pick(planer->cboBoomLength, "14.5", "0.0##"));
    planer->Planer->BoomLengthChanged();
    EXPECT_EQ(planer->cboTelescope->count(), 0);
    EXPECT_EQ(ComboTag(planer->cboTelescope), -1);
    // With no state, the radii of all three 14.5 columns combine into rows 1 to 4.
    EXPECT_EQ(Items(planer->cboRadius), QStringList({"3.0", "4.25", "6.13", "8.0"}));

    planer->pnlSelfErectingMobilCraneRopePosition->setText("5.0");
    ASSERT_NO_FATAL_FAILURE(Pick(planer->cboBoomLength, "20.0", "0.0##"));
    planer->Planer->BoomLengthChanged();
    EXPECT_EQ(ComboTag(planer->cboTelescope), 5);
    EXPECT_EQ(planer->cboRadius->count(), 0);
    // With no radii, the rope position is not clamped and keeps its text.
    EXPECT_EQ(planer->pnlSelfErectingMobilCraneRopePosition->text(), "5.0");
}

// The boom length goes into the crane only outside a cascade run; without a boom length the
// dependent lists are emptied.
TEST_F(BoomLength, StoresTheLengthOnlyWhenNotBusyAndEmptiesWithoutOne)
{
    kran->Boom->BoomLength = "10.2";
    ASSERT_NO_FATAL_FAILURE(Pick(planer->cboBoomLength, "14.5", "0.0##"));
    // While Busy is set, the lists are still filled (two radii), but the crane's boom length is
    // left alone.
    planer->Planer->Busy = true;
    planer->Planer->BoomLengthChanged();
    EXPECT_EQ(kran->Boom->BoomLength, "10.2");
    EXPECT_EQ(planer->cboRadius->count(), 2);

    planer->Planer->Busy = false;
    planer->Planer->BoomLengthChanged();
    EXPECT_EQ(kran->Boom->BoomLength, "14.5");

    {
        const QSignalBlocker blocker(planer->cboBoomLength);
        // Empties the boom length combo without firing its handler, so the following call sees no
        // length.
        planer->cboBoomLength->clear();
    }
    planer->Planer->BoomLengthChanged();
    EXPECT_EQ(planer->cboTelescope->count(), 0);
    EXPECT_EQ(ComboTag(planer->cboTelescope), -1);
    EXPECT_EQ(planer->cboRadius->count(), 0);
    // The stored length is not cleared when the combo has none.
    EXPECT_EQ(kran->Boom->BoomLength, "14.5");
}

// The boom length chosen through the combo itself runs the same lookup.
TEST_F(BoomLength, ChoosingALengthInTheComboListsItsStates)
{
    {
        const QSignalBlocker blocker(planer->cboBoomLength);
        planer->cboBoomLength->clear();
        planer->cboBoomLength->addItems({"10.2", "14.5"});
        planer->cboBoomLength->setCurrentIndex(0);
    }
    // Without a blocker this index change fires the combo's handler. It gives the same result as
    // the first test: column 4 and length "14.5".
    planer->cboBoomLength->setCurrentIndex(1);
    EXPECT_EQ(ComboTag(planer->cboTelescope), 4);
    EXPECT_EQ(kran->Boom->BoomLength, "14.5");
}

// The angled jib's bending distance is the entry whose boom length reads exactly as shown.
TEST_F(BoomLength, AngledAfterByExactBoomLength)
{
    // Distances is the chart's winkelabstand text, a ';'-separated list of length,distance
    // entries. Length is the stored boom length picked in the combo, and Expected is the text
    // edtAngledAfter must show.
    struct TCase {
        const char* Name;
        int Code;
        const char* Distances;
        const char* Length; // stored
        bool German;
        const char* Expected;
    };
    // Entries are trimmed, and a later entry for the same length replaces an earlier one. Lengths
    // compare as text, so "12.50" misses "12.5". An entry without a distance, type 0, or an empty
    // list all leave the field empty. In German, the distance is shown as "7,5".
    const TCase cases[] = {
        {"listed length", 30, "10.2,5;14.5, 7.5 ;20,9", "14.5", false, "7.5"},
        {"a later entry replaces an earlier", 40, "14.5,7.5;14.5,8", "14.5", false, "8"},
        {"12.50 is not 12.5", 20, "12.50,6", "12.5", false, ""},
        {"without a distance", 31, "14.5", "14.5", false, ""},
        {"not for a main boom", 0, "14.5,7.5", "14.5", false, ""},
        {"German numbers", 30, "10.2,5;14.5,7.5", "14.5", true, "7,5"},
        {"empty list", 30, "", "14.5", false, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const LocaleGuard locale(c.German ? GermanLocale() : QLocale::c());
        // The fixture holds a single chart, so this sets the distance list on that chart.
        main->Database->exec("UPDATE kranlast SET winkelabstand=?;", {QString(c.Distances)});
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cbBoomType, QString::number(c.Code)));
        // A leftover text proves the field is overwritten even when the result is empty.
        planer->edtAngledAfter->setText("old");
        ASSERT_NO_FATAL_FAILURE(Pick(planer->cboBoomLength, c.Length, "0.0##"));
        planer->Planer->BoomLengthChanged();
        EXPECT_EQ(planer->edtAngledAfter->text(), c.Expected);
    }
}

// A stored boom length shown with fewer decimals still finds its states and radii.
TEST_F(BoomLength, StoredLengthFindsItsRows)
{
    // Adds column 6 at 33.125 with one cell at radius 8.
    InsertTelescope(*main->Database, chart, 6, 33.125, "50;;;;;;");
    InsertCell(*main->Database, chart, 6, 1, 9, 150, 33.125, 8);
    ASSERT_NO_FATAL_FAILURE(Pick(planer->cboBoomLength, "33.125", "0.0#"));
    EXPECT_EQ(planer->cboBoomLength->currentText(), "33.13");
    planer->Planer->BoomLengthChanged();
    EXPECT_EQ(ComboTag(planer->cboTelescope), 6);
    EXPECT_EQ(Items(planer->cboRadius), QStringList({"8.0"}));
    // The crane stores the shown text "33.13", while the rows were found through the stored
    // 33.125.
    EXPECT_EQ(kran->Boom->BoomLength, "33.13");
}

// The trolley position of a self-erecting crane is kept between the first and last radius.
TEST_F(BoomLength, RopePositionStaysInsideTheRadii)
{
    // Values below the first radius 3.0, and the non-number "none", become 3.0. Values above the
    // last radius 8.0 become 8.0. Values inside the range, including the bound 8.0 itself, are
    // kept.
    const struct {
        const char* Caption;
        const char* Expected;
    } cases[] = {{"1.5", "3.0"}, {"5.0", "5.0"}, {"9.75", "8.0"}, {"none", "3.0"}, {"8.0", "8.0"}};
    // With no states, the radii of all columns for 14.5 are used, running 3 to 8.
    main->Database->exec("DELETE FROM teleskopzustand;");
    ASSERT_NO_FATAL_FAILURE(Pick(planer->cboBoomLength, "14.5", "0.0##"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        planer->pnlSelfErectingMobilCraneRopePosition->setText(c.Caption);
        planer->Planer->BoomLengthChanged();
        EXPECT_EQ(planer->pnlSelfErectingMobilCraneRopePosition->text(), c.Expected);
    }
}

// A planner without its window touches nothing.
TEST_F(ChartLookup, WithoutTheWindowNothingHappens)
{
    // Built without TFormPlaner, so there are no combos to read or fill.
    cPlaner bare;
    bare.Cranes->AddPosition(1);
    bare.Cranes->SelectedKran()->Load->Id = 7;
    bare.FindLoadChart();
    bare.BoomLengthChanged();
    // Neither call changes the id set beforehand.
    EXPECT_EQ(bare.CurrentChart(), 7);
}
