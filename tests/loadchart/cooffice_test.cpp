#include "loadchart/cooffice.h"

#include "app/unit_wait.h"
#include "support/main_window_fixture.h"
#include "support/ods_writer.h"
#include "support/raw_zip.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <random>

#include <unistd.h>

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

// content.xml with this markup in the spreadsheet, inside an element that makes the table namespace
// the default one and gives the office and text namespaces one-letter prefixes, so that even a
// crafted document of half a million cells stays small: <table-cell o:value="1"/>. prolog goes
// between the XML declaration and the root element.
QByteArray Crafted(const QByteArray& markup, const QByteArray& prolog = {}) {
    const QByteArray whole = OdsContent({}).toUtf8();
    const qsizetype split = whole.indexOf("</office:spreadsheet>");
    QByteArray content = whole.left(split) +
                         "<w xmlns=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                         "xmlns:o=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                         "xmlns:x=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">" +
                         markup + "</w>" + whole.mid(split);
    content.insert(content.indexOf("?>") + 2, prolog);
    return content;
}

// One sheet with one cell holding this paragraph markup, in the short names of Crafted.
QByteArray CraftedCell(const QByteArray& paragraph, const QByteArray& prolog = {}) {
    return Crafted("<table name=\"S\"><table-row><table-cell><x:p>" + paragraph +
                       "</x:p></table-cell></table-row></table>",
                   prolog);
}

// A cell nested levels deep in all, inside a paragraph whose spans make up the depth, with text
// innermost.
QByteArray NestedCell(int levels) {
    const int spans = levels - 8; // the root, body, spreadsheet, w, table, row, cell and paragraph
    return CraftedCell(QByteArray("<x:span>").repeated(spans) + "deep" +
                       QByteArray("</x:span>").repeated(spans));
}

// So many sheets, empty.
QByteArray Sheets(int count) {
    return Crafted(QByteArray("<table/>").repeated(count));
}

QByteArray NamedSheet(const QByteArray& name) {
    return Crafted("<table table:name=\"" + name + "\"/>");
}

// So many rows of one number each.
QByteArray TextRows(int count) {
    return Crafted("<table>" +
                   QByteArray("<table-row><table-cell o:value=\"1\"/></table-row>").repeated(count) +
                   "</table>");
}

