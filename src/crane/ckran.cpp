/*
 * Holds one crane record and moves it between the database row, the editor form and the drawing.
 * The measurement text is a list of ";"-ended records, each keyed by its first item.
 * getFromDBFieldsVars hands each record to the chassis, superstructure, outrigger base, wheel
 * chain or boom object by that key, and keeps records with unknown keys as they are. LoadCrane
 * fills the fields from the kran row and then parses. ReadForm builds a new text from the form and
 * each part's WriteRecord, then parses it again, so SaveCrane writes exactly what the parts hold.
 * DrawSide and DrawTop paint the parts back to front and then call the dimension drawers, which
 * take their red lines from TDimensionSizes for the highlighted edit number.
 */
#include "crane/ckran.h"

#include "app/folders.h"
#include "app/myutils.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "boom/ckranboom.h"
#include "boom/ckranload.h"
#include "carrier/ckranchassis.h"
#include "carrier/ckranoutriggerbase.h"
#include "carrier/ckransuperstructure.h"
#include "carrier/ckranwheelchain.h"
#include "controls/canvasutils.h"
#include "controls/drawstep.h"
#include "controls/tcanvas.h"
#include "controls/truncpixel.h"
#include "crane/formaccess.h"
#include "crane/kranrecords.h"
#include "db/sqlite_db.h"
#include "geometry/ckranlines.h"
#include "geometry/cvector3d.h"

#include <QComboBox>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// A colour item of kran.farben. A stored colour number keeps every bit that fits the colour type (a new
// crane's superstructure colour carries a flag byte above the RGB part); a number beyond it (a text
// typed into the file) would wrap or be undefined, so it is clamped to plain RGB.
int ColourNumber(const QString& item)
{
    // The item is truncated toward zero first, so "16777215.9" gives 16777215. An item that cannot
    // be read falls back to 0.
    const double value = std::trunc(StorageToFloatDef(item, 0));
    // Converting a double outside the int range is undefined behaviour, so the range is checked
    // before the cast. Within it, negative numbers and flag bits pass through unchanged. Beyond
    // it, for example 5e10, the value is clamped to 0xFFFFFF, and -5e10 is clamped to 0.
    if (value >= double(std::numeric_limits<int>::min()) && value <= double(std::numeric_limits<int>::max()))
        return int(value);
    return int(std::clamp(value, 0.0, double(0xFFFFFF)));
}

// A list's choice as a code. The user cannot choose nothing: no choice means the crane holds a code
// the list does not know (from a file, say), which stays as it is.
int ChosenCode(const QObject* form, const char* name, int current)
{
    // A negative index means the list has no choice. With KranTyp 7 and no item chosen, ChosenCode
    // returns 7 and the crane keeps its code.
    const int index = FormItemIndex(form, name);
    return index < 0 ? current : index;
}

// A number text as SaveCrane binds it. One of nothing but minus signs and separators (empty, or
// "-" and "-," typed on the way to a number) holds no value and is stored as 0, as a new crane has
// it: the column and the exchange file take numbers only. Any other goes in storage form, so that a
// display form left by LoadCrane does not reach the row either; typing cannot give one that is still
// no number, and such a text (set by code) stays as it is for Save to name rather than be lost.
QVariant NumberParameter(const QString& text)
{
    // The check tests for '.', not for the locale separator, because it runs on the storage form.
    // "" gives 0, since all_of is true over an empty range. "-" and "-," give 0. "-1,5" is stored
    // as the text "-1.5".
    const QString stored = DisplayToStorage(text);
    const bool noValue = std::all_of(stored.begin(), stored.end(), [](QChar c) { return c == '-' || c == '.'; });
    return noValue ? QVariant(0) : QVariant(stored);
}

// 0.05 drawing units in whole pixels: the gap between the chassis and the superstructure.
int OffsetPixels(double scale, int unit) { return TruncPixel(scale * 0.05 * (unit == 1 ? kFeetPerMetre : 1.0)); }

// A pixel value moved by a few pixels; one that leaves the pixel range fails like any other.
int Shifted(int value, int by) { return TruncPixel(double(value) + by); }

// One dimension line as DrawDimensionLine takes it. For "h", From and To are x positions and At is
// the y position. For "v", From and To are y positions and At is the x position.
struct TDimension {
    QString Orientation;
    int From, To, At;
};

// The dimension lines of one highlight in each view. A value that has no whole number of pixels
// leaves out its line.
class TDimensionSizes {
public:
    // Keeps a reference to the crane and reads its part objects on every call, so it must not
    // outlive the crane. The draw methods build it locally for each drawing.
    TDimensionSizes(const cKran& crane, double scale, double ox, double oy)
        : k_(crane), scale_(scale), ox_(ox), oy_(oy)
    {
    }

    // Converts a crane length into whole pixels at the view's scale. Every accessor below goes
    // through this, so a failure there reaches Collect.
    int Px(double value) const { return TruncPixel(value * scale_); }

    // Used for the view at angle 0. Highlight 2 draws one line per axle distance; every other
    // number draws at most one row.
    std::vector<TDimension> Front(int highlight) const
    {
        return Collect([&](std::vector<TDimension>& lines) {
            if (highlight == 2)
                AxleChain(lines);
            else
                Add(lines, FrontRow(highlight));
        });
    }

