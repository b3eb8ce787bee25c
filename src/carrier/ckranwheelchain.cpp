/*
 * Reads, edits, writes and draws a crane's running gear: a row of wheel axles (type 0) or a pair
 * of crawler tracks (type 1). ReadRecord and ReadDiameterRecord fill the fields from records and
 * FillForm puts them into the editor. WriteRecord builds the RA and RD records from the editor's
 * controls, or writes the kept record when the chassis type is the one FillForm saw. DrawSide is
 * called twice, once before the body and once after it, and each pass draws a different share of
 * the parts. DrawTop draws the tracks in plan, and every point passes through one turn about the
 * given centre.
 */
#include "carrier/ckranwheelchain.h"

#include "carrier/planturn.h"
#include "carrier/superstructureparts.h"

#include "app/myutils.h"
#include "controls/tcanvas.h"
#include "controls/truncpixel.h"
#include "crane/formaccess.h"
#include "crane/kranrecords.h"

#include <QCheckBox>
#include <QStackedWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Axles beyond the stored distances all stand where the last one does, so drawing more of them
// than this paints nothing new; a count typed by hand into the data cannot stall the drawing.
constexpr int kMaxDrawnAxles = 99;
// Caps the stored count before it is cast to int, so a huge distance list cannot wrap the count.
constexpr std::size_t kMaxStoredAxles = 1 << 20;

// The turn about the slewing centre shared by both views; the point is put on whole pixels before
// it is turned.
class TTurn {
public:
    TTurn(double ox, double oy, double angle) : turn_(TPlanTurn::ByAngle(ox, oy, angle)) {}
    // TruncPixel throws EDrawOverflow for a value without a pixel, so any point can end a drawing
    // step; the catches below decide how much is lost.
    QPoint operator()(double x, double y) const { return turn_.Pixel(TruncPixel(x), TruncPixel(y)); }

private:
    TPlanTurn turn_;
};

// An ellipse centred at x on screen, r either side of it, between two heights.
void EllipseAround(TCanvas* canvas, double x, double r, int top, int bottom) {
    canvas->Ellipse(TruncPixel(x - r), top, TruncPixel(x + r), bottom);
}

} // namespace

void cKranWheelChain::Clear() {
    // Type -1 stands for no running gear read, and PreviewSpread -1 makes EffectiveWidth fall back
    // to ChainBetween.
    Type = -1;
    ChainLength = ChainAxle = ChainWidth = ChainHeight = ChainBetween = 0;
    WheelDiameter = 0;
    AxleCount = 0;
    UseOutriggerbase = false;
    PreviewSpread = -1.0;
    AxleDistances.clear();
    KeptItems.clear();
}

void cKranWheelChain::ReadRecord(const QStringList& items) {
    AxleDistances.clear();
    // A missing or non-numeric type gives -1, so neither branch below reads anything.
    Type = items.size() > 1 ? StrToIntDef(items[1], -1) : -1;
    KeptItems = ::KeptItems(items, Type == 0 || Type == 1);
    try {
        if (Type == 0) {
            AxleCount = items.size() > 2 ? StrToIntDef(items[2], 0) : 0;
            // Blank items are skipped, so a trailing comma adds no zero distance.
            for (qsizetype i = 3; i < items.size(); ++i)
                if (!items[i].trimmed().isEmpty())
                    AxleDistances.push_back(RecordValue(items[i]));
        } else if (Type == 1) {
            double* const values[] = {&ChainLength, &ChainAxle, &ChainWidth, &ChainHeight, &ChainBetween};
            // Items 2 to 6 map in order onto the five chain values; a shorter record leaves the
            // rest as they were.
            for (qsizetype i = 2; i <= 6 && i < items.size(); ++i)
                *values[i - 2] = RecordValue(items[i]);
            if (items.size() > 7) {
                int used = 0;
                // A flag that is not an integer ends the reading and leaves UseOutriggerbase
                // unchanged.
                if (!TryStrToInt(items[7], used))
                    return;
                UseOutriggerbase = used != 0;
            }
        }
    } catch (const EConvertError&) {
        // What was read before the value stays.
    }
}

void cKranWheelChain::ReadDiameterRecord(const QStringList& items) {
    if (items.size() > 1)
        WheelDiameter = RecordValue(items[1]);
}

