/*
 * Drives the planner's cascade of configuration combos. FillCascade starts at a level and runs one
 * level after another until a level returns a stop, close or final code. Levels 0 to 9 are the
 * common choices handled by RunLevel: each stores the combo chosen at the level before into the
 * selected crane through cCranes, then fills the next combo from the load charts that still match.
 * Level 9 switches nbTypen to the boom type's page. Levels 10 and up are rows of kPageLevels,
 * which RunPageLevel runs the same way for each page's own combos. The final level stores the
 * remaining choices, looks up the load chart, and the run closes with a redraw.
 */
#include "planner/cplaner.h"

#include "app/clanguage.h"
#include "app/myutils.h"
#include "app/qeltools.h"
#include "app/unit_messagebox.h"
#include "boom/ckranboom.h"
#include "boom/ckranload.h"
#include "carrier/ckransuperstructure.h"
#include "controls/tspinbutton.h"
#include "crane/ckran.h"
#include "db/sqlite_db.h"
#include "loadchart/loadchartvocabulary.h"
#include "planner/ccranes.h"
#include "planner/commonchoices.h"
#include "planner/plannercombos.h"
#include "planner/unit_planer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>

#include <array>

namespace {

// Besides a next level, a level can return one of these codes. kStop ends the run without the
// closing redraw. kClose ends it with the redraw but no chart lookup. kFinal runs RunFinalLevel
// first. None of them equals a level in use.
constexpr int kStop = -1;
constexpr int kClose = -2;
constexpr int kFinal = 100;
// The nbTypen page shown when the chosen crane has no load data.
constexpr int kEmptyPage = 7;

using ComboField = QComboBox* TFormPlaner::*;
using CraneSetter = void (cCranes::*)(const QString&);


// How a page level fills the combo below it.
enum class Build { Column, AngleRanges, WholeDegrees, MountingAngles, Nothing };

// One equality condition of a page level's filter: the chart column, and the combo whose current
// choice that column must match. A slot with a null column adds nothing.
struct PageCondition {
    const char* column = nullptr;
    ComboField combo = nullptr;
};

// One step of a boom page. It stores the choice of reads through store, narrows the charts by the
// conditions, and fills fills from column with format by the build method. A null reads stores
// nothing, as at level 60, which only fills its first combo.
struct PageLevel {
    int level;
    ComboField reads;
    CraneSetter store;
    ComboField fills;
    const char* column;
    std::array<PageCondition, 3> conditions;
    const char* format;
    Build build;
    // The level run after this one, or kFinal.
    int next;
};

constexpr const char* kLength = "hauptauslegerlaenge";
constexpr const char* kExtension = "verlaengerung";
constexpr const char* kAngle = "abgewinkelt";

// Example, level 20: the chosen hydraulic main boom length is stored as the main boom length. The
// charts are narrowed to those whose kLength column equals that choice, and their distinct
// kExtension values fill the extension combo before level 21 runs. No row here and no RunLevel
// case leads to level 43, so it runs only when FillCascade is started there.
const PageLevel kPageLevels[] = {
    {10, &TFormPlaner::cbMainBoomLengthExtension, &cCranes::SetMainBoomLength, &TFormPlaner::cbBoomExtensionAngle,
     kAngle, {{{kLength, &TFormPlaner::cbMainBoomLengthExtension}}}, "0.0##", Build::Column, kFinal},
    {20, &TFormPlaner::cbHydMainBoomLength, &cCranes::SetMainBoomLength, &TFormPlaner::cbMainBoomExtensionLength,
     kExtension, {{{kLength, &TFormPlaner::cbHydMainBoomLength}}}, "0.0##", Build::Column, 21},
    {21, &TFormPlaner::cbMainBoomExtensionLength, &cCranes::SetExtensionLength, &TFormPlaner::cbHyraulicJibAngle,
     nullptr, {{{kLength, &TFormPlaner::cbHydMainBoomLength}, {kExtension, &TFormPlaner::cbMainBoomExtensionLength}}},
     "0.0##", Build::AngleRanges, 22},
    {22, &TFormPlaner::cbHyraulicJibAngle, &cCranes::SetJibAngle, &TFormPlaner::cboHydrauKlappWinkel, nullptr, {},
     "0.0##", Build::WholeDegrees, kFinal},
    {30, &TFormPlaner::cbStarrHALaenge, &cCranes::SetMainBoomLength, &TFormPlaner::cbStarrHAVerlaengerung, kExtension,
     {{{kLength, &TFormPlaner::cbStarrHALaenge}}}, "0.0##", Build::Column, 31},
    {31, &TFormPlaner::cbStarrHAVerlaengerung, &cCranes::SetExtensionLength, &TFormPlaner::cbStarrAbgewinkelt, kAngle,
     {{{kLength, &TFormPlaner::cbStarrHALaenge}, {kExtension, &TFormPlaner::cbStarrHAVerlaengerung}}}, "0.0##",
     Build::Column, kFinal},
    {40, &TFormPlaner::cbWippHALaenge, &cCranes::SetMainBoomLength, &TFormPlaner::cbWippHAVerlaengerung, kExtension,
     {{{kLength, &TFormPlaner::cbWippHALaenge}}}, "0.0##", Build::Column, 41},
    {41, &TFormPlaner::cbWippHAVerlaengerung, &cCranes::SetExtensionLength, &TFormPlaner::cbWippHAWinkel, kAngle,
     {{{kLength, &TFormPlaner::cbWippHALaenge}, {kExtension, &TFormPlaner::cbWippHAVerlaengerung}}}, "0.0##",
     Build::Column, 42},
    {42, &TFormPlaner::cbWippHAWinkel, &cCranes::SetBoomAngle, &TFormPlaner::cbWippWippeWinkel, "abgewinkeltbis",
     {{{kLength, &TFormPlaner::cbWippHALaenge},
       {kExtension, &TFormPlaner::cbWippHAVerlaengerung},
       {kAngle, &TFormPlaner::cbWippHAWinkel}}},
     "0.0##", Build::Column, kFinal},
    // The luffing jib's own angle enters only the chart lookup.
    {43, &TFormPlaner::cbWippHAWinkel, &cCranes::SetBoomAngle, nullptr, nullptr, {}, "", Build::Nothing, kFinal},
    {50, &TFormPlaner::cbSpitzlaenge, &cCranes::SetJibLength, &TFormPlaner::cbMontagewinkel, "montagespitzenwinkel",
     {{{kLength, &TFormPlaner::cbSpitzlaenge}}}, "", Build::MountingAngles, kFinal},
    {60, nullptr, nullptr, &TFormPlaner::cboMobilbaukranWinkel, kAngle, {}, "0.0##", Build::Column, 61},
    {61, &TFormPlaner::cboMobilbaukranWinkel, &cCranes::SetJibAngle, &TFormPlaner::cboMobilbaukranAuslegerUK,
     "auslegerhoehe", {{{kAngle, &TFormPlaner::cboMobilbaukranWinkel}}}, "0.00#", Build::Column, kFinal},
};

// Builds the statement tail: an ORDER BY over the given columns plus the closing semicolon. For
// example, OrderTail("abgewinkelt", true) gives " ORDER BY abgewinkelt DESC;". Queries that want
// no order pass a bare semicolon instead.
QString OrderTail(const QString& columns, bool descending = false)
{
    return " ORDER BY " + columns + (descending ? " DESC;" : ";");
}

// The column's values in the charts the filter leaves, each once and in order.
void FillDistinctValues(QComboBox* combo, const cChartFilter& filter, const char* column, const QString& format,
                        bool descending = false)
{
    FillPlannerCombo(combo, filter.Sql(QStringLiteral("DISTINCT ") + column, OrderTail(column, descending)),
                     filter.Params(), column, format);
}

// Offers each distinct pair of lower and upper angle as one text joined by AngleRangeSeparator,
// which FillWholeDegrees splits again. Pairs come sorted by lower end, then by upper end.
void FillAngleRanges(QComboBox* combo, const cChartFilter& filter)
{
    // The combo emits no change signals while its items are rebuilt.
    const QSignalBlocker blocker(combo);
    // The previous choice is taken before the items go and is handed to SelectRemembered at the
    // end.
    const QString remembered = ClearRemembering(combo);
    const QString columns = "abgewinkelt, abgewinkeltbis";
    try {
        for (const sqlite_fields& row : filter.Rows("DISTINCT " + columns, OrderTail(columns)))
            combo->addItem(StorageToDisplay(FieldText(row, "abgewinkelt"), "0.0##") + AngleRangeSeparator() +
                           StorageToDisplay(FieldText(row, "abgewinkeltbis"), "0.0##"));
    } catch (const EConvertError&) {
        // The ranges listed so far stay, without a choice.
        combo->setCurrentIndex(-1);
        return;
    }
    SelectRemembered(combo, remembered, false);
}

// The whole degrees from the range's lower end up to its upper end.
void FillWholeDegrees(QComboBox* combo, const QComboBox* range)
{
    const QSignalBlocker blocker(combo);
    const QString remembered = ClearRemembering(combo);
    // With no range chosen, no degrees are added.
    if (range->currentIndex() >= 0) {
        const QStringList ends = range->currentText().split(AngleRangeSeparator());
        // A missing end becomes -1, which skips the loop; an end that doesn't parse counts as 0.
        // Example: the range 10 to 12.5 yields 10, 11 and 12, because 13 passes the upper end. A
        // lower end above the upper end yields nothing.
        const double from = ends.size() > 0 ? StrToFloatDef(ends[0], 0) : -1.0;
        const double to = ends.size() > 1 ? StrToFloatDef(ends[1], 0) : -1.0;
        if (from != -1.0 && to != -1.0)
            for (int step = 0; from + step <= to; ++step)
                combo->addItem(FormatFloat("0.0##", from + step));
    }
    SelectRemembered(combo, remembered, true);
}

// Each chart lists its mounting angles in one text; the combo offers each angle once, in order of
// first appearance.
void FillMountingAngles(QComboBox* combo, const cChartFilter& filter, const char* column)
{
    const QSignalBlocker blocker(combo);
    const QString remembered = ClearRemembering(combo);
    // This query has neither DISTINCT nor ORDER BY. The same text can come from several charts, so
    // duplicates are dropped angle by angle with an exact, case-sensitive search of the items
    // already added.
    for (const sqlite_fields& row : filter.Rows(column, QStringLiteral(";")))
        for (const QString& angle : MountingAngles(FieldText(row, column)))
            if (combo->findText(angle, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                combo->addItem(angle);
    SelectRemembered(combo, remembered, false);
}

// The hook of a self-erecting crane never hangs below the chosen configuration's minimum.
void RaiseHookToMinimum(TFormPlaner& window, cChartFilter filter, cKran* kran)
{
    try {
        // The filter is a copy, so adding the lower edge condition leaves the caller's filter
        // unchanged.
        filter.Add("auslegerhoehe", window.cboMobilbaukranAuslegerUK);
        // When several rows match, the last one's minimum is shown. When none match, the label
        // keeps its earlier text, and that text is then used as the minimum.
        for (const sqlite_fields& row : filter.Rows("minhaken", QStringLiteral(";")))
            window.lblminHakenhoehe->setText(StorageToDisplay(FieldText(row, "minhaken"), "0.00"));
        const double minimum = StrToFloatDef(window.lblminHakenhoehe->text(), 0);
        // Only a lower hook is raised. With a minimum of 4.5, a hook at 3 moves to 4.5 and one at
        // 6 stays.
        if (kran && StrToFloatDef(kran->Load->HookHeight, 0) < minimum)
            kran->Load->SetHookHeight(minimum);
    } catch (...) {
        // The hook keeps its height.
    }
}

} // namespace

void cPlaner::FillCascade(int level)
{
    // Without an owning form there are no combos to read. Negative levels are the stop codes and
    // are not run.
    if (!Owner || level < 0)
        return;
    Busy = true;
    // Whatever ends the run, the redraws and the auto-telescope box must work again afterwards.
    struct BusyReset {
        bool& busy;
        ~BusyReset() { busy = false; }
    } busyReset{Busy};
    // Levels below 10 are the common choices and the rest are page levels. Example: starting at 0
    // with boom type 20 runs levels 0 to 9, then 20 and 21, and then 22, which returns kFinal.
    int next = level;
    while (next >= 0 && next != kFinal)
        next = next < 10 ? RunLevel(next) : RunPageLevel(next);
    // A stop skips CloseRun, so no redraw happens; busyReset still clears Busy.
    if (next == kStop)
        return;
    if (next == kFinal)
        RunFinalLevel();
    CloseRun();
}

int cPlaner::RunLevel(int level)
{
    TFormPlaner& w = *Owner;
    const int craneId = Cranes->CraneId();
    cKran* kran = Cranes->SelectedKran();
    // Level n first stores the choice of kCommonChoices[n - 1], which level n - 1 filled, and then
    // fills kCommonChoices[n]; level 0 has nothing to store. Level 1 requires a loaded crane
    // rather than a chosen item. Every other level stops when the combo before it has no choice.
    if (level >= 1) {
        if (level == 1 ? craneId == -1 : (w.*kCommonChoices[level - 1].combo)->currentIndex() < 0)
            return kStop;
        const QString text = (w.*kCommonChoices[level - 1].combo)->currentText();
        switch (level) {
        case 1:
            if (kran)
                kran->Boom->BoomType = StrToIntDef(text, -1);
            break;
        case 2: Cranes->SetAddOn(text); break;
        case 3: Cranes->SetOperationMode(text); break;
        case 4: Cranes->SetCounterweight(text); break;
        case 5: Cranes->SetCentralCounterweight(text); break;
        case 6: Cranes->SetSuspendCounterweight(text); break;
        case 7: {
            Cranes->SetWorkingArea(text);
            // The angle is read before any case overwrites the label, so cases 4 and 5 test the
            // angle that was showing.
            const double angle = StrToFloatDef(w.lblSuperstructureAngle->text(), 0);
            const auto slewing = [&w](bool free) {
                w.SlewingFree = free;
                w.JvSpinButtonSuperstructure->setEnabled(free);
            };
            // Working area codes: 0 lets the superstructure slew freely. 1 and 2 fix it at 0 or
            // 180 and lock its spin button. 3 frees it starting from 0. 4 moves an angle strictly
            // between 135 and 225 to 0, and 5 moves one outside that span to 180. For example, at
            // 170 code 4 gives 0, while 90 stays. Unknown codes change nothing.
            switch (StrToIntDef(text, 0)) {
            case 0: slewing(true); break;
            case 1:
                slewing(false);
                w.lblSuperstructureAngle->setText("0");
                break;
            case 2:
                slewing(false);
                w.lblSuperstructureAngle->setText("180");
                break;
            case 3:
                slewing(true);
                w.lblSuperstructureAngle->setText("0");
                break;
            case 4:
                slewing(true);
                if (angle > 135 && angle < 225)
                    w.lblSuperstructureAngle->setText("0");
                break;
            case 5:
                slewing(true);
                if (angle < 135 || angle > 225)
                    w.lblSuperstructureAngle->setText("180");
                break;
            default: break;
            }
            // The slew angle is taken from the label after the cases, so the crane gets the
            // corrected value.
            if (kran)
                kran->Superstructure->SlewAngle = StrToFloatDef(w.lblSuperstructureAngle->text(), 0);
            break;
        }
        case 8: Cranes->SetOutriggerBase(text); break;
        case 9: Cranes->SetTippingLoad(text); break;
        default: return kStop;
        }
    }

    // At level 9 this same filter narrows the page's length combo.
    const cChartFilter filter = CommonChartFilter(w, craneId, level);
    if (level < 9) {
        const TCommonChoice& fill = kCommonChoices[level];
        FillDistinctValues(w.*fill.combo, filter, fill.column, fill.format, fill.descending);
        // An empty boom type list at level 0 means the crane has no load data. The choice combos
        // are then emptied without signals, the empty page is shown and the run closes.
        if (level > 0 || w.cbBoomType->count() > 0)
            return level + 1;
        ShowErrorMessage(LangText("msg.NoKranLoadData"));
        for (QComboBox* combo : {w.cbCounterweight, w.cbAddOn, w.cboWorkingArea, w.cboOutriggerBase, w.cboTippingLoad,
                                 w.cbCentralCounterweight, w.cbSuspendCounterweight}) {
            const QSignalBlocker blocker(combo);
            combo->clear();
        }
        w.nbTypen->setCurrentIndex(kEmptyPage);
        return kClose;
    }

    // Level 9 turns to the page of the boom type and fills its length combo.
    w.JvSpinButtonExtensionLength->setEnabled(true);
    w.JvSpinButtonExtensionAngle->setEnabled(true);
    // Each boom type code picks one page of nbTypen, its main length combo, the lblBoomLength
    // caption and the first page level. Types 0 and 60 fill no length combo here. Type 0 goes
    // straight to the final level with both extension spin buttons disabled.
    const int type = BoomTypeCode(w);
    QComboBox* lengths = nullptr;
    int page = -1;
    int next = kClose;
    QString caption;
    switch (type) {
    case 0:
        page = 0;
        w.JvSpinButtonExtensionLength->setEnabled(false);
        w.JvSpinButtonExtensionAngle->setEnabled(false);
        caption = LangText("mainboomlength");
        next = kFinal;
        break;
    case 10:
    case 11:
    case 12:
    case 15:
    case 21:
        w.Panel9->setText("     " + BoomTypeText(type));
        page = 1;
        lengths = w.cbMainBoomLengthExtension;
        caption = LangText("lengthboomextension");
        next = 10;
        break;
    case 20:
        page = 2;
        lengths = w.cbHydMainBoomLength;
        caption = LangText("hyraulicjiblength");
        next = 20;
        break;
    case 30:
    case 31:
        w.Panel11->setText("     " + BoomTypeText(type));
        page = 3;
        lengths = w.cbStarrHALaenge;
        caption = LangText("jiblength");
        next = 30;
        break;
    case 40:
        page = 4;
        lengths = w.cbWippHALaenge;
        caption = LangText("luffingjiblength");
        next = 40;
        break;
    case 50:
        page = 5;
        lengths = w.cbSpitzlaenge;
        caption = LangText("mainboomlength");
        next = 50;
        break;
    case 60:
        page = 6;
        next = 60;
        break;
    default:
        // No page knows these charts: no chart of an earlier choice may stay current.
        if (kran)
            kran->Load->Id = -1;
        return kClose;
    }
    // The self-erecting crane panel shows only for type 60.
    w.pnlMobilkran->setVisible(type == 60);
    w.nbTypen->setCurrentIndex(page);
    if (lengths)
        FillDistinctValues(lengths, filter, kLength, "0.0#");
    // Type 60 sets no caption, so the label keeps its earlier text.
    if (!caption.isEmpty())
        w.lblBoomLength->setText(caption + ":");
    return next;
}

int cPlaner::RunPageLevel(int level)
{
    const PageLevel* found = nullptr;
    // A linear search over the table; a level it doesn't list stops the run.
    for (const PageLevel& candidate : kPageLevels)
        if (candidate.level == level)
            found = &candidate;
    if (!found)
        return kStop;
    const PageLevel& page = *found;
    TFormPlaner& w = *Owner;
    const int craneId = Cranes->CraneId();
    if (page.reads)
        (Cranes->*page.store)((w.*page.reads)->currentText());

    cChartFilter filter = CommonChartFilter(w, craneId);
    // Each row lists up to three conditions; the unused slots add nothing.
    for (const PageCondition& condition : page.conditions)
        if (condition.column)
            filter.Add(condition.column, w.*condition.combo);
    // Only the Build::Nothing row has no combo to fill.
    QComboBox* fills = page.fills ? w.*page.fills : nullptr;
    switch (page.build) {
    case Build::Column: FillDistinctValues(fills, filter, page.column, page.format); break;
    case Build::AngleRanges: FillAngleRanges(fills, filter); break;
    // Whole degrees need no query: they come from the range chosen in cbHyraulicJibAngle.
    case Build::WholeDegrees: FillWholeDegrees(fills, w.cbHyraulicJibAngle); break;
    case Build::MountingAngles: FillMountingAngles(fills, filter, page.column); break;
    case Build::Nothing: break;
    }
    return page.next;
}

void cPlaner::RunFinalLevel()
{
    TFormPlaner& w = *Owner;
    if (cKran* kran = Cranes->SelectedKran()) {
        // With auto-telescope off, the telescope combo's state is stored. With it on, the stored
        // state is left as it was.
        kran->Boom->AutoTelescope = w.cbAutoTelescop->isChecked();
        if (!w.cbAutoTelescop->isChecked())
            Cranes->SetTelescopeState(w.cboTelescope->currentText());
        // The last angle combo of each page goes in as the jib angle. Boom types not listed store
        // nothing here.
        switch (BoomTypeCode(w)) {
        case 10:
        case 11:
        case 12:
        case 15:
        case 21: Cranes->SetJibAngle(w.cbBoomExtensionAngle->currentText()); break;
        case 30:
        case 31: Cranes->SetJibAngle(w.cbStarrAbgewinkelt->currentText()); break;
        case 50: Cranes->SetJibAngle(w.cbMontagewinkel->currentText()); break;
        case 60: {
            Cranes->SetBoomLowerEdge(w.cboMobilbaukranAuslegerUK->currentText());
            kran->Boom->SetBoomAngleValue(90);
            // Every lower edge has its own minimum hook height: taken here, where both a new angle
            // (level 61) and a new lower edge (this level alone) arrive.
            cChartFilter filter = CommonChartFilter(w, Cranes->CraneId());
            filter.Add("abgewinkelt", w.cboMobilbaukranWinkel);
            RaiseHookToMinimum(w, filter, kran);
            break;
        }
        default: break;
        }
    }
    FindLoadChart();
    // Without a selected crane the unit is empty, and the button caption then ends in " ()".
    const QString unit = Cranes->LoadUnit();
    w.lblPressureToken->setText(unit);
    w.ToolButtonViewStuetzkraft->setText(LangText("LoadData.PressureChart.Caption") + " (" + unit + ")");
}

void cPlaner::CloseRun()
{
    // Busy is cleared here before RedrawViews, and again by busyReset afterwards, so the redraw
    // already sees the run as over.
    Busy = false;
    AutoTelescopePending = true;
    Owner->RedrawViews();
}
