/*
 * Drives the planner window with synthesized mouse moves, presses, wheel turns, clicks and
 * spin-box steps, then checks the cursor shape, the pan offset, the visible range, the rotation
 * and which controls are enabled. The fixture stores one crane with one chart before it builds the
 * form. It then fixes the three elevation views to a known size, so ruler positions and pan
 * amounts can be given in pixels. MarkStale and Redrawn detect a redraw by overwriting a label
 * that each redraw rewrites.
 */
#include "controls/kranimage.h"
#include "controls/tbitmap.h"
#include "controls/tspinbutton.h"
#include "controls/tstringgrid.h"
#include "planner/ccranes.h"
#include "planner/cdraw.h"
#include "planner/cplaner.h"
#include "planner/unit_planer.h"
#include "support/chart_rows.h"
#include "support/kran_rows.h"
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

static inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

// The planner shown on a crane with one main-boom chart, its three elevation views each given a
// drawing area of 300 x 200 pixels inside their rulers.
class Navigation : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        sqlite_db& db = *main->Database;
        ASSERT_EQ(InsertNewKranRow(db), 1);
        const int chart = InsertChart(db, {{"hauptauslegerlaenge", 30.0}});
        InsertTelescope(db, chart, 1, 30.0, "100;100;0;");
        InsertData(db, chart, 1, 1, 20.0, 150.0, 10.0);
        planer = std::make_unique<TFormPlaner>();
        planer->setWindowState(Qt::WindowNoState);
        planer->resize(1600, 1000);
        planer->show();
        QCoreApplication::processEvents();
        ASSERT_FALSE(planer->Planer->Busy);
        // The ruler strips are lh pixels wide: the cursor test expects the left ruler up to x = lh
        // - 1 and the drawing area from x = lh.
        lh = cDraw::LabelHeight(planer->KranView3DFront->Bitmap->Canvas());
        ASSERT_GT(lh, 0);
        // Each view must already be at least the wanted size in the 1600 x 1000 window. Shrinking
        // it to lh + 300 by lh + 200 leaves a drawing area of exactly 300 x 200 pixels, which the
        // pan numbers of the drag test rely on.
        for (TKranView* view : {planer->KranView3DFront, planer->KranView3DFromLeft, planer->KranView3DTop}) {
            ASSERT_GE(view->width(), lh + 300);
            ASSERT_GE(view->height(), lh + 200);
            view->resize(lh + 300, lh + 200);
        }
    }
    void TearDown() override
    {
        planer.reset();
        MainWindowTest::TearDown();
    }

    // A move as the view reports it, with the buttons held.
    static void Move(TKranView* view, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
    {
        // A move event carries no triggering button, only the buttons held. sendEvent runs the
        // view's handler before it returns, so the caller can check the effect at once.
        QMouseEvent event(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    static void Wheel(TKranView* view, int delta)
    {
        // The wheel turns over the middle of the view, inside its drawing area. The delta becomes
        // the vertical angle delta, where 120 is one notch.
        const QPointF at(view->width() / 2, view->height() / 2);
        QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    }

    // A label every redraw writes anew; "stale" until the next redraw.
    void MarkStale() { planer->lblInfoMainBoomLength->setText("stale"); }
    bool Redrawn() const { return planer->lblInfoMainBoomLength->text() != "stale"; }

    QString Pan() const
    {
        // QString::arg prints whole numbers without decimals, so an offset of (1, 2, 3) reads "1 2
        // 3" and whole vectors can be compared as text.
        const cVector3D& p = planer->Planer->PanOffset;
        return QString("%1 %2 %3").arg(p.x).arg(p.y).arg(p.z);
    }

    std::unique_ptr<TFormPlaner> planer;
    int lh = 0;
};

} // namespace

TEST_F(Navigation, TheCursorTellsWhichRulerIsUnderTheMouse)
{
    TKranView* view = planer->KranView3DFront;
    const int h = lh + 200;
    struct Case {
        QPoint at;
        Qt::CursorShape shape;
    };
    // The left strip is x < lh and the bottom strip is y > h - lh; with h = lh + 200, y = 200 is
    // still drawing area and y = 201 is ruler. A point in both strips gets the left strip's
    // vertical cursor.
    const Case cases[] = {
        {{lh - 1, 20}, Qt::SizeVerCursor},
        {{lh, 20}, Qt::ArrowCursor},
        {{lh + 50, h - lh + 1}, Qt::SizeHorCursor},
        {{lh + 50, h - lh}, Qt::ArrowCursor},
        {{1, h - 2}, Qt::SizeVerCursor}, // the left strip wins in the corner
        {{lh + 150, 100}, Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        Move(view, c.at);
        EXPECT_EQ(view->cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(Navigation, PressesInTheDrawingArea)
{
    TKranView* view = planer->KranView3DTop;
    planer->Planer->PanOffset = cVector3D(1, 2, 3);
    const QPoint inside(lh + 100, 100);
    Move(view, inside);
    // A press that moves the focus between views redraws on the focus change alone.
    view->setFocus();
    // Lets the focus-change redraw happen now, before MarkStale, so it cannot be taken for a
    // redraw caused by the right click.
    QCoreApplication::processEvents();

    MarkStale();
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, inside);
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, inside);
    EXPECT_FALSE(Redrawn());
    EXPECT_EQ(planer->HotView, view);

    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_TRUE(Redrawn());
    EXPECT_FALSE(planer->Dragging);
    Move(view, inside + QPoint(40, 40), Qt::LeftButton);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, inside + QPoint(40, 40));
    EXPECT_EQ(Pan(), "1 2 3");
}

// A press on a ruler starts a drag, and the release ends it. Each move adds the mouse travel to
// one component of the pan, as hundredths of the drawing area's size along that ruler.
TEST_F(Navigation, ADragOnARulerMovesThePictureWithTheMouse)
{
    enum Ruler { Left, Bottom };
    struct Case {
        TKranView* TFormPlaner::*view;
        Ruler ruler;
        cVector3D before;
        QString after;
    };
    // Worked example: the left-ruler drag runs from y = 30 to y = 130, which is 100 of 200 pixels.
    // The bottom drag runs from x = lh + 20 to lh + 170, which is 150 of 300 pixels. Both add 50,
    // so a pan of (1, 10, 2) becomes "1 60 2". The vertical ruler moves y, or z in the plan. The
    // horizontal ruler moves x, or z in the view from the left.
    const Case cases[] = {
        {&TFormPlaner::KranView3DFront, Left, {}, "0 50 0"},
        {&TFormPlaner::KranView3DFront, Left, {1, 10, 2}, "1 60 2"},
        {&TFormPlaner::KranView3DFront, Bottom, {}, "50 0 0"},
        {&TFormPlaner::KranView3DTop, Left, {}, "0 0 50"},
        {&TFormPlaner::KranView3DTop, Bottom, {}, "50 0 0"},
        {&TFormPlaner::KranView3DFromLeft, Left, {}, "0 50 0"},
        {&TFormPlaner::KranView3DFromLeft, Bottom, {}, "0 0 50"},
    };
    for (const Case& c : cases) {
        TKranView* view = (*planer).*c.view;
        const std::string name = view->objectName().toStdString() + (c.ruler == Left ? " left" : " bottom");
        planer->Planer->PanOffset = c.before;
        // Half the drawing area's height down, or half its width to the right.
        const QPoint start = c.ruler == Left ? QPoint(lh / 2, 30) : QPoint(lh + 20, lh + 200 - lh / 2);
        const QPoint halfway = c.ruler == Left ? QPoint(lh / 2, 80) : QPoint(lh + 95, start.y());
        // The drag keeps its ruler when the mouse leaves the strip.
        const QPoint end = c.ruler == Left ? QPoint(lh + 120, 130) : QPoint(lh + 170, 60);
        Move(view, start);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, start);
        EXPECT_TRUE(planer->Dragging) << name;
        Move(view, halfway, Qt::LeftButton);
        // Marked only after the halfway move, so Redrawn proves that the final move, outside the
        // strip, also redraws.
        MarkStale();
        Move(view, end, Qt::LeftButton);
        EXPECT_TRUE(Redrawn()) << name;
        EXPECT_EQ(Pan(), c.after) << name;
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, end);
        EXPECT_FALSE(planer->Dragging) << name;
        // After the release a move pans no more and chooses the cursor again.
        Move(view, start);
        EXPECT_EQ(Pan(), c.after) << name;
        // The ruler's resize cursor at the start point shows the move was handled as a hover, not
        // as part of a drag.
        EXPECT_EQ(view->cursor().shape(), c.ruler == Left ? Qt::SizeVerCursor : Qt::SizeHorCursor) << name;
    }
}

