// A keystroke in a chassis dimension edit of a crane whose carrier parts are all filled: the key is
// filtered, the kran row stored and the three views redrawn, as the editor does it. Beside it the
// floor: the primitives of the same three pictures, recorded once, painted straight with QPainter
// into images of the views' sizes.
#include "app/unit_main.h"
#include "controls/kranimage.h"
#include "controls/tbitmap.h"
#include "controls/trecordingcanvas.h"
#include "crane/ckran.h"
#include "crane/unit_crane.h"
#include "db/sqlite_db.h"
#include "replay.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Truck crane on four outriggers and three axles; the superstructure is left out, so the carrier
// is what the drawing shows.
const char* const kMeasurements = "MN:3.00,3.20,1.10;UW:0,12.00,2.55,3.20,2.40,6.00,0.40;AS:1,3.10,3.10,4.20,4.20;"
                                  "RA:0,3,1.50,4.20,1.60,2.10,;RD:1.20;AB:6,8.5;";

TFormCrane* OpenCrane()
{
    QelMain->tbNew->click();
    TFormCrane* form = QelMain->CraneForm;
    if (!form) return nullptr;
    QelMain->Database->exec(QStringLiteral("UPDATE kran SET abmessungen='%1', krantyp=0 WHERE id=1;")
                                .arg(QString::fromLatin1(kMeasurements)));
    form->LoadCrane(1);
    form->pgKrandaten->setCurrentIndex(1);
    return form;
}

void CloseCrane(TFormCrane* form)
{
    form->Modified = false; // no save question
    QelMain->tbClose->click();
}

void BM_EditorKeystroke(benchmark::State& state)
{
    TFormCrane* form = OpenCrane();
    QLineEdit* edit = form ? form->findChild<QLineEdit*>(QStringLiteral("edt0ChassisLength")) : nullptr;
    if (!edit) {
        state.SkipWithError("no crane editor");
        return;
    }
    edit->setFocus();
    edit->setCursorPosition(edit->text().size());
    bool typed = false;
    for (auto _ : state) {
        // A digit and its backspace in turn, so the length stays between 12 and 125.
        QTest::keyClick(edit, typed ? Qt::Key_Backspace : Qt::Key_5);
        typed = !typed;
    }
    CloseCrane(form);
}
BENCHMARK(BM_EditorKeystroke)->Unit(benchmark::kMicrosecond);

// The three pictures of the editor's preview, as its redraw makes them at highlight 10.
std::vector<std::vector<TCanvasCall>> RecordPreview(TFormCrane* form)
{
    const TPreviewGeometry g = form->PreviewGeometry();
    std::vector<std::vector<TCanvasCall>> views;
    for (TKranView* view : {form->kvFrontView, form->kvSideView, form->kvTopView}) {
        TRecordingCanvas canvas;
        canvas.Brush.SetColor(0xFFFFFF);
        canvas.Rectangle(0, 0, view->width(), view->height());
        if (view == form->kvFrontView) form->Kran->DrawSide(&canvas, g.Scale, g.FrontX, g.FrontY, 10, 0.0);
        if (view == form->kvSideView) form->Kran->DrawSide(&canvas, g.Scale, g.SideX, g.SideY, 10, 90.0);
        if (view == form->kvTopView) form->Kran->DrawTop(&canvas, g.Scale, g.TopX, g.TopY, 10, 0.0);
        views.push_back(canvas.Calls());
    }
    return views;
}

void BM_EditorKeystrokeFloor(benchmark::State& state)
{
    TFormCrane* form = OpenCrane();
    if (!form) {
        state.SkipWithError("no crane editor");
        return;
    }
    const std::vector<std::vector<TCanvasCall>> views = RecordPreview(form);
    std::vector<QImage> images{QImage(form->kvFrontView->size(), QImage::Format_RGB32),
                               QImage(form->kvSideView->size(), QImage::Format_RGB32),
                               QImage(form->kvTopView->size(), QImage::Format_RGB32)};
    std::size_t primitives = 0;
    for (const auto& calls : views) primitives += calls.size();
    for (auto _ : state) {
        for (std::size_t i = 0; i < views.size(); ++i) Replay(views[i], images[i]);
        benchmark::DoNotOptimize(images[0].constBits());
    }
    state.counters["primitives"] = double(primitives);
    CloseCrane(form);
}
BENCHMARK(BM_EditorKeystrokeFloor)->Unit(benchmark::kMicrosecond);

} // namespace
