#pragma once

#include "db/sqlite_db.h"

class QTreeWidgetItem;

// One kranlast row as a line of the crane editor's chart list: caption the chart id, then boom type,
// operating mode, addition, length, angle, counterweight, outrigger base, tipping load and working
// range as the user reads them, in the units of the working database. A missing column reads as
// empty; a stored number that is no number is shown as stored rather than lost.
void LoadChartToListItem(const sqlite_fields& row, QTreeWidgetItem* item);