TEST_F(Navigation, ZoomStepsAndCentre)
{
    ASSERT_EQ(planer->VisibleRange, 30.0);
    // From 30, each click takes 5 off; the sixth click stays at 5, the smallest range.
    for (double expected : {25.0, 20.0, 15.0, 10.0, 5.0, 5.0}) {
        MarkStale();
        QTest::mouseClick(planer->tbRastervergroessern, Qt::LeftButton);
        EXPECT_EQ(planer->VisibleRange, expected);
        EXPECT_TRUE(Redrawn());
    }
    for (int i = 0; i < 40; ++i)
        QTest::mouseClick(planer->tbRasterverkleinern, Qt::LeftButton);
    // Starting from 5, forty steps of 5 reach 205, so zoom out meets no limit below that value.
    EXPECT_EQ(planer->VisibleRange, 205.0);

    planer->VisibleRange = 15.0;
    planer->Planer->PanOffset = cVector3D(10, -20, 30);
    MarkStale();
    QTest::mouseClick(planer->tbZoomAll, Qt::LeftButton);
    EXPECT_EQ(Pan(), "0 0 0");
    EXPECT_EQ(planer->VisibleRange, 15.0);
    EXPECT_TRUE(Redrawn());
}

TEST_F(Navigation, TheWheelZoomsFromEveryViewAndTheRotationViewDoesNotPan)
{
    Wheel(planer->KranViewRotate, 120);
    EXPECT_EQ(planer->VisibleRange, 25.0);
    Wheel(planer->KranViewRotate, -120);
    Wheel(planer->KranView3DFront, -120);
    EXPECT_EQ(planer->VisibleRange, 35.0);
    Wheel(planer->KranView3DTop, 120);
    EXPECT_EQ(planer->VisibleRange, 30.0);

    // A fine-grained wheel sends one notch as many small deltas: one zoom step per full notch.
    struct Turn {
        std::vector<int> deltas;
        double range; // afterwards, from 30
    };
    // Deltas add up in WheelTravel, and each full 120 gives one step. Eight 15s make 120, one step
    // in. Three 15s make 45, no step. Six 60s make 360, three steps to 15. The turn 100, -100, -10
    // sums to -10, no step. A single 240 gives two steps to 20.
    const Turn turns[] = {
        {{15, 15, 15, 15, 15, 15, 15, 15}, 25.0},      // one notch in eight events
        {{15, 15, 15}, 30.0},                          // part of a notch: nothing yet
        {{60, 60, 60, 60, 60, 60}, 15.0},              // three notches
        {{-40, -40, -40}, 35.0},                       // one notch out
        {{100, -100, -10}, 30.0},                      // turned back before a notch is full
        {{240}, 20.0},                                 // a coarse wheel's double notch
    };
    for (const Turn& turn : turns) {
        planer->VisibleRange = 30.0;
        // Cleared for each turn, since a part notch left by the previous turn, such as 45 from
        // three 15s, would otherwise count towards this one.
        planer->WheelTravel = 0;
        for (const int delta : turn.deltas)
            Wheel(planer->KranView3DFront, delta);
        EXPECT_EQ(planer->VisibleRange, turn.range) << turn.deltas.size() << " events from " << turn.deltas[0];
    }

    // A press and drag at x = 1, where an elevation view has its left ruler, starts no drag in the
    // rotation view and leaves the pan at zero.
    TKranView* rotate = planer->KranViewRotate;
    Move(rotate, QPoint(1, 20));
    QTest::mousePress(rotate, Qt::LeftButton, Qt::NoModifier, QPoint(1, 20));
    Move(rotate, QPoint(1, 120), Qt::LeftButton);
    QTest::mouseRelease(rotate, Qt::LeftButton, Qt::NoModifier, QPoint(1, 120));
    EXPECT_FALSE(planer->Dragging);
    EXPECT_EQ(Pan(), "0 0 0");
}

