/*
 * Tests importing crane exchange files through cKran: an export and import round trip under both
 * locales, the FileVersion and Unit checks, malformed XML, elements out of place, defaults for
 * missing attributes, wait window progress, the open dialog with several files, message boxes
 * shown while the wait window is hidden, non-finite numbers, and missing or container files. Files
 * are built with the fixture's V2, MinimalCrane and WriteFile helpers. Results are checked through
 * Dump, Count and the messages the scripted prompt recorded. Questions the import asks are
 * answered from prompt.answers.
 */
#include "exchange_fixture.h"

#include "app/clanguage.h"
#include "app/myutils.h"
#include "app/unit_wait.h"
#include "support/locale_guard.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

namespace {

using CraneImport = ExchangeTest;

// The bool parameter chooses whether the test runs under a German locale.
class CraneRoundTrip : public ExchangeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CraneRoundTrip, EveryColumnComesBackAndTheSecondFileIsTheSame)
{
    // The guard is held to the end of the test, so the export, the import and the second export
    // all run under that locale.
    std::unique_ptr<LocaleGuard> german;
    if (GetParam())
        german = std::make_unique<LocaleGuard>(GermanLocale());
    InsertSampleCrane();
    // A nonzero boom height makes the round trip show the column is carried. The load-data
    // sonstiges is not carried by the file, so the expected dump blanks it.
    Db().exec("UPDATE kranlast SET auslegerhoehe=12.75 WHERE id=1;");
    Db().exec("UPDATE kranlastdaten SET sonstiges='not carried' WHERE idkranlastdaten=2;");
    QStringList expected = Dump();
    expected.replaceInStrings("sonstiges='not carried'", "sonstiges=''");

    const QString first = FilePath("first.kran");
    ASSERT_TRUE(cKran::ExportCraneChecked(1, first));
    // The database is emptied so the import has to rebuild every row, ids included, for the dumps
    // to match.
    main->ResetDatabase();
    EXPECT_TRUE(cKran::ImportCranes(first, false));
    EXPECT_EQ(S(Dump()), S(expected));
    // A clean import shows no message box and leaves no override cursor behind.
    EXPECT_TRUE(prompt.shown.isEmpty()) << Messages().join('\n').toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const QString second = FilePath("second.kran");
    ASSERT_TRUE(cKran::ExportCraneChecked(1, second));
    // Only the load rows' Other is not carried.
    EXPECT_EQ(S(ReadFile(second)), S(ReadFile(first).replace("Other=\"not carried\"", "Other=\"\"")));
}

// Names the two instances "C" and "German" after the locale they run under.
INSTANTIATE_TEST_SUITE_P(Locales, CraneRoundTrip, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "German" : "C"; });

TEST_F(CraneImport, EmptyBoomHeightComesBackAsZero)
{
    InsertSampleCrane();
    const QString path = FilePath("a.kran");
    ASSERT_TRUE(cKran::ExportCraneChecked(1, path));
    main->ResetDatabase();
    ASSERT_TRUE(cKran::ImportCranes(path, false));
    // quote() shows the stored type: the first load, written with BoomHeight="0" in the sample
    // document, must come back as the real 0.0, not as text or an integer.
    const sqlite_result rows = Db().query("SELECT quote(auslegerhoehe) AS h FROM kranlast ORDER BY id;");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(FieldText(rows[0], "h"), "0.0");
}