void cKranWheelChain::FillForm(QObject* form) {
    if (!IsCraneForm(form))
        return;
    // WriteRecord compares the chassis type against this, so the kept record is written back only
    // while the user has not changed the type.
    ChassisTypeShown = FormItemIndex(form, "cboChassisType");
    SetFormText(form, "edtWheelWidth", FormatFloat("0.00#", WheelDiameter));
    if (Type == 0) {
        SetFormText(form, "edtAxles", QString::number(AxleCount));
        if (auto* grid = FormControl<QTableWidget>(form, "stgAxles")) {
            // Distances of a crane shown before must not stay in the cells and be stored with this one.
            for (int column = 0; column < grid->columnCount(); ++column) {
                const double distance = AxleDistance(column);
                // Columns past the stored distances get an empty cell, not the 0 that AxleDistance
                // gives for them.
                const bool stored = std::size_t(column) < AxleDistances.size();
                grid->setItem(0, column,
                              new QTableWidgetItem(stored ? FormatFloat("0.00#", distance) : QString()));
            }
        }
    } else if (Type == 1) {
        SetFormText(form, "edtChainLength", FormatFloat("0.00#", ChainLength));
        SetFormText(form, "edtChainAxle", FormatFloat("0.00#", ChainAxle));
        SetFormText(form, "edtChainWidth", FormatFloat("0.00#", ChainWidth));
        SetFormText(form, "edtChainHeight", FormatFloat("0.00#", ChainHeight));
        SetFormText(form, "edtChainBetween", FormatFloat("0.00#", ChainBetween));
        if (auto* use = FormControl<QCheckBox>(form, "chkChainUseOutriggerbase"))
            use->setChecked(UseOutriggerbase);
    }
}

QString cKranWheelChain::WriteRecord(QObject* form) {
    if (!IsCraneForm(form))
        return {};
    QString text;
    try {
        auto* pages = FormControl<QStackedWidget>(form, "nbWheel");
        const int page = pages ? pages->currentIndex() : -1;
        // A kept record wins over both pages as long as the chassis type is unchanged; an edited
        // type drops it.
        if (!KeptItems.isEmpty() && FormItemIndex(form, "cboChassisType") == ChassisTypeShown) {
            text += KeptRecordText(KeptItems);
        } else if (page == 0) {
            // Each cell adds its value and a comma, so the record ends in a comma before the
            // semicolon, e.g. "RA:0,3,1.5,2,,;" for three columns with the last one empty.
            QString record = "RA:0," + FormText(form, "edtAxles") + ",";
            if (auto* grid = FormControl<QTableWidget>(form, "stgAxles")) {
                for (int column = 0; column < grid->columnCount(); ++column) {
                    const QTableWidgetItem* cell = grid->item(0, column);
                    record += DisplayToStorage(cell ? cell->text() : QString()) + ",";
                }
            }
            text += record + ";";
        } else if (page == 1) {
            QStringList values{"RA:1"};
            for (const char* name :
                 {"edtChainLength", "edtChainAxle", "edtChainWidth", "edtChainHeight", "edtChainBetween"})
                values << DisplayToStorage(FormText(form, name));
            const auto* use = FormControl<QCheckBox>(form, "chkChainUseOutriggerbase");
            values << QString(use && use->isChecked() ? "1" : "0");
            text += values.join(QChar(',')) + ";";
        }
    } catch (const std::exception&) {
    }
    // Kept separate from the RA part, so a failure there still writes the diameter; an empty edit
    // writes 1.40.
    try {
        const QString diameter = FormText(form, "edtWheelWidth");
        text += diameter.isEmpty() ? QStringLiteral("RD:1.40;") : "RD:" + DisplayToStorage(diameter) + ";";
    } catch (const std::exception&) {
    }
    return text;
}

double cKranWheelChain::AxleDistance(int index) const {
    return index >= 0 && std::size_t(index) < AxleDistances.size() ? AxleDistances[std::size_t(index)] : 0.0;
}

double cKranWheelChain::EffectiveWidth() const {
    // With a preview spread the gap is the spread less both track widths, e.g. spread 5 and width
    // 0.8 give 3.4; otherwise the stored gap is used.
    return PreviewSpread > 0 ? PreviewSpread - 2 * ChainWidth : ChainBetween;
}