// The spin box, the slider and Draw->Rotation follow one another, and each step redraws. Stepping
// past 360 gives 1 and stepping below 0 gives 359, yet 360 and 0 are still reached by one step
// from 359 and 1.
TEST_F(Navigation, TheRotationTurnsRoundThroughNorth)
{
    QSpinBox* upDown = planer->UpDownRotate;
    QSlider* track = planer->TrackBarRotating;
    struct Case {
        int from;
        int steps; // +1 the next button, -1 the previous one
        int to;
    };
    const Case cases[] = {{359, 1, 360}, {360, 1, 1}, {1, -1, 0}, {0, -1, 359}, {90, 1, 91}};
    for (const Case& c : cases) {
        upDown->setValue(c.from);
        ASSERT_EQ(track->value(), c.from);
        MarkStale();
        upDown->stepBy(c.steps);
        EXPECT_EQ(upDown->value(), c.to) << c.from;
        EXPECT_EQ(track->value(), c.to) << c.from;
        EXPECT_EQ(planer->Planer->Draw->Rotation, c.to) << c.from;
        EXPECT_TRUE(Redrawn()) << c.from;
    }
    track->setValue(200);
    EXPECT_EQ(upDown->value(), 200);
    EXPECT_EQ(planer->Planer->Draw->Rotation, 200.0);
}