    std::vector<TDimension> Side(int highlight) const
    {
        return Collect([&](std::vector<TDimension>& lines) { Add(lines, SideRow(highlight)); });
    }

    std::vector<TDimension> Top(int highlight) const
    {
        return Collect([&](std::vector<TDimension>& lines) { Add(lines, TopRow(highlight)); });
    }

private:
    // A value without a whole pixel loses its dimension line, not the drawing.
    template <class Lines>
    static std::vector<TDimension> Collect(Lines fill)
    {
        // Lines pushed before a failure stay in the result. If a later axle of the chain fails,
        // the earlier axles still get their lines.
        std::vector<TDimension> lines;
        try {
            fill(lines);
        } catch (...) {
        }
        return lines;
    }

    // Coordinates stay in double until Add, so a row built from several pixel sums is truncated
    // only once, at the end.
    struct TRow {
        const char* Orientation = nullptr; // none: no line for this highlight
        double From = 0, To = 0, At = 0;
    };

    // A row left at its default has no orientation and adds nothing. Add converts all three
    // coordinates before push_back, so a row that fails partway adds nothing either.
    static void Add(std::vector<TDimension>& lines, const TRow& row)
    {
        if (row.Orientation)
            lines.push_back({QString::fromLatin1(row.Orientation), TruncPixel(row.From), TruncPixel(row.To),
                             TruncPixel(row.At)});
    }

    // Each accessor is one crane measurement in whole pixels. The rows below combine these, not
    // the raw lengths.
    int CL() const { return Px(k_.Chassis->Length); }
    int CW() const { return Px(k_.Chassis->Width); }
    int CH() const { return Px(k_.Chassis->Height); }
    int CBH() const { return Px(k_.Chassis->BetweenHeight); }
    int CBL() const { return Px(k_.Chassis->BetweenLength); }
    int CLF() const { return Px(k_.Chassis->LengthFront); }
    int CLB() const { return Px(k_.Chassis->LengthBack); }
    int CCW() const { return Px(k_.Chassis->CapDriverWidth); }
    int GC() const { return Px(k_.Chassis->GroundClearance); }
    int RC() const { return Px(k_.Chassis->RotationCenterFromBack); }
    int PX() const { return Px(k_.Boom->Pivot.x); }
    int PY() const { return Px(k_.Boom->Pivot.y); }
    // The superstructure body's dimensions in record order; its second kind has four.
    int S1() const { return Px(k_.Superstructure->Dim1); }
    int S2() const { return Px(k_.Superstructure->Dim2); }
    int S3() const { return Px(k_.Superstructure->Dim3); }
    int S4() const { return Px(k_.Superstructure->Dim4); }
    // For Kind 2 the fifth dimension counts as 0. Rows that start at ox - S5() then start at the
    // rotation centre.
    int S5() const { return k_.Superstructure->Kind == 2 ? 0 : Px(k_.Superstructure->Dim5); }
    int S6() const { return Px(k_.Superstructure->Dim6); }
    int A1() const { return Px(k_.Outriggerbase->Distance1); }
    int A2() const { return Px(k_.Outriggerbase->Distance2); }
    int A3() const { return Px(k_.Outriggerbase->Distance3); }
    int A4() const { return Px(k_.Outriggerbase->Distance4); }
    // The spread is halved after it has become pixels, using integer division: 61 pixels gives 30.
    int HalfOS() const { return Px(k_.Outriggerbase->PreviewSpread) / 2; }
    int HalfCW() const { return CW() / 2; }
    // X of the chassis front, where ox is the rotation centre. With CL 200, RC 60 and ox 500, the
    // front is at 360 and the back, ox + RC, is at 560.
    double XF() const { return ox_ - (double(CL()) - RC()); }
    // The superstructure base line, computed the same way as DrawSide's baseLine so that the lines
    // meet the drawn body. With oy 400, CBH 80 and a 2-pixel gap it is 318. YT then lies S3 above
    // it, and the rows at YT - 15 pass 15 pixels over the body's top.
    double YS() const { return oy_ - double(CBH()) - OffsetPixels(scale_, k_.Unit); }
    double YT() const { return YS() - S3(); }

    // Each case number is an edit's highlight, and the 15-pixel offsets keep the lines clear of
    // the body. For highlight 3 with ox 500, RC 60 and oy 400, the line runs horizontally from 500
    // to 560 at y 415, just below the ground line.
    TRow FrontRow(int highlight) const
    {
        const double ox = ox_, oy = oy_;
        switch (highlight) {
        case 3: return {"h", ox, ox + RC(), oy + 15};
        case 4: return {"v", oy - PY(), oy, XF() - 15};
        case 5: return {"h", ox, ox - PX(), YT() - 15};
        case 10: return {"h", XF(), ox + RC(), oy + 15};
        case 12: return {"v", oy - CH(), oy, XF() - 15};
        case 13: return {"v", oy - CBH(), oy, ox + RC() + 15};
        case 14: return {"h", XF(), XF() + CBL(), oy - CH() - 15};
        case 15: return {"v", oy - GC(), oy, XF() - 15};
        case 20: return {"h", ox - S5(), ox - S5() + S1(), YT() - 15};
        case 21: return {"h", ox - S5(), ox - S5() + S2(), YT() - 15};
        case 22: return {"v", YS(), YS() - S3(), ox + RC() + 15};
        case 25: return {"h", ox - S5(), ox, YT() - 15};
        case 36: return {"h", ox + RC() - CL(), ox + RC() - CL() + CLF(), YT() - 15};
        case 37: return {"h", ox + RC() - CLB(), ox + RC(), YT() - 15};
        case 39: return {"h", ox - S4(), ox - S4() + S1(), YT() - 15};
        case 40: return {"v", YS(), YS() - S2(), ox + RC() + 15};
        case 41: return {"h", ox - S4(), ox, YT() - 15};
        default: return {};
        }
    }

