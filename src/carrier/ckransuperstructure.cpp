/*
 * Reads, edits, writes and draws the superstructure of a crane. An OW record gives the kind: kinds
 * 1 and 2 are simple bodies drawn from a handful of measures, and kind 3 is a building set whose
 * base, cab, suspension and counterweights come in records and objects of their own. Records of
 * other kinds and part records not in use are kept as text and written back unchanged.
 * ComputeOutline turns a kind 1 or 2 body into plan points that DrawTop and DrawSide share; for
 * kind 3, PlaceParts computes each part's outline first, the cab's bounds before the base's. Only
 * the counterweight whose Weight equals SelectedWeight is drawn.
 */
#include "carrier/ckransuperstructure.h"

#include "app/clanguage.h"
#include "app/myutils.h"
#include "carrier/ckransuperstructurebase.h"
#include "carrier/ckransuperstructurecab.h"
#include "carrier/ckransuperstructuresuspension.h"
#include "carrier/planturn.h"
#include "carrier/superstructureparts.h"
#include "carrier/unit_counterweight.h"
#include "controls/drawstep.h"
#include "controls/listviewsort.h"
#include "controls/tcanvas.h"
#include "controls/truncpixel.h"
#include "crane/formaccess.h"
#include "crane/itemlistcommands.h"
#include "crane/kranrecords.h"
#include "geometry/ckranpoly3dtree.h"

#include <QTreeWidget>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// Index order matches record order, Dim1 to Dim6 and then RotationRadius, as FillForm and
// WriteRecord use it.
const char* const kBody1Edits[] = {"edt1SuperstructureLengthFront",          "edt1SuperstructureLengthBack",
                                   "edt1SuperstructureHeight",               "edt1SuperstructureCapDriverWidth",
                                   "edt1SuperstructureLeftToRotationCenter", "edt1SuperstructureWidth",
                                   "edt1RotationRadius"};
// Record order: Dim1 to Dim4, then RotationRadius.
const char* const kBody2Edits[] = {"edt2SuperstructureLength", "edt2SuperstructureHeight", "edt2SuperstructureDepth",
                                   "edt2SuperstructureLeftToRotationCenter", "edt2RotationRadius"};

QStringList EditTexts(QObject* form, std::initializer_list<const char*> edits)
{
    QStringList texts;
    for (const char* edit : edits)
        texts << DisplayToStorage(FormText(form, edit));
    return texts;
}

// For example, kind 2 with texts 4, 2.5, 2, 1 and 3 gives OW:2,4,2.5,2,1,3;.
QString KindRecord(int kind, const QStringList& texts)
{
    return "OW:" + QString::number(kind) + ',' + texts.join(QChar(',')) + ';';
}

// Whether the edit holds the value as the record would give it back.
bool EditHolds(QObject* form, const char* edit, double value)
{
    try {
        // Compares by exact double equality after the same conversion that reading a record uses;
        // a text that is no number never holds.
        return RecordValue(DisplayToStorage(FormText(form, edit))) == value;
    } catch (const EConvertError&) {
        return false;
    }
}

// A building-set part's record from its page; its kept record when its picker shows nothing.
QString PartRecord(const QString& written, const QStringList& kept)
{
    return written.isEmpty() ? KeptRecordText(kept) : written;
}

// A part step that fails leaves the part out; the others are still placed or drawn.
template <class Step>
bool Placed(Step step)
{
    try {
        step();
        return true;
    } catch (const EDrawOverflow&) {
        return false;
    }
}

void Polygon(TCanvas* canvas, std::initializer_list<QPoint> points) { canvas->Polygon(points); }

} // namespace

cKranSuperstructure::cKranSuperstructure()
{
    // The parts must exist before Clear, which clears each of them.
    Cab = std::make_unique<cKranSuperstructureCab>();
    Base = std::make_unique<cKranSuperstructureBase>();
    Suspension = std::make_unique<cKranSuperstructureSuspension>();
    Clear();
    // SlewAngle and SelectedWeight are set only here, so Clear leaves them as they are.
    SlewAngle = 0;
    SelectedWeight = -1.0;
}

