/*
 * Tests the crane type pickers at three levels. The draw functions run against a recording canvas,
 * and their calls are compared primitive by primitive, with coordinates taken from the item's
 * rectangle. The same functions are then rendered to images and checked at chosen pixels. Finally
 * the pickers are installed on a CraneFormStub inside the main-window fixture, which checks row
 * heights, the closed combo's painting, the rotation-centre caption that follows the chassis
 * index, and that the boom-style lists keep their own delegates. The widget tests apply the texts
 * and install the pickers in both orders.
 */
#include "crane/cranetypepickers.h"

#include "app/clanguage.h"
#include "app/unit_main.h"
#include "controls/trecordingcanvas.h"
#include "crane_form_stub.h"
#include "support/image_probe.h"
#include "support/main_window_fixture.h"

#include <QAbstractItemView>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Used as the brush value of an ExpectedCall to skip the colour comparison for that call.
constexpr int Any = -2; // brush colour not checked

// penWidth is compared after raising the recorded width to at least 1, so widths 0 and 1 both
// match the default.
struct ExpectedCall {
    const char* name;
    std::vector<int> args;
    int brush = Any;
    int penWidth = 1;
};

// Each case draws one item with draw and lists every primitive it must record, in order; an empty
// list means nothing may be drawn.
struct DrawCase {
    const char* name;
    void (*draw)(TCanvas*, const TPickerItem&);
    int index;
    QRect rect;
    bool selected;
    int itemCount;
    std::vector<ExpectedCall> calls;
};

// Lets gtest print a failing parameter by its case name.
void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << c.name;
}

// Leaves Picture and Text empty, which suffices for the items that draw only shapes.
TPickerItem Item(int index, QRect rect, bool selected, int itemCount)
{
    TPickerItem item;
    item.Index = index;
    item.Rect = rect;
    item.Selected = selected;
    item.ItemCount = itemCount;
    return item;
}

// Coordinates follow the item's rectangle; for example, QRect(5,7,220,36) fills 5,7 to 5+220=225,
// 7+36=43. A selected item is filled with clYellow and an unselected one with clLightYellow, while
// the base-style item uses clWindow. Index 4 of 5 items and index -1 both draw nothing.
const DrawCase kDrawCases[] = {
    {"ChassisCabWithSeparateBox",
     DrawChassisTypeItem,
     2,
     QRect(5, 7, 220, 36),
     false,
     4,
     {{"FillRect", {5, 7, 225, 43}, clLightYellow},
      {"Polygon", {35, 36, 85, 36, 85, 23, 75, 23, 73, 16, 50, 16, 47, 23, 35, 23, 35, 36}, clLightYellow},
      {"Rectangle", {105, 36, 155, 16}, clLightYellow},
      {"Rectangle", {117, 36, 143, 27}, clLightYellow},
      {"Rectangle", {120, 36, 140, 27}, clLightYellow},
      {"Ellipse", {39, 31, 51, 43}, clBlack},
      {"Ellipse", {69, 31, 81, 43}, clBlack}}},
    {"OutriggerCrossUnderTheBody",
     DrawOutriggerBaseTypeItem,
     2,
     QRect(0, 100, 220, 36),
     true,
     5,
     {{"FillRect", {0, 100, 220, 136}, clYellow},
      {"MoveTo", {80, 102}, Any, 3},
      {"LineTo", {110, 134}, Any, 3},
      {"MoveTo", {80, 134}, Any, 3},
      {"LineTo", {110, 102}, Any, 3},
      {"Rectangle", {40, 112, 120, 124}, clYellow, 1}}},
    {"BaseStyleClosedByAnArc",
     DrawBaseStyleItem,
     3,
     QRect(10, 0, 80, 40),
     false,
     1,
     {{"FillRect", {10, 0, 90, 40}, clWindow},
      {"Polygon", {15, 14, 40, 14, 40, 24, 15, 24}},
      {"MoveTo", {20, 14}},
      {"LineTo", {20, 24}},
      {"Polyline", {50, 10, 70, 10, 70, 30, 50, 30}},
      {"Arc", {48, -2, 92, 42, 48, 10, 51, 30}}}},
    {"OutriggerNoneIsBackgroundOnly",
     DrawOutriggerBaseTypeItem,
     0,
     QRect(0, 0, 220, 36),
     false,
     5,
     {{"FillRect", {0, 0, 220, 36}, clLightYellow}}},
    {"ChassisOutsideItsItemsDrawsNothing", DrawChassisTypeItem, 4, QRect(0, 0, 220, 36), false, 5, {}},
    {"CabWithoutChoiceDrawsNothing", DrawCabStyleItem, -1, QRect(0, 0, 80, 40), false, 2, {}},
};

class PickerDrawing : public ::testing::TestWithParam<DrawCase> {};

} // namespace