    // In this view the chassis stands centred on ox. Vertical lines sit 15 pixels beyond half the
    // outrigger spread, so they clear the outriggers on either side.
    TRow SideRow(int highlight) const
    {
        const double ox = ox_, oy = oy_;
        switch (highlight) {
        case 6:
            // An outrigger base of Type 0 gets no spread line.
            if (k_.Outriggerbase->Type == 0)
                return {};
            return {"h", ox - HalfOS(), ox + HalfOS(), oy + 15};
        case 11: return {"h", ox - HalfCW(), ox + HalfCW(), oy + 15};
        case 12: return {"v", oy - CH(), oy, ox - HalfOS() - 15};
        case 13: return {"v", oy - CBH(), oy, ox + HalfOS() + 15};
        case 15: return {"v", oy - GC(), oy, ox - HalfOS() - 15};
        case 22: return {"v", YS(), YS() - S3(), ox + HalfOS() + 15};
        case 38: return {"h", ox - HalfCW(), ox - HalfCW() + CCW(), YT() - 15};
        default: return {};
        }
    }

    // Here oy is the crane's long centre line. Rows sit 15 pixels past half the spread, above or
    // below it, so they run outside the outriggers. Cases 33 and 34, and 32 and 35, measure the
    // same distances in opposite directions from ox.
    TRow TopRow(int highlight) const
    {
        const double ox = ox_, oy = oy_;
        switch (highlight) {
        case 3: return {"h", ox, ox + RC(), oy + HalfOS() + 15};
        case 6: return {"v", oy + HalfOS(), oy - HalfOS(), ox + RC() + 15};
        case 10: return {"h", XF(), ox + RC(), oy + HalfOS() + 15};
        case 11: return {"v", oy + HalfCW(), oy - HalfCW(), ox + RC() - CL() - 15};
        case 20: return {"h", ox - S5(), ox - S5() + S1(), oy + HalfOS() + 15};
        case 21: return {"h", ox - S5(), ox - S5() + S2(), oy - HalfOS() - 15};
        case 23: return {"v", oy - HalfCW(), oy - HalfCW() + S4(), ox + RC() + 15};
        case 24: return {"v", oy - HalfCW(), oy - HalfCW() + S6(), ox + RC() + 15};
        case 25: return {"h", ox - S5(), ox, oy - HalfOS() - 15};
        case 30: return {"h", ox, ox - A4(), oy - HalfOS() - 15};
        case 31: return {"h", ox, ox + A3(), oy - HalfOS() - 15};
        case 32: return {"h", ox, ox - A2(), oy + HalfOS() + 15};
        case 33: return {"h", ox, ox + A1(), oy + HalfOS() + 15};
        case 34: return {"h", ox, ox - A1(), oy + HalfOS() + 15};
        case 35: return {"h", ox, ox + A2(), oy + HalfOS() + 15};
        // The depth edit marks the chassis width, which the depth stands beside.
        case 42: return {"v", oy - HalfCW(), oy + HalfCW(), ox + RC() + 15};
        default: return {};
        }
    }

    // The axle distances one after the other from the chassis front; the one after the last axle
    // closes at the chassis back.
    void AxleChain(std::vector<TDimension>& lines) const
    {
        const cKranWheelChain& wheels = *k_.WheelChain;
        const int at = TruncPixel(oy_ + 15);
        int x = TruncPixel(XF());
        // The index stays below the size of AxleDistances even when AxleCount claims more. With
        // enough entries the loop gives AxleCount + 1 segments.
        for (int i = 0; i <= wheels.AxleCount && std::size_t(i) < wheels.AxleDistances.size(); ++i) {
            const double d = wheels.AxleDistance(i);
            const int next = TruncPixel(x + d * scale_);
            // The last segment ends at the chassis back, not at its own distance. With XF 360,
            // scale 10, distances 1.2 and 3.0, AxleCount 2 and the back at 560, the segments are
            // 360 to 372, 372 to 402 and 402 to 560.
            const int to = i == wheels.AxleCount ? TruncPixel(ox_ + RC()) : next;
            lines.push_back({QStringLiteral("h"), x, to, at});
            x = next;
        }
    }

    const cKran& k_;
    double scale_, ox_, oy_;
};
} // namespace