cKranSuperstructure::~cKranSuperstructure()
{
    Cab.reset();
    Base.reset();
    Suspension.reset();
}

void cKranSuperstructure::Clear()
{
    Color = 0xC0C0C0;
    BaseHeight = 0;
    // Kind -1 is also what an OW record with a non-integer kind reads as.
    Kind = -1;
    Dim1 = Dim2 = Dim3 = Dim4 = Dim5 = Dim6 = 0;
    RotationRadius = 0;
    Counterweights.clear();
    KeptItems.clear();
    KeptParts.clear();
    Base->Clear();
    Cab->Clear();
    Suspension->Clear();
}

void cKranSuperstructure::SetColour(int colour)
{
    Color = colour;
    Base->Color = colour;
    Cab->Color = colour;
    Suspension->Color = colour;
    // Reaches only the counterweights already in the list.
    for (cKranSuperstructureCounterweight& counterweight : Counterweights)
        counterweight.Color = colour;
}

void cKranSuperstructure::ReadRecord(const QStringList& items)
{
    if (items.isEmpty())
        return;
    // OW records go to ReadBody and are not added to KeptParts. Each part record is passed to its
    // part and also kept verbatim, in read order, so WriteRecord can give it back. Every
    // OWCounterweight record adds another counterweight. A key not listed is ignored and not kept.
    const QString& key = items[0];
    if (key == QLatin1String("OW")) {
        ReadBody(items);
        return;
    }
    if (key == QLatin1String("OWBase"))
        Base->ReadRecord(items);
    else if (key == QLatin1String("OWCab"))
        Cab->ReadRecord(items);
    else if (key == QLatin1String("OWSuspension"))
        Suspension->ReadRecord(items);
    else if (key == QLatin1String("OWCounterweight"))
        Counterweights.emplace_back().ReadRecord(items);
    else
        return;
    KeptParts << KeptRecordText(items);
}

void cKranSuperstructure::ReadBody(const QStringList& items)
{
    // A record without a kind is read as no superstructure. A kind that is no whole number is kept
    // like one not listed: it may be a newer program's.
    Kind = 0;
    // On failure Kind is set to -1, whatever TryStrToInt left in it.
    if (items.size() >= 2 && !TryStrToInt(items[1], Kind))
        Kind = -1;
    // Only kinds 0 to 3 are understood; a record of any other kind is kept whole for writing back.
    KeptItems = Kind >= 0 && Kind <= 3 ? QStringList() : items;
    switch (Kind) {
    case 1:
        ReadRecordValues(items, 2, {&Dim1, &Dim2, &Dim3, &Dim4, &Dim5, &Dim6, &RotationRadius});
        // Keeps Dim1 the smaller, so a record with 4.2 then 3.1 reads as Dim1 3.1 and Dim2 4.2.
        if (Dim1 > Dim2)
            std::swap(Dim1, Dim2);
        break;
    case 2: ReadRecordValues(items, 2, {&Dim1, &Dim2, &Dim3, &Dim4, &RotationRadius}); break;
    case 3: ReadRecordValues(items, 2, {&BaseHeight}); break;
    default: break;
    }
}

