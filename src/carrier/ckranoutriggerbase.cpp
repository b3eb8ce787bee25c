#include "carrier/ckranoutriggerbase.h"

#include "crane/formaccess.h"
#include "crane/kranrecords.h"

#include <QComboBox>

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

void cKranOutriggerbase::DrawSide(TCanvas*, double, double, double, double, int, int, int, int, bool) {}

void cKranOutriggerbase::DrawTop(TCanvas*, double, double, double, double, double) {}

void FillOutriggerBaseCombo(QComboBox* combo, const QString& list)
{
    if (!combo)
        return;
    combo->clear();
    combo->addItems(SplitAsLines(list, QStringLiteral(";")));
    combo->addItems({"-1", "-11", "-12", "-13", "-14", "-15", "-2", "-21", "-22", "-23", "-24", "-25"});
}