// The crane owns the part objects and deletes them in the destructor. SetUnit runs before Clear so
// the parts carry the unit from the start; without a main window the unit is 0.
cKran::cKran()
{
    Lines = new cKranLines;
    Load = new cKranLoad;
    Chassis = new cKranChassis;
    Superstructure = new cKranSuperstructure;
    Outriggerbase = new cKranOutriggerbase;
    WheelChain = new cKranWheelChain;
    Boom = new cKranBoom;
    SetUnit(QelMain ? QelMain->GetUnitSetting() : 0);
    Clear();
}

cKran::~cKran()
{
    delete Lines;
    delete Load;
    delete Chassis;
    delete Superstructure;
    delete Outriggerbase;
    delete WheelChain;
    delete Boom;
}

// Passes the unit to the four carrier parts, which scale their own drawings by it.
void cKran::SetUnit(int unit)
{
    Unit = unit;
    Chassis->Unit = unit;
    Superstructure->Unit = unit;
    Outriggerbase->Unit = unit;
    WheelChain->Unit = unit;
}

// An Id of -1 marks an empty crane: DrawSide and DrawTop then return false without drawing.
void cKran::Clear()
{
    FleetId = Id = Version = KranTyp = IdHersteller = QuellTyp = -1;
    Uuid.clear();
    Hersteller.clear();
    SerienNr.clear();
    Quelle.clear();
    Bezeichnung.clear();
    Tragfaehigkeit.clear();
    Auslegerlaenge.clear();
    Abmessungen.clear();
    Sonstiges.clear();
    Farben.clear();
    ClearMeasurements();
}

// Clears UnknownRecords and RecordForms together with the parts, so parsing the same text twice
// does not keep earlier records twice.
void cKran::ClearMeasurements()
{
    Chassis->Clear();
    Superstructure->Clear();
    Outriggerbase->Clear();
    WheelChain->Clear();
    Boom->Clear();
    UnknownRecords.clear();
    RecordForms.Clear();
}

// Clear runs first, so a missing database, an absent row or a failure leaves an empty crane with
// Id -1, and the call returns false. Each row read overwrites the fields, so the last one stays.
bool cKran::LoadCrane(int id)
{
    try {
        Clear();
        sqlite_db* db = WorkingDatabase();
        if (!db)
            return false;
        bool found = false;
        for (const sqlite_fields& row : db->query("SELECT * FROM kran WHERE id=?", {id})) {
            Id = StrToIntDef(FieldText(row, "id"), -1);
            Version = StrToIntDef(FieldText(row, "version"), -1);
            KranTyp = StrToIntDef(FieldText(row, "krantyp"), -1);
            IdHersteller = StrToIntDef(FieldText(row, "idhersteller"), -1);
            QuellTyp = StrToIntDef(FieldText(row, "quelltyp"), -1);
            // Looked up after IdHersteller has been read, since the name comes from that id.
            Hersteller = ManufacturerNameById(IdHersteller);
            Uuid = FieldText(row, "uuid");
            SerienNr = FieldText(row, "seriennr");
            Quelle = FieldText(row, "quelle");
            Bezeichnung = FieldText(row, "bezeichnung");
            Abmessungen = FieldText(row, "abmessungen");
            Farben = FieldText(row, "farben");
            // Kept in display form for the form's edit. SaveCrane turns it back into a number
            // through NumberParameter.
            Tragfaehigkeit = StorageToDisplayOrText(FieldText(row, "tragfaehigkeit"), QStringLiteral("0.0##"));
            Auslegerlaenge = StorageToDisplayOrText(FieldText(row, "auslegerlaenge"), QStringLiteral("0.0##"));
            // Runs last, because it parses the Abmessungen and Farben just set.
            getFromDBFieldsVars();
            found = true;
        }
        return found;
    } catch (...) {
        WriteErrorLog("cKran->LoadCrane (id) fails:" + QString::number(id));
        return false;
    }
}

