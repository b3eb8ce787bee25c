/*
 * Holds the outriggers of a crane. It reads and writes the AS record of one of four layouts, fills
 * the crane form and draws the outriggers in plan and in elevation. ReadRecord, FillForm and
 * WriteRecord share one value order per type, so a record that is read, shown and written back
 * keeps its positions. Both drawing methods first lay the four arms out unturned through PlanArms,
 * which uses ArmLayout to pick each arm's distance and side, and then turn them about (x, y). An
 * arm whose pixels overflow is dropped alone while the others are still drawn. The free functions
 * turn load-chart outrigger-base values, including negative codes for work on the tyres, into text
 * and fill the matching choice box.
 */
#include "carrier/ckranoutriggerbase.h"

#include "carrier/planturn.h"

#include "app/clanguage.h"
#include "app/myutils.h"
#include "carrier/superstructureparts.h"
#include "controls/tcanvas.h"
#include "controls/tcolors.h"
#include "controls/truncpixel.h"
#include "crane/formaccess.h"
#include "crane/kranrecords.h"

#include <QComboBox>
#include <QPoint>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Index of an outrigger in the plan: P0/P1, P2/P3, P4/P5, P6/P7.
enum TArmIndex { FrontPlus, RearPlus, FrontMinus, RearMinus };

// One outrigger in the plan before rotation, in pixels: its chassis end and its pad. An outrigger
// whose values have no pixel (huge, infinite) is left out alone.
struct TArm {
    // Set only once both pixel points exist; every drawing step checks it before it reads Inner or
    // Outer.
    bool Valid = false;
    QPoint Inner;
    QPoint Outer;
};

// Both coordinates go through TruncPixel, so a value without a pixel ends the caller's step
// through the EDrawOverflow that the caller catches.
QPoint Pixel(double x, double y) {
    return {TruncPixel(x), TruncPixel(y)};
}

// Per arm: which distance, the side along the carrier (-1 front), whether it swings out, the side
// across it (+1 the +y side).
struct TArmLayout {
    int distance; // 1 to 4
    int along;
    bool swung;
    int across;
};

// Returns four entries in TArmIndex order, or nullptr for a type outside 1 to 4, in which case
// PlanArms leaves all four arms invalid. In the straight layout each arm has its own distance:
// FrontPlus uses Distance2 and RearMinus uses Distance3. Swinging arms use Distance1 in front and
// Distance2 behind, on both sides.
const TArmLayout* ArmLayout(int type) {
    static const TArmLayout straight[4] = {
        {2, -1, false, 1}, {1, 1, false, 1}, {4, -1, false, -1}, {3, 1, false, -1}};
    static const TArmLayout swinging[4] = {
        {1, -1, true, 1}, {2, 1, true, 1}, {1, -1, true, -1}, {2, 1, true, -1}};
    // The front pair swings, the rear pair stands straight out.
    static const TArmLayout mixed[4] = {
        {2, -1, true, 1}, {3, 1, false, 1}, {2, -1, true, -1}, {1, 1, false, -1}};
    switch (type) {
    case 1:
    case 4:
        return straight;
    case 2:
        return swinging;
    case 3:
        return mixed;
    default:
        return nullptr;
    }
}

// The four outriggers before rotation. Throws EDrawOverflow when the spread has no pixel value.
std::vector<TArm> PlanArms(const cKranOutriggerbase& base, double scale, double ox, double oy,
                           int chassisWidth) {
    // Halved after truncation by integer division, so a spread of 201 pixels gives 100. An
    // overflow here is not caught in this function and ends the whole layout.
    const int halfSpread = TruncPixel(base.PreviewSpread * scale) / 2;
    const int halfWidth = chassisWidth / 2;
    // Only whole degrees count, so 44.9 becomes 44. dx is how far a swinging pad lies along the
    // carrier from its chassis end: with halfSpread 100, halfWidth 40 and 45 degrees, dx = 60 /
    // tan 45 = 60.
    const double a = std::trunc(base.Angle);
    // At 90 or 180 degrees the tangent is tiny or nearly zero; an offset without a pixel value
    // then leaves out only the outriggers that swing.
    const double dx = a == 0 ? 0.0 : (halfSpread - halfWidth) / TanDeg(a);
    const double distances[4] = {base.Distance1, base.Distance2, base.Distance3, base.Distance4};
    const TArmLayout* layout = ArmLayout(base.Type);
    std::vector<TArm> arms(4);
    for (int i = 0; i < 4 && layout; ++i) {
        const TArmLayout& l = layout[i];
        try {
            // The per-arm catch below means one huge distance drops only that arm.
            const int d = TruncPixel(distances[l.distance - 1] * scale);
            // along is -1 for front arms, so their chassis end lies d pixels before ox, and a
            // swung pad moves dx further the same way. For example, d 50 and dx 60 put the chassis
            // end at ox - 50 and the pad at ox - 110.
            const double x = ox + l.along * d;
            // The chassis end sits on the chassis edge and the pad at half the spread, both on the
            // arm's across side of oy.
            arms[i].Inner = Pixel(x, oy + l.across * halfWidth);
            arms[i].Outer = Pixel(l.swung ? x + l.along * dx : x, oy + l.across * halfSpread);
            arms[i].Valid = true;
        } catch (const EDrawOverflow&) {
        }
    }
    return arms;
}

