#include "crane/hooklist.h"

#include "app/unit_main.h"
#include "crane/unit_hookedit.h"
#include "db/sqlite_db.h"

#include <QTreeWidget>

void FillHookListView(QTreeWidget* list, int craneId)
{
    if (!list)
        return;
    list->setUpdatesEnabled(false);
    list->clear();
    if (sqlite_db* db = QelMain ? QelMain->Database : nullptr) {
        for (const sqlite_fields& row :
             db->query("SELECT * FROM kranhaken WHERE idkran=? ORDER BY traglast;", {craneId})) {
            auto* item = new QTreeWidgetItem(list);
            item->setText(0, FieldText(row, "id"));
            int column = 1;
            for (const THookColumn& value : HookColumns)
                item->setText(column++, HookDisplayText(FieldText(row, value.column), value.format));
        }
    }
    list->setUpdatesEnabled(true);
}
