/*
 * Turns the canvas's GDI-like calls into backend calls. Each public call first records its name
 * and raw arguments, then updates the canvas state (current point, arc direction, path bracket),
 * then passes normalised geometry to the backend. ComputeArc turns a box and two ray points into
 * parameter angles and the outline pixels of the same box's ellipse, so an arc lies on that
 * ellipse's pixels. Because recording comes first, a recorder sees the state from before each
 * call.
 */
#include "controls/tcanvas.h"

#include "controls/canvaspainter.h"
#include "controls/rasterpixels.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <climits>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

int RoundPixel(double v)
{
    // Halves round up rather than away from zero: 2.5 gives 3 and -2.5 gives -2.
    return int(std::floor(v + 0.5));
}

// Corners in either order; the box's right and bottom are exclusive. Doubles, so that no extreme
// coordinate overflows.
QRectF NormalBox(int x1, int y1, int x2, int y2)
{
    return QRectF(std::min(x1, x2), std::min(y1, y2), std::abs(double(x2) - x1), std::abs(double(y2) - y1));
}

} // namespace

TArcGeometry ComputeArc(int l, int t, int r, int b, int xs, int ys, int xe, int ye, int direction)
{
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    TArcGeometry g;
    // Right and bottom are exclusive, so the ellipse runs through the pixels l .. r - 1.
    g.Box = QRectF(l, t, std::max(0.0, double(r) - l - 1), std::max(0.0, double(b) - t - 1));
    // Semi-axes through the outline pixel centres: l 0 and r 11 give width 10, a 5 and centre x 5.
    const double a = g.Box.width() / 2;
    const double bb = g.Box.height() / 2;
    const double cx = g.Box.center().x();
    const double cy = g.Box.center().y();
    // The platform takes the point where the ray from the centre meets the ellipse; Qt measures
    // angles on the ellipse's parameter. Screen y grows downwards, Qt's angles upwards.
    const auto parameter = [&](int x, int y) {
        // Any point on a ray from the centre yields the parameter where that ray meets the
        // ellipse: for the point (cx + a cos t, cy - bb sin t) the scaled atan2 gives back t, and
        // on a circle this is the plain angle.
        return std::atan2(a * (cy - y), bb * (x - cx)) * 180.0 / std::numbers::pi;
    };
    const auto point = [&](double degrees) {
        const double rad = degrees * std::numbers::pi / 180.0;
        return QPoint(RoundPixel(cx + a * std::cos(rad)), RoundPixel(cy - bb * std::sin(rad)));
    };
    g.StartAngle = parameter(xs, ys);
    const double end = parameter(xe, ye);
    // The sweep lies in (0, 360] counter-clockwise and in [-360, 0) clockwise, so equal rays give
    // a full turn: start 170 and end -170 give -340, which becomes 20 counter-clockwise and stays
    // -340 clockwise.
    double sweep = end - g.StartAngle;
    if (direction == AD_CLOCKWISE) {
        if (sweep >= 0) sweep -= 360;
    } else if (sweep <= 0) {
        sweep += 360;
    }
    g.SweepAngle = sweep;
    // The arc is drawn on the pixels of the ellipse of the same box, so its ends are pixels of it.
    const std::int64_t w = std::int64_t(r) - l - 1, h = std::int64_t(b) - t - 1;
    if (w >= 0 && h >= 0) g.Pixels = ArcOfRing(EllipseRing(l, t, w, h), l, t, w, h, g.StartAngle, g.SweepAngle);
    g.Start = g.Pixels.empty() ? point(g.StartAngle) : g.Pixels.front();
    g.End = g.Pixels.empty() ? point(end) : g.Pixels.back();
    return g;
}

QFont ToQFont(const TFont& font)
{
    QFont f(font.Name);
    // A size of 0 or below falls back to 8 points; 8 points at 96 pixels per inch is 10.67, which
    // rounds to 11 pixels.
    const int points = font.Size > 0 ? font.Size : 8;
    f.setPixelSize(std::max(1, RoundPixel(points * 96.0 / 72.0)));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    return f;
}

TCanvas::TCanvas(QImage* image) : backend_(std::make_unique<TPainterBackend>(image)) {}

TCanvas::TCanvas(QPainter* painter) : backend_(std::make_unique<TPainterBackend>(painter)) {}

TCanvas::TCanvas(std::unique_ptr<TCanvasBackend> backend) : backend_(std::move(backend)) {}

TCanvas::~TCanvas()
{
    // Flushes on destruction, so painting on a borrowed image is finished when the canvas goes.
    backend_->Flush();
}

void TCanvas::Flush()
{
    backend_->Flush();
}

void TCanvas::Record(const char* name, std::initializer_list<int> args, const QString& text)
{
    backend_->Call(*this, name, std::span<const int>(args.begin(), args.size()), text);
}

void TCanvas::Record(const char* name, std::span<const QPoint> points)
{
    backend_->CallPoints(*this, name, points);
}

void TCanvas::MoveTo(int x, int y)
{
    MoveToEx(x, y);
}

