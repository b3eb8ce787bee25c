/*
 * Turns world lengths into pixel offsets at the current Scale and draws one view's dot grid and
 * rulers. GridLines works out, once per drawing, which multiples of a tenth of the visible range
 * fall inside the view's rectangle. DrawGrid and DrawRulers both read that one result, so dots,
 * ticks and labels line up. Every position is an offset from the world origin, because the
 * canvas's viewport origin has been moved there. Scale must already hold the view's pixels per
 * unit when GridLines runs.
 */
#include "planner/cdraw.h"

#include "app/myutils.h"
#include "controls/canvasutils.h"
#include "controls/tcanvas.h"

#include <QRect>

#include <cmath>
#include <limits>

namespace {

// Truncates toward zero, so 2.7 gives 2 and -2.7 gives -2. NaN, infinities and magnitudes at or
// beyond the int maximum give 0 rather than an undefined conversion.
int Truncated(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= double(std::numeric_limits<int>::max()))
        return 0;
    return int(value);
}

// A view holds a few dozen lines; more means a scale gone wrong, which must not loop for ever.
constexpr double kMostLines = 10000;

constexpr int kRulerColour = 0xFFEAEC; // red 236, green 234, blue 255

} // namespace

int cDraw::WorldToScreenX(double x) const { return Truncated(x * Scale); }
int cDraw::WorldToScreenY(double y) const { return Truncated(Negate(y) * Scale); }
int cDraw::WorldToScreenZ(double z) const { return Truncated(z * Scale); }

void cDraw::SetRulerFont(TCanvas* canvas)
{
    canvas->Font.Name = QStringLiteral("Arial");
    canvas->Font.Size = 7;
}

int cDraw::LabelHeight(TCanvas* canvas)
{
    SetRulerFont(canvas);
    // The strip is 1.3 times the height of a line of capitals in the ruler font, truncated: a text
    // height of 10 pixels gives 13.
    return int(canvas->TextHeight(QStringLiteral("WWW")) * 1.3);
}

int cDraw::V(int viewType, double value) const
{
    // View type 1 places its vertical axis by z, every other view by y. The z mapping has no sign
    // change, so larger z lies further down the screen.
    return viewType == 1 ? WorldToScreenZ(value) : WorldToScreenY(value);
}

cDraw::TGridLines cDraw::GridLines(int viewType, const QRect& rect, double range, int lh) const
{
    TGridLines lines;
    // Ten steps cover the visible range: range 50 gives a step of 5, and with Scale 4 one step
    // spans 20 pixels.
    const double step = range * 0.1;
    const double unit = Scale * step; // pixels of one grid step
    // A zero, negative or non-finite scale or range leaves the result empty, so no dots or ticks
    // are drawn.
    if (!std::isfinite(unit) || unit <= 0)
        return lines;
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();

    // n counts whole steps between the rect's top and the ruler line at bottom - lh. t counts
    // whole steps from the origin's row to the top edge in view 1, or to the ruler line otherwise,
    // so rows run from step -t to step n - t.
    double n = std::floor((bottom - lh - top) / unit);
    const double t = viewType == 1 ? std::floor((V(viewType, 0) - top) / unit)
                                    : std::floor((bottom - lh - V(viewType, 0)) / unit);
    // After flooring, the last row can still land above the top edge, so it is dropped.
    if (V(viewType, (n - t) * step) < top)
        n -= 1;
    // Columns are found the same way from the left edge: with left -100, right 300, the origin at
    // x 0 and 20 pixels per step, m is 20 and s is 5, giving columns at steps -5 to 15.
    const double m = std::floor((right - left) / unit);
    const double s = std::floor((WorldToScreenX(0) - left) / unit);
    // The first two tests amount to n < 0 or m < 0. Either of those, or more than kMostLines rows
    // or columns, returns the empty result.
    if (n - t < -t || m - s < -s || n + 1 > kMostLines || m + 1 > kMostLines)
        return lines;
    lines.Step = step;
    for (double k = -t; k <= n - t; k += 1)
        lines.Rows.push_back(k * step);
    for (double k = -s; k <= m - s; k += 1)
        lines.Columns.push_back(k * step);
    return lines;
}

