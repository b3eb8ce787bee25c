/*
 * A plain point of three doubles, zero by default, with Set replacing all three at once.
 */
#pragma once

// A 3D point.
class cVector3D {
public:
    cVector3D() = default;
    cVector3D(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    void Set(double x_, double y_, double z_)
    {
        x = x_;
        y = y_;
        z = z_;
    }

    double x = 0;
    double y = 0;
    double z = 0;
};