// A fixed size in metres as pixels, in feet for an imperial crane.
int FixedSize(double metres, int unit, double scale) {
    return TruncPixel(MetresInUnit(metres, unit) * scale);
}

void PaintPolygon(TCanvas* canvas, const std::vector<QPoint>& points) {
    canvas->Polygon(points);
}

// Pen width 1 and black, as the caller had it, even when an arm ends early.
struct TPenReset {
    TCanvas* canvas;
    ~TPenReset() {
        canvas->Pen.Width = 1;
        canvas->Pen.Color = clBlack;
    }
};

// Indexed 0 to 4 by how far a tyre code lies past -11 or -21; see OutriggerBaseValueText.
const char* const kTyreSizes[] = {" 14.00 R 25", " 16.00 R 25", " 18.00 R 25", " 23.50 R 25", " 26.50 R 25"};

} // namespace

void cKranOutriggerbase::Clear() {
    Angle = Distance1 = Distance2 = Distance3 = Distance4 = 0;
    KeptItems.clear();
}

void cKranOutriggerbase::ReadRecord(const QStringList& items) {
    // A missing or non-integer type gives -1, which stops the value reading below.
    Type = StrToIntDef(items.value(1), -1);
    // Whether the type is a listed one (0 to 4) is passed on, so that WriteRecord can give back a
    // record it could not read.
    KeptItems = ::KeptItems(items, Type >= 0 && Type <= 4);
    std::vector<double*> targets;
    // Type 0 and unlisted types read no values. Fields that a type does not list keep whatever
    // they held, because Clear is not called here.
    switch (Type) {
    case 1:
    case 4:
        targets = {&Distance1, &Distance2, &Distance3, &Distance4};
        break;
    case 2:
        targets = {&Angle, &Distance1, &Distance2};
        break;
    // Type 3 keeps its front distance first.
    case 3:
        targets = {&Angle, &Distance2, &Distance1, &Distance3};
        break;
    default:
        return;
    }
    // Stops at the shorter of the target list and the record, so a short record leaves the
    // remaining fields unchanged. A value that fails to convert ends the reading, but the values
    // read before it stay.
    for (std::size_t i = 0; i < targets.size() && qsizetype(i) + 2 < items.size(); ++i) {
        try {
            *targets[i] = RecordValue(items[qsizetype(i) + 2]);
        } catch (const EConvertError&) {
            return;
        }
    }
}

void cKranOutriggerbase::FillForm(QObject* form) {
    if (!IsCraneForm(form))
        return;
    SetFormTypeIndex(form, "cboOutriggerBaseType", Type);
    // Angles show one or two decimals, lengths two or three.
    const auto angle = [&](const char* name, double value) {
        SetFormText(form, name, FormatFloat("0.0#", value));
    };
    const auto length = [&](const char* name, double value) {
        SetFormText(form, name, FormatFloat("0.00#", value));
    };
    switch (Type) {
    case 1:
    case 4:
        length("edtOutrigger1_1", Distance1);
        length("edtOutrigger1_2", Distance2);
        length("edtOutrigger1_3", Distance3);
        length("edtOutrigger1_4", Distance4);
        break;
    case 2:
        angle("edtOutrigger2Angle", Angle);
        length("edtOutrigger2_1", Distance1);
        length("edtOutrigger2_2", Distance2);
        break;
    case 3:
        angle("edtOutrigger3Angle", Angle);
        // Type 3 edits follow record order, so edit 3_1 shows Distance2, which was read from the
        // first distance slot.
        length("edtOutrigger3_1", Distance2);
        length("edtOutrigger3_2", Distance1);
        length("edtOutrigger3_3", Distance3);
        break;
    default:
        break;
    }
}

