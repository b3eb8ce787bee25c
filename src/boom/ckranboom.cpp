/*
 * Reads, writes and edits a crane boom's settings as "key:values;" records. ReadRecord takes one
 * split record by its key into the width and SL fields, into the luffing-jib or self-erecting
 * style with its values, or into a new counterweight or lattice item. WriteRecord builds the same
 * records from the crane editor's edits, and FillForm puts the fields back into that form. The
 * style tables tie each style's edits to its fields in record order, so reading, writing and
 * filling share one layout. A style record kept at reading is written back unchanged when the
 * editor has no style chosen.
 */
#include "boom/ckranboom.h"

#include "app/myutils.h"
#include "boom/unit_cranelattice.h"
#include "boom/unit_cranesuspendcounterweight.h"
#include "carrier/superstructureparts.h"
#include "controls/listviewsort.h"
#include "crane/formaccess.h"
#include "crane/itemlistcommands.h"
#include "crane/unit_crane.h"

#include <QTreeWidget>

namespace {

// A value of a style record: the editor's edit and the field it fills.
struct TStyleValue {
    // Edit is the object name of the editor's edit, and Field points into the boom given to the
    // table builder, so a table must not outlive that boom.
    QByteArray Edit;
    double* Field;
};

// The luffing jib's values in record order, for styles 1 and 2; none for another style.
std::vector<TStyleValue> LuffingJibValues(cKranBoom& boom, int style)
{
    // Style 1 has three lengths and two angles, style 2 two lengths and one angle; style 0 and any
    // other style have no values.
    switch (style) {
    case 1:
        return {{"edtLufJibStyle1_Lenth1", &boom.LuffingJibLength1},
                {"edtLufJibStyle1_Lenth2", &boom.LuffingJibLength2},
                {"edtLufJibStyle1_Lenth3", &boom.LuffingJibLength3},
                {"edtLufJibStyle1_Angle1", &boom.LuffingJibAngle1},
                {"edtLufJibStyle1_Angle2", &boom.LuffingJibAngle2}};
    case 2:
        return {{"edtLufJibStyle2_Length1", &boom.LuffingJibLength1},
                {"edtLufJibStyle2_Length2", &boom.LuffingJibLength2},
                {"edtLufJibStyle2_Angle1", &boom.LuffingJibAngle1}};
    default: return {};
    }
}

// The self-erecting crane's values in record order: the style's lengths, then its angle.
std::vector<TStyleValue> SelfErectingValues(cKranBoom& boom, int style)
{
    // Number of lengths per style, indexed by style; index 0 is never read, because styles below 1
    // return early. E.g. style 2 gives edtSelfMobStyle2_Length1 to _Length13, then
    // edtSelfMobStyle2_Angle1.
    static const int lengths[] = {0, 10, 13, 8};
    if (style < 1 || style > 3)
        return {};
    const QByteArray page = "edtSelfMobStyle" + QByteArray::number(style);
    std::vector<TStyleValue> values;
    for (int k = 1; k <= lengths[style]; ++k)
        values.push_back({page + "_Length" + QByteArray::number(k), &boom.SelfErectingLength[size_t(k - 1)]});
    values.push_back({page + "_Angle1", &boom.SelfErectingAngle});
    return values;
}

// Items from item 2 on into the style's fields, until one is no number or the items end.
void ReadStyleValues(const QStringList& items, const std::vector<TStyleValue>& values)
{
    // Reading needs only the field pointers; the edit names matter only for writing and filling.
    std::vector<double*> fields;
    for (const TStyleValue& value : values)
        fields.push_back(value.Field);
    ReadRecordValues(items, 2, fields);
}

// A style record's style (item 1): false, and the style untouched, when it is no whole number.
bool ReadStyle(const QStringList& items, int& style) { return items.size() > 1 && TryStrToInt(items[1], style); }

// The edit's shown text converted by DisplayToStorage; writing uses this text, never the field's
// number.
QString EditValue(QObject* form, const char* edit) { return DisplayToStorage(FormText(form, edit)); }

// "key:style,value,...;" of the chosen style's edits, "key:0;" when it has none.
QString StyleRecord(QObject* form, const char* key, int style, const std::vector<TStyleValue>& values)
{
    // An unknown or negative style has an empty table, so it is written as style 0; e.g. index -1
    // gives "LJib:0;".
    if (values.empty())
        return QLatin1String(key) + QLatin1String(":0;");
    // E.g. LJib style 2 gives "LJib:2,a,b,c;", with the three edits' texts in table order.
    QString record = QLatin1String(key) + ':' + QString::number(style);
    for (const TStyleValue& value : values)
        record += ',' + EditValue(form, value.Edit.constData());
    return record + ';';
}

void FillStyle(QObject* form, const char* combo, const char* handler, int style, const std::vector<TStyleValue>& values)
{
    // The combo is set to the style through SetIndexAndSwitch, naming its change handler, before
    // the style's edits get the field values.
    SetIndexAndSwitch(form, combo, style, handler);
    std::vector<TFormValue> edits;
    for (const TStyleValue& value : values)
        edits.emplace_back(value.Edit.constData(), *value.Field);
    FillFormValues(form, edits);
}

} // namespace