bool TCanvas::MoveToEx(int x, int y, QPoint* previous)
{
    Record("MoveTo", {x, y});
    // The old point is handed back before it is replaced.
    if (previous) *previous = penPos_;
    penPos_ = QPoint(x, y);
    backend_->MoveTo(*this, penPos_);
    return true;
}

void TCanvas::LineTo(int x, int y)
{
    Record("LineTo", {x, y});
    // The start is taken before penPos_ moves, so the backend gets both ends.
    const QPoint from = penPos_;
    penPos_ = QPoint(x, y);
    backend_->Line(*this, from, penPos_);
}

void TCanvas::Polyline(std::span<const QPoint> points)
{
    Record("Polyline", points);
    backend_->Polyline(*this, points);
}

void TCanvas::Polygon(std::span<const QPoint> points)
{
    Record("Polygon", points);
    backend_->Polygon(*this, points);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Record("Rectangle", {x1, y1, x2, y2});
    backend_->Rectangle(*this, NormalBox(x1, y1, x2, y2));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Record("Ellipse", {x1, y1, x2, y2});
    backend_->Ellipse(*this, NormalBox(x1, y1, x2, y2));
}

bool TCanvas::ArcCall(const char* name, bool leadIn, int l, int t, int r, int b, int xs, int ys, int xe, int ye)
{
    Record(name, {l, t, r, b, xs, ys, xe, ye});
    const TArcGeometry g = ComputeArc(l, t, r, b, xs, ys, xe, ye, arcDirection_);
    const QPoint from = penPos_;
    // Only ArcTo moves the current point, to the arc's last pixel; from keeps the old point for
    // the lead-in line.
    if (leadIn) penPos_ = g.End;
    backend_->Arc(*this, g, leadIn, from);
    return true;
}

bool TCanvas::Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye)
{
    return ArcCall("Arc", false, l, t, r, b, xs, ys, xe, ye);
}

bool TCanvas::ArcTo(int l, int t, int r, int b, int xs, int ys, int xe, int ye)
{
    return ArcCall("ArcTo", true, l, t, r, b, xs, ys, xe, ye);
}

void TCanvas::FillRect(int l, int t, int r, int b)
{
    Record("FillRect", {l, t, r, b});
    // An empty or inverted rectangle, or a clear brush, never reaches the backend, but the call is
    // still recorded.
    if (r > l && b > t && Brush.Style() != bsClear)
        backend_->FillRect(*this, QRectF(l, t, double(r) - l, double(b) - t));
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    Record("TextOut", {x, y}, text);
    backend_->Text(*this, QPoint(x, y), text);
    // The sum is taken in 64 bits and capped at INT_MAX, so text drawn near the largest x cannot
    // wrap the current point.
    penPos_ = QPoint(int(std::min<qint64>(qint64(x) + TextWidth(text), INT_MAX)), y);
}

void TCanvas::SetPixel(int x, int y, int color)
{
    Record("SetPixel", {x, y, color});
    backend_->Pixel(*this, QPoint(x, y), color);
}

int TCanvas::TextWidth(const QString& text) const
{
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString&) const
{
    return QFontMetrics(ToQFont(Font)).height();
}

QSize TCanvas::TextExtent(const QString& text) const
{
    return QSize(TextWidth(text), TextHeight(text));
}

void TCanvas::Draw(int x, int y, const QImage& image)
{
    Record("Draw", {x, y, image.width(), image.height()});
    backend_->Image(*this, QPoint(x, y), image);
}

int TCanvas::SetArcDirection(int direction)
{
    Record("SetArcDirection", {direction});
    // A rejected value is still recorded, but the direction stays as it was.
    if (direction != AD_COUNTERCLOCKWISE && direction != AD_CLOCKWISE) return 0;
    return std::exchange(arcDirection_, direction);
}

bool TCanvas::SetViewportOrgEx(int x, int y, QPoint* previous)
{
    Record("SetViewportOrgEx", {x, y});
    if (previous) *previous = viewportOrg_;
    viewportOrg_ = QPoint(x, y);
    return true;
}

bool TCanvas::BeginPath()
{
    Record("BeginPath", {});
    inPath_ = true;
    // Any ended path that was not yet stroked is dropped by a new BeginPath.
    pathReady_ = false;
    backend_->BeginPath(*this);
    return true;
}

bool TCanvas::EndPath()
{
    Record("EndPath", {});
    // EndPath without an open bracket fails and leaves an ended path as it is.
    if (!inPath_) return false;
    inPath_ = false;
    pathReady_ = true;
    return true;
}

bool TCanvas::StrokeAndFillPath()
{
    Record("StrokeAndFillPath", {});
    // A bracket left open is ended here rather than losing the figure.
    if (inPath_) {
        inPath_ = false;
        pathReady_ = true;
    }
    // No bracket since the last stroke means nothing to draw.
    if (!pathReady_) return false;
    // A path is drawn once; a second StrokeAndFillPath returns false.
    pathReady_ = false;
    backend_->StrokeAndFillPath(*this);
    return true;
}
