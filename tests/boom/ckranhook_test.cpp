/*
 * Tests cKranHook's drawing and its edit dialog. Draw is checked against a recording canvas and a
 * rendered image: it must emit one shank line, one counterclockwise arc and one solid black block
 * polygon, at pixel coordinates truncated from sizes in metres or feet, as the Unit row of the
 * working database says. It must give back the pen width and arc direction it changed. A scale
 * beyond the pixel range must throw before the canvas is touched. NewHook and EditHook are driven
 * through their modal dialog, which is answered in advance and checked against the kranhaken
 * table.
 */
#include "boom/ckranhook.h"

#include "controls/trecordingcanvas.h"
#include "crane/unit_hookedit.h"
#include "db/sqlite_db.h"
#include "support/image_probe.h"
#include "support/main_window_fixture.h"
#include "support/modal_answer.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>

namespace {

// SetUnit switches the length unit the hook reads its sizes from: 0 gives metres and 1 gives feet,
// as the size test shows.
class HookBlock : public MainWindowTest {
protected:
    void SetUnit(int unit)
    {
        main->Database->exec("UPDATE programm SET wert=? WHERE field='Unit';", {QString::number(unit)});
    }
};

struct DrawCase {
    int unit;
    double scale, x, y;
    int penWidth;
    std::vector<int> moveTo, lineTo, arc, polygon;
};

void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << "unit " << c.unit << ", scale " << c.scale << " at " << c.x << "," << c.y;
}

class HookDrawing : public HookBlock, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(HookDrawing, DrawsShankHookAndBlockAtTheTruncatedPixels)
{
    const DrawCase& c = GetParam();
    SetUnit(c.unit);
    TRecordingCanvas canvas;
    canvas.Pen.Width = 3;
    canvas.Pen.Color = clRed;
    canvas.SetArcDirection(AD_CLOCKWISE); // a drawing before may leave it so
    canvas.ClearCalls();

    cKranHook().Draw(&canvas, c.scale, c.x, c.y);

    // Demands exactly one recorded call of that name; when there is none it returns an empty call,
    // so the argument checks below fail instead of reading a missing element.
    const auto call = [&](const QString& name) {
        const std::vector<TCanvasCall> calls = canvas.Calls(name);
        EXPECT_EQ(calls.size(), 1u) << name.toStdString();
        return calls.empty() ? TCanvasCall() : calls.front();
    };
    const TCanvasCall move = call("MoveTo"), line = call("LineTo"), arc = call("Arc"), block = call("Polygon");
    EXPECT_EQ(move.Args, c.moveTo);
    EXPECT_EQ(line.Args, c.lineTo);
    EXPECT_EQ(arc.Args, c.arc);
    EXPECT_EQ(block.Args, c.polygon);
    // The shank and the arc together form the hook line and share the scaled pen, while the block
    // is outlined with a one-pixel pen.
    for (const TCanvasCall* hookLine : {&line, &arc}) {
        EXPECT_EQ(hookLine->Pen.Width, c.penWidth) << hookLine->ToString().toStdString();
        EXPECT_EQ(hookLine->Pen.Color, clBlack);
    }
    EXPECT_EQ(arc.ArcDirection, AD_COUNTERCLOCKWISE);
    EXPECT_EQ(block.Pen.Width, 1);
    EXPECT_EQ(block.Brush.Color(), clBlack);
    EXPECT_EQ(block.Brush.Style(), bsSolid);
    // The canvas is left as found, apart from the black pen and brush.
    EXPECT_EQ(canvas.Pen.Width, 3);
    EXPECT_EQ(canvas.GetArcDirection(), AD_CLOCKWISE);
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Brush.Color(), clBlack);
}

