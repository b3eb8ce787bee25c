#include "support/chart_lookup_fixture.h"
#include "support/image_probe.h"

#include "controls/kranimage.h"
#include "controls/tbitmap.h"
#include "controls/trecordingcanvas.h"
#include "planner/cdraw.h"

#include <QImage>
#include <QRadioButton>
#include <QRect>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <set>

namespace {

// The planner window without a placed crane: the views show background, grid and rulers only.
class PlannerViews : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        planer = std::make_unique<TFormPlaner>();
        planer->Planer->Busy = false;
        TRecordingCanvas probe;
        lh = cDraw::LabelHeight(&probe);
        ASSERT_GT(lh, 5);
    }
    void TearDown() override
    {
        planer.reset();
        MainWindowTest::TearDown();
    }

    // The texts written by the rulers: rotated (vertical ruler) or not.
    static QStringList Labels(const TRecordingCanvas& canvas, bool rotated)
    {
        QStringList labels;
        for (const TCanvasCall& call : canvas.Calls("TextOut"))
            if ((call.Font.Orientation == 900) == rotated)
                labels << call.Text;
        return labels;
    }

    std::unique_ptr<TFormPlaner> planer;
    int lh = 0;
};

TEST_F(PlannerViews, ThirtyMetresOnSixHundredPixelsGiveScaleTenAndDotsEveryOneAndAHalfMetres)
{
    const int width = 600 + lh;
    const int height = 300 + lh;
    QImage image = WhiteImage(width, height);
    {
        TCanvas canvas(&image);
        planer->Planer->DrawView(&canvas, 0, 0, 0, width, height);
        EXPECT_EQ(canvas.ViewportOrg(), QPoint(lh + 300, 300));
    }
    EXPECT_DOUBLE_EQ(planer->Planer->Draw->Scale, 10.0);
    // World origin at (lh + 300, 300): dots every 3 m = 30 px with half-step dots at 15 px.
    const int ox = lh + 300;
    const int oy = 300;
    ExpectPixels(image, {{ox + 30, oy - 30, clBlack},
                         {ox + 15, oy - 30, clBlack},
                         {ox + 15, oy - 15, clBlack},
                         {ox - 150, oy - 150, clBlack},
                         {ox + 285, oy - 285, clBlack},
                         {ox + 7, oy - 30, clWhite},
                         {ox + 30, oy - 22, clWhite},
                         {ox + 22, oy - 22, clWhite}});
    // The rulers: the left strip and the bottom strip in their pale blue, the strip lines black.
    const int pale = 0xFFEAEC;
    ExpectPixels(image, {{1, oy - 45, pale}, {ox + 100, height - 2, pale}, {lh, oy - 45, clBlack}, {ox + 100, oy, clBlack}});
}

