/*
 * Tests cKranLoad. LoadUnit reads the otlu entry from the sonstiges text of the kranlast row named
 * by Id, and SetHookHeight formats the height in the current locale. Draw raises the hook height
 * text to at least 2.00. In elevation it hangs a grey rope, pen width 10, from the projected load
 * point to the top of the hook block, then draws the hook and leaves a one-pixel black pen; in
 * plan it records no calls. Load points beyond the pixel range must throw before anything is
 * drawn.
 */
#include "boom/ckranload.h"

#include "controls/trecordingcanvas.h"
#include "db/sqlite_db.h"
#include "support/image_probe.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

// Prints QString values in quotes in failure messages, so an empty unit shows as "".
static inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using LoadCase = MainWindowTest;

TEST_F(LoadCase, LoadUnitComesFromTheChartsOtherEntries)
{
    // otlu is matched case-sensitively. An empty value is skipped in favour of a later entry, text
    // after a second '=' is dropped, and with no usable entry the unit is kN.
    const struct {
        const char* sonstiges;
        const char* unit;
    } cases[] = {
        {"otlu=t;", "t"},
        {"x=1;otlu=klbs", "klbs"},
        {"otlu=;otlu=kN=x;", "kN"}, // an entry without a value is passed over
        {"otlu=t=x;", "t"},
        {"OTLU=t;otlu", "kN"},
        {"", "kN"},
    };
    cKranLoad load;
    // A load with Id -1 has an empty unit, while an id with no row, such as 4711 below, falls back
    // to kN.
    EXPECT_EQ(load.Id, -1);
    EXPECT_EQ(load.LoadUnit(), "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sonstiges);
        main->Database->exec("INSERT INTO kranlast (idkran, sonstiges) VALUES (1, ?);", {QString(c.sonstiges)});
        // Each case points Id at its own fresh row, so earlier rows cannot answer.
        load.Id = int(main->Database->lastInsertRowId());
        EXPECT_EQ(load.LoadUnit(), c.unit);
    }
    load.Id = 4711;
    EXPECT_EQ(load.LoadUnit(), "kN");
}

TEST_F(LoadCase, HookHeightIsADisplayText)
{
    cKranLoad load;
    EXPECT_EQ(load.HookHeight, "");
    // Two decimals in the current locale: 12.345 becomes 12,35 under the German locale.
    load.SetHookHeight(2);
    EXPECT_EQ(load.HookHeight, "2.00");
    LocaleGuard locale(GermanLocale());
    load.SetHookHeight(12.345);
    EXPECT_EQ(load.HookHeight, "12,35");
}

TEST_F(LoadCase, EveryDrawingRaisesTheHookHeightToTheMinimum)
{
    // Empty, unparsable, negative and too-small texts become 2.00, while 1.995 and 7.5 keep their
    // text as written.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"", "2.00"}, {"1.5", "2.00"}, {"abc", "2.00"}, {"-4", "2.00"}, {"1.995", "1.995"}, {"7.5", "7.5"}};
    for (bool plan : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.before) + (plan ? " plan" : " elevation"));
            cKranLoad load;
            load.HookHeight = c.before;
            TRecordingCanvas canvas;
            load.Draw(&canvas, 50, 100, 600, cVector3D(4, 10, 0), 0, 0, 0, plan);
            EXPECT_EQ(load.HookHeight, c.after);
            // Draw ends with a one-pixel pen in both views.
            EXPECT_EQ(canvas.Pen.Width, 1);
            if (plan) {
                EXPECT_TRUE(canvas.Calls().empty()); // the plan shows no rope
            }
        }
    }
    LocaleGuard locale(GermanLocale());
    cKranLoad load;
    // In plan a null canvas is accepted, and the height is still raised, written with the German
    // comma.
    load.Draw(nullptr, 50, 100, 600, cVector3D(4, 10, 0), 0, 0, 0, true);
    EXPECT_EQ(load.HookHeight, "2,00");
}

struct RopeCase {
    const char* name;
    int unit;
    double boomAngle;
    std::vector<int> from, to, hookShank;
};

