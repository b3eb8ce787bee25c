#pragma once

#include "controls/tcolors.h"
#include "controls/truncpixel.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class QFont;
class QImage;
class QPainter;
class TCanvas;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle { bsSolid, bsClear };

constexpr int AD_COUNTERCLOCKWISE = 1;
constexpr int AD_CLOCKWISE = 2;

// Width 0 or 1 is a one-pixel pen; a wider pen has round caps and joins and is always drawn solid
// (dashes exist only for one-pixel pens, as on the original platform).
struct TPen {
    int Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    bool operator==(const TPen&) const = default;
};

// Setting a colour makes a clear brush solid again, so "brush colour X" always means a filled
// brush, as the drawing code expects.
class TBrush {
public:
    int Color() const { return color_; }
    void SetColor(int color)
    {
        color_ = color;
        if (style_ == bsClear) style_ = bsSolid;
    }
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style) { style_ = style; }
    bool operator==(const TBrush&) const = default;

private:
    int color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

// Size in points at 96 pixels per inch; Orientation in tenths of a degree, counter-clockwise on
// the screen, turning the text about its top-left corner.
struct TFont {
    QString Name = QStringLiteral("Tahoma");
    int Size = 8;
    int Color = clBlack;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Orientation = 0;
    bool operator==(const TFont&) const = default;
};

// One arc of the canvas worked out: the box of its ellipse's outline pixels, start and sweep in
// degrees (counter-clockwise positive, on the ellipse's own parameter), the outline pixels of the
// ellipse that it covers in drawing order, and its first and last pixel.
struct TArcGeometry {
    QRectF Box;
    double StartAngle = 0;
    double SweepAngle = 0;
    std::vector<QPoint> Pixels;
    QPoint Start;
    QPoint End;
};
// Arc of the box l, t, r, b (right and bottom exclusive, either way round) from the ray through
// (xs, ys) to the ray through (xe, ye), in the given arc direction; equal rays give a full ellipse.
TArcGeometry ComputeArc(int l, int t, int r, int b, int xs, int ys, int xe, int ye, int direction);

// What a canvas draws on. The canvas hands every call as given to Call (for recording) and then,
// worked out by the platform's rules, to the painting functions. Coordinates are logical: the
// backend adds the viewport origin.
class TCanvasBackend {
public:
    virtual ~TCanvasBackend() = default;
    virtual void Call(const TCanvas& canvas, const char* name, std::span<const int> args, const QString& text)
    {
        (void)canvas, (void)name, (void)args, (void)text;
    }
    // A call with a point list; only a recorder needs it, so painting pays nothing for it.
    virtual void CallPoints(const TCanvas& canvas, const char* name, std::span<const QPoint> points)
    {
        (void)canvas, (void)name, (void)points;
    }
    // Boxes here are normalised, with exclusive right and bottom (width = right - left).
    virtual void Line(const TCanvas&, QPoint, QPoint) {}
    virtual void Polyline(const TCanvas&, std::span<const QPoint>) {}
    virtual void Polygon(const TCanvas&, std::span<const QPoint>) {}
    virtual void Rectangle(const TCanvas&, const QRectF&) {}
    virtual void Ellipse(const TCanvas&, const QRectF&) {}
    // leadIn: a line from `from` to the arc's start first (ArcTo).
    virtual void Arc(const TCanvas&, const TArcGeometry&, bool leadIn, QPoint from) { (void)leadIn, (void)from; }
    virtual void FillRect(const TCanvas&, const QRectF&) {}
    virtual void Text(const TCanvas&, QPoint, const QString&) {}
    virtual void Pixel(const TCanvas&, QPoint, int color) { (void)color; }
    virtual void Image(const TCanvas&, QPoint, const QImage&) {}
    virtual void BeginPath(const TCanvas&) {}
    virtual void MoveTo(const TCanvas&, QPoint) {}
    virtual void StrokeAndFillPath(const TCanvas&) {}
    // Ends any painting in progress so that the target can be read or resized.
    virtual void Flush() {}
};

// The drawing canvas: GDI-like state (pen, brush, font, current point, viewport origin, arc
// direction, path bracket) and integer primitives with the platform's rules, over a backend.
class TCanvas {
public:
    // Paints on the image (not owned; it must outlive the canvas). Call Flush before reading it.
    explicit TCanvas(QImage* image);
    // Paints with an active painter of someone else (a delegate's), leaving its state as found.
    explicit TCanvas(QPainter* painter);
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    QPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y);
    bool MoveToEx(int x, int y, QPoint* previous = nullptr);
    // Draws from the current point to (x, y), leaving out the end pixel; (x, y) becomes current.
    void LineTo(int x, int y);
    void Polyline(std::span<const QPoint> points);
    void Polyline(std::initializer_list<QPoint> points) { Polyline(std::span<const QPoint>(points.begin(), points.size())); }
    // Filled with the brush (alternate filling) and outlined with the pen, closed automatically.
    void Polygon(std::span<const QPoint> points);
    void Polygon(std::initializer_list<QPoint> points) { Polygon(std::span<const QPoint>(points.begin(), points.size())); }
    // Corners in any order; right and bottom are exclusive.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // Bounding box plus radial start and end points, in the current arc direction.
    bool Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
    // A line from the current point to the arc's start, then the arc; the current point ends at
    // the arc's end.
    bool ArcTo(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
    // Fills with the brush only (nothing for a clear brush or an inverted rectangle).
    void FillRect(int l, int t, int r, int b);
    // Text by the top-left corner of its cell, in the font colour; a solid brush fills the text
    // box, a clear brush leaves the background. The current point moves to the text's end.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    QSize TextExtent(const QString& text) const;
    void Draw(int x, int y, const QImage& image);
    // One pixel in the colour, whatever the pen and brush.
    void SetPixel(int x, int y, int color);

    // Previous direction, or 0 (and nothing changes) for a value other than 1 or 2.
    int SetArcDirection(int direction);
    int GetArcDirection() const { return arcDirection_; }
    bool SetViewportOrgEx(int x, int y, QPoint* previous = nullptr);
    QPoint ViewportOrg() const { return viewportOrg_; }

    // Path bracket: MoveTo, LineTo, Polyline, Polygon, Rectangle, Ellipse, Arc and ArcTo between
    // BeginPath and EndPath build the path instead of drawing; StrokeAndFillPath closes its open
    // figures, fills it with the brush, outlines it with the pen and discards it.
    bool BeginPath();
    bool EndPath();
    bool StrokeAndFillPath();
    bool InPath() const { return inPath_; }

    void Flush();

protected:
    explicit TCanvas(std::unique_ptr<TCanvasBackend> backend);

private:
    void Record(const char* name, std::initializer_list<int> args, const QString& text = QString());
    void Record(const char* name, std::span<const QPoint> points);
    bool ArcCall(const char* name, bool leadIn, int l, int t, int r, int b, int xs, int ys, int xe, int ye);

    std::unique_ptr<TCanvasBackend> backend_;
    QPoint penPos_;
    QPoint viewportOrg_;
    int arcDirection_ = AD_COUNTERCLOCKWISE;
    bool inPath_ = false;
    bool pathReady_ = false;
};

// The Qt font of a canvas font: pixel size from the point size at 96 pixels per inch.
QFont ToQFont(const TFont& font);
