/*
 * Tests that SetGridCellColors picks the brush, pen and font colours from the selection state and
 * item count, on a recording canvas and on a real painter. They also test that TextOutRotated
 * turns the font orientation, in tenths of a degree, for one call only and then leaves it at zero.
 * A NaN angle throws EDrawOverflow, and a quarter turn places the text box upwards from the
 * anchor.
 */
#include "controls/canvasutils.h"
#include "controls/tcanvas.h"
#include "controls/trecordingcanvas.h"

#include "support/image_probe.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

// One expected outcome: the state and item count passed in, the brush colour, and the one colour
// expected on both pen and font.
struct GridColorCase {
    bool selected;
    int itemCount;
    int brush;
    int penAndFont;
};

class GridCellColors : public ::testing::TestWithParam<GridColorCase> {};

TEST_P(GridCellColors, ByStateAndItemCount)
{
    const GridColorCase c = GetParam();
    TRecordingCanvas canvas;
    // Starting from a clear brush shows that the call sets the style to solid itself.
    canvas.Brush.SetStyle(bsClear);
    SetGridCellColors(&canvas, c.selected, c.itemCount);
    EXPECT_EQ(canvas.Brush.Color(), c.brush);
    EXPECT_EQ(canvas.Brush.Style(), bsSolid);
    EXPECT_EQ(canvas.Pen.Color, c.penAndFont);
    EXPECT_EQ(canvas.Font.Color, c.penAndFont);
}

// Selected cells give 0x00FFFF with 2 or 8 items and 0xC0C0C0 with 1 or 0; unselected cells give
// 0x99FFFF with 2 items and clWindow with 1.
INSTANTIATE_TEST_SUITE_P(Canvas, GridCellColors,
                         ::testing::Values(GridColorCase{true, 2, 0x00FFFF, clBlack},
                                           GridColorCase{true, 8, 0x00FFFF, clBlack},
                                           GridColorCase{true, 1, 0xC0C0C0, clBlack},
                                           GridColorCase{true, 0, 0xC0C0C0, clBlack},
                                           GridColorCase{false, 2, 0x99FFFF, clWindowText},
                                           GridColorCase{false, 1, clWindow, clWindowText}));

TEST(GridCellColors, PaintsOnADelegatesPainterInTheRightColours)
{
    QImage image = WhiteImage(50, 20);
    QPainter painter(&image);
    {
        // The canvas is destroyed at the end of this block, before painter.end() runs.
        TCanvas canvas(&painter);
        SetGridCellColors(&canvas, false, 3);
        canvas.FillRect(0, 0, 50, 20);
    }
    painter.end();
    EXPECT_EQ(image.pixelColor(25, 10), QColor(255, 255, 153)); // light yellow
}

TEST(TextOutRotated, TurnsTheFontForOneCallOnly)
{
    TRecordingCanvas canvas;
    TextOutRotated("a", &canvas, 1, 2, 90);
    TextOutRotated("b", &canvas, 1, 2, 45.59);  // tenths truncated toward zero
    TextOutRotated("c", &canvas, 1, 2, -1.59);
    // Orientation is in tenths of a degree: 90 gives 900, 45.59 gives 455, -1.59 gives -15.
    const auto texts = canvas.Calls("TextOut");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].Font.Orientation, 900);
    EXPECT_EQ(texts[0].Args, (std::vector<int>{1, 2}));
    EXPECT_EQ(texts[1].Font.Orientation, 455);
    EXPECT_EQ(texts[2].Font.Orientation, -15);
    EXPECT_EQ(canvas.Font.Orientation, 0);
    EXPECT_THROW(TextOutRotated("d", &canvas, 0, 0, std::numeric_limits<double>::quiet_NaN()), EDrawOverflow);
}

TEST(TextOutRotated, QuarterTurnReadsUpwardsFromTheCorner)
{
    // Turned counter-clockwise about its top-left corner, the text box lies right of x and
    // above y: x .. x + height, y - width .. y.
    QImage image = WhiteImage(100, 120);
    QSize extent;
    {
        TCanvas canvas(&image);
        canvas.Font.Size = 10;
        canvas.Brush.SetColor(clYellow);
        extent = canvas.TextExtent("Label");
        TextOutRotated("Label", &canvas, 30, 100, 90);
    }
    const QRect painted = PaintedBounds(image);
    EXPECT_NEAR(painted.left(), 30, 1);
    EXPECT_NEAR(painted.right(), 30 + extent.height() - 1, 1);
    EXPECT_NEAR(painted.bottom(), 100 - 1, 1);
    EXPECT_NEAR(painted.top(), 100 - extent.width(), 1);
}