TEST_F(LoadCase, RopeHangsFromTheLoadPointToTheTopOfTheBlock)
{
    // Scale 50 around (100, 600), load point (4, 10), hook 3 below it: the rope from
    // (100 + 200, 600 - 500) down to the block's top 10 - 3 + 0.8 = 7.8 up, the hook's lowest
    // point at 7 up (y 250), its shank from 0.4 to 0.5 above that. In feet the block is 2.624672
    // high: 600 - (7 + 2.624672) * 50 = 118.77, truncated 118.
    const RopeCase cases[] = {
        {"metric", 0, 0, {300, 100}, {300, 210}, {300, 230, 300, 225}},
        {"feet", 1, 0, {300, 100}, {300, 118}, {300, 184, 300, 167}},
        {"back", 0, 180, {-100, 100}, {-100, 210}, {-100, 230, -100, 225}},
    };
    for (const RopeCase& c : cases) {
        SCOPED_TRACE(c.name);
        main->Database->exec("UPDATE programm SET wert=? WHERE field='Unit';", {QString::number(c.unit)});
        cKranLoad load;
        load.HookHeight = "3";
        TRecordingCanvas canvas;
        // A wider pen before drawing shows that Draw leaves width 1 behind rather than restoring
        // width 4.
        canvas.Pen.Width = 4;
        load.Draw(&canvas, 50, 100, 600, cVector3D(4, 10, 0), c.boomAngle, 0, 0, false);
        const std::vector<TCanvasCall> moves = canvas.Calls("MoveTo"), lines = canvas.Calls("LineTo");
        ASSERT_EQ(moves.size(), 2u);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(moves[0].Args, c.from);
        EXPECT_EQ(lines[0].Args, c.to);
        EXPECT_EQ(lines[0].Pen.Color, clGray);
        EXPECT_EQ(lines[0].Pen.Width, 10);
        // The second MoveTo/LineTo pair is the hook's shank, drawn after the rope.
        EXPECT_EQ((std::vector<int>{moves[1].Args[0], moves[1].Args[1], lines[1].Args[0], lines[1].Args[1]}),
                  c.hookShank);
        EXPECT_EQ(canvas.Calls("Polygon").size(), 1u);
        EXPECT_EQ(canvas.Pen.Width, 1);
        EXPECT_EQ(canvas.Pen.Color, clBlack);
        EXPECT_EQ(load.HookHeight, "3");
    }
}

TEST_F(LoadCase, BoomTurnedAcrossTheViewHangsTheRopeAtTheSlewingAxis)
{
    cKranLoad load;
    load.HookHeight = "3";
    // The reach 4 is scaled by the cosine of the boom angle (180 gives x = 100 - 200), so these
    // angles put the rope on the axis.
    for (const double angle : {90.0, -90.0, 270.0}) {
        TRecordingCanvas canvas;
        load.Draw(&canvas, 50, 100, 600, cVector3D(4, 10, 0), angle, 0, 0, false);
        const std::vector<TCanvasCall> lines = canvas.Calls("LineTo");
        ASSERT_FALSE(lines.empty());
        // 4 * cos 90 is 0 only up to rounding, which may truncate to the pixel before the axis.
        EXPECT_NEAR(lines[0].Args[0], 100, 1) << angle;
    }
}

TEST_F(LoadCase, RenderedRopeAndHookBlock)
{
    cKranLoad load;
    load.HookHeight = "3";
    const QImage image = Render(400, 700, [&](TCanvas& canvas) {
        load.Draw(&canvas, 50, 100, 600, cVector3D(4, 10, 0), 0, 0, 0, false);
    });
    // The grey rope, 10 wide about x 300 with round ends, from y 100 down to the black block
    // (y 210 to 225, x 290 to 310).
    ExpectPixels(image, {{300, 100, clGray}, {296, 150, clGray}, {304, 209, clGray}, {300, 90, clWhite},
                         {310, 150, clWhite}, {300, 215, clBlack}, {291, 220, clBlack}, {300, 249, clBlack},
                         {300, 270, clWhite}});
}

TEST_F(LoadCase, ALoadPointBeyondThePixelsDrawsNothing)
{
    cKranLoad load;
    load.HookHeight = "3";
    TRecordingCanvas canvas;
    // NaN and 1e300 both fall outside the pixel range, and Draw must throw before any call is
    // recorded.
    for (const double y : {std::numeric_limits<double>::quiet_NaN(), 1e300}) {
        EXPECT_ANY_THROW(load.Draw(&canvas, 50, 100, 600, cVector3D(4, y, 0), 0, 0, 0, false));
        EXPECT_TRUE(canvas.Calls().empty());
    }
}

} // namespace
