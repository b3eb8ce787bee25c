/*
 * Tests what ResetDatabase leaves in the working database and how the database wrapper behaves. A
 * reset empties old data and creates eight tables and twelve single-column indexes in a fixed
 * order. It also writes one programm row holding the unit taken from the radio buttons, and 47
 * manufacturers with ids 1 to 47. Unit texts are read from that row, not from the buttons, and
 * fall back to 0 when the row is missing or not a number. Failing statements are logged once with
 * a timestamp and give no rows; bound parameters keep quotes and SQL-like text as data.
 */
#include "app/folders.h"
#include "app/unit_main.h"
#include "db/sqlite_db.h"
#include "support/main_window_fixture.h"

#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <gtest/gtest.h>

namespace {

// Collects one named column from every row, in row order.
QStringList Column(const sqlite_result& rows, const char* column)
{
    QStringList values;
    for (const sqlite_fields& row : rows)
        values << FieldText(row, column);
    return values;
}

// Names in creation order, compared with sqlite_master ordered by rowid.
const QStringList kTables = {"programm",      "hersteller", "kran",      "kranlast",
                             "teleskopzustand", "kranlastdaten", "fuhrpark", "kranhaken"};
const QStringList kIndexes = {"kran_tragfaehigkeit",          "kran_idhersteller",
                              "kranlast_idkran",              "kranlastdaten_idkranlast",
                              "kranlastdaten_ausladung",      "kranlastdaten_auslegerlaenge",
                              "kranlastdaten_traglast",       "teleskopzustand_idkranlast",
                              "teleskopzustand_cellx",        "teleskopzustand_auslegerlaenge",
                              "teleskopzustand_tabellennr",   "fuhrpark_idkran"};

} // namespace

using WorkingDatabase = MainWindowTest;

TEST_F(WorkingDatabase, ResetCreatesTablesIndexesUnitRowAndManufacturers)
{
    // A crane inserted before the reset must be gone afterwards.
    main->Database->exec("INSERT INTO kran (id, bezeichnung) VALUES (NULL, 'old');");
    // Imperial checked before the reset becomes the programm row's wert '1'.
    main->rbImperial->setChecked(true);
    main->ResetDatabase();

    EXPECT_EQ(Column(main->Database->query("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid;"),
                     "name"),
              kTables);
    EXPECT_EQ(Column(main->Database->query("SELECT name FROM sqlite_master WHERE type='index' ORDER BY rowid;"),
                     "name"),
              kIndexes);
    // Each index is on the one column its name ends with.
    for (const QString& index : kIndexes) {
        // index_info gives one row per indexed column. Exactly one row is expected, whose name
        // ends the index name, e.g. kran_idhersteller on idhersteller.
        const sqlite_result info = main->Database->query("PRAGMA index_info(" + index + ");");
        ASSERT_EQ(info.size(), 1u) << index.toStdString();
        EXPECT_TRUE(index.endsWith("_" + FieldText(info[0], "name"))) << index.toStdString();
    }
    const sqlite_result unit = main->Database->query("SELECT * FROM programm;");
    ASSERT_EQ(unit.size(), 1u);
    EXPECT_EQ(FieldText(unit[0], "field"), "Unit");
    EXPECT_EQ(FieldText(unit[0], "wert"), "1");
    EXPECT_EQ(main->GetUnitSetting(), 1);

    const sqlite_result makers = main->Database->query("SELECT id, name, sonstiges FROM hersteller ORDER BY id;");
    ASSERT_EQ(makers.size(), 47u);
    // Ids run from 1 to 47 without gaps and every sonstiges is empty. Names are checked at both
    // ends, at the non-ASCII entry and at the one with '&'.
    for (size_t i = 0; i < makers.size(); ++i) {
        EXPECT_EQ(FieldText(makers[i], "id").toInt(), int(i) + 1);
        EXPECT_EQ(FieldText(makers[i], "sonstiges"), "");
    }
    EXPECT_EQ(FieldText(makers[0], "name"), "Arcomet");
    EXPECT_EQ(FieldText(makers[1], "name"), QString::fromUtf8("Böcker"));
    EXPECT_EQ(FieldText(makers[25], "name"), "P&H");
    EXPECT_EQ(FieldText(makers[46], "name"), "Valla");
    EXPECT_TRUE(main->Database->query("SELECT * FROM kran;").empty());

    // The first crane of a fresh database is row 1.
    main->Database->exec("INSERT INTO kran (id, uuid) VALUES (NULL, '{X}');");
    EXPECT_EQ(main->Database->lastInsertRowId(), 1);
}