// One element with so many attributes, in a cell.
QByteArray Attributes(int count) {
    QByteArray attributes;
    for (int i = 0; i < count; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    return CraftedCell("<x:span" + attributes + ">x</x:span>");
}

// So many namespaces declared at once: the document's own and, on a cell's span, the rest.
QByteArray Namespaces(int count) {
    const int own = int(QByteArray(kOdsNamespaces).count('=')) + 3; // with those of Crafted
    QByteArray declarations;
    for (int i = own; i < count; ++i)
        declarations += " xmlns:n" + QByteArray::number(i) + "=\"urn:n" + QByteArray::number(i) + "\"";
    return CraftedCell("<x:span" + declarations + ">x</x:span>");
}

// Cells of space runs of 64 Ki, and one more of rest spaces.
QByteArray SpaceCells(int full, int rest) {
    const QByteArray cell = "<table-cell><x:p><x:s x:c=\"%1\"/></x:p></table-cell>";
    return Crafted("<table><table-row>" + QByteArray(cell).replace("%1", "65536").repeated(full) +
                   QByteArray(cell).replace("%1", QByteArray::number(rest)) + "</table-row></table>");
}

enum class Where { Attributes, Text };

// One sheet with one cell and so many references in it, each as given, in runs of at most 64,000
// bytes (as long as a tag or text may be): in the attributes of empty spans, or as the cell's text
// between them.
QByteArray References(const QByteArray& reference, int count, Where where) {
    const int perRun = 64000 / int(reference.size());
    QByteArray markup;
    for (int left = count; left > 0; left -= perRun) {
        const QByteArray run = reference.repeated(std::min(left, perRun));
        markup += where == Where::Text ? run + "<x:span/>" : "<x:span a=\"" + run + "\"/>";
    }
    return CraftedCell(markup);
}

// The message Parse refuses content with; "" when it reads it.
std::string Refusal(const QByteArray& content) {
    try {
        TOSheetDocument::Parse(content, {});
        return {};
    } catch (const EOfficeError& e) {
        return e.what();
    }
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

TEST(OfficeReader, SpaceRunsAreKeptUpToTheCellLimit) {
    struct Case {
        const char* name;
        QByteArray paragraph;
        QString text;
    } cases[] = {
        {"five thousand", "a<x:s x:c=\"5000\"/>b", "a" + QString(5000, ' ') + "b"},
        {"the whole cell", "<x:s x:c=\"65536\"/>", QString(65536, ' ')},
        {"two thousand million", "a<x:s x:c=\"2000000000\"/>b", "a" + QString(65535, ' ')},
        {"beyond 64 bits", "a<x:s x:c=\"99999999999999999999999\"/>b", "a" + QString(65535, ' ')},
        {"runs together past the limit", "<x:s x:c=\"40000\"/>b<x:s x:c=\"40000\"/>c",
         QString(40000, ' ') + "b" + QString(25535, ' ')},
        {"negative", "a<x:s x:c=\"-3\"/>b", "ab"},
        {"no number", "a<x:s x:c=\"many\"/>b", "ab"},
    };
    for (const Case& c : cases) {
        const auto document = TOSheetDocument::Parse(CraftedCell(c.paragraph), {});
        const QString text = document->CellText(0, 0, 0);
        EXPECT_EQ(text.size(), c.text.size()) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST(OfficeReader, LimitsHoldAgainstHugeCounts) {
    // Counts far beyond the sheet end: the runs stop at 2^31, and what comes after them is dropped.
    const auto document = ParseRows(QStringLiteral(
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

// A crafted document and the message it is refused with. Made only when its test runs.
struct Crafting {
    const char* name;
    QByteArray (*content)();
    const char* message;
};

void PrintTo(const Crafting& crafting, std::ostream* os) {
    *os << crafting.name;
}

QByteArray TooLong() {
    return QByteArray(1 << 20, 'x');
}

class OfficeCrafted : public ::testing::TestWithParam<Crafting> {};

TEST_P(OfficeCrafted, IsRefusedByTheLimitItPasses) {
    EXPECT_EQ(Refusal(GetParam().content()), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    OfficeReader, OfficeCrafted,
    ::testing::Values(
        Crafting{
            "DeepNesting",
            [] { return Crafted(QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000)); },
            "it nests its elements deeper than 256 levels"},
        Crafting{"NestingInsideOneCell", [] { return NestedCell(100000); },
                 "it nests its elements deeper than 256 levels"},
        Crafting{"OneLevelTooDeep", [] { return NestedCell(257); },
                 "it nests its elements deeper than 256 levels"},
        Crafting{"NestingInsideTheCommentOfACell",
                 [] {
                     return CraftedCell("x</x:p><o:annotation>" + QByteArray("<x:p>").repeated(300) +
                                        QByteArray("</x:p>").repeated(300) + "</o:annotation><x:p>");
                 },
                 "it nests its elements deeper than 256 levels"},
        Crafting{"ManySheets", [] { return Sheets(100000); }, "it holds more than 1,000 sheets or tables"},
        Crafting{"OneSheetTooMany", [] { return Sheets(1001); }, "it holds more than 1,000 sheets or tables"},
        Crafting{"ManyTextRows", [] { return TextRows(100001); },
                 "its tables hold more than 100,000 rows with text"},
        Crafting{"ManyCells",
                 [] {
                     return Crafted("<table><table-row>" +
                                    QByteArray("<table-cell o:value=\"1\"/>").repeated(250001) +
                                    "</table-row></table>");
                 },
                 "its tables hold more than 250,000 cells with text"},
        Crafting{"MuchText", [] { return SpaceCells(244, 9217); },
                 "its tables hold more than 16,000,000 characters of text"},
        Crafting{"HugeSheetName", [] { return NamedSheet(TooLong()); },
                 "it holds a tag or a text longer than 64 KiB in one piece"},
        Crafting{"SheetNameOneTooLong", [] { return NamedSheet(QByteArray(1001, 'x')); },
                 "it names a sheet or table with more than 1,000 characters"},
        Crafting{"LongText", [] { return CraftedCell(TooLong()); },
                 "it holds a tag or a text longer than 64 KiB in one piece"},
        Crafting{"LongComment", [] { return Crafted("<!--" + TooLong() + "-->"); },
                 "it holds a tag or a text longer than 64 KiB in one piece"},
        Crafting{"ManyAttributes", [] { return Attributes(65); },
                 "it gives an element more than 64 attributes"},
        Crafting{"ManyNamespaces", [] { return Namespaces(65); },
                 "it declares more than 64 XML namespaces at once"},
        // A thousand uses of the entity would make 4 M characters.
        Crafting{"ExpandingEntity",
                 [] {
                     return CraftedCell(QByteArray("&a;").repeated(1000),
                                        "<!DOCTYPE x [<!ENTITY a \"" + QByteArray(4000, 'x') + "\">]>");
                 },
                 "it declares a document type (DTD), which OpenDocument files never do"},
        Crafting{"DocumentTypeAlone", [] { return Crafted("<table/>", "<!DOCTYPE x>"); },
                 "it declares a document type (DTD), which OpenDocument files never do"},
        Crafting{"ManyElements", [] { return Crafted(QByteArray("<a/>").repeated(2'000'000)); },
                 "it holds more than 2,000,000 elements and attributes"},
        Crafting{"ReferencesInAttributes", [] { return References("&lt;", 1'000'001, Where::Attributes); },
                 "it holds more than 1,000,000 entity or character references"},
        Crafting{"ReferencesInText", [] { return References("&lt;", 1'000'001, Where::Text); },
                 "it holds more than 1,000,000 entity or character references"},
        Crafting{"CharacterReferences", [] { return References("&#60;", 1'000'001, Where::Text); },
                 "it holds more than 1,000,000 entity or character references"}),
    [](const ::testing::TestParamInfo<Crafting>& info) { return std::string(info.param.name); });

TEST(OfficeReader, DocumentsAtTheLimitsAreRead) {
    const QByteArray longest(64 * 1024, 'y');
    const QByteArray name(1000, 'n');
    struct Case {
        const char* name;
        QByteArray content;
        int sheets;
        QString text; // of the first sheet's first cell
        int row = 0;  // where the text is found
    } cases[] = {
        {"256 levels", NestedCell(256), 1, "deep"},
        {"1,000 sheets", Sheets(1000), 1000, ""},
        {"100,000 text rows", TextRows(100000), 1, "1", 99999},
        {"16,000,000 characters", SpaceCells(244, 9216), 1, QString(65536, ' ')},
        {"a sheet name of 1,000 characters", NamedSheet(name), 1, ""},
        {"a text of 64 KiB", CraftedCell(longest), 1, QString::fromLatin1(longest)},
        {"64 attributes", Attributes(64), 1, "x"},
        {"64 namespaces", Namespaces(64), 1, "x"},
        {"1,000,000 references in attributes", References("&quot;", 1'000'000, Where::Attributes), 1, ""},
        // The cell's text is cut at its limit.
        {"1,000,000 references in a text", References("&lt;", 1'000'000, Where::Text), 1,
         QString(65536, '<')},
    };
    for (const Case& c : cases) {
        std::shared_ptr<const TOSheetDocument> document;
        ASSERT_NO_THROW(document = TOSheetDocument::Parse(c.content, {})) << c.name;
        EXPECT_EQ(document->SheetCount(), c.sheets) << c.name;
        EXPECT_EQ(document->CellText(0, 0, c.row), c.text) << c.name;
    }
    EXPECT_EQ(TOSheetDocument::Parse(NamedSheet(name), {})->SheetName(0), QString::fromLatin1(name));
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
        // Settings past the reader's limits are ignored, as unreadable ones are.
        {"settings nested too deep",
         OdsSettings("Load")
             .replace("<office:settings>", "<office:settings>" + QString("<a>").repeated(300))
             .replace("</office:settings>", QString("</a>").repeated(300) + "</office:settings>"),
         0},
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

TEST_F(OfficeFiles, AFullSizeSheetIsReadWhole) {
    // As large as the import grids take, with texts of several bytes to a character, so that
    // characters fall across the pieces the content is read in.
    constexpr int kSize = 400;
    const auto text = [](int row, int column) -> QString {
        if ((row * 7 + column) % 11 == 0)
            return {};
        if ((row + column) % 13 == 0)
            return QStringLiteral("Ausleger %1 m \u2013 H\u00f6he \u67f1").arg(row);
        return QString::number(2.5 + ((row * 31 + column * 17) % 4000) * 0.5);
    };
    QList<QStringList> rows;
    for (int row = 0; row < kSize; ++row) {
        QStringList cells;
        for (int column = 0; column < kSize; ++column)
            cells << text(row, column);
        rows << cells;
    }
    WriteOds(Path("chart.ods"), OdsContent({{"Load", OdsRows(rows)}, {"Pressure", OdsRows({{"p"}})}}));
    const auto document = TOSheetDocument::Read(Path("chart.ods"));
    ASSERT_EQ(document->SheetCount(), 2);
    EXPECT_EQ(document->SheetName(0), "Load");
    EXPECT_EQ(document->CellText(1, 0, 0), "p");
    int wrong = 0;
    for (int row = 0; row <= kSize; ++row)
        for (int column = 0; column <= kSize; ++column) {
            const QString expected = row < kSize && column < kSize ? text(row, column) : QString();
            if (document->CellText(0, column, row) != expected && wrong++ == 0)
                ADD_FAILURE() << "first wrong cell " << column << "," << row << ": "
                              << document->CellText(0, column, row).toStdString();
        }
    EXPECT_EQ(wrong, 0);
}

// Opens the package, lets change alter it, and writes it back.
void Repack(const QString& path, const std::function<void(zip_t*)>& change) {
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), 0, nullptr);
    ASSERT_NE(archive, nullptr);
    change(archive);
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

// content with comments after it up to size bytes.
QByteArray PaddedTo(QByteArray content, qint64 size) {
    const auto comment = [](qint64 length) { return "<!--" + QByteArray(length, 'x') + "-->"; };
    while (size - content.size() > 60007)
        content += comment(60000);
    return content + comment(size - content.size() - 7);
}

TEST_F(OfficeFiles, PackagesPastTheirLimitsAreRefused) {
    ASSERT_TRUE(zip_compression_method_supported(ZIP_CM_BZIP2, 1));
    const QString sheet = OdsContent({{"S", OdsRows({{"a"}})}});
    struct Case {
        const char* name;
        std::function<QByteArray()> content; // of content.xml; none keeps the sheet
        zip_int32_t method;                  // that content.xml is packed with
        int entries;                         // empty ones added to the package's three
        QString reason;                      // "" when read
    } cases[] = {
        // Stored: packing it would take longer than reading it.
        {"content over 48 MiB", [&] { return PaddedTo(sheet.toUtf8(), (qint64(48) << 20) + 1); },
         ZIP_CM_STORE, 0, "is too large: its content exceeds 48 MiB."},
        {"references packed with bzip2", [] { return References("&lt;", 1'000'001, Where::Attributes); },
         ZIP_CM_BZIP2, 0, "cannot be read: it holds more than 1,000,000 entity or character references."},
        {"10,000 parts", nullptr, 0, 10000 - 3, ""},
        {"10,001 parts", nullptr, 0, 10001 - 3, "cannot be read: it packs more than 10,000 parts."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path("limit.ods");
        WriteOds(path, sheet);
        const QByteArray content = c.content ? c.content() : QByteArray();
        ASSERT_NO_FATAL_FAILURE(Repack(path, [&](zip_t* archive) {
            if (c.content) {
                const zip_int64_t index = zip_file_add(
                    archive, "content.xml",
                    zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0),
                    ZIP_FL_OVERWRITE);
                ASSERT_GE(index, 0);
                ASSERT_EQ(zip_set_file_compression(archive, zip_uint64_t(index), c.method, 0), 0);
            }
            for (int i = 0; i < c.entries; ++i)
                ASSERT_GE(zip_file_add(archive, ("padding/" + std::to_string(i)).c_str(),
                                       zip_source_buffer(archive, nullptr, 0, 0), 0),
                          0);
        }));
        try {
            const auto document = TOSheetDocument::Read(path);
            EXPECT_EQ(c.reason, "");
            EXPECT_EQ(document->CellText(0, 0, 0), "a");
        } catch (const EOfficeError& e) {
            EXPECT_EQ(QString(e.what()), "The file " + path + " " + c.reason);
        }
    }
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What reading the package at path gives: the texts of its first row up to an empty cell, joined by
// '|', or the refusal.
std::string ReadOutcome(const QString& path) {
    try {
        const auto document = TOSheetDocument::Read(path);
        QStringList texts;
        for (int column = 0; !document->CellText(0, column, 0).isEmpty(); ++column)
            texts << document->CellText(0, column, 0);
        return texts.join('|').toStdString();
    } catch (const EOfficeError& e) {
        return e.what();
    }
}

const QString kTooManyParts = "cannot be read: it packs more than 10,000 parts.";
const QString kSeveralEnds =
    "is no OpenDocument file or is damaged (it has more than one end of central directory record).";
const QString kTooManyClaims = "is no OpenDocument file or is damaged (its end of central directory records "
                               "claim more than 100,000 entries).";
const QString kInconsistent = "is no OpenDocument file or is damaged (Zip archive inconsistent).";

TEST_F(OfficeFiles, CraftedZipDirectoriesAreRefusedBeforeTheyAreRead) {
    // A package of three parts as libzip writes it, reshaped byte by byte.
    WriteOds(Path("small.ods"), OdsContent({{"S", OdsRows({{"a"}})}}));
    const QByteArray package = ReadBytes(Path("small.ods"));
    ASSERT_FALSE(package.isEmpty());
    const QByteArray full = ShapedZip(package, {10'000 - 3});
    struct Case {
        const char* name;
        QByteArray bytes;
        QString reason; // "" when read
    } cases[] = {
        {"3 parts", package, ""},
        {"10,000 parts", full, ""},
        {"10,000 parts in zip64 records", ShapedZip(package, {10'000 - 3, -1, true}), ""},
        // Its directory is nowhere it says, so the archive library takes the other one.
        {"an end record of no directory after the package", package + ZipEndRecord(5, 100, 0), ""},
        {"10,001 parts counted as 1", ShapedZip(package, {10'001 - 3, 1}), kTooManyParts},
        {"65,538 parts counted as 2", ShapedZip(package, {65'538 - 3, 2}), kTooManyParts},
        // A zip64 directory is read no further than its count, so neither of these reads at all.
        {"10,001 parts counted as 2 in zip64 records", ShapedZip(package, {10'001 - 3, 2, true}),
         kInconsistent},
        {"3 parts counted as 10,001 in zip64 records", ShapedZip(package, {0, 10'001, true}), kInconsistent},
        {"10,000 parts and 300 copies of the end record", ShapedZip(package, {10'000 - 3, -1, false, 300}),
         kSeveralEnds},
        {"10,000 parts and a copy of the end record", ShapedZip(package, {10'000 - 3, -1, false, 1}),
         kSeveralEnds},
        {"3 parts and a copy of the end record", ShapedZip(package, {0, -1, false, 1}), kSeveralEnds},
        // Together they claim 8,940 parts.
        {"3 parts and 2,979 copies of the end record", ShapedZip(package, {0, -1, false, 2979}),
         kSeveralEnds},
        {"3 parts and a copy of the end record as its comment", WithZipComment(package, package.right(22)),
         kSeveralEnds},
        // An empty directory is no second directory of the package's parts.
        {"3 parts and an end record of an empty directory", package + ZipEndRecord(0, 0, 0), ""},
        // Copies that claim a part more than the directory holds: the library reads the directory for
        // each, then gives the copy up.
        {"10,000 parts and a copy that claims 10,001", full + ZipEndRecordClaiming(full, 10'001), ""},
        {"10,000 parts and 9 copies that claim 10,001", full + ZipEndRecordClaiming(full, 10'001).repeated(9),
         kTooManyClaims},
        {"3 parts and an end record that claims 65,535 of no directory", package + ZipEndRecord(65'535, 0, 0),
         ""},
        {"3 parts and 2 end records that claim 65,535 of no directory",
         package + ZipEndRecord(65'535, 0, 0).repeated(2), kTooManyClaims},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path("shaped.ods");
        ASSERT_NO_FATAL_FAILURE(WriteBytes(path, c.bytes));
        EXPECT_EQ(ReadOutcome(path),
                  c.reason.isEmpty() ? "a" : ("The file " + path + " " + c.reason).toStdString());
    }
}

// Fields after the end record's signature, each of which the archive library rejects.
enum class EFake {
    OtherDisk,            // a disk number not 0
    CountsDiffer,         // the count on this disk not the total one
    DirectoryPastIt,      // a directory that would end after the record
    LongComment,          // a comment longer than what follows, where less than 64 KiB follows
    Zip64CountsDiffer,    // the same in a zip64 end record, found through a locator
    Zip64DirectoryPastIt, // the same in a zip64 end record
    Zip64ClaimsTooMuch,   // more entries than the directory's size holds headers
};

// Bytes ending in the end record's signature and such fields, after a zip64 end record and its
// locator for the zip64 kinds; zip64At is where their zip64 end record will stand.
QByteArray FakeEndRecord(EFake kind, quint64 zip64At) {
    constexpr quint64 kCount = 50'001;
    const auto record = [](quint64 disks, quint64 here, quint64 total, quint64 size, quint64 offset,
                           quint64 comment) {
        return ZipFields(
            {{0x06054b50, 4}, {disks, 4}, {here, 2}, {total, 2}, {size, 4}, {offset, 4}, {comment, 2}});
    };
    const auto zip64 = [&](quint64 here, quint64 total, quint64 size, quint64 offset) {
        return Zip64EndRecords(total, size, offset, zip64At, here) +
               record(0, 0xffff, 0xffff, 0xffffffff, 0xffffffff, 0);
    };
    switch (kind) {
    case EFake::OtherDisk:
        return ForeignEndRecord();
    case EFake::CountsDiffer:
        return record(0, 0xffff, kCount, 0, 0, 0);
    case EFake::DirectoryPastIt:
        return record(0, kCount, kCount, 0xffffffff, 0xffffffff, 0);
    case EFake::LongComment:
        return record(0, kCount, kCount, 0, 0, 0xffff);
    case EFake::Zip64CountsDiffer:
        return zip64(kCount, kCount + 1, 0, 0);
    case EFake::Zip64DirectoryPastIt:
        return zip64(kCount, kCount, 46 * kCount, 0);
    case EFake::Zip64ClaimsTooMuch:
        return zip64(kCount, kCount, 46, 0);
    }
    return {};
}

// The package of one sheet at path as libzip writes it, with these parts added, stored; its bytes.
QByteArray SheetPackage(const QString& path, const QList<QPair<QByteArray, QByteArray>>& parts = {}) {
    WriteOds(path, OdsContent({{"S", OdsRows({{"a", "12.5"}})}}));
    if (!parts.isEmpty())
        AddStoredParts(path, parts);
    return ReadBytes(path);
}

// Where the last signature of an end record but the package's own stands, counted from the end.
qsizetype SignatureFromTheEnd(const QByteArray& bytes) {
    const qsizetype at = bytes.lastIndexOf("PK\5\6", bytes.size() - 23);
    return at < 0 ? -1 : bytes.size() - at;
}

// The package of one sheet with a stored part of 70,000 bytes, a picture say, that holds the fake so
// that its signature stands distance bytes before the end of the package.
QByteArray SheetWithFakeAt(const QString& path, EFake kind, qsizetype distance) {
    constexpr qsizetype kPart = 70'000;
    const auto part = [kind](qsizetype before, quint64 zip64At) {
        const QByteArray fake = FakeEndRecord(kind, zip64At);
        return QByteArray(before, 'x') + fake + QByteArray(kPart - before - fake.size(), 'y');
    };
    // The parts keep their places as long as their sizes stay, so a first package shows where the
    // fake lands.
    const QByteArray first = SheetPackage(path, {{"Pictures/chart.png", part(1000, 0)}});
    const qsizetype shift = SignatureFromTheEnd(first) - distance;
    const qsizetype signatureAt = FakeEndRecord(kind, 0).size() - 22;
    return SheetPackage(
        path, {{"Pictures/chart.png", part(1000 + shift, quint64(first.size() - SignatureFromTheEnd(first) -
                                                                 signatureAt + shift))}});
}

// Whether libzip itself, checking the package as strictly as it can, opens it.
bool LibraryOpensStrictly(const QString& path) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive)
        zip_discard(archive);
    return archive != nullptr;
}

TEST_F(OfficeFiles, ValidPackagesWhoseBytesHoldTheEndRecordSignatureAreRead) {
    const QString path = Path("valid.ods");
    // The first place the archive library looks for an end record, one in the middle of where it
    // looks, and the last, which only a comment reaches.
    constexpr qsizetype kWindowStart = 65'536 + 20 + 22 - 20, kMiddle = 32'768;
    const EFake kinds[] = {EFake::OtherDisk,         EFake::CountsDiffer,      EFake::DirectoryPastIt,
                           EFake::LongComment,       EFake::Zip64CountsDiffer, EFake::Zip64DirectoryPastIt,
                           EFake::Zip64ClaimsTooMuch};
    for (const EFake kind : kinds) {
        for (const qsizetype distance : {kWindowStart, kMiddle}) {
            SCOPED_TRACE(testing::Message()
                         << "fake of kind " << int(kind) << " " << distance << " from the end");
            QByteArray bytes;
            ASSERT_NO_THROW(bytes = SheetWithFakeAt(path, kind, distance));
            ASSERT_EQ(SignatureFromTheEnd(bytes), distance);
            ASSERT_TRUE(LibraryOpensStrictly(path));
            EXPECT_EQ(ReadOutcome(path), "a|12.5");
        }
        SCOPED_TRACE(testing::Message() << "fake of kind " << int(kind) << " at the end of the comment");
        const QByteArray sheet = SheetPackage(path);
        const QByteArray text = "Chart checked by the yard office. ";
        const QByteArray fake = FakeEndRecord(kind, quint64(sheet.size() + text.size()));
        ASSERT_NO_FATAL_FAILURE(WriteBytes(path, WithZipComment(sheet, text + fake)));
        ASSERT_TRUE(LibraryOpensStrictly(path));
        EXPECT_EQ(ReadOutcome(path), "a|12.5");
    }

    struct Case {
        const char* name;
        std::function<QByteArray()> bytes;
    } cases[] = {
        {"a comment that speaks of the signature",
         [&] {
             return WithZipComment(SheetPackage(path),
                                   "Packed by hand: a zip ends in PK\5\6, then counts and sizes.");
         }},
        {"the last directory header's comment ending in the signature and four bytes",
         [&] { return WithLastEntryComment(SheetPackage(path), QByteArray("Boom PK\5\6\0\0\0\0", 13)); }},
        // 4 parts of its own: the attachment's 9,999 entries are not the package's.
        {"an attached zip of 9,999 entries",
         [&] {
             return SheetPackage(path, {{"Attachments/parts.zip", ShapedZip({}, {9'999})}});
         }},
        {"an attached empty zip",
         [&] {
             return SheetPackage(path, {{"Attachments/empty.zip", ShapedZip({}, {})}});
         }},
        {"an empty zip as its comment",
         [&] { return WithZipComment(SheetPackage(path), ShapedZip({}, {})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes;
        ASSERT_NO_THROW(bytes = c.bytes());
        ASSERT_NO_FATAL_FAILURE(WriteBytes(path, bytes));
        ASSERT_TRUE(LibraryOpensStrictly(path));
        EXPECT_EQ(ReadOutcome(path), "a|12.5");
    }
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
    ASSERT_NO_FATAL_FAILURE(WriteBytes(Path("random.ods"), RandomBytes(4000)));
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
    WriteOds(Path("deep.ods"), QString::fromUtf8(NestedCell(100000)));
    {
        // Content stored as it is, then one letter of it changed in the file: still well-formed, but
        // no longer what the archive's checksum says.
        zip_t* archive = zip_open(QFile::encodeName(Path("altered.ods")).constData(), ZIP_CREATE, nullptr);
        ASSERT_NE(archive, nullptr);
        const QByteArray content = OdsContent({{"S", OdsRows({{"zzzz"}})}}).toUtf8();
        const zip_int64_t index =
            zip_file_add(archive, "content.xml",
                         zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0), 0);
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        ASSERT_EQ(zip_close(archive), 0);
        QFile file(Path("altered.ods"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const qsizetype letter = bytes.indexOf("zzzz");
        ASSERT_GE(letter, 0);
        bytes[letter] = 'y';
        file.seek(0);
        file.write(bytes);
    }
    WriteOds(Path("good.ods"), OdsContent({{"S", OdsRows({{"a"}})}}));
    QByteArray truncated;
    {
        WriteOds(Path("whole.ods"), OdsContent({{"S", OdsRows(QList<QStringList>(50, {"a", "b"}))}}));
        QFile whole(Path("whole.ods"));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        truncated = whole.readAll();
        truncated.chop(truncated.size() / 3);
    }
    ASSERT_NO_FATAL_FAILURE(WriteBytes(Path("truncated.ods"), truncated));

    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {
        {"random.ods", "is no OpenDocument file or is damaged"},
        {"truncated.ods", "is no OpenDocument file or is damaged"},
        {"other.ods", "is no OpenDocument file: it has no content.xml."},
        {"broken.ods", "cannot be read: its content is not well-formed XML (line 2:"},
        {"deep.ods", "cannot be read: it nests its elements deeper than 256 levels."},
        {"altered.ods", "is damaged: its part content.xml cannot be read (CRC error)."},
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
    ASSERT_NO_FATAL_FAILURE(WriteBytes(dir.filePath("a.xls"), "not read"));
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

// What work writes to the program's standard output (descriptor 1, which the processes it starts
// inherit), caught in a file meanwhile. work must not report failures itself: they would be caught.
QByteArray StandardOutputOf(const std::function<void()>& work) {
    QTemporaryFile file;
    if (!file.open()) {
        ADD_FAILURE() << "no temporary file";
        return {};
    }
    std::fflush(stdout);
    const int saved = ::dup(1);
    ::dup2(file.handle(), 1);
    work();
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}

// The error log's lines since it had before lines, without their time stamps.
QStringList ErrorLogSince(qsizetype before) {
    QStringList added = ErrorLogLines().mid(before);
    for (QString& line : added)
        line = line.section(" >>> ", 1);
    return added;
}

TEST(OfficeOpen, WhatTheSuitePrintsIsLoggedOnlyWhenTheConversionFails) {
    // A stand-in for the suite: it prints to both outputs as the real one does, and converts (by
    // copying a ready file into the folder after --outdir) or not.
    QTemporaryDir dir;
    WriteOds(dir.filePath("ready.ods"), OdsContent({{"S", OdsRows({{"converted"}})}}));
    ASSERT_NO_FATAL_FAILURE(WriteBytes(dir.filePath("chart.xls"), "any"));
    const QString path = dir.filePath("chart.xls");
    struct Case {
        const char* name;
        const char* convert; // shell commands, with $out the output folder
        int result;
        QStringList logged;
    } cases[] = {
        {"converted", "cp \"$ready\" \"$out/chart.ods\"", 1, {}},
        {"failed",
         "exit 1",
         0,
         {"The office suite could not open " + path +
          ". (Error: no filter) The office suite printed: convert " + path +
          " using filter : Fake\\n"
          "Warning: fake start\\nError: no filter"}},
        {"nothing made",
         "true",
         0,
         {"The office suite could not open " + path +
          ". (Error: no filter) The office suite printed: convert " + path +
          " using filter : Fake\\n"
          "Warning: fake start\\nError: no filter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString suite = dir.filePath(QString("suite-%1").arg(c.name).replace(' ', '-'));
        ASSERT_NO_FATAL_FAILURE(WriteBytes(
            suite, "#!/bin/sh\nready='" + QFile::encodeName(dir.filePath("ready.ods")) +
                       "'\nwhile [ \"$1\" != --outdir ]; do shift; done\nout=\"$2\"\n"
                       "echo \"convert $3 using filter : Fake\"\necho 'Warning: fake start' >&2\n" +
                       (c.result == 1 ? QByteArray() : "echo 'Error: no filter' >&2\n") + c.convert + "\n"));
        QFile(suite).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        TOOffice office;
        office.Connect();
        office.OfficeProgram = suite;
        const qsizetype logged = ErrorLogLines().size();
        int result = -1;
        EXPECT_EQ(StandardOutputOf([&] { result = office.OpenDocument(0, path); }), "");
        EXPECT_EQ(result, c.result) << qPrintable(office.LastError());
        EXPECT_EQ(ErrorLogSince(logged), c.logged);
        if (c.result == 1) {
            EXPECT_EQ(office.GetCellText(0, 0), "converted");
        }
    }
}

// The package of one sheet at path with so many more empty parts, each with an extra field of 60,000
// bytes in its local or its directory header; its bytes.
QByteArray SheetWithExtraFields(const QString& path, int parts, zip_flags_t where) {
    WriteOds(path, OdsContent({{"S", OdsRows({{"a", "12.5"}})}}));
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), 0, nullptr);
    if (!archive)
        return {};
    const QByteArray field(60'000, 'f');
    for (int i = 0; i < parts; ++i) {
        const zip_int64_t index = zip_file_add(archive, ("padding/" + std::to_string(i)).c_str(),
                                               zip_source_buffer(archive, nullptr, 0, 0), 0);
        if (index < 0 || zip_file_extra_field_set(archive, zip_uint64_t(index), 0x6650, ZIP_EXTRA_FIELD_NEW,
                                                  reinterpret_cast<const zip_uint8_t*>(field.constData()),
                                                  zip_uint16_t(field.size()), where) != 0) {
            zip_discard(archive);
            return {};
        }
    }
    return zip_close(archive) == 0 ? ReadBytes(path) : QByteArray();
}

TEST_F(OfficeFiles, ExtraFieldsAreBoundedWhereTheArchiveLibraryKeepsThem) {
    const QString path = Path("extra.ods");
    const QString heavyDirectory = "is no OpenDocument file or is damaged (its central directory holds more "
                                   "than 4 MiB of extra fields).";
    const QString heavyLocal =
        "is no OpenDocument file or is damaged (it has a second end of central directory "
        "record, and its local headers hold more than 256 KiB of extra fields).";
    const QByteArray emptyZip = ShapedZip({}, {});
    struct Case {
        const char* name;
        int parts;
        zip_flags_t where;
        bool emptyZipAsComment;
        QString reason; // "" when read
    } cases[] = {
        // The library keeps every field of the directory.
        {"69 directory fields", 69, ZIP_FL_CENTRAL, false, ""},
        {"70 directory fields", 70, ZIP_FL_CENTRAL, false, heavyDirectory},
        // It reads local fields only for the parts read, unless a second end record makes it check all.
        {"5 local fields", 5, ZIP_FL_LOCAL, false, ""},
        {"4 local fields and an empty zip as the comment", 4, ZIP_FL_LOCAL, true, ""},
        {"5 local fields and an empty zip as the comment", 5, ZIP_FL_LOCAL, true, heavyLocal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = SheetWithExtraFields(path, c.parts, c.where);
        ASSERT_FALSE(bytes.isEmpty());
        ASSERT_NO_FATAL_FAILURE(
            WriteBytes(path, c.emptyZipAsComment ? WithZipComment(bytes, emptyZip) : bytes));
        ASSERT_TRUE(LibraryOpensStrictly(path));
        EXPECT_EQ(ReadOutcome(path),
                  c.reason.isEmpty() ? "a|12.5" : ("The file " + path + " " + c.reason).toStdString());
    }
}

// --- conversion by the suite ------------------------------------------------------------------

quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A picture of 16 x 16 pixels with a comment (a tEXt chunk) of this text.
QByteArray PngWithComment(const QByteArray& text) {
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgb(x * 16, y * 16, 128));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QByteArray png = buffer.data();
    const QByteArray chunk = "tEXtComment" + QByteArray(1, '\0') + text;
    QByteArray length(4, '\0'), crc(4, '\0');
    qToBigEndian(quint32(chunk.size() - 4), length.data());
    qToBigEndian(Crc32(chunk), crc.data());
    return png.insert(png.size() - 12, length + chunk + crc); // before the closing IEND chunk
}

// Bytes such as a picture may hold: an end record's signature with a count of 50,001, but disk
// numbers no archive has, then some 17 KB.
const QByteArray kSignatureInPicture = "Scan of the chart " + ForeignEndRecord() + QByteArray(17'000, 'y');

// A sheet's shapes: the picture in a frame.
QString PictureShape(const QByteArray& png) {
    return "<table:shapes><draw:frame xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
           "svg:width=\"2cm\" svg:height=\"2cm\" svg:x=\"5cm\" "
           "svg:y=\"1cm\"><draw:image><office:binary-data>" +
           QString::fromLatin1(png.toBase64()) +
           "</office:binary-data></draw:image></draw:frame></table:shapes>";
}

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
        const QString content = OdsContent({{"Load", load}, {"Pressure", OdsRows({{"", "p"}})}}, styles);
        WriteOds(folder->filePath("chart.ods"), content);
        // The chart with a picture whose bytes happen to hold an end record's signature, 20 KB or so
        // before the end of the package the suite saves, where its pictures go stored as they are.
        const QString sheet = "<table:table table:name=\"Load\"><table:table-column/>";
        WriteOds(folder->filePath("picture.ods"),
                 QString(content).replace(sheet, "<table:table table:name=\"Load\">" +
                                                     PictureShape(PngWithComment(kSignatureInPicture)) +
                                                     "<table:table-column/>"));
        // All at once, each with a profile of its own.
        QProcess toXls, toXlsx, toOds;
        const struct {
            QProcess* process;
            const char* format;
            QString from, to;
        } conversions[] = {{&toXls, "xls", "chart.ods", ""},
                           {&toXlsx, "xlsx", "chart.ods", ""},
                           {&toOds, "ods", "picture.ods", "suite"}};
        for (const auto& c : conversions) {
            const QString profile = folder->filePath(QString("profile-") + c.format);
            c.process->start(suite, {"-env:UserInstallation=" + QUrl::fromLocalFile(profile).toString(),
                                     "--headless", "--norestore", "--nologo", "--convert-to", c.format,
                                     "--outdir", folder->filePath(c.to), folder->filePath(c.from)});
        }
        for (const auto& c : conversions)
            c.process->waitForFinished(120000);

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

TEST_F(OfficeConversion, ASheetTheSuiteSavedWithAPictureIsRead) {
    const QString path = folder->filePath("suite/picture.ods");
    const QByteArray saved = ReadBytes(path);
    ASSERT_FALSE(saved.isEmpty()) << "the suite saved no " << qPrintable(path);
    // The picture as it went in, and its signature where the archive library looks for end records.
    const QByteArray png = PngWithComment(kSignatureInPicture);
    ASSERT_GE(saved.indexOf(png), 0);
    const qsizetype signature = saved.indexOf("PK\5\6", saved.indexOf(png));
    ASSERT_GE(signature, 0);
    EXPECT_GT(saved.size() - signature, 17'000);
    EXPECT_LT(saved.size() - signature, 65'558); // the farthest the library looks
    EXPECT_EQ(ZipField(saved, signature + 10, 2), 50'001u);

    // As the suite saved it, with an attached zip of 9,990 entries (the package's own parts are
    // some 16), and with an empty one.
    const QString attached = folder->filePath("attached.ods"), empty = folder->filePath("empty.ods");
    QFile::remove(attached);
    QFile::remove(empty);
    ASSERT_TRUE(QFile::copy(path, attached));
    ASSERT_TRUE(QFile::copy(path, empty));
    ASSERT_NO_THROW(AddStoredParts(attached, {{"Attachments/parts.zip", ShapedZip({}, {9'990})}}));
    ASSERT_NO_THROW(AddStoredParts(empty, {{"Attachments/empty.zip", ShapedZip({}, {})}}));
    TOOffice office;
    ASSERT_TRUE(office.Connect());
    for (const QString& file : {path, attached, empty}) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(LibraryOpensStrictly(file));
        ASSERT_EQ(office.OpenDocument(0, file), 1) << qPrintable(office.LastError());
        EXPECT_EQ(office.LastError(), "");
        ASSERT_EQ(office.Document->SheetCount(), 2);
        EXPECT_EQ(office.Document->SheetName(0), "Load");
        const char* expected[2][3] = {{"Radius", "12.5", ""}, {"3", "50%", "T1 boom"}};
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(office.GetCellText(column, row), QString(expected[row][column]))
                    << column << "," << row;
    }

    // The same package followed by a copy of its end record is no longer one package.
    const QString copied = folder->filePath("copied.ods");
    ASSERT_NO_FATAL_FAILURE(WriteBytes(copied, saved + saved.right(22)));
    EXPECT_EQ(ReadOutcome(copied), ("The file " + copied + " " + kSeveralEnds).toStdString());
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

TEST_F(OfficeConversion, NothingTheSuitePrintsReachesTheStandardOutput) {
    TOOffice office;
    ASSERT_TRUE(office.Connect());
    const qsizetype logged = ErrorLogLines().size();
    int result = -1;
    EXPECT_EQ(StandardOutputOf([&] { result = office.OpenDocument(0, folder->filePath("chart.xls")); }), "");
    ASSERT_EQ(result, 1) << qPrintable(office.LastError());
    EXPECT_EQ(office.Document->CellText(0, 0, 0), "Radius");
    EXPECT_EQ(ErrorLogSince(logged), QStringList());
}

TEST_F(OfficeConversion, ATimeLimitStopsTheSuite) {
    const QString path = folder->filePath("slow chart.xls");
    ASSERT_TRUE(QFile::copy(folder->filePath("chart.xls"), path));
    TOOffice office;
    office.Connect();
    office.ConversionTimeoutMs = 1;
    EXPECT_EQ(office.OpenDocument(0, path), 0);
    EXPECT_EQ(office.LastError(), "The office suite took longer than 0.001 s to convert " + path +
                                      "; the conversion was stopped.");
    EXPECT_EQ(office.Document, nullptr);
    // The launcher and the program it started are both gone.
    QElapsedTimer gone;
    gone.start();
    while (ProcessesWith(path) > 0 && gone.elapsed() < 30000)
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
    const qsizetype logged = ErrorLogLines().size();
    int result = -1;
    EXPECT_EQ(StandardOutputOf([&] { result = office.OpenDocument(0, path); }), "");
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(office.LastError().startsWith("The office suite could not open " + path + "."))
        << qPrintable(office.LastError());
    EXPECT_EQ(office.Document, nullptr);
    // The suite's complaint, whatever its words, is kept in the error log.
    const QStringList added = ErrorLogSince(logged);
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(added[0].startsWith("The office suite could not open " + path + ".")) << qPrintable(added[0]);
    EXPECT_TRUE(added[0].contains(" The office suite printed: ")) << qPrintable(added[0]);
}

} // namespace