void cKranWheelChain::DrawSide(TCanvas* canvas, double scale, double x, double y, double angle,
                               int chassisFrontX, int chassisWidth, bool beforeBody) {
    if (!canvas)
        return;
    // Any type other than 0 takes the chain path.
    try {
        if (Type == 0)
            DrawWheels(canvas, scale, x, y, angle, chassisFrontX, chassisWidth, beforeBody);
        else
            DrawChain(canvas, scale, x, y, angle, beforeBody);
    } catch (const std::exception&) {
        // The running gear is left out; the rest of the crane is still drawn.
    }
}

void cKranWheelChain::DrawWheels(TCanvas* canvas, double scale, double ox, double oy, double angle,
                                 int chassisFrontX, int chassisWidth, bool beforeBody) {
    if (AxleCount <= 0)
        return;
    const int stored = int(std::min<std::size_t>(AxleDistances.size(), kMaxStoredAxles));
    // Draws at most 99 axles past the stored ones: AxleCount 1000 with 3 distances draws 99, and
    // AxleCount 4 with 3 distances draws 4, the fourth at distance 0, standing where the third
    // does.
    const int axles = std::min(AxleCount, std::max(stored, kMaxDrawnAxles));
    const TTurn turn(ox, oy, angle);
    const int d = TruncPixel(WheelDiameter * scale);
    const int tw = TruncPixel(d * 0.4);
    const int halfWidth = chassisWidth / 2;
    const int ground = TruncPixel(oy);
    const int top = TruncPixel(oy - d);

    // Per axle: outer and inner face of the +y tyre, then inner and outer face of the -y tyre.
    std::vector<QPoint> faces;
    faces.reserve(std::size_t(axles) * 4);
    QPoint first;
    // Axle x values add up from the chassis front: with front 100, scale 10 and distances 1.5 and
    // 2, the axles stand at 115 and 135.
    double axleX = chassisFrontX;
    try {
        for (int i = 0; i < axles; ++i) {
            axleX = TruncPixel(axleX + AxleDistance(i) * scale);
            QPoint tyre[4];
            int n = 0;
            for (double side : {oy + halfWidth, oy + halfWidth - tw, oy - halfWidth + tw, oy - halfWidth})
                tyre[n++] = turn(axleX, TruncPixel(side));
            if (i == 0)
                first = turn(axleX - d / 2, TruncPixel(oy + halfWidth));
            faces.insert(faces.end(), tyre, tyre + 4);
        }
    } catch (const EDrawOverflow&) {
        // An axle beyond the pixel range ends the row; the axles before it are drawn.
    }
    if (faces.empty())
        return;
    // The visible half length of a wheel at this angle; negative when turned past 90 degrees.
    const double r = double(faces[0].x()) - first.x();

    auto face = [&](const QPoint& p) { EllipseAround(canvas, p.x(), r, ground, top); };
    for (std::size_t i = 0; i < faces.size() / 4; ++i) {
        const QPoint* tyre = &faces[i * 4];
        // One wheel that cannot be drawn costs only itself.
        try {
            // Before the body both tyres are drawn whole, each as two face ellipses joined by a
            // rectangle.
            if (beforeBody) {
                canvas->Brush.SetColor(clBlack);
                face(tyre[0]);
                canvas->Rectangle(tyre[0].x(), ground, tyre[1].x(), top);
                face(tyre[1]);
                canvas->Brush.SetColor(clBlack);
                face(tyre[2]);
                canvas->Rectangle(tyre[2].x(), ground, tyre[3].x(), top);
                face(tyre[3]);
            } else {
                // The tyre face with the larger turned y is taken as nearer, and only its outer
                // face is drawn over the body, with two white ellipses for rim and hub.
                const bool nearIsMinusY = faces[0].y() < faces[3].y();
                const QPoint& outer = nearIsMinusY ? tyre[3] : tyre[0];
                canvas->Brush.SetColor(clBlack);
                face(outer);
                canvas->Brush.SetColor(clWhite);
                canvas->Ellipse(TruncPixel(outer.x() - 0.5 * r), TruncPixel(oy - 0.25 * d),
                                TruncPixel(outer.x() + 0.5 * r), TruncPixel(oy - 0.75 * d));
                canvas->Ellipse(TruncPixel(outer.x() - 0.2 * r), TruncPixel(oy - 0.4 * d),
                                TruncPixel(outer.x() + 0.2 * r), TruncPixel(oy - 0.6 * d));
            }
        } catch (const EDrawOverflow&) {
        }
    }
}

