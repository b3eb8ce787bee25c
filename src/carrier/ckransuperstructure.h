#pragma once

#include "carrier/ckransuperstructurecounterweight.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QObject;
class TCanvas;
class cKranSuperstructureBase;
class cKranSuperstructureCab;
class cKranSuperstructureSuspension;

// The slewing superstructure of one crane, owned by cKran: a body of kind 1 or 2 measured on the
// editor's superstructure page, or a building set (kind 3) of base plate, cab, suspension frame
// and counterweights standing at a base height. Lengths in the crane's length unit as typed.
class cKranSuperstructure {
public:
    // Body of kind 1: P0-P5 the outline, P6-P7 the top of the cab strip's sloped front; kind 2:
    // P0-P3.
    using BodyOutline = std::array<QPoint, 8>;

    cKranSuperstructure();
    ~cKranSuperstructure();
    cKranSuperstructure(const cKranSuperstructure&) = delete;
    cKranSuperstructure& operator=(const cKranSuperstructure&) = delete;

    // Unit, SlewAngle and SelectedWeight stay; no record is kept.
    void Clear();
    // The colour of the body and of every part.
    void SetColour(int colour);
    // One OW, OWBase, OWCab, OWSuspension or OWCounterweight record: key, then values. A value
    // that is no number ends the reading of its record. A kind 1 body reads its front length not
    // greater than its back length.
    void ReadRecord(const QStringList& items);
    // The page of the kind. The two length edits of a kind 1 body stay as they are when they hold
    // the body's lengths already, in either order: the user typed them so.
    void FillForm(QObject* form);
    // The OW record of the kind chosen in the editor, a building set's with its parts' records;
    // a kind 1 body's shorter length first, whichever edit holds it. A part, or the whole
    // superstructure, whose picker shows nothing chosen writes its kept record, else nothing. The
    // part records of another kind follow as read while the kind chosen is the kind read; ""
    // for another form.
    QString WriteRecord(QObject* form);
    // Whether the building set holds parts that a change to another kind would drop.
    bool HasBuildingSetParts() const;

    // The body's plan outline of kind 1 or 2 turned about (ox, oy); other kinds leave the points.
    // Throws EDrawOverflow for a value without a pixel, leaving the points as they were.
    void ComputeOutline(BodyOutline& points, double scale, int ox, int oy, double sine, double cosine) const;
    // Elevation: kinds 1 and 2 stand on the base line y, a building set's underside is BaseHeight
    // above the ground line y. Always true.
    bool DrawSide(TCanvas* canvas, double scale, double x, double y, double angle, int baseLineY);
    // Plan; a building set also works out RotationRadius. Always true.
    bool DrawTop(TCanvas* canvas, double scale, double x, double y, int highlight, double angle);

    // The counterweight commands of the editor: the dialog on a new counterweight (appended on
    // OK), the dialog on counterweight `index` (written back on OK), a copy appended, and the
    // removal. An index beyond the list (-1 too) does nothing.
    void NewCounterweight();
    void EditCounterweight(unsigned index);
    void CopyCounterweight(unsigned index);
    void DeleteCounterweight(unsigned index);
    // Refills the editor's counterweight list: caption the index, weight and stacked, by weight.
    void FillCounterweightList(QObject* form);
    // The first counterweight of the selected weight, which is the one drawn; nullptr for none.
    cKranSuperstructureCounterweight* SelectedCounterweight();

    int Unit = 0; // 1 imperial
    double BaseHeight = 0;
    int Color = 0xC0C0C0;
    int Kind = -1;        // -1 none, 0 no superstructure, 1 body with a cab strip, 2 box, 3 building set
    double SlewAngle = 0; // degrees, relative to the carrier; preview only
    // Kind 1: front length, back length, height, cab strip width, left end to slewing centre, depth.
    // Kind 2: length, height, depth, left end to slewing centre.
    double Dim1 = 0;
    double Dim2 = 0;
    double Dim3 = 0;
    double Dim4 = 0;
    double Dim5 = 0;
    double Dim6 = 0;
    double RotationRadius = 0; // typed for kinds 1 and 2, worked out by the plan of a building set
    double SelectedWeight = -1.0; // weight of the counterweight drawn; -1.0 none
    // An OW record of a kind not listed or no whole number, as read (see KeptItems()), and every
    // part record as read, which such a kind may own and a body kept until another kind is chosen.
    QStringList KeptItems;
    QStringList KeptParts;

    std::unique_ptr<cKranSuperstructureCab> Cab;
    std::unique_ptr<cKranSuperstructureBase> Base;
    std::unique_ptr<cKranSuperstructureSuspension> Suspension;
    std::vector<cKranSuperstructureCounterweight> Counterweights;

private:
    void ReadBody(const QStringList& items);
    QString CounterweightRecords() const;
    void DrawSideBody1(TCanvas* canvas, const BodyOutline& p, int baseLineY, int height);
    void DrawSideBody2(TCanvas* canvas, const BodyOutline& p, int baseLineY, int height);
    void DrawTopBuildingSet(TCanvas* canvas, double scale, double x, double y, double angle);
    void DrawSideBuildingSet(TCanvas* canvas, double scale, double x, double y, double angle);
    // The cab's rectangle into the base, then the parts' outlines; which of them could be placed.
    struct TPlaced {
        bool Base, Cab, Suspension;
    };
    TPlaced PlaceParts(double scale, int ox, int oy, double angle);
};
