#include "exchange_fixture.h"

#include <QElapsedTimer>
#include <QStringDecoder>

#include <functional>

namespace {

// Broken and hostile files: never a crash, never half a crane, never a changed schema.
class CraneFileRobustness : public ExchangeTest {
protected:
    void SetUp() override
    {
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
        const sqlite_result rows = Db().query(
            "SELECT (SELECT count(*) FROM kran) + (SELECT count(*) FROM kranlast) + (SELECT count(*) FROM "
            "teleskopzustand) + (SELECT count(*) FROM kranlastdaten) + (SELECT count(*) FROM kranhaken) + "
            "(SELECT count(*) FROM hersteller) - 47 AS n;");
        return rows.empty() ? -1 : FieldText(rows.front(), "n").toInt();
    }
    QByteArray valid;
    QStringList empty;
    QStringList schema;
};

TEST_F(CraneFileRobustness, EveryTruncatedPrefixIsRefusedCleanly)
{
    const qsizetype end = valid.lastIndexOf("</CraneExportFile>") + qsizetype(strlen("</CraneExportFile>"));
    const QString path = FilePath("prefix.kran");
    for (qsizetype length = 0; length < end; ++length) {
        // A new file each time: truncating one in place makes some file systems write it out at once.
        QFile::remove(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(valid.constData(), length);
        file.close();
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

struct Mutation {
    const char* name;
    std::function<QByteArray(QByteArray)> change;
    bool stored;
};

void PrintTo(const Mutation& m, std::ostream* os) { *os << m.name; }

QByteArray Replace(QByteArray bytes, const QByteArray& from, const QByteArray& to)
{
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
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_EQ(stored, GetParam().stored) << S(Messages());
    EXPECT_EQ(Schema(), schema);
    if (stored) {
        EXPECT_EQ(Count("kran"), 1);
        EXPECT_EQ(Count("kranlastdaten"), 3);
    } else {
        EXPECT_EQ(S(Dump()), S(empty));
        EXPECT_EQ(prompt.shown.size(), 1) << S(Messages());
    }
}

QByteArray Nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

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
                     const QString text = QString::fromUtf8(b).replace("UTF-8", "UTF-16");
                     return QByteArray("\xFF\xFE") +
                            QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
                 },
                 true},
        Mutation{"EntityExpansion",
                 [](QByteArray b) {
                     QByteArray dtd = "<!DOCTYPE CraneExportFile [<!ENTITY a \"aaaaaaaaaa\">";
                     for (char c = 'b'; c <= 'j'; ++c)
                         dtd += QByteArray("<!ENTITY ") + c + " \"" + QByteArray("&") + char(c - 1) + ";" +
                                QByteArray("&") + char(c - 1) + ";" + QByteArray("&") + char(c - 1) + ";" +
                                QByteArray("&") + char(c - 1) + ";" + "\">";
                     dtd += "]>\n";
                     return Replace(Replace(b, "\n<!--", "\n" + dtd + "<!--"), "Source=\"Tabelle", "Source=\"&j;");
                 },
                 false},
        Mutation{"LongText", Replacing("Other=\"x\"", "Other=\"" + QByteArray(1 << 20, 'x') + "\""), true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