TEST_P(PickerDrawing, DrawsThePrimitivesAtTheItemsCoordinates)
{
    const DrawCase& c = GetParam();
    TRecordingCanvas canvas;
    // Each case draws onto a fresh canvas, so the recorded calls are exactly the ones this draw
    // produced.
    c.draw(&canvas, Item(c.index, c.rect, c.selected, c.itemCount));
    const auto& calls = canvas.Calls();
    // Stopping on a count mismatch keeps the indexed loop within both lists.
    ASSERT_EQ(calls.size(), c.calls.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        const ExpectedCall& e = c.calls[i];
        EXPECT_EQ(calls[i].Name, e.name) << i;
        EXPECT_EQ(calls[i].Args, e.args) << calls[i].ToString().toStdString();
        if (e.brush != Any) {
            EXPECT_EQ(calls[i].Brush.Color(), e.brush) << calls[i].ToString().toStdString();
        }
        EXPECT_EQ(std::max(1, calls[i].Pen.Width), e.penWidth) << calls[i].ToString().toStdString();
        // Arcs must also be recorded with counter-clockwise direction, since the same end points
        // would give the other arc otherwise.
        if (calls[i].Name == "Arc") {
            EXPECT_EQ(calls[i].ArcDirection, AD_COUNTERCLOCKWISE);
        }
    }
}