// A working range over the front or the rear fixes the slewing; a visit to the chart table must
// not free it.
TEST_F(Navigation, APageChangeLeavesTheSlewingAsTheWorkingRangeSetIt)
{
    // Working ranges 1 and 2 keep the superstructure spin button disabled, while 0 and 3 enable
    // it. The form is rebuilt after each update of kranlast, so it starts from the new value; a
    // trip to the chart page and back must keep that state.
    for (const auto& [range, free] : {std::pair{1, false}, std::pair{2, false}, std::pair{0, true}, std::pair{3, true}}) {
        SCOPED_TRACE(range);
        planer.reset();
        ASSERT_TRUE(main->Database->exec("UPDATE kranlast SET arbeitsbereich=?;", {range}));
        planer = std::make_unique<TFormPlaner>();
        planer->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(planer->JvSpinButtonSuperstructure->isEnabled(), free);
        planer->pgViews->setCurrentIndex(1);
        planer->pgViews->setCurrentIndex(0);
        EXPECT_EQ(planer->JvSpinButtonSuperstructure->isEnabled(), free);
        EXPECT_TRUE(planer->JvSpinButtonChassis->isEnabled());
        EXPECT_TRUE(planer->tbZoomAll->isEnabled());
    }
}

TEST_F(Navigation, TheChartPageHasNothingToCentreOrSlew)
{
    QWidget* const controls[] = {planer->tbZoomAll, planer->JvSpinButtonSuperstructure, planer->JvSpinButtonChassis};
    planer->pgViews->setCurrentIndex(1);
    for (QWidget* control : controls)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // Cell (1, 1) holds the 20 t load the fixture stored; the 150.0 checked next is the pressure
    // stored in the same row.
    EXPECT_EQ(planer->sgTable->Cells(1, 1), "20.0");

    // The table's two buttons refill it with pressures and back with loads.
    QTest::mouseClick(planer->ToolButtonViewStuetzkraft, Qt::LeftButton);
    EXPECT_EQ(planer->sgTable->Cells(1, 1), "150.0");
    EXPECT_FALSE(planer->ToolButtonViewTraglast->isChecked());
    QTest::mouseClick(planer->ToolButtonViewTraglast, Qt::LeftButton);
    EXPECT_EQ(planer->sgTable->Cells(1, 1), "20.0");

    MarkStale();
    planer->pgViews->setCurrentIndex(0);
    for (QWidget* control : controls)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(planer->PanelRotateTool->parentWidget(), planer->TabSheetRotate);
    EXPECT_EQ(planer->PanelRotateTool->geometry().right(), planer->TabSheetRotate->width() - 1);
}