void cKranSuperstructure::FillForm(QObject* form)
{
    if (!IsCraneForm(form))
        return;
    SetFormColor(form, "pnlSuperstructureColor", Color);
    SetFormTypeIndex(form, "cboSuperstructureType", Kind);
    switch (Kind) {
    // For example, with Dim1 3 and Dim2 5, edits reading 5 and 3 stay, while edits reading 3 and 4
    // are both refilled as 3 and 5.
    case 1:
        // Lengths the edits hold already, in either order, stay as typed: the record keeps them in
        // order, the user need not.
        if (!(EditHolds(form, kBody1Edits[0], Dim1) && EditHolds(form, kBody1Edits[1], Dim2))
            && !(EditHolds(form, kBody1Edits[0], Dim2) && EditHolds(form, kBody1Edits[1], Dim1)))
            FillFormValues(form, {{kBody1Edits[0], Dim1}, {kBody1Edits[1], Dim2}});
        FillFormValues(form, {{kBody1Edits[2], Dim3},
                              {kBody1Edits[3], Dim4},
                              {kBody1Edits[4], Dim5},
                              {kBody1Edits[5], Dim6},
                              {kBody1Edits[6], RotationRadius}});
        break;
    case 2:
        FillFormValues(form, {{kBody2Edits[0], Dim1},
                              {kBody2Edits[1], Dim2},
                              {kBody2Edits[2], Dim3},
                              {kBody2Edits[3], Dim4},
                              {kBody2Edits[4], RotationRadius}});
        break;
    case 3:
        // The building set also fills its parts' pages and the counterweight list.
        FillFormValues(form, {{"edtSuperstructureBaseHeight", BaseHeight}});
        Base->FillForm(form);
        Cab->FillForm(form);
        Suspension->FillForm(form);
        FillCounterweightList(form);
        break;
    default: break;
    }
    // A kind not listed may own the parts, and parts may come without the building set: shown, they
    // come along when the user chooses it.
    if (Kind != 3 && (!KeptItems.isEmpty() || !KeptParts.isEmpty())) {
        Base->FillForm(form);
        Cab->FillForm(form);
        Suspension->FillForm(form);
        FillCounterweightList(form);
    }
}

QString cKranSuperstructure::WriteRecord(QObject* form)
{
    if (!IsCraneForm(form))
        return {};
    const int chosen = FormItemIndex(form, "cboSuperstructureType");
    // Parts the kind as read does not use stay as read until the user chooses another kind.
    const QString unused = chosen == Kind ? KeptParts.join(QString()) : QString();
    switch (chosen) {
    case 0: return QStringLiteral("OW:0;") + unused;
    case 1: {
        // In order here, not in the edits: the user may be half way through typing a length.
        const auto& e = kBody1Edits;
        QStringList texts = EditTexts(form, {e[0], e[1], e[2], e[3], e[4], e[5], e[6]});
        // Compares the display texts as numbers, a non-number counting as 0, and swaps the stored
        // texts so the smaller length is written first, as ReadBody would order it.
        if (StrToFloatDef(FormText(form, e[0]), 0) > StrToFloatDef(FormText(form, e[1]), 0))
            texts.swapItemsAt(0, 1);
        return KindRecord(1, texts) + unused;
    }
    case 2: {
        const auto& e = kBody2Edits;
        return KindRecord(2, EditTexts(form, {e[0], e[1], e[2], e[3], e[4]})) + unused;
    }
    case 3:
        // Each part writes from its page, and a part whose page gives an empty text falls back to
        // the record it was read with. Counterweights come from the list, not from the form.
        return KindRecord(3, EditTexts(form, {"edtSuperstructureBaseHeight"}))
               + PartRecord(cKranSuperstructureBase::WriteRecord(form), Base->KeptItems)
               + PartRecord(cKranSuperstructureCab::WriteRecord(form), Cab->KeptItems)
               + PartRecord(cKranSuperstructureSuspension::WriteRecord(form), Suspension->KeptItems)
               + CounterweightRecords();
    default:
        // Nothing can be chosen: the record of a kind not listed, if any, and the parts as read.
        return KeptRecordText(KeptItems) + KeptParts.join(QString());
    }
}

bool cKranSuperstructure::HasBuildingSetParts() const
{
    // True when any part differs from its zero setting or when any counterweight exists.
    return Base->Kind != 0 || Cab->Style != 0 || Suspension->Kind != 0 || !Counterweights.empty();
}

