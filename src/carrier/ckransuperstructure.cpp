#include "carrier/ckransuperstructure.h"

#include "crane/formaccess.h"

#include <QTreeWidget>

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

void cKranSuperstructure::DrawSide(TCanvas*, double, double, double, double, int) {}

void cKranSuperstructure::DrawTop(TCanvas*, double, double, double, int, double) {}

void cKranSuperstructure::NewCounterweight() {}

void cKranSuperstructure::EditCounterweight(unsigned) {}

void cKranSuperstructure::CopyCounterweight(unsigned) {}

void cKranSuperstructure::DeleteCounterweight(unsigned) {}

void cKranSuperstructure::FillCounterweightList(QObject* form)
{
    if (!IsCraneForm(form))
        return;
    if (auto* list = FormControl<QTreeWidget>(form, "lvCounterweight"))
        list->clear();
}
