/*
 * Fills combo boxes and tree lists from the main window's database and maps manufacturer names to
 * ids and back. Every helper starts from WorkingDatabase and does nothing when it is null. The
 * combo fillers block signals and use ClearRemembering and SelectRemembered to keep the earlier
 * choice across a refill. The combo fillers and the lookups swallow query errors;
 * FillListFromQuery has no catch.
 */
#include "app/qeltools.h"

#include "app/myutils.h"
#include "app/unit_main.h"
#include "db/sqlite_db.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTreeWidget>

// QelMain is null until the main window exists.
sqlite_db* WorkingDatabase() { return QelMain ? QelMain->Database : nullptr; }

// Qt selects the first item that is added to an empty combo; the fill leaves the choice to its caller,
// so a crane without a manufacturer shows none.
void FillManufacturerCombo(QComboBox* combo)
{
    sqlite_db* db = WorkingDatabase();
    if (!combo || !db)
        return;
    // The blocker lifts only at the end of the scope, so the setCurrentIndex(-1) below fires no
    // signal either.
    const QSignalBlocker blocker(combo);
    combo->clear();
    try {
        for (const sqlite_fields& row : db->query("SELECT id, name FROM hersteller ORDER BY name;"))
            combo->addItem(FieldText(row, "name"));
    } catch (...) {
    }
    // This clears the item Qt selected automatically when the first name was added.
    combo->setCurrentIndex(-1);
}

void FillComboFromQuery(QComboBox* combo, const QString& sql, const char* column, const QString& format)
{
    sqlite_db* db = WorkingDatabase();
    if (!combo || !db)
        return;
    const QSignalBlocker blocker(combo);
    const QString remembered = ClearRemembering(combo);
    try {
        for (const sqlite_fields& row : db->query(sql)) {
            QString value = FieldText(row, column);
            // "Decimal" only swaps the dot: "2.5" becomes "2,5" under a comma locale. Any other
            // picture goes through StorageToDisplay, which throws EConvertError for a non-number;
            // the catch below handles it.
            if (format == QLatin1String("Decimal"))
                value.replace(QChar('.'), LocaleDecimalSeparator());
            else if (!format.isEmpty())
                value = StorageToDisplay(value, format);
            combo->addItem(value);
        }
        // This runs only when every row was added without an exception.
        SelectRemembered(combo, remembered);
    } catch (...) {
        // The items added so far stay, without a choice.
        combo->setCurrentIndex(-1);
    }
}

QString ClearRemembering(QComboBox* combo)
{
    const QString remembered = combo->currentIndex() >= 0 ? combo->currentText() : QString();
    combo->clear();
    return remembered;
}

void SelectRemembered(QComboBox* combo, const QString& remembered, bool lastByDefault)
{
    const int found = combo->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // With 4 items, lastByDefault picks index 3 and otherwise 0; an empty combo gets -1.
    const int fallback = combo->count() == 0 ? -1 : lastByDefault ? combo->count() - 1 : 0;
    combo->setCurrentIndex(found >= 0 ? found : fallback);
}

void FillListFromQuery(QTreeWidget* list, const QString& sql, const QVariantList& params,
                       const std::function<void(const sqlite_fields& row, QTreeWidgetItem* item)>& fill)
{
    if (!list)
        return;
    // Updates are turned off so the list is redrawn once, not once per added item.
    list->setUpdatesEnabled(false);
    list->clear();
    if (sqlite_db* db = WorkingDatabase()) {
        for (const sqlite_fields& row : db->query(sql, params))
            fill(row, new QTreeWidgetItem(list));
    }
    list->setUpdatesEnabled(true);
}

int ManufacturerIdByName(const QString& name)
{
    sqlite_db* db = WorkingDatabase();
    if (!db)
        return -1;
    try {
        const sqlite_result rows = db->query("SELECT id FROM hersteller WHERE name=?;", {name});
        // When several rows match, the last one wins; id text that is not a number gives -1.
        return rows.empty() ? -1 : StrToIntDef(FieldText(rows.back(), "id"), -1);
    } catch (...) {
        return -1;
    }
}

QString ManufacturerNameById(int id)
{
    sqlite_db* db = WorkingDatabase();
    if (!db)
        return QString();
    try {
        const sqlite_result rows = db->query("SELECT name FROM hersteller WHERE id=?;", {id});
        return rows.empty() ? QString() : FieldText(rows.back(), "name");
    } catch (...) {
        return QString();
    }
}
