/*
 * Checks that storing an imported crane writes the crane row, its charts with their telescope and
 * load rows, and its hooks, and that a refused crane or a declined overwrite leaves the database
 * exactly as it was. A Gathered value holds what an import reader would pass, and its Store hands
 * all of it to cKran::StoreImportedCrane. Each test changes a few fields, stores, and then
 * compares a Dump of the touched tables, single Values, the schema or the prompted Messages. The
 * duplicate fixture seeds the sample crane plus a copy, scripts answers to the overwrite question,
 * and also checks DeleteCrane.
 */
#include "exchange_fixture.h"

#include "exchange/cranefields.h"

#include <QApplication>

#include <functional>

namespace {

// What a reader would hand over: a storable crane with one chart and one hook unless a test changes it.
struct Gathered {
    // Only the fields set in the constructor are filled; the others keep their defaults, which the
    // first test's dump shows as empty texts.
    TCraneValues crane;
    // Charts in the order they are stored; the first test shows them taking ids 1, 2 in this
    // order.
    std::vector<cKran::TDBLoad> loads;
    std::vector<cKran::THookData> hooks;

    // Enough for a store to succeed: a manufacturer, a load capacity and a main boom length, one
    // chart and one hook.
    Gathered()
    {
        crane.uuid = "{U}";
        crane.version = 2;
        crane.hersteller = "Tadano";
        crane.seriennr = "S1";
        crane.bezeichnung = "ATF 60";
        crane.tragfaehigkeit = "60";
        crane.auslegerlaenge = "40.5";
        // Starting from DefaultRecord gives every unset chart column its default, seen in the dump
        // as zeros, -1 and empty texts.
        cKran::TDBLoad load = DefaultRecord(LoadFields());
        // Positional: cellx, boom length, table number, telescope number, state, remark, matching
        // the teleskopzustand row in the first test.
        load.Telescopes.push_back({"0", "12.1", "T1", "1", "0-0", ""});
        // Positional: cellx, celly, load, support force, boom length, radius; the first test's
        // dump shows sonstiges empty, so the seventh text is not stored.
        load.LoadData.push_back({"0", "0", "60", "250", "12.1", "3", "dropped"});
        loads.push_back(load);
        cKran::THookData hook;
        hook.geschirr = "60";
        hook.seilstraenge = "6";
        hook.traglast = "63";
        hook.gewicht = "0.65";
        hook.hoehe = "1.2";
        hooks.push_back(hook);
    }

