#pragma once

#include "geometry/ckranpoly3dtree.h"

#include <gtest/gtest.h>

#include <vector>

// A face of the painter's list as the tests compare it: its vertices as (x, y, depth) triples.
using Vertices = std::vector<double>;

// The faces of the list in order; each is checked to be of the part kind and colour given.
inline std::vector<Vertices> PartFaces(const cPoly3DTree& list, int kind, int color)
{
    std::vector<Vertices> faces;
    for (const cPolyNode& face : list.Faces) {
        EXPECT_EQ(face.Kind, kind);
        EXPECT_EQ(face.Color, color);
        Vertices v;
        for (const cVector3D& p : face.Points)
            v.insert(v.end(), {p.x, p.y, p.z});
        faces.push_back(v);
    }
    return faces;
}
