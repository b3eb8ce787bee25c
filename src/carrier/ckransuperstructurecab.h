#pragma once

#include "carrier/ckransuperstructurebase.h"
#include "carrier/superstructureparts.h"

#include <QStringList>

class QObject;
class TCanvas;
class cPoly3DTree;

// The operator's cab of a building-set superstructure: a box with a sloped windscreen in front.
class cKranSuperstructureCab {
public:
    cKranSuperstructureCab();
    cKranSuperstructureCab(const cKranSuperstructureCab&) = delete;
    cKranSuperstructureCab& operator=(const cKranSuperstructureCab&) = delete;

    // Style 0, all lengths 0 and no kept record; the colour stays.
    void Clear();
    void ReadRecord(const QStringList& items);
    void FillForm(QObject* form);
    // The OWCab record of the style chosen on the editor's cab page; "" when none is chosen (the
    // superstructure then writes KeptItems).
    static QString WriteRecord(QObject* form);
    // Style 1 only: the box and the windscreen's top line, turned. Throws EDrawOverflow as the base.
    void ComputeOutline(double scale, int ox, int oy, double angle);
    // The unturned box in pixels; (-1, -1, -1, -1), which cuts nothing back, for a style other
    // than 1 or a box without pixels.
    cKranSuperstructureBase::TCabRect BoundsRect(double scale, int ox, int oy) const;
    bool DrawTop(TCanvas* canvas);
    void AddFaces(cPoly3DTree* list, double scale, double ox, double oy, int level);

    int Style = 0; // 0 none, 1 cab
    int Color = 0xC0C0C0;
    double PositionX = 0; // slewing centre forward to the cab's front
    double PositionY = 0; // slewing centre to side T
    double Width = 0;
    double Length1 = 0; // cab length
    double Length2 = 0; // windscreen slope, back from the front
    double Height1 = 0; // roof
    double Height2 = 0; // drop of the windscreen from the roof
    QStringList KeptItems; // the record of a style not listed, as read (see KeptItems())
    TPartOutline Outline{};
};