QString cKranOutriggerbase::WriteRecord(QObject* form) {
    if (!IsCraneForm(form))
        return {};
    try {
        // Indexed by type, with each list in record order, which is also ReadRecord's order, so a
        // written record reads back into the same fields. Type 0 has no values and writes only
        // AS:0;.
        static const std::vector<const char*> edits[] = {
            {},
            {"edtOutrigger1_1", "edtOutrigger1_2", "edtOutrigger1_3", "edtOutrigger1_4"},
            {"edtOutrigger2Angle", "edtOutrigger2_1", "edtOutrigger2_2"},
            {"edtOutrigger3Angle", "edtOutrigger3_1", "edtOutrigger3_2", "edtOutrigger3_3"},
            {"edtOutrigger1_1", "edtOutrigger1_2", "edtOutrigger1_3", "edtOutrigger1_4"},
        };
        const int type = FormItemIndex(form, "cboOutriggerBaseType");
        // A type outside 0 to 4, such as no choice at all, gives back the kept record.
        if (type < 0 || type > 4)
            return KeptRecordText(KeptItems);
        QString record = "AS:" + QString::number(type);
        for (const char* name : edits[type])
            record += ',' + DisplayToStorage(FormText(form, name));
        return record + ';';
    } catch (...) {
        return {};
    }
}

void cKranOutriggerbase::DrawSide(TCanvas* canvas, double scale, double x, double y, double angle,
                                  int chassisWidth, int, int chassisBetweenHeight, int groundClearance,
                                  bool beforeBody) {
    // PreviewSpread -1.0 means no outrigger base is chosen to draw.
    if (!canvas || PreviewSpread == -1.0 || Type < 1 || Type > 4)
        return;
    // Type 2 needs a spread and at least one whole degree of swing; PlanArms uses dx 0 for an
    // angle that truncates to 0.
    if (Type == 2 && (PreviewSpread == 0 || Angle == 0 || std::trunc(Angle) == 0))
        return;
    const TPlanTurn rotation = TPlanTurn::ByAngle(x, y, angle);

    std::vector<TArm> arms;
    int m = 0, l = 0, ph = 0, w = 0;
    double v = 0, t = 0;
    try {
        arms = PlanArms(*this, scale, x, y, chassisWidth);
        // m is half a beam's thickness (0.2 m for type 4), l is half a pad's width and ph is the
        // pad height.
        m = FixedSize(Type == 4 ? 0.2 : 0.15, Unit, scale);
        l = FixedSize(0.3, Unit, scale);
        ph = FixedSize(0.1, Unit, scale);
        v = y - chassisBetweenHeight;
        w = TruncPixel(y);
        // Because v + chassisBetweenHeight is y, type 4 legs start at y - groundClearance - 0.4 m.
        // The other types hang their beam 0.15 m below v, the top of the chassis between the
        // axles.
        t = Type == 4 ? v + (double(chassisBetweenHeight) - groundClearance - FixedSize(0.4, Unit, scale))
                      : v + FixedSize(0.15, Unit, scale);
    } catch (const EDrawOverflow&) {
        return;
    }

    // Turned chassis end P and pad Q of each outrigger; the elevation's depth is the turned y.
    QPoint inner[4], outer[4];
    // A turned point without a pixel value drops only its own arm.
    for (int i = 0; i < 4; ++i) {
        try {
            if (arms[i].Valid) {
                inner[i] = rotation.Pixel(arms[i].Inner);
                outer[i] = rotation.Pixel(arms[i].Outer);
            }
        } catch (const EDrawOverflow&) {
            arms[i].Valid = false;
        }
    }

    const auto paint = [&](int i) {
        if (!arms[i].Valid)
            return;
        try {
            const double px = inner[i].x(), qx = outer[i].x();
            // sg is +1 when the pad lies left of the chassis end on screen, so qx + sg * m is the
            // jack's side toward the chassis and qx - sg * m is its outer side.
            const double sg = qx < px ? 1 : -1;
            std::vector<QPoint> points;
            const double ground = w, padTop = ground - ph, foot = ground - 2.0 * ph;
            // Type 4 is a slanted leg, 2m wide, from the chassis end at height t down to the pad.
            // The other types are a level beam from the chassis end to a jack that rises to v and
            // stands on a foot 2ph above the ground, with a pad 2l wide and ph high under it.
            if (Type == 4) {
                points = {Pixel(px - sg * m, t),      Pixel(qx - sg * m, padTop), Pixel(qx - sg * l, padTop),
                          Pixel(qx - sg * l, ground), Pixel(qx + sg * l, ground), Pixel(qx + sg * l, padTop),
                          Pixel(qx + sg * m, padTop), Pixel(px + sg * m, t)};
            } else {
                points = {Pixel(px, t),
                          Pixel(qx + sg * m, t),
                          Pixel(qx + sg * m, v),
                          Pixel(qx - sg * m, v),
                          Pixel(qx - sg * m, foot),
                          Pixel(qx - sg * l, padTop),
                          Pixel(qx - sg * l, ground),
                          Pixel(qx + sg * l, ground),
                          Pixel(qx + sg * l, padTop),
                          Pixel(qx + sg * m, foot),
                          Pixel(qx + sg * m, t + 2.0 * m),
                          Pixel(px, t + 2.0 * m)};
            }
            canvas->Brush.SetColor(Color);
            PaintPolygon(canvas, points);
        } catch (const EDrawOverflow&) {
        }
    };
    const auto before = [&](int a, int b) {
        // True when both arms exist and a's chassis end lies higher in the turned plan; that arm
        // is painted first and the other one covers it.
        return arms[a].Valid && arms[b].Valid && inner[a].y() < inner[b].y();
    };
    const auto paintSide = [&](int front, int rear) {
        if (before(rear, front)) {
            paint(rear);
            paint(front);
        } else {
            paint(front);
            paint(rear);
        }
    };

    // False whenever either front arm is missing. When plusFar equals beforeBody the plus pair is
    // drawn, otherwise the minus pair; each call paints only one side.
    const bool plusFar =
        arms[FrontPlus].Valid && arms[FrontMinus].Valid && outer[FrontPlus].y() < outer[FrontMinus].y();
    if (plusFar == beforeBody)
        paintSide(FrontPlus, RearPlus);
    else
        paintSide(FrontMinus, RearMinus);
}