TEST_F(PlannerViews, RulersLabelEveryStepAndOnlyTheZeroCarriesTheUnit)
{
    struct Case {
        bool imperial;
        double scale;
        QStringList horizontal; // labels right of the origin, in order
        QStringList vertical;   // labels from the ground up
    };
    const Case cases[] = {
        {false, 10.0, {"0.0m", "3.0", "6.0", "9.0"}, {"0.0m", "3.0", "6.0", "9.0"}},
        {true, 600 / (2 * 98.4252), {"0.0ft", "9.8", "19.7", "29.5"}, {"0.0ft", "9.8", "19.7", "29.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imperial ? "imperial" : "metric");
        if (c.imperial)
            main->rbImperial->click();
        ASSERT_EQ(main->GetUnitSetting(), c.imperial ? 1 : 0);
        TRecordingCanvas canvas;
        planer->Planer->DrawView(&canvas, 0, 0, 0, 600 + lh, 300 + lh);
        EXPECT_NEAR(planer->Planer->Draw->Scale, c.scale, 1e-9);
        const QStringList horizontal = Labels(canvas, false);
        const qsizetype zero = horizontal.indexOf(c.horizontal.first());
        ASSERT_GE(zero, 0) << horizontal.join(' ').toStdString();
        EXPECT_EQ(horizontal.mid(zero, 4), c.horizontal);
        EXPECT_EQ(horizontal.mid(zero - 2, 2), (QStringList{c.imperial ? "-19.7" : "-6.0", c.imperial ? "-9.8" : "-3.0"}));
        const QStringList vertical = Labels(canvas, true);
        EXPECT_EQ(vertical.mid(0, 4), c.vertical);
        // The unit is written only after the zero labels.
        const QString unit = c.imperial ? "ft" : "m";
        int withUnit = 0;
        for (const QString& label : horizontal + vertical)
            withUnit += label.endsWith(unit) ? 1 : 0;
        EXPECT_EQ(withUnit, 2);
    }
}

TEST_F(PlannerViews, LabelsSitOnTheirTicksAndReadUpwardsOnTheLeft)
{
    TRecordingCanvas canvas;
    planer->Planer->DrawView(&canvas, 0, 0, 0, 600 + lh, 300 + lh);
    // Shifted coordinates: the view runs from -(lh + 300) to 300, the ground line at 0.
    const int left = -(lh + 300);
    for (const TCanvasCall& call : canvas.Calls("TextOut")) {
        TCanvas measure(static_cast<QImage*>(nullptr));
        measure.Font = call.Font;
        measure.Font.Orientation = 0;
        const int half = measure.TextWidth(call.Text) / 2;
        if (call.Text == "6.0" && call.Font.Orientation == 900) {
            EXPECT_EQ(call.Args, (std::vector<int>{left, -60 + half}));
        }
        if (call.Text == "6.0" && call.Font.Orientation == 0) {
            EXPECT_EQ(call.Args[0], 60 - half);
        }
    }
}

TEST_F(PlannerViews, TheOriginOfEachViewType)
{
    const int width = 600 + lh;
    const int height = 400 + lh;
    planer->Planer->PanOffset = cVector3D(10, 20, 30);
    // One percent of the drawing area: 6 px across, 4 px down; the middle of the area at lh + 300.
    struct Case {
        int type;
        QPoint origin;
    };
    const Case cases[] = {
        {0, {lh + 300 + 60, 400 + 80}},
        {1, {lh + 300 + 60, 200 + 120}},
        {2, {lh + 300 + 180, 400 + 80}},
        {4, {lh + 300 + 60, 400 + 80}},
        {3, {0, 0}},
        {7, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TRecordingCanvas canvas;
        const QRect rect = planer->Planer->SetViewTransform(&canvas, c.type, 0, 0, width, height);
        EXPECT_EQ(canvas.ViewportOrg(), c.origin);
        EXPECT_EQ(rect, QRect(QPoint(-c.origin.x(), -c.origin.y()), QPoint(width - c.origin.x() - 1, height - c.origin.y() - 1)));
    }
    // A full drawing area's width of pan moves the origin by that width.
    planer->Planer->PanOffset = cVector3D(100, 0, 0);
    TRecordingCanvas canvas;
    planer->Planer->SetViewTransform(&canvas, 0, 0, 0, width, height);
    EXPECT_EQ(canvas.ViewportOrg().x(), lh + 300 + 600);
}

TEST_F(PlannerViews, TheRulerFontShrinksToFitAStepDownToSizeOne)
{
    struct Case {
        int drawingWidth;
        int size;
    };
    // 600 px: a step is 30 px, wide enough for "-30" at size 7. 20 px: a step is one pixel.
    for (const Case& c : {Case{600, 7}, Case{20, 1}}) {
        TRecordingCanvas canvas;
        planer->Planer->DrawView(&canvas, 0, 0, 0, c.drawingWidth + lh, 300 + lh);
        const auto texts = canvas.Calls("TextOut");
        ASSERT_FALSE(texts.empty());
        for (const TCanvasCall& call : texts)
            EXPECT_EQ(call.Font.Size, c.size) << c.drawingWidth;
    }
}

TEST_F(PlannerViews, AViewWithoutRoomDrawsNoGridAndDoesNotHang)
{
    // No drawing area left beside the ruler: no scale, so no grid lines, and no endless loop.
    for (const int width : {lh, lh - 5, 0}) {
        TRecordingCanvas canvas;
        planer->Planer->DrawView(&canvas, 0, 0, 0, width, 200);
        EXPECT_TRUE(canvas.Calls("SetPixel").empty()) << width;
    }
    // A range of nothing has no origin: the drawing ends there, and the redraw that called it.
    planer->VisibleRange = 0;
    TRecordingCanvas canvas;
    EXPECT_THROW(planer->Planer->DrawView(&canvas, 1, 0, 0, 400, 300), EDrawOverflow);
    EXPECT_TRUE(canvas.Calls("SetPixel").empty());
}

TEST_F(PlannerViews, TheArrowPointsAtTheCentreFromTheSideOfTheRotation)
{
    // The arrow's tip is its fourth point; it lies between the centre and the arrow's base.
    struct Case {
        double rotation;
        int tipSignX; // where the tip lies from the centre
        int tipSignY;
    };
    const Case cases[] = {{0, 0, 1}, {90, -1, 0}, {180, 0, -1}, {270, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        planer->Planer->Draw->Rotation = c.rotation;
        TRecordingCanvas canvas;
        planer->Planer->DrawViewArrow(&canvas, 300, 400, 0, 0);
        const auto polygons = canvas.Calls("Polygon");
        ASSERT_EQ(polygons.size(), 1u);
        EXPECT_EQ(polygons[0].Brush.Color(), 0x008000);
        EXPECT_EQ(polygons[0].Pen.Color, clBlack);
        const std::vector<int>& p = polygons[0].Args;
        ASSERT_EQ(p.size(), 16u);
        const QPoint tip(p[6], p[7]);
        const QPoint base(p[0], p[1]);
        // r = (150 - lh) / 2 from the centre; the tip is a fifth of r nearer.
        const int r = (150 - lh) / 2;
        auto sign = [](int v) { return v > 2 ? 1 : v < -2 ? -1 : 0; };
        EXPECT_EQ(sign(tip.x()), c.tipSignX);
        EXPECT_EQ(sign(tip.y()), c.tipSignY);
        EXPECT_NEAR(std::hypot(tip.x(), tip.y()), r * 0.8, 2.0);
        EXPECT_NEAR(std::hypot(base.x(), base.y()), r, 2.0);
        EXPECT_EQ(QPoint(p[0], p[1]), QPoint(p[14], p[15])); // closed
    }
}

TEST_F(PlannerViews, TheRedrawDrawsTheArrowInThePlanOnlyWithTheRotationPage)
{
    ASSERT_EQ(InsertNewKranRow(*main->Database), 1);
    planer->resize(1000, 700);
    planer->show();
    ASSERT_EQ(planer->Planer->Cranes->CraneId(), 1);
    const QImage& top = planer->KranView3DTop->Bitmap->Image();
    // The arrow sits below the plan's origin, which is in the middle of the drawing area.
    auto greenPixels = [&] { return PaintedCount(planer->KranView3DTop->Bitmap->Image(), 0x008000); };
    ASSERT_GT(top.width(), 100);
    EXPECT_GT(greenPixels(), 20);
    planer->pc3DHelpView->setCurrentIndex(0);
    planer->RedrawViews();
    EXPECT_EQ(greenPixels(), 0);
}

} // namespace
