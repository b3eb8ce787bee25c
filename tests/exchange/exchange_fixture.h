#pragma once

#include "app/unit_main.h"
#include "crane/ckran.h"
#include "db/sqlite_db.h"
#include "support/main_window_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

// Texts compared as std::string, so that a failure prints them readably.
inline std::string S(const QString& text) { return text.toStdString(); }
inline std::string S(const QStringList& lines) { return lines.join('\n').toStdString(); }
inline std::string S(const QByteArray& bytes) { return bytes.toStdString(); }

// A fresh working database and a folder for files; the database can be dumped whole, every column as
// SQL quotes it, so that two databases compare value for value and type for type.
class ExchangeTest : public MainWindowTest {
protected:
    sqlite_db& Db() { return *main->Database; }
    // The first column of the query's first row; "<none>" without a row.
    QString Value(const QString& sql)
    {
        const sqlite_result rows = Db().query(sql);
        return rows.empty() ? QString("<none>") : QString::fromStdString(rows.front().begin()->second);
    }

    QString FilePath(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = FilePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every row of the tables the exchange file touches, in id order, one line per row.
    QStringList Dump()
    {
        static const char* const tables[][2] = {{"programm", "id"},         {"hersteller", "id"},
                                                {"kran", "id"},             {"kranlast", "id"},
                                                {"teleskopzustand", "idteleskopzustand"},
                                                {"kranlastdaten", "idkranlastdaten"}, {"kranhaken", "id"},
                                                {"fuhrpark", "id"}};
        QStringList lines;
        for (const auto& table : tables) {
            QStringList columns;
            for (const sqlite_fields& row : Db().query(QString("PRAGMA table_info(%1);").arg(table[0])))
                columns << "quote(" + FieldText(row, "name") + ") AS " + FieldText(row, "name");
            const QString sql = QString("SELECT %1 FROM %2 ORDER BY %3;").arg(columns.join(','), table[0], table[1]);
            for (const sqlite_fields& row : Db().query(sql)) {
                QStringList values;
                for (const auto& [name, value] : row)
                    values << QString::fromStdString(name) + "=" + QString::fromUtf8(value.c_str());
                lines << QString(table[0]) + ": " + values.join(' ');
            }
        }
        return lines;
    }

    // The whole schema as SQLite keeps it: an import must never change it.
    QStringList Schema()
    {
        QStringList lines;
        for (const sqlite_fields& row : Db().query("SELECT sql FROM sqlite_master ORDER BY name;"))
            lines << FieldText(row, "sql");
        return lines;
    }

    // A new working database of that unit.
    void UseUnit(int unit)
    {
        Db().close();
        Db().open(":memory:");
        main->CreateSchema(unit);
    }


    // A crane with every kind of row: texts that XML must escape, an umlaut, a tab and a newline, an
    // empty boom height, a chart without rows; child rows inserted out of id order.
    void InsertSampleCrane()
    {
        sqlite_db& db = Db();
        db.exec("INSERT INTO hersteller VALUES (48, ?, '');", {QString("O'Neil & Söhne")});
        db.exec("INSERT INTO kran VALUES (1, ?, 3, 48, ?, 1, ?, 2, ?, 12.5, 40, '16777215;16888215', ?, ?);",
                {QString("{0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9}"), QString("SN 'A' & <B>"),
                 QString("Tabelle \"x\""), QString::fromUtf8("Grün's Kran\tmit Tab\nund Zeile"),
                 QString("AB:;MN:1,2.5;"), QString("&<>\"")});
        db.exec("INSERT INTO kranlast VALUES (2, 1, 3, 0, 'T', 0, 0, 0, 1, '', 'DIN', 10, 0, 0, 0, 10, 0, 0, 0, "
                "'', '', '', '');");
        db.exec("INSERT INTO kranlast VALUES (1, 1, 1, 2, 'Hauptausleger', 12.5, 3, 0.5, 2, 7.25, 'DIN 15019', "
                "30.5, 15, 20, 2, '', 3.5, 8, 20, '10', '', ?, 'otlu:1');",
                {QString::fromUtf8("Zusatz ö")});
        db.exec("INSERT INTO teleskopzustand VALUES (2, 1, 1, 30.5, 'T2', '2', '0-46-92-92', '');");
        db.exec("INSERT INTO teleskopzustand VALUES (1, 1, 0, 12.1, 'T1', '1', '0-0-0-0', 'x');");
        db.exec("INSERT INTO kranlastdaten VALUES (3, 1, 1, 0, 8.2, 140, 30.5, 3, '');");
        db.exec("INSERT INTO kranlastdaten VALUES (1, 1, 0, 0, 60, 250.5, 12.1, 3, '');");
        db.exec("INSERT INTO kranlastdaten VALUES (2, 1, 0, 1, 45.25, 230, 12.1, 4, '');");
        db.exec("INSERT INTO kranhaken VALUES (2, 1, 5, 1, 8.5, 0.2, 0.9, '');");
        db.exec("INSERT INTO kranhaken VALUES (1, 1, 60, 6, 63, 0.65, 1.2, 'Haken ''A''');");
    }

    // A FileVersion 2 document around the given children of the document element.
    static QByteArray V2(const QByteArray& children)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CraneExportFile>\n" + children + "\n</CraneExportFile>\n";
    }
    // The smallest crane that stores.
    static QByteArray MinimalCrane(const QByteArray& attributes = "", const QByteArray& children = "")
    {
        return "<Crane Manufacturer=\"Tadano\" LoadCapacity=\"50\" MaxMainBoom=\"40\" " + attributes +
               (children.isEmpty() ? QByteArray("/>") : ">" + children + "</Crane>");
    }

    QStringList Messages() const
    {
        QStringList texts;
        for (const ScriptedPrompt::Shown& shown : prompt.shown)
            texts << shown.text;
        return texts;
    }

    QTemporaryDir folder;
};