void cKranBoom::Clear()
{
    // Widths are reset to 1.0 and 0.8 rather than zero, and every other value, list and style to
    // empty or zero.
    SuspendCounterweights.clear();
    Lattices.clear();
    SelectedSuspendCounterweight = 0;
    LuffingJibStyle = 0;
    LuffingJibLength1 = LuffingJibLength2 = LuffingJibLength3 = 0;
    LuffingJibAngle1 = LuffingJibAngle2 = 0;
    SelfErectingStyle = 0;
    SelfErectingLength.fill(0);
    SelfErectingAngle = 0;
    // Kept records are cleared too, so a later write cannot bring back a record read before the
    // reset.
    KeptLuffingJib.clear();
    KeptSelfErecting.clear();
    Pivot = cVector2d();
    SLPosition = SLLength = 0;
    BoomWidth = 1.0;
    PikeWidth = 0.8;
}

void cKranBoom::ReadRecord(const QStringList& items)
{
    // items[0] is the key; an empty record and any unknown key are ignored.
    if (items.isEmpty())
        return;
    const QString& key = items.first();
    if (key == QLatin1String("BM")) {
        ReadRecordValues(items, 1, {&BoomWidth, &PikeWidth});
    } else if (key == QLatin1String("SL")) {
        ReadRecordValues(items, 1, {&SLPosition, &SLLength});
    } else if (key == QLatin1String("LJib")) {
        // A style that is no whole number leaves the style, its kept record and its values
        // untouched. Otherwise KeptItems gets the record and whether the style is one of 0 to 2; a
        // style outside the tables gets an empty table, so none of the length or angle fields
        // change.
        if (ReadStyle(items, LuffingJibStyle)) {
            KeptLuffingJib = KeptItems(items, LuffingJibStyle >= 0 && LuffingJibStyle <= 2);
            ReadStyleValues(items, LuffingJibValues(*this, LuffingJibStyle));
        }
    } else if (key == QLatin1String("SEMC")) {
        if (ReadStyle(items, SelfErectingStyle)) {
            KeptSelfErecting = KeptItems(items, SelfErectingStyle >= 0 && SelfErectingStyle <= 3);
            ReadStyleValues(items, SelfErectingValues(*this, SelfErectingStyle));
        }
    } else if (key == QLatin1String("SuspendCounterweight")) {
        // Each counterweight or lattice record appends a new item, which reads the rest of the
        // record itself.
        SuspendCounterweights.emplace_back().ReadRecord(items);
    } else if (key == QLatin1String("LatticeCrane")) {
        Lattices.emplace_back().ReadRecord(items);
    }
}

QString cKranBoom::WriteRecord(QObject* form)
{
    // Writes nothing for a form that is not the crane editor.
    if (!IsCraneForm(form))
        return {};
    QString text = "BM:" + EditValue(form, "edtBoomWidth") + ',' + EditValue(form, "edtPikeWidth") + ';';
    text += "SL:" + EditValue(form, "edtSLPosition") + ',' + EditValue(form, "edtSLLength") + ';';
    // The values are the edits' own texts; the fields only say which edits belong to the style.
    const int luffingJib = FormItemIndex(form, "cbbLuffingJibType");
    // With no style chosen (index below 0) and a record kept from reading, that record is written
    // back as it was read; otherwise StyleRecord writes the chosen style.
    text += luffingJib < 0 && !KeptLuffingJib.isEmpty()
                ? KeptRecordText(KeptLuffingJib)
                : StyleRecord(form, "LJib", luffingJib, LuffingJibValues(*this, luffingJib));
    const int selfErecting = FormItemIndex(form, "cbbSelferectingMobileCranes");
    text += selfErecting < 0 && !KeptSelfErecting.isEmpty()
                ? KeptRecordText(KeptSelfErecting)
                : StyleRecord(form, "SEMC", selfErecting, SelfErectingValues(*this, selfErecting));
    // Counterweights, then lattices, each in list order, after the four boom records.
    for (const cSuspendCounterweight& counterweight : SuspendCounterweights)
        text += counterweight.WriteRecord();
    for (const cKranBoomLattice& lattice : Lattices)
        text += lattice.WriteRecord();
    return text;
}

