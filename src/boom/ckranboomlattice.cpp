#include "boom/ckranboomlattice.h"

#include "app/myutils.h"
#include "carrier/superstructureparts.h"
#include "crane/formaccess.h"
#include "crane/kranrecords.h"

#include <QComboBox>
#include <QMetaObject>

#include <algorithm>
#include <vector>

namespace {

using L = cKranBoomLattice;

const char* const kDialog = "TFormCraneLattice";

// A value of a style: the dialog's edit and the field.
struct TLatticeValue {
    const char* Edit;
    double L::* Field = nullptr;
    int Length = -1; // a main boom length: its index in MainLength
};

std::vector<TLatticeValue> MainValues(int style)
{
    switch (style) {
    case 1: return {{"edtMain1_Length1", nullptr, 0}, {"edtMain1_Length2", nullptr, 1}, {"edtMain1_Angle1", &L::MainAngle}};
    case 2:
        return {{"edtMain2_Length1", nullptr, 0}, {"edtMain2_Length2", nullptr, 1}, {"edtMain2_Length3", nullptr, 2},
                {"edtMain2_Length4", nullptr, 3}, {"edtMain2_Length5", nullptr, 4}};
    case 3:
        return {{"edtMain3_Length1", nullptr, 0}, {"edtMain3_Length2", nullptr, 1}, {"edtMain3_Length3", nullptr, 2},
                {"edtMain3_Length4", nullptr, 3}, {"edtMain3_Length5", nullptr, 4}};
    default: return {};
    }
}

std::vector<TLatticeValue> JibValues(int style)
{
    switch (style) {
    case 1: return {{"edtJib1_Length1", &L::JibLength1}, {"edtJib1_Length2", &L::JibLength2}, {"edtJib1_Angle1", &L::JibAngle1}};
    case 2: return {{"edtJib2_Length1", &L::JibLength1}, {"edtJib2_Angle1", &L::JibAngle1}};
    case 3:
        return {{"edtJib3_Length1", &L::JibLength1}, {"edtJib3_Length2", &L::JibLength2},
                {"edtJib3_Angle1", &L::JibAngle1}, {"edtJib3_Angle2", &L::JibAngle2}};
    case 4:
        return {{"edtJib4_Length1", &L::JibLength1}, {"edtJib4_Length2", &L::JibLength2},
                {"edtJib4_Angle1", &L::JibAngle1}, {"edtJib4_Angle2", &L::JibAngle2}};
    default: return {};
    }
}

double& FieldOf(L& lattice, const TLatticeValue& value)
{
    return value.Field ? lattice.*value.Field : lattice.MainLength[size_t(value.Length)];
}

double FieldOf(const L& lattice, const TLatticeValue& value)
{
    return value.Field ? lattice.*value.Field : lattice.MainLength[size_t(value.Length)];
}

// One part of the record ("style#value#..."): the style, 0 when it is none, then its values until
// one is no number. A style other than 0 without values here (one this program does not know) is
// kept as it was read.
void ReadPart(L& lattice, const QString& item, int& style, QString& kept,
              std::vector<TLatticeValue> (*valuesOf)(int))
{
    const QStringList sub = item.split(QChar('#'));
    int code = 0;
    style = TryStrToInt(sub[0], code) ? code : 0;
    kept = style != 0 && valuesOf(style).empty() ? item : QString();
    std::vector<double*> fields;
    for (const TLatticeValue& value : valuesOf(style))
        fields.push_back(&FieldOf(lattice, value));
    ReadRecordValues(sub, 1, fields);
}

// "style#value#...": a style without values (one this program does not know) is written as it was
// kept, else alone, so that the parts after it keep their places.
QString WritePart(const L& lattice, int style, const QString& kept, const std::vector<TLatticeValue>& values)
{
    if (style != 0 && values.empty() && !kept.isEmpty())
        return kept;
    QString part = QString::number(style);
    for (const TLatticeValue& value : values)
        part += '#' + RecordText(FieldOf(lattice, value));
    return part;
}

void FillPart(const L& lattice, QObject* form, const char* combo, const char* handler, int style,
              const std::vector<TLatticeValue>& values)
{
    SetFormItemIndex(form, combo, style);
    QMetaObject::invokeMethod(form, handler, Qt::DirectConnection);
    std::vector<TFormValue> edits;
    for (const TLatticeValue& value : values)
        edits.emplace_back(value.Edit, FieldOf(lattice, value));
    FillFormValues(form, edits);
}

// The chosen style (none when the picker shows none) and its values from the dialog; a kept part
// whose picker shows none is read again as it was.
int ReadFormPart(L& lattice, QObject* form, const char* combo, QString& kept,
                 std::vector<TLatticeValue> (*valuesOf)(int))
{
    const int chosen = FormItemIndex(form, combo);
    if (chosen < 0 && !kept.isEmpty()) {
        int style = 0;
        ReadPart(lattice, QString(kept), style, kept, valuesOf);
        return style;
    }
    kept.clear();
    const int style = std::max(chosen, 0);
    for (const TLatticeValue& value : valuesOf(style))
        FieldOf(lattice, value) = StrToFloatDef(FormText(form, value.Edit), 0);
    return style;
}

} // namespace

