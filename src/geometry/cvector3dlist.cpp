/*
 * Builds polylines point by point, keeping a bounding box and a flag per point, and finds where
 * two polylines cross in the x/z plane.
 */
#include "geometry/cvector3dlist.h"

#include "geometry/cmath2d.h"

void cVector3DList::Add(const cVector3D& p, bool flag)
{
    // The first point is the box; each later one only widens it.
    if (Points.empty()) {
        Min = p;
        Max = p;
    } else {
        if (Min.x > p.x) Min.x = p.x;
        if (Min.y > p.y) Min.y = p.y;
        if (Min.z > p.z) Min.z = p.z;
        if (Max.x < p.x) Max.x = p.x;
        if (Max.y < p.y) Max.y = p.y;
        if (Max.z < p.z) Max.z = p.z;
    }
    Points.push_back(p);
    Flags.push_back(flag);
}

bool cVector3DList::Intersects(const cVector3DList& other, double& x, double& z) const
{
    // Every segment of other is tested against every segment of this list, with y ignored; only
    // consecutive points form segments, and the first hit found wins.
    for (int i = 0; i + 1 < other.Count(); ++i) {
        const cVector3D& a3 = other.Points[std::size_t(i)];
        const cVector3D& a4 = other.Points[std::size_t(i) + 1];
        for (int j = 0; j + 1 < Count(); ++j) {
            const cVector3D& a1 = Points[std::size_t(j)];
            const cVector3D& a2 = Points[std::size_t(j) + 1];
            double cx = 0, cz = 0;
            if (SegmentIntersection(a1.x, a1.z, a2.x, a2.z, a3.x, a3.z, a4.x, a4.z, cx, cz) == 1) {
                x = cx;
                z = cz;
                return true;
            }
        }
    }
    return false;
}
