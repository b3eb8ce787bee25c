#pragma once

#include "app/qeltools.h"
#include "crane/ckran.h"
#include "db/sqlite_db.h"

#include <QString>
#include <QVariantList>

#include <gtest/gtest.h>

// Rows of table kran for tests: inserted with bound values, read back as SQLite quotes them.

// uuid, version, idhersteller, seriennr, quelltyp, quelle, krantyp, bezeichnung, tragfaehigkeit,
// auslegerlaenge, farben, abmessungen, sonstiges; returns the new id.
inline int InsertKranRow(sqlite_db& db, const QVariantList& values)
{
    EXPECT_TRUE(db.exec("INSERT INTO kran (uuid,version,idhersteller,seriennr,quelltyp,quelle,krantyp,bezeichnung,"
                        "tragfaehigkeit,auslegerlaenge,farben,abmessungen,sonstiges) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?);",
                        values));
    return int(db.lastInsertRowId());
}

// The row a new crane starts with.
inline int InsertNewKranRow(sqlite_db& db)
{
    return InsertKranRow(db, {"{UUID-1}", 1, -1, "", -1, "", 0, "", 0, 0, "16777215;16888215", "AB:;", ""});
}

// The row as SQLite quotes each column, so that types and NULL count too.
inline sqlite_fields QuotedKranRow(sqlite_db& db, int id)
{
    const sqlite_result rows = db.query(
        "SELECT quote(id),quote(uuid),quote(version),quote(idhersteller),quote(seriennr),quote(quelltyp),"
        "quote(quelle),quote(krantyp),quote(bezeichnung),quote(tragfaehigkeit),quote(auslegerlaenge),"
        "quote(farben),quote(abmessungen),quote(sonstiges) FROM kran WHERE id=?;",
        {id});
    return rows.empty() ? sqlite_fields() : rows.front();
}

// A .kran file at path of a Tadano crane with these measurements and title, written by the export
// from a row of db.
inline void WriteCraneFile(sqlite_db& db, const QString& path, const QString& measurements,
                           const QString& title = "AC")
{
    const int id = InsertKranRow(
        db, {"{ABC}", 1, ManufacturerIdByName("Tadano"), "", 1, "", 0, title, 12.5, 40, "255;65280", measurements, ""});
    ASSERT_TRUE(cKran::ExportCraneChecked(id, path));
}
