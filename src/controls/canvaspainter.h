#pragma once

#include "controls/tcanvas.h"

#include <QTransform>

#include <memory>
#include <vector>

class QPen;
class QBrush;

// The painting backend of TCanvas: QPainter with antialiasing off, on an image of its own
// painter (opened on first use, ended by Flush) or on someone else's active painter.
class TPainterBackend : public TCanvasBackend {
public:
    explicit TPainterBackend(QImage* image);
    explicit TPainterBackend(QPainter* painter);
    ~TPainterBackend() override;

    void Line(const TCanvas& canvas, QPoint from, QPoint to) override;
    void Polyline(const TCanvas& canvas, std::span<const QPoint> points) override;
    void Polygon(const TCanvas& canvas, std::span<const QPoint> points) override;
    void Rectangle(const TCanvas& canvas, const QRectF& box) override;
    void Ellipse(const TCanvas& canvas, const QRectF& box) override;
    void Arc(const TCanvas& canvas, const TArcGeometry& arc, bool leadIn, QPoint from) override;
    void FillRect(const TCanvas& canvas, const QRectF& rect) override;
    void Text(const TCanvas& canvas, QPoint at, const QString& text) override;
    void Pixel(const TCanvas& canvas, QPoint at, int color) override;
    void Image(const TCanvas& canvas, QPoint at, const QImage& image) override;
    void BeginPath(const TCanvas& canvas) override;
    void MoveTo(const TCanvas& canvas, QPoint to) override;
    void StrokeAndFillPath(const TCanvas& canvas) override;
    void Flush() override;

private:
    class Session;
    void BoxShape(const TCanvas& canvas, const QRectF& box, bool ellipse);
    void CloseFigure();
    void StartFigure(QPoint from);

    QImage* image_ = nullptr;
    std::unique_ptr<QPainter> own_;
    QPainter* external_ = nullptr;
    QTransform base_;
    // The path as figures of integer points; every figure is closed when the path is drawn, and
    // an arc in it is the chain of its pixels.
    std::vector<std::vector<QPoint>> figures_;
    bool figureOpen_ = false;
};

QPen ToQPen(const TPen& pen);
QBrush ToQBrush(const TBrush& brush);
