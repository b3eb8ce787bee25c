#pragma once

#include "geometry/cvector3d.h"

#include <cstddef>
#include <vector>

// A 3D polyline with one flag per point and the running bounding box of its points.
class cVector3DList {
public:
    void Add(double x, double y, double z) { Add(cVector3D(x, y, z), true); }
    void Add(double x, double y, double z, bool flag) { Add(cVector3D(x, y, z), flag); }
    void Add(const cVector3D& point, bool flag);
    int Count() const { return static_cast<int>(Points.size()); }
    cVector3D GetPoint(int index) const { return Points[static_cast<std::size_t>(index)]; }
    // First crossing with the other polyline in the x/z plane.
    bool Intersects(const cVector3DList& other, double& x, double& z) const;

    std::vector<cVector3D> Points;
    std::vector<bool> Flags;
    cVector3D Min;
    cVector3D Max;
};
