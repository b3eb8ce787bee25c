/*
 * Narrows the selected crane's load charts to one and fills the boom length, telescope and radius
 * choices from it. FindLoadChart builds a filter from the common settings and the boom type's own
 * choices, then takes the last matching row as the crane's chart. It lists that chart's boom
 * lengths and calls BoomLengthChanged. That method reads, for the chosen length, the angled-after
 * distance, the telescope states and the radii, each narrowing the next. The boom type code
 * decides which combos take part, both in the filter and in reading angled-after distances.
 */
#include "app/clanguage.h"
#include "app/myutils.h"
#include "app/qeltools.h"
#include "boom/ckranload.h"
#include "crane/ckran.h"
#include "db/sqlite_db.h"
#include "planner/ccranes.h"
#include "planner/commonchoices.h"
#include "planner/cplaner.h"
#include "planner/plannercombos.h"
#include "planner/unit_planer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

namespace {

// A short-jib chart lists its mounting angles in one text; blank entries stand for no angle.
bool AngleListHas(const QString& list, const QString& angle)
{
    // Compared trimmed on both sides; a blank wanted angle never matches, even against a list with
    // blank entries.
    const QString wanted = angle.trimmed();
    return !wanted.isEmpty() && MountingAngles(list).contains(wanted);
}

// The boom-type conditions beyond the common ones; false when the boom type has no chart.
bool AddBoomTypeConditions(cChartFilter& filter, const TFormPlaner* form, int code)
{
    // Code 0 needs only the common conditions. An unknown code, including -1 for a boom type that
    // is no number, finds no chart.
    switch (code) {
    case 0:
        return true;
    case 10: case 11: case 12: case 15: case 21:
        filter.Add("hauptauslegerlaenge", form->cbMainBoomLengthExtension);
        filter.Add("abgewinkelt", form->cbBoomExtensionAngle);
        return true;
    case 20: {
        // The jib's angle range is one item, "from to until" in the current language.
        const QStringList angles =
            form->cbHyraulicJibAngle->currentText().split(AngleRangeSeparator());
        // With no separator in the item, as in an empty combo, the step fails and FindLoadChart
        // leaves the crane without a chart.
        if (angles.size() < 2)
            return false;
        filter.Add("hauptauslegerlaenge", form->cbHydMainBoomLength);
        filter.Add("verlaengerung", form->cbMainBoomExtensionLength);
        filter.Add("abgewinkelt", DisplayToStorage(angles[0]));
        filter.Add("abgewinkeltbis", DisplayToStorage(angles[1]));
        return true;
    }
    case 30: case 31:
        filter.Add("hauptauslegerlaenge", form->cbStarrHALaenge);
        filter.Add("verlaengerung", form->cbStarrHAVerlaengerung);
        filter.Add("abgewinkelt", form->cbStarrAbgewinkelt);
        return true;
    case 40:
        filter.Add("hauptauslegerlaenge", form->cbWippHALaenge);
        filter.Add("verlaengerung", form->cbWippHAVerlaengerung);
        filter.Add("abgewinkelt", form->cbWippHAWinkel);
        filter.Add("abgewinkeltbis", form->cbWippWippeWinkel);
        return true;
    case 50:
        // The mounting angle is matched in the rows' angle lists.
        filter.Add("hauptauslegerlaenge", form->cbSpitzlaenge);
        return true;
    case 60:
        filter.Add("abgewinkelt", form->cboMobilbaukranWinkel);
        filter.Add("auslegerhoehe", form->cboMobilbaukranAuslegerUK);
        return true;
    default:
        return false;
    }
}

} // namespace

void cPlaner::FindLoadChart()
{
    TFormPlaner* form = Owner;
    cKran* kran = Cranes->SelectedKran();
    if (!form || !kran)
        return;
    // Cleared first, so that every early return below leaves the crane with no chart (-1).
    kran->Load->Id = -1;
    const int code = BoomTypeCode(*form);
    cChartFilter filter = CommonChartFilter(*form, kran->Id);
    if (!AddBoomTypeConditions(filter, form, code))
        return;
    const QString angle = code == 50 ? form->cbMontagewinkel->currentText() : QString();
    // Rows come in id order and each match overwrites the id, so the match with the highest id
    // wins. Short-jib rows also bring their mounting-angle list.
    for (const sqlite_fields& row : filter.Rows(code == 50 ? QStringLiteral("id, montagespitzenwinkel")
                                                           : QStringLiteral("id"),
                                                QStringLiteral(" ORDER BY id;"))) {
        // A short-jib row counts only when its list holds the chosen mounting angle.
        if (code == 50 && !AngleListHas(FieldText(row, "montagespitzenwinkel"), angle))
            continue;
        // An id that is no number stores -1, as if nothing matched.
        kran->Load->Id = StrToIntDef(FieldText(row, "id"), -1);
    }
    // With no chart, the boom length combo is not refilled.
    if (kran->Load->Id == -1)
        return;
    // Only lengths with a load cell (cellx not 0) are offered, shown with one to three decimals.
    FillPlannerCombo(form->cboBoomLength,
                     QStringLiteral("SELECT DISTINCT auslegerlaenge FROM kranlastdaten WHERE idkranlast=? AND cellx<>0 "
                                    "ORDER BY auslegerlaenge;"),
                     {kran->Load->Id}, "auslegerlaenge", QStringLiteral("0.0##"));
    // Refreshes the telescope and radius choices for whatever length the combo now shows.
    BoomLengthChanged();
}

