/*
 * Tests cLanguage's text tables: the German and English resource tables loaded by id through
 * LoadedLanguage, and the raw loader LoadFromBytes. Keys are matched without regard to case, and
 * the first line of a repeated key wins. A value keeps its trailing blanks and everything after
 * the first '='. A missing or empty key gives an empty text. An id other than the two tables falls
 * back to English but is still reported.
 */
#include "app/clanguage.h"
#include "support/loaded_language.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Reads a table resource as UTF-8 and returns, in file order, the part of each non-empty line
// before its first '='. A line with no '=' gives itself whole, because indexOf returns -1 and
// left(-1) returns the whole string.
QStringList TableKeys(const QString& resource)
{
    QFile file(resource);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << resource.toStdString();
    QStringList keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (!line.isEmpty())
            keys << line.left(line.indexOf('='));
    }
    return keys;
}

} // namespace

TEST(TextTable, BothTablesHoldTheSameKeysInTheSameOrder)
{
    const QStringList german = TableKeys(":/lang/de.txt");
    const QStringList english = TableKeys(":/lang/en.txt");
    // Requiring more than 180 keys stops two tables that failed to load from passing as two equal
    // empty lists.
    ASSERT_GT(english.size(), 180);
    EXPECT_EQ(german, english);
    const cLanguage de = LoadedLanguage(1000);
    const cLanguage en = LoadedLanguage(1001);
    for (const QString& key : english) {
        EXPECT_FALSE(en.GetText(key).isEmpty()) << key.toStdString();
        EXPECT_FALSE(de.GetText(key).isEmpty()) << key.toStdString();
    }
}

TEST(TextTable, RepeatedKeysGiveTheirFirstLine)
{
    const cLanguage de = LoadedLanguage(1000);
    const cLanguage en = LoadedLanguage(1001);
    EXPECT_EQ(de.GetText("manufacturer"), "Kranhersteller");
    EXPECT_EQ(en.GetText("manufacturer"), "Manufacturer");
    EXPECT_EQ(de.GetText("hookblock"), "Herstellerhaken");
    EXPECT_EQ(en.GetText("jiblength"), "Short jib length");
    EXPECT_EQ(de.GetText("luffingjib"), "Wippbarer Hilfsausleger");
    EXPECT_TRUE(en.GetText("msg.NeedNewerVersion").startsWith("Error: This import file needs a newer version of Pelvano"));
    for (const cLanguage* table : {&de, &en}) {
        for (const char* key : {"manufacturer", "hookblock", "jiblength", "luffingjib", "msg.NeedNewerVersion"}) {
            // Counts the raw lines whose key matches without regard to case. Each of these keys
            // appears exactly twice, so the GetText checks above show that the first line is the
            // one returned.
            const auto lines = std::count_if(table->Texts.begin(), table->Texts.end(), [key](const QString& line) {
                return line.startsWith(QString(key) + "=", Qt::CaseInsensitive);
            });
            EXPECT_EQ(lines, 2) << key;
        }
    }
}

TEST(TextTable, KeysCompareWithoutCaseAndKeepTrailingBlanks)
{
    const cLanguage en = LoadedLanguage(1001);
    // The trailing blank belongs to the value, and the key matches in any case.
    EXPECT_EQ(en.GetText("hookblock"), "Hook block ");
    EXPECT_EQ(en.GetText("HOOKBLOCK"), "Hook block ");
    EXPECT_EQ(en.GetText("MSG.FILENOTFOUND"), "File '%%' could not be found");
    EXPECT_EQ(en.GetText("Manufacturer.spHelp.Hint"), "Display manufacturer help function  ");
    EXPECT_EQ(LoadedLanguage(1000).GetText("Manufacturer.sbEdit.Hint"), "Hersteller bearbeiten ");
    EXPECT_EQ(en.GetText("_angle"), QString::fromUtf8("°"));
    // An empty or unknown key gives an empty text, not the key itself.
    EXPECT_EQ(en.GetText(""), "");
    EXPECT_EQ(en.GetText("no.such.key"), "");
}

TEST(TextTable, GermanTextsAreDecodedAsUtf8)
{
    const cLanguage de = LoadedLanguage(1000);
    EXPECT_EQ(de.GetText("btnOpen.Caption"), QString::fromUtf8("Öffnen"));
    EXPECT_EQ(de.GetText("Crane.stWheelDiameter.Caption"), QString::fromUtf8("Rad Ø"));
    EXPECT_EQ(de.GetText("unit_metric"), "metrisch");
}

TEST(TextTable, AnyOtherIdGivesEnglishAndIsKept)
{
    const cLanguage language = LoadedLanguage(5);
    // Id 5 is neither table, so the texts are English, yet GetLanguage still reports 5.
    EXPECT_EQ(language.GetLanguage(), 5);
    EXPECT_EQ(language.GetText("btnNew.Caption"), "New");
}

TEST(TextTable, LoaderReadsUtf16WithByteOrderMark)
{
    // Builds the table as UTF-16 in both byte orders, each code unit split into its low and high
    // byte behind the matching byte order mark. Lines end in CRLF, 'A' repeats 'a' in another
    // case, and the value of 'b' holds a second '='.
    const QString text = QString::fromUtf8("a=Öl \r\nA=second\r\nb=x=y\r\n");
    for (const bool little : {true, false}) {
        QByteArray bytes = little ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
        for (const QChar c : text) {
            const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
            bytes.append(little ? lo : hi).append(little ? hi : lo);
        }
        cLanguage language;
        language.LoadFromBytes(bytes);
        // Looking up 'A' finds the first line, 'a', with its trailing blank kept and the CR
        // dropped.
        EXPECT_EQ(language.GetText("A"), QString::fromUtf8("Öl ")) << little;
        EXPECT_EQ(language.GetText("b"), "x=y") << little;
    }
}
