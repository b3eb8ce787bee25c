/*
 * Writes load chart rows straight into the working database for the tests. InsertChart adds a
 * kranlast row and gives its id, which InsertTelescope and InsertData take as the chart to hang
 * telescope states and load cells on, by column and row. Each insert only expects success, so a
 * failed insert marks the test failed but lets it run on.
 */
#pragma once

// Load chart rows written straight into the working database, for the chart editor and planner tests.
#include "db/sqlite_db.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <map>

// One chart row: the configuration columns by name; the rest take the given defaults.
inline int InsertChart(sqlite_db& db, const std::map<QString, QVariant>& values)
{
    // The defaults form one full configuration, so a test names only the columns it varies.
    std::map<QString, QVariant> row = {{"idkran", 1},
                                       {"auslegertyp", 0},
                                       {"auslegerzusatz", 0},
                                       {"betriebsart", "5"},
                                       {"ballast", 12.5},
                                       {"zentralballast", 0},
                                       {"schwebeballast", 0},
                                       {"arbeitsbereich", 0},
                                       {"abstuetzbasis", 6.0},
                                       {"kipplast", "DIN/ISO"},
                                       {"hauptauslegerlaenge", 0},
                                       {"abgewinkelt", 0},
                                       {"abgewinkeltbis", 0},
                                       {"verlaengerung", 0},
                                       {"auslegerhoehe", 0},
                                       {"minhaken", 0},
                                       {"montagespitzenwinkel", ""},
                                       {"winkelabstand", ""},
                                       {"sonstiges", "otlu=kN;"}};
    // A given key replaces its default; a key not among the defaults adds a column to the insert.
    for (const auto& [key, value] : values)
        row[key] = value;
    QStringList names;
    QStringList marks;
    QVariantList params;
    // std::map walks its keys in order, so names, marks and params stay aligned; three entries
    // give "(a,b,c) VALUES(?,?,?)".
    for (const auto& [key, value] : row) {
        names << key;
        marks << "?";
        params << value;
    }
    EXPECT_TRUE(db.exec("INSERT INTO kranlast (" + names.join(',') + ") VALUES(" + marks.join(',') + ");", params));
    // The new row's id, used as the chart argument of the helpers below.
    return int(db.lastInsertRowId());
}

inline void InsertTelescope(sqlite_db& db, int chart, int column, double length, const QString& states)
{
    // Table and telescope numbers come from the column: column 2 stores "T2" and "C2".
    EXPECT_TRUE(db.exec("INSERT INTO teleskopzustand (idkranlast,cellx,auslegerlaenge,tabellennr,teleskopnr,zustand,"
                        "sonstiges) VALUES(?,?,?,?,?,?,'');",
                        {chart, column, length, "T" + QString::number(column), "C" + QString::number(column), states}));
}

// The boom length defaults to 0, where InsertCell must be given it.
inline void InsertData(sqlite_db& db, int chart, int column, int row, double load, double pressure, double radius,
                       double boomLength = 0)
{
    EXPECT_TRUE(db.exec("INSERT INTO kranlastdaten (idkranlast,cellx,celly,traglast,stuetzkraft,auslegerlaenge,"
                        "ausladung,sonstiges) VALUES(?,?,?,?,?,?,?,' ');",
                        {chart, column, row, load, pressure, boomLength, radius}));
}

