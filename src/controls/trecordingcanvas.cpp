/*
 * Makes a canvas that only records. Its backend paints nothing and stores, for each call, the
 * name, the integer arguments and a copy of the canvas state at that moment. TRecordingCanvas
 * keeps a plain pointer to the recorder while the base canvas owns it, so the list lives exactly
 * as long as the canvas. The calls can be read all at once, filtered by name, formatted as text or
 * cleared.
 */
#include "controls/trecordingcanvas.h"

#include <QStringList>

class TRecorderBackend : public TCanvasBackend {
public:
    void Call(const TCanvas& canvas, const char* name, std::span<const int> args, const QString& text) override
    {
        TCanvasCall call;
        call.Name = QString::fromLatin1(name);
        call.Args.assign(args.begin(), args.end());
        call.Text = text;
        call.Pen = canvas.Pen;
        call.Brush = canvas.Brush;
        call.Font = canvas.Font;
        call.ArcDirection = canvas.GetArcDirection();
        call.ViewportOrg = canvas.ViewportOrg();
        call.PenPos = canvas.PenPos();
        call.InPath = canvas.InPath();
        calls.push_back(std::move(call));
    }

    void CallPoints(const TCanvas& canvas, const char* name, std::span<const QPoint> points) override
    {
        // Point lists flatten into x, y pairs so they take the same path as other calls: (1, 2),
        // (3, 4) becomes 1, 2, 3, 4.
        std::vector<int> args;
        args.reserve(points.size() * 2);
        for (const QPoint& p : points) {
            args.push_back(p.x());
            args.push_back(p.y());
        }
        Call(canvas, name, args, QString());
    }

    std::vector<TCanvasCall> calls;
};

namespace {

QString Hex(int color)
{
    // Six upper-case hex digits: clRed prints as 0x0000FF, while a system colour, with its high
    // byte set, prints eight digits.
    return QStringLiteral("0x") + QString::number(uint(color), 16).toUpper().rightJustified(6, QLatin1Char('0'));
}

} // namespace

QString TCanvasCall::ToString() const
{
    QStringList numbers;
    for (int a : Args) numbers << QString::number(a);
    QString s = Name + '(' + numbers.join(',') + ')';
    if (!Text.isEmpty()) s += " \"" + Text + '"';
    // The viewport origin, current point and path flag are stored but left out of the text.
    s += QStringLiteral(" pen=%1/%2/%3 brush=%4/%5 dir=%6")
             .arg(Hex(Pen.Color))
             .arg(Pen.Width)
             .arg(int(Pen.Style))
             .arg(Hex(Brush.Color()))
             .arg(int(Brush.Style()))
             .arg(ArcDirection);
    return s;
}

TRecordingCanvas::TRecordingCanvas() : TRecordingCanvas(new TRecorderBackend) {}

// The recorder is made in the delegating constructor so that the base's unique_ptr, which owns it,
// and recorder_ both point at the same object.
TRecordingCanvas::TRecordingCanvas(TRecorderBackend* recorder)
    : TCanvas(std::unique_ptr<TCanvasBackend>(recorder)), recorder_(recorder)
{
}

const std::vector<TCanvasCall>& TRecordingCanvas::Calls() const
{
    return recorder_->calls;
}

std::vector<TCanvasCall> TRecordingCanvas::Calls(const QString& name) const
{
    std::vector<TCanvasCall> result;
    // Copies of the matching calls, in the order they were made.
    for (const TCanvasCall& call : recorder_->calls)
        if (call.Name == name) result.push_back(call);
    return result;
}

void TRecordingCanvas::ClearCalls()
{
    recorder_->calls.clear();
}
