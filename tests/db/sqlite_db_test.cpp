/*
 * Checks the SQLite wrapper on in-memory databases: bound values are stored exactly as given, NULL
 * columns keep their row, transactions and savepoints undo their work when they leave scope
 * uncommitted, and a text run with bound values must hold exactly one statement. Each test opens
 * its own ":memory:" database, so nothing passes between tests. A sqlite_statement is prepared
 * once, then bound or executed, then stepped with next while its columns are read by index.
 */
#include "db/sqlite_db.h"

#include <gtest/gtest.h>

TEST(SqliteDb, BoundTextIsStoredAsTyped)
{
    sqlite_db db;
    db.open(":memory:");
    ASSERT_TRUE(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);"));
    // The value closes a quote and appends a second statement; bound through a placeholder, it
    // must come back unchanged, with the table still there to be queried.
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
    // A NULL in the first column reads as empty text rather than ending the result, so the single
    // row with b is still returned.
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
        // The transaction object leaves scope without a commit, so the insert is undone and the
        // table reads empty afterwards.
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

TEST(SqliteDb, PreparedStatementRunsAgainWithNewValues)
{
    sqlite_db db;
    db.open(":memory:");
    db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, size FLOAT);");
    sqlite_statement insert(db, "INSERT INTO t VALUES (NULL, ?, ?);");
    ASSERT_TRUE(insert.prepared());
    // One prepared statement is executed twice with new values; the FLOAT column stores
    // qlonglong(3) as a real, which is why it reads back below as "3.0" while 2.5 reads as "2.5".
    EXPECT_TRUE(insert.exec({QString("O'Neil"), 2.5}));
    EXPECT_TRUE(insert.exec({QString::fromUtf8("Böcker"), qlonglong(3)}));
    EXPECT_EQ(db.lastInsertRowId(), 2);

    sqlite_statement select(db, "SELECT name, size FROM t WHERE id>=? ORDER BY id;");
    ASSERT_TRUE(select.bind({1}));
    const int name = select.columnIndex("name");
    const int size = select.columnIndex("size");
    EXPECT_EQ(select.columnIndex("nothing"), -1);
    QStringList seen;
    while (select.next())
        seen << select.text(name) + "=" + select.text(size);
    // next returned false because the rows ran out, not because of an error, so failed stays
    // false.
    EXPECT_FALSE(select.failed());
    EXPECT_EQ(seen, QStringList({"O'Neil=2.5", QString::fromUtf8("Böcker=3.0")}));
    // Binding again starts the statement over; with id>=2 only the second row comes back.
    ASSERT_TRUE(select.bind({2}));
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.text(name), QString::fromUtf8("Böcker"));
}

TEST(SqliteDb, FailedStatementSaysSo)
{
    sqlite_db db;
    db.open(":memory:");
    db.exec("CREATE TABLE t (v INTEGER NOT NULL);");
    sqlite_statement wrong(db, "SELECT v FROM nowhere;");
    EXPECT_FALSE(wrong.prepared());
    EXPECT_EQ(wrong.errorText(), "no such table: nowhere");
    EXPECT_FALSE(wrong.exec({}));
    sqlite_statement insert(db, "INSERT INTO t VALUES (?);");
    // An empty QVariant binds NULL, which the NOT NULL column refuses; the good exec after it
    // succeeds and clears failed, so one failure does not stick to the statement.
    EXPECT_FALSE(insert.exec({QVariant()}));
    EXPECT_TRUE(insert.failed());
    EXPECT_TRUE(insert.exec({1}));
    EXPECT_FALSE(insert.failed());
}

