#include "carrier/ckranoutriggerbase.h"

#include "crane/formaccess.h"

void cKranOutriggerbase::Clear()
{
    Angle = Distance1 = Distance2 = Distance3 = Distance4 = 0;
    kept_.Clear();
}

void cKranOutriggerbase::ReadRecord(const QStringList& items) { kept_.Keep(items); }

void cKranOutriggerbase::FillForm(QObject*) {}

QString cKranOutriggerbase::WriteRecord(QObject* form)
{
    return IsCraneForm(form) ? kept_.Text() : QString();
}
