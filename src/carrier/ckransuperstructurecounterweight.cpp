#include "carrier/ckransuperstructurecounterweight.h"

cKranSuperstructureCounterweight::cKranSuperstructureCounterweight()
{
    Clear();
    NotchArc = true;
}

void cKranSuperstructureCounterweight::Clear()
{
    Style = 0;
    Weight = PositionX = PositionY = Height = Height2 = 0;
    Stacked = false;
    StackLength = StackHeight = Width = Width2 = Radius1 = Radius2 = Length1 = Length2 = 0;
}

int cKranSuperstructureCounterweight::PointCount(int style)
{
    switch (style) {
    case 1:
    case 2:
    case 4: return 8;
    case 3: return 12;
    case 5: return 10;
    default: return 0;
    }
}
