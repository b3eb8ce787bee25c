/*
 * Holds one counterweight block: its record, its dialog and its plan. RecordSlots gives, for each
 * style, the member that each record item from item 3 on fills, so ReadRecord and WriteRecord
 * share one order. StyleEdits does the same for the dialog's style edits. ComputeOutline builds
 * the turned plan points, ending with four points for the two stack lines. DrawTop draws what the
 * last ComputeOutline left, with arcs about the centre it is given.
 */
#include "carrier/ckransuperstructurecounterweight.h"

#include "app/myutils.h"
#include "controls/canvasutils.h"
#include "controls/tcanvas.h"
#include "controls/truncpixel.h"
#include "crane/formaccess.h"
#include "crane/kranrecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMetaObject>

#include <cstdint>
#include <vector>

namespace {

using CW = cKranSuperstructureCounterweight;

// One item of the record from item 3 on: a value, or the stacked flag.
struct TRecordSlot {
    double CW::* Value = nullptr; // nullptr: the stacked flag
};

std::vector<TRecordSlot> RecordSlots(int style)
{
    // Nine common slots come first, the sixth being the stacked flag, and each style appends its
    // own; style 4 has ten slots and style 3 fourteen. An unknown style gets no slots, which both
    // ReadRecord and WriteRecord treat as a record kept as read.
    std::vector<TRecordSlot> fields{{&CW::Weight}, {&CW::PositionX}, {&CW::PositionY},   {&CW::Height}, {&CW::Height2},
                                   {nullptr},     {&CW::StackLength}, {&CW::StackHeight}, {&CW::Width}};
    switch (style) {
    case 1: fields.insert(fields.end(), {{&CW::Radius1}, {&CW::Radius2}}); break;
    case 2: fields.insert(fields.end(), {{&CW::Radius1}, {&CW::Length1}}); break;
    case 3:
        fields.insert(fields.end(), {{&CW::Radius1}, {&CW::Radius2}, {&CW::Width2}, {&CW::Length1}, {&CW::Length2}});
        break;
    case 4: fields.push_back({&CW::Length1}); break;
    case 5: fields.insert(fields.end(), {{&CW::Width2}, {&CW::Length1}, {&CW::Length2}, {&CW::Radius1}}); break;
    default: return {};
    }
    return fields;
}

// The dialog's edits of a style's own values.
struct TStyleEdit {
    const char* Edit;
    double CW::* Value;
};

std::vector<TStyleEdit> StyleEdits(int style)
{
    switch (style) {
    case 1: return {{"edt1Width", &CW::Width}, {"edt1Radius1", &CW::Radius1}, {"edt1Radius2", &CW::Radius2}};
    case 2: return {{"edt2Width", &CW::Width}, {"edt2Radius", &CW::Radius1}, {"edt2Length", &CW::Length1}};
    case 3:
        return {{"edt3Width", &CW::Width},     {"edt3Length1", &CW::Length1}, {"edt3Length2", &CW::Length2},
                {"edt3Width2", &CW::Width2},   {"edt3Radius1", &CW::Radius1}, {"edt3Radius2", &CW::Radius2}};
    case 4: return {{"edt4Width", &CW::Width}, {"edt4Length", &CW::Length1}};
    case 5:
        return {{"edt5Width", &CW::Width},
                {"edt5Width2", &CW::Width2},
                {"edt5Length1", &CW::Length1},
                {"edt5Length2", &CW::Length2},
                {"edt5Radius", &CW::Radius1}};
    default: return {};
    }
}

const char* const kDialog = "TFormCounterweight";
const QString kLength = QStringLiteral("0.00#");

// An empty or non-numeric edit reads as 0.
double EditValue(QObject* form, const char* edit) { return StrToFloatDef(FormText(form, edit), 0); }

// Whole pixels added in doubles, so that a sum beyond int throws instead of wrapping.
int Px(double value) { return TruncPixel(value); }

// The arc's bounding square about (cx, cy): computed before a path is begun, so that a radius
// without pixels leaves no path open.
struct TArcBox {
    int l, t, r, b;
};
TArcBox ArcBox(double cx, double cy, int radius)
{
    return {Px(cx - radius), Px(cy - radius), Px(cx + radius), Px(cy + radius)};
}

void ArcTo(TCanvas* canvas, const TArcBox& box, QPoint from, QPoint to)
{
    canvas->ArcTo(box.l, box.t, box.r, box.b, from.x(), from.y(), to.x(), to.y());
}

} // namespace

cKranSuperstructureCounterweight::cKranSuperstructureCounterweight()
{
    Clear();
    // Clear does not touch NotchArc, so it keeps what ComputeOutline last set.
    NotchArc = true;
}

