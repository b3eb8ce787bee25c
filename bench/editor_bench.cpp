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

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>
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

QColor Colour(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QPen PenOf(const TCanvasCall& call)
{
    if (call.Pen.Style == psClear) return QPen(Qt::NoPen);
    QPen pen(Colour(call.Pen.Color));
    pen.setWidth(std::max(1, call.Pen.Width));
    return pen;
}

QBrush BrushOf(const TCanvasCall& call)
{
    return call.Brush.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(Colour(call.Brush.Color()));
}

std::vector<QPoint> Points(const TCanvasCall& call)
{
    std::vector<QPoint> points;
    for (std::size_t i = 0; i + 1 < call.Args.size(); i += 2) points.emplace_back(call.Args[i], call.Args[i + 1]);
    return points;
}

QRect Box(const TCanvasCall& call)
{
    return QRect(QPoint(call.Args[0], call.Args[1]), QPoint(call.Args[2] - 1, call.Args[3] - 1)).normalized();
}

// Start and sweep in Qt's sixteenths of a degree, from the two rays of an arc call.
std::pair<int, int> ArcAngles(const TCanvasCall& call)
{
    const QRect box = Box(call);
    const QPointF c = QRectF(box).center();
    const auto angle = [&](int x, int y) { return std::atan2(c.y() - y, x - c.x()) * 180.0 / M_PI; };
    const double start = angle(call.Args[4], call.Args[5]);
    double sweep = angle(call.Args[6], call.Args[7]) - start;
    if (call.ArcDirection == AD_CLOCKWISE) {
        if (sweep >= 0) sweep -= 360;
    } else if (sweep <= 0) {
        sweep += 360;
    }
    return {int(start * 16), int(sweep * 16)};
}

// Paints recorded calls with QPainter alone: no pixel rules, no recorder, no crane.
void Replay(const std::vector<TCanvasCall>& calls, QImage& image)
{
    QPainter p(&image);
    QPainterPath path;
    QPoint current;
    bool inPath = false;
    for (const TCanvasCall& call : calls) {
        p.setPen(PenOf(call));
        p.setBrush(BrushOf(call));
        const QString& name = call.Name;
        if (name == "MoveTo") {
            current = QPoint(call.Args[0], call.Args[1]);
            if (inPath) path.moveTo(current);
        } else if (name == "LineTo") {
            const QPoint to(call.Args[0], call.Args[1]);
            if (inPath)
                path.lineTo(to);
            else
                p.drawLine(current, to);
            current = to;
        } else if (name == "Polyline" || name == "Polygon") {
            const std::vector<QPoint> points = Points(call);
            if (inPath) {
                QPolygon polygon(int(points.size()));
                std::copy(points.begin(), points.end(), polygon.begin());
                path.addPolygon(polygon);
            } else if (name == "Polygon") {
                p.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
            } else {
                p.drawPolyline(points.data(), int(points.size()));
            }
        } else if (name == "Rectangle") {
            p.drawRect(Box(call));
        } else if (name == "FillRect") {
            p.fillRect(Box(call), BrushOf(call));
        } else if (name == "Ellipse") {
            p.drawEllipse(Box(call));
        } else if (name == "Arc" || name == "ArcTo") {
            const auto [start, sweep] = ArcAngles(call);
            if (inPath)
                path.arcTo(Box(call), start / 16.0, sweep / 16.0);
            else
                p.drawArc(Box(call), start, sweep);
        } else if (name == "TextOut") {
            p.drawText(call.Args[0], call.Args[1], call.Text);
        } else if (name == "BeginPath") {
            path = QPainterPath();
            inPath = true;
        } else if (name == "EndPath") {
            inPath = false;
        } else if (name == "StrokeAndFillPath") {
            p.drawPath(path);
            path = QPainterPath();
        }
    }
}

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