TEST(SqliteDb, BoundStatementTakesExactlyOneStatement)
{
    sqlite_db db;
    db.open(":memory:");
    ASSERT_TRUE(db.exec("CREATE TABLE t (v INTEGER);"));
    struct Case {
        const char* sql;
        bool runs;
    };
    // Trailing semicolons, blanks and a comment after the single statement are accepted; a second
    // statement or trailing text refuses the whole text, and a text with no statement at all is
    // refused too.
    const Case cases[] = {
        {"INSERT INTO t VALUES (?);", true},
        {"INSERT INTO t VALUES (?);  ; -- done\n", true},
        {"INSERT INTO t VALUES (?); DELETE FROM t;", false},
        {"INSERT INTO t VALUES (?); nonsense", false},
        {"", false},
        {"-- nothing but a comment", false},
    };
    const auto rows = [&db] { return FieldText(db.query("SELECT count(*) n FROM t;", {})[0], "n").toInt(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const int before = rows();
        EXPECT_EQ(db.exec(c.sql, {7}), c.runs);
        // A refused text runs no part of itself: the first statement neither.
        EXPECT_EQ(rows(), before + (c.runs ? 1 : 0));
    }
}

TEST(SqliteDb, SavepointNestsInsideATransactionAndStandsAloneOutside)
{
    sqlite_db db;
    db.open(":memory:");
    db.exec("CREATE TABLE t (v INTEGER);");
    const auto count = [&] { return db.query("SELECT v FROM t;").size(); };
    {
        sqlite_transaction tx(db);
        db.exec("INSERT INTO t VALUES (?);", {1});
        {
            // Leaving scope uncommitted undoes only the work done since the savepoint, so the
            // insert of 1 stays and the count is 1.
            sqlite_savepoint inner(db);
            ASSERT_TRUE(inner.active());
            db.exec("INSERT INTO t VALUES (?);", {2});
        }
        EXPECT_EQ(count(), 1u);
        {
            sqlite_savepoint inner(db);
            db.exec("INSERT INTO t VALUES (?);", {3});
            // A committed savepoint passes its insert on to the enclosing transaction, which still
            // undoes both inserts at its own end, so the count then drops to 0.
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_EQ(count(), 2u);
    }
    EXPECT_EQ(count(), 0u);
    {
        sqlite_savepoint alone(db);
        db.exec("INSERT INTO t VALUES (?);", {4});
    }
    EXPECT_EQ(count(), 0u);
    {
        sqlite_savepoint alone(db);
        db.exec("INSERT INTO t VALUES (?);", {5});
        EXPECT_TRUE(alone.commit());
    }
    EXPECT_EQ(count(), 1u);
    EXPECT_TRUE(db.exec("BEGIN;")); // no bracket is left open
    db.exec("ROLLBACK;");
}

// Statements are kept prepared between uses; what a kept one gives must be what a fresh one would.
TEST(SqliteDb, KeptStatementsAnswerAsFreshOnes)
{
    sqlite_db db;
    db.open(":memory:");
    ASSERT_TRUE(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);"));
    const QString insert = "INSERT INTO t VALUES (NULL, ?);";
    const QString select = "SELECT count(*) AS n FROM t WHERE name = ?;";
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(db.exec(insert, {QString("n%1").arg(i % 5)}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(FieldText(db.query(select, {QString("n%1").arg(i)}).front(), "n"), "10");

    // The same SQL while a statement of it is still stepping gets a statement of its own.
    {
        sqlite_statement outer(db, "SELECT name FROM t ORDER BY id;");
        ASSERT_TRUE(outer.next());
        // Had this query reused outer's statement, outer would have been reset; instead it goes on
        // to the second row, "n1".
        EXPECT_EQ(FieldText(db.query("SELECT name FROM t ORDER BY id;", {}).front(), "name"), "n0");
        ASSERT_TRUE(outer.next());
        EXPECT_EQ(outer.text(0), "n1");
    }

    // A kept statement holds nothing that would stop a rollback.
    {
        sqlite_transaction transaction(db);
        ASSERT_TRUE(db.exec(insert, {QString("rolled back")}));
    }
    EXPECT_EQ(FieldText(db.query(select, {QString("rolled back")}).front(), "n"), "0");

    // Kept statements stop no change of the schema; after the table is made anew, and after the
    // database is opened anew, the same text answers from the tables of now.
    ASSERT_TRUE(db.exec("DROP TABLE t;"));
    ASSERT_TRUE(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, extra TEXT);"));
    // The insert text up to its first '(' is "INSERT INTO t VALUES ", so the new statement fills
    // all three columns of the remade table.
    ASSERT_TRUE(db.exec(insert.left(insert.indexOf('(')) + "(NULL, ?, 'x');", {QString("n0")}));
    EXPECT_EQ(FieldText(db.query(select, {QString("n0")}).front(), "n"), "1");
    db.open(":memory:");
    bool ok = true;
    EXPECT_TRUE(db.query(select, {QString("n0")}, &ok).empty());
    EXPECT_FALSE(ok); // no table t in the new database
}
