#pragma once

#include "carrier/superstructureparts.h"

#include <QString>
#include <QStringList>

class QObject;
class TCanvas;
class cPoly3DTree;

// One counterweight block at the rear of a building-set superstructure; the superstructure keeps
// any number of them, by value, in record order. Lengths in the crane's length unit, the weight in
// its weight unit, as typed.
class cKranSuperstructureCounterweight {
public:
    cKranSuperstructureCounterweight();

    // Style 0, every value 0 and not stacked; Color, OuterRadius, Outline, NotchArc and the kept
    // record stay, so that a dialog that leaves the style unchosen gives the record back.
    void Clear();
    // Style, colour, values and kept record into the target; its outline state stays.
    void Assign(cKranSuperstructureCounterweight& target) const;
    // One OWCounterweight record's items (key first). A value that is no number ends the reading.
    void ReadRecord(const QStringList& items);
    // The OWCounterweight record; for a style outside 0 to 5 the kept record, "" without one.
    QString WriteRecord() const;
    // The counterweight dialog's controls (a TFormCounterweight only). A dialog whose style
    // picker shows nothing leaves a counterweight of a kept record as the record has it.
    void FillForm(QObject* form) const;
    void ReadForm(QObject* form);

    // The plan outline of the style turned about (ox, oy), NotchArc and OuterRadius. Throws
    // EDrawOverflow for a value without a pixel, leaving the outline state as it was.
    void ComputeOutline(double scale, int ox, int oy, double angle);
    // The plan shape from the outline; the caller sets pen, brush and the counter-clockwise arc
    // direction. Always true.
    bool DrawTop(TCanvas* canvas, double scale, double cx, double cy);
    // The walls facing the viewer, for an outline computed with the view angle; baseY is the
    // screen y of the superstructure's base line.
    void AddFaces(cPoly3DTree* list, double scale, double ox, double oy, int baseY) const;

    int Style = 0; // 0 none, 1 ring sector, 2 rear arc with a straight front, 3 tapered with a notch,
                   // 4 rectangle, 5 tapered
    int Color = 0xC0C0C0;
    double Weight = 0;
    double PositionX = 0; // slewing axis back to the rear edge (styles 2 and 4)
    double PositionY = 0; // centre line to the first side edge
    double Height = 0;
    double Height2 = 0; // underside above the base line
    bool Stacked = false;
    double StackLength = 0; // lateral width of each stack column
    double StackHeight = 0;
    double Width = 0;
    double Width2 = 0; // inset of each side of the tapered front (styles 3 and 5)
    double Radius1 = 0; // rear arc about the slewing centre
    double Radius2 = 0; // front arc (style 1) or notch (style 3)
    double Length1 = 0;
    double Length2 = 0;
    QStringList KeptItems; // the record of a style not listed, as read (see KeptItems())
    double OuterRadius = 0; // greatest distance from the slewing centre, from the last outline
    TPartOutline Outline{};
    bool NotchArc = true;

    // Points of the style's outline; its last four are the two stack lines.
    static int PointCount(int style);
};
