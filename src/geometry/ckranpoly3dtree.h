#pragma once

#include "geometry/cvector3dlist.h"

#include <vector>

class TCanvas;

// One wall for the painter's list: its outline in screen pixels (x, y; y down) with the depth in z
// (larger is nearer), the kind of part that added it (0 body base, 1 cab, 2 suspension,
// 3 counterweight) and its fill colour (0x00BBGGRR).
class cPolyNode : public cVector3DList {
public:
    cPolyNode(int kind, int color) : Kind(kind), Color(color) {}

    int Kind;
    int Color;
};

// The painter's list of walls: faces of different parts whose plan tracks cross are split where
// they cross, then sorted by depth and painted back to front. A flat list despite its name.
class cPoly3DTree {
public:
    static constexpr int MaxPoints = 100;

    cPoly3DTree() = default;
    cPoly3DTree(const cPoly3DTree&) = delete;
    cPoly3DTree& operator=(const cPoly3DTree&) = delete;

    void Add(const cPolyNode& face);
    int Count() const { return int(Faces.size()); }
    // Ascending by minimum depth; faces of equal depth keep their order.
    void Sort();
    // Each face filled with its colour and outlined in black, in list order; a face of more than
    // MaxPoints vertices ends the painting. The caller sets pen width and style and brush style.
    void Paint(TCanvas* canvas) const;

    static bool LessMinZ(const cPolyNode& a, const cPolyNode& b);
    static double LineYAtX(double x1, double y1, double x2, double y2, double x);
    // Cuts the face along the screen line x = cx into left and right; crossing points get depth cz.
    static void SplitFace(const cPolyNode& face, cPolyNode& left, cPolyNode& right, double cx, double cz);

    std::vector<cPolyNode> Faces;

private:
    bool InsertSplit(const cPolyNode& face);
};
