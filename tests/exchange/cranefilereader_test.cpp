/*
 * Feeds broken, altered and oversized crane files to the import and to the reader, and checks that
 * each one either stores the whole crane or nothing. The fixture exports the sample crane once to
 * get valid bytes. It then resets the database and records its dump and schema as the baseline
 * that every refused import must leave unchanged. Truncated prefixes, a table of mutations and
 * per-record limits each check the result, the single message shown and the row counts; the
 * mutations also check the time taken.
 */
#include "exchange_fixture.h"

#include "exchange/cranefilereader.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QStringDecoder>

#include <functional>

namespace {

// Broken and hostile files: never a crash, never half a crane, never a changed schema.
class CraneFileRobustness : public ExchangeTest {
protected:
    void SetUp() override
    {
        // The export must run before ResetDatabase, which removes the sample crane, so the
        // baseline holds no crane.
        ExchangeTest::SetUp();
        InsertSampleCrane();
        const QString path = FilePath("valid.kran");
        ASSERT_TRUE(cKran::ExportCraneChecked(1, path));
        valid = ReadFile(path);
        main->ResetDatabase();
        empty = Dump();
        schema = Schema();
    }
    // Rows of every table the import writes, in one query, so a loop can ask after every file.
    int Rows()
    {
        // Subtracts the manufacturer rows a reset database already holds, so the sum is 0 exactly
        // when no import left a row behind.
        const sqlite_result rows = Db().query(
            "SELECT (SELECT count(*) FROM kran) + (SELECT count(*) FROM kranlast) + (SELECT count(*) FROM "
            "teleskopzustand) + (SELECT count(*) FROM kranlastdaten) + (SELECT count(*) FROM kranhaken) + "
            "(SELECT count(*) FROM hersteller) - 47 AS n;");
        // Gives -1 when the query fails, for instance when a table is gone, so a failed query
        // never passes for 0.
        return rows.empty() ? -1 : FieldText(rows.front(), "n").toInt();
    }
    QByteArray valid;
    QStringList empty;
    QStringList schema;
};

TEST_F(CraneFileRobustness, EveryTruncatedPrefixIsRefusedCleanly)
{
    // end is the offset just past the closing tag, so the loop tries every prefix from the empty
    // file up to the document missing only its last character.
    const qsizetype end = valid.lastIndexOf("</CraneExportFile>") + qsizetype(strlen("</CraneExportFile>"));
    const QString path = FilePath("prefix.kran");
    for (qsizetype length = 0; length < end; ++length) {
        // A new file each time: truncating one in place makes some file systems write it out at once.
        QFile::remove(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(valid.constData(), length);
        file.close();
        // Cleared on each pass so that exactly one message is counted per prefix.
        prompt.shown.clear();
        ASSERT_FALSE(cKran::ImportCraneFile(path, nullptr)) << length;
        ASSERT_EQ(Rows(), 0) << length;
        ASSERT_EQ(prompt.shown.size(), 1) << length;
        ASSERT_TRUE(prompt.shown[0].text.startsWith("The crane import file '" + path + "' cannot be read: "))
            << length << ": " << S(prompt.shown[0].text);
    }
    EXPECT_EQ(S(Dump()), S(empty));
    // The whole file, without its last line end too, is a crane.
    EXPECT_TRUE(cKran::ImportCraneFile(WriteFile("whole.kran", valid.left(end)), nullptr));
    EXPECT_EQ(Count("kran"), 1);
}

// change turns the valid bytes into the altered file, and stored says whether the import must keep
// the crane.
struct Mutation {
    const char* name;
    std::function<QByteArray(QByteArray)> change;
    bool stored;
};

void PrintTo(const Mutation& m, std::ostream* os) { *os << m.name; }

QByteArray Replace(QByteArray bytes, const QByteArray& from, const QByteArray& to)
{
    // Fails the case when the anchor text is not in the export, so a stale anchor cannot quietly
    // test the unchanged file.
    EXPECT_TRUE(bytes.contains(from)) << from.toStdString();
    return bytes.replace(from, to);
}

std::function<QByteArray(QByteArray)> Replacing(QByteArray from, QByteArray to)
{
    return [from, to](QByteArray bytes) { return Replace(bytes, from, to); };
}

class CraneFileMutations : public CraneFileRobustness, public ::testing::WithParamInterface<Mutation> {};

TEST_P(CraneFileMutations, StoreAllOrNothing)
{
    const QByteArray bytes = GetParam().change(valid);
    QElapsedTimer timer;
    timer.start();
    const bool stored = cKran::ImportCraneFile(WriteFile("mutated.kran", bytes), nullptr);
    // No mutation makes the reader hang: far more than any import takes, even on a busy machine.
    EXPECT_LT(timer.elapsed(), 60000);
    EXPECT_EQ(stored, GetParam().stored) << S(Messages());
    // The schema is compared in every case, so no injected text may have dropped or altered a
    // table.
    EXPECT_EQ(Schema(), schema);
    if (stored) {
        EXPECT_EQ(Count("kran"), 1);
        // The valid file carries one crane with three load-data rows.
        EXPECT_EQ(Count("kranlastdaten"), 3);
    } else {
        EXPECT_EQ(S(Dump()), S(empty));
        EXPECT_EQ(prompt.shown.size(), 1) << S(Messages());
    }
}

// Nested(2) is "<a><a></a></a>": depth opening tags, then as many closing ones.
QByteArray Nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// Numbers must parse whole, with a decimal point, and be finite: "1e400" overflows a double and is
// refused, while "1e300" is stored. A text value carrying SQL is stored without touching the
// schema. A missing manufacturer refuses the file, while a missing boom height takes zero. Unknown
// elements are skipped, even 5000 deep. XML errors such as a duplicate attribute, an undeclared
// entity, a control character or a second document element refuse the file, while a byte order
// mark or UTF-16 is read.
INSTANTIATE_TEST_SUITE_P(
    Table, CraneFileMutations,
    ::testing::Values(
        Mutation{"Unchanged", [](QByteArray b) { return b; }, true},
        Mutation{"NotANumber", Replacing("LoadCapacity=\"12.5\"", "LoadCapacity=\"abc\""), false},
        Mutation{"DecimalComma", Replacing("Load=\"45.25\"", "Load=\"45,25\""), false},
        Mutation{"HugeNumber", Replacing("Load=\"45.25\"", "Load=\"1e400\""), false},
        Mutation{"LargeButFinite", Replacing("Load=\"45.25\"", "Load=\"1e300\""), true},
        Mutation{"NotFinite", Replacing("Radius=\"3.0\"", "Radius=\"-inf\""), false},
        Mutation{"InjectionInANumber", Replacing("Rope=\"6\"", "Rope=\"0);DROP TABLE kran;--\""), false},
        Mutation{"InjectionInAText", Replacing("TableNumber=\"T1\"", "TableNumber=\"0');DROP TABLE kran;--\""),
                 true},
        Mutation{"MissingManufacturer", Replacing("Manufacturer=\"O'Neil &amp; S\xC3\xB6hne\"", ""), false},
        Mutation{"MissingBoomHeightTakesZero", Replacing("BoomHeight=\"0\"", ""), true},
        Mutation{"TelescopeWithoutAttributes",
                 Replacing("<Telescope CellX=\"0\" BoomLength=\"12.1\" TableNumber=\"T1\" TelescopeNumber=\"1\" "
                           "Telescope=\"0-0-0-0\" Other=\"x\"/>",
                           "<Telescope/>"),
                 false},
        Mutation{"NestedJunk",
                 Replacing("</Load>", "<junk><LoadData CellX=\"x\"/><Load/></junk>" + Nested(50) + "</Load>"), true},
        Mutation{"DeepNesting", Replacing("</Crane>", Nested(5000) + "</Crane>"), true},
        Mutation{"DuplicateAttribute", Replacing("Type=\"2\"", "Type=\"2\" Type=\"3\""), false},
        Mutation{"UndeclaredEntity", Replacing("Source=\"Tabelle", "Source=\"&nope;"), false},
        Mutation{"ControlCharacter", Replacing("Title=\"Gr", "Title=\"&#1;Gr"), false},
        Mutation{"TwoDocumentElements", [](QByteArray b) { return b + "<CraneExportFile/>"; }, false},
        Mutation{"ByteOrderMark", [](QByteArray b) { return "\xEF\xBB\xBF" + b; }, true},
        Mutation{"Utf16",
                 [](QByteArray b) {
                     // The declared encoding is changed to match the bytes that follow the UTF-16
                     // byte order mark.
                     const QString text = QString::fromUtf8(b).replace("UTF-8", "UTF-16");
                     return QByteArray("\xFF\xFE") +
                            QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
                 },
                 true},
        Mutation{"EntityExpansion",
                 [](QByteArray b) {
                     QByteArray dtd = "<!DOCTYPE CraneExportFile [<!ENTITY a \"aaaaaaaaaa\">";
                     // Each entity from b to j holds four references to the one before it, so j
                     // expands to 10·4^9 = 2,621,440 characters from a short DTD; the file must be
                     // refused.
                     for (char c = 'b'; c <= 'j'; ++c)
                         dtd += QByteArray("<!ENTITY ") + c + " \"" + QByteArray("&") + char(c - 1) + ";" +
                                QByteArray("&") + char(c - 1) + ";" + QByteArray("&") + char(c - 1) + ";" +
                                QByteArray("&") + char(c - 1) + ";" + "\">";
                     dtd += "]>\n";
                     // The DTD goes after the line of the XML declaration and before the file's
                     // first comment.
                     return Replace(Replace(b, "\n<!--", "\n" + dtd + "<!--"), "Source=\"Tabelle", "Source=\"&j;");
                 },
                 false},
        Mutation{"LongText", Replacing("Other=\"x\"", "Other=\"" + QByteArray(1 << 20, 'x') + "\""), true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Records a file may hold: up to each limit it is read, one more refuses it with where and what.
TEST(CraneFileLimits, OneRecordPastItsLimitRefusesTheFile)
{
    // limit points to the one TRecordLimits member that the repeated element counts against.
    struct Case {
        const char* name;
        const char* document; // %1 stands for the repeated element
        const char* element;
        std::size_t TRecordLimits::*limit;
    };
    const Case cases[] = {
        {"V2Loads", "<CraneExportFile><FileVersion>2</FileVersion><Crane>%1</Crane></CraneExportFile>", "<Load/>",
         &TRecordLimits::loads},
        {"V2Telescopes", "<CraneExportFile><FileVersion>2</FileVersion><Crane><Load>%1</Load></Crane></CraneExportFile>",
         "<Telescope/>", &TRecordLimits::telescopes},
        {"V2LoadData", "<CraneExportFile><FileVersion>2</FileVersion><Crane><Load>%1</Load></Crane></CraneExportFile>",
         "<LoadData/>", &TRecordLimits::loadData},
        {"V2Hooks", "<CraneExportFile><FileVersion>2</FileVersion><Crane>%1</Crane></CraneExportFile>", "<Hook/>",
         &TRecordLimits::hooks},
        {"V1Loads", "<Kran><FileVersion>1</FileVersion>%1</Kran>", "<kranlast/>", &TRecordLimits::loads},
        {"V1Telescopes", "<Kran><FileVersion>1</FileVersion><kranlast>%1</kranlast></Kran>", "<teleskopzustand/>",
         &TRecordLimits::telescopes},
        {"V1LoadData", "<Kran><FileVersion>1</FileVersion><kranlast>%1</kranlast></Kran>", "<kranlastdaten/>",
         &TRecordLimits::loadData},
        {"V1Hooks", "<Kran><FileVersion>1</FileVersion>%1</Kran>", "<haken/>", &TRecordLimits::hooks},
    };
    const auto read = [](const QString& text, const TRecordLimits& limits) {
        QByteArray bytes = text.toUtf8();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // Reads from memory through the reader alone, so nothing reaches the database.
        return cCraneFileReader(0, {}, limits).Read(buffer);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordLimits limits;
        // Only the case's own limit is lowered to 3; the others keep their defaults.
        limits.*c.limit = 3;
        const TCraneFileContent atLimit = read(QString(c.document).arg(QString(c.element).repeated(3)), limits);
        EXPECT_TRUE(atLimit.wellFormed);

        const QString document = QString(c.document).arg(QString(c.element).repeated(4));
        const TCraneFileContent past = read(document, limits);
        EXPECT_FALSE(past.wellFormed);
        EXPECT_EQ(past.problem.kind, TFileProblem::TooMany);
        EXPECT_EQ(past.problem.text, "3");
        // The element's name without its brackets, for example "Load" from "<Load/>".
        EXPECT_EQ(past.problem.name, QString(c.element).mid(1).chopped(2));
        EXPECT_EQ(past.problem.line, 1);
        // Just after the fourth element's tag, as the parser counts the columns.
        const qsizetype fourth = document.indexOf(c.element) + 3 * qsizetype(strlen(c.element));
        EXPECT_EQ(past.problem.column, fourth + qsizetype(strlen(c.element)));
    }
}

TEST_F(CraneFileRobustness, AFileOfNothingButHooksIsRefusedWithItsReason)
{
    QByteArray bytes = valid;
    const TRecordLimits limits;
    // One hook past the default limit; the message quotes that limit as 10000.
    bytes.replace("</Crane>", QByteArray("<Hook/>").repeated(int(limits.hooks) + 1) + "</Crane>");
    prompt.shown.clear();
    EXPECT_FALSE(cKran::ImportCraneFile(WriteFile("hooks.kran", bytes), nullptr));
    EXPECT_EQ(Rows(), 0);
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_TRUE(prompt.shown[0].text.contains("more than 10000 elements 'Hook'")) << S(prompt.shown[0].text);
}

} // namespace
