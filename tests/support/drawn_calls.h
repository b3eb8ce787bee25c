#pragma once

#include "controls/trecordingcanvas.h"

#include <QString>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// A recorded drawing as the tests compare it: each call's name and arguments, in order.
using TDrawnCalls = std::vector<std::pair<QString, std::vector<int>>>;

// The calls recorded; with a fill colour given, each filled shape is checked to be filled in it.
inline TDrawnCalls DrawnCalls(const TRecordingCanvas& canvas, int fill = -1)
{
    TDrawnCalls drawn;
    for (const TCanvasCall& call : canvas.Calls()) {
        if (fill >= 0 && (call.Name == "Polygon" || call.Name == "StrokeAndFillPath")) {
            EXPECT_EQ(call.Brush.Color(), fill) << call.ToString().toStdString();
        }
        drawn.emplace_back(call.Name, call.Args);
    }
    return drawn;
}
