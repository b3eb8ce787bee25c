#pragma once

#include "controls/trecordingcanvas.h"

#include <QImage>

#include <vector>

// Paints recorded canvas calls with QPainter alone: no pixel rules, no recorder, no crane. What a
// drawing would cost if the canvas added nothing, for the benchmarks' floors.
void Replay(const std::vector<TCanvasCall>& calls, QImage& image);