// The case names double as test names, so they must stay valid identifiers.
INSTANTIATE_TEST_SUITE_P(Crane, PickerDrawing, ::testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PickerPictures, PicturesWithTextPlaceTheirTextAndType)
{
    TRecordingCanvas canvas;
    // The 60x30 picture is drawn at the rectangle's corner 3,30, and the text starts at 83,35,
    // which is 20 pixels past the picture's right edge (3+60) and 5 below the top.
    TPickerItem crane = Item(1, QRect(3, 30, 300, 30), false, 3);
    crane.Picture = QImage(60, 30, QImage::Format_RGB32);
    crane.Text = "Lattice boom crane";
    DrawCraneTypeItem(&canvas, crane);
    ASSERT_EQ(canvas.Calls("Draw").size(), 1u);
    EXPECT_EQ(canvas.Calls("Draw")[0].Args, (std::vector<int>{3, 30, 60, 30}));
    ASSERT_EQ(canvas.Calls("TextOut").size(), 1u);
    EXPECT_EQ(canvas.Calls("TextOut")[0].Args, (std::vector<int>{83, 35}));
    EXPECT_EQ(canvas.Calls("TextOut")[0].Text, "Lattice boom crane");
    EXPECT_EQ(canvas.Calls("TextOut")[0].Font.Size, 12);

    canvas.ClearCalls();
    // This item has no picture; its caption sits at 170,48, that is 12 below the item top of 36,
    // drawn in 8-point type over the item's background.
    TPickerItem set = Item(3, QRect(0, 36, 240, 36), false, 4);
    set.Text = "Building set";
    DrawSuperstructureTypeItem(&canvas, set);
    const auto texts = canvas.Calls("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Args, (std::vector<int>{170, 48}));
    EXPECT_EQ(texts[0].Font.Size, 8);
    EXPECT_EQ(texts[0].Brush.Color(), clLightYellow) << "caption on the item's background";
    EXPECT_EQ(canvas.Calls("Rectangle")[0].Brush.Color(), clGray);
}

TEST(PickerPictures, PixelsShowWheelsAndTheCrossedOutriggers)
{
    // Pixel checks on a real image confirm that the recorded shapes are filled in the stated
    // colours; the points are in image coordinates for an item at 0,0.
    const QImage chassis =
        Render(220, 36, [](TCanvas& c) { DrawChassisTypeItem(&c, Item(0, QRect(0, 0, 220, 36), false, 4)); });
    ExpectPixels(chassis, {{56, 30, clBlack},        // hub of a front wheel
                           {146, 30, clBlack},       // and of a rear one
                           {76, 30, clLightYellow},  // open wheel between them
                           {100, 22, clLightYellow}, // inside the carrier body
                           {5, 5, clLightYellow}});  // item background
    // PaintedNear looks around the point rather than at one exact pixel.
    EXPECT_TRUE(PaintedNear(chassis, 70, 30, clBlack)) << "open wheel outlined";
    EXPECT_TRUE(PaintedNear(chassis, 100, 17, clBlack)) << "body outline";

    const QImage outrigger = Render(
        220, 36, [](TCanvas& c) { DrawOutriggerBaseTypeItem(&c, Item(2, QRect(0, 0, 220, 36), false, 5)); });
    EXPECT_TRUE(PaintedNear(outrigger, 83, 5, clBlack)) << "a thick leg of the cross";
    EXPECT_TRUE(PaintedNear(outrigger, 107, 31, clBlack));
    // The body rectangle is drawn after the crossed lines, so it covers their crossing point.
    ExpectPixels(outrigger, {{95, 18, clLightYellow}}); // the body lies over the cross's centre
}

class TypePickerWidgets : public MainWindowTest {};

TEST_F(TypePickerWidgets, ListsAndClosedBoxesDrawThePicturesAtTheItemHeights)
{
    CraneFormStub form;
    ApplyCraneFormTexts(form.get());
    InstallTypePickers(form.get());
    for (const TTypePicker& picker : TypePickers()) {
        QComboBox* combo = form.Combo(picker.Name);
        // The picker's delegate sets the row height of the open list, and the closed box must be
        // at least that tall to show a whole picture.
        EXPECT_EQ(combo->view()->sizeHintForRow(0), picker.ItemHeight) << picker.Name;
        EXPECT_GE(combo->minimumHeight(), picker.ItemHeight) << picker.Name;
    }

    QComboBox* chassis = form.Combo("cboChassisType");
    chassis->resize(240, chassis->minimumHeight());
    // With index -1 the closed box must not paint any item background; the counts that follow
    // separate a drawn picture from an empty box.
    chassis->setCurrentIndex(-1);
    const QImage none = chassis->grab().toImage();
    chassis->setCurrentIndex(0);
    const QImage carrier = chassis->grab().toImage();
    chassis->setCurrentIndex(3);
    const QImage crawler = chassis->grab().toImage();
    EXPECT_EQ(PaintedCount(none, clLightYellow), 0) << "no type chosen, no picture";
    EXPECT_GT(PaintedCount(carrier, clLightYellow), 2000);
    EXPECT_GT(PaintedCount(carrier, clBlack), 100);
    EXPECT_GT(PaintedCount(crawler, clBlack), PaintedCount(carrier, clBlack)) << "the tracks are filled black";

    // The pictures in the open list come from the main window.
    QComboBox* crane = form.Combo("cboCraneType");
    // The picture and caption come from the main window's resources and texts, which is why these
    // tests run in the main-window fixture.
    const TPickerItem item = PickerItem(TypePickers()[0], *crane, 2, QRect(0, 0, 300, 30), false);
    EXPECT_EQ(item.Picture.size(), QSize(60, 30));
    EXPECT_EQ(item.Text, "Self erecting Mobile Cranes");
    const TPickerItem source = PickerItem(TypePickers()[1], *form.Combo("cboSourceType"), 1, QRect(), false);
    EXPECT_EQ(source.Picture.size(), QSize(16, 16));
    EXPECT_EQ(source.Text, "Craneflyer");
}

TEST_F(TypePickerWidgets, RotationCentreCaptionFollowsTheChassisIndex)
{
    CraneFormStub form;
    ApplyCraneFormTexts(form.get());
    InstallTypePickers(form.get());
    // Installing twice must neither double the connections nor change the captions.
    InstallTypePickers(form.get()); // a second call changes nothing
    QComboBox* chassis = form.Combo("cboChassisType");
    chassis->setCurrentIndex(2);
    EXPECT_EQ(form.Shown("stRotationCenterFromBack"), "From rear to 0 axis:");
    chassis->setCurrentIndex(0);
    EXPECT_EQ(form.Shown("stRotationCenterFromBack"), "Slewing centre over rear (chassis):");
    // Two Down presses from index 0 reach index 2, so the caption must also follow changes made
    // from the keyboard, not just setCurrentIndex; a third press moves to index 3 and switches it
    // back.
    QTest::keyClick(chassis, Qt::Key_Down);
    QTest::keyClick(chassis, Qt::Key_Down);
    ASSERT_EQ(chassis->currentIndex(), 2);
    EXPECT_EQ(form.Shown("stRotationCenterFromBack"), "From rear to 0 axis:");
    QTest::keyClick(chassis, Qt::Key_Down);
    EXPECT_EQ(form.Shown("stRotationCenterFromBack"), "Slewing centre over rear (chassis):");
}

TEST_F(TypePickerWidgets, BoomStyleListsKeepShowingTheirDigits)
{
    CraneFormStub form;
    QComboBox* luffing = form.Combo("cbbLuffingJibType");
    QComboBox* selfErecting = form.Combo("cbbSelferectingMobileCranes");
    // The delegates are captured before installing, so the comparisons show that only the picker
    // combos receive a new delegate and the boom-style lists keep theirs.
    QAbstractItemDelegate* luffingDelegate = luffing->itemDelegate();
    QAbstractItemDelegate* selfErectingDelegate = selfErecting->itemDelegate();
    QAbstractItemDelegate* chassisDelegate = form.Combo("cboChassisType")->itemDelegate();
    InstallTypePickers(form.get());
    // Texts are applied after installing here, the reverse of the other tests, and must still
    // leave the digit items untouched.
    ApplyCraneFormTexts(form.get());
    EXPECT_EQ(luffing->itemDelegate(), luffingDelegate);
    EXPECT_EQ(selfErecting->itemDelegate(), selfErectingDelegate);
    EXPECT_NE(form.Combo("cboChassisType")->itemDelegate(), chassisDelegate);
    ASSERT_EQ(selfErecting->count(), 4);
    for (int i = 0; i < selfErecting->count(); ++i)
        EXPECT_EQ(selfErecting->itemText(i), QString::number(i));
    luffing->setCurrentIndex(2);
    EXPECT_EQ(luffing->currentText(), "2");
}