void cKranBoom::FillForm(QObject* form)
{
    if (!IsCraneForm(form))
        return;
    // Lists first, then the plain values, then the two styles with their combos.
    FillSuspendCounterweightList(form);
    FillLatticeList(form);
    FillFormValues(form, {{"edtBoomWidth", BoomWidth},
                          {"edtPikeWidth", PikeWidth},
                          {"edtSLPosition", SLPosition},
                          {"edtSLLength", SLLength}});
    FillStyle(form, "cbbLuffingJibType", "cbbLuffingJibTypeChange", LuffingJibStyle,
              LuffingJibValues(*this, LuffingJibStyle));
    FillStyle(form, "cbbSelferectingMobileCranes", "cbbSelferectingMobileCranesChange", SelfErectingStyle,
              SelfErectingValues(*this, SelfErectingStyle));
}

void cKranBoom::NewSuspendCounterweight() { NewItem<TFormCraneSuspendCounterweight>(SuspendCounterweights); }

void cKranBoom::EditSuspendCounterweight(unsigned index)
{
    EditItem<TFormCraneSuspendCounterweight>(SuspendCounterweights, index);
}

void cKranBoom::CopySuspendCounterweight(unsigned index) { CopyItem(SuspendCounterweights, index); }

void cKranBoom::DeleteSuspendCounterweight(unsigned index) { DeleteItem(SuspendCounterweights, index); }

// One column per row, the weight with one to three decimals, e.g. 12 shows as "12.0" and 2.125 as
// "2.125"; then sorted by CompareListWeights.
void cKranBoom::FillSuspendCounterweightList(QObject* form)
{
    QTreeWidget* list = FillItemList(form, "lvSuspendCounterweight", SuspendCounterweights,
                                     [](const cSuspendCounterweight& item) {
                                         return QStringList{FormatFloat(QStringLiteral("0.0##"), item.Weight)};
                                     });
    SortListView(list, CompareListWeights);
}

void cKranBoom::NewLattice() { NewItem<TFormCraneLattice>(Lattices); }

void cKranBoom::EditLattice(unsigned index) { EditItem<TFormCraneLattice>(Lattices, index); }

void cKranBoom::CopyLattice(unsigned index) { CopyItem(Lattices, index); }

void cKranBoom::DeleteLattice(unsigned index) { DeleteItem(Lattices, index); }

void cKranBoom::FillLatticeList(QObject* form)
{
    QTreeWidget* list = FillItemList(form, "lvLatticeCrane", Lattices,
                                     [](const cKranBoomLattice& item) { return QStringList{item.OperatingMode}; });
    // The configurations follow the load list's order, so that they read as its operating modes do.
    if (auto* editor = qobject_cast<TFormCrane*>(form); editor && list)
        SortListView(list, [editor](QTreeWidgetItem* a, QTreeWidgetItem* b) { return editor->lvLoadCompare(a, b); });
}


// Each setter stores the number as text with one decimal, e.g. 12 becomes "12.0" and 37.46 becomes
// "37.5".
void cKranBoom::SetBoomAngleValue(double degrees) { MainBoomAngle = FormatFloat("0.0", degrees); }
void cKranBoom::SetJibAngleValue(double degrees) { JibAngle = FormatFloat("0.0", degrees); }
void cKranBoom::SetMainBoomLengthValue(double value) { MainBoomLength = FormatFloat("0.0", value); }
void cKranBoom::SetExtensionLengthValue(double value) { ExtensionLength = FormatFloat("0.0", value); }
void cKranBoom::SetJibLengthValue(double value) { JibLength = FormatFloat("0.0", value); }
void cKranBoom::SetLufferBendAngleValue(double degrees) { JibAngleOffset = FormatFloat("0.0", degrees); }
