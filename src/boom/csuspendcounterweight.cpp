/*
 * Reads, writes and edits one suspended counterweight. ReadRecord and ReadForm fill the fields,
 * and WriteRecord and FillForm give them out. Only types 0 and 1 have fields of their own; a
 * record of any other type is held in KeptItems and written back as it was read, so such an item
 * survives a load and a save unchanged. In the dialog, the type picker is set and its change
 * handler runs before the weight and lengths are filled in.
 */
#include "boom/csuspendcounterweight.h"

#include "app/myutils.h"
#include "carrier/superstructureparts.h"
#include "crane/formaccess.h"
#include "crane/kranrecords.h"

#include <QComboBox>
#include <QMetaObject>

namespace {

const char* const kDialog = "TFormCraneSuspendCounterweight";

} // namespace

void cSuspendCounterweight::Clear()
{
    Weight = 0;
    Type = 0;
    Length1 = Length2 = Length3 = 0;
}

void cSuspendCounterweight::Assign(const cSuspendCounterweight& source) { *this = source; }

void cSuspendCounterweight::ReadRecord(const QStringList& items)
{
    if (items.isEmpty() || items[0] != QLatin1String("SuspendCounterweight"))
        return;
    Type = RecordCode(items);
    KeptItems = ::KeptItems(items, Type == 0 || Type == 1);
    if (Type == 1)
        ReadRecordValues(items, 2, {&Weight, &Length1, &Length2, &Length3});
    else if (Type == 0)
        ReadRecordValues(items, 2, {&Weight});
}

QString cSuspendCounterweight::WriteRecord() const
{
    // A weight without drawing data is a weight all the same: it is kept, and a record without one
    // is written as it always was.
    if (Type == 0)
        return Weight == 0 ? QStringLiteral("SuspendCounterweight:0;")
                           : "SuspendCounterweight:0," + RecordText(Weight) + ';';
    // Type 1 writes its four values in the order ReadRecord reads them: weight, height, front
    // width, then depth.
    if (Type == 1)
        return "SuspendCounterweight:1," + RecordText(Weight) + ',' + RecordText(Length1) + ','
               + RecordText(Length2) + ',' + RecordText(Length3) + ';';
    if (!KeptItems.isEmpty())
        return KeptRecordText(KeptItems);
    return "SuspendCounterweight:" + QString::number(Type) + ';';
}

void cSuspendCounterweight::FillForm(QObject* form) const
{
    if (!IsFormOfClass(form, kDialog))
        return;
    SetFormItemIndex(form, "cbbType", Type);
    QMetaObject::invokeMethod(form, "cbbTypeChange", Qt::DirectConnection);
    // The weight is shown with at least one and at most three decimals, so 12 shows as "12.0" and
    // 12.3456 as "12.346".
    SetFormText(form, "edtSuspendCounterweight", FormatFloat(QStringLiteral("0.0##"), Weight));
    if (Type == 1)
        FillFormValues(form, {{"edtSCW1_Length1", Length1}, {"edtSCW1_Length2", Length2}, {"edtSCW1_Length3", Length3}});
}

void cSuspendCounterweight::ReadForm(QObject* form)
{
    if (!IsFormOfClass(form, kDialog))
        return;
    Type = FormItemIndex(form, "cbbType");
    // When KeepsUnknownKind holds, nothing more is read from the dialog.
    if (KeepsUnknownKind(*this, Type))
        return;
    Weight = StrToFloatDef(FormText(form, "edtSuspendCounterweight"), 0);
    // Lengths are read only for type 1; for type 0 they keep their earlier values.
    if (Type == 1) {
        Length1 = StrToFloatDef(FormText(form, "edtSCW1_Length1"), 0);
        Length2 = StrToFloatDef(FormText(form, "edtSCW1_Length2"), 0);
        Length3 = StrToFloatDef(FormText(form, "edtSCW1_Length3"), 0);
    }
}
