/*
 * Sets every caption, tool tip, unit label and list column title of the crane editor. It finds
 * each control on the form by object name and takes its text from LangText. Three tables drive it:
 * kTexts pairs a control with a text key and a TTextRule, kLengthUnitLabels lists the labels that
 * show the length unit, and kListTitles gives the header titles of the tree widgets.
 * ApplyCraneFormTexts walks these in that order, sets the rotation-centre caption, refills the
 * source type combo and sets the column titles. Calling it again recomputes all of them from the
 * current language and units.
 */
#include "crane/unit_crane_texts.h"

#include "app/clanguage.h"
#include "app/unit_main.h"
#include "crane/formaccess.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVariant>

namespace {

using enum TTextRule;

// A control may appear more than once. The tool buttons of the load data, hook and counterweight
// lists each have a Plain entry for their caption and a Hint entry for their tool tip, and the two
// never overwrite each other. Many controls share one key (length, width, style, btnNew.Caption),
// and the rule decides what punctuation is added to the looked-up text.
const TControlText kTexts[] = {
    // Header
    {"StaticText1", "manufacturer", Colon},
    {"StaticText2", "title", Colon},
    {"lblSerienNr", "serialnumber", Colon},
    {"Label25", "sourcetype", Colon},
    {"Label20", "sourcereference", Colon},
    {"StaticText4", "liftingcapacity", Colon},
    {"StaticText10", "maxboomlength", Colon},
    // Type pickers
    {"lblCraneType", "cranetype", Colon},
    {"lblChassisType", "Crane.lblChassisType.Caption", Colon},
    {"lblSuperstructureType", "Crane.lblSuperstructurType.Caption", Colon},
    {"lblOutriggerType", "Crane.lblOutriggerType.Caption", Colon},
    // Measurements page; stRotationCenterFromBack follows the chassis type (ApplyRotationCenterCaption)
    {"lblChassisAngle", "chassis", Colon},
    {"lblSuperstructureAngle", "superstructure", Colon},
    {"stHeightBoomSlewingPoint", "Crane.stRotationCenterHeight.Caption", Colon},
    {"stRotationCenterToBoomSlewingPoint", "Crane.stRotationCenterToBoomRotation.Caption", Colon},
    {"stChassisColor", "Crane.stChassisColor.Caption", Colon},
    {"stSuperstructureColor", "Crane.stSuperstructureColor.Caption", Colon},
    // Chassis pages 0 to 3
    {"StaticText5", "length", Colon},
    {"StaticText6", "width", Colon},
    {"StaticText11", "height", Colon},
    {"StaticText14", "intermediateheight", Colon},
    {"StaticText17", "intermediatelength", Colon},
    {"StaticText16", "groundclearance", Colon},
    {"StaticText23", "length", Colon},
    {"StaticText24", "width", Colon},
    {"StaticText25", "height", Colon},
    {"StaticText26", "groundclearance", Colon},
    {"StaticText29", "length", Colon},
    {"StaticText28", "width", Colon},
    {"StaticText27", "height", Colon},
    {"StaticText30", "intermediateheight", Colon},
    {"StaticText31", "groundclearance", Colon},
    {"stLaengevorne", "Crane.stLengthFront.Caption", Colon},
    {"lblFuehrerhaustiefe", "Crane.lblCapDepth.Caption", Colon},
    {"stLaengeHinten", "Crane.stLengthBack.Caption", Colon},
    {"StaticText33", "length", Colon},
    {"StaticText37", "width", Colon},
    {"StaticText39", "height", Colon},
    {"StaticText41", "groundclearance", Colon},
    // Outrigger base and wheels
    {"StaticText15", "outriggerbase", Colon},
    {"stRadachsen", "Crane.stAxelDistance.Caption", Colon},
    {"stRadDurchmesser", "Crane.stWheelDiameter.Caption", Colon},
    // Superstructure pages 1 and 2
    {"StaticText18", "Crane.stLengthFront.Caption", Colon},
    {"StaticText19", "Crane.stLengthBack.Caption", Colon},
    {"StaticText20", "height", Colon},
    {"StaticText21", "Crane.lblCapDepth.Caption", Colon},
    {"StaticText22", "width", Colon},
    {"lblLinksDrehmitte", "Crane.lblLeftCenter.Caption", Colon},
    {"StaticText36", "length", Colon},
    {"StaticText38", "height", Colon},
    {"StaticText40", "width", Colon},
    {"Label44", "Crane.lblLeftCenter.Caption", Colon},
    // Outrigger pages and boom display widths
    {"Label35", "angle", Colon},
    {"Label61", "angle", Colon},
    {"lblDisplayWidthMainBoom", "boom", Colon},
    {"lblDisplayWidthShortJib", "shortjib", Colon},

    // Tabs, check box, group, labels without colon
    {"TabSheetView", "Crane.TabSheetDisplay.Caption", Plain},
    {"TabSheetMeasurements", "Crane.TabSheetMeasurements.Caption", Plain},
    {"TabSheetCraneLoadData", "Crane.TabSheetKranLoadData.Caption", Plain},
    {"TabSheetHook", "hook", Plain},
    {"tsChassis", "Crane.tsChassis.Caption", Plain},
    {"tsSuperstructure", "Crane.tsSuperstructure.Caption", Plain},
    {"tsOutrigger", "Crane.tsOutriggerBase.Caption", Plain},
    {"chkChainUseOutriggerbase", "Crane.chkChainUseOutriggerbase.Caption", Plain},
    {"lblDrehradius", "rotaryradius", Plain},
    {"Label52", "rotaryradius", Plain},
    {"lblDrehmitte", "Crane.lblRotationCenter.Caption", Plain},
    {"tsBaseHeight", "baseheight", Plain},
    {"tsBase", "base", Plain},
    {"tsCab", "cab", Plain},
    {"tsSuspension", "suspension", Plain},
    {"tsCounterweight", "counterweight", Plain},
    {"lblBuildingSetBaseStyle", "style", Plain},
    {"lblCabStyle", "style", Plain},
    {"lblSuspensionStyle", "style", Plain},
    {"lblSSTemplate", "template", Plain},
    {"sbUseCabTemplate", "use", Plain},
    {"tsBoom", "boom", Plain},
    {"tsCommon", "Options.sbMisc.Caption", Plain},
    {"tsAddOn", "additonal", Plain},
    {"grpDisplayWidths", "Options.gbDisplayWidth.Caption", Plain},
    {"tsLuffingJib", "luffingjib", Plain},
    {"lblLuffingJibStyle", "style", Plain},
    {"tsSelferrectionMobileCrane", "selferectingmobilecranes", Plain},
    {"tsLatticeCrane", "latticebommcrane", Plain},
    {"tsSuspendCounterweight", "suspendcounterweight", Plain},
    // Tool buttons of the lists
    {"tbNewLoadData", "btnNew.Caption", Plain},
    {"tbNewHook", "btnNew.Caption", Plain},
    {"tbCounterweightNew", "btnNew.Caption", Plain},
    {"btnLCNew", "btnNew.Caption", Plain},
    {"btnSCWNew", "btnNew.Caption", Plain},
    {"tbEditLoadData", "btnEdit.Caption", Plain},
    {"tbEditHook", "btnEdit.Caption", Plain},
    {"tbCounterweightEdit", "btnEdit.Caption", Plain},
    {"btnLCEdit", "btnEdit.Caption", Plain},
    {"btnSCWEdit", "btnEdit.Caption", Plain},
    {"tbDeleteLoadData", "btnDelete.Caption", Plain},
    {"tbDeleteHook", "btnDelete.Caption", Plain},
    {"tbCounterweightDelete", "btnDelete.Caption", Plain},
    {"btnLCDelete", "btnDelete.Caption", Plain},
    {"btnSCWDelete", "btnDelete.Caption", Plain},
    {"tbCounterweightCopy", "btnCopy.Caption", Plain},
    {"btnLCCopy", "btnCopy.Caption", Plain},
    {"btnSCWCopy", "btnCopy.Caption", Plain},
    // Unit labels that do not follow the unit system: lifting capacity stays in t
    {"Label36", "_angle", Plain},
    {"labaGrad", "_angle", Plain},
    {"Label9", "_to", Plain},

    // Caption panels of the composed superstructure
    {"pnlBasePosition", "position", Blank},
    {"pnlCabPosition", "position", Blank},
    {"pnlCabWidth", "cabwidth", Blank},
    {"pnlSuspensionPosition", "position", Blank},
    {"pnlSuspensionWidth", "width", Blank},

    // Hints
    {"cboManufacturer", "Crane.cboManufacturer.Hint", Hint},
    {"btnManufacturerEdit", "Crane.btnManufacturerEdit.Hint", Hint},
    {"edtTitle", "Crane.edtTitle.Hint", Hint},
    {"edtLoadCapacity", "Crane.edtLiftingCapacity.Hint", Hint},
    {"edtMaxMainBoomLength", "Crane.edtMaxBoomLength.Hint", Hint},
    {"cboChassisType", "Crane.cboChassisType.Hint", Hint},
    {"cboSuperstructureType", "Crane.cboSuperstructureType.Hint", Hint},
    {"cboOutriggerBaseType", "Crane.cboOutriggerType.Hint", Hint},
    {"tbNewLoadData", "Crane.tbNewLoadData.Hint", Hint},
    {"tbEditLoadData", "Crane.tbEditLoadData.Hint", Hint},
    {"tbDeleteLoadData", "Crane.tbDeleteLoadData.Hint", Hint},
    {"tbNewHook", "Hook.New.Hint", Hint},
    {"tbEditHook", "Hook.HookEdit.Hint", Hint},
    {"tbDeleteHook", "Hook.Delete.Hint", Hint},
    {"tbCounterweightNew", "Crane.tbCounterweightNew.Hint", Hint},
    {"tbCounterweightEdit", "Crane.tbCounterweightEdit.Hint", Hint},
    {"tbCounterweightCopy", "Crane.tbCounterweightCopy.Hint", Hint},
    {"tbCounterweightDelete", "Crane.tbCounterweightDelete.Hint", Hint},
};

// Each of these labels gets the main window's length unit text as its whole caption. None of them
// is also in kTexts, so nothing else writes them.
const char* const kLengthUnitLabels[] = {
    "Label2",  "Label3",  "Label4",  "Label5",  "Label6",  "Label8",    "Label10",   "Label11", "Label14",
    "Label15", "Label16", "Label17", "Label18", "Label19", "Label21",   "Label22",   "Label23", "Label24",
    "Label26", "Label27", "Label28", "Label29", "Label30", "Label31",   "Label32",   "Label33", "Label34",
    "Label37", "Label38", "Label39", "Label40", "Label41", "Label42",   "Label43",   "Label45", "Label46",
    "Label47", "Label48", "Label49", "Label50", "Label51", "Label53",   "Label54",   "Label55", "Label56",
    "Label57", "Label58", "Label59", "Label60", "TntLabel3", "TntLabel4", "lbl_m1", "lbl_m2",
};

using enum TColumnSuffix;

// Count is how many of the ten Columns slots a list uses, and it bounds the loop in
// SetColumnTitles. Unused slots keep their default null key. The first column of every list has no
// key and is titled "ID". Only the hook list adds suffixes: the weight unit after the hook block
// and the "D" mark after the height.
const TListTitles kListTitles[] = {
    {"lvLoad",
     10,
     {{{nullptr},
       {"boomtype"},
       {"operatingmode"},
       {"additonal"},
       {"length"},
       {"angle"},
       {"counterweight"},
       {"outriggerbase"},
       {"tippingload"},
       {"workingarea"}}}},
    {"lvHook",
     6,
     {{{nullptr}, {"hookblock", WeightUnit}, {"ropes"}, {"maxliftingcapacity"}, {"weight"}, {"height", InchMark}}}},
    {"lvCounterweight", 3, {{{nullptr}, {"counterweight"}, {"stacked"}}}},
    {"lvLatticeCrane", 2, {{{nullptr}, {"operatingmode"}}}},
    {"lvSuspendCounterweight", 2, {{{nullptr}, {"suspendcounterweight"}}}},
};

// The tab widget that shows the page as one of its tabs, if any.
QTabWidget* TabWidgetOfPage(QWidget* page)
{
    // A QTabWidget keeps its pages in an internal QStackedWidget, so a tab page's parent is that
    // stack and the stack's parent is the tab widget.
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    // indexOf gives -1 for a widget that is not one of the tab widget's pages; null is then
    // returned and the caller tries the other caption kinds.
    return tabs && tabs->indexOf(page) >= 0 ? tabs : nullptr;
}

// Empty when there is no main window, so a title with a weight suffix then ends in "()".
QString CurrentWeightUnit() { return QelMain ? QelMain->WeightUnitText() : QString(); }

QString ColumnTitle(const TColumnTitle& column)
{
    // A column without a key gets the fixed title "ID" with no language lookup.
    if (!column.Key)
        return QStringLiteral("ID");
    const QString text = LangText(QString::fromLatin1(column.Key));
    switch (column.Suffix) {
    // There is no space before the bracket, so a weight unit text U gives the text followed
    // directly by "(U)". InchMark instead appends a space and ("D"), the same mark the hook dialog
    // puts on its height caption.
    case WeightUnit: return text + '(' + CurrentWeightUnit() + ')';
    case InchMark: return text + QStringLiteral(" (\"D\")");
    default: return text;
    }
}

void SetToolTip(QObject* control, const QString& text)
{
    // Widgets and actions each have their own setToolTip, so the object is cast to each in turn. A
    // null control, or one of neither kind, is left as it is.
    if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setToolTip(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setToolTip(text);
}

void RefillSourceTypes(QWidget* form)
{
    // A form without this combo is passed over.
    auto* combo = FormControl<QComboBox>(form, "cboSourceType");
    if (!combo)
        return;
    // The index is the crane's source type: refilling must not lose it, and, the choice being
    // the same afterwards, no change is reported.
    const int index = combo->currentIndex();
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItem(LangText("cranebook"));
    combo->addItem(LangText("craneflyer"));
    // An index past the two new items, or -1 before refilling, leaves no item chosen. For example,
    // 1 stays 1, while 5 becomes -1.
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

void SetColumnTitles(QWidget* form, const TListTitles& list)
{
    auto* tree = FormControl<QTreeWidget>(form, list.List);
    if (!tree)
        return;
    // The column count only grows. A tree with more columns than Count keeps the extra ones and
    // their titles.
    if (tree->columnCount() < list.Count)
        tree->setColumnCount(list.Count);
    for (int i = 0; i < list.Count; ++i)
        tree->headerItem()->setText(i, ColumnTitle(list.Columns[i]));
}

} // namespace

// These three return views of the static tables, which live for the whole run.
std::span<const TControlText> CraneFormTexts() { return kTexts; }

std::span<const char* const> CraneLengthUnitLabels() { return kLengthUnitLabels; }

std::span<const TListTitles> CraneListTitles() { return kListTitles; }

void SetCaption(QObject* control, const QString& text)
{
    // A name the form lacks arrives here as null and is passed over.
    if (!control)
        return;
    // Widgets that are neither tab pages nor group boxes, and every non-widget such as an action,
    // fall through to the "text" property. On an object without one, Qt adds a dynamic property
    // and nothing visible changes.
    if (auto* widget = qobject_cast<QWidget*>(control)) {
        // The tab test comes first, so a tab page that is also a group box gets its tab text, not
        // a title.
        if (QTabWidget* tabs = TabWidgetOfPage(widget)) {
            tabs->setTabText(tabs->indexOf(widget), text);
            return;
        }
        if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            group->setTitle(text);
            return;
        }
    }
    // Labels, buttons, check boxes and actions all carry their caption as "text".
    control->setProperty("text", text);
}

void SetControlCaption(QObject* form, const char* name, const QString& text)
{
    SetCaption(FormControl<QObject>(form, name), text);
}

QString RotationCenterCaption(int chassisType)
{
    // Any index other than 2, including -1 for no choice, picks the general key. The colon is
    // added here because this caption has no entry in kTexts.
    return LangText(chassisType == 2 ? "Crane.stRotationCenterChassis2.Caption" : "Crane.stRotationCenterChassis.Caption") +
           ':';
}

void ApplyRotationCenterCaption(QWidget* form)
{
    // The combo's index is read at call time, so the caption is only as current as the last call.
    SetControlCaption(form, "stRotationCenterFromBack", RotationCenterCaption(FormItemIndex(form, "cboChassisType")));
}

void ApplyCraneFormTexts(QWidget* form)
{
    if (!form)
        return;
    form->setWindowTitle(LangText("cranes"));
    // Each entry's key is looked up once and shaped by its rule. For example, "length" with Colon
    // gives the text followed by ":", and "position" with Blank gives the text with a leading
    // space.
    for (const TControlText& entry : kTexts) {
        const QString text = LangText(QString::fromLatin1(entry.Key));
        switch (entry.Rule) {
        case Plain: SetControlCaption(form, entry.Control, text); break;
        case Colon: SetControlCaption(form, entry.Control, text + ':'); break;
        case Blank: SetControlCaption(form, entry.Control, ' ' + text); break;
        case Hint: SetToolTip(FormControl<QObject>(form, entry.Control), text); break;
        }
    }
    // Runs after the table walk, which has no entry for stRotationCenterFromBack.
    ApplyRotationCenterCaption(form);
    // Read once for all length labels; without a main window the labels are emptied.
    const QString lengthUnit = QelMain ? QelMain->LengthUnitText() : QString();
    for (const char* label : kLengthUnitLabels)
        SetControlCaption(form, label, lengthUnit);
    // The source type items are the only translated combo items here, so they are rebuilt after
    // the captions.
    RefillSourceTypes(form);
    for (const TListTitles& list : kListTitles)
        SetColumnTitles(form, list);
}
