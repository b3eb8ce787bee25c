/*
 * Checks how FileVersion 1 crane files, whose values are text elements named after database
 * columns, are read and imported. V1 wraps child elements in a version 1 document, and kStorable
 * adds the manufacturer, load capacity and boom length an import needs to store a crane. Read runs
 * the reader alone on the bytes and returns the crane it gathered, checking on every call that the
 * file parsed as version 1; Import runs the whole import into the database. The tests cover where
 * each value lands, the defaults, which element text counts as a value, how a name is read by its
 * place, and the unit check.
 */
#include "exchange_fixture.h"

#include "exchange/cranefilereader.h"

#include <QBuffer>

namespace {

// FileVersion 1 documents made by hand: the crane's values are text elements of the document element,
// named like the kran columns; charts, telescope states, load rows and hooks are named like their tables.
QByteArray V1(const QByteArray& children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Kran>\n<FileVersion>1</FileVersion>\n" + children +
           "\n</Kran>\n";
}

// This text is 103 characters long, so the start tag of a Unit placed right after it ends at
// column 109, the position the NotANumber case expects.
const QByteArray kStorable = "<hersteller>Liebherr</hersteller><tragfaehigkeit>50</tragfaehigkeit>"
                             "<auslegerlaenge>40</auslegerlaenge>";

class CraneFileV1 : public ExchangeTest {
protected:
    static TCraneImport Read(const QByteArray& bytes, int unit = 0)
    {
        // QBuffer needs a byte array it can point to, so the const input is copied first.
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        const TCraneFileContent content = cCraneFileReader(unit).Read(buffer);
        EXPECT_TRUE(content.wellFormed);
        EXPECT_EQ(content.v1.status, TCraneReading::Read);
        return content.v1.crane;
    }
    // Goes through a file and the whole import, so both the messages and the table rows can be
    // checked.
    bool Import(const QByteArray& bytes) { return cKran::ImportCraneFile(WriteFile("v1.kran", bytes), nullptr); }
};

TEST_F(CraneFileV1, EveryValueFindsItsColumn)
{
    // Every column of every table is given a value here, and the hook and the chart come before
    // the crane's own values in the file.
    ASSERT_TRUE(Import(V1("<haken><geschirr>60</geschirr><seilstraenge>6</seilstraenge><traglast>63</traglast>"
                          "<gewicht>0.65</gewicht><hoehe>1.2</hoehe><sonstiges>H</sonstiges></haken>\n"
                          "<kranlast><auslegertyp>1</auslegertyp><auslegerzusatz>2</auslegerzusatz>"
                          "<betriebsart>T</betriebsart><ballast>12.5</ballast><zentralballast>3</zentralballast>"
                          "<schwebeballast>0.5</schwebeballast><arbeitsbereich>2</arbeitsbereich>"
                          "<abstuetzbasis>7.25</abstuetzbasis><kipplast>DIN</kipplast>"
                          "<hauptauslegerlaenge>30.5</hauptauslegerlaenge><abgewinkelt>15</abgewinkelt>"
                          "<abgewinkeltbis>20</abgewinkeltbis><verlaengerung>2</verlaengerung>"
                          "<auslegerhoehe>33</auslegerhoehe><minhaken>3.5</minhaken>"
                          "<zusatzspitzenlaenge>8</zusatzspitzenlaenge><zusatzspitzenwinkel>20</zusatzspitzenwinkel>"
                          "<montagespitzenwinkel>10</montagespitzenwinkel><winkelabstand>5</winkelabstand>"
                          "<zusatz>Z</zusatz><sonstiges>otlu:1</sonstiges>"
                          "<teleskopzustand><cellx>0</cellx><auslegerlaenge>12.1</auslegerlaenge>"
                          "<tabellennr>T1</tabellennr><teleskopnr>1</teleskopnr><zustand>0-0</zustand>"
                          "<sonstiges>t</sonstiges></teleskopzustand>"
                          "<kranlastdaten><cellx>0</cellx><celly>1</celly><traglast>45.25</traglast>"
                          "<stuetzkraft>230</stuetzkraft><auslegerlaenge>12.1</auslegerlaenge>"
                          "<ausladung>4</ausladung><sonstiges>lost</sonstiges></kranlastdaten></kranlast>\n"
                          "<uuid>{V1}</uuid><version>3</version><Unit>0</Unit><hersteller>Liebherr</hersteller>"
                          "<seriennr>S</seriennr><quelltyp>1</quelltyp><quelle>Q</quelle><krantyp>2</krantyp>"
                          "<bezeichnung>LTM</bezeichnung><tragfaehigkeit>50</tragfaehigkeit>"
                          "<auslegerlaenge>40</auslegerlaenge><farben>1;2</farben><abmessungen>AB:;</abmessungen>"
                          "<sonstiges>K</sonstiges>")));
    EXPECT_TRUE(prompt.shown.isEmpty());
    // Only the crane tables are compared; no crane column holds the Unit element's value.
    EXPECT_EQ(S(Dump().filter(QRegularExpression("^(kran|kranlast|teleskopzustand|kranlastdaten|kranhaken): "))),
              S(QStringList{
                  "kran: abmessungen='AB:;' auslegerlaenge=40.0 bezeichnung='LTM' farben='1;2' id=1 "
                  "idhersteller=16 krantyp=2 quelle='Q' quelltyp=1 seriennr='S' sonstiges='K' "
                  "tragfaehigkeit=50.0 uuid='{V1}' version=3",
                  "kranlast: abgewinkelt=15.0 abgewinkeltbis=20.0 abstuetzbasis=7.25 arbeitsbereich=2 "
                  "auslegerhoehe=33.0 auslegertyp=1 auslegerzusatz=2 ballast=12.5 betriebsart='T' "
                  "hauptauslegerlaenge=30.5 id=1 idkran=1 kipplast='DIN' minhaken=3.5 montagespitzenwinkel='10' "
                  "schwebeballast=0.5 sonstiges='otlu:1' verlaengerung=2.0 winkelabstand='5' zentralballast=3.0 "
                  "zusatz='Z' zusatzspitzenlaenge=8.0 zusatzspitzenwinkel=20.0",
                  "teleskopzustand: auslegerlaenge=12.1 cellx=0 idkranlast=1 idteleskopzustand=1 sonstiges='t' "
                  "tabellennr='T1' teleskopnr='1' zustand='0-0'",
                  "kranlastdaten: ausladung=4.0 auslegerlaenge=12.1 cellx=0 celly=1 idkranlast=1 idkranlastdaten=1 "
                  "sonstiges='' stuetzkraft=230.0 traglast=45.25",
                  "kranhaken: geschirr=60.0 gewicht=0.65 hoehe=1.2 id=1 idkran=1 seilstraenge=6 sonstiges='H' "
                  "traglast=63.0",
              }));
}

TEST_F(CraneFileV1, SmallestStorableFileAndTheDefaults)
{
    // Per the expected row, an empty quelltyp and a missing version read as -1, a blank krantyp
    // reads as 0, and missing texts read as empty.
    ASSERT_TRUE(Import(V1(kStorable + "<uuid/><quelltyp></quelltyp><krantyp> </krantyp>")));
    EXPECT_EQ(S(Dump().filter("kran: ")),
              "kran: abmessungen='' auslegerlaenge=40.0 bezeichnung='' farben='' id=1 idhersteller=16 krantyp=0 "
              "quelle='' quelltyp=-1 seriennr='' sonstiges='' tragfaehigkeit=50.0 uuid='' version=-1");
}

TEST_F(CraneFileV1, OnlyAFileVersionIsRefusedForItsManufacturer)
{
    // A document with nothing but its FileVersion is refused for lacking a manufacturer and stores
    // nothing.
    EXPECT_FALSE(Import(V1("")));
    EXPECT_EQ(S(Messages()), "No crane manufacturer listed within the import file! Crane data import cancelled!");
    EXPECT_EQ(Count("kran"), 0);
}

struct TextCase {
    const char* name;
    QByteArray elements;
    QString title;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class CraneFileV1Texts : public CraneFileV1, public ::testing::WithParamInterface<TextCase> {};

TEST_P(CraneFileV1Texts, ValueOnlyFromATextElementAndTheLastCounts)
{
    EXPECT_EQ(S(Read(V1(kStorable + GetParam().elements)).values.bezeichnung), S(GetParam().title));
}

// A value comes only from an element of the document element with exactly that name that holds
// nothing but character data. Untrimmed text and decoded references count. CDATA, a comment or a
// child element leave the value empty, as does blank-only text. A later element with text replaces
// an earlier one, while an empty later one keeps it.
INSTANTIATE_TEST_SUITE_P(
    Table, CraneFileV1Texts,
    ::testing::Values(
        TextCase{"Text", "<bezeichnung>LTM 1050</bezeichnung>", "LTM 1050"},
        TextCase{"Untrimmed", "<bezeichnung> a  b </bezeichnung>", " a  b "},
        TextCase{"References", "<bezeichnung>a &amp; b &#228;&lt;</bezeichnung>", QString::fromUtf8("a & b ä<")},
        TextCase{"Empty", "<bezeichnung/>", ""}, TextCase{"BlanksOnly", "<bezeichnung>  \n </bezeichnung>", ""},
        TextCase{"ChildElement", "<bezeichnung><b>x</b></bezeichnung>", ""},
        TextCase{"TextAndChild", "<bezeichnung>x<b/></bezeichnung>", ""},
        TextCase{"Cdata", "<bezeichnung><![CDATA[x]]></bezeichnung>", ""},
        TextCase{"CommentInside", "<bezeichnung>a<!-- c -->b</bezeichnung>", ""},
        TextCase{"OnlyAComment", "<bezeichnung><!-- c --></bezeichnung>", ""},
        TextCase{"LastWins", "<bezeichnung>first</bezeichnung><bezeichnung>second</bezeichnung>", "second"},
        TextCase{"EmptyLaterKeepsEarlier", "<bezeichnung>first</bezeichnung><bezeichnung/>", "first"},
        TextCase{"OtherCase", "<Bezeichnung>x</Bezeichnung><BEZEICHNUNG>y</BEZEICHNUNG>", ""},
        TextCase{"Nested", "<x><bezeichnung>n</bezeichnung></x>", ""},
        TextCase{"InsideAChart", "<kranlast><bezeichnung>n</bezeichnung></kranlast>", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraneFileV1, SameNameMeansWhatItsPlaceSays)
{
    // auslegerlaenge inside a chart leaves the crane's 40 alone; a haken inside a chart is not a
    // crane hook, an unknown cellx in a hook is ignored, and elements inside the unknown x add
    // nothing.
    const TCraneImport crane = Read(V1(kStorable + "<kranlast><auslegerlaenge>99</auslegerlaenge>"
                                                   "<teleskopzustand><auslegerlaenge>12</auslegerlaenge>"
                                                   "<traglast>1</traglast></teleskopzustand>"
                                                   "<kranlastdaten><auslegerlaenge>13</auslegerlaenge>"
                                                   "<traglast>5</traglast></kranlastdaten>"
                                                   "<haken><traglast>7</traglast></haken></kranlast>"
                                                   "<haken><traglast>8</traglast><cellx>1</cellx></haken>"
                                                   "<x><haken/><kranlast/></x>"));
    EXPECT_EQ(S(crane.values.auslegerlaenge), "40");
    ASSERT_EQ(crane.loads.size(), 1u);
    ASSERT_EQ(crane.loads[0].Telescopes.size(), 1u);
    ASSERT_EQ(crane.loads[0].LoadData.size(), 1u);
    EXPECT_EQ(S(crane.loads[0].Telescopes[0].auslegerlaenge), "12");
    EXPECT_EQ(S(crane.loads[0].LoadData[0].auslegerlaenge), "13");
    EXPECT_EQ(S(crane.loads[0].LoadData[0].traglast), "5");
    ASSERT_EQ(crane.hooks.size(), 1u);
    EXPECT_EQ(S(crane.hooks[0].traglast), "8");
    EXPECT_EQ(S(crane.hooks[0].geschirr), "");
}

TEST_F(CraneFileV1, EmptyChartAndEmptyTelescopeAddRecords)
{
    // An empty chart still adds a load with every field at its default, auslegertyp being "-1";
    // the empty second ballast keeps the 4 before it, and an empty telescope state adds one with
    // all its fields empty.
    const TCraneImport crane = Read(V1(kStorable + "<kranlast/><kranlast><teleskopzustand/><ballast>4</ballast>"
                                                   "<ballast/></kranlast>"));
    ASSERT_EQ(crane.loads.size(), 2u);
    const cKran::TDBLoad defaults = DefaultRecord(LoadFields());
    for (const TLoadField& field : LoadFields())
        EXPECT_EQ(S(crane.loads[0].*field.member), S(defaults.*field.member)) << field.column;
    EXPECT_EQ(S(crane.loads[0].auslegertyp), "-1");
    EXPECT_EQ(S(crane.loads[1].ballast), "4");
    ASSERT_EQ(crane.loads[1].Telescopes.size(), 1u);
    for (const TTelescopeField& field : TelescopeFields())
        EXPECT_EQ(S(crane.loads[1].Telescopes[0].*field.member), "") << field.column;
}

TEST_F(CraneFileV1, VersionIsAWholeNumberOrMinusOne)
{
    // A version that is not a whole number reads as -1, and an empty later element keeps the 7.
    EXPECT_EQ(Read(V1(kStorable + "<version>7</version>")).values.version, 7);
    EXPECT_EQ(Read(V1(kStorable + "<version>x</version>")).values.version, -1);
    EXPECT_EQ(Read(V1(kStorable + "<version>7</version><version/>")).values.version, 7);
}

struct V1UnitCase {
    const char* name;
    QByteArray unit;
    bool stored;
    QString message;
};

void PrintTo(const V1UnitCase& c, std::ostream* os) { *os << c.name; }

class CraneFileV1Units : public CraneFileV1, public ::testing::WithParamInterface<V1UnitCase> {};

TEST_P(CraneFileV1Units, CheckedWhenTheElementHoldsText)
{
    const V1UnitCase& c = GetParam();
    // What comes before the unit would be stored if the unit let it.
    const QString path = WriteFile("u.kran", V1(kStorable + c.unit + "<kranlast/>"));
    EXPECT_EQ(cKran::ImportCraneFile(path, nullptr), c.stored);
    EXPECT_EQ(Count("kran"), c.stored ? 1 : 0);
    EXPECT_EQ(Count("kranlast"), c.stored ? 1 : 0);
    // The manufacturer count stays the same whether the import stored the crane or not.
    EXPECT_EQ(Count("hersteller"), 47);
    EXPECT_EQ(S(Messages()), S(QString(c.message).replace("%f", path)));
}

// Absent, empty and differently cased unit elements pass. A unit of 1 or 2 is refused with the
// units message given in the table. Text that is not a number is refused as an unreadable file,
// with its position.
INSTANTIATE_TEST_SUITE_P(
    Table, CraneFileV1Units,
    ::testing::Values(
        V1UnitCase{"Metric", "<Unit>0</Unit>", true, ""}, V1UnitCase{"Absent", "", true, ""},
        V1UnitCase{"Empty", "<Unit/>", true, ""}, V1UnitCase{"OtherCase", "<UNIT>1</UNIT><unit>1</unit>", true, ""},
        V1UnitCase{"Imperial", "<Unit>1</Unit>", false,
                   "This crane file uses 'imperial' units, but Pelvano is set to 'metric' units. The crane import "
                   "was cancelled."},
        V1UnitCase{"Two", "<Unit>2</Unit>", false,
                   "This crane file uses 'metric' units, but Pelvano is set to 'metric' units. The crane import was "
                   "cancelled."},
        V1UnitCase{"NotANumber", "<Unit>x</Unit>", false,
                   "The crane import file '%f' cannot be read: Unit 'x' is not a whole number (line 4, column 109). "
                   "Crane data import cancelled!"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