void cDraw::DrawGrid(TCanvas* canvas, int viewType, const QRect& rect, const TGridLines& lines) const
{
    // Each grid crossing gets a dot, plus one half a step along its row and one half a step to its
    // left, each only where it stays inside the rect.
    const double half = lines.Step / 2;
    for (double q : lines.Rows) {
        const int y = V(viewType, q);
        const int yHalf = V(viewType, q + half);
        // Worked out once per row, as it depends only on the row.
        const bool halfRow = yHalf >= rect.top();
        for (double r : lines.Columns) {
            const int x = WorldToScreenX(r);
            // Columns outside the rect's width are skipped; the right bound here is one past
            // rect.right().
            if (x < rect.left() || x > rect.x() + rect.width())
                continue;
            canvas->SetPixel(x, y, clBlack);
            if (halfRow)
                canvas->SetPixel(x, yHalf, clBlack);
            const int xHalf = WorldToScreenX(r - half);
            if (xHalf >= rect.left()) {
                canvas->SetPixel(xHalf, y, clBlack);
                if (halfRow)
                    canvas->SetPixel(xHalf, yHalf, clBlack);
            }
        }
    }
}

void cDraw::DrawRulers(TCanvas* canvas, int viewType, const QRect& rect, double range, int lh,
                       const TGridLines& lines) const
{
    SetRulerFont(canvas);
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    const double step = range * 0.1;

    // The widest label must fit one step; the font shrinks down to size 1 at the least.
    const QString widest = FormatFloat(QStringLiteral("-0"), range);
    const double stepPixels = step * Scale;
    while (canvas->TextWidth(widest) > stepPixels && canvas->Font.Size > 0) {
        // int() of the size less 0.1 lowers it by one each pass: 7 becomes 6.
        canvas->Font.Size = int(canvas->Font.Size - 0.1);
        if (canvas->Font.Size < 2)
            break;
    }

    canvas->Pen = TPen{};
    canvas->Brush.SetColor(kRulerColour);
    // Fills the two ruler strips in the ruler colour, lh wide down the left side and lh high along
    // the bottom. A clear brush then lets the labels draw without a background.
    canvas->FillRect(left, top, left + lh, bottom);
    canvas->FillRect(left, bottom - lh, right, bottom);
    canvas->Brush.SetStyle(bsClear);

    // Whole-step ticks are a third, and half-step ticks a quarter, of the text height in the font
    // as shrunk above.
    const int tick = canvas->TextHeight(QStringLiteral("WW")) / 3;
    const int halfTick = canvas->TextHeight(QStringLiteral("WW")) / 4;
    auto label = [this](double value) {
        const QString text = FormatFloat(QStringLiteral("0.0"), value);
        // Only the zero label carries the unit, so each ruler shows the unit once.
        return value == 0 ? text + UnitLabel : text;
    };

    canvas->MoveTo(left + lh, top);
    canvas->LineTo(left + lh, bottom - lh);
    for (double v : lines.Rows) {
        const QString text = label(v);
        const int y = V(viewType, v);
        // Rotated by 90 in the left strip and shifted by half the text's width, so the label
        // centres on its row.
        TextOutRotated(text, canvas, left, y + canvas->TextWidth(text) / 2, 90);
        canvas->MoveTo(left + lh, y);
        canvas->LineTo(left + lh - tick, y);
        // Each row's half tick lies half a step below its value, between it and the row before.
        const int yHalf = V(viewType, v - lines.Step / 2);
        canvas->MoveTo(left + lh, yHalf);
        canvas->LineTo(left + lh - halfTick, yHalf);
    }

    canvas->MoveTo(left + lh, bottom - lh);
    canvas->LineTo(right, bottom - lh);
    for (double u : lines.Columns) {
        const QString text = label(u);
        const int x = WorldToScreenX(u);
        canvas->TextOut(x - canvas->TextWidth(text) / 2, bottom - lh + tick, text);
        canvas->MoveTo(x, bottom - lh);
        canvas->LineTo(x, bottom - lh + tick);
        // Columns at or below -range draw no half tick to their left.
        if (u > -range) {
            const int xHalf = WorldToScreenX(u - lines.Step / 2);
            canvas->MoveTo(xHalf, bottom - lh);
            canvas->LineTo(xHalf, bottom - lh + halfTick);
        }
    }
    // Restores the solid brush after the clear one used for the labels.
    canvas->Brush.SetStyle(bsSolid);
}