TEST_F(WorkingDatabase, UnitTextsFollowTheDatabaseNotTheRadioButtons)
{
    struct Row {
        int unit;
        const char *name, *length, *weight, *force;
    };
    // The buttons without their unit switch: only the database counts.
    const QSignalBlocker quietMetric(main->rbMetric);
    const QSignalBlocker quietImperial(main->rbImperial);
    // Each pass resets with one button checked and then flips the buttons. With the signals
    // blocked, the flip never reaches the main window, so the texts must still match the reset's
    // unit.
    for (const Row& r : {Row{0, "metric", "m", "t", "kN"}, Row{1, "imperial", "ft", "klbs", "t us"}}) {
        (r.unit == 1 ? main->rbImperial : main->rbMetric)->setChecked(true);
        main->ResetDatabase();
        main->rbMetric->setChecked(r.unit == 1); // the buttons alone change nothing
        EXPECT_EQ(main->GetUnitSetting(), r.unit);
        EXPECT_EQ(main->UnitName(main->GetUnitSetting()), r.name);
        EXPECT_EQ(main->LengthUnitText(), r.length);
        EXPECT_EQ(main->WeightUnitText(), r.weight);
        EXPECT_EQ(main->ForceUnitText(), r.force);
    }
    // Without a Unit row GetUnitSetting gives 0, and a non-numeric wert such as 'x' also gives 0.
    main->Database->exec("DELETE FROM programm;");
    EXPECT_EQ(main->GetUnitSetting(), 0);
    main->Database->exec("INSERT INTO programm VALUES (NULL, 'Unit', 'x');");
    EXPECT_EQ(main->GetUnitSetting(), 0);
}

// The error log gains one line per failing statement, 'dd.mm.yyyy hh:mm:ss >>> ' followed by the
// SQL. A query's line ends with the statement alone.
TEST_F(WorkingDatabase, FailingStatementsAreLoggedOnceAndReturnNoRows)
{
    const QRegularExpression stamp(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d >>> )");
    const qsizetype before = ErrorLogLines().size();
    EXPECT_TRUE(main->Database->query("SELECT nothing FROM nowhere;").empty());
    QStringList lines = ErrorLogLines();
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_TRUE(stamp.match(lines.last()).hasMatch()) << lines.last().toStdString();
    EXPECT_TRUE(lines.last().endsWith(" >>> SELECT nothing FROM nowhere;"));

    // exec logs the statement directly followed by SQLite's message.
    main->Database->exec("CREATE TABLE kran (id INTEGER);");
    lines = ErrorLogLines();
    ASSERT_EQ(lines.size(), before + 2);
    EXPECT_TRUE(lines.last().endsWith(">>> CREATE TABLE kran (id INTEGER);table kran already exists"))
        << lines.last().toStdString();

    // exec of a SELECT runs it and keeps no rows; nothing is logged.
    EXPECT_TRUE(main->Database->exec("SELECT * FROM hersteller;"));
    EXPECT_EQ(ErrorLogLines().size(), before + 2);
    // These failures show no message box either.
    EXPECT_TRUE(prompt.shown.isEmpty());
}

// Both titles go in as bound parameters and are found again by exact comparison. The table list is
// unchanged, so the DROP text stayed data.
TEST_F(WorkingDatabase, UserTextIsStoredAsTypedAndCannotChangeTheStatement)
{
    const QString apostrophe = "O'Neil's crane";
    const QString hostile = "x'); DROP TABLE kran;--";
    for (const QString& title : {apostrophe, hostile})
        ASSERT_TRUE(main->Database->exec("INSERT INTO kran (id, bezeichnung, quelle) VALUES (NULL, ?, ?);",
                                         {title, title}));
    const sqlite_result rows = main->Database->query("SELECT bezeichnung, quelle FROM kran WHERE bezeichnung = ? "
                                                     "OR bezeichnung = ? ORDER BY id;",
                                                     {apostrophe, hostile});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(FieldText(rows[0], "bezeichnung"), apostrophe);
    EXPECT_EQ(FieldText(rows[1], "bezeichnung"), hostile);
    EXPECT_EQ(FieldText(rows[1], "quelle"), hostile);
    EXPECT_EQ(Column(main->Database->query("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid;"),
                     "name"),
              kTables);
}
