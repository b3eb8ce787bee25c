#include "controls/canvaspainter.h"

#include "controls/rasterpixels.h"

#include <QBrush>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <functional>
#include <map>
#include <cstdint>
#include <cstdlib>
#include <span>

QPen ToQPen(const TPen& pen)
{
    if (pen.Style == psClear) return QPen(Qt::NoPen);
    // Only pens wider than one pixel are stroked by Qt: round ends and joins, always solid.
    QPen result(ColorToQColor(pen.Color));
    result.setWidth(std::max(1, pen.Width));
    result.setCapStyle(Qt::RoundCap);
    result.setJoinStyle(Qt::RoundJoin);
    return result;
}

QBrush ToQBrush(const TBrush& brush)
{
    if (brush.Style() == bsClear) return QBrush(Qt::NoBrush);
    return QBrush(ColorToQColor(brush.Color()));
}

namespace {

bool IsOnePixel(const TPen& pen)
{
    return pen.Width <= 1;
}

// Pixels on and off, counted in steps along the line, as the platform's styled pens count them.
std::span<const int> DashPattern(TPenStyle style)
{
    static constexpr int dash[] = {18, 6};
    static constexpr int dot[] = {3, 3};
    static constexpr int dashDot[] = {9, 6, 3, 6};
    static constexpr int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    default: return {};
    }
}

// Pixels of one colour gathered into horizontal runs, painted in one call.
class PixelRuns {
public:
    void Add(int x, int y)
    {
        if (!runs_.empty() && runs_.back().top() == y && runs_.back().height() == 1) {
            QRect& last = runs_.back();
            if (x >= last.left() - 1 && x <= last.right() + 1) {
                last.setLeft(std::min(last.left(), x));
                last.setRight(std::max(last.right(), x));
                return;
            }
        }
        runs_.emplace_back(x, y, 1, 1);
    }
    void AddRect(const QRect& rect)
    {
        if (!rect.isEmpty()) runs_.push_back(rect);
    }
    void Paint(QPainter* painter, const QColor& color) const
    {
        if (runs_.empty()) return;
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRects(runs_.data(), int(runs_.size()));
    }

private:
    std::vector<QRect> runs_;
};

// The one-pixel outline through the points. Each segment paints its start pixel and leaves out
// its end pixel, so a chain closes without overshooting a vertex; `closed` adds the segment back
// to the first point, `keepLast` paints the last point as well (an arc ends on its pixel). A dash
// pattern runs on from segment to segment.
void ThinChain(QPainter* painter, const QRect& visible, const TPen& pen, std::span<const QPoint> points,
               bool closed, bool keepLast)
{
    if (pen.Style == psClear || points.empty()) return;
    const std::span<const int> pattern = DashPattern(pen.Style);
    int period = 0;
    for (int length : pattern) period += length;
    const auto on = [&](std::int64_t step) {
        if (period == 0) return true;
        int k = int(step % period);
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (k < pattern[i]) return i % 2 == 0;
            k -= pattern[i];
        }
        return true;
    };
    PixelRuns runs;
    std::int64_t phase = 0;
    const auto segment = [&](QPoint a, QPoint b) {
        // A solid level or upright segment is one block of pixels: a frame or a box outline need
        // not be walked pixel by pixel.
        if (period == 0 && a != b && (a.x() == b.x() || a.y() == b.y())) {
            const QPoint last = a.x() == b.x() ? QPoint(a.x(), b.y() + (b.y() > a.y() ? -1 : 1))
                                               : QPoint(b.x() + (b.x() > a.x() ? -1 : 1), a.y());
            runs.AddRect(QRect(QPoint(std::min(a.x(), last.x()), std::min(a.y(), last.y())),
                               QPoint(std::max(a.x(), last.x()), std::max(a.y(), last.y())))
                             .intersected(visible));
        } else {
            ForEachLinePixel(a, b, visible, [&](int x, int y, std::int64_t step) {
                if (on(phase + step)) runs.Add(x, y);
            });
        }
        phase += std::max(std::abs(std::int64_t(b.x()) - a.x()), std::abs(std::int64_t(b.y()) - a.y()));
    };
    for (std::size_t i = 1; i < points.size(); ++i) segment(points[i - 1], points[i]);
    if (closed)
        segment(points.back(), points.front());
    else if (keepLast && visible.contains(points.back()) && on(phase))
        runs.Add(points.back().x(), points.back().y());
    runs.Paint(painter, ColorToQColor(pen.Color));
}

