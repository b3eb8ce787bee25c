/*
 * Plane tests: a crossing of two segments, solved in the frame of the first, and a strict inside
 * test for a triangle.
 */
#include "geometry/cmath2d.h"

#include <cmath>

int SegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double& x, double& y)
{
    if (x1 == x2 && y1 == y2)
        return 0;
    if (x3 == x4 && y3 == y4)
        return 0;
    // Segments sharing an endpoint count as not crossing.
    if ((x1 == x3 && y1 == y3) || (x2 == x3 && y2 == y3) || (x1 == x4 && y1 == y4) || (x2 == x4 && y2 == y4))
        return 0;
    const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (length == 0)
        return 0;
    const double ux = (x2 - x1) / length;
    const double uy = (y2 - y1) / length;
    // Points 3 and 4 measured along segment 1-2 and signed across it.
    const double dx3 = x3 - x1, dy3 = y3 - y1;
    const double dx4 = x4 - x1, dy4 = y4 - y1;
    const double along3 = ux * dx3 + uy * dy3;
    const double across3 = ux * dy3 - uy * dx3;
    const double along4 = ux * dx4 + uy * dy4;
    const double across4 = ux * dy4 - uy * dx4;
    // A point on the line counts with the non-negative side.
    if ((across3 < 0) == (across4 < 0))
        return 0;
    // For (0,0)-(4,0) against (1,-1)-(3,1): t = 3 + 1*(1-3)/2 = 2, crossing at (2,0).
    const double t = along4 + across4 * (along3 - along4) / (across4 - across3);
    if (t < 0 || t > length)
        return 0;
    x = x1 + ux * t;
    y = y1 + uy * t;
    return 1;
}

int PointInTriangle(double px, double py, double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double d = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
    if (d == 0)
        return 0;
    // a and b are the weights of vertices 1 and 2; a point on an edge gets a zero weight and
    // counts as outside.
    const double a = ((x2 - px) * (y3 - py) - (x3 - px) * (y2 - py)) / d;
    if (a <= 0)
        return 0;
    const double b = ((x3 - px) * (y1 - py) - (x1 - px) * (y3 - py)) / d;
    if (b <= 0)
        return 0;
    return 1 - a - b > 0 ? 1 : 0;
}