void cKranWheelChain::DrawChain(TCanvas* canvas, double scale, double ox, double oy, double angle,
                                bool beforeBody) {
    const TTurn turn(ox, oy, angle);
    const int cl = TruncPixel(ChainLength * scale);
    const int ca = TruncPixel(ChainAxle * scale);
    const int cw = TruncPixel(ChainWidth * scale);
    const int ch = TruncPixel(ChainHeight * scale);
    const int g = TruncPixel(EffectiveWidth() * scale);
    // The track runs from ChainAxle ahead of ox back by ChainLength: length 6, axle 2, scale 10
    // and ox 200 give rear 160 and front 220.
    const double rear = ox + double(ca) - cl;
    const double front = ox + double(ca);
    const int ground = TruncPixel(oy);
    const int top = TruncPixel(oy - ch);

    // 0-3 the corners, 4-7 the roller centres on the outer and inner face of one track.
    auto track = [&](double inner, double outer) {
        return std::vector<QPoint>{turn(rear, inner),           turn(rear, outer),
                                   turn(front, outer),          turn(front, inner),
                                   turn(rear + ch / 2, outer),  turn(front - ch / 2, outer),
                                   turn(front - ch / 2, inner), turn(rear + ch / 2, inner)};
    };
    // p is the -y track and q the +y track; each sits g/2 from ox's line with its outer face cw
    // further out.
    const std::vector<QPoint> p = track(oy - g / 2, oy - g / 2 - double(cw));
    const std::vector<QPoint> q = track(oy + g / 2, oy + g / 2 + double(cw));
    // Roller centres are inset by half the track height from each end, so this x offset is the
    // turned roller radius; abs keeps it positive past 90 degrees.
    const double r = std::abs(double(p[4].x()) - p[1].x());

    auto roller = [&](const QPoint& at) { EllipseAround(canvas, at.x(), r, ground, top); };
    auto face = [&](const QPoint& a, const QPoint& b) {
        roller(a);
        roller(b);
        canvas->Rectangle(a.x(), ground, b.x(), top);
    };
    auto faces = [&](bool plusY) {
        if (plusY) {
            face(q[4], q[5]);
            face(q[7], q[6]);
        } else {
            face(p[7], p[6]);
            face(p[4], p[5]);
        }
    };

    canvas->Brush.SetColor(clBlack);
    if (beforeBody) {
        // Before the body the track with the smaller turned y is drawn, then the end rectangles
        // joining inner and outer faces of both tracks; after the body only the other track is
        // drawn.
        faces(p[0].y() >= q[0].y());
        for (auto [a, b] :
             {std::pair{p[7], p[4]}, std::pair{p[6], p[5]}, std::pair{q[4], q[7]}, std::pair{q[5], q[6]}})
            canvas->Rectangle(a.x(), ground, b.x(), top);
    } else {
        faces(q[0].y() >= p[0].y());
    }
}

void cKranWheelChain::DrawTop(TCanvas* canvas, double scale, double x, double y, double angle) {
    if (!canvas || Type != 1)
        return;
    // A full turn is taken as no turn.
    if (angle == 360)
        angle = 0;
    const TTurn turn(x, y, angle);
    auto drawTrack = [&](bool minusY) {
        // Each track is its own step: one that cannot be drawn leaves the other.
        try {
            const int cl = TruncPixel(ChainLength * scale);
            const int ca = TruncPixel(ChainAxle * scale);
            const int cw = TruncPixel(ChainWidth * scale);
            // Integer halving of the pixel gap: a 35-pixel gap puts each inner edge 17 pixels from
            // the centre line.
            const int half = TruncPixel(EffectiveWidth() * scale) / 2;
            const double rear = x + double(ca) - cl;
            const double front = x + double(ca);
            const double outer = minusY ? y - half - double(cw) : y + half + double(cw);
            const double inner = minusY ? y - half : y + half;
            const QPoint corners[] = {turn(rear, outer), turn(rear, inner), turn(front, inner),
                                      turn(front, outer)};
            canvas->Brush.SetColor(clBlack);
            canvas->Polygon(corners);
        } catch (const EDrawOverflow&) {
        }
    };
    drawTrack(true);
    drawTrack(false);
}
