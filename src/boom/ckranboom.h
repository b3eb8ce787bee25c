#pragma once

#include "crane/kranrecords.h"
#include "geometry/cvector2d.h"
#include "geometry/cvector3d.h"

#include <QString>
#include <QStringList>

class QObject;
class cKranLines;

// The boom system of one crane, owned by cKran: its records, its pivot, and the configuration that
// the planner chooses with the head points the line model computes from it.
class cKranBoom {
public:
    cKranBoom() { Clear(); }
    cKranBoom(const cKranBoom&) = delete;
    cKranBoom& operator=(const cKranBoom&) = delete;

    // The planner's configuration, BoomType and the head points stay.
    void Clear();
    // One BM, SL, LJib, SEMC, SuspendCounterweight or LatticeCrane record: key, then values.
    void ReadRecord(const QStringList& items);
    void FillForm(QObject* form);
    // The boom's records; "" for another form.
    QString WriteRecord(QObject* form);
    // Appends the boom's segments to lines and stores the head points. The boom has no line model
    // yet: nothing is appended and the head points stay.
    void BuildLines(cKranLines* lines);

    cVector2d Pivot; // x from the slewing axis to the boom pivot, y its height
    double SelectedSuspendCounterweight = 0;

    // Chosen in the planner.
    int BoomType = -1; // -1 none
    QString BoomAddition;
    QString OperatingMode;
    QString MainBoomLength;
    QString ExtensionLength;
    QString MainBoomAngle = QStringLiteral("90");
    QString JibLength;
    double AngledAfter = 0;
    QString JibAngle;
    QString JibAngleOffset;
    QString BoomLength;
    QString MinBoomBottom;
    QString TelescopeState;
    bool AutoTelescope = true;
    double RopePosition = 0;

    // Written by the line model.
    cVector3D BoomHead;
    cVector3D LoadPoint;
    cVector2d BoomHead2d;

private:
    cKeptRecords kept_;
};