    // Passes every crane field in the order StoreImportedCrane takes it; no test here passes a
    // wait form, so wait stays null.
    bool Store(TFormWait* wait = nullptr) const
    {
        const TCraneValues& c = crane;
        return cKran::StoreImportedCrane(wait, c.uuid, c.version, c.hersteller, c.seriennr, c.quelltyp, c.quelle,
                                         c.krantyp, c.bezeichnung, c.tragfaehigkeit, c.auslegerlaenge, c.farben,
                                         c.abmessungen, c.sonstiges, loads, hooks);
    }
};

// ExpectTest unchanged: every test starts on a fresh working database.
class CraneStore : public ExchangeTest {};

TEST_F(CraneStore, StoresTheCraneItsChartsAndHooksUnderItsNewId)
{
    Gathered g;
    g.loads.push_back(g.loads.front()); // two identical charts keep their own rows
    ASSERT_TRUE(g.Store());
    // A crane not yet in the database is stored without any question.
    EXPECT_TRUE(prompt.shown.isEmpty());
    // Only the crane tables are compared, because hersteller already holds seeded rows; Tadano is
    // found there at id 35. Numbers come back as the columns store them, e.g. "60" as 60.0 for
    // tragfaehigkeit but seilstraenge "6" as 6.
    EXPECT_EQ(S(Dump().filter(QRegularExpression("^(kran|kranlast|teleskopzustand|kranlastdaten|kranhaken): "))),
              S(QStringList{
                  "kran: abmessungen='' auslegerlaenge=40.5 bezeichnung='ATF 60' farben='' id=1 idhersteller=35 "
                  "krantyp=0 quelle='' quelltyp=-1 seriennr='S1' sonstiges='' tragfaehigkeit=60.0 uuid='{U}' "
                  "version=2",
                  "kranlast: abgewinkelt=0.0 abgewinkeltbis=0.0 abstuetzbasis='' arbeitsbereich='' auslegerhoehe=0.0 "
                  "auslegertyp=-1 auslegerzusatz=0 ballast=0.0 betriebsart='' hauptauslegerlaenge=0.0 id=1 idkran=1 "
                  "kipplast='' minhaken=0.0 montagespitzenwinkel='' schwebeballast=0.0 sonstiges='' "
                  "verlaengerung=0.0 winkelabstand='' zentralballast=0.0 zusatz='' zusatzspitzenlaenge=0.0 "
                  "zusatzspitzenwinkel=0.0",
                  "kranlast: abgewinkelt=0.0 abgewinkeltbis=0.0 abstuetzbasis='' arbeitsbereich='' auslegerhoehe=0.0 "
                  "auslegertyp=-1 auslegerzusatz=0 ballast=0.0 betriebsart='' hauptauslegerlaenge=0.0 id=2 idkran=1 "
                  "kipplast='' minhaken=0.0 montagespitzenwinkel='' schwebeballast=0.0 sonstiges='' "
                  "verlaengerung=0.0 winkelabstand='' zentralballast=0.0 zusatz='' zusatzspitzenlaenge=0.0 "
                  "zusatzspitzenwinkel=0.0",
                  "teleskopzustand: auslegerlaenge=12.1 cellx=0 idkranlast=1 idteleskopzustand=1 sonstiges='' "
                  "tabellennr='T1' teleskopnr='1' zustand='0-0'",
                  "teleskopzustand: auslegerlaenge=12.1 cellx=0 idkranlast=2 idteleskopzustand=2 sonstiges='' "
                  "tabellennr='T1' teleskopnr='1' zustand='0-0'",
                  "kranlastdaten: ausladung=3.0 auslegerlaenge=12.1 cellx=0 celly=0 idkranlast=1 idkranlastdaten=1 "
                  "sonstiges='' stuetzkraft=250.0 traglast=60.0",
                  "kranlastdaten: ausladung=3.0 auslegerlaenge=12.1 cellx=0 celly=0 idkranlast=2 idkranlastdaten=2 "
                  "sonstiges='' stuetzkraft=250.0 traglast=60.0",
                  "kranhaken: geschirr=60.0 gewicht=0.65 hoehe=1.2 id=1 idkran=1 seilstraenge=6 sonstiges='' "
                  "traglast=63.0",
              }));
}

// Each text is converted as SQLite would convert it: " 3 " loses its spaces, "+2" its sign,
// "12.50" becomes 12.5 and "1e3" becomes 1000.0.
TEST_F(CraneStore, NumbersAreTakenAsSqlWouldReadThem)
{
    Gathered g;
    g.crane.version = -1;
    g.crane.quelltyp = " 3 ";
    g.crane.krantyp = "+2";
    g.crane.tragfaehigkeit = "12.50";
    g.crane.auslegerlaenge = "1e3";
    // 9007199254740993 is 2^53 + 1, which a double would round to ...992; the expected value shows
    // it is kept exactly.
    g.loads.front().LoadData.front().cellx = "9007199254740993"; // beyond a double's whole numbers
    g.loads.front().LoadData.front().celly = "2.0";
    // quote() prints the stored value without quote marks, so the expected "2" shows a number was
    // stored, not text.
    g.loads.front().arbeitsbereich = "2"; // a text column with a number in it
    ASSERT_TRUE(g.Store());
    EXPECT_EQ(S(Value("SELECT quote(version) || ' ' || quote(quelltyp) || ' ' || quote(krantyp) || ' ' || "
                       "quote(tragfaehigkeit) || ' ' || quote(auslegerlaenge) FROM kran;")),
              "-1 3 2 12.5 1000.0");
    EXPECT_EQ(S(Value("SELECT quote(cellx) || ' ' || quote(celly) FROM kranlastdaten;")), "9007199254740993 2");
    EXPECT_EQ(S(Value("SELECT quote(arbeitsbereich) FROM kranlast;")), "2");
}

// Every text goes in as a bound value: the schema stays the same and each column returns the text
// unchanged.
TEST_F(CraneStore, TextsAreStoredAsReadWhateverTheyHold)
{
    Gathered g;
    const QString hostile = "0);DROP TABLE kran;--";
    g.crane.hersteller = "x'); DROP TABLE hersteller;--";
    g.crane.bezeichnung = hostile;
    g.crane.quelle = QString::fromUtf8("O'Neil \"Böcker\"");
    g.loads.front().betriebsart = hostile;
    g.loads.front().Telescopes.front().zustand = "'";
    g.hooks.front().sonstiges = "%%";
    const QStringList schema = Schema();
    ASSERT_TRUE(g.Store());
    // An unchanged schema shows no part of a stored text was run as SQL.
    EXPECT_EQ(Schema(), schema);
    EXPECT_EQ(S(Value("SELECT bezeichnung FROM kran;")), S(hostile));
    // The umlaut is written as its UTF-8 bytes; the literal is split so that the "c" is not read
    // as part of the \xB6 hex escape.
    EXPECT_EQ(S(Value("SELECT quelle FROM kran;")), "O'Neil \"B\xC3\xB6" "cker\"");
    // The new manufacturer takes id 48, the first after the seeded rows.
    EXPECT_EQ(S(Value("SELECT name FROM hersteller WHERE id=48;")), S(g.crane.hersteller));
    EXPECT_EQ(S(Value("SELECT betriebsart FROM kranlast;")), S(hostile));
    EXPECT_EQ(S(Value("SELECT zustand FROM teleskopzustand;")), "'");
    // "%%" comes back as it went in; no argument is put into a stored text.
    EXPECT_EQ(S(Value("SELECT sonstiges FROM kranhaken;")), "%%");
}

// The match is case-sensitive: "tadano" does not find the seeded "Tadano", so a row is added at id
// 48 with an empty sonstiges; a second crane with the same name reuses it.
TEST_F(CraneStore, ManufacturerIsFoundByItsExactNameOrAdded)
{
    Gathered g;
    g.crane.hersteller = "tadano";
    ASSERT_TRUE(g.Store());
    EXPECT_EQ(S(Value("SELECT idhersteller FROM kran;")), "48");
    // The empty sonstiges quotes as '', so the two quoted values read 'tadano' followed by ''.
    EXPECT_EQ(S(Value("SELECT quote(name) || quote(sonstiges) FROM hersteller WHERE id=48;")), "'tadano'''");
    // Another uuid makes this a different crane, so it is stored as id 2 instead of being matched
    // with the first.
    g.crane.uuid = "{other}";
    ASSERT_TRUE(g.Store());
    // Still 48 rows: the second store found the manufacturer added by the first.
    EXPECT_EQ(Count("hersteller"), 48);
    EXPECT_EQ(S(Value("SELECT idhersteller FROM kran WHERE id=2;")), "48");
}

// One way to spoil a storable crane: the name for the test, the change and the only message
// expected.
struct Refusal {
    const char* name;
    std::function<void(Gathered&)> spoil;
    QString message;
};

// Lets gtest print a parameter by its name.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class CraneStoreRefusals : public CraneStore, public ::testing::WithParamInterface<Refusal> {};

// A refused crane stores nothing at all, not even a manufacturer or the charts before the bad one.
TEST_P(CraneStoreRefusals, StoreNothing)
{
    // The sample crane gives the database rows that a refusal must leave untouched.
    InsertSampleCrane();
    const QStringList before = Dump();
    Gathered g;
    // A manufacturer not in the database, so a refusal must also take back its new row.
    g.crane.hersteller = "New Maker";
    // Three charts: the spoilers change the last one, so the charts before it would already have
    // been written.
    g.loads.push_back(g.loads.front());
    g.loads.push_back(g.loads.front());
    GetParam().spoil(g);
    EXPECT_FALSE(g.Store());
    EXPECT_EQ(S(Dump()), S(before));
    EXPECT_EQ(S(Messages()), S(GetParam().message));
    // The wait cursor is taken off on the failed path as well.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Db().exec("BEGIN;")); // no transaction is left open
    // Ends the transaction opened by the probe.
    Db().exec("ROLLBACK;");
}

// The crane is named by its bezeichnung.
const QString kCraneFail = "Crane 'ATF 60' inserted could not be found! Crane data import cancelled!";
const QString kLoadFail = "Load data input could not be found! Crane data import cancelled!";
const QString kHookFail = "A hook block could not be stored! Crane data import cancelled!";
// A number that no double holds is named with its text, as the file's attribute has it.
QString NotFinite(const char* value) { return "The file holds a value that is not a finite number: " + QString(value); }

// A text that is no number at all, like "40,5" or "0x10", gives the table's general message, while
// one that parses but overflows, like "1e999" or "-1E400", or that reads as nan or inf, gets the
// NotFinite message instead.
INSTANTIATE_TEST_SUITE_P(
    Table, CraneStoreRefusals,
    ::testing::Values(
        Refusal{"NoManufacturer", [](Gathered& g) { g.crane.hersteller.clear(); },
                "No crane manufacturer listed within the import file! Crane data import cancelled!"},
        Refusal{"EmptyLoadCapacity", [](Gathered& g) { g.crane.tragfaehigkeit.clear(); }, kCraneFail},
        Refusal{"DecimalComma", [](Gathered& g) { g.crane.auslegerlaenge = "40,5"; }, kCraneFail},
        Refusal{"HugeNumber", [](Gathered& g) { g.crane.auslegerlaenge = "1e999"; }, NotFinite("MaxMainBoom=\"1e999\"")},
        Refusal{"InjectionInANumber", [](Gathered& g) { g.crane.krantyp = "0);DROP TABLE kran;--"; }, kCraneFail},
        Refusal{"HookWithoutLoad", [](Gathered& g) { g.hooks.front().traglast.clear(); }, kHookFail},
        Refusal{"HookHeightNotANumber", [](Gathered& g) { g.hooks.front().hoehe = "x"; }, kHookFail},
        Refusal{"EmptyBoomHeight", [](Gathered& g) { g.loads.back().auslegerhoehe.clear(); }, kLoadFail},
        Refusal{"NotANumberCounterweight", [](Gathered& g) { g.loads.back().ballast = "nan"; },
                NotFinite("CounterWeight=\"nan\"")},
        Refusal{"HugeNegativeHookWeight", [](Gathered& g) { g.hooks.front().gewicht = " -1E400"; },
                NotFinite("Weight=\" -1E400\"")},
        Refusal{"HugeTelescopeLength", [](Gathered& g) { g.loads.back().Telescopes.front().auslegerlaenge = "+1e309"; },
                NotFinite("BoomLength=\"+1e309\"")},
        Refusal{"TelescopeWithoutCell", [](Gathered& g) { g.loads.back().Telescopes.front().cellx.clear(); },
                kLoadFail},
        Refusal{"InfiniteLoad", [](Gathered& g) { g.loads.back().LoadData.front().traglast = "inf"; },
                NotFinite("Load=\"inf\"")},
        Refusal{"HexNumber", [](Gathered& g) { g.loads.back().LoadData.front().ausladung = "0x10"; }, kLoadFail}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts from the sample crane plus a copy and a hook and fleet row of its own, so a replacement
// can be told from a deletion.
class CraneStoreDuplicates : public CraneStore {
protected:
    void SetUp() override
    {
        CraneStore::SetUp();
        // The sample crane is id 1 with manufacturer 48.
        InsertSampleCrane();
        // The same crane stored twice more: once with its serial number, once with another one.
        Db().exec("UPDATE kran SET uuid='{U}', seriennr='S1' WHERE id=1;");
        // A copy of crane 1 as id 2 with serial number S2: same uuid, other serial number. The
        // column list follows kran's column order.
        Db().exec("INSERT INTO kran SELECT 2, uuid, version, idhersteller, 'S2', quelltyp, quelle, krantyp, "
                  "bezeichnung, tragfaehigkeit, auslegerlaenge, farben, abmessungen, sonstiges FROM kran WHERE id=1;");
        // A hook of crane 2, which a replacement of crane 1 must keep.
        Db().exec("INSERT INTO kranhaken (id, idkran, geschirr) VALUES (3, 2, 1);");
        // A fleet row pointing at crane 1; the replacement test expects it to stay.
        Db().exec("INSERT INTO fuhrpark (id, idkran, fahrzeugnummer) VALUES (1, 1, 'F1');");
        // A new manufacturer, added as id 49 only if the store goes through.
        g.crane.hersteller = "New Maker";
    }
    Gathered g;
    const QString question = "Crane 'ATF 60' exists already within the crane data base! Overwrite crane?";
};

// Declining and closing the question are both taken as no.
TEST_F(CraneStoreDuplicates, NoOrClosedLeavesTheDatabaseExactlyAsItWas)
{
    const QStringList before = Dump();
    for (const int answer : {int(mrNo), int(mrClosed)}) {
        prompt.shown.clear();
        // Each pass scripts one answer and expects the question once.
        prompt.answers = {answer};
        EXPECT_FALSE(g.Store());
        EXPECT_EQ(S(Dump()), S(before));
        EXPECT_EQ(S(Messages()), S(question));
    }
}

// Crane 2 keeps manufacturer 48; the replacing crane gets the new manufacturer 49.
TEST_F(CraneStoreDuplicates, YesReplacesTheCraneWithAllItsRows)
{
    prompt.answers = {mrYes};
    ASSERT_TRUE(g.Store());
    EXPECT_EQ(S(Messages()), S(question));
    // The old crane 1 is gone with every child row; crane 2 (another serial number) and the fleet stay;
    // the new crane takes the first free id.
    EXPECT_EQ(S(Value("SELECT group_concat(id || ':' || seriennr || ':' || idhersteller) FROM kran ORDER BY id;")),
              "2:S2:48,3:S1:49");
    EXPECT_EQ(S(Value("SELECT group_concat(idkran) FROM kranlast;")), "3");
    EXPECT_EQ(S(Value("SELECT group_concat(k.idkran) FROM teleskopzustand t JOIN kranlast k ON k.id=t.idkranlast;")),
              "3");
    EXPECT_EQ(S(Value("SELECT group_concat(k.idkran) FROM kranlastdaten d JOIN kranlast k ON k.id=d.idkranlast;")),
              "3");
    // Only the new crane's one telescope row and one load row are left; the sample's rows went
    // with crane 1.
    EXPECT_EQ(Count("teleskopzustand") + Count("kranlastdaten"), 2);
    // Hook 3 of crane 2 stays beside the new crane's hook.
    EXPECT_EQ(S(Value("SELECT group_concat(idkran) FROM kranhaken ORDER BY id;")), "2,3");
    EXPECT_EQ(Count("fuhrpark"), 1);
}

// With crane 2 given serial number S1 as well, both rows match and the question comes twice; the
// No to the second takes back the deletion agreed to for the first.
TEST_F(CraneStoreDuplicates, EveryMatchingRowIsAskedAndALaterNoUndoesTheEarlierYes)
{
    Db().exec("UPDATE kran SET seriennr='S1' WHERE id=2;");
    const QStringList before = Dump();
    prompt.answers = {mrYes, mrNo};
    EXPECT_FALSE(g.Store());
    EXPECT_EQ(S(Messages()), S(QStringList{question, question}));
    EXPECT_EQ(S(Dump()), S(before));
}

// Deletes crane 1 with its charts, their rows and its hooks; crane 2's hook 3 and the fleet row
// stay.
TEST_F(CraneStoreDuplicates, DeleteCraneTakesOnlyThatCranesRows)
{
    cKran::DeleteCrane(1);
    EXPECT_EQ(S(Value("SELECT group_concat(id) FROM kran;")), "2");
    EXPECT_EQ(Count("kranlast"), 0);
    EXPECT_EQ(Count("teleskopzustand"), 0);
    EXPECT_EQ(Count("kranlastdaten"), 0);
    EXPECT_EQ(S(Value("SELECT group_concat(id) FROM kranhaken;")), "3");
    EXPECT_EQ(Count("fuhrpark"), 1);
    const QStringList before = Dump();
    // An id with no crane changes nothing and leaves no wait cursor.
    cKran::DeleteCrane(42);
    EXPECT_EQ(S(Dump()), S(before));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Empty chart and hook lists still store the crane row by itself.
TEST_F(CraneStore, CraneWithoutChartsAndHooksIsJustItsRow)
{
    Gathered g;
    g.loads.clear();
    g.hooks.clear();
    ASSERT_TRUE(g.Store());
    EXPECT_EQ(Count("kran"), 1);
    EXPECT_EQ(Count("kranlast") + Count("kranhaken"), 0);
}

} // namespace
