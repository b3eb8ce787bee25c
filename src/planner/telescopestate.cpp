/*
 * Recomputes the maximum load and outrigger pressure shown in the planner's info strip. When
 * automatic telescoping is on, it also picks the telescope state that allows the highest load at
 * the current radius. It does work only while AutoTelescopePending is set and clears that flag at
 * the end, so repeated redraws cost one computation per request. Inputs come from the form's
 * radius label and the cranes object. Throughout, -1 means "no value" and is shown as "-.-".
 */
#include "planner/cplaner.h"

#include "app/myutils.h"
#include "app/qeltools.h"
#include "db/sqlite_db.h"
#include "planner/ccranes.h"
#include "planner/plannercombos.h"
#include "planner/unit_planer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

QString LoadCaption(double value) { return value == -1.0 ? QStringLiteral("-.-") : FormatFloat("0.00", value); }

} // namespace

void cPlaner::UpdateTelescopeState()
{
    TFormPlaner* form = Owner;
    if (!form || !AutoTelescopePending)
        return;
    double load = -1.0;
    double pressure = -1.0;
    const double radius = StrToFloatDef(form->lblInfoRadius->text(), 0);
    const double mainBoomLength = StrToFloatDef(Cranes->MainBoomLength(), 0);
    const double jibAngle = Cranes->JibAngleValue();
    const double jibLength = StrToFloatDef(Cranes->JibLength(), 0);
    sqlite_db* db = WorkingDatabase();
    // The automatic choice needs at least one state in the combo and an open database. Otherwise
    // the load is read only for the chart column the combo's tag already holds.
    if (form->cbAutoTelescop->isChecked() && form->cboTelescope->count() > 0 && db) {
        QString best;
        int bestColumn = -1;
        // One row per telescope state stored for the current chart and boom length. Its cellx
        // names the chart column that holds that state's loads.
        const sqlite_result rows =
            db->query(QStringLiteral("SELECT cellx, zustand FROM teleskopzustand WHERE idkranlast=? AND auslegerlaenge=?;"),
                      {CurrentChart(), ComboStoredValue(form->cboBoomLength)});
        for (const sqlite_fields& row : rows) {
            double rowLoad = -1.0;
            double rowPressure = -1.0;
            Cranes->LoadAtRadius(rowLoad, rowPressure, radius, StrToIntDef(FieldText(row, "cellx"), 0), mainBoomLength,
                                 jibAngle, jibLength);
            // Strictly greater: on equal loads the earlier row keeps the choice, and a row whose
            // load stays -1 never replaces the start value.
            if (rowLoad > load) {
                load = rowLoad;
                pressure = rowPressure;
                best = FieldText(row, "zustand");
                bestColumn = StrToIntDef(FieldText(row, "cellx"), -1);
            }
        }
        // When no row gave a load, the combo keeps its previous state and the labels below show
        // "-.-".
        if (load != -1.0) {
            SetComboTag(form->cboTelescope, bestColumn);
            SelectComboText(form->cboTelescope, best);
            form->lblInfoTelescope->setText(TelescopeStateCaption(form->cboTelescope));
        }
    } else {
        Cranes->LoadAtRadius(load, pressure, radius, ComboTag(form->cboTelescope), mainBoomLength, jibAngle,
                             jibLength);
    }
    form->lblInfoLoadMax->setText(LoadCaption(load));
    form->lblInfoPressure->setText(LoadCaption(pressure));
    AutoTelescopePending = false;
}
