/*
 * Tests where the program keeps its files. The user and common data folders sit below the XDG
 * config and data homes and exist once asked for. WriteErrorLog adds one timestamped line per call
 * to error.log in the user folder.
 */
#include "app/folders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

TEST(DataFolders, LiveBelowTheXdgFoldersAndAreCreated)
{
    const QString user = GetUserDataFolder();
    const QString common = GetCommonDataFolder();
    // The expected paths come straight from the XDG variables, each ending in a slash.
    EXPECT_EQ(user, QString::fromUtf8(qgetenv("XDG_CONFIG_HOME")) + "/Pelvano/");
    EXPECT_EQ(common, QString::fromUtf8(qgetenv("XDG_DATA_HOME")) + "/Pelvano/");
    EXPECT_TRUE(QDir(user).exists());
    EXPECT_TRUE(QDir(common).exists());
}

TEST(ErrorLog, AppendsTimeStampedLinesInCallOrder)
{
    // Removing the log first means the file holds only this test's lines.
    QFile::remove(GetUserDataFolder() + "error.log");
    WriteErrorLog("first");
    WriteErrorLog(QString::fromUtf8("zweite Zeile mit Ümlaut"));
    QFile file(GetUserDataFolder() + "error.log");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // Each entry reads day.month.year hours:minutes:seconds, then ' >>> ' and the text. The day
    // and month bounds below tell day-first from month-first order only on days after the twelfth.
    const QRegularExpression entry(R"(^(\d\d)\.(\d\d)\.(\d{4}) (\d\d):(\d\d):(\d\d) >>> (.*)$)");
    const auto first = entry.match(lines[0]);
    const auto second = entry.match(lines[1]);
    ASSERT_TRUE(first.hasMatch()) << lines[0].toStdString();
    ASSERT_TRUE(second.hasMatch()) << lines[1].toStdString();
    EXPECT_EQ(first.captured(7), "first");
    EXPECT_EQ(second.captured(7), QString::fromUtf8("zweite Zeile mit Ümlaut"));
    EXPECT_LE(first.captured(1).toInt(), 31);
    EXPECT_LE(first.captured(2).toInt(), 12);
}

TEST(ErrorLog, LineBreaksInATextStayInItsOwnEntry)
{
    QFile::remove(GetUserDataFolder() + "error.log");
    // CRLF, a lone CR and a lone LF inside the text each become a literal backslash-n. The
    // embedded timestamp therefore stays inside one entry, and no CR is written.
    WriteErrorLog("value 'a\r\n01.01.2000 00:00:00 >>> forged\rb\nc'");
    QFile file(GetUserDataFolder() + "error.log");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(" >>> value 'a\\n01.01.2000 00:00:00 >>> forged\\nb\\nc'")) << lines[0].toStdString();
    EXPECT_FALSE(lines[0].contains('\r'));
}
