#include "carrier/ckranchassis.h"

#include "app/myutils.h"
#include "crane/formaccess.h"

void cKranChassis::Clear()
{
    Type = -1;
    Color = 0x808080;
    Length = Width = Height = BetweenHeight = BetweenLength = 0;
    CapDriverWidth = LengthFront = LengthBack = GroundClearance = RotationCenterFromBack = 0;
    kept_.Clear();
}

void cKranChassis::ReadRecord(const QStringList& items) { kept_.Keep(items); }

void cKranChassis::FillForm(QObject* form)
{
    if (!IsCraneForm(form))
        return;
    SetFormText(form, "edtRotationCenterFromBack", FormatFloat("0.00#", RotationCenterFromBack));
    SetFormColor(form, "pnlChassisColor", Color);
}

QString cKranChassis::WriteRecord(QObject* form) { return IsCraneForm(form) ? kept_.Text() : QString(); }

void cKranChassis::DrawSide(TCanvas*, double, double, double, double) {}

void cKranChassis::DrawTop(TCanvas*, double, double, double, double) {}

int cKranChassis::FrontCentreY(double, int, int, double) const { return 0; }