void cKranOutriggerbase::DrawTop(TCanvas* canvas, double scale, double x, double y, double angle,
                                 double chassisWidth) {
    // A full turn counts as none.
    if (angle == 360)
        angle = 0;
    if (!canvas || PreviewSpread == -1.0 || Type < 1 || Type > 4)
        return;
    const TPlanTurn rotation = TPlanTurn::ByAngle(x, y, angle);

    std::vector<TArm> arms;
    int m = 0, l = 0;
    try {
        // chassisWidth comes in metres here and is scaled, while DrawSide passes its int width
        // straight through.
        arms = PlanArms(*this, scale, x, y, TruncPixel(chassisWidth * scale));
        m = FixedSize(0.15, Unit, scale);
        l = FixedSize(0.3, Unit, scale);
    } catch (const EDrawOverflow&) {
        return;
    }

    // Builds the point in the unturned plan and then turns it about (x, y).
    const auto turned = [&](double px, double py) { return rotation.Pixel(Pixel(px, py)); };
    // A square of side 2l centred on the pad, built in the plan and then turned with the crane.
    const auto pad = [&](const TArm& arm) {
        const double px = arm.Outer.x(), py = arm.Outer.y();
        return std::vector<QPoint>{turned(px - l, py - l), turned(px - l, py + l), turned(px + l, py + l),
                                   turned(px + l, py - l)};
    };
    // Pad, then the beam reaching l into the chassis outline.
    const auto straight = [&](int i) {
        const TArm& arm = arms[i];
        if (!arm.Valid)
            return;
        try {
            // e points outward, since plus arms lie at oy + halfSpread.
            const double e = i == FrontPlus || i == RearPlus ? 1 : -1;
            const double px = arm.Outer.x(), yo = arm.Outer.y(), yi = arm.Inner.y();
            const std::vector<QPoint> padPoints = pad(arm);
            // The beam runs, 2m wide, from m outward of the pad's centre to l inside the chassis
            // edge. Both polygons are built before either is painted, so an overflow leaves out
            // the whole arm.
            const std::vector<QPoint> beam = {turned(px - m, yo + e * m), turned(px - m, yi - e * l),
                                              turned(px + m, yi - e * l), turned(px + m, yo + e * m)};
            PaintPolygon(canvas, padPoints);
            PaintPolygon(canvas, beam);
        } catch (const EDrawOverflow&) {
        }
    };

    canvas->Brush.SetColor(Color);
    // Rear arms are drawn before front ones, and the brush is left white afterwards.
    if (Type == 1 || Type == 4) {
        for (int i : {RearPlus, FrontPlus, RearMinus, FrontMinus})
            straight(i);
        canvas->Brush.SetColor(clWhite);
    } else if (Type == 2) {
        const TPenReset reset{canvas};
        // Each swinging arm is a circle at the pad and a thick line in the chassis colour to the
        // chassis end. The pen goes back to thin black before each circle, so the previous arm's
        // wide pen does not outline it.
        for (int i : {FrontMinus, RearMinus, FrontPlus, RearPlus}) {
            if (!arms[i].Valid)
                continue;
            try {
                canvas->Pen.Width = 1;
                canvas->Pen.Color = clBlack;
                // The pad centre stays unrounded, so the circle's corners are truncated from exact
                // values.
                const QPointF outer = rotation.At(arms[i].Outer);
                const QPoint inner = rotation.Pixel(arms[i].Inner);
                const double r = 0.4 * scale;
                const QPoint from = Pixel(outer.x(), outer.y());
                const QPoint corner1 = Pixel(outer.x() - r, outer.y() - r);
                const QPoint corner2 = Pixel(outer.x() + r, outer.y() + r);
                // The line is r pixels wide, but at least 1.
                const int width = TruncPixel(std::max(r, 1.0));
                canvas->Ellipse(corner1.x(), corner1.y(), corner2.x(), corner2.y());
                canvas->Pen.Width = width;
                canvas->Pen.Color = Color;
                canvas->MoveTo(from.x(), from.y());
                canvas->LineTo(inner.x(), inner.y());
            } catch (const EDrawOverflow&) {
            }
        }
    } else {
        // The rear pair are straight beams. The front pair each get a pad square and a line l wide
        // in the chassis colour, with the pen restored after each arm.
        straight(RearMinus);
        straight(RearPlus);
        const TPenReset reset{canvas};
        for (int i : {FrontMinus, FrontPlus}) {
            if (!arms[i].Valid)
                continue;
            try {
                const std::vector<QPoint> padPoints = pad(arms[i]);
                const QPoint outer = rotation.Pixel(arms[i].Outer);
                const QPoint inner = rotation.Pixel(arms[i].Inner);
                PaintPolygon(canvas, padPoints);
                canvas->Pen.Width = std::max(l, 1);
                canvas->Pen.Color = Color;
                canvas->MoveTo(outer.x(), outer.y());
                canvas->LineTo(inner.x(), inner.y());
                canvas->Pen.Width = 1;
                canvas->Pen.Color = clBlack;
            } catch (const EDrawOverflow&) {
            }
        }
    }
}

QString OutriggerBaseValueText(double value) {
    if (!std::isfinite(value))
        return {};
    if (value >= 0)
        return FormatFloat("0.00#", value);
    // Checked before truncation, so values too large for an int never reach the conversion below.
    if (value <= -26)
        return {};
    const int code = int(std::trunc(value));
    if (code == -1)
        return LangText("none");
    if (code == -2)
        return LangText("creep");
    if (code <= -11 && code >= -15)
        return LangText("none") + kTyreSizes[-11 - code];
    if (code <= -21 && code >= -25)
        return LangText("creep") + kTyreSizes[-21 - code];
    return {};
}

QString OutriggerBaseText(const QString& text) {
    return OutriggerBaseValueText(StrToFloatDef(text, 0));
}

void FillOutriggerBaseCombo(QComboBox* combo, const QString& list) {
    if (!combo)
        return;
    combo->clear();
    combo->addItems(SplitAsLines(list, QStringLiteral(";")));
    // Exactly the codes that OutriggerBaseValueText names, added after the crane's widths in this
    // fixed order.
    combo->addItems({"-1", "-11", "-12", "-13", "-14", "-15", "-2", "-21", "-22", "-23", "-24", "-25"});
}
