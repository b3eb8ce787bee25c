#include "controls/canvaspainter.h"

#include <QBrush>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>

QPen ToQPen(const TPen& pen)
{
    if (pen.Style == psClear) return QPen(Qt::NoPen);
    QPen result(ColorToQColor(pen.Color));
    const int width = std::max(1, pen.Width);
    result.setWidth(width);
    if (width > 1) {
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
        return result;
    }
    // Qt's flat one-pixel lines leave out whichever end lies further right or down, not the end
    // point as the original platform does; covering both ends keeps outlines drawn as line chains
    // (a frame through the corner pixels) closed in every direction.
    result.setCapStyle(Qt::SquareCap);
    result.setJoinStyle(Qt::MiterJoin);
    switch (pen.Style) {
    case psDash: result.setDashPattern({18, 6}); break;
    case psDot: result.setDashPattern({3, 3}); break;
    case psDashDot: result.setDashPattern({9, 6, 3, 6}); break;
    case psDashDotDot: result.setDashPattern({9, 3, 3, 3, 3, 3}); break;
    default: break;
    }
    return result;
}

QBrush ToQBrush(const TBrush& brush)
{
    if (brush.Style() == bsClear) return QBrush(Qt::NoBrush);
    return QBrush(ColorToQColor(brush.Color()));
}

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
    explicit operator bool() const { return painter_ != nullptr; }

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
    if (figureOpen_) path_.closeSubpath();
    figureOpen_ = false;
}

void TPainterBackend::StartFigure(QPoint from)
{
    // Lines continue the figure from its end; anything else starts a new one there.
    if (figureOpen_ && from == figureEnd_) return;
    CloseFigure();
    path_.moveTo(from);
    figureOpen_ = true;
}

void TPainterBackend::BeginPath(const TCanvas&)
{
    path_ = QPainterPath();
    path_.setFillRule(Qt::OddEvenFill);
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
        path_.lineTo(to);
        figureEnd_ = to;
        return;
    }
    Session p(*this, canvas);
    if (p) p->drawLine(from, to);
}

void TPainterBackend::Polyline(const TCanvas& canvas, std::span<const QPoint> points)
{
    if (points.empty()) return;
    if (canvas.InPath()) {
        CloseFigure();
        StartFigure(points[0]);
        for (std::size_t i = 1; i < points.size(); ++i) path_.lineTo(points[i]);
        figureEnd_ = points.back();
        return;
    }
    Session p(*this, canvas);
    if (p && points.size() >= 2) p->drawPolyline(points.data(), int(points.size()));
}

void TPainterBackend::Polygon(const TCanvas& canvas, std::span<const QPoint> points)
{
    if (points.size() < 2) return;
    if (canvas.InPath()) {
        CloseFigure();
        QPolygon polygon(int(points.size()));
        std::copy(points.begin(), points.end(), polygon.begin());
        path_.addPolygon(polygon);
        path_.closeSubpath();
        return;
    }
    Session p(*this, canvas);
    if (p) p->drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
}

// A one-pixel outline of a rectangle (x, y, w, h) covers the pixels x .. x + w, so the box loses
// one pixel to cover l .. r - 1; without a pen the fill covers l .. r - 2, as on the original
// platform.
void TPainterBackend::BoxShape(const TCanvas& canvas, const QRectF& box, bool ellipse)
{
    if (box.width() < 1 || box.height() < 1) return;
    const QRectF outline(box.left(), box.top(), box.width() - 1, box.height() - 1);
    if (canvas.InPath()) {
        CloseFigure();
        if (ellipse)
            path_.addEllipse(outline);
        else
            path_.addRect(outline);
        return;
    }
    Session p(*this, canvas);
    if (!p) return;
    if (ellipse)
        p->drawEllipse(outline);
    else
        p->drawRect(outline);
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
    if (canvas.InPath()) {
        if (leadIn) {
            StartFigure(from);
        } else {
            CloseFigure();
            path_.arcMoveTo(arc.Box, arc.StartAngle);
            figureOpen_ = true;
        }
        path_.arcTo(arc.Box, arc.StartAngle, arc.SweepAngle);
        figureEnd_ = arc.End;
        return;
    }
    QPainterPath stroke;
    if (leadIn)
        stroke.moveTo(from);
    else
        stroke.arcMoveTo(arc.Box, arc.StartAngle);
    stroke.arcTo(arc.Box, arc.StartAngle, arc.SweepAngle);
    Session p(*this, canvas);
    if (!p) return;
    p->setBrush(Qt::NoBrush);
    p->drawPath(stroke);
}

void TPainterBackend::StrokeAndFillPath(const TCanvas& canvas)
{
    CloseFigure();
    Session p(*this, canvas);
    if (p) p->drawPath(path_);
    path_ = QPainterPath();
}

void TPainterBackend::FillRect(const TCanvas& canvas, const QRectF& rect)
{
    Session p(*this, canvas);
    if (p) p->fillRect(rect, ColorToQColor(canvas.Brush.Color()));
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
