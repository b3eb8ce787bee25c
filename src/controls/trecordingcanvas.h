#pragma once

#include "controls/tcanvas.h"

#include <QString>

#include <vector>

// One call on a recording canvas: its name, its integer arguments as given (points flattened to
// x, y pairs), its text, and the state in force when it was made.
struct TCanvasCall {
    QString Name;
    std::vector<int> Args;
    QString Text;
    TPen Pen;
    TBrush Brush;
    TFont Font;
    int ArcDirection = AD_COUNTERCLOCKWISE;
    QPoint ViewportOrg;
    QPoint PenPos; // the current point before the call
    bool InPath = false;

    // "LineTo(600,200) pen=0x0000FF/2/0 brush=0xFFFFFF/0 dir=1", for test messages.
    QString ToString() const;
};

class TRecorderBackend;

// A canvas that draws nothing and logs every call, so that drawing code is tested at the
// primitives it is meant to produce. MoveTo and MoveToEx both log as "MoveTo".
class TRecordingCanvas : public TCanvas {
public:
    TRecordingCanvas();

    const std::vector<TCanvasCall>& Calls() const;
    // The calls of one name, in order.
    std::vector<TCanvasCall> Calls(const QString& name) const;
    void ClearCalls();

private:
    explicit TRecordingCanvas(TRecorderBackend* recorder);
    TRecorderBackend* recorder_;
};
