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
#include "crane/formaccess.h"
#include "crane/kranrecords.h"
#include "db/sqlite_db.h"
#include "geometry/ckranlines.h"

#include <QComboBox>
#include <QMetaObject>

#include <algorithm>
#include <limits>
#include <cmath>

namespace {

// A colour item of kran.farben. A stored colour number keeps every bit that fits the colour type (a new
// crane's superstructure colour carries a flag byte above the RGB part); a number beyond it (a text
// typed into the file) would wrap or be undefined, so it is clamped to plain RGB.
int ColourNumber(const QString& item)
{
    const double value = std::trunc(StorageToFloatDef(item, 0));
    if (value >= double(std::numeric_limits<int>::min()) && value <= double(std::numeric_limits<int>::max()))
        return int(value);
    return int(std::clamp(value, 0.0, double(0xFFFFFF)));
}

// A list's choice as a code. The user cannot choose nothing: no choice means the crane holds a code
// the list does not know (from a file, say), which stays as it is.
int ChosenCode(const QObject* form, const char* name, int current)
{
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
    const QString stored = DisplayToStorage(text);
    const bool noValue = std::all_of(stored.begin(), stored.end(), [](QChar c) { return c == '-' || c == '.'; });
    return noValue ? QVariant(0) : QVariant(stored);
}

} // namespace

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

void cKran::SetUnit(int unit)
{
    Unit = unit;
    Chassis->Unit = unit;
    Superstructure->Unit = unit;
    Outriggerbase->Unit = unit;
    WheelChain->Unit = unit;
}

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
    Chassis->Clear();
    Superstructure->Clear();
    Outriggerbase->Clear();
    WheelChain->Clear();
    Boom->Clear();
}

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
            Hersteller = ManufacturerNameById(IdHersteller);
            Uuid = FieldText(row, "uuid");
            SerienNr = FieldText(row, "seriennr");
            Quelle = FieldText(row, "quelle");
            Bezeichnung = FieldText(row, "bezeichnung");
            Abmessungen = FieldText(row, "abmessungen");
            Farben = FieldText(row, "farben");
            Tragfaehigkeit = StorageToDisplayOrText(FieldText(row, "tragfaehigkeit"), QStringLiteral("0.0##"));
            Auslegerlaenge = StorageToDisplayOrText(FieldText(row, "auslegerlaenge"), QStringLiteral("0.0##"));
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
        Chassis->Clear();
        Superstructure->Clear();
        Outriggerbase->Clear();
        WheelChain->Clear();
        Boom->Clear();

        for (const QString& record : SplitAsLines(Abmessungen, QStringLiteral(";"))) {
            // ";;" or a leading ";": nothing to read, the records after it still count.
            if (record.isEmpty())
                continue;
            const QStringList items = SplitRecordItems(record);
            // One record that cannot be read loses only what it had not read yet.
            try {
                const QString& key = items.first();
                if (key == QLatin1String("MN")) {
                    double* const targets[] = {&Chassis->RotationCenterFromBack, &Boom->Pivot.y, &Boom->Pivot.x};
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
                    OutriggerBaseList = items.mid(1).join(QChar(';'));
                    OutriggerBaseList.replace(QChar('.'), LocaleDecimalSeparator());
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
        for (int i = 0; i < manufacturer->count() && found < 0; ++i) {
            if (manufacturer->itemText(i).compare(Hersteller, Qt::CaseInsensitive) == 0)
                found = i;
        }
        manufacturer->setCurrentIndex(found);
    }

    SetFormText(form, "edtSerialNo", SerienNr);
    SetFormItemIndex(form, "cboSourceType", QuellTyp);
    SetFormText(form, "edtSource", Quelle);
    SetFormText(form, "edtTitle", Bezeichnung);
    SetFormText(form, "edtLoadCapacity", Tragfaehigkeit);
    SetFormText(form, "edtMaxMainBoomLength", Auslegerlaenge);

    SetFormItemIndex(form, "cboCraneType", KranTyp);
    if (auto* craneType = FormControl<QComboBox>(form, "cboCraneType"))
        QMetaObject::invokeMethod(form, "cboChassisTypeChange", Qt::DirectConnection,
                                  Q_ARG(QObject*, craneType));

    SetFormText(form, "edtHeightBoomSlewingPoint", FormatFloat("0.00#", Boom->Pivot.y));
    SetFormText(form, "edtRotationCenterToBoomSlewingPoint", FormatFloat("0.00#", Boom->Pivot.x));

    Chassis->FillForm(form);
    Superstructure->FillForm(form);
    Outriggerbase->FillForm(form);
    WheelChain->FillForm(form);
    Boom->FillForm(form);

    SetFormText(form, "edtOutriggerBase", OutriggerBaseList);
}

void cKran::ReadForm(QObject* form)
{
    if (!IsCraneForm(form))
        return;

    QString measurements;
    try {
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
    try {
        QString bases = FormText(form, "edtOutriggerBase");
        bases.replace(LocaleDecimalSeparator(), QChar('.'));
        bases.replace(QChar(';'), QChar(','));
        measurements += "AB:" + bases + ";";
    } catch (...) {
    }

    QString colours;
    try {
        colours = QString::number(FormColor(form, "pnlChassisColor")) + ";"
                  + QString::number(FormColor(form, "pnlSuperstructureColor"));
    } catch (...) {
    }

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
        Sonstiges.clear();
    } catch (...) {
    }

    getFromDBFieldsVars();
}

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

void cKran::BuildLines()
{
    Lines->Clear();
    Boom->BuildLines(Lines);
}

bool cKran::DrawSide(TCanvas*, double, double, double, int, double) { return false; }

bool cKran::DrawTop(TCanvas*, double, double, double, int, double) { return false; }

void cKran::DrawSideDimensions(TCanvas*, double, double, double, int, double) {}

void cKran::DrawTopDimensions(TCanvas*, double, double, double, int, double) {}
