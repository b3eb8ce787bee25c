#include "geometry/ckranpoly3dtree.h"

#include "app/myutils.h"
#include "controls/tcanvas.h"

#include <QPoint>

#include <algorithm>
#include <array>
#include <cmath>

void cPoly3DTree::Add(const cPolyNode& face)
{
    if (!InsertSplit(face)) Faces.push_back(face);
}

bool cPoly3DTree::InsertSplit(const cPolyNode& face)
{
    for (std::size_t i = 0; i < Faces.size(); ++i) {
        const cPolyNode& stored = Faces[i];
        // Faces whose vertical ranges only touch stay whole, and so do faces of one part.
        if (!(face.Min.y < stored.Max.y && face.Max.y > stored.Min.y) || stored.Kind == face.Kind) continue;
        double cx = 0, cz = 0;
        if (!stored.Intersects(face, cx, cz)) continue;
        cPolyNode faceLeft(face.Kind, face.Color), faceRight(face.Kind, face.Color);
        cPolyNode storedLeft(stored.Kind, stored.Color), storedRight(stored.Kind, stored.Color);
        SplitFace(face, faceLeft, faceRight, cx, cz);
        SplitFace(stored, storedLeft, storedRight, cx, cz);
        Faces.erase(Faces.begin() + std::ptrdiff_t(i));
        Faces.push_back(storedLeft);
        Faces.push_back(storedRight);
        Faces.push_back(faceLeft);
        Faces.push_back(faceRight);
        return true;
    }
    return false;
}

void cPoly3DTree::SplitFace(const cPolyNode& face, cPolyNode& left, cPolyNode& right, double cx, double cz)
{
    const int n = face.Count();
    if (n == 0) return;
    const auto& v = face.Points;
    bool onRight = v[0].x > cx;
    const bool firstOnRight = onRight;
    for (int k = 0; k < n; ++k) {
        const cVector3D& p = v[std::size_t(k)];
        if (p.x < cx) {
            if (onRight) {
                const cVector3D& q = v[std::size_t(k) - 1];
                const double y = LineYAtX(q.x, q.y, p.x, p.y, cx);
                left.Add(cx, y, cz, false);
                right.Add(cx, y, cz, true);
                onRight = false;
            }
            left.Add(p, true);
        } else if (onRight) {
            right.Add(p, true);
        } else if (k >= 1) {
            const cVector3D& q = v[std::size_t(k) - 1];
            const double y = LineYAtX(q.x, q.y, p.x, p.y, cx);
            left.Add(cx, y, cz, true);
            right.Add(cx, y, cz, true);
            right.Add(p, true);
            onRight = true;
        }
        // A first vertex exactly on the line goes to neither half.
    }
    if (onRight != firstOnRight) {
        // The closing edge crosses: its crossing takes the last vertex's height, exact for the
        // horizontal base line the walls close on.
        const double y = v[std::size_t(n) - 1].y;
        left.Add(cx, y, cz, true);
        right.Add(cx, y, cz, true);
    }
}

double cPoly3DTree::LineYAtX(double x1, double y1, double x2, double y2, double x)
{
    if (y1 == y2 || x1 == x2) return y1;
    // Where the original's arithmetic raised (an overflowing quotient), the answer is y1.
    const double q = (y1 - y2) / (x1 - x2);
    if (!std::isfinite(q)) return y1;
    const double m = TanDeg(ArcTanDeg(q));
    const double y = y1 + m * (x - x1);
    return std::isfinite(y) ? y : y1;
}

bool cPoly3DTree::LessMinZ(const cPolyNode& a, const cPolyNode& b)
{
    return a.Min.z < b.Min.z;
}

void cPoly3DTree::Sort()
{
    std::stable_sort(Faces.begin(), Faces.end(), LessMinZ);
}

void cPoly3DTree::Paint(TCanvas* canvas) const
{
    std::array<QPoint, MaxPoints> buffer;
    for (const cPolyNode& face : Faces) {
        if (face.Count() > MaxPoints) return;
        int used = 0;
        for (const cVector3D& p : face.Points) {
            try {
                buffer[std::size_t(used)] = QPoint(TruncPixel(p.x), TruncPixel(p.y));
                ++used;
            } catch (const EDrawOverflow&) {
                // A vertex without pixel coordinates is left out; the rest of the face is drawn.
            }
        }
        if (used == 0) continue;
        canvas->Brush.SetColor(face.Color);
        canvas->Pen.Color = clBlack;
        canvas->Polygon(std::span<const QPoint>(buffer.data(), std::size_t(used)));
    }
}
