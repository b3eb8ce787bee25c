#include "loadchart/cooffice.h"

#include "app/unit_wait.h"
#include "support/ods_writer.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <climits>
#include <random>

static inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

std::shared_ptr<const TOSheetDocument> ParseRows(const QString& rows) {
    return TOSheetDocument::Parse(OdsContent({{"Sheet1", rows}}).toUtf8(), {});
}

// One row with one cell holding this paragraph markup.
QString CellXml(const QString& inner, const QString& attributes = {}) {
    return QStringLiteral("<table:table-row><table:table-cell %1>%2</table:table-cell></table:table-row>")
        .arg(attributes, inner);
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray RandomBytes(int size) {
    std::mt19937 random(7);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(random() & 0xff);
    return bytes;
}

// --- the reader -------------------------------------------------------------------------------

TEST(OfficeReader, RepeatedRowsAndCellsStayRuns) {
    const QString rows = QStringLiteral(
        "<table:table-row>"
        "<table:table-cell office:value-type=\"string\"><text:p>a</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"1024\" office:value-type=\"string\">"
        "<text:p>x</text:p></table:table-cell>"
        "<table:table-cell office:value-type=\"string\"><text:p>after</text:p></table:table-cell>"
        "</table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048576\">"
        "<table:table-cell table:number-columns-repeated=\"3\"/>"
        "<table:table-cell table:number-columns-repeated=\"4\" office:value-type=\"float\" "
        "office:value=\"2\"><text:p>2.0</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"16377\"/>"
        "</table:table-row>"
        "<table:table-row table:number-rows-repeated=\"3\"><table:table-cell "
        "table:number-columns-repeated=\"1024\"/></table:table-row>"
        "<table:table-row><table:table-cell/><table:table-cell office:value-type=\"string\">"
        "<text:p>end</text:p></table:table-cell></table:table-row>");
    const auto document = ParseRows(rows);
    ASSERT_EQ(document->SheetCount(), 1);
    const TOSheetDocument::Sheet& sheet = document->sheets[0];
    // Only the three rows with text, each as one run; the second row's cells as one run.
    ASSERT_EQ(sheet.rows.size(), 3u);
    EXPECT_EQ(sheet.rows[1].first, 1);
    EXPECT_EQ(sheet.rows[1].count, 1048576);
    ASSERT_EQ(sheet.rows[1].cells.size(), 1u);
    EXPECT_EQ(sheet.rows[1].cells[0].first, 3);
    EXPECT_EQ(sheet.rows[1].cells[0].count, 4);
    EXPECT_EQ(sheet.rows[2].first, 1048580);

    struct Case {
        int column, row;
        const char* text;
    } cases[] = {
        {0, 0, "a"},         {1, 0, "x"},      {1024, 0, "x"},   {1025, 0, "after"},
        {1026, 0, ""},       {2, 1, ""},       {3, 1, "2.0"},    {5, 1000000, "2.0"},
        {6, 1048576, "2.0"}, {7, 1000000, ""}, {5, 1048577, ""}, {1, 1048580, "end"},
        {0, 1048580, ""},    {1, 1048581, ""}, {-1, 0, ""},      {0, -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(document->CellText(0, c.column, c.row), QString::fromUtf8(c.text))
            << c.column << "," << c.row;
    EXPECT_EQ(document->CellText(1, 0, 0), "");
    EXPECT_EQ(document->CellText(-1, 0, 0), "");
}

TEST(OfficeReader, CoveredCellsAreEmptyButTakeTheirColumns) {
    const auto document = ParseRows(QStringLiteral(
        "<table:table-row>"
        "<table:table-cell table:number-columns-spanned=\"3\" table:number-rows-spanned=\"2\" "
        "office:value-type=\"string\"><text:p>merged</text:p></table:table-cell>"
        "<table:covered-table-cell "
        "table:number-columns-repeated=\"2\"><text:p>hidden</text:p></table:covered-table-cell>"
        "<table:table-cell office:value-type=\"string\"><text:p>next</text:p></table:table-cell>"
        "</table:table-row>"
        "<table:table-row><table:covered-table-cell table:number-columns-repeated=\"3\"/>"
        "<table:table-cell office:value-type=\"float\" "
        "office:value=\"4\"><text:p>4</text:p></table:table-cell>"
        "</table:table-row>"));
    const char* expected[2][5] = {{"merged", "", "", "next", ""}, {"", "", "", "4", ""}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(document->CellText(0, column, row), QString::fromUtf8(expected[row][column]))
                << column << "," << row;
}

TEST(OfficeReader, CellTextIsTheDisplayedText) {
    struct Case {
        const char* name;
        QString attributes;
        QString cellXml;
        QString text;
    } cases[] = {
        {"spaces", {}, "<text:p>a<text:s text:c=\"3\"/>b<text:s/>c</text:p>", "a   b c"},
        {"tab and line break", {}, "<text:p>a<text:tab/>b<text:line-break/>c</text:p>", "a\tb\nc"},
        {"spans and links",
         {},
         "<text:p>Boom <text:span text:style-name=\"T1\">len<text:span>gth</text:span></text:span> "
         "<text:a xlink:href=\"http://x\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">m</text:a></text:p>",
         "Boom length m"},
        {"two paragraphs", {}, "<text:p>first</text:p><text:h>second</text:h>", "first\nsecond"},
        {"empty paragraph between", {}, "<text:p>a</text:p><text:p/><text:p>b</text:p>", "a\n\nb"},
        {"comment skipped",
         {},
         "<office:annotation><dc:creator>me</dc:creator><text:p>a note</text:p></office:annotation>"
         "<text:p>12.5</text:p>",
         "12.5"},
        {"markup white space collapses", {}, "<text:p>\n  a \t\n b  </text:p>", "a b "},
        {"sub-table ignored",
         {},
         "<text:p>outer</text:p><table:table table:is-sub-table=\"true\"><table:table-row><table:table-cell>"
         "<text:p>inner</text:p></table:table-cell></table:table-row></table:table>",
         "outer"},
        {"percent", "office:value-type=\"percentage\" office:value=\"0.5\"", "<text:p>50 %</text:p>", "50 %"},
        {"date", "office:value-type=\"date\" office:date-value=\"2024-03-15\"", "<text:p>03/15/24</text:p>",
         "03/15/24"},
        {"paragraph before value", "office:value-type=\"float\" office:value=\"7\"", "<text:p>seven</text:p>",
         "seven"},
        {"empty paragraph before value", "office:value-type=\"float\" office:value=\"7\"", "<text:p/>", ""},
        {"no paragraph: value", "office:value-type=\"float\" office:value=\"12.5\"", {}, "12.5"},
        {"no paragraph: string value", "office:value-type=\"string\" office:string-value=\"T1\"", {}, "T1"},
        {"no paragraph: string value first",
         "office:value-type=\"float\" office:value=\"3\" office:string-value=\"three\"",
         {},
         "three"},
        {"empty cell", {}, {}, ""},
    };
    for (const Case& c : cases) {
        const auto document = ParseRows(CellXml(c.cellXml, c.attributes));
        EXPECT_EQ(document->CellText(0, 0, 0), c.text) << c.name;
    }
}

TEST(OfficeReader, LimitsHoldAgainstHugeCounts) {
    // A space count of two thousand million gives a thousand spaces, and a cell's text stops at 64 Ki.
    auto document = ParseRows(CellXml("<text:p>a<text:s text:c=\"2000000000\"/>b</text:p>"));
    EXPECT_EQ(document->CellText(0, 0, 0), "a" + QString(1000, ' ') + "b");
    document =
        ParseRows(CellXml("<text:p>" + QString("<text:s text:c=\"1000\"/>").repeated(100) + "b</text:p>"));
    EXPECT_EQ(document->CellText(0, 0, 0), QString(65536, ' '));

    // Counts far beyond the sheet end: the runs stop at 2^31, and what comes after them is dropped.
    document = ParseRows(QStringLiteral(
        "<table:table-row table:number-rows-repeated=\"99999999999999999999999\">"
        "<table:table-cell table:number-columns-repeated=\"9223372036854775807\" "
        "office:value-type=\"string\">"
        "<text:p>h</text:p></table:table-cell><table:table-cell "
        "office:value-type=\"string\"><text:p>lost</text:p>"
        "</table:table-cell></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"9223372036854775807\"><table:table-cell "
        "office:value-type=\"string\"><text:p>lost</text:p></table:table-cell></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"-5\"><table:table-cell office:value-type=\"string\">"
        "<text:p>lost</text:p></table:table-cell></table:table-row>"));
    const TOSheetDocument::Sheet& sheet = document->sheets[0];
    ASSERT_EQ(sheet.rows.size(), 1u);
    EXPECT_EQ(sheet.rows[0].count, qint64(1) << 31);
    ASSERT_EQ(sheet.rows[0].cells.size(), 1u);
    EXPECT_EQ(sheet.rows[0].cells[0].count, qint64(1) << 31);
    EXPECT_EQ(document->CellText(0, INT_MAX, INT_MAX), "h");
    EXPECT_EQ(document->CellText(0, 0, 0), "h");
}

TEST(OfficeReader, MalformedContentNamesTheLine) {
    const QByteArray content =
        OdsContent({{"S", OdsRows({{"a"}})}}).toUtf8().replace("</text:p>", "</text:q>");
    try {
        TOSheetDocument::Parse(content, {});
        FAIL() << "no error";
    } catch (const EOfficeError& e) {
        EXPECT_TRUE(QString(e.what()).contains("not well-formed XML (line 2:")) << e.what();
    }
}

// --- packages on disk -------------------------------------------------------------------------

class OfficeFiles : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(OfficeFiles, ActiveSheetFromTheViewSettings) {
    const QString content = OdsContent({{"Pressure", OdsRows({{"p"}})}, {"Load", OdsRows({{"l"}})}});
    struct Case {
        const char* name;
        QString settings;
        int active;
    } cases[] = {
        {"second named", OdsSettings("Load"), 1},
        {"first named", OdsSettings("Pressure"), 0},
        {"no settings", {}, 0},
        {"unknown name", OdsSettings("Radius"), 0},
        {"settings not well-formed", OdsSettings("Load").left(300), 0},
    };
    for (const Case& c : cases) {
        WriteOds(Path("sheets.ods"), content, c.settings);
        const auto document = TOSheetDocument::Read(Path("sheets.ods"));
        ASSERT_EQ(document->SheetCount(), 2) << c.name;
        EXPECT_EQ(document->SheetName(1), "Load");
        EXPECT_EQ(document->ActiveSheet(), c.active) << c.name;
        EXPECT_EQ(document->CellText(document->ActiveSheet(), 0, 0), c.active == 1 ? "l" : "p") << c.name;
    }
    const auto none = TOSheetDocument::Parse(OdsContent({}).toUtf8(), OdsSettings("Load").toUtf8());
    EXPECT_EQ(none->SheetCount(), 0);
    EXPECT_EQ(none->ActiveSheet(), -1);
}

TEST_F(OfficeFiles, OpensTheActiveSheetOfASpreadsheet) {
    WriteOds(Path("Chart.ODS"),
             OdsContent({{"Pressure", OdsRows({{"p"}})}, {"Load", OdsRows({{"", "10.0"}, {"3.0", "42.5"}})}}),
             OdsSettings("Load"));
    TOOffice office;
    EXPECT_TRUE(office.Connect());
    EXPECT_EQ(office.LastError(), "");
    ASSERT_EQ(office.OpenDocument(0, Path("Chart.ODS")), 1) << qPrintable(office.LastError());
    EXPECT_EQ(office.LastError(), "");
    EXPECT_EQ(office.Sheet, 1);
    EXPECT_EQ(office.URL, "file:///" + Path("Chart.ODS").mid(1));
    EXPECT_EQ(office.GetCellText(1, 0), "10.0");
    EXPECT_EQ(office.GetCellText(0, 1), "3.0");
    EXPECT_EQ(office.GetCellText(1, 1), "42.5");
    EXPECT_EQ(office.GetCellText(2, 1), "");
}

TEST_F(OfficeFiles, ReadsTheTablesOfATextDocument) {
    const QString content =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content ") +
        kOdsNamespaces +
        QStringLiteral(
            " office:version=\"1.2\"><office:body><office:text><text:p>Chart of the crane</text:p>"
            "<text:section text:name=\"s\"><table:table table:name=\"Table1\"><table:table-column "
            "table:number-columns-repeated=\"2\"/><table:table-header-rows><table:table-row>"
            "<table:table-cell office:value-type=\"string\"><text:p>Radius</text:p></table:table-cell>"
            "<table:table-cell office:value-type=\"string\"><text:p>Load</text:p></table:table-cell>"
            "</table:table-row></table:table-header-rows><table:table-row><table:table-cell>"
            "<text:p>3.0</text:p></table:table-cell><table:table-cell><text:list><text:list-item>"
            "<text:p>42.5</text:p></text:list-item></text:list></table:table-cell></table:table-row>"
            "</table:table></text:section></office:text></office:body></office:document-content>");
    WriteOds(Path("chart.odt"), content, {}, "application/vnd.oasis.opendocument.text");
    TOOffice office;
    office.Connect();
    ASSERT_EQ(office.OpenDocument(1, Path("chart.odt")), 1) << qPrintable(office.LastError());
    EXPECT_EQ(office.Document->SheetName(0), "Table1");
    const char* expected[2][2] = {{"Radius", "Load"}, {"3.0", "42.5"}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(office.GetCellText(column, row), expected[row][column]);
}

TEST_F(OfficeFiles, UnreadableFilesAreRefusedWithTheReason) {
    WriteBytes(Path("random.ods"), RandomBytes(4000));
    {
        // A zip package of something else.
        zip_t* archive = zip_open(QFile::encodeName(Path("other.ods")).constData(), ZIP_CREATE, nullptr);
        ASSERT_NE(archive, nullptr);
        static const char kText[] = "hello";
        zip_file_add(archive, "readme.txt", zip_source_buffer(archive, kText, 5, 0), 0);
        ASSERT_EQ(zip_close(archive), 0);
    }
    WriteOds(Path("broken.ods"), OdsContent({{"S", OdsRows({{"a"}})}}).replace("</table:table-row>", ""));
    WriteOds(Path("empty.ods"), OdsContent({}));
    WriteOds(Path("good.ods"), OdsContent({{"S", OdsRows({{"a"}})}}));
    QByteArray truncated;
    {
        WriteOds(Path("whole.ods"), OdsContent({{"S", OdsRows(QList<QStringList>(50, {"a", "b"}))}}));
        QFile whole(Path("whole.ods"));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        truncated = whole.readAll();
        truncated.chop(truncated.size() / 3);
    }
    WriteBytes(Path("truncated.ods"), truncated);

    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {
        {"random.ods", "is no OpenDocument file or is damaged"},
        {"truncated.ods", "is no OpenDocument file or is damaged"},
        {"other.ods", "is no OpenDocument file: it has no content.xml."},
        {"broken.ods", "cannot be read: its content is not well-formed XML (line 2:"},
    };
    TOOffice office;
    office.Connect();
    for (const Case& c : cases) {
        const QString path = Path(c.file);
        try {
            TOSheetDocument::Read(path);
            ADD_FAILURE() << c.file << " read";
        } catch (const EOfficeError& e) {
            EXPECT_TRUE(QString(e.what()).startsWith("The file " + path + " ")) << e.what();
            EXPECT_TRUE(QString(e.what()).contains(c.reason)) << e.what();
        }
        ASSERT_EQ(office.OpenDocument(0, Path("good.ods")), 1);
        EXPECT_EQ(office.OpenDocument(0, path), 0) << c.file;
        EXPECT_TRUE(office.LastError().contains(c.reason)) << qPrintable(office.LastError());
        EXPECT_EQ(office.Document, nullptr);
        EXPECT_EQ(office.Sheet, -1);
    }
    EXPECT_EQ(office.OpenDocument(0, Path("empty.ods")), 0);
    EXPECT_EQ(office.LastError(), "The file " + Path("empty.ods") + " holds no table.");
}

TEST_F(OfficeFiles, MissingFileOrNoDocument) {
    WriteOds(Path("a.ods"), OdsContent({{"S", OdsRows({{"a"}})}}));
    TOOffice office;
    office.Connect();
    EXPECT_THROW(office.GetCellText(0, 0), EOfficeError);
    try {
        office.GetCellText(0, 0);
    } catch (const EOfficeError& e) {
        EXPECT_STREQ(e.what(), "No document is open. Choose a spreadsheet file and press Connect first.");
    }
    ASSERT_EQ(office.OpenDocument(0, Path("a.ods")), 1);
    EXPECT_EQ(office.GetCellText(0, 0), "a");
    // A missing file answers 1, as the callers expect, but leaves nothing open and says why.
    EXPECT_EQ(office.OpenDocument(0, Path("gone.xls")), 1);
    EXPECT_EQ(office.LastError(), "The file " + Path("gone.xls") + " does not exist.");
    EXPECT_EQ(office.Document, nullptr);
    EXPECT_THROW(office.GetCellText(0, 0), EOfficeError);
}

TEST(OfficeOpen, FileNameToURL) {
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/a b.xls", "file:///tmp/a b.xls"},
        {"C:\\Charts\\LTM 1100.xls", "file:///C:/Charts/LTM 1100.xls"},
        {"charts/x.ods", "file:///charts/x.ods"},
        {"//server/x.ods", "file:////server/x.ods"},
    };
    for (const auto& [path, url] : cases)
        EXPECT_EQ(TOOffice::FileNameToURL(path), url) << path;
}

TEST(OfficeOpen, WithoutTheSuiteOnlyOpenDocumentFilesOpen) {
    QTemporaryDir dir;
    WriteOds(dir.filePath("a.ods"), OdsContent({{"S", OdsRows({{"a"}})}}));
    WriteBytes(dir.filePath("a.xls"), "not read");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()));
    TOOffice office;
    const bool connected = office.Connect();
    qputenv("PATH", path);
    EXPECT_TRUE(connected);
    EXPECT_EQ(office.OfficeProgram, "");
    EXPECT_EQ(office.LastError(), "");
    EXPECT_EQ(office.OpenDocument(0, dir.filePath("a.xls")), 0);
    EXPECT_EQ(office.LastError(), "The office suite (LibreOffice) is not installed, so " +
                                      dir.filePath("a.xls") +
                                      " cannot be converted; .ods and .odt files can be read without it.");
    EXPECT_EQ(office.OpenDocument(0, dir.filePath("a.ods")), 1);
    EXPECT_EQ(office.GetCellText(0, 0), "a");
}

// --- conversion by the suite ------------------------------------------------------------------

// A chart with a load and a pressure sheet, saved as .xls and as .xlsx by the suite itself; the
// .xlsx then names the second sheet as the active one, as if saved while it was shown.
class OfficeConversion : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        suite = QStandardPaths::findExecutable("soffice");
        if (suite.isEmpty())
            return;
        folder = new QTemporaryDir;
        const QString styles =
            "<number:percentage-style style:name=\"N11\"><number:number number:decimal-places=\"0\" "
            "number:min-integer-digits=\"1\"/><number:text>%</number:text></number:percentage-style>"
            "<style:style style:name=\"ce1\" style:family=\"table-cell\" style:data-style-name=\"N11\"/>";
        const QString load =
            "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Radius</text:p>"
            "</table:table-cell><table:table-cell office:value-type=\"float\" "
            "office:value=\"12.5\"><text:p>12.5"
            "</text:p></table:table-cell></table:table-row><table:table-row><table:table-cell "
            "office:value-type=\"float\" "
            "office:value=\"3\"><text:p>3</text:p></table:table-cell><table:table-cell "
            "table:style-name=\"ce1\" office:value-type=\"percentage\" "
            "office:value=\"0.5\"><text:p>50%</text:p>"
            "</table:table-cell><table:table-cell office:value-type=\"string\"><text:p>T1 boom</text:p>"
            "</table:table-cell></table:table-row>";
        WriteOds(folder->filePath("chart.ods"),
                 OdsContent({{"Load", load}, {"Pressure", OdsRows({{"", "p"}})}}, styles));
        // Both at once, each with a profile of its own.
        QProcess toXls, toXlsx;
        QProcess* processes[] = {&toXls, &toXlsx};
        const char* formats[] = {"xls", "xlsx"};
        for (int i = 0; i < 2; ++i) {
            const QString profile = folder->filePath(QString("profile-") + formats[i]);
            processes[i]->start(suite, {"-env:UserInstallation=" + QUrl::fromLocalFile(profile).toString(),
                                        "--headless", "--norestore", "--nologo", "--convert-to", formats[i],
                                        "--outdir", folder->path(), folder->filePath("chart.ods")});
        }
        for (QProcess* process : processes)
            process->waitForFinished(120000);

        zip_t* archive = zip_open(QFile::encodeName(folder->filePath("chart.xlsx")).constData(), 0, nullptr);
        if (!archive)
            return;
        zip_file_t* file = zip_fopen(archive, "xl/workbook.xml", 0);
        QByteArray workbook;
        char buffer[4096];
        for (zip_int64_t got; file && (got = zip_fread(file, buffer, sizeof buffer)) > 0;)
            workbook.append(buffer, qsizetype(got));
        if (file)
            zip_fclose(file);
        static QByteArray patched;
        patched = workbook.replace("activeTab=\"0\"", "activeTab=\"1\"");
        zip_file_add(archive, "xl/workbook.xml",
                     zip_source_buffer(archive, patched.constData(), patched.size(), 0), ZIP_FL_OVERWRITE);
        zip_close(archive);
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    void SetUp() override {
        if (suite.isEmpty())
            GTEST_SKIP() << "LibreOffice (soffice) is not installed, so no conversion can be tried";
    }

    static inline QString suite;
    static inline QTemporaryDir* folder = nullptr;
};

TEST_F(OfficeConversion, SpreadsheetsOfOtherFormatsAreConvertedAndRead) {
    TOOffice office;
    ASSERT_TRUE(office.Connect());
    EXPECT_TRUE(office.OfficeProgram.endsWith("soffice")) << qPrintable(office.OfficeProgram);
    // The suite drops the active sheet on conversion; an .xlsx file names it in its own way.
    const std::pair<const char*, int> cases[] = {{"xls", 0}, {"xlsx", 1}};
    for (const auto& [format, active] : cases) {
        SCOPED_TRACE(format);
        const QString path = folder->filePath(QString("chart.") + format);
        ASSERT_TRUE(QFile::exists(path));
        // The wait window is up while the suite works, and gone afterwards.
        QString seen;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&seen] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* wait = qobject_cast<TFormWait*>(widget); wait && wait->isVisible())
                    seen = wait->lblWas->text() + "|" + wait->Label1->text();
        });
        poll.start(50);
        ASSERT_EQ(office.OpenDocument(0, path), 1) << qPrintable(office.LastError());
        poll.stop();
        EXPECT_EQ(seen, QString("Converting|chart.") + format);
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_EQ(qobject_cast<TFormWait*>(widget), nullptr);

        EXPECT_EQ(office.LastError(), "");
        EXPECT_EQ(office.URL, "file:///" + path.mid(1));
        ASSERT_EQ(office.Document->SheetCount(), 2);
        EXPECT_EQ(office.Document->SheetName(0), "Load");
        EXPECT_EQ(office.Sheet, active);
        EXPECT_EQ(office.GetCellText(1, 0), active == 1 ? "p" : "12.5");
        const char* expected[3][4] = {
            {"Radius", "12.5", "", ""}, {"3", "50%", "T1 boom", ""}, {"", "", "", ""}};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(office.Document->CellText(0, column, row), QString(expected[row][column]))
                    << column << "," << row;
    }
}

