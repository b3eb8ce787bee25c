#include "boom/ckranboom.h"

#include "crane/formaccess.h"

void cKranBoom::Clear()
{
    Pivot = cVector2d();
    SelectedSuspendCounterweight = 0;
    kept_.Clear();
}

void cKranBoom::ReadRecord(const QStringList& items) { kept_.Keep(items); }

void cKranBoom::FillForm(QObject*) {}

QString cKranBoom::WriteRecord(QObject* form) { return IsCraneForm(form) ? kept_.Text() : QString(); }

void cKranBoom::BuildLines(cKranLines*) {}