void cKranSuperstructureCounterweight::Clear()
{
    Style = 0;
    Weight = PositionX = PositionY = Height = Height2 = 0;
    Stacked = false;
    StackLength = StackHeight = Width = Width2 = Radius1 = Radius2 = Length1 = Length2 = 0;
}

// Copies the typed values, the colour and KeptItems. The target's Outline, NotchArc and
// OuterRadius stay until its next ComputeOutline.
void cKranSuperstructureCounterweight::Assign(cKranSuperstructureCounterweight& target) const
{
    target.Style = Style;
    target.Color = Color;
    target.Weight = Weight;
    target.PositionX = PositionX;
    target.PositionY = PositionY;
    target.Height = Height;
    target.Height2 = Height2;
    target.Stacked = Stacked;
    target.StackLength = StackLength;
    target.StackHeight = StackHeight;
    target.Width = Width;
    target.Width2 = Width2;
    target.Radius1 = Radius1;
    target.Radius2 = Radius2;
    target.Length1 = Length1;
    target.Length2 = Length2;
    target.KeptItems = KeptItems;
}

// The last four points of each count are the stack lines, which DrawTop finds at count - 4.
int cKranSuperstructureCounterweight::PointCount(int style)
{
    switch (style) {
    case 1:
    case 2:
    case 4: return 8;
    case 3: return 12;
    case 5: return 10;
    default: return 0;
    }
}

void cKranSuperstructureCounterweight::ReadRecord(const QStringList& items)
{
    if (items.isEmpty() || items[0] != QLatin1String("OWCounterweight"))
        return;
    Style = RecordCode(items);
    const std::vector<TRecordSlot> fields = RecordSlots(Style);
    KeptItems = ::KeptItems(items, Style == 0 || !fields.empty());
    try {
        // Reading stops at the shorter of slots and items, so a short record leaves the remaining
        // members as they were. An EConvertError ends the reading, and the values read before it
        // stay.
        for (size_t i = 0; i < fields.size() && qsizetype(i) + 3 < items.size(); ++i) {
            const QString& item = items[qsizetype(i) + 3];
            if (fields[i].Value)
                this->*fields[i].Value = RecordValue(item);
            else
                Stacked = StrToIntDef(item, 0) != 0;
        }
    } catch (const EConvertError&) {
    }
}

QString cKranSuperstructureCounterweight::WriteRecord() const
{
    if (Style == 0)
        return QStringLiteral("OWCounterweight:0;");
    const std::vector<TRecordSlot> fields = RecordSlots(Style);
    if (fields.empty())
        return KeptRecordText(KeptItems);
    QStringList values;
    for (const TRecordSlot& slot : fields)
        values << (slot.Value ? RecordText(this->*slot.Value) : QString(Stacked ? "1" : "0"));
    // The values go out in slot order, the same order ReadRecord reads them in.
    return "OWCounterweight:" + QString::number(Style) + ",," + values.join(QChar(',')) + ';';
}

void cKranSuperstructureCounterweight::FillForm(QObject* form) const
{
    if (!IsFormOfClass(form, kDialog))
        return;
    SetFormItemIndex(form, "cboStyle", Style);
    // Calling the dialog's cboStyleChange directly lets it react to the style before the style's
    // edits are filled.
    if (auto* style = FormControl<QComboBox>(form, "cboStyle"))
        QMetaObject::invokeMethod(form, "cboStyleChange", Qt::DirectConnection, Q_ARG(QObject*, style));
    SetFormText(form, "edtCounterweight", FormatFloat(QStringLiteral("0.0##"), Weight));
    for (const auto& [edit, value] : {std::pair{"edtPositionX", PositionX}, std::pair{"edtPositionY", PositionY},
                                      std::pair{"edtHeight", Height}, std::pair{"edtHeight2", Height2}})
        SetFormText(form, edit, FormatFloat(kLength, value));
    if (auto* stacked = FormControl<QCheckBox>(form, "cbStacked"))
        stacked->setChecked(Stacked);
    if (auto* panel = FormControl<QWidget>(form, "pnlStacked"))
        panel->setVisible(Stacked);
    // The stack edits are filled only for a stacked block; otherwise their panel is hidden.
    if (Stacked) {
        SetFormText(form, "edtStackHeight", FormatFloat(kLength, StackHeight));
        SetFormText(form, "edtStackLength", FormatFloat(kLength, StackLength));
    }
    for (const TStyleEdit& e : StyleEdits(Style))
        SetFormText(form, e.Edit, FormatFloat(kLength, this->*e.Value));
}