void cKranSuperstructure::ComputeOutline(BodyOutline& points, double scale, int ox, int oy, double sine,
                                         double cosine) const
{
    // Other kinds leave points unchanged.
    if (Kind != 1 && Kind != 2)
        return;
    const int D1 = TruncPixel(Dim1 * scale);
    const int D2 = TruncPixel(Dim2 * scale);
    const int D3 = TruncPixel(Dim3 * scale);
    const int D4 = TruncPixel(Dim4 * scale);
    // Sums in doubles: no int can overflow before the pixel check of the turn.
    std::vector<QPointF> plain;
    if (Kind == 1) {
        const int D5 = TruncPixel(Dim5 * scale);
        const int D6 = TruncPixel(Dim6 * scale);
        // Kind 1: the left edge lies Dim5 from the centre and the body spans Dim6 across. Dim2 is
        // the length of a strip Dim4 deep and Dim1 the length of the rest, which gives six
        // corners. Points 6 and 7 end a line across the strip, 0.3 times Dim3 back from its far
        // end.
        const double L = double(ox) - D5;
        // D6 / 2 is integer division, so a width of 101 pixels gives T = oy - 50 and B = oy + 50.
        const double T = double(oy) - D6 / 2;
        const double B = double(oy) + D6 / 2;
        const double slope = TruncPixel(L + D2 - 0.3 * D3);
        plain = {{L, T}, {L + D2, T}, {L + D2, T + D4}, {L + D1, T + D4}, {L + D1, B}, {L, B}, {slope, T}, {slope, T + D4}};
    } else {
        // Kind 2 is a rectangle Dim1 long and Dim3 across, with its left edge Dim4 from the
        // centre.
        const double L = double(ox) - D4;
        const double T = double(oy) - D3 / 2;
        const double B = double(oy) + D3 / 2;
        plain = {{L, T}, {L, B}, {L + D1, B}, {L + D1, T}};
    }
    const TPlanTurn turn{double(ox), double(oy), cosine, sine};
    // Works on a copy, so points is left untouched when a turned corner has no pixel value and the
    // turn throws. Kind 2 sets only the first four entries.
    BodyOutline turned = points;
    for (size_t i = 0; i < plain.size(); ++i)
        turned[i] = turn.Pixel(plain[i].x(), plain[i].y());
    points = turned;
}

bool cKranSuperstructure::DrawTop(TCanvas* canvas, double scale, double x, double y, int, double angle)
{
    // Every path shown returns true.
    if (!canvas)
        return true;
    if (angle == 360)
        angle = 0;
    // Brush, pen and arc direction are set before the kind is checked, so they stay set even when
    // nothing is drawn.
    canvas->Brush.SetColor(Color);
    canvas->Pen = TPen{clBlack, 1, psSolid};
    canvas->SetArcDirection(AD_COUNTERCLOCKWISE);
    if (Kind == 3) {
        DrawTopBuildingSet(canvas, scale, x, y, angle);
        return true;
    }
    if (Kind != 1 && Kind != 2)
        return true;
    try {
        BodyOutline p{};
        ComputeOutline(p, scale, TruncPixel(x), TruncPixel(y), SinDeg(angle), CosDeg(angle));
        if (Kind == 1) {
            // Six corners form the body; points 6 and 7 are a separate line across it.
            canvas->Polygon(std::span<const QPoint>(p.data(), 6));
            canvas->MoveTo(p[6].x(), p[6].y());
            canvas->LineTo(p[7].x(), p[7].y());
        } else {
            canvas->Polygon(std::span<const QPoint>(p.data(), 4));
        }
    } catch (const EDrawOverflow&) {
    }
    return true;
}

cKranSuperstructure::TPlaced cKranSuperstructure::PlaceParts(double scale, int ox, int oy, double angle)
{
    // A cab that cannot be placed cuts nothing back.
    if (!Placed([&] { Base->CabRect = Cab->BoundsRect(scale, ox, oy); }))
        Base->CabRect = {-1, -1, -1, -1};
    // CabRect is set before the base's outline is computed; after that each of the three outlines
    // succeeds or fails on its own.
    TPlaced placed{};
    placed.Base = Placed([&] { Base->ComputeOutline(scale, ox, oy, angle); });
    placed.Suspension = Placed([&] { Suspension->ComputeOutline(scale, ox, oy, angle); });
    placed.Cab = Placed([&] { Cab->ComputeOutline(scale, ox, oy, angle); });
    return placed;
}

