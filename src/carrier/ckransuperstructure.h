#pragma once

#include "crane/kranrecords.h"

#include <QString>
#include <QStringList>

class QObject;
class TCanvas;

// The slewing superstructure of one crane, owned by cKran.
class cKranSuperstructure {
public:
    cKranSuperstructure();
    cKranSuperstructure(const cKranSuperstructure&) = delete;
    cKranSuperstructure& operator=(const cKranSuperstructure&) = delete;

    // Unit, SlewAngle and SelectedWeight stay.
    void Clear();
    void SetColour(int colour);
    // One OW, OWBase, OWCab, OWSuspension or OWCounterweight record: key, then values.
    void ReadRecord(const QStringList& items);
    void FillForm(QObject* form);
    // The OW record with its sub-records; "" for another form.
    QString WriteRecord(QObject* form);
    // The superstructure in elevation (down to the base line y) and plan. Not drawn yet.
    void DrawSide(TCanvas* canvas, double scale, double x, double y, double angle, int baseLineY);
    void DrawTop(TCanvas* canvas, double scale, double x, double y, int highlight, double angle);
    // The counterweight commands of the editor. Counterweights are kept as their records for now,
    // so the list they work on is empty and an index is always beyond its end.
    void NewCounterweight();
    void EditCounterweight(unsigned index);
    void CopyCounterweight(unsigned index);
    void DeleteCounterweight(unsigned index);
    // Refills the editor's counterweight list.
    void FillCounterweightList(QObject* form);

    int Unit = 0; // 1 imperial
    double BaseHeight = 0;
    int Color = 0xC0C0C0;
    int Kind = -1;         // -1 none, 0 no superstructure, 1 and 2 bodies, 3 building set
    double SlewAngle = 0;  // degrees, relative to the carrier; preview only
    double Dim1 = 0;
    double Dim2 = 0;
    double Dim3 = 0;
    double Dim4 = 0;
    double Dim5 = 0;
    double Dim6 = 0;
    double RotationRadius = 0;
    double SelectedWeight = -1.0; // -1.0: every counterweight is drawn

private:
    cKeptRecords kept_;
};
