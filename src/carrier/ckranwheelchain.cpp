#include "carrier/ckranwheelchain.h"

#include "crane/formaccess.h"

void cKranWheelChain::Clear()
{
    Type = -1;
    ChainLength = ChainAxle = ChainWidth = ChainHeight = ChainBetween = 0;
    WheelDiameter = 0;
    AxleCount = 0;
    UseOutriggerbase = false;
    PreviewSpread = -1.0;
    AxleDistances.clear();
    kept_.Clear();
}

void cKranWheelChain::ReadRecord(const QStringList& items) { kept_.Keep(items); }

void cKranWheelChain::ReadDiameterRecord(const QStringList& items) { kept_.Keep(items); }

void cKranWheelChain::FillForm(QObject*) {}

QString cKranWheelChain::WriteRecord(QObject* form) { return IsCraneForm(form) ? kept_.Text() : QString(); }

double cKranWheelChain::AxleDistance(int index) const
{
    return index >= 0 && std::size_t(index) < AxleDistances.size() ? AxleDistances[std::size_t(index)] : 0.0;
}

void cKranWheelChain::DrawSide(TCanvas*, double, double, double, double, int, int, bool) {}

void cKranWheelChain::DrawTop(TCanvas*, double, double, double, double) {}
