#pragma once

#include "carrier/superstructureparts.h"

#include <QStringList>

class QObject;
class TCanvas;
class cPoly3DTree;

// The suspension frame of a building-set superstructure: a frame of constant width with a side
// profile of straight segments, in one of three kinds.
class cKranSuperstructureSuspension {
public:
    cKranSuperstructureSuspension();
    cKranSuperstructureSuspension(const cKranSuperstructureSuspension&) = delete;
    cKranSuperstructureSuspension& operator=(const cKranSuperstructureSuspension&) = delete;

    // Kind 0, all lengths, heights and Distance 0, no kept record; the colour stays.
    void Clear();
    void ReadRecord(const QStringList& items);
    void FillForm(QObject* form);
    // The OWSuspension record of the kind chosen on the editor's page; "" when none is chosen (the
    // superstructure then writes KeptItems).
    static QString WriteRecord(QObject* form);
    // Sets Distance, then the outline of the kind turned. Throws EDrawOverflow as the base.
    void ComputeOutline(double scale, int ox, int oy, double angle);
    bool DrawTop(TCanvas* canvas);
    void AddFaces(cPoly3DTree* list, double scale, double ox, double oy, int level);

    int Kind = 0; // 0 none, 1 to 3
    int Color = 0xC0C0C0;
    double PositionX = 0; // slewing centre backwards to the frame's rear end
    double PositionY = 0; // slewing centre to side T
    double Width = 0;
    double Length1 = 0, Length2 = 0, Length3 = 0, Length4 = 0, Length5 = 0, Length6 = 0, Length7 = 0;
    double Height1 = 0, Height2 = 0, Height3 = 0, Height4 = 0, Height5 = 0;
    // Of (PositionX, PositionY) from the slewing centre, in length units: the least tail-swing radius.
    double Distance = 0;
    QStringList KeptItems; // the record of a kind not listed, as read (see KeptItems())
    TPartOutline Outline{};
};