void cKranSuperstructureCounterweight::ReadForm(QObject* form)
{
    if (!IsFormOfClass(form, kDialog))
        return;
    Style = FormItemIndex(form, "cboStyle");
    // When KeepsUnknownKind returns true, the rest of the dialog is not read.
    if (KeepsUnknownKind(*this, Style))
        return;
    Weight = EditValue(form, "edtCounterweight");
    const auto* stacked = FormControl<QCheckBox>(form, "cbStacked");
    Stacked = stacked && stacked->isChecked();
    StackHeight = Stacked ? EditValue(form, "edtStackHeight") : 0;
    StackLength = Stacked ? EditValue(form, "edtStackLength") : 0;
    // The style edits must be read before PositionY, which is taken from Width: a Width of 2.4
    // gives a PositionY of 1.2.
    for (const TStyleEdit& e : StyleEdits(Style))
        this->*e.Value = EditValue(form, e.Edit);
    PositionX = EditValue(form, "edtPositionX");
    // The block stands across the centre line; the edit for it is never shown.
    PositionY = Width / 2;
    Height = EditValue(form, "edtHeight");
    Height2 = EditValue(form, "edtHeight2");
}

void cKranSuperstructureCounterweight::ComputeOutline(double scale, int ox, int oy, double angle)
{
    // The points are built in the copy p, so an overflow throws before Outline, NotchArc or
    // OuterRadius change. An unknown style returns after the first three conversions.
    const int X = Px(PositionX * scale);
    const int Y = Px(PositionY * scale);
    const int SL = Px(StackLength * scale);
    const int count = PointCount(Style);
    if (count == 0)
        return;
    const int W = Px(Width * scale);
    const int R1 = Px(Radius1 * scale);
    // y0 is the edge toward side T and y1 the other, W further on; the stack lines lie SL inside
    // them. When PositionY is half the width, as ReadForm sets it, the block is centred on oy.
    const double y0 = double(oy) - Y;
    const double y1 = y0 + W;
    const int iy0 = Px(y0);
    const int iy1 = Px(y1);
    const int ys0 = Px(y0 + SL);
    const int ys1 = Px(y1 - SL);
    // Where the circle of radius r meets the side edges, and the stack lines; squares in 64 bits.
    const auto C = [&](int r) {
        // With W 60 and r 50, C = sqrt(2500 - 900) = 40, so XR puts the edge point 40 pixels
        // behind ox.
        return SafeSqrt(double(std::int64_t(r) * r - (std::int64_t(W / 2) * W) / 2));
    };
    const auto CS = [&](int r) {
        // CS uses the stack line's distance from the centre, W / 2 - SL. With SL 10 that is 20,
        // which gives sqrt(2100), about 45.8.
        const std::int64_t inset = std::int64_t(W / 2) - SL;
        return SafeSqrt(double(std::int64_t(r) * r - inset * inset));
    };
    const auto XR = [&](int r) { return Px(ox - C(r)); };
    const auto XS = [&](int r) { return Px(ox - CS(r)); };

    TPartOutline p = Outline;
    bool notch = NotchArc;
    switch (Style) {
    // Style 1 is a ring segment between the rear circle R1 and the front circle R2, each met at
    // both edges and at both stack lines.
    case 1: {
        const int R2 = Px(Radius2 * scale);
        p[0] = {XR(R1), iy0};
        p[1] = {XR(R2), iy0};
        p[2] = {XR(R2), iy1};
        p[3] = {XR(R1), iy1};
        p[4] = {XS(R2), ys0};
        p[5] = {XS(R1), ys0};
        p[6] = {XS(R2), ys1};
        p[7] = {XS(R1), ys1};
        break;
    }
    case 2:
    case 4: {
        const int L1 = Px(Length1 * scale);
        // B lies X pixels behind ox and F lies Length1 in front of B. Style 4 is the rectangle
        // between them; style 2 replaces its rear with the R1 arc, and its stack lines run from
        // that arc to F.
        const int B = Px(double(ox) - X);
        const int F = Px(double(B) + L1);
        const int rear = Style == 2 ? XR(R1) : B;
        const int stackRear = Style == 2 ? XS(R1) : B;
        p[0] = {rear, iy0};
        p[1] = {F, iy0};
        p[2] = {F, iy1};
        p[3] = {rear, iy1};
        if (Style == 2) {
            p[4] = {F, ys0};
            p[5] = {stackRear, ys0};
            p[6] = {F, ys1};
            p[7] = {stackRear, ys1};
        } else {
            p[4] = {B, ys0};
            p[5] = {F, ys0};
            p[6] = {B, ys1};
            p[7] = {F, ys1};
        }
        break;
    }
    case 3:
    case 5: {
        const int W2 = Px(Width2 * scale);
        const int L1 = Px(Length1 * scale);
        const int L2 = Px(Length2 * scale);
        const int A = XR(R1);
        // Styles 3 and 5 run from the rear chord A forward by Length1 to the waist, then by
        // Length2 more to the front F. The front is chamfered to Width2 narrower on each side.
        const int waist = Px(double(A) + L1);
        const int F = Px(double(waist) + L2);
        // The stack line reaches the front edge, or ends on the chamfer.
        const int E = SL >= W2 ? F : Px(double(waist) + TruncPixel(double(SL) / W2 * L2));
        const int stackRear = XS(R1);
        p[0] = {A, iy0};
        p[1] = {waist, iy0};
        p[2] = {F, Px(y0 + W2)};
        if (Style == 3) {
            const int R2 = Px(Radius2 * scale);
            // G = ox - F, the distance of the front behind the centre. H is the half height where
            // circle R2 crosses the front line: R2 30 and G 18 give H 24.
            const double G = C(R1) - L1 - L2;
            const int H = Px(SafeSqrt(double(std::int64_t(R2) * R2) - G * G));
            p[3] = {F, Px(double(oy) - H)};
            p[4] = {F, Px(double(oy) + H)};
            p[5] = {F, Px(y1 - W2)};
            p[6] = {waist, iy1};
            p[7] = {A, iy1};
            p[8] = {E, ys0};
            p[9] = {stackRear, ys0};
            p[10] = {E, ys1};
            p[11] = {stackRear, ys1};
            // The notch is drawn only where the circle reaches past the front edge.
            notch = p[4].y() > p[3].y() && p[3].x() > double(ox) - R2;
        } else {
            p[3] = {F, Px(y1 - W2)};
            p[4] = {waist, iy1};
            p[5] = {A, iy1};
            p[6] = {E, ys0};
            p[7] = {stackRear, ys0};
            p[8] = {E, ys1};
            p[9] = {stackRear, ys1};
        }
        break;
    }
    }
    // The notch test above uses unturned points, because the turning happens only here.
    TurnPoints(p, count, ox, oy, angle);
    Outline = p;
    NotchArc = notch;
    // OuterRadius is in typed units, not pixels: for style 4 the distance from the centre to
    // (PositionX, PositionY), otherwise Radius1.
    OuterRadius = Style == 4 ? SafeSqrt(PositionX * PositionX + PositionY * PositionY) : Radius1;
}