// Processes still running whose command line names this file.
int ProcessesWith(const QString& file) {
    int count = 0;
    QDirIterator it("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString pid = QFileInfo(it.next()).fileName();
        QFile cmdline("/proc/" + pid + "/cmdline"), stat("/proc/" + pid + "/stat");
        if (!cmdline.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray state = stat.readAll().split(')').value(1).trimmed().left(1);
        if (cmdline.readAll().contains(QFile::encodeName(file)) && state != "Z")
            ++count;
    }
    return count;
}

TEST_F(OfficeConversion, ATimeLimitStopsTheSuite) {
    const QString path = folder->filePath("slow chart.xls");
    ASSERT_TRUE(QFile::copy(folder->filePath("chart.xls"), path));
    TOOffice office;
    office.Connect();
    office.ConversionTimeoutMs = 1;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(office.OpenDocument(0, path), 0);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(office.LastError(), "The office suite took longer than 0.001 s to convert " + path +
                                      "; the conversion was stopped.");
    EXPECT_EQ(office.Document, nullptr);
    // The launcher and the program it started are both gone.
    QElapsedTimer gone;
    gone.start();
    while (ProcessesWith(path) > 0 && gone.elapsed() < 5000)
        QThread::msleep(50);
    EXPECT_EQ(ProcessesWith(path), 0);
}

TEST_F(OfficeConversion, ADocumentTheSuiteCannotLoadIsRefused) {
    // A package whose parts are no spreadsheet parts at all. (Random bytes named .xls are no test:
    // the suite takes them for a text file and converts that.)
    const QString path = folder->filePath("broken.xlsx");
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_NE(archive, nullptr);
    static const char kTypes[] = "<Types", kBook[] = "<<<";
    zip_file_add(archive, "[Content_Types].xml", zip_source_buffer(archive, kTypes, sizeof kTypes - 1, 0), 0);
    zip_file_add(archive, "xl/workbook.xml", zip_source_buffer(archive, kBook, sizeof kBook - 1, 0), 0);
    ASSERT_EQ(zip_close(archive), 0);

    TOOffice office;
    office.Connect();
    EXPECT_EQ(office.OpenDocument(0, path), 0);
    EXPECT_TRUE(office.LastError().startsWith("The office suite could not open " + path + "."))
        << qPrintable(office.LastError());
    EXPECT_EQ(office.Document, nullptr);
}

} // namespace