// Metric case: h = 0.2 * 50 = 10 px. The arc's box runs from (x - h, y - 2h) to (x + h, y), with
// ends (x, y - 2h) and (x + h/2, y - h). The shank rises to y - 2.5h = 175, and the block spans x
// ± h from y - 4h = 160. Values are truncated, so 10.8 becomes 10 in the last case.
INSTANTIATE_TEST_SUITE_P(
    HookBlock, HookDrawing,
    ::testing::Values(DrawCase{0, 50, 100, 200, 10, {100, 180}, {100, 175}, {90, 180, 110, 200, 100, 180, 105, 190},
                               {90, 160, 110, 160, 110, 175, 90, 175}},
                      // h = 13.12336 pixels in feet
                      DrawCase{1, 20, 300, 400, 13, {300, 373}, {300, 367}, {286, 373, 313, 400, 300, 373, 306, 386},
                               {286, 347, 313, 347, 313, 367, 286, 367}},
                      // below 5 pixels per metre the hook line is a one-pixel pen (width 0)
                      DrawCase{0, 4, 10, 10, 0, {10, 8}, {10, 8}, {9, 8, 10, 10, 10, 8, 10, 9}, {9, 6, 10, 6, 10, 8, 9, 8}}));

TEST_F(HookBlock, SizesFollowTheUnitOfTheWorkingDatabase)
{
    cKranHook hook;
    // Unit 1 multiplies both sizes by 3.28084 feet per metre, and the same hook object follows the
    // change.
    EXPECT_DOUBLE_EQ(HookSize(), 0.2);
    EXPECT_DOUBLE_EQ(hook.BlockHeight(), 0.8);
    SetUnit(1);
    EXPECT_DOUBLE_EQ(HookSize(), 0.2 * 3.28084);
    EXPECT_DOUBLE_EQ(hook.BlockHeight(), 0.8 * 3.28084);
}

TEST_F(HookBlock, HookIsOpenAtTheUpperRightWhateverArcDirectionTheCanvasHad)
{
    // The canvas starts clockwise, yet the upper right quarter must still be open.
    const QImage image = Render(200, 220, [](TCanvas& canvas) {
        canvas.SetArcDirection(AD_CLOCKWISE);
        cKranHook().Draw(&canvas, 50, 100, 200);
    });
    // Circle centre (100, 190), radius 10, ring 10 pixels wide.
    ExpectPixels(image, {{100, 198, clBlack},   // its lowest point
                         {90, 190, clBlack},    // its left side
                         {100, 190, clWhite},   // the eye
                         {107, 183, clWhite},   // the open quarter
                         {100, 165, clBlack}}); // the block
}

TEST_F(HookBlock, ValuesBeyondThePixelRangeLeaveTheCanvasUntouched)
{
    TRecordingCanvas canvas;
    canvas.Pen.Width = 2;
    // The throw must come before any call is recorded and before the pen width changes.
    EXPECT_THROW(cKranHook().Draw(&canvas, 1e300, 0, 0), EDrawOverflow);
    EXPECT_TRUE(canvas.Calls().empty());
    EXPECT_EQ(canvas.Pen.Width, 2);
}

TEST_F(HookBlock, NewAndEditOpenTheDialogOnTheRightRow)
{
    // The answer is registered before NewHook, whose modal dialog is handled while NewHook runs; a
    // new hook arrives with Tag -1.
    AnswerNextDialog<TFormHookEdit>([](TFormHookEdit* d) {
        EXPECT_EQ(d->Tag, -1);
        EXPECT_EQ(d->CraneId, 7);
        d->edtMaxLoad->setText("12.5");
        d->sbOK->click();
    });
    cKranHook().NewHook(7);
    const sqlite_result rows = main->Database->query("SELECT id, idkran, traglast FROM kranhaken;");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(FieldText(rows[0], "idkran"), "7");
    EXPECT_EQ(FieldText(rows[0], "traglast"), "12.5");

    const int id = FieldText(rows[0], "id").toInt();
    // EditHook passes the row id as Tag, and Cancel must leave traglast at 12.5 and close the
    // dialog.
    AnswerNextDialog<TFormHookEdit>([id](TFormHookEdit* d) {
        EXPECT_EQ(d->Tag, id);
        EXPECT_EQ(d->CraneId, 7); // from the row
        EXPECT_EQ(d->edtMaxLoad->text(), "12.5");
        d->edtMaxLoad->setText("20");
        d->sbCancel->click();
    });
    cKranHook().EditHook(id);
    EXPECT_EQ(FieldText(main->Database->query("SELECT traglast FROM kranhaken;")[0], "traglast"), "12.5");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
