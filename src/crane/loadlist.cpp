#include "crane/loadlist.h"

#include "app/clanguage.h"
#include "app/hourglass.h"
#include "app/myutils.h"
#include "app/qeltools.h"
#include "app/unit_messagebox.h"
#include "carrier/ckranoutriggerbase.h"
#include "controls/listviewsort.h"
#include "crane/unit_crane.h"
#include "db/sqlite_db.h"
#include "loadchart/loadchartlistitem.h"
#include "loadchart/loadchartvocabulary.h"
#include "loadchart/unit_craneloaddata.h"
#include "loadchart/unit_craneloaddatanew.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <memory>

namespace {

// The fixed operating modes, then the names of the crane's lattice configurations in list order, so
// that a chart can be made or edited for a lattice configuration.
void FillOperatingModes(QComboBox* combo, const QTreeWidget* lattice)
{
    FillOperatingModeCombo(combo);
    if (!lattice)
        return;
    for (int i = 0; i < lattice->topLevelItemCount(); ++i)
        combo->addItem(lattice->topLevelItem(i)->text(1));
}

// All rows of the chart or none: a chart half deleted would leave loads without their chart, or a
// chart without its loads. On a failure `error` gets the database's message.
bool DeleteChartRows(sqlite_db& db, int id, QString& error)
{
    sqlite_transaction transaction(db);
    if (!transaction.active()) {
        error = db.lastError();
        return false;
    }
    for (const char* sql : {"DELETE FROM teleskopzustand WHERE idkranlast=?;",
                            "DELETE FROM kranlastdaten WHERE idkranlast=?;", "DELETE FROM kranlast WHERE id=?;"}) {
        if (!db.exec(QString::fromLatin1(sql), {id})) {
            error = db.lastError();
            return false;
        }
    }
    if (transaction.commit())
        return true;
    error = db.lastError();
    return false;
}

} // namespace

void FillLoadListView(QTreeWidget* list, int craneId)
{
    FillListFromQuery(list,
                      "SELECT * FROM kranlast WHERE idkran=? "
                      "ORDER BY auslegertyp, ballast, hauptauslegerlaenge, abstuetzbasis, abgewinkelt;",
                      {craneId}, LoadChartToListItem);
}

bool NewLoadChartCommand(TFormCrane& form)
{
    TFormCraneLoadDataNew dialog;
    dialog.cbCounterweight->setEditText(QString());
    dialog.cbTippingload->setEditText(QString());
    dialog.CraneId = StrToIntDef(form.lblKranID->text(), -1);
    FillOutriggerBaseCombo(dialog.cbOutriggerbase, form.edtOutriggerBase->text());
    FillOperatingModes(dialog.cbOperationmode, form.lvLatticeCrane);
    // The lists are offered, nothing is chosen: the outrigger base must be picked, and an operating
    // mode left empty is stored empty.
    dialog.cbOutriggerbase->setCurrentIndex(-1);
    dialog.cbOperationmode->setCurrentIndex(-1);
    dialog.cbOperationmode->setEditText(QString());
    dialog.exec();
    return true;
}

bool EditLoadChartCommand(TFormCrane& form)
{
    QTreeWidget* list = form.lvLoad;
    const int id = SelectedItemId(list);
    TFormCraneLoadData* editor = FormCraneLoadData;
    if (id < 0 || !editor)
        return false;
    const int position = list->indexOfTopLevelItem(list->currentItem());
    FillOutriggerBaseCombo(editor->cbOutriggerbase, form.edtOutriggerBase->text());
    FillOperatingModes(editor->cbOperationMode, form.lvLatticeCrane);
    editor->PivotOffset = StrToFloatDef(form.edtRotationCenterToBoomSlewingPoint->text(), 0);
    editor->PivotHeight = StrToFloatDef(form.edtHeightBoomSlewingPoint->text(), 0);
    if (!editor->LoadChart(id))
        return false;
    editor->lblTablePos->setText(QString::number(position + 1));
    editor->lblTableMax->setText(QString::number(list->topLevelItemCount()));
    editor->CraneForm = &form;
    editor->exec();
    return true;
}

bool DeleteLoadChartCommand(QTreeWidget* list)
{
    const int id = SelectedItemId(list);
    sqlite_db* db = WorkingDatabase();
    if (id < 0 || !db || AskQuestion(LangText("msg.KranLoadKill"), false) != mrYes)
        return false;
    QString error;
    bool deleted = false;
    {
        const HourglassCursor hourglass;
        deleted = DeleteChartRows(*db, id, error);
    }
    if (!deleted)
        ShowErrorMessage(LangText("msg.LoadChartNotDeleted") + "\n" + error);
    return true;
}