bool cKranSuperstructureCounterweight::DrawTop(TCanvas* canvas, double scale, double cx, double cy)
{
    if (!canvas || PointCount(Style) == 0)
        return true;
    const TPartOutline& p = Outline;
    // Both arc boxes are made before BeginPath, so a radius without pixels throws with no path
    // open; only styles 1 and 3 have a front arc.
    const TArcBox rear = ArcBox(cx, cy, Px(Radius1 * scale));
    const bool frontArc = Style == 1 || Style == 3;
    const TArcBox front = frontArc ? ArcBox(cx, cy, Px(Radius2 * scale)) : TArcBox{};
    const auto lines = [&](std::initializer_list<int> to) {
        for (const int i : to)
            canvas->LineTo(p[size_t(i)].x(), p[size_t(i)].y());
    };
    if (Style == 4) {
        canvas->Polygon({p[0], p[1], p[2], p[3]});
    } else {
        canvas->BeginPath();
        switch (Style) {
        case 1:
            canvas->MoveTo(p[1].x(), p[1].y());
            lines({0});
            ArcTo(canvas, rear, p[0], p[3]);
            lines({2});
            // The front arc runs the other way round, so the ring's front is hollow.
            canvas->SetArcDirection(AD_CLOCKWISE);
            ArcTo(canvas, front, p[2], p[1]);
            canvas->SetArcDirection(AD_COUNTERCLOCKWISE);
            break;
        case 2:
            canvas->MoveTo(p[0].x(), p[0].y());
            ArcTo(canvas, rear, p[0], p[3]);
            lines({2, 1});
            break;
        case 3:
            canvas->MoveTo(p[0].x(), p[0].y());
            ArcTo(canvas, rear, p[0], p[7]);
            lines({6, 5});
            // Without the notch the path goes from p[5] straight on to p[2]; in either case the
            // direction is set back afterwards.
            if (NotchArc) {
                canvas->SetArcDirection(AD_CLOCKWISE);
                ArcTo(canvas, front, p[4], p[3]);
            }
            lines({2, 1});
            canvas->SetArcDirection(AD_COUNTERCLOCKWISE);
            break;
        case 5:
            canvas->MoveTo(p[0].x(), p[0].y());
            ArcTo(canvas, rear, p[0], p[5]);
            lines({4, 3, 2, 1});
            break;
        }
        canvas->EndPath();
        canvas->StrokeAndFillPath();
    }
    // The stack lines are drawn over the filled shape from the last four points, for style 3
    // points 8 to 11.
    if (Stacked) {
        const int first = PointCount(Style) - 4;
        CanvasLine(canvas, p[size_t(first)], p[size_t(first + 1)]);
        CanvasLine(canvas, p[size_t(first + 2)], p[size_t(first + 3)]);
    }
    return true;
}