void cKranBoomLattice::Clear()
{
    MainStyle = JibStyle = 0;
    MainLength.fill(0);
    MainAngle = 0;
    JibLength1 = JibLength2 = JibAngle1 = JibAngle2 = 0;
}

void cKranBoomLattice::Assign(const cKranBoomLattice& source) { *this = source; }

void cKranBoomLattice::ReadRecord(const QStringList& items)
{
    if (items.isEmpty() || items[0] != QLatin1String("LatticeCrane"))
        return;
    if (items.size() > 1)
        OperatingMode = items[1];
    // An empty part reads as style 0: the configuration keeps its name rather than being lost.
    if (items.size() > 2)
        ReadPart(*this, items[2], MainStyle, KeptMain, MainValues);
    if (items.size() > 3) {
        ReadPart(*this, items[3], JibStyle, KeptJib, JibValues);
        // Kept with whatever follows it, as the record ended.
        if (!KeptJib.isEmpty())
            KeptJib = items.mid(3).join(QChar(','));
    }
}

QString cKranBoomLattice::WriteRecord() const
{
    // Jib styles 3 and 4 end without the "," the others leave; both read alike.
    const std::vector<TLatticeValue> jibValues = JibValues(JibStyle);
    QString jib = WritePart(*this, JibStyle, KeptJib, jibValues);
    const bool kept = JibStyle != 0 && jibValues.empty() && !KeptJib.isEmpty();
    if (JibStyle != 3 && JibStyle != 4 && !kept)
        jib += ',';
    return "LatticeCrane:" + OperatingMode + ',' + WritePart(*this, MainStyle, KeptMain, MainValues(MainStyle)) + ','
           + jib + ';';
}

void cKranBoomLattice::FillForm(QObject* form) const
{
    if (!IsFormOfClass(form, kDialog))
        return;
    SetFormText(form, "edtOperationMode", OperatingMode);
    FillPart(*this, form, "cbbMainBoomStyle", "cbbMainBoomStyleChange", MainStyle, MainValues(MainStyle));
    FillPart(*this, form, "cbbJibStyle", "cbbJibStyleChange", JibStyle, JibValues(JibStyle));
}

void cKranBoomLattice::ReadForm(QObject* form)
{
    if (!IsFormOfClass(form, kDialog))
        return;
    OperatingMode = FormText(form, "edtOperationMode");
    MainStyle = ReadFormPart(*this, form, "cbbMainBoomStyle", KeptMain, MainValues);
    JibStyle = ReadFormPart(*this, form, "cbbJibStyle", KeptJib, JibValues);
}