void cKranSuperstructure::DrawTopBuildingSet(TCanvas* canvas, double scale, double x, double y, double angle)
{
    int ox = 0;
    int oy = 0;
    // Without a pixel origin nothing is drawn.
    if (!Placed([&] {
            ox = TruncPixel(x);
            oy = TruncPixel(y);
        }))
        return;
    const TPlaced placed = PlaceParts(scale, ox, oy, angle);
    // Drawn in the order base, cab, counterweight, suspension, so later parts cover earlier ones.
    if (placed.Base)
        DrawStep(canvas, [&] { Base->DrawTop(canvas, scale, x, y); });
    if (placed.Cab)
        DrawStep(canvas, [&] { Cab->DrawTop(canvas); });
    if (cKranSuperstructureCounterweight* counterweight = SelectedCounterweight())
        DrawStep(canvas, [&] {
            counterweight->ComputeOutline(scale, ox, oy, angle);
            counterweight->DrawTop(canvas, scale, x, y);
            // Set only when a counterweight is selected and its step runs; otherwise the earlier
            // value stays before the max below.
            RotationRadius = counterweight->OuterRadius;
        });
    // The suspension's distance holds even where its outline could not be placed.
    RotationRadius = std::max(RotationRadius, Suspension->Distance);
    if (placed.Suspension)
        DrawStep(canvas, [&] { Suspension->DrawTop(canvas); });
}

bool cKranSuperstructure::DrawSide(TCanvas* canvas, double scale, double x, double y, double angle, int baseLineY)
{
    if (!canvas)
        return true;
    canvas->Brush.SetColor(Color);
    try {
        if (Kind == 1 || Kind == 2) {
            BodyOutline p{};
            ComputeOutline(p, scale, TruncPixel(x), TruncPixel(y), SinDeg(angle), CosDeg(angle));
            if (Kind == 1)
                DrawSideBody1(canvas, p, baseLineY, TruncPixel(Dim3 * scale));
            else
                DrawSideBody2(canvas, p, baseLineY, TruncPixel(Dim2 * scale));
        } else if (Kind == 3) {
            DrawSideBuildingSet(canvas, scale, x, y, angle);
        }
    } catch (const EDrawOverflow&) {
    }
    // Reset even after an overflow.
    canvas->Pen.Style = psSolid;
    return true;
}

void cKranSuperstructure::DrawSideBody1(TCanvas* canvas, const BodyOutline& p, int baseLineY, int height)
{
    const int y0 = baseLineY;
    const int top = TruncPixel(double(y0) - height);
    const int w = TruncPixel(y0 - 0.4 * height); // lower edge of the windscreen
    // Each wall is painted only when its corners' screen x order, or the depth (turned y) order of
    // the long sides, shows that its face is toward the viewer. The walls are then painted in a
    // fixed order with no sorting.
    if (p[4].x() < p[3].x())
        Polygon(canvas, {{p[4].x(), y0}, {p[4].x(), top}, {p[3].x(), top}, {p[3].x(), y0}});
    if (p[1].y() < p[2].y())
        Polygon(canvas, {{p[3].x(), y0}, {p[3].x(), top}, {p[7].x(), top}, {p[2].x(), w}, {p[2].x(), y0}});
    if (p[0].x() < p[5].x())
        Polygon(canvas, {{p[0].x(), y0}, {p[0].x(), top}, {p[5].x(), top}, {p[5].x(), y0}});
    if (p[2].x() < p[1].x()) {
        Polygon(canvas,
                {{p[1].x(), y0}, {p[1].x(), w}, {p[6].x(), top}, {p[7].x(), top}, {p[2].x(), w}, {p[2].x(), y0}});
        // The windscreen's lower edge across the sloped front.
        canvas->MoveTo(p[1].x(), w);
        canvas->LineTo(p[2].x(), w);
    }
    if (p[0].y() < p[5].y() && p[1].y() < p[2].y())
        Polygon(canvas, {{p[5].x(), y0}, {p[5].x(), top}, {p[4].x(), top}, {p[4].x(), y0}});
    if (p[5].y() < p[0].y() && p[2].y() < p[1].y())
        Polygon(canvas, {{p[0].x(), y0}, {p[0].x(), top}, {p[6].x(), top}, {p[1].x(), w}, {p[1].x(), y0}});
}

