#pragma once

#include "db/sqlite_db.h"

#include <QString>
#include <QVariantList>

#include <functional>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

// The main window's working database; nullptr before the main window has one.
sqlite_db* WorkingDatabase();

// Fill combo boxes from the working database and translate manufacturers. Filling fires none of the
// combo's signals, so no change handler runs.

// The manufacturer names in byte order of their UTF-8 text; no item is selected afterwards.
void FillManufacturerCombo(QComboBox* combo);
// One column of the rows, formatted: "Decimal" puts the locale separator in, another picture goes
// through StorageToDisplay, "" keeps the text. The choice shown before stays when it is still listed,
// else item 0; a value that fails ends the filling with the items so far and nothing selected.
void FillComboFromQuery(QComboBox* combo, const QString& sql, const char* column, const QString& format);
// Empties the list and adds an item per row of the query, filled by fill; the list is drawn once, at
// the end. Without a working database the list stays empty.
void FillListFromQuery(QTreeWidget* list, const QString& sql, const QVariantList& params,
                       const std::function<void(const sqlite_fields& row, QTreeWidgetItem* item)>& fill);
// A combo's list rebuilt around its choice: ClearRemembering empties it and gives the text shown
// before ("" without a choice); SelectRemembered then chooses the item of that text, else the first
// item (the last with lastByDefault), none in an empty list.
QString ClearRemembering(QComboBox* combo);
void SelectRemembered(QComboBox* combo, const QString& remembered, bool lastByDefault = false);
// The id of the manufacturer of exactly that name (letter case counts); -1 when there is none.
int ManufacturerIdByName(const QString& name);
// "" when there is none.
QString ManufacturerNameById(int id);
