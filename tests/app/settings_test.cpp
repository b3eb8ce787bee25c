/*
 * Tests reading and writing integer keys of a "[Main]" section in an ini-style settings file.
 * ReadSettings rows give a file's exact bytes and the two values expected, and also check that
 * reading changes no byte. WriteSettings rows give a file before and after one write, and each
 * written value is read back. Every test gets a fresh temporary folder, and the file in it does
 * not exist until Write creates it.
 */
#include "app/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsFile : public ::testing::Test {
protected:
    // An ASSERT here ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    void Write(const QByteArray& bytes)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray Contents()
    {
        QFile file(name);
        // "<missing>" makes a comparison fail for a file that cannot be opened instead of matching
        // an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir folder;
    // Declared after folder, so folder is constructed first and its path exists when this is
    // initialised.
    const QString name = folder.filePath("Pelvano.ini");
};

struct ReadCase {
    const char* name;
    QByteArray file;
    int language; // -1: the default
    int unit;     // -1: the default
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadSettings : public SettingsFile, public ::testing::WithParamInterface<ReadCase> {};

// Writes each UTF-16 code unit low byte first behind the little-endian byte order mark.
QByteArray Utf16LE(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

} // namespace

TEST_P(ReadSettings, GivesBothValues)
{
    const ReadCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Write(c.file));
    EXPECT_EQ(ReadMainSetting(name, "Language", -1), c.language);
    EXPECT_EQ(ReadMainSetting(name, "Unit", -1), c.unit);
    // Reading leaves the file as it was.
    EXPECT_EQ(Contents(), c.file);
}

// Per the rows, section and key names match in any letter case with blanks around them, and quotes
// around a value are dropped. A malformed line or value costs only itself, a ";" line is a
// comment, and only the first matching key and first Main section count.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadSettings,
    ::testing::Values(
        ReadCase{"Plain", "[Main]\nLanguage=1000\nUnit=1\n", 1000, 1},
        ReadCase{"AnyLetterCase", "[main]\nLANGUAGE=1001\nuNiT=1\n", 1001, 1},
        ReadCase{"BlanksAroundNamesAndValues", "  [ Main ]  \n\t Language =  1000 \t\n Unit\t=\t1\n", 1000, 1},
        ReadCase{"MalformedLinesCostOnlyThemselves",
                 "[Main]\nthis line is broken\nLanguage=1000\n[oops\n=7\n\xFF\xFE garbage\nUnit=1", 1000, 1},
        ReadCase{"BadValueCostsOnlyItsKey", "[Main]\nLanguage=German\nUnit=1\n", -1, 1},
        ReadCase{"EmptyValue", "[Main]\nLanguage=\nUnit=1\n", -1, 1},
        ReadCase{"QuotedValue", "[Main]\nLanguage=\"1000\"\nUnit='1'\n", 1000, 1},
        ReadCase{"WindowsLineBreaksAndByteOrderMark", "\xEF\xBB\xBF[Main]\r\nLanguage=1000\r\nUnit=1\r\n", 1000, 1},
        ReadCase{"Utf16WithByteOrderMark", Utf16LE("[Main]\r\nLanguage=1000\r\nUnit=1\r\n"), 1000, 1},
        ReadCase{"FirstKeyCounts", "[Main]\nLanguage=1000\nlanguage=1001\n", 1000, -1},
        ReadCase{"OtherSectionsDoNotCount", "Language=1000\n[Other]\nUnit=1\n[Main]\nlanguage=5\n", 5, -1},
        ReadCase{"OnlyTheFirstMainSectionCounts", "[Main]\nLanguage=1000\n[MAIN]\nUnit=1\n", 1000, -1},
        ReadCase{"CommentIsNoKey", "[Main]\n;Language=1000\nUnit=1\n", -1, 1},
        ReadCase{"NoMainSection", "[Mains]\nLanguage=1000\n", -1, -1},
        ReadCase{"EmptyFile", "", -1, -1}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// A missing file gives the default, but a folder at that path makes reading throw, and writing
// return false without replacing the folder.
TEST_F(SettingsFile, MissingFileGivesTheDefaultsAndAFolderInItsPlaceThrows)
{
    EXPECT_EQ(ReadMainSetting(name, "Language", 1001), 1001);
    ASSERT_TRUE(QDir().mkpath(name));
    EXPECT_THROW(ReadMainSetting(name, "Language", 1001), std::runtime_error);
    EXPECT_FALSE(WriteMainSetting(name, "Language", 1000));
    EXPECT_TRUE(QFileInfo(name).isDir());
}

struct WriteCase {
    const char* name;
    QByteArray before;
    const char* key;
    int value;
    QByteArray after;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteSettings : public SettingsFile, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteSettings, ChangesOnlyItsKey)
{
    const WriteCase& c = GetParam();
    // A null "before" means no file exists yet; a non-null empty one would write an empty file.
    if (!c.before.isNull()) {
        ASSERT_NO_FATAL_FAILURE(Write(c.before));
    }
    ASSERT_TRUE(WriteMainSetting(name, c.key, c.value));
    EXPECT_EQ(Contents(), c.after);
    EXPECT_EQ(ReadMainSetting(name, c.key, -1), c.value);
}

// Writing keeps every other byte. A key's own spelling and the blanks before "=" stay, while those
// after it go: "  LANGUAGE = 1001" becomes "  LANGUAGE =1000". A missing key goes after its
// section's last line, before blank lines. A missing section goes at the end using the file's own
// line break, and UTF-16 stays UTF-16.
INSTANTIATE_TEST_SUITE_P(
    Files, WriteSettings,
    ::testing::Values(
        WriteCase{"NewFile", QByteArray(), "Language", 1000, "[Main]\nLanguage=1000\n"},
        WriteCase{"ReplacesTheValueKeepingTheKeysSpelling",
                  "; my notes\n[main]\n  LANGUAGE = 1001\nUnit=1\n[Other]\nx=y\n", "Language", 1000,
                  "; my notes\n[main]\n  LANGUAGE =1000\nUnit=1\n[Other]\nx=y\n"},
        WriteCase{"AddsTheKeyAtTheEndOfItsSection", "[Main]\nLanguage=1000\n\n[Other]\nx=y\n", "Unit", 1,
                  "[Main]\nLanguage=1000\nUnit=1\n\n[Other]\nx=y\n"},
        WriteCase{"AddsTheSectionAfterTheOthers", "[Other]\r\nx=y", "Unit", 0, "[Other]\r\nx=y\r\n[Main]\r\nUnit=0\r\n"},
        WriteCase{"KeepsMalformedAndForeignBytes", "[Main]\nbroken\n\xE4\xF6 =\xFC\nUnit=0\n", "Unit", 1,
                  "[Main]\nbroken\n\xE4\xF6 =\xFC\nUnit=1\n"},
        WriteCase{"KeepsUtf16", Utf16LE("[Main]\r\nUnit=0\r\n"), "Unit", 1, Utf16LE("[Main]\r\nUnit=1\r\n")}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return info.param.name; });