// A FileVersion case: answers are the scripted replies to question boxes, and cranes is the number
// of kran rows expected afterwards.
struct VersionCase {
    const char* name;
    QByteArray versions; // FileVersion elements placed after the crane
    QList<int> answers;
    int cranes;
    QStringList messages; // "%f" stands for the file name
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class FileVersions : public ExchangeTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(FileVersions, ChooseTheReader)
{
    const VersionCase& c = GetParam();
    // The FileVersion elements come after the crane, so the crane is found whatever its position
    // relative to them.
    const QString path = WriteFile("v.kran", V2(MinimalCrane() + "\n" + c.versions));
    prompt.answers = c.answers;
    // Without a wait window the import returns true exactly when the case expects a stored crane.
    EXPECT_EQ(cKran::ImportCraneFile(path, nullptr), c.cranes > 0);
    EXPECT_EQ(Count("kran"), c.cranes);
    EXPECT_EQ(S(Messages()), S(QStringList(c.messages).replaceInStrings("%f", path)));
    if (c.cranes > 0) {
        EXPECT_EQ(Db().query("SELECT id FROM kran WHERE id=1;").size(), 1u); // Open looks for row 1
    }
}

const QString kNewer = "Error: This import file needs a newer version of Pelvano. Please install a newer version of "
                       "Pelvano.";
// MinimalCrane gives no title, so the overwrite question names an empty crane.
const QString kExists = "Crane '' exists already within the crane data base! Overwrite crane?";

// Each FileVersion element picks a reader: 2 reads the crane (twice for two elements, asking to
// overwrite the second time), 1 uses the old layout and finds no manufacturer, 3 or empty asks for
// a newer program, and a non-integer cancels everything with its line and column. A non-integer
// after a valid 2 still stores nothing, while an unknown 9 after a 2 keeps the crane and ends the
// search before the following 'x'.
INSTANTIATE_TEST_SUITE_P(
    Table, FileVersions,
    ::testing::Values(
        VersionCase{"Two", "<FileVersion>2</FileVersion>", {}, 1, {}},
        VersionCase{"OneReadsTheOldLayoutEvenBesideACrane",
                    "<FileVersion>1</FileVersion>",
                    {},
                    0,
                    {"No crane manufacturer listed within the import file! Crane data import cancelled!"}},
        VersionCase{"Three", "<FileVersion>3</FileVersion>", {}, 0, {kNewer}},
        VersionCase{"Empty", "<FileVersion></FileVersion>", {}, 0, {kNewer}},
        VersionCase{"NotANumber",
                    "<FileVersion>x</FileVersion>",
                    {},
                    0,
                    {"The crane import file '%f' cannot be read: FileVersion 'x' is not a whole number (line 4, "
                     "column 13). Crane data import cancelled!"}},
        VersionCase{"Absent",
                    "<fileversion>2</fileversion>",
                    {},
                    0,
                    {"The file '%f' is no crane exchange file: it has no FileVersion. Crane data import cancelled!"}},
        VersionCase{"TwiceRunsTheReaderTwiceAndNoKeepsTheFirst",
                    "<FileVersion>2</FileVersion><FileVersion>2</FileVersion>",
                    {mrNo},
                    1,
                    {kExists}},
        VersionCase{"TwiceAndYesReplacesTheFirst",
                    "<FileVersion>2</FileVersion><FileVersion>2</FileVersion>",
                    {mrYes},
                    1,
                    {kExists}},
        VersionCase{"NotANumberLaterStoresNothingAtAll",
                    "<FileVersion>2</FileVersion>\n<FileVersion>2.0</FileVersion>",
                    {},
                    0,
                    {"The crane import file '%f' cannot be read: FileVersion '2.0' is not a whole number (line 5, "
                     "column 13). Crane data import cancelled!"}},
        VersionCase{"UnknownEndsTheSearch",
                    "<FileVersion>2</FileVersion><FileVersion>9</FileVersion><FileVersion>x</FileVersion>",
                    {},
                    1,
                    {kNewer}}),
    [](const auto& info) { return std::string(info.param.name); });

// databaseUnit is set with UseUnit; the messages show 0 as metric and 1 as imperial.
struct UnitCase {
    const char* name;
    int databaseUnit;
    QByteArray unit; // the Unit attribute, "-" for none
    bool stored;
    QString message;
};

void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.name; }

class CraneUnits : public ExchangeTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(CraneUnits, FileMustHaveTheDatabasesUnit)
{
    const UnitCase& c = GetParam();
    UseUnit(c.databaseUnit);
    // "-" leaves the Unit attribute out; an empty case value writes Unit="" instead.
    const QByteArray unit = c.unit == "-" ? QByteArray() : "Unit=\"" + c.unit + "\"";
    const QString path = WriteFile("u.kran", V2("<FileVersion>2</FileVersion>\n" + MinimalCrane(unit)));
    EXPECT_EQ(cKran::ImportCraneFile(path, nullptr), c.stored);
    EXPECT_EQ(Count("kran"), c.stored ? 1 : 0);
    // The manufacturer table keeps its 47 rows whether or not the crane is stored.
    EXPECT_EQ(Count("hersteller"), 47);
    EXPECT_EQ(S(Messages()), S(QString(c.message).replace("%f", path)));
}

