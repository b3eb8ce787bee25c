// The working database's schema, unit row and default manufacturers.
#include "app/clanguage.h"
#include "app/unit_main.h"
#include "db/sqlite_db.h"

#include <QRadioButton>

namespace {

// Run in this order by CreateSchema; every table gets its rows' ids from INTEGER PRIMARY KEY.
const char* const kTables[] = {
    "CREATE TABLE programm (id INTEGER PRIMARY KEY, field TEXT, wert TEXT);",
    "CREATE TABLE hersteller (id INTEGER PRIMARY KEY, name TEXT, sonstiges TEXT);",
    "CREATE TABLE kran (id INTEGER PRIMARY KEY, uuid TEXT, version INTEGER, idhersteller INTEGER, "
    "seriennr TEXT, quelltyp INTEGER, quelle TEXT, krantyp INTEGER, bezeichnung TEXT, tragfaehigkeit FLOAT, "
    "auslegerlaenge FLOAT, farben TEXT, abmessungen TEXT, sonstiges TEXT);",
    "CREATE TABLE kranlast (id INTEGER PRIMARY KEY, idkran INTEGER, auslegertyp INTEGER, auslegerzusatz INTEGER, "
    "betriebsart TEXT, ballast FLOAT, zentralballast FLOAT, schwebeballast FLOAT, arbeitsbereich INTEGER, "
    "abstuetzbasis FLOAT, kipplast TEXT, hauptauslegerlaenge FLOAT, abgewinkelt FLOAT, abgewinkeltbis FLOAT, "
    "verlaengerung FLOAT, auslegerhoehe FLOAT, minhaken FLOAT, zusatzspitzenlaenge FLOAT, "
    "zusatzspitzenwinkel FLOAT, montagespitzenwinkel TEXT, winkelabstand TEXT, zusatz TEXT, sonstiges TEXT);",
    "CREATE TABLE teleskopzustand (idteleskopzustand INTEGER PRIMARY KEY, idkranlast INTEGER, cellx INTEGER, "
    "auslegerlaenge FLOAT, tabellennr TEXT, teleskopnr TEXT, zustand TEXT, sonstiges TEXT);",
    "CREATE TABLE kranlastdaten (idkranlastdaten INTEGER PRIMARY KEY, idkranlast INTEGER, cellx INTEGER, "
    "celly INTEGER, traglast FLOAT, stuetzkraft FLOAT, auslegerlaenge FLOAT, ausladung FLOAT, sonstiges TEXT);",
    "CREATE TABLE fuhrpark (id INTEGER PRIMARY KEY, idkran INTEGER, fahrzeugnummer TEXT, kennzeichen TEXT, "
    "baujahr TEXT, werknummer TEXT, fahrgestellnummer TEXT, sonstiges TEXT);",
    "CREATE TABLE kranhaken (id INTEGER PRIMARY KEY, idkran INTEGER, geschirr FLOAT, seilstraenge INTEGER, "
    "traglast FLOAT, gewicht FLOAT, hoehe FLOAT, sonstiges TEXT);",
};

// Pairs of table and column; each becomes an index named table_column.
const char* const kIndexes[][2] = {
    {"kran", "tragfaehigkeit"},           {"kran", "idhersteller"},
    {"kranlast", "idkran"},               {"kranlastdaten", "idkranlast"},
    {"kranlastdaten", "ausladung"},       {"kranlastdaten", "auslegerlaenge"},
    {"kranlastdaten", "traglast"},        {"teleskopzustand", "idkranlast"},
    {"teleskopzustand", "cellx"},         {"teleskopzustand", "auslegerlaenge"},
    {"teleskopzustand", "tabellennr"},    {"fuhrpark", "idkran"},
};

// The manufacturers every new database starts with, stored in hersteller in this order.
const char* const kManufacturers[] = {
    "Arcomet",       "Böcker",        "Broderson",     "Cattaneo",      "Clark Cranes",  "COMEDIL",
    "Compact Truck", "Galion",        "Gottwald",      "Gradall",       "Grove",         "Hitachi Sumitomo",
    "Kato",          "Kobelco",       "Krupp",         "Liebherr",      "Link-Belt",     "Lull",
    "Luna",          "Manitex",       "Manitowoc",     "Mantis",        "Marchetti",     "Merlo",
    "National Crane", "P&H",          "Potain",        "Rigo",          "Roto",          "Samsung",
    "Sennebogen",    "Shuttlelift",   "Spierings",     "Starlifter",    "Tadano",        "Tadano Faun",
    "Terex",         "Terex-American", "Terex-Bendini", "Terex-Comedil", "Terex-Demag",  "Terex-Franna",
    "Terex-Peiner",  "Terex-PPM",     "Terex-Waverl",  "UNIC",          "Valla",
};

} // namespace

// The old database is dropped completely and an empty in-memory one is built in its place. The
// unit is 1 only when rbMetric exists and is not checked; without rbMetric it is 0.
void TQelMain::ResetDatabase()
{
    Database->close();
    Database->open(":memory:");
    CreateSchema(rbMetric && !rbMetric->isChecked() ? 1 : 0);
}

void TQelMain::CreateSchema(int unit)
{
    // Tables come first because each CREATE INDEX needs its table. A failing statement is logged
    // by exec and the loop goes on.
    for (const char* sql : kTables)
        Database->exec(QString::fromUtf8(sql));
    for (const auto& index : kIndexes)
        Database->exec(QString("CREATE INDEX %1_%2 ON %1(%2);").arg(index[0], index[1]));
    // The unit is stored as text in wert; GetUnitSetting turns it back into a number.
    Database->exec(QString("INSERT INTO programm VALUES (NULL, 'Unit', '%1');").arg(unit));
    for (const char* name : kManufacturers)
        Database->exec("INSERT INTO hersteller VALUES (NULL, ?, '');", {QString::fromUtf8(name)});
}

// With several Unit rows the last one counts; no row, a value that is no whole number or an
// exception all give 0.
int TQelMain::GetUnitSetting()
{
    try {
        const sqlite_result rows = Database->query("SELECT wert FROM programm WHERE field='Unit';");
        if (rows.empty())
            return 0;
        bool ok = false;
        const int unit = FieldText(rows.back(), "wert").toInt(&ok);
        return ok ? unit : 0;
    } catch (...) {
        return 0;
    }
}

QString TQelMain::UnitName(int unit)
{
    // 1 is imperial; every other value, 0 included, names the metric unit.
    return Language->GetText(unit == 1 ? "unit_imperial" : "unit_metric");
}

// Each call reads the setting from the database again, so these texts follow a changed unit at
// once.
QString TQelMain::LengthUnitText() { return Language->GetText(GetUnitSetting() == 1 ? "_ft" : "_m"); }

QString TQelMain::WeightUnitText() { return Language->GetText(GetUnitSetting() == 1 ? "_lbs" : "_to"); }

QString TQelMain::ForceUnitText() { return Language->GetText(GetUnitSetting() == 1 ? "_t_us" : "_kN"); }
