/*
 * A plain point of two doubles, zero by default, with Set replacing both.
 */
#pragma once

// A 2D point.
class cVector2d {
public:
    cVector2d() = default;
    cVector2d(double x_, double y_) : x(x_), y(y_) {}
    void Set(double x_, double y_)
    {
        x = x_;
        y = y_;
    }

    double x = 0;
    double y = 0;
};
