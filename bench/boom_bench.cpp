// A crawler crane with every superstructure part, a luffing jib on a lattice boom with its rigging,
// suspended counterweight and superlift mast, and a load hanging from the jib, drawn through the
// real canvas in the editor's three views and in a planner-sized elevation; each draw builds the
// boom's lines anew. Beside it the floor: the same four pictures' primitives, recorded once,
// painted straight with QPainter into images of the same sizes.
#include "boom/ckranboom.h"
#include "boom/ckranload.h"
#include "carrier/ckransuperstructure.h"
#include "carrier/ckranwheelchain.h"
#include "controls/tbitmap.h"
#include "controls/tcolors.h"
#include "controls/trecordingcanvas.h"
#include "crane/ckran.h"
#include "crane/unit_crane.h"
#include "lattice_crane.h"
#include "replay.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

// The line model's colours and the hook's.
constexpr int kPurple = 0x800080;
constexpr int kTeal = 0x808000;

enum TViewKind { vkFront, vkSide, vkTop, vkPlanner };

struct TView {
    TViewKind Kind;
    int Width, Height;
    double Scale, X, Y;
    int Highlight;
    double Angle;
};

std::unique_ptr<cKran> NewCrane()
{
    auto crane = std::make_unique<cKran>();
    crane->Id = 1;
    crane->Abmessungen = QString::fromLatin1(kLatticeCrawler);
    crane->Farben = QStringLiteral("3381759;4227327");
    crane->getFromDBFieldsVars();
    crane->Superstructure->SelectedWeight = 20;
    cKranBoom& boom = *crane->Boom;
    boom.BoomType = 40;
    boom.LuffingJibStyle = 1;
    boom.MainBoomLength = QStringLiteral("42");
    boom.ExtensionLength = QStringLiteral("3");
    boom.MainBoomAngle = QStringLiteral("80");
    boom.JibLength = QStringLiteral("36");
    boom.JibAngle = QStringLiteral("50");
    boom.JibAngleOffset = QStringLiteral("0");
    boom.AngledAfter = 0;
    boom.BoomAddition = QStringLiteral("1");
    boom.OperatingMode = QStringLiteral("SL");
    boom.SelectedSuspendCounterweight = 100;
    crane->Load->HookHeight = QStringLiteral("20");
    return crane;
}

// The editor's three views at their fixed sizes, placed as the editor places this crawler, and a
// planner's elevation that holds the whole crane.
std::vector<TView> Views(const cKran& crane)
{
    const cKranWheelChain& chain = *crane.WheelChain;
    const TPreviewGeometry g = ComputePreviewGeometry(263, 181, 205, 60, 3, QString::number(chain.ChainLength),
                                                      QString::number(chain.ChainAxle));
    return {{vkFront, 263, 181, double(g.Scale), double(g.FrontX), double(g.FrontY), 10, 0.0},
            {vkSide, 205, 181, double(g.Scale), double(g.SideX), double(g.SideY), 10, 90.0},
            {vkTop, 263, 181, double(g.Scale), double(g.TopX), double(g.TopY), 10, 0.0},
            {vkPlanner, 1000, 700, 8.0, 400.0, 650.0, -1, 30.0}};
}

void Draw(cKran& crane, TCanvas* canvas, const TView& view)
{
    canvas->Brush.SetColor(clWhite);
    canvas->Pen.Color = clWhite;
    canvas->Rectangle(0, 0, view.Width, view.Height);
    canvas->Pen.Color = clBlack;
    if (view.Kind == vkTop)
        crane.DrawTop(canvas, view.Scale, view.X, view.Y, view.Highlight, view.Angle);
    else
        crane.DrawSide(canvas, view.Scale, view.X, view.Y, view.Highlight, view.Angle);
}

std::vector<std::vector<TCanvasCall>> Record(cKran& crane, const std::vector<TView>& views)
{
    std::vector<std::vector<TCanvasCall>> recorded;
    for (const TView& view : views) {
        TRecordingCanvas canvas;
        Draw(crane, &canvas, view);
        recorded.push_back(canvas.Calls());
    }
    return recorded;
}

