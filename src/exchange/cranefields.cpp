/*
 * Holds one table per record kind of the crane exchange file. Each entry names a value's
 * FileVersion 2 attribute, its FileVersion 1 element, its database column, its record member, its
 * default when absent, and its flags. The writer, both readers and the store step walk these
 * tables through the span accessors, so the order of entries is the order of attributes in the
 * file and of the columns. SetCraneValue is where a crane value read from a file goes into
 * TCraneValues, with the version turned into a number.
 */
#include "exchange/cranefields.h"

#include "app/myutils.h"

namespace {

using C = TCraneField;
using L = TLoadField;
using T = TTelescopeField;
using D = TLoadDataField;
using H = THookField;
using Load = cKran::TDBLoad;
using Telescope = cKran::TDBTelescope;
using LoadData = cKran::TDBCraneLoadData;
using Hook = cKran::THookData;

// Unit has no column and no member: the writer fills it from the unit setting and the readers only
// compare it. Version has a column but no member, because it goes into the int version field.
// Manufacturer points at the idhersteller column, while the writer puts the manufacturer's name,
// looked up by that id, into the file.
const C kCrane[] = {
    {"Unit", "Unit", nullptr, nullptr, nullptr, 0, C::Unit},
    {"UUID", "uuid", "uuid", &TCraneValues::uuid, ""},
    {"Version", "version", "version", nullptr, "-1", 0, C::Version},
    {"Manufacturer", "hersteller", "idhersteller", &TCraneValues::hersteller, "", 0, C::Manufacturer},
    {"SerialNumber", "seriennr", "seriennr", &TCraneValues::seriennr, ""},
    {"SourceType", "quelltyp", "quelltyp", &TCraneValues::quelltyp, "-1", efNumber},
    {"Source", "quelle", "quelle", &TCraneValues::quelle, ""},
    {"Type", "krantyp", "krantyp", &TCraneValues::krantyp, "0", efNumber},
    {"Title", "bezeichnung", "bezeichnung", &TCraneValues::bezeichnung, ""},
    {"LoadCapacity", "tragfaehigkeit", "tragfaehigkeit", &TCraneValues::tragfaehigkeit, "", efNumber},
    {"MaxMainBoom", "auslegerlaenge", "auslegerlaenge", &TCraneValues::auslegerlaenge, "", efNumber},
    {"Colors", "farben", "farben", &TCraneValues::farben, ""},
    {"Measurements", "abmessungen", "abmessungen", &TCraneValues::abmessungen, ""},
    {"Other", "sonstiges", "sonstiges", &TCraneValues::sonstiges, ""},
};

// Many load values default to "0" or "-1". Both readers start a load from DefaultRecord, so a
// chart that leaves these values out still holds numbers. BoomHeight and MinHook are also written
// as "0" when their column is empty.
const L kLoad[] = {
    {"BoomType", "auslegertyp", "auslegertyp", &Load::auslegertyp, "-1", efNumber},
    {"AddOn", "auslegerzusatz", "auslegerzusatz", &Load::auslegerzusatz, "0", efNumber},
    {"OperationMode", "betriebsart", "betriebsart", &Load::betriebsart, ""},
    {"CounterWeight", "ballast", "ballast", &Load::ballast, "0", efNumber},
    {"CentralCounterWeight", "zentralballast", "zentralballast", &Load::zentralballast, "0", efNumber},
    {"SuspendCounterWeight", "schwebeballast", "schwebeballast", &Load::schwebeballast, "0", efNumber},
    {"WorkingArea", "arbeitsbereich", "arbeitsbereich", &Load::arbeitsbereich, ""},
    {"OutriggerBase", "abstuetzbasis", "abstuetzbasis", &Load::abstuetzbasis, ""},
    {"TippingLoad", "kipplast", "kipplast", &Load::kipplast, ""},
    {"MainBoomLength", "hauptauslegerlaenge", "hauptauslegerlaenge", &Load::hauptauslegerlaenge, "0", efNumber},
    {"Angle", "abgewinkelt", "abgewinkelt", &Load::abgewinkelt, "0", efNumber},
    {"AngleTo", "abgewinkeltbis", "abgewinkeltbis", &Load::abgewinkeltbis, "0", efNumber},
    {"ExtensionLength", "verlaengerung", "verlaengerung", &Load::verlaengerung, "0"},
    {"BoomHeight", "auslegerhoehe", "auslegerhoehe", &Load::auslegerhoehe, "0", efNumber | efZeroWhenEmpty},
    {"MinHook", "minhaken", "minhaken", &Load::minhaken, "0", efNumber | efZeroWhenEmpty},
    {"AddOnExtensionLength", "zusatzspitzenlaenge", "zusatzspitzenlaenge", &Load::zusatzspitzenlaenge, "0", efNumber},
    {"AddOnExtensionAngle", "zusatzspitzenwinkel", "zusatzspitzenwinkel", &Load::zusatzspitzenwinkel, "0", efNumber},
    {"ShortJibAngle", "montagespitzenwinkel", "montagespitzenwinkel", &Load::montagespitzenwinkel, ""},
    {"AngleBetween", "winkelabstand", "winkelabstand", &Load::winkelabstand, ""},
    {"AddOnText", "zusatz", "zusatz", &Load::zusatz, ""},
    {"Other", "sonstiges", "sonstiges", &Load::sonstiges, ""},
};

// Telescope, load data and hook records have empty defaults; the readers start these records empty
// in both file versions.
const T kTelescope[] = {
    {"CellX", "cellx", "cellx", &Telescope::cellx, "", efNumber},
    {"BoomLength", "auslegerlaenge", "auslegerlaenge", &Telescope::auslegerlaenge, "", efNumber},
    {"TableNumber", "tabellennr", "tabellennr", &Telescope::tabellennr, ""},
    {"TelescopeNumber", "teleskopnr", "teleskopnr", &Telescope::teleskopnr, ""},
    {"Telescope", "zustand", "zustand", &Telescope::zustand, ""},
    {"Other", "sonstiges", "sonstiges", &Telescope::sonstiges, ""},
};

const D kLoadData[] = {
    {"CellX", "cellx", "cellx", &LoadData::cellx, "", efNumber},
    {"CellY", "celly", "celly", &LoadData::celly, "", efNumber},
    {"Load", "traglast", "traglast", &LoadData::traglast, "", efNumber},
    {"Pressure", "stuetzkraft", "stuetzkraft", &LoadData::stuetzkraft, "", efNumber},
    {"BoomLength", "auslegerlaenge", "auslegerlaenge", &LoadData::auslegerlaenge, "", efNumber},
    {"Radius", "ausladung", "ausladung", &LoadData::ausladung, "", efNumber},
    {"Other", "sonstiges", "sonstiges", &LoadData::sonstiges, "", efNotStored},
};

const H kHook[] = {
    {"Title", "geschirr", "geschirr", &Hook::geschirr, "", efNumber},
    {"Rope", "seilstraenge", "seilstraenge", &Hook::seilstraenge, "", efNumber},
    {"Load", "traglast", "traglast", &Hook::traglast, "", efNumber},
    {"Weight", "gewicht", "gewicht", &Hook::gewicht, "", efNumber},
    {"Height", "hoehe", "hoehe", &Hook::hoehe, "", efNumber},
    {"Other", "sonstiges", "sonstiges", &Hook::sonstiges, ""},
};

} // namespace

// Each span views a static array, so it stays valid for the whole program.
std::span<const TCraneField> CraneFields() { return kCrane; }
std::span<const TLoadField> LoadFields() { return kLoad; }
std::span<const TTelescopeField> TelescopeFields() { return kTelescope; }
std::span<const TLoadDataField> LoadDataFields() { return kLoadData; }
std::span<const THookField> HookFields() { return kHook; }

void SetCraneValue(TCraneValues& values, const TCraneField& field, const QString& text)
{
    // Version is tested before member because its member is nullptr; text that StrToIntDef cannot
    // read gives -1, the same value as no version.
    if (field.kind == TCraneField::Version)
        values.version = StrToIntDef(text, -1);
    else if (field.member)
        values.*field.member = text;
}
