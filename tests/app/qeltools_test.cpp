/*
 * Tests the manufacturer lookups and the combo-box fill helpers against the main window fixture's
 * database. The tests rely on the seeded manufacturer table: 47 names, with known rows at ids 2
 * and 35. AddManufacturer inserts more rows within a test. The combo tests use signal spies to
 * show that refilling emits neither activated nor currentIndexChanged, even when the index moves.
 */
#include "app/qeltools.h"

#include "db/sqlite_db.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QComboBox>
#include <QSignalSpy>

#include <algorithm>

namespace {

class DatabaseHelpers : public MainWindowTest {
protected:
    int AddManufacturer(const QString& name)
    {
        // NULL for the id column lets SQLite assign the row id that lastInsertRowId then returns.
        main->Database->exec("INSERT INTO hersteller VALUES (NULL, ?, '');", {name});
        return int(main->Database->lastInsertRowId());
    }

    static QStringList Items(const QComboBox& combo)
    {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        return items;
    }
};

// -1 marks a name not found, and an empty text comes back for a negative or unknown id.
TEST_F(DatabaseHelpers, ManufacturerIdByNameAndBack)
{
    EXPECT_EQ(ManufacturerIdByName("Tadano"), 35);
    EXPECT_EQ(ManufacturerNameById(35), "Tadano");
    EXPECT_EQ(ManufacturerIdByName("Nobody"), -1);
    EXPECT_EQ(ManufacturerIdByName(""), -1);
    EXPECT_EQ(ManufacturerNameById(-1), "");
    EXPECT_EQ(ManufacturerNameById(4711), "");
    EXPECT_EQ(ManufacturerNameById(2), QString::fromUtf8("B\u00f6cker"));
}

TEST_F(DatabaseHelpers, NameWithAnApostropheIsFoundAsTyped)
{
    const int id = AddManufacturer("O'Neil Cranes");
    EXPECT_EQ(ManufacturerIdByName("O'Neil Cranes"), id);
    EXPECT_EQ(ManufacturerNameById(id), "O'Neil Cranes");
    // A text shaped like a quoted condition is looked up as a literal name and finds nothing.
    EXPECT_EQ(ManufacturerIdByName("x' OR '1'='1"), -1);
}

// Matching is case-sensitive: the upper-case spelling finds nothing, and a lower-case copy gets
// its own id while the original keeps 35.
TEST_F(DatabaseHelpers, NamesThatDifferOnlyInCaseAreDifferentManufacturers)
{
    EXPECT_EQ(ManufacturerIdByName("TADANO"), -1);
    const int id = AddManufacturer("tadano");
    EXPECT_EQ(ManufacturerIdByName("tadano"), id);
    EXPECT_EQ(ManufacturerIdByName("Tadano"), 35);
}

TEST_F(DatabaseHelpers, ManufacturerComboListsTheNamesInByteOrderWithoutAChoice)
{
    QComboBox combo;
    combo.addItem("stale");
    QSignalSpy activated(&combo, &QComboBox::activated);
    FillManufacturerCombo(&combo);
    const QStringList items = Items(combo);
    // The stale item is gone, so the combo is cleared before filling; 47 is the fixture table's
    // row count.
    ASSERT_EQ(items.size(), 47);
    QStringList sorted = items;
    // Compares UTF-8 bytes, so upper case sorts before lower case and ASCII before umlauts, as the
    // two indexOf checks confirm.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    EXPECT_EQ(items, sorted);
    EXPECT_LT(items.indexOf("COMEDIL"), items.indexOf("Cattaneo"));
    EXPECT_LT(items.indexOf("Broderson"), items.indexOf(QString::fromUtf8("B\u00f6cker")));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(activated.count(), 0);
}

TEST_F(DatabaseHelpers, ComboFromQueryKeepsTheChoiceWhenStillListed)
{
    main->Database->exec("CREATE TABLE t (v TEXT);");
    for (const char* v : {"10.5", "12", "14.25"})
        main->Database->exec("INSERT INTO t VALUES (?);", {QString(v)});
    LocaleGuard german(GermanLocale());
    QComboBox combo;
    QSignalSpy activated(&combo, &QComboBox::activated);
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);

    // Under German, "0.0##" gives one to three decimals, so 12 shows as "12,0"; the first fill
    // chooses index 0.
    FillComboFromQuery(&combo, "SELECT v FROM t ORDER BY v;", "v", "0.0##");
    EXPECT_EQ(Items(combo), (QStringList{"10,5", "12,0", "14,25"}));
    EXPECT_EQ(combo.currentIndex(), 0);
    combo.setCurrentIndex(2);
    changed.clear();

    FillComboFromQuery(&combo, "SELECT v FROM t ORDER BY v DESC;", "v", "0.0##");
    EXPECT_EQ(combo.currentText(), "14,25"); // kept, now at index 0
    // The picture "Decimal" drops the needless decimal, so 12 shows as "12".
    FillComboFromQuery(&combo, "SELECT v FROM t ORDER BY v;", "v", "Decimal");
    EXPECT_EQ(Items(combo), (QStringList{"10,5", "12", "14,25"}));
    EXPECT_EQ(combo.currentText(), "14,25");
    // With "0.0", 14.25 shows as "14,3", so the kept text is no longer found and the index falls
    // back to 0.
    FillComboFromQuery(&combo, "SELECT v FROM t ORDER BY v;", "v", "0.0");
    EXPECT_EQ(Items(combo), (QStringList{"10,5", "12,0", "14,3"}));
    EXPECT_EQ(combo.currentIndex(), 0); // "14,25" no longer listed exactly
    // An empty picture lists the stored texts unchanged, with "." even under German.
    FillComboFromQuery(&combo, "SELECT v FROM t ORDER BY v;", "v", "");
    EXPECT_EQ(Items(combo), (QStringList{"10.5", "12", "14.25"}));

    // An empty result leaves no items and index -1.
    FillComboFromQuery(&combo, "SELECT v FROM t WHERE v='none';", "v", "");
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(DatabaseHelpers, ComboFromQueryStopsAtAValueThatIsNotANumber)
{
    main->Database->exec("CREATE TABLE t (id INTEGER, v TEXT);");
    const char* values[] = {"1", "2", "x", "4"};
    for (int i = 0; i < 4; ++i)
        main->Database->exec("INSERT INTO t VALUES (?, ?);", {i, QString(values[i])});
    QComboBox combo;
    // Filling stops at "x" and keeps only the two rows before it; after this early stop no item is
    // chosen.
    FillComboFromQuery(&combo, "SELECT v FROM t ORDER BY id;", "v", "0.0");
    EXPECT_EQ(Items(combo), (QStringList{"1.0", "2.0"}));
    EXPECT_EQ(combo.currentIndex(), -1);

    // A query that fails leaves the combo empty.
    FillComboFromQuery(&combo, "SELECT broken FROM nowhere;", "v", "");
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(DatabaseHelpers, ComboFromQueryDecodesUtf8)
{
    QComboBox combo;
    // The stored name's bytes must come out decoded as UTF-8.
    FillComboFromQuery(&combo, "SELECT name FROM hersteller WHERE id=2;", "name", "");
    EXPECT_EQ(combo.currentText(), QString::fromUtf8("B\u00f6cker"));
}

} // namespace
