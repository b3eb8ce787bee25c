#pragma once

#include "boom/ckranboomlattice.h"
#include "boom/csuspendcounterweight.h"
#include "geometry/cvector2d.h"
#include "geometry/cvector3d.h"

#include <QString>
#include <QStringList>

#include <array>
#include <stdexcept>
#include <vector>

class QObject;
class cKranLines;

// A point of the boom's wireframe that is no finite number: a length or angle beyond reach, or a
// division by zero in the bracing.
class EBoomGeometry : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The boom system of one crane, owned by cKran: its records, its pivot, and the configuration that
// the planner chooses with the head points the line model computes from it.
class cKranBoom {
public:
    cKranBoom() { Clear(); }
    cKranBoom(const cKranBoom&) = delete;
    cKranBoom& operator=(const cKranBoom&) = delete;

    // The planner's configuration, BoomType and the head points stay; no record is kept.
    void Clear();
    // One BM, SL, LJib, SEMC, SuspendCounterweight or LatticeCrane record: key, then values. A
    // value that is no number ends the reading of its record; the values before it stay.
    void ReadRecord(const QStringList& items);
    // The boom page of the crane editor: its values, the chosen styles and the two item lists.
    void FillForm(QObject* form);
    // The boom's records from the crane editor's controls and the item lists; "" for another form.
    // A style picker that shows nothing writes its kept record, else style 0.
    QString WriteRecord(QObject* form);

    // The item lists' commands; an index beyond the list does nothing. New and Edit show the
    // item's dialog and change the list only after OK.
    void NewSuspendCounterweight();
    void EditSuspendCounterweight(unsigned index);
    void CopySuspendCounterweight(unsigned index);
    void DeleteSuspendCounterweight(unsigned index);
    // The editor's list: one row per item, its caption the item's index, ordered by weight.
    void FillSuspendCounterweightList(QObject* form);
    void NewLattice();
    void EditLattice(unsigned index);
    void CopyLattice(unsigned index);
    void DeleteLattice(unsigned index);
    // The editor's list: one row per item, its caption the item's index, in the load list's order.
    void FillLatticeList(QObject* form);
    // Appends the wireframe of the planner's configuration to lines: the boom of BoomType with its
    // jib and bracing, the superlift mast, then the lattice rigging of OperatingMode with its
    // suspended counterweights. The boom type's branch stores the head points; a type without one
    // leaves them. A value that leaves the finite numbers ends the branch it meets; in the mast or
    // the rigging it passes out to the caller, the segments added so far kept.
    void BuildLines(cKranLines* lines);

    // The planner's setters: the text ones store the combo's text as shown, the value ones format
    // with "0.0" in the user's number format.
    void SetAddOn(const QString& text) { BoomAddition = text; }
    void SetOperationMode(const QString& text) { OperatingMode = text; }
    void SetMainBoomLength(const QString& text) { MainBoomLength = text; }
    void SetExtensionLength(const QString& text) { ExtensionLength = text; }
    void SetJibAngle(const QString& text) { JibAngle = text; }
    void SetBoomAngle(const QString& text) { MainBoomAngle = text; }
    void SetJibLength(const QString& text) { JibLength = text; }
    void SetTelescopeState(const QString& text) { TelescopeState = text; }
    void SetBoomLowerEdge(const QString& text) { MinBoomBottom = text; }
    void SetBoomLength(const QString& text) { BoomLength = text; }
    void SetBoomAngleValue(double degrees);
    void SetJibAngleValue(double degrees);
    void SetMainBoomLengthValue(double value);
    void SetExtensionLengthValue(double value);
    void SetJibLengthValue(double value);
    void SetLufferBendAngleValue(double degrees);

    std::vector<cSuspendCounterweight> SuspendCounterweights;
    std::vector<cKranBoomLattice> Lattices;
    cVector2d Pivot; // x from the slewing axis to the boom pivot, y its height
    double SelectedSuspendCounterweight = 0;
    // Display widths of the main boom and the short jib; shown and stored, not drawn.
    double BoomWidth = 1.0;
    double PikeWidth = 0.8;
    // The superlift mast: its foot's distance along the main boom from the pivot, and its length.
    double SLPosition = 0;
    double SLLength = 0;
    int LuffingJibStyle = 0; // 0 none, 1, 2
    double LuffingJibLength1 = 0;
    double LuffingJibLength2 = 0;
    double LuffingJibLength3 = 0;
    double LuffingJibAngle1 = 0;
    double LuffingJibAngle2 = 0;
    int SelfErectingStyle = 0; // 0 none, 1 to 3
    std::array<double, 13> SelfErectingLength{}; // length k at [k - 1]
    double SelfErectingAngle = 0;
    // The LJib and SEMC records of a style not listed, as read (see KeptItems()).
    QStringList KeptLuffingJib;
    QStringList KeptSelfErecting;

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
};
