/*
 * Backs the crane editor's hook block list with table kranhaken. The list is filled from a query,
 * and the new, edit and delete commands return true when they acted, so that the editor refills
 * the list and stores.
 */
#include "crane/hooklist.h"

#include "app/clanguage.h"
#include "app/hourglass.h"
#include "app/myutils.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "app/unit_messagebox.h"
#include "boom/ckranhook.h"
#include "controls/listviewsort.h"
#include "crane/unit_hookedit.h"
#include "db/sqlite_db.h"

#include <QApplication>
#include <QTreeWidget>

void FillHookListView(QTreeWidget* list, int craneId)
{
    FillListFromQuery(list, "SELECT * FROM kranhaken WHERE idkran=? ORDER BY traglast;", {craneId},
                      [](const sqlite_fields& row, QTreeWidgetItem* item) {
                          item->setText(0, FieldText(row, "id"));
                          int column = 1;
                          // Column 0 holds the row id; each HookColumns entry then fills the next
                          // column, converted from its stored text to display text by its format.
                          for (const THookColumn& value : HookColumns)
                              item->setText(column++,
                                            StorageToDisplayOrText(FieldText(row, value.column), value.format));
                      });
}

bool NewHookCommand(const cKranHook& hook, int craneId)
{
    // The dialog's outcome is not looked at: the command always reports that it acted.
    hook.NewHook(craneId);
    return true;
}

bool EditHookCommand(QTreeWidget* list, const cKranHook& hook)
{
    const int id = SelectedItemId(list);
    if (id < 0)
        return false;
    hook.EditHook(id);
    return true;
}

bool DeleteHookCommand(QTreeWidget* list)
{
    const int id = SelectedItemId(list);
    sqlite_db* db = WorkingDatabase();
    // The question is asked only once a selection and a database are both present.
    if (id < 0 || !db || AskQuestion(LangText("msg.DeleteHook"), false) != mrYes)
        return false;
    // The hourglass lasts until the function returns, so it covers the delete.
    const HourglassCursor hourglass;
    db->exec("DELETE FROM kranhaken WHERE id=?;", {id});
    return true;
}