// The outline with the canvas pen: one pixel wide by the platform's rules, wider by Qt.
void Outline(QPainter* painter, const QRect& visible, const TPen& pen, std::span<const QPoint> points,
             bool closed, bool keepLast)
{
    if (IsOnePixel(pen)) {
        ThinChain(painter, visible, pen, points, closed, keepLast);
        return;
    }
    if (pen.Style == psClear || points.size() < 2) return;
    painter->setPen(ToQPen(pen));
    painter->setBrush(Qt::NoBrush);
    if (closed)
        painter->drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
    else
        painter->drawPolyline(points.data(), int(points.size()));
}

// Alternate filling of the figures with the brush, inside their outline pixels: a pixel is filled
// when its centre lies inside, so the fill stops short of the right and bottom outline.
void Fill(QPainter* painter, const TBrush& brush, const std::vector<std::vector<QPoint>>& figures)
{
    if (brush.Style() == bsClear) return;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const std::vector<QPoint>& figure : figures) {
        if (figure.size() < 3) continue;
        QPolygon polygon(int(figure.size()));
        std::copy(figure.begin(), figure.end(), polygon.begin());
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    if (path.isEmpty()) return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(ToQBrush(brush));
    painter->drawPath(path);
}

// Ellipses up to this side, with the box not near the end of the pixel range, are painted from
// runs worked out once per size; others through their ring each time.
constexpr std::int64_t kRunsCachedSide = 1024;
constexpr int kRunsCachedReach = 1 << 28;

// The runs of the pixels set in a mask.
std::vector<QRect> MaskRuns(const QImage& mask)
{
    std::vector<QRect> runs;
    for (int y = 0; y < mask.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width();) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.width() && qAlpha(row[x]) != 0) ++x;
            runs.emplace_back(start, y, x - start, 1);
        }
    }
    return runs;
}

// What the polygon filler fills and what a solid one-pixel outline paints of an ellipse of one
// size, as runs from the box's corner. Both are whole-number work that moves with whole-pixel
// shifts, and wheels, rims and pads are a few sizes of ellipse drawn again on every keystroke.
struct EllipseRuns {
    std::vector<QRect> fill;
    std::vector<QRect> ring;
};

const EllipseRuns& EllipseRunsOf(int w, int h)
{
    static std::map<std::pair<int, int>, EllipseRuns> cache;
    const auto key = std::make_pair(w, h);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    if (cache.size() >= 256) cache.clear();
    const std::vector<QPoint> ring = EllipseRing(0, 0, w, h);
    const auto runsOf = [&](const std::function<void(QPainter*)>& paint) {
        QImage mask(w + 1, h + 1, QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            QPainter painter(&mask);
            painter.setRenderHint(QPainter::Antialiasing, false);
            paint(&painter);
        }
        return MaskRuns(mask);
    };
    TBrush black;
    black.SetColor(0);
    EllipseRuns runs;
    runs.fill = runsOf([&](QPainter* painter) { Fill(painter, black, {ring}); });
    runs.ring = runsOf([&](QPainter* painter) { ThinChain(painter, QRect(0, 0, w + 1, h + 1), TPen{}, ring, true, false); });
    return cache.emplace(key, std::move(runs)).first->second;
}

void PaintRuns(QPainter* painter, std::vector<QRect> runs, int l, int t, const QBrush& brush)
{
    for (QRect& run : runs) run.translate(l, t);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRects(runs.data(), int(runs.size()));
}

} // namespace

