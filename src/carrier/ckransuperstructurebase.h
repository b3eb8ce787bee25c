#pragma once

#include "carrier/superstructureparts.h"

#include <QRect>
#include <QStringList>

class QObject;
class TCanvas;
class cPoly3DTree;

// The base plate of a building-set superstructure, on which cab, suspension and counterweights
// stand. Lengths in the crane's length unit as typed.
class cKranSuperstructureBase {
public:
    cKranSuperstructureBase();
    cKranSuperstructureBase(const cKranSuperstructureBase&) = delete;
    cKranSuperstructureBase& operator=(const cKranSuperstructureBase&) = delete;

    // Kind 0, all lengths 0 and no kept record; the colour stays.
    void Clear();
    // The OWBase record's items (key first).
    void ReadRecord(const QStringList& items);
    void FillForm(QObject* form);
    // The OWBase record of the style chosen on the editor's base page; "" when none is chosen (the
    // superstructure then writes KeptItems).
    static QString WriteRecord(QObject* form);
    // Outline from the fields and CabRect, turned about (ox, oy). Throws EDrawOverflow for a
    // value without a pixel, leaving Outline as it was.
    void ComputeOutline(double scale, int ox, int oy, double angle);
    // The whole plate from Outline. Kind 3 throws EDrawOverflow, drawing nothing, when its rear
    // circle's box has no pixels.
    bool DrawTop(TCanvas* canvas, double scale, double ox, double oy);
    void AddFaces(cPoly3DTree* list, double scale, double ox, double oy, int level);

    int Kind = 0; // 0 none, 1 rectangle, 2 tapered, 3 round rear end
    int Color = 0xC0C0C0;
    double PositionX = 0; // slewing centre forward to the front edge
    double PositionY = 0; // slewing centre to side T (negative plan y)
    double Width = 0;
    double Width2 = 0; // kind 2: inset of the rear end on each side
    double Length = 0; // kind 3: radius of the round rear end
    double Length2 = 0; // kind 2: length of the tapered part
    double Height = 0;
    QStringList KeptItems; // the record of a kind not listed, as read (see KeptItems())
    TPartOutline Outline{};
    // The cab's plan rectangle, unturned, with right and bottom as edges (not exclusive);
    // (-1, -1, -1, -1) for no cab.
    struct TCabRect {
        int Left = 0, Top = 0, Right = 0, Bottom = 0;
        bool operator==(const TCabRect&) const = default;
    } CabRect;
};
