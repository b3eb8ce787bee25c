#pragma once

// 1 and the crossing point when segment 1-2 crosses segment 3-4, else 0 (x, y untouched).
int SegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double& x, double& y);
// 1 when p lies strictly inside the triangle 1-2-3, whatever its winding; else 0.
int PointInTriangle(double px, double py, double x1, double y1, double x2, double y2, double x3, double y3);