bool HasLine(const std::vector<TCanvasCall>& calls, int colour)
{
    return std::any_of(calls.begin(), calls.end(),
                       [&](const TCanvasCall& c) { return c.Name == "LineTo" && c.Pen.Color == colour; });
}

// The hook: its black arc and its black block.
bool HasHook(const std::vector<TCanvasCall>& calls)
{
    const auto black = [](const TCanvasCall& c) { return c.Pen.Color == clBlack && c.Brush.Color() == clBlack; };
    return std::any_of(calls.begin(), calls.end(), [&](const TCanvasCall& c) { return c.Name == "Arc" && black(c); })
           && std::any_of(calls.begin(), calls.end(),
                          [&](const TCanvasCall& c) { return c.Name == "Polygon" && black(c) && c.Args.size() == 8; });
}

// Empty when every view holds the boom's purple, teal and grey lines and every elevation its rope
// and hook; else what is missing, so that the numbers are not taken of a crane without its boom.
const char* MissingPart(const std::vector<TView>& views, const std::vector<std::vector<TCanvasCall>>& recorded)
{
    for (std::size_t i = 0; i < views.size(); ++i) {
        const std::vector<TCanvasCall>& calls = recorded[i];
        if (!HasLine(calls, kPurple) || !HasLine(calls, kTeal) || !HasLine(calls, clGray))
            return "a view without the boom's lines";
        if (views[i].Kind != vkTop && !HasHook(calls))
            return "an elevation without the hook";
    }
    return nullptr;
}

std::size_t Primitives(const std::vector<std::vector<TCanvasCall>>& recorded)
{
    std::size_t count = 0;
    for (const auto& calls : recorded)
        count += calls.size();
    return count;
}

// The crane, its views and their recorded primitives; false, with the benchmark skipped, when a
// picture lacks its boom.
struct TScene {
    std::unique_ptr<cKran> Crane = NewCrane();
    std::vector<TView> Views = ::Views(*Crane);
    std::vector<std::vector<TCanvasCall>> Recorded = Record(*Crane, Views);

    bool Ready(benchmark::State& state) const
    {
        if (const char* missing = MissingPart(Views, Recorded)) {
            state.SkipWithError(missing);
            return false;
        }
        state.counters["primitives"] = double(Primitives(Recorded));
        return true;
    }
};

void BM_BoomDrawing(benchmark::State& state)
{
    TScene scene;
    if (!scene.Ready(state))
        return;
    std::array<TBitmap, 4> bitmaps;
    for (std::size_t i = 0; i < scene.Views.size(); ++i)
        bitmaps[i].SetSize(scene.Views[i].Width, scene.Views[i].Height);
    for (auto _ : state) {
        for (std::size_t i = 0; i < scene.Views.size(); ++i)
            Draw(*scene.Crane, bitmaps[i].Canvas(), scene.Views[i]);
        // Reading the pictures ends their painters, as showing them would.
        for (TBitmap& bitmap : bitmaps)
            benchmark::DoNotOptimize(bitmap.Image().constBits());
    }
}
BENCHMARK(BM_BoomDrawing)->Unit(benchmark::kMicrosecond);

void BM_BoomDrawingFloor(benchmark::State& state)
{
    TScene scene;
    if (!scene.Ready(state))
        return;
    std::vector<QImage> images;
    for (const TView& view : scene.Views)
        images.emplace_back(view.Width, view.Height, QImage::Format_RGB32);
    for (auto _ : state) {
        for (std::size_t i = 0; i < scene.Views.size(); ++i)
            Replay(scene.Recorded[i], images[i]);
        benchmark::DoNotOptimize(images[0].constBits());
    }
}
BENCHMARK(BM_BoomDrawingFloor)->Unit(benchmark::kMicrosecond);

} // namespace
