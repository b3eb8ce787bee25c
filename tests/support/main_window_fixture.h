#pragma once

#include "app/folders.h"
#include "app/prompt.h"
#include "app/unit_main.h"
#include "db/sqlite_db.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// The lines of the error log, oldest first.
inline QStringList ErrorLogLines()
{
    QFile file(GetUserDataFolder() + "error.log");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// A fresh main window (and so a fresh working database and text table) for each test, with every
// message box and dialog answered by a script.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts without settings; a language or unit switch of one test writes them.
        QFile::remove(SettingsFile());
        promptScope = std::make_unique<ScopedPrompt>(prompt);
        main = std::make_unique<TQelMain>();
    }
    void TearDown() override
    {
        main.reset();
        promptScope.reset();
        QFile::remove(SettingsFile());
    }

    static QString SettingsFile() { return GetUserDataFolder() + "Pelvano.ini"; }
    // The settings file's lines as written; read as text, since QSettings keeps a file it has read
    // and may give back a value that changed within the same second.
    static QStringList SettingsLines()
    {
        QFile file(SettingsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // The number of rows of a table of the working database; -1 when it cannot be counted.
    int Count(const QString& table)
    {
        const sqlite_result rows = main->Database->query("SELECT count(*) AS n FROM " + table + ";");
        return rows.empty() ? -1 : FieldText(rows.front(), "n").toInt();
    }

    ScriptedPrompt prompt;
    std::unique_ptr<ScopedPrompt> promptScope;
    std::unique_ptr<TQelMain> main;
};