void cKranSuperstructure::DrawSideBody2(TCanvas* canvas, const BodyOutline& p, int baseLineY, int height)
{
    const int y0 = baseLineY;
    const int top = TruncPixel(double(y0) - height);
    // A wall spans the screen x of two outline corners, from the base up to the top.
    const auto wall = [&](int a, int b) {
        Polygon(canvas, {{p[a].x(), y0}, {p[a].x(), top}, {p[b].x(), top}, {p[b].x(), y0}});
    };
    if (p[0].x() < p[1].x())
        wall(0, 1);
    if (p[2].x() < p[3].x())
        wall(2, 3);
    // The side walls show by depth: only the one whose corners lie nearer in turned y is drawn.
    if (p[0].y() < p[1].y() && p[3].y() < p[2].y())
        wall(1, 2);
    if (p[1].y() < p[0].y() && p[2].y() < p[3].y())
        wall(0, 3);
}

void cKranSuperstructure::DrawSideBuildingSet(TCanvas* canvas, double scale, double x, double y, double angle)
{
    cPoly3DTree faces;
    // level is the top of the base, BaseHeight above y, in pixels.
    const int level = TruncPixel(y - BaseHeight * scale);
    const TPlaced placed = PlaceParts(scale, TruncPixel(x), TruncPixel(y), angle);
    // Each part's faces come in whole or not at all.
    const auto add = [&](bool place, auto addFaces) {
        if (!place)
            return;
        cPoly3DTree own;
        if (Placed([&] { addFaces(&own); }))
            for (const cPolyNode& face : own.Faces)
                faces.Add(face);
    };
    // The counterweight is placed here instead of in PlaceParts, and only when one is selected.
    if (cKranSuperstructureCounterweight* counterweight = SelectedCounterweight())
        add(Placed([&] { counterweight->ComputeOutline(scale, TruncPixel(x), TruncPixel(y), angle); }),
            [&](cPoly3DTree* list) { counterweight->AddFaces(list, scale, x, y, level); });
    add(placed.Base, [&](cPoly3DTree* list) { Base->AddFaces(list, scale, x, y, level); });
    add(placed.Cab, [&](cPoly3DTree* list) { Cab->AddFaces(list, scale, x, y, level); });
    add(placed.Suspension, [&](cPoly3DTree* list) { Suspension->AddFaces(list, scale, x, y, level); });
    // The faces of all parts are sorted together before painting.
    faces.Sort();
    faces.Paint(canvas);
}

QString cKranSuperstructure::CounterweightRecords() const
{
    QString records;
    // One record per counterweight, in list order.
    for (const cKranSuperstructureCounterweight& counterweight : Counterweights)
        records += counterweight.WriteRecord();
    return records;
}

cKranSuperstructureCounterweight* cKranSuperstructure::SelectedCounterweight()
{
    // Exact match on Weight, and the first of equal weights wins. The default -1.0 selects none
    // unless a counterweight weighs -1.0.
    for (cKranSuperstructureCounterweight& counterweight : Counterweights)
        if (counterweight.Weight == SelectedWeight)
            return &counterweight;
    return nullptr;
}

void cKranSuperstructure::NewCounterweight() { NewItem<TFormCounterweight>(Counterweights); }

void cKranSuperstructure::EditCounterweight(unsigned index) { EditItem<TFormCounterweight>(Counterweights, index); }

void cKranSuperstructure::CopyCounterweight(unsigned index)
{
    // An index past the end does nothing.
    if (index >= Counterweights.size())
        return;
    // The copy is built in a local first, so no reference into the vector is held while push_back
    // may reallocate it.
    cKranSuperstructureCounterweight copy;
    Counterweights[index].Assign(copy);
    Counterweights.push_back(copy);
}

void cKranSuperstructure::DeleteCounterweight(unsigned index) { DeleteItem(Counterweights, index); }

void cKranSuperstructure::FillCounterweightList(QObject* form)
{
    // Two columns, the weight with one to three decimals and the stacked flag as yes/no text, then
    // sorted with CompareListWeights.
    QTreeWidget* list = FillItemList(form, "lvCounterweight", Counterweights,
                                     [](const cKranSuperstructureCounterweight& counterweight) {
                                         return QStringList{FormatFloat(QStringLiteral("0.0##"), counterweight.Weight),
                                                            LangText(counterweight.Stacked ? "yes" : "no")};
                                     });
    SortListView(list, CompareListWeights);
}
