#include "carrier/ckransuperstructure.h"

#include "crane/formaccess.h"

cKranSuperstructure::cKranSuperstructure() { Clear(); }

void cKranSuperstructure::Clear()
{
    Color = 0xC0C0C0;
    BaseHeight = 0;
    Kind = -1;
    Dim1 = Dim2 = Dim3 = Dim4 = Dim5 = Dim6 = 0;
    RotationRadius = 0;
    kept_.Clear();
}

void cKranSuperstructure::SetColour(int colour) { Color = colour; }

void cKranSuperstructure::ReadRecord(const QStringList& items) { kept_.Keep(items); }

void cKranSuperstructure::FillForm(QObject* form)
{
    if (IsCraneForm(form))
        SetFormColor(form, "pnlSuperstructureColor", Color);
}

QString cKranSuperstructure::WriteRecord(QObject* form)
{
    return IsCraneForm(form) ? kept_.Text() : QString();
}
