#include "db/sqlite_db.h"

#include <gtest/gtest.h>

TEST(SqliteDb, BoundTextIsStoredAsTyped)
{
    sqlite_db db;
    db.open(":memory:");
    ASSERT_TRUE(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);"));
    const QString hostile = "x'); DROP TABLE t;--";
    for (const QString& name : {QString("O'Neil"), hostile, QString::fromUtf8("Böcker")})
        ASSERT_TRUE(db.exec("INSERT INTO t VALUES (NULL, ?);", {name}));
    const sqlite_result rows = db.query("SELECT name FROM t ORDER BY id;", {});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(FieldText(rows[0], "name"), "O'Neil");
    EXPECT_EQ(FieldText(rows[1], "name"), hostile);
    EXPECT_EQ(FieldText(rows[2], "name"), QString::fromUtf8("Böcker"));
}

TEST(SqliteDb, NullColumnKeepsTheRow)
{
    sqlite_db db;
    db.open(":memory:");
    const sqlite_result rows = db.query("SELECT NULL AS a, 1 AS b;");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(FieldText(rows[0], "a"), "");
    EXPECT_EQ(FieldText(rows[0], "b"), "1");
}

TEST(SqliteDb, TransactionRollsBackUnlessCommitted)
{
    sqlite_db db;
    db.open(":memory:");
    db.exec("CREATE TABLE t (v INTEGER);");
    {
        sqlite_transaction tx(db);
        db.exec("INSERT INTO t VALUES (?);", {1});
    }
    EXPECT_TRUE(db.query("SELECT v FROM t;").empty());
    {
        sqlite_transaction tx(db);
        db.exec("INSERT INTO t VALUES (?);", {2});
        EXPECT_TRUE(tx.commit());
    }
    EXPECT_EQ(db.query("SELECT v FROM t;").size(), 1u);
}