void cPlaner::BoomLengthChanged()
{
    TFormPlaner* form = Owner;
    if (!form)
        return;
    // With no boom length, both dependent combos are emptied with their signals blocked so that no
    // handler runs on the way, and the telescope's tag goes back to -1.
    if (form->cboBoomLength->currentIndex() < 0) {
        {
            const QSignalBlocker telescopeBlocker(form->cboTelescope);
            form->cboTelescope->clear();
        }
        SetComboTag(form->cboTelescope, -1);
        const QSignalBlocker radiusBlocker(form->cboRadius);
        form->cboRadius->clear();
        return;
    }
    const QString shownLength = form->cboBoomLength->currentText();
    // While Busy, this call does not pass the boom length on to the crane list.
    if (!Busy)
        Cranes->SetBoomLength(shownLength);
    // Cleared so that a length with no entry in the list shows no distance.
    form->edtAngledAfter->clear();
    sqlite_db* db = WorkingDatabase();
    if (!db)
        return;
    const int chart = CurrentChart();
    const int code = BoomTypeCode(*form);
    // Only boom type codes 20, 30, 31 and 40 read an angled-after distance from the chart.
    if (code == 20 || code == 30 || code == 31 || code == 40) {
        const QChar separator = LocaleDecimalSeparator();
        for (const sqlite_fields& row :
             db->query(QStringLiteral("SELECT winkelabstand FROM kranlast WHERE id=?;"), {chart})) {
            const QString list = FieldText(row, "winkelabstand");
            if (list.isEmpty())
                continue;
            // Pairs of boom length and distance; the length is compared as the combo shows it.
            for (QString entry : list.split(';')) {
                // Each entry is "length,distance" with '.' as the decimal point. In a ',' locale,
                // "30.5,4" becomes "30.5;4", then "30,5;4", and splits into "30,5" and "4". The
                // comma must turn into ';' before '.' turns into ','.
                entry.replace(QChar(','), QChar(';'));
                entry.replace(QChar('.'), separator);
                const QStringList pair = entry.split(';');
                // A later matching entry overwrites an earlier one.
                if (pair.size() >= 2 && pair[0] == shownLength)
                    form->edtAngledAfter->setText(pair[1].trimmed());
            }
        }
    }
    // The queries below use the boom length's stored value, not the shown text compared above.
    const QString length = ComboStoredValue(form->cboBoomLength);
    FillPlannerCombo(form->cboTelescope,
                     QStringLiteral("SELECT zustand FROM teleskopzustand WHERE idkranlast=? AND auslegerlaenge=? "
                                    "ORDER BY zustand DESC;"),
                     {chart, length}, "zustand", QString());
    // The tag stays -1 unless a telescope row below supplies its cell column.
    SetComboTag(form->cboTelescope, -1);
    QString columnCondition;
    QVariantList radiusParams{chart, length};
    if (form->cboTelescope->currentIndex() >= 0) {
        QString column;
        // When several rows match, the last one in idteleskopzustand order sets the column and the
        // tag. The tag is -1 when cellx is no number.
        for (const sqlite_fields& row :
             db->query(QStringLiteral("SELECT cellx FROM teleskopzustand WHERE idkranlast=? AND auslegerlaenge=? "
                                      "AND zustand=? ORDER BY idteleskopzustand;"),
                       {chart, length, ComboStoredValue(form->cboTelescope)})) {
            column = FieldText(row, "cellx");
            columnCondition = QStringLiteral(" AND cellx=?");
            SetComboTag(form->cboTelescope, StrToIntDef(column, -1));
        }
        // With no matching row, the radii are not narrowed to one column.
        if (!columnCondition.isEmpty())
            radiusParams << column;
    }
    // Radii come in ascending order, so item 0 is the smallest and the last item the largest.
    FillPlannerCombo(form->cboRadius,
                     QStringLiteral("SELECT DISTINCT ausladung FROM kranlastdaten WHERE idkranlast=? AND "
                                    "auslegerlaenge=?") +
                         columnCondition + QStringLiteral(" ORDER BY ausladung;"),
                     radiusParams, "ausladung", QStringLiteral("0.0#"));
    // The trolley of a self-erecting crane stays within the radii the chart covers.
    const int count = form->cboRadius->count();
    // With no radii, the rope position stays as it is.
    if (count == 0)
        return;
    QLabel* rope = form->pnlSelfErectingMobilCraneRopePosition;
    const QString first = form->cboRadius->itemText(0);
    const QString last = form->cboRadius->itemText(count - 1);
    // The rope text is clamped between the first and last radius: with radii 3.0 to 25.0, a rope
    // of 30 shows 25.0. Unreadable rope text counts as 0 and so becomes the first radius.
    if (StrToFloatDef(rope->text(), 0) < StrToFloatDef(first, 0))
        rope->setText(first);
    if (StrToFloatDef(rope->text(), 0) > StrToFloatDef(last, 0))
        rope->setText(last);
}
