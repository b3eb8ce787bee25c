// A kranlast row as a line of the crane editor's chart list.
#include "loadchart/loadchartlistitem.h"

#include "app/unit_main.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QToolButton>
#include <QTreeWidgetItem>

#include <initializer_list>
#include <utility>

namespace {

using TColumns = std::initializer_list<std::pair<const char*, const char*>>;

// Builds a row from name/value pairs in order, so a repeated name keeps its last value and any
// column not listed is simply absent from the map rather than present with an empty value.
sqlite_fields Row(TColumns columns)
{
    sqlite_fields row;
    for (const auto& [name, value] : columns)
        row[name] = value;
    return row;
}

// The ten texts of the line: caption, boom type, operating mode, addition, length, angle,
// counterweight, outrigger base, tipping load, working range.
QStringList Line(const sqlite_fields& row)
{
    // The item belongs to no tree, so LoadChartToListItem only sets its texts; reading columns 0
    // to 9 afterwards returns what it wrote, and QTreeWidgetItem::text gives an empty string for
    // any column left unset.
    QTreeWidgetItem item;
    LoadChartToListItem(row, &item);
    QStringList texts;
    for (int column = 0; column < 10; ++column)
        texts << item.text(column);
    return texts;
}

// One row and the texts expected in columns 1, 4 and 5 (boom type, length, angle); name only
// labels the case in SCOPED_TRACE output so a failure points at its case.
struct TGeometryCase {
    const char* name;
    TColumns columns;
    const char* boomType;
    const char* length;
    const char* angle;
};

// MainWindowTest supplies the main window whose main->btnGerman and main->Database the tests below
// use.
class LoadChartListItem : public MainWindowTest {};

TEST_F(LoadChartListItem, LengthAndAngleFollowTheBoomType)
{
    // The expectations show the per-type rules: types 0 and 77 leave length and angle empty,
    // lengths get two decimals unless more are stored ("30.1234" shows "30.123m"), type 50 puts a
    // space before "m" and shows montagespitzenwinkel as stored, type 60 shows the angle with no
    // unit, and an empty or missing angle reads "0°".
    const TGeometryCase cases[] = {
        {"main boom", {{"auslegertyp", "0"}, {"hauptauslegerlaenge", "40"}, {"abgewinkelt", "5"}}, "Main boom", "", ""},
        {"boom extension",
         {{"auslegertyp", "10"}, {"hauptauslegerlaenge", "40"}, {"abgewinkelt", "20"}},
         "Boom extension",
         "40.00m",
         "20.0°"},
        {"hydraulic jib",
         {{"auslegertyp", "20"},
          {"hauptauslegerlaenge", "40"},
          {"verlaengerung", "10.5"},
          {"abgewinkelt", "0"},
          {"abgewinkeltbis", "40"}},
         "Hydraulic jib under load",
         "40.00m + 10.50m",
         "0.0-40.0°"},
        {"jib",
         {{"auslegertyp", "30"}, {"hauptauslegerlaenge", "52.25"}, {"verlaengerung", "12"}, {"abgewinkelt", "15.125"}},
         "Jib",
         "52.25m + 12.00m",
         "15.13°"},
        {"luffing jib, angle column empty",
         {{"auslegertyp", "40"}, {"hauptauslegerlaenge", "30.1234"}, {"verlaengerung", "5"}},
         "Luffing jib",
         "30.123m + 5.00m",
         "0°"},
        {"short jib",
         {{"auslegertyp", "50"}, {"hauptauslegerlaenge", "50"}, {"montagespitzenwinkel", "0;20.5;40"}},
         "Short jib",
         "50.00 m",
         "0;20.5;40"},
        {"self-erecting",
         {{"auslegertyp", "60"}, {"hauptauslegerlaenge", "30"}, {"abgewinkelt", "12.5"}},
         "Self erecting Mobile Cranes",
         "",
         "12.5"},
        {"unknown type", {{"auslegertyp", "77"}, {"hauptauslegerlaenge", "30"}}, "77", "", ""},
        {"stored text that is no number",
         {{"auslegertyp", "11"}, {"hauptauslegerlaenge", "abc"}, {"abgewinkelt", ""}},
         "Folding boom extension",
         "abcm",
         "0°"},
    };
    for (const TGeometryCase& c : cases) {
        // Tags every failure in this iteration with the case name, since all cases share the same
        // three EXPECT_EQ lines.
        SCOPED_TRACE(c.name);
        // Only the boom type, length and angle columns are compared here; the other seven are
        // covered by the whole-line tests.
        const QStringList line = Line(Row(c.columns));
        EXPECT_EQ(line[1], QString::fromUtf8(c.boomType));
        EXPECT_EQ(line[4], QString::fromUtf8(c.length));
        EXPECT_EQ(line[5], QString::fromUtf8(c.angle));
    }
}

TEST_F(LoadChartListItem, WholeLineInEnglish)
{
    // Traced: auslegerzusatz 12 gives "38° Y", arbeitsbereich 0 gives "360°", ballast "40" becomes
    // "40.0t", the empty zentralballast becomes "0t" and schwebeballast "12.25" keeps both
    // decimals, joined with dashes.
    EXPECT_EQ(Line(Row({{"id", "7"},
                        {"idkran", "1"},
                        {"auslegertyp", "20"},
                        {"auslegerzusatz", "12"},
                        {"betriebsart", "3"},
                        {"ballast", "40"},
                        {"zentralballast", ""},
                        {"schwebeballast", "12.25"},
                        {"arbeitsbereich", "0"},
                        {"abstuetzbasis", "6.2"},
                        {"kipplast", "EN 13000"},
                        {"hauptauslegerlaenge", "40"},
                        {"verlaengerung", "10.5"},
                        {"abgewinkelt", "0"},
                        {"abgewinkeltbis", "40"}})),
              QStringList({"7", "Hydraulic jib under load", "Heavy", "38° Y", "40.00m + 10.50m", "0.0-40.0°",
                           "40.0t-0t-12.25t", "6.20", "EN 13000", "360°"}));

    // A lattice configuration's name is shown as stored, a negative base as its text; columns that
    // are missing read as empty.
    EXPECT_EQ(Line(Row({{"id", "8"}, {"betriebsart", "Superlift 'SL'"}, {"abstuetzbasis", "-13"}})),
              QStringList({"8", "-1", "Superlift 'SL'", "-1", "", "", "0t-0t-0t", "none 18.00 R 25", "", "-1"}));
}

// The new-chart dialog stores an operating mode or tipping load left empty as ''; the line shows
// it empty in both languages, and the columns after it stay in place.
TEST_F(LoadChartListItem, EmptyOperatingModeAndTippingLoadShowEmpty)
{
    // Built once and rendered twice, so the only difference between the two expectations is the
    // language switched by btnGerman; the locale is not changed, so "12.5t" keeps its decimal
    // point in German too.
    const sqlite_fields row = Row({{"id", "4"},
                                   {"auslegertyp", "0"},
                                   {"auslegerzusatz", "0"},
                                   {"betriebsart", ""},
                                   {"ballast", "12.5"},
                                   {"zentralballast", "0"},
                                   {"schwebeballast", "0"},
                                   {"arbeitsbereich", "1"},
                                   {"abstuetzbasis", "6.0"},
                                   {"kipplast", ""}});
    // Addition code 0 renders as a single space, not as an empty text, while the empty operating
    // mode and tipping load stay empty.
    EXPECT_EQ(Line(row), QStringList({"4", "Main boom", "", " ", "", "", "12.5t-0.0t-0.0t", "6.00", "", "Over rear"}));
    // Switches the text table to German; the next Line call renders the same row again with the
    // new texts.
    main->btnGerman->click();
    EXPECT_EQ(Line(row), QStringList({"4", "Hauptausleger", "", " ", "", "", "12.5t-0.0t-0.0t", "6.00", "", "Über Heck"}));
}

TEST_F(LoadChartListItem, GermanShowsDecimalCommasAndGermanTexts)
{
    // The button switches only the words; decimal commas come from the locale set by the guard on
    // the next line, which lives until the end of the test body.
    main->btnGerman->click();
    LocaleGuard german(GermanLocale());
    EXPECT_EQ(Line(Row({{"id", "3"},
                        {"auslegertyp", "20"},
                        {"auslegerzusatz", "0"},
                        {"betriebsart", "0"},
                        {"ballast", "12.5"},
                        {"zentralballast", "0"},
                        {"schwebeballast", "0"},
                        {"arbeitsbereich", "4"},
                        {"abstuetzbasis", "6.2"},
                        {"kipplast", "75% DIN/ISO"},
                        {"hauptauslegerlaenge", "40"},
                        {"verlaengerung", "10.5"},
                        {"abgewinkelt", "7.5"},
                        {"abgewinkeltbis", "40"}})),
              QStringList({"3", "Unter Last hydraulisch verstellbare Spitze", "Verbolzt", " ", "40,00m + 10,50m",
                           "7,5-40,0°", "12,5t-0,0t-0,0t", "6,20", "75% DIN/ISO", "270° Über Heck"}));
    // The short jib's angle list is stored with points ("0;20.5") but shown with the locale's
    // comma, and its length keeps the space before "m".
    const QStringList shortJib =
        Line(Row({{"auslegertyp", "50"}, {"hauptauslegerlaenge", "8.5"}, {"montagespitzenwinkel", "0;20.5"}}));
    EXPECT_EQ(shortJib[4], "8,50 m");
    EXPECT_EQ(shortJib[5], "0;20,5");
}

TEST_F(LoadChartListItem, ImperialDatabaseShowsFeetAndKilopounds)
{
    // A programm row named 'Unit' with value '1' switches the lengths to feet and the weights to
    // kilopounds for the lines rendered after it.
    ASSERT_TRUE(main->Database->exec("INSERT INTO programm VALUES (NULL, 'Unit', '1');"));
    const QStringList line =
        Line(Row({{"auslegertyp", "50"}, {"hauptauslegerlaenge", "50"}, {"ballast", "10"}, {"montagespitzenwinkel", ""}}));
    // Type 50 writes "50.00 ft" with a space while type 10 below writes "131.50ft" without one; an
    // empty montagespitzenwinkel leaves the angle column empty.
    EXPECT_EQ(line[4], "50.00 ft");
    EXPECT_EQ(line[5], "");
    EXPECT_EQ(line[6], "10.0klbs-0klbs-0klbs");
    EXPECT_EQ(Line(Row({{"auslegertyp", "10"}, {"hauptauslegerlaenge", "131.5"}}))[4], "131.50ft");
}

} // namespace