void cKran::getFromDBFieldsVars()
{
    try {
        ClearMeasurements();
        // Alive for the whole parse, so each part reads its record with the forms in RecordForms
        // in effect. ClearMeasurements emptied RecordForms just before, and Note fills it again
        // record by record.
        const cRecordFormsInUse forms(RecordForms);

        for (const QString& record : SplitAsLines(Abmessungen, QStringLiteral(";"))) {
            // ";;" or a leading ";": nothing to read, the records after it still count.
            if (record.isEmpty())
                continue;
            const QStringList items = SplitRecordItems(record);
            // Noted before the record is read, so the form of a record that fails later is still
            // kept.
            RecordForms.Note(record, items);
            // One record that cannot be read loses only what it had not read yet.
            try {
                const QString& key = items.first();
                if (key == QLatin1String("MN")) {
                    // The order matches the MN record that ReadForm writes: rotation centre from
                    // the back, pivot height, then pivot distance.
                    double* const targets[] = {&Chassis->RotationCenterFromBack, &Boom->Pivot.y, &Boom->Pivot.x};
                    // Each value gets its own try. An unreadable second value leaves Pivot.y as
                    // cleared but still reads Pivot.x. A record with fewer values sets only the
                    // ones it has.
                    for (int i = 1; i <= 3 && i < items.size(); ++i) {
                        try {
                            *targets[i - 1] = RecordValue(items[i]);
                        } catch (...) {
                        }
                    }
                } else if (key == QLatin1String("UW")) {
                    Chassis->ReadRecord(items);
                } else if (key == QLatin1String("OW") || key == QLatin1String("OWBase") || key == QLatin1String("OWCab")
                           || key == QLatin1String("OWSuspension") || key == QLatin1String("OWCounterweight")) {
                    Superstructure->ReadRecord(items);
                } else if (key == QLatin1String("AS")) {
                    Outriggerbase->ReadRecord(items);
                } else if (key == QLatin1String("RA")) {
                    WheelChain->ReadRecord(items);
                } else if (key == QLatin1String("RD")) {
                    WheelChain->ReadDiameterRecord(items);
                } else if (key == QLatin1String("BM") || key == QLatin1String("SL") || key == QLatin1String("LJib")
                           || key == QLatin1String("SEMC") || key == QLatin1String("SuspendCounterweight")
                           || key == QLatin1String("LatticeCrane")) {
                    Boom->ReadRecord(items);
                } else if (key == QLatin1String("AB")) {
                    // The items after the key are joined with ';' and shown with the locale
                    // separator. ReadForm reverses both steps before it writes the AB record.
                    OutriggerBaseList = items.mid(1).join(QChar(';'));
                    OutriggerBaseList.replace(QChar('.'), LocaleDecimalSeparator());
                } else {
                    // The record gets back the ';' the split removed, so ReadForm can append the
                    // kept records unchanged and unknown keys survive a round trip.
                    UnknownRecords << record + ';';
                }
            } catch (...) {
                WriteErrorLog("cKran->getFromDBFieldsVars fails");
            }
        }

        // After the records, so that every counterweight they added takes the colour too.
        const QStringList colours = SplitAsLines(Farben, QStringLiteral(";"));
        if (colours.size() > 0) {
            Chassis->Color = ColourNumber(colours[0]);
            Outriggerbase->Color = Chassis->Color;
        }
        if (colours.size() > 1)
            Superstructure->SetColour(ColourNumber(colours[1]));
    } catch (...) {
        WriteErrorLog("cKran->getFromDBFieldsVars fails");
    }
}

