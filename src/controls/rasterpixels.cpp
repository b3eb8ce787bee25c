#include "controls/rasterpixels.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Beyond this width or height an ellipse is sampled rather than walked pixel by pixel.
constexpr int MaxRingSide = 1 << 14;
constexpr int RingSamples = 4096;

// Offsets from the centre are kept doubled, so that a centre between two pixels (an odd width or
// height) stays in whole numbers.
struct Offset {
    int u; // doubled x offset, rightwards
    int v; // doubled y offset, upwards
    bool operator==(const Offset&) const = default;
};

// The doubled offset nearest to `value` that lands on a pixel: even when the centre sits on a
// pixel (parity 0), odd when it sits between two.
int RoundToPixel(double value, int parity)
{
    return parity == 0 ? 2 * int(std::floor(value + 0.5)) : 2 * int(std::floor(value)) + 1;
}

bool Touching(const Offset& a, const Offset& b)
{
    return std::abs(a.u - b.u) <= 2 && std::abs(a.v - b.v) <= 2;
}

// The quarter from the east to the north. Each column gives the pixel nearest the curve in it and
// each row likewise; together they have no gaps where the curve runs steep or flat, and the
// pixels that only thicken a corner are dropped, so the ring stays one pixel thin.
std::vector<Offset> FirstQuarter(int w, int h)
{
    const int pw = w & 1, ph = h & 1;
    std::vector<Offset> points;
    for (int u = pw; u <= w; u += 2) {
        const double x = w == 0 ? 0 : double(u) / w;
        points.push_back({u, RoundToPixel(h / 2.0 * std::sqrt(std::max(0.0, 1 - x * x)), ph)});
    }
    for (int v = ph; v <= h; v += 2) {
        const double y = h == 0 ? 0 : double(v) / h;
        points.push_back({RoundToPixel(w / 2.0 * std::sqrt(std::max(0.0, 1 - y * y)), pw), v});
    }
    std::sort(points.begin(), points.end(), [](const Offset& a, const Offset& b) {
        return a.v != b.v ? a.v < b.v : a.u > b.u;
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    std::vector<Offset> thin;
    for (const Offset& p : points) {
        while (thin.size() >= 2 && Touching(thin[thin.size() - 2], p)) thin.pop_back();
        thin.push_back(p);
    }
    return thin;
}

std::vector<QPoint> SampledRing(int l, int t, std::int64_t w, std::int64_t h)
{
    const double a = double(w) / 2, b = double(h) / 2, cx = l + a, cy = t + b;
    std::vector<QPoint> ring;
    for (int k = 0; k < RingSamples; ++k) {
        const double rad = 2 * std::numbers::pi * k / RingSamples;
        const QPoint p(int(std::floor(cx + a * std::cos(rad) + 0.5)),
                       int(std::floor(cy - b * std::sin(rad) + 0.5)));
        if (ring.empty() || ring.back() != p) ring.push_back(p);
    }
    return ring;
}

} // namespace

std::vector<QPoint> EllipseRing(int l, int t, std::int64_t w, std::int64_t h)
{
    if (w < 0 || h < 0) return {};
    if (w > MaxRingSide || h > MaxRingSide) return SampledRing(l, t, w, h);
    const std::vector<Offset> q = FirstQuarter(int(w), int(h));
    // Doubled centre; the quarter is mirrored into the other three, so the ring is symmetric.
    const std::int64_t cx2 = 2 * std::int64_t(l) + w, cy2 = 2 * std::int64_t(t) + h;
    std::vector<QPoint> ring;
    ring.reserve(q.size() * 4);
    const auto add = [&](int u, int v) { ring.emplace_back(int((cx2 + u) / 2), int((cy2 - v) / 2)); };
    // A pixel on an axis belongs to both quarters that meet there; it is added once.
    const bool onVertical = q.back().u == 0, onHorizontal = q.front().v == 0;
    const std::size_t n = q.size();
    for (std::size_t i = 0; i < n; ++i) add(q[i].u, q[i].v); // east to north
    for (std::size_t i = onVertical ? 1 : 0; i < n; ++i) add(-q[n - 1 - i].u, q[n - 1 - i].v); // north to west
    for (std::size_t i = onHorizontal ? 1 : 0; i < n; ++i) add(-q[i].u, -q[i].v); // west to south
    for (std::size_t i = onVertical ? 1 : 0; i < (onHorizontal ? n - 1 : n); ++i)
        add(q[n - 1 - i].u, -q[n - 1 - i].v); // south to east
    if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
    return ring;
}

std::vector<QPoint> ArcOfRing(const std::vector<QPoint>& ring, int l, int t, std::int64_t w, std::int64_t h,
                              double startAngle, double sweepAngle)
{
    const double a = double(w) / 2, b = double(h) / 2, cx = l + a, cy = t + b;
    const double span = std::abs(sweepAngle);
    const double tolerance = 1e-9;
    // Each pixel's distance from the start along the sweep, in degrees.
    std::vector<std::pair<double, QPoint>> along;
    const auto consider = [&](const QPoint& p) {
        const double angle = std::atan2(a * (cy - p.y()), b * (p.x() - cx)) * 180 / std::numbers::pi;
        double d = std::fmod((sweepAngle >= 0 ? angle - startAngle : startAngle - angle) + 720, 360);
        if (d > 360 - tolerance) d = 0;
        if (d <= span + tolerance) along.emplace_back(d, p);
    };
    // The ring runs counter-clockwise; a clockwise arc takes it backwards.
    if (sweepAngle >= 0)
        for (const QPoint& p : ring) consider(p);
    else
        for (auto it = ring.rbegin(); it != ring.rend(); ++it) consider(*it);
    std::stable_sort(along.begin(), along.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<QPoint> arc;
    arc.reserve(along.size());
    for (const auto& [d, p] : along) arc.push_back(p);
    return arc;
}