// A missing Unit is accepted under either unit. Any file unit other than 1 is named metric, so
// Unit 2 on a metric database gives a message naming metric twice. The reported column moves with
// the value's length, 74 for 'x' against 73 for the empty value.
INSTANTIATE_TEST_SUITE_P(
    Table, CraneUnits,
    ::testing::Values(
        UnitCase{"SameUnit", 0, "0", true, ""}, UnitCase{"ImperialOnImperial", 1, "1", true, ""},
        UnitCase{"Absent", 0, "-", true, ""}, UnitCase{"AbsentOnImperial", 1, "-", true, ""},
        UnitCase{"ImperialFileOnMetric", 0, "1", false,
                 "This crane file uses 'imperial' units, but Pelvano is set to 'metric' units. The crane import was cancelled."},
        UnitCase{"MetricFileOnImperial", 1, "0", false,
                 "This crane file uses 'metric' units, but Pelvano is set to 'imperial' units. The crane import was cancelled."},
        UnitCase{"TwoNamesMetricTwice", 0, "2", false,
                 "This crane file uses 'metric' units, but Pelvano is set to 'metric' units. The crane import was cancelled."},
        UnitCase{"NotANumber", 0, "x", false,
                 "The crane import file '%f' cannot be read: Unit 'x' is not a whole number (line 4, column 74). "
                 "Crane data import cancelled!"},
        UnitCase{"PresentButEmpty", 0, "", false,
                 "The crane import file '%f' cannot be read: Unit '' is not a whole number (line 4, column 73). "
                 "Crane data import cancelled!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraneImport, GermanUnitMessageReplacesBothNames)
{
    // Switching the interface to German makes both unit names in the refusal come out translated.
    main->btnGerman->click();
    const QString path = WriteFile("u.kran", V2("<FileVersion>2</FileVersion>" + MinimalCrane("Unit=\"1\"")));
    EXPECT_FALSE(cKran::ImportCraneFile(path, nullptr));
    EXPECT_EQ(prompt.lastText(), QString::fromUtf8("Die Kranimportdatei verwendet die Maßeinheit 'imperial', Pelvano ist "
                                                   "jedoch auf 'metrisch' eingestellt. Der Kranimport wird "
                                                   "abgebrochen."));
}

TEST_F(CraneImport, MalformedXmlNamesLineAndColumnAndStoresNothing)
{
    const QString path =
        WriteFile("bad.kran", V2("<FileVersion>2</FileVersion>\n" + MinimalCrane("", "<Load BoomType=\"1\"></Lod>")));
    const QStringList before = Dump();
    // The database must be left exactly as before, with one error box naming the reader's message,
    // line and column, the override cursor restored and no wait window left open.
    EXPECT_FALSE(cKran::ImportCranes(path, false));
    EXPECT_EQ(S(Dump()), S(before));
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(S(prompt.shown[0].text), S("The crane import file '" + path +
                                         "' cannot be read: Opening and ending tag mismatch. (line 4, column 90). "
                                         "Crane data import cancelled!"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFormWait*>(widget), nullptr);
}

TEST_F(CraneImport, CraneElementsAreReadWhereverTheyStandAndAddUp)
{
    // A first Crane element with a load and a hook stands before the FileVersion and a second one
    // follows it. Both feed one kran row: the later title wins, the non-numeric Version becomes -1
    // rather than an error, and the loads add up to two.
    const QString path = WriteFile(
        "two.kran",
        V2(MinimalCrane("Title=\"first\" Version=\"4\"", "<Load BoomType=\"1\"/><Hook Title=\"1\" Rope=\"1\" "
                                                        "Load=\"1\" Weight=\"1\" Height=\"1\"/>") +
           "<FileVersion>2</FileVersion>" +
           "<Crane Title=\"second\" Version=\"x\"><Load BoomType=\"2\"/></Crane>"));
    ASSERT_TRUE(cKran::ImportCraneFile(path, nullptr));
    const sqlite_result crane = Db().query("SELECT bezeichnung, version FROM kran;");
    ASSERT_EQ(crane.size(), 1u);
    EXPECT_EQ(FieldText(crane[0], "bezeichnung"), "second");
    EXPECT_EQ(FieldText(crane[0], "version"), "-1");
    EXPECT_EQ(Count("kranlast"), 2);
    EXPECT_EQ(Count("kranhaken"), 1);
}

TEST_F(CraneImport, ElementsOutOfPlaceOrOfAnotherCaseArePassedOver)
{
    // A lower-case crane or load, Telescope and LoadData placed directly under Crane, a Load
    // inside an unknown element, a Hook inside Load, a nested Telescope, a lower-case telescope, a
    // comment, loose text and a Crane nested in a Crane are all passed over, leaving one load with
    // one data row and the title "T".
    const QString path = WriteFile(
        "junk.kran",
        V2("<FileVersion>2</FileVersion><crane Title=\"lower\"/>" +
           MinimalCrane("Title=\"T\"", "<Telescope CellX=\"1\"/><LoadData CellX=\"1\"/><x><Load/></x>"
                                       "<load/><Load><Hook Title=\"1\"/><x><Telescope CellX=\"5\"/></x>"
                                       "<telescope CellX=\"6\"/><!-- c --><LoadData CellX=\"2\" CellY=\"3\" "
                                       "Load=\"1\" Pressure=\"2\" BoomLength=\"3\" Radius=\"4\"/>junk</Load>"
                                       "<Crane><Load/></Crane>")));
    ASSERT_TRUE(cKran::ImportCraneFile(path, nullptr)) << Messages().join('\n').toStdString();
    EXPECT_EQ(Count("kranlast"), 1);
    EXPECT_EQ(Count("teleskopzustand"), 0);
    EXPECT_EQ(Count("kranlastdaten"), 1);
    EXPECT_EQ(Count("kranhaken"), 0);
    const sqlite_result crane = Db().query("SELECT bezeichnung FROM kran;");
    EXPECT_EQ(FieldText(crane.at(0), "bezeichnung"), "T");
}

TEST_F(CraneImport, LoadWithoutAttributesGetsTheDefaults)
{
    // The expected dump shows the stored defaults: numeric load columns 0.0, text columns empty,
    // auslegertyp -1 and auslegerzusatz 0.
    const QString path = WriteFile("d.kran", V2("<FileVersion>2</FileVersion>" + MinimalCrane("", "<Load/>")));
    ASSERT_TRUE(cKran::ImportCraneFile(path, nullptr));
    const QStringList dump = Dump().filter("kranlast: ");
    ASSERT_EQ(dump.size(), 1);
    EXPECT_EQ(S(dump[0]), "kranlast: abgewinkelt=0.0 abgewinkeltbis=0.0 abstuetzbasis='' arbeitsbereich='' "
                       "auslegerhoehe=0.0 auslegertyp=-1 auslegerzusatz=0 ballast=0.0 betriebsart='' "
                       "hauptauslegerlaenge=0.0 id=1 idkran=1 kipplast='' minhaken=0.0 montagespitzenwinkel='' "
                       "schwebeballast=0.0 sonstiges='' verlaengerung=0.0 winkelabstand='' zentralballast=0.0 "
                       "zusatz='' zusatzspitzenlaenge=0.0 zusatzspitzenwinkel=0.0");
    const QStringList crane = Dump().filter("kran: ");
    EXPECT_EQ(S(crane), S(QStringList{"kran: abmessungen='' auslegerlaenge=40.0 bezeichnung='' farben='' id=1 "
                                 "idhersteller=35 krantyp=0 quelle='' quelltyp=-1 seriennr='' sonstiges='' "
                                 "tragfaehigkeit=50.0 uuid='' version=-1"}));
}

TEST_F(CraneImport, WaitWindowCountsTheLoadCharts)
{
    // One wait window serves both imports, so its label shows the latest count: "0" with no loads
    // and "3/3" after three.
    TFormWait wait;
    const QString none = WriteFile("none.kran", V2("<FileVersion>2</FileVersion>" + MinimalCrane()));
    ASSERT_TRUE(cKran::ImportCraneFile(none, &wait));
    EXPECT_EQ(wait.lblStatus->text(), "0");
    main->ResetDatabase();
    const QString three =
        WriteFile("three.kran", V2("<FileVersion>2</FileVersion>" + MinimalCrane("", "<Load/><Load/><Load/>")));
    ASSERT_TRUE(cKran::ImportCraneFile(three, &wait));
    EXPECT_EQ(wait.lblStatus->text(), "3/3");
}

// Answers the open dialog with several files and keeps what it was asked.
class MultiFilePrompt : public ScriptedPrompt {
public:
    QStringList choice;
    QString filter;
    bool multiple = false;
    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder, const QString& f,
                              bool many, const QString& suffix) override
    {
        ScriptedPrompt::openFileNames(parent, caption, folder, f, many, suffix);
        filter = f;
        multiple = many;
        return choice;
    }
};

TEST_F(CraneImport, DialogImportsEveryChosenFileAndNamesTheMissingOne)
{
    MultiFilePrompt files;
    const ScopedPrompt scope(files);
    // An upper-case suffix and an .xml file are imported just like a .kran file once chosen in the
    // dialog.
    const QString a = WriteFile("a.kran", V2("<FileVersion>2</FileVersion>" + MinimalCrane("UUID=\"a\"")));
    const QString b = WriteFile("b.KRAN", V2("<FileVersion>2</FileVersion>" + MinimalCrane("UUID=\"b\"")));
    const QString c = WriteFile("c.xml", V2("<FileVersion>2</FileVersion>" + MinimalCrane("UUID=\"c\"")));
    files.choice = {a, FilePath("gone.kran"), b, c};
    int waitWindows = -1;
    // Counts the wait windows open at the moment a message box is shown.
    files.onMessage = [&](const ScriptedPrompt::Shown&) {
        waitWindows = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            waitWindows += qobject_cast<TFormWait*>(window) != nullptr;
    };
    // An empty path makes the import open the file dialog.
    EXPECT_TRUE(cKran::ImportCranes("", false));
    // The missing file is named once the wait window is gone.
    EXPECT_EQ(waitWindows, 0);
    EXPECT_EQ(files.dialogs, QStringList{"open:Import crane"});
    EXPECT_EQ(files.filter, "Crane import file (*.kran)");
    EXPECT_EQ(files.openSuffixes, QStringList{"kran"});
    EXPECT_TRUE(files.multiple);
    EXPECT_EQ(Count("kran"), 3);
    ASSERT_EQ(files.shown.size(), 1);
    EXPECT_EQ(files.shown[0].text, "File '" + FilePath("gone.kran") + "' could not be found");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    files.choice.clear();
    // With the second argument true the filter also offers the container suffix; an empty choice
    // makes the import return false.
    EXPECT_FALSE(cKran::ImportCranes("", true));
    EXPECT_EQ(files.filter, "Crane import file (*.Tovra *.kran);;Crane import file (*.Tovra);;Crane import file "
                            "(*.kran)");
}

// What the wait windows showed at each box: "text: N visible" (N of them on screen then).
class WaitWatch {
public:
    explicit WaitWatch(ScriptedPrompt& prompt) : prompt_(prompt)
    {
        prompt_.onMessage = [this](const ScriptedPrompt::Shown& shown) {
            int visible = 0;
            for (QWidget* window : QApplication::topLevelWidgets())
                visible += qobject_cast<TFormWait*>(window) && window->isVisible();
            seen << shown.text + ": " + QString::number(visible) + " visible";
        };
    }
    // The callback captures this, so it is removed before the watch goes away, as the prompt
    // outlives it.
    ~WaitWatch() { prompt_.onMessage = nullptr; }

    QStringList seen;

private:
    ScriptedPrompt& prompt_;
};

// Both the overwrite question and the unit refusal must be shown while no wait window is visible;
// answering yes replaces the crane, so one row remains.
TEST_F(CraneImport, BoxesOfTheImportAreNotCoveredByItsWaitWindow)
{
    const QString file = WriteFile("a.kran", V2("<FileVersion>2</FileVersion>" + MinimalCrane("Title=\"A\"")));
    ASSERT_TRUE(cKran::ImportCranes(file, false));
    // The second import of the same crane asks whether to replace it, and goes on when told so;
    // then a file of the other unit is refused.
    const QString imperial = WriteFile("b.kran", V2("<FileVersion>2</FileVersion>" + MinimalCrane("Unit=\"1\"")));
    WaitWatch watch(prompt);
    prompt.answers = {mrYes};
    EXPECT_TRUE(cKran::ImportCranes(file, false));
    EXPECT_FALSE(cKran::ImportCranes(imperial, false));
    EXPECT_EQ(watch.seen,
              QStringList({"Crane 'A' exists already within the crane data base! Overwrite crane?: 0 visible",
                           "This crane file uses 'imperial' units, but Pelvano is set to 'metric' units. The crane "
                           "import was cancelled.: 0 visible"}));
    EXPECT_EQ(Count("kran"), 1);
}

// A non-finite number case: either extra attributes and children for a FileVersion 2 crane, or,
// when older is set, a whole FileVersion 1 file used as it is.
struct NotFiniteCase {
    const char* name;
    QByteArray crane;    // FileVersion 2: more attributes of a storable crane
    QByteArray children; // and its children
    QByteArray older;    // or else a whole FileVersion 1 file
    const char* named;   // the value as the message names it
};

void PrintTo(const NotFiniteCase& c, std::ostream* os) { *os << c.name; }

class NotFiniteNumbers : public ExchangeTest, public ::testing::WithParamInterface<NotFiniteCase> {};

TEST_P(NotFiniteNumbers, AreNamedWithTheirValue)
{
    const NotFiniteCase& c = GetParam();
    const QByteArray file =
        c.older.isEmpty() ? V2("<FileVersion>2</FileVersion>" + MinimalCrane(c.crane, c.children)) : c.older;
    // Nothing at all is stored, not even the rows read before the bad value.
    EXPECT_FALSE(cKran::ImportCranes(WriteFile("big.kran", file), false));
    EXPECT_EQ(S(Messages()), std::string("The file holds a value that is not a finite number: ") + c.named);
    EXPECT_EQ(Count("kran"), 0);
    EXPECT_EQ(Count("kranlastdaten"), 0);

    prompt.shown.clear();
    // After the language switch the same value is named inside the translated message.
    main->Language->SetLanguage(1000);
    EXPECT_FALSE(cKran::ImportCranes(FilePath("big.kran"), false));
    EXPECT_EQ(S(Messages()), std::string("Die Datei enthält einen Wert, der keine endliche Zahl ist: ") + c.named);
}

// 1e999 and 9e99999 overflow a double and "-Infinity" is an infinity written out; each is reported
// as the attribute or element text that held it.
INSTANTIATE_TEST_SUITE_P(
    Files, NotFiniteNumbers,
    ::testing::Values(
        NotFiniteCase{"AttributeOfALoadRow", "",
                      "<Load><LoadData CellX=\"0\" CellY=\"0\" Load=\"1e999\" Pressure=\"1\" BoomLength=\"10\" "
                      "Radius=\"3\"/></Load>",
                      "", "Load=\"1e999\""},
        NotFiniteCase{"AttributeOfTheCrane", "SourceType=\"-Infinity\"", "", "", "SourceType=\"-Infinity\""},
        NotFiniteCase{"ElementOfAnOlderFile", "", "",
                      "<?xml version=\"1.0\"?>\n<Kran><FileVersion>1</FileVersion><hersteller>Liebherr</hersteller>"
                      "<tragfaehigkeit>50</tragfaehigkeit><auslegerlaenge>40</auslegerlaenge><haken>"
                      "<geschirr>60</geschirr><seilstraenge>6</seilstraenge><traglast>63</traglast>"
                      "<gewicht>0.65</gewicht><hoehe>9e99999</hoehe></haken></Kran>\n",
                      "<hoehe>9e99999</hoehe>"}),
    [](const ::testing::TestParamInfo<NotFiniteCase>& info) { return info.param.name; });

TEST_F(CraneImport, MissingFileIsNamed)
{
    EXPECT_FALSE(cKran::ImportCranes(FilePath("nothing.kran"), false));
    EXPECT_EQ(S(Messages()), S("File '" + FilePath("nothing.kran") + "' could not be found"));
    // A folder's path is refused as well, even though it exists.
    EXPECT_FALSE(cKran::ImportCranes(folder.path(), false)); // a folder is no file
    EXPECT_EQ(Count("kran"), 0);
}

TEST_F(CraneImport, ContainerIsNotReadAndAFileInTheTemporaryFolderIsLeftAlone)
{
    const QByteArray crane = V2("<FileVersion>2</FileVersion>" + MinimalCrane());
    const QString bystander = QDir(GetTempFolder()).filePath("crane.kran");
    QFile file(bystander);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(crane);
    file.close();
    // The message names crane.kran inside a new subfolder of the temporary folder with a
    // six-character suffix.
    const QRegularExpression missing("^File '" + QRegularExpression::escape(GetTempFolder()) +
                                     "/pelvano-\\w{6}/crane\\.kran' could not be found$");
    // The container suffix is recognised in any letter case, and none of these files is read as a
    // crane file.
    for (const QString name : {"crane.Tovra", "crane.TOVRA", "crane.tovra"}) {
        prompt.shown.clear();
        const QString container = WriteFile(name, crane);
        EXPECT_FALSE(cKran::ImportCranes(container, false));
        ASSERT_EQ(prompt.shown.size(), 1);
        EXPECT_TRUE(missing.match(prompt.shown[0].text).hasMatch()) << S(prompt.shown[0].text);
        // The subfolder named in the message no longer exists after the import.
        EXPECT_FALSE(QFileInfo(prompt.shown[0].text.section('\'', 1, 1)).dir().exists());
    }
    // A crane.kran lying directly in the temporary folder is neither imported nor changed.
    EXPECT_EQ(S(ReadFile(bystander)), S(crane));
    EXPECT_EQ(Count("kran"), 0);
    QFile::remove(bystander);
}

} // namespace
