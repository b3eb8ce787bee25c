#include "app/qeltools.h"

#include "app/myutils.h"
#include "app/unit_main.h"
#include "db/sqlite_db.h"

#include <QComboBox>
#include <QSignalBlocker>

void FillManufacturerCombo(QComboBox* combo)
{
    if (!combo || !QelMain || !QelMain->Database)
        return;
    const QSignalBlocker blocker(combo);
    combo->clear();
    try {
        const sqlite_result rows = QelMain->Database->query("SELECT id, name FROM hersteller ORDER BY name;");
        for (const sqlite_fields& row : rows)
            combo->addItem(FieldText(row, "name"));
    } catch (...) {
    }
}

void FillComboFromQuery(QComboBox* combo, const QString& sql, const char* column, const QString& format)
{
    if (!combo || !QelMain || !QelMain->Database)
        return;
    const QSignalBlocker blocker(combo);
    const QString remembered = combo->currentIndex() != -1 ? combo->currentText() : QString();
    combo->clear();
    try {
        const sqlite_result rows = QelMain->Database->query(sql);
        for (const sqlite_fields& row : rows) {
            QString value = FieldText(row, column);
            if (format == QLatin1String("Decimal"))
                value.replace(QChar('.'), LocaleDecimalSeparator());
            else if (!format.isEmpty())
                value = StorageToDisplay(value, format);
            combo->addItem(value);
        }
    } catch (...) {
    }
    try {
        const int found = combo->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
        combo->setCurrentIndex(found >= 0 ? found : (combo->count() > 0 ? 0 : -1));
    } catch (...) {
    }
}

int ManufacturerIdByName(const QString& name)
{
    if (!QelMain || !QelMain->Database)
        return -1;
    const sqlite_result rows = QelMain->Database->query("SELECT id FROM hersteller WHERE name=?;", {name});
    return rows.empty() ? -1 : StrToIntDef(FieldText(rows.back(), "id"), -1);
}

QString ManufacturerNameById(int id)
{
    if (!QelMain || !QelMain->Database)
        return QString();
    const sqlite_result rows = QelMain->Database->query("SELECT name FROM hersteller WHERE id=?;", {id});
    return rows.empty() ? QString() : FieldText(rows.back(), "name");
}