// One painting call: the painter with the canvas's origin and no antialiasing; someone else's
// painter gets its state back afterwards.
class TPainterBackend::Session {
public:
    Session(TPainterBackend& owner, const TCanvas& canvas) : owner_(owner)
    {
        if (owner.external_) {
            if (!owner.external_->isActive()) return;
            painter_ = owner.external_;
            painter_->save();
        } else if (owner.image_ && !owner.image_->isNull()) {
            if (!owner.own_) {
                owner.own_ = std::make_unique<QPainter>(owner.image_);
            }
            painter_ = owner.own_.get();
        }
        if (!painter_ || !painter_->isActive()) {
            painter_ = nullptr;
            return;
        }
        QTransform t = owner.base_;
        t.translate(canvas.ViewportOrg().x(), canvas.ViewportOrg().y());
        painter_->setTransform(t);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setPen(ToQPen(canvas.Pen));
        painter_->setBrush(ToQBrush(canvas.Brush));
    }
    ~Session()
    {
        if (painter_ && owner_.external_) painter_->restore();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    QPainter* operator->() const { return painter_; }
    QPainter* get() const { return painter_; }
    explicit operator bool() const { return painter_ != nullptr; }

    // The target's pixels in the canvas's coordinates, a pixel more all round: the pixel work of a
    // shape never goes beyond them, however far the shape reaches.
    QRect Visible() const
    {
        const QPaintDevice* device = painter_->device();
        bool invertible = false;
        const QTransform toCanvas = painter_->transform().inverted(&invertible);
        if (!device || !invertible) return QRect();
        const QRectF target(0, 0, device->width(), device->height());
        return toCanvas.mapRect(target).toAlignedRect().adjusted(-1, -1, 1, 1);
    }

private:
    TPainterBackend& owner_;
    QPainter* painter_ = nullptr;
};

TPainterBackend::TPainterBackend(QImage* image) : image_(image) {}

TPainterBackend::TPainterBackend(QPainter* painter) : external_(painter)
{
    if (painter) base_ = painter->transform();
}

TPainterBackend::~TPainterBackend()
{
    Flush();
}

void TPainterBackend::Flush()
{
    if (own_) {
        own_->end();
        own_.reset();
    }
}

void TPainterBackend::CloseFigure()
{
    figureOpen_ = false;
}

void TPainterBackend::StartFigure(QPoint from)
{
    // Lines continue the figure from its end; anything else starts a new one there.
    if (figureOpen_ && !figures_.empty() && !figures_.back().empty() && figures_.back().back() == from) return;
    figures_.push_back({from});
    figureOpen_ = true;
}

void TPainterBackend::BeginPath(const TCanvas&)
{
    figures_.clear();
    figureOpen_ = false;
}

void TPainterBackend::MoveTo(const TCanvas& canvas, QPoint)
{
    if (canvas.InPath()) CloseFigure();
}

void TPainterBackend::Line(const TCanvas& canvas, QPoint from, QPoint to)
{
    if (canvas.InPath()) {
        StartFigure(from);
        figures_.back().push_back(to);
        return;
    }
    Session p(*this, canvas);
    if (!p) return;
    const QPoint points[] = {from, to};
    Outline(p.get(), p.Visible(), canvas.Pen, points, false, false);
}

void TPainterBackend::Polyline(const TCanvas& canvas, std::span<const QPoint> points)
{
    if (points.empty()) return;
    if (canvas.InPath()) {
        CloseFigure();
        StartFigure(points[0]);
        figures_.back().insert(figures_.back().end(), points.begin() + 1, points.end());
        return;
    }
    Session p(*this, canvas);
    if (p) Outline(p.get(), p.Visible(), canvas.Pen, points, false, false);
}

void TPainterBackend::Polygon(const TCanvas& canvas, std::span<const QPoint> points)
{
    if (points.size() < 2) return;
    std::vector<std::vector<QPoint>> figure{std::vector<QPoint>(points.begin(), points.end())};
    if (canvas.InPath()) {
        CloseFigure();
        figures_.push_back(std::move(figure.front()));
        return;
    }
    Session p(*this, canvas);
    if (!p) return;
    Fill(p.get(), canvas.Brush, figure);
    Outline(p.get(), p.Visible(), canvas.Pen, points, true, false);
}

// The outline runs through the pixels l .. r - 1 and t .. b - 1 of the box; the fill stops one
// pixel short of it on the right and bottom, so without a pen it covers l .. r - 2, as on the
// original platform.
void TPainterBackend::BoxShape(const TCanvas& canvas, const QRectF& box, bool ellipse)
{
    if (box.width() < 1 || box.height() < 1) return;
    const int l = int(box.left()), t = int(box.top());
    const auto w = std::int64_t(box.width()) - 1, h = std::int64_t(box.height()) - 1;
    const bool solidThin = IsOnePixel(canvas.Pen) && canvas.Pen.Style == psSolid;
    const bool cachedRuns = ellipse && w <= kRunsCachedSide && h <= kRunsCachedSide &&
                            std::abs(l) < kRunsCachedReach && std::abs(t) < kRunsCachedReach;
    // An ellipse painted wholly from its runs needs no ring of its own.
    const bool fromRuns = cachedRuns && (solidThin || canvas.Pen.Style == psClear) && !canvas.InPath();
    std::vector<QPoint> outline;
    if (ellipse) {
        if (!fromRuns) outline = EllipseRing(l, t, w, h);
    } else {
        const int r = int(l + w), b = int(t + h);
        outline = {QPoint(l, t), QPoint(r, t), QPoint(r, b), QPoint(l, b)};
    }
    if (canvas.InPath()) {
        CloseFigure();
        figures_.push_back(std::move(outline));
        return;
    }
    Session p(*this, canvas);
    if (!p) return;
    if (!ellipse) {
        // The filler covers the pixels inside the outline: one block.
        if (canvas.Brush.Style() != bsClear && w > 0 && h > 0)
            p->fillRect(QRect(l, t, int(w), int(h)), ToQBrush(canvas.Brush));
    } else if (cachedRuns) {
        const EllipseRuns& runs = EllipseRunsOf(int(w), int(h));
        if (canvas.Brush.Style() != bsClear) PaintRuns(p.get(), runs.fill, l, t, ToQBrush(canvas.Brush));
        if (fromRuns) {
            if (solidThin) PaintRuns(p.get(), runs.ring, l, t, QBrush(ColorToQColor(canvas.Pen.Color)));
            return;
        }
    } else {
        Fill(p.get(), canvas.Brush, {outline});
    }
    Outline(p.get(), p.Visible(), canvas.Pen, outline, true, false);
}

void TPainterBackend::Rectangle(const TCanvas& canvas, const QRectF& box)
{
    BoxShape(canvas, box, false);
}

void TPainterBackend::Ellipse(const TCanvas& canvas, const QRectF& box)
{
    BoxShape(canvas, box, true);
}

void TPainterBackend::Arc(const TCanvas& canvas, const TArcGeometry& arc, bool leadIn, QPoint from)
{
    // The arc is the chain of its pixels on the ellipse; ArcTo first runs a line to its start.
    std::vector<QPoint> chain;
    if (leadIn) chain.push_back(from);
    chain.insert(chain.end(), arc.Pixels.begin(), arc.Pixels.end());
    if (arc.Pixels.empty()) chain.push_back(leadIn ? arc.Start : arc.End);
    if (canvas.InPath()) {
        if (leadIn) {
            StartFigure(from);
        } else {
            CloseFigure();
            figures_.emplace_back();
            figureOpen_ = true;
        }
        std::vector<QPoint>& figure = figures_.back();
        for (const QPoint& point : chain)
            if (figure.empty() || figure.back() != point) figure.push_back(point);
        return;
    }
    Session p(*this, canvas);
    if (p) Outline(p.get(), p.Visible(), canvas.Pen, chain, false, !arc.Pixels.empty());
}

void TPainterBackend::StrokeAndFillPath(const TCanvas& canvas)
{
    CloseFigure();
    Session p(*this, canvas);
    if (p) {
        Fill(p.get(), canvas.Brush, figures_);
        const QRect visible = p.Visible();
        for (const std::vector<QPoint>& figure : figures_)
            Outline(p.get(), visible, canvas.Pen, figure, true, false);
    }
    figures_.clear();
}

void TPainterBackend::FillRect(const TCanvas& canvas, const QRectF& rect)
{
    Session p(*this, canvas);
    if (p) p->fillRect(rect, ColorToQColor(canvas.Brush.Color()));
}

void TPainterBackend::Pixel(const TCanvas& canvas, QPoint at, int color)
{
    Session p(*this, canvas);
    if (p) p->fillRect(QRect(at, QSize(1, 1)), ColorToQColor(color));
}

void TPainterBackend::Text(const TCanvas& canvas, QPoint at, const QString& text)
{
    Session p(*this, canvas);
    if (!p) return;
    const QFont font = ToQFont(canvas.Font);
    const QFontMetrics metrics(font);
    p->translate(at);
    if (canvas.Font.Orientation != 0) p->rotate(-canvas.Font.Orientation / 10.0);
    if (canvas.Brush.Style() != bsClear)
        p->fillRect(QRect(0, 0, metrics.horizontalAdvance(text), metrics.height()),
                    ColorToQColor(canvas.Brush.Color()));
    p->setFont(font);
    p->setPen(ColorToQColor(canvas.Font.Color));
    p->drawText(0, metrics.ascent(), text);
}

void TPainterBackend::Image(const TCanvas& canvas, QPoint at, const QImage& image)
{
    Session p(*this, canvas);
    if (p) p->drawImage(at, image);
}