// Forms that are not the crane form are left untouched. The parts fill their own edits after the
// header fields.
void cKran::FillForm(QObject* form)
{
    if (!IsCraneForm(form))
        return;
    SetFormText(form, "lblKranID", QString::number(Id));
    SetFormText(form, "edtUUID", Uuid);
    SetFormText(form, "edtDataVersion", QString::number(Version));

    if (auto* manufacturer = FormControl<QComboBox>(form, "cboManufacturer")) {
        // Names that differ only in case are different manufacturers: the exact name wins, else
        // the reading and the saving of the form would move the crane to the other one.
        int found = manufacturer->findText(Hersteller, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        // When no exact match exists, the first name equal except for case is taken. If nothing
        // matches, found stays -1 and setCurrentIndex(-1) leaves the box with no selection.
        for (int i = 0; i < manufacturer->count() && found < 0; ++i) {
            if (manufacturer->itemText(i).compare(Hersteller, Qt::CaseInsensitive) == 0)
                found = i;
        }
        manufacturer->setCurrentIndex(found);
    }

    SetFormText(form, "edtSerialNo", SerienNr);
    // A QuellTyp of -1, as a cleared crane has it, is passed on unchanged. ChosenCode keeps a code
    // the list has no item for.
    SetFormItemIndex(form, "cboSourceType", QuellTyp);
    SetFormText(form, "edtSource", Quelle);
    SetFormText(form, "edtTitle", Bezeichnung);
    SetFormText(form, "edtLoadCapacity", Tragfaehigkeit);
    SetFormText(form, "edtMaxMainBoomLength", Auslegerlaenge);

    SetFormTypeIndex(form, "cboCraneType", KranTyp);

    SetFormText(form, "edtHeightBoomSlewingPoint", FormatFloat("0.00#", Boom->Pivot.y));
    SetFormText(form, "edtRotationCenterToBoomSlewingPoint", FormatFloat("0.00#", Boom->Pivot.x));

    Chassis->FillForm(form);
    Superstructure->FillForm(form);
    Outriggerbase->FillForm(form);
    WheelChain->FillForm(form);
    Boom->FillForm(form);

    SetFormText(form, "edtOutriggerBase", OutriggerBaseList);
}

// The form is not copied into the parts directly. A new measurement text is built, stored in
// Abmessungen, and parsed again at the end, so the parts, UnknownRecords and RecordForms all
// follow the text that SaveCrane writes.
void cKran::ReadForm(QObject* form)
{
    if (!IsCraneForm(form))
        return;

    // Kept records go back in the form they were read in.
    const cRecordFormsInUse forms(RecordForms);
    QString measurements;
    try {
        // The same order as the targets in getFromDBFieldsVars: rotation centre, pivot height,
        // pivot distance. If this fails, no MN record is written and those three values come back
        // cleared.
        measurements += "MN:" + DisplayToStorage(FormText(form, "edtRotationCenterFromBack")) + ","
                        + DisplayToStorage(FormText(form, "edtHeightBoomSlewingPoint")) + ","
                        + DisplayToStorage(FormText(form, "edtRotationCenterToBoomSlewingPoint")) + ";";
    } catch (...) {
    }
    // Each part on its own: one that fails is missing from the text, the others are still written.
    const auto append = [&](auto* part) {
        try {
            measurements += part->WriteRecord(form);
        } catch (...) {
        }
    };
    append(Chassis);
    append(Superstructure);
    append(Outriggerbase);
    append(WheelChain);
    append(Boom);
    // Each kept record already ends in ';', so they join with nothing between them.
    measurements += UnknownRecords.join(QString());
    try {
        QString bases = FormText(form, "edtOutriggerBase");
        // The separator is replaced before ';' becomes ','. In a comma locale, "5,5;6,0" becomes
        // "5.5;6.0" and then "5.5,6.0". In the other order, the commas made from ';' would turn
        // into points.
        bases.replace(LocaleDecimalSeparator(), QChar('.'));
        bases.replace(QChar(';'), QChar(','));
        measurements += "AB:" + bases + ";";
    } catch (...) {
    }

    // If reading a colour fails, colours stays empty and Farben is set to an empty text.
    QString colours;
    try {
        colours = QString::number(FormColor(form, "pnlChassisColor")) + ";"
                  + QString::number(FormColor(form, "pnlSuperstructureColor"));
    } catch (...) {
    }

    // All assignments share one try, so a failure stops the rest. If reading edtSource fails,
    // Abmessungen keeps its old text, and getFromDBFieldsVars parses that old text again.
    try {
        IdHersteller = ManufacturerIdByName(FormText(form, "cboManufacturer"));
        Uuid = FormText(form, "edtUUID");
        Version = StrToIntDef(FormText(form, "edtDataVersion"), -1);
        SerienNr = FormText(form, "edtSerialNo");
        QuellTyp = ChosenCode(form, "cboSourceType", QuellTyp);
        Quelle = FormText(form, "edtSource");
        KranTyp = ChosenCode(form, "cboCraneType", KranTyp);
        Bezeichnung = FormText(form, "edtTitle");
        Tragfaehigkeit = DisplayToStorage(FormText(form, "edtLoadCapacity"));
        Auslegerlaenge = DisplayToStorage(FormText(form, "edtMaxMainBoomLength"));
        Farben = colours;
        Abmessungen = measurements;
        // Sonstiges is saved empty by SaveCrane after every ReadForm.
        Sonstiges.clear();
    } catch (...) {
    }

    getFromDBFieldsVars();
}

// Writes the fields as held, by Id, so form edits reach the row only after ReadForm. Without a
// working database nothing is written.
void cKran::SaveCrane()
{
    sqlite_db* db = WorkingDatabase();
    if (!db)
        return;
    db->exec("UPDATE kran SET uuid=?,version=?,idhersteller=?,seriennr=?,quelltyp=?,quelle=?,krantyp=?,"
             "bezeichnung=?,tragfaehigkeit=?,auslegerlaenge=?,farben=?,abmessungen=?,sonstiges=? WHERE id=?;",
             {Uuid, Version, IdHersteller, SerienNr, QuellTyp, Quelle, KranTyp, Bezeichnung,
              NumberParameter(Tragfaehigkeit), NumberParameter(Auslegerlaenge), Farben, Abmessungen, Sonstiges, Id});
}

// The boom builds into an emptied list, so each build replaces the last. The drawing methods call
// it before they draw the load and the boom.
void cKran::BuildLines()
{
    Lines->Clear();
    Boom->BuildLines(Lines);
}

// Folds 360 to 0. With view angle 90 and chassis angle 90, TopCarrierAngle gives 360 and this
// returns 0.
double cKran::SideCarrierAngle(double angle) const
{
    const double carrier = TopCarrierAngle(angle);
    return carrier == 360 ? 0 : carrier;
}

// View angle 30 with chassis angle 90 gives 300. The result can reach 360 or more, because nothing
// folds it here.
double cKran::TopCarrierAngle(double angle) const { return angle + (360 - Chassis->Angle); }

// View angle 90, slew 30 and chassis angle 0 give 60. The superstructure turns with the chassis
// and then by its own slew.
double cKran::SuperstructureAngle(double angle) const
{
    return angle - Superstructure->SlewAngle - Chassis->Angle;
}

// Paints back to front: the outrigger and wheel halves behind the body, then chassis and
// superstructure in depth order, then the front halves, then boom and load, then the dimensions.
// Each part is drawn in its own DrawStep.
bool cKran::DrawSide(TCanvas* canvas, double scale, double ox, double oy, int highlight, double angle)
{
    if (Id == -1)
        return false;
    const double carrier = SideCarrierAngle(angle);
    const double upper = SuperstructureAngle(angle);
    canvas->Brush.SetColor(clWhite);
    canvas->Pen = TPen{clBlack, 1, psSolid};
    const auto px = [scale](double value) { return TruncPixel(value * scale); };

    const auto outriggers = [&](bool beforeBody) {
        DrawStep(canvas, [&] {
            Outriggerbase->DrawSide(canvas, scale, ox, oy, carrier, px(Chassis->Width), 0, px(Chassis->BetweenHeight),
                                    px(Chassis->GroundClearance), beforeBody);
        });
    };
    const auto wheels = [&](bool beforeBody) {
        DrawStep(canvas, [&] {
            const int frontX = TruncPixel(ox + px(Chassis->RotationCenterFromBack) - px(Chassis->Length));
            WheelChain->DrawSide(canvas, scale, ox, oy, carrier, frontX, px(Chassis->Width), beforeBody);
        });
    };
    const auto chassis = [&] { DrawStep(canvas, [&] { Chassis->DrawSide(canvas, scale, ox, oy, carrier); }); };
    const auto superstructure = [&] {
        DrawStep(canvas, [&] {
            // Computed the same way as YS in TDimensionSizes, so the superstructure dimension
            // lines start at the drawn base.
            const int baseLine = TruncPixel(oy - px(Chassis->BetweenHeight) - OffsetPixels(scale, Unit));
            Superstructure->DrawSide(canvas, scale, ox, oy, upper, baseLine);
        });
    };

    outriggers(true);
    wheels(true);
    // A chassis whose front cannot be placed is painted first, as one with its front behind.
    bool chassisInFront = false;
    try {
        // When the chassis front centre lies below oy, the superstructure is painted first and the
        // chassis over it. If the position cannot be computed, the chassis is painted first.
        chassisInFront = Chassis->FrontCentreY(scale, TruncPixel(ox), TruncPixel(oy), carrier) > oy;
    } catch (...) {
    }
    if (chassisInFront) {
        superstructure();
        chassis();
    } else {
        chassis();
        superstructure();
    }
    wheels(false);
    outriggers(false);

    // A BoomType of -1 means no boom, so neither lines nor load are built or drawn.
    if (Boom->BoomType != -1) {
        DrawStep(canvas, [&] { BuildLines(); });
        // A point 10 pixels right of the origin, turned by the superstructure angle. Its y decides
        // whether the load is painted before the boom or after it.
        const cVector3D turned = RotatePoint(cVector3D(ox, oy, 0), cVector3D(ox + 10, oy, 0), upper);
        const auto load = [&] {
            DrawStep(canvas, [&] { Load->Draw(canvas, scale, ox, oy, Boom->LoadPoint, upper, angle, 0, false); });
        };
        const auto boom = [&] { DrawStep(canvas, [&] { Lines->Draw(canvas, scale, ox, oy, upper, false); }); };
        if (turned.y < oy) {
            load();
            boom();
        } else {
            boom();
            load();
        }
    }

    DrawStep(canvas, [&] { DrawSideDimensions(canvas, scale, ox, oy, highlight, angle); });
    return true;
}

// Paints from the ground up in a fixed order and returns false for an empty crane.
bool cKran::DrawTop(TCanvas* canvas, double scale, double ox, double oy, int highlight, double angle)
{
    if (Id == -1)
        return false;
    canvas->Brush.SetColor(clWhite);
    canvas->Pen = TPen{clBlack, 1, psSolid};
    // The outrigger colour is taken from the chassis on every draw, so a chassis colour set since
    // parsing still reaches the outriggers.
    Outriggerbase->Color = Chassis->Color;
    const double carrier = TopCarrierAngle(angle);
    const double upper = SuperstructureAngle(angle);

    DrawStep(canvas, [&] { Outriggerbase->DrawTop(canvas, scale, ox, oy, carrier, Chassis->Width); });
    DrawStep(canvas, [&] { Chassis->DrawTop(canvas, scale, ox, oy, carrier); });
    DrawStep(canvas, [&] { WheelChain->DrawTop(canvas, scale, ox, oy, carrier); });
    DrawStep(canvas, [&] { Superstructure->DrawTop(canvas, scale, ox, oy, highlight, upper); });
    if (Boom->BoomType != -1) {
        // The lines first, so that the load case hangs from this build's load point.
        DrawStep(canvas, [&] { BuildLines(); });
        DrawStep(canvas, [&] { Load->Draw(canvas, scale, ox, oy, Boom->LoadPoint, upper, angle, 0, true); });
        DrawStep(canvas, [&] { Lines->Draw(canvas, scale, ox, oy, upper, true); });
    }
    DrawStep(canvas, [&] { DrawTopDimensions(canvas, scale, ox, oy, highlight, angle); });
    canvas->Pen.Color = clBlack;
    return true;
}

// Draws nothing for highlight -1. Otherwise it draws a grey dash-dot centre line at ox, from twice
// the chassis height above to one height below. Dimension lines exist only for angles 0 and 90; at
// any other angle only the centre line is drawn.
void cKran::DrawSideDimensions(TCanvas* canvas, double scale, double ox, double oy, int highlight, double angle)
{
    if (highlight == -1)
        return;
    const TDimensionSizes sizes(*this, scale, ox, oy);
    DrawStep(canvas, [&] {
        canvas->Pen = TPen{clGray, 1, psDashDot};
        canvas->Brush.SetStyle(bsClear);
        const int height = sizes.Px(Chassis->Height);
        canvas->MoveTo(TruncPixel(ox), TruncPixel(oy - 2.0 * height));
        canvas->LineTo(TruncPixel(ox), TruncPixel(oy + height));
    });
    canvas->Pen.Color = clBlack;
    canvas->Pen.Style = psSolid;

    std::vector<TDimension> dimensions;
    if (angle == 0) {
        DrawStep(canvas, [&] {
            canvas->Pen.Color = clBlack;
            const double x = ox - sizes.Px(Boom->Pivot.x);
            const double y = oy - sizes.Px(Boom->Pivot.y);
            // The pivot mark is a circle with a cross. At scale 40 the circle's radius is 4 pixels
            // and each arm is 8 pixels.
            const double r = 0.1 * scale;
            const double stroke = 0.2 * scale;
            canvas->Ellipse(TruncPixel(x - r), TruncPixel(y + r), TruncPixel(x + r), TruncPixel(y - r));
            canvas->MoveTo(TruncPixel(x - stroke), TruncPixel(y));
            canvas->LineTo(TruncPixel(x + stroke), TruncPixel(y));
            canvas->MoveTo(TruncPixel(x), TruncPixel(y - stroke));
            canvas->LineTo(TruncPixel(x), TruncPixel(y + stroke));
        });
        canvas->Pen = TPen{clRed, 2, psSolid};
        dimensions = sizes.Front(highlight);
    } else if (angle == 90) {
        canvas->Pen = TPen{clRed, 2, psSolid};
        dimensions = sizes.Side(highlight);
    }
    // The lines carry no text; the red pen set above colours them.
    for (const TDimension& d : dimensions)
        DrawDimensionLine(canvas, d.Orientation, QString(), d.From, d.To, d.At);
    canvas->Pen.Width = 1;
    canvas->Pen.Color = clBlack;
}

// Draws a grey cross through the origin, red lines from TopRow, and a font sized to the drawing.
// The angle is not used, because the top view always measures the same rows.
void cKran::DrawTopDimensions(TCanvas* canvas, double scale, double ox, double oy, int highlight, double)
{
    if (highlight == -1)
        return;
    const TDimensionSizes sizes(*this, scale, ox, oy);
    DrawStep(canvas, [&] {
        canvas->Pen = TPen{clGray, 1, psDashDot};
        canvas->Brush.SetStyle(bsClear);
        const int reach = 2 * sizes.Px(Chassis->Height);
        canvas->MoveTo(TruncPixel(ox), TruncPixel(oy - reach));
        canvas->LineTo(TruncPixel(ox), TruncPixel(oy + reach));
        canvas->MoveTo(TruncPixel(ox - reach), TruncPixel(oy));
        canvas->LineTo(TruncPixel(ox + reach), TruncPixel(oy));
    });
    canvas->Pen = TPen{clRed, 2, psSolid};
    DrawStep(canvas, [&] {
        canvas->Font.Name = QStringLiteral("Arial");
        // The canvas font is sized in points at 96 pixels per inch: the one nearest to the height.
        const int height = TruncPixel(0.4 * scale * (Unit == 1 ? kFeetPerMetre : 1.0));
        canvas->Font.Size = std::max(1, int(std::lround(height * 72.0 / 96.0)));
    });
    for (const TDimension& d : sizes.Top(highlight))
        DrawDimensionLine(canvas, d.Orientation, QString(), d.From, d.To, d.At);
    canvas->Pen.Width = 1;
    canvas->Pen.Color = clBlack;
    canvas->Brush.SetStyle(bsClear);
}

// Draws 5-pixel ticks across both ends, then the line, then the label centred on it. A failure
// partway leaves what has been drawn so far.
void cKran::DrawDimensionLine(TCanvas* canvas, const QString& orientation, const QString& label, int from, int to,
                              int at)
{
    try {
        canvas->Brush.SetStyle(bsClear);
        const int low = std::min(from, to);
        // The difference is taken in 64 bits, so two extreme int positions cannot overflow. From
        // 100 to 300, low is 100 and half is 100, so a 40-pixel label starts at x 180.
        const int half = int((std::int64_t(std::max(from, to)) - low) / 2);
        if (orientation == QLatin1String("h")) {
            canvas->MoveTo(from, Shifted(at, -5));
            canvas->LineTo(from, Shifted(at, 5));
            canvas->MoveTo(to, Shifted(at, -5));
            canvas->LineTo(to, Shifted(at, 5));
            canvas->MoveTo(from, at);
            canvas->LineTo(to, at);
            TextOutRotated(label, canvas, Shifted(low, half - canvas->TextWidth(label) / 2),
                           Shifted(at, -canvas->TextHeight(label)), 0);
        } else if (orientation == QLatin1String("v")) {
            canvas->MoveTo(Shifted(at, -5), from);
            canvas->LineTo(Shifted(at, 5), from);
            canvas->MoveTo(Shifted(at, -5), to);
            canvas->LineTo(Shifted(at, 5), to);
            canvas->MoveTo(at, from);
            canvas->LineTo(at, to);
            // The label is turned 90 degrees and set one text height left of the line, with its
            // centre at the line's middle. Any orientation other than "h" or "v" draws nothing.
            TextOutRotated(label, canvas, Shifted(at, -canvas->TextHeight(label)),
                           Shifted(low, half + canvas->TextWidth(label) / 2), 90);
        }
    } catch (...) {
    }
}
