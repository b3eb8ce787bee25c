#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <map>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One result row: column name to the value's text exactly as SQLite gives it (UTF-8).
using sqlite_fields = std::map<std::string, std::string>;
using sqlite_result = std::vector<sqlite_fields>;

// The working database connection. Plain statements are for fixed SQL only (schema, BEGIN/COMMIT);
// every value that comes from the user or a file goes in through the bound forms.
class sqlite_db {
public:
    sqlite_db();
    ~sqlite_db();
    sqlite_db(const sqlite_db&) = delete;
    sqlite_db& operator=(const sqlite_db&) = delete;

    void open(const QString& name);
    void close();

    // Runs one or more statements and collects the rows of each; a failure logs the SQL text and
    // returns the rows collected so far.
    sqlite_result query(const QString& sql);
    // Runs one or more statements, discarding rows; a failure logs the SQL and SQLite's message.
    // Returns whether every statement succeeded.
    bool exec(const QString& sql);

    // One statement with ?-parameters. QString binds as text, int/qlonglong/bool as integer,
    // double as real, a null QVariant as NULL. Failures are logged like the plain forms.
    sqlite_result query(const QString& sql, const QVariantList& params, bool* ok = nullptr);
    bool exec(const QString& sql, const QVariantList& params);

    long long lastInsertRowId() const;
    QString lastError() const;
    bool isOpen() const { return handle != nullptr; }

    static int row_callback(void* result, int columns, char** values, char** names);

    sqlite3* handle = nullptr;
    bool read_only = false;
    bool is_new = false;

private:
    friend class sqlite_statement;
    // Statements of the same SQL are prepared once: the editor stores the whole crane on every
    // keystroke, and preparing its few statements anew cost more than running them.
    sqlite3_stmt* takePrepared(const QString& sql);
    void keepPrepared(const QString& sql, sqlite3_stmt* stmt);
    void dropPrepared();
    std::vector<std::pair<QString, sqlite3_stmt*>> prepared_; // least recently used first
};

// Writes that belong together: begun on construction, rolled back unless commit() succeeded.
class sqlite_bracket {
public:
    ~sqlite_bracket();
    sqlite_bracket(const sqlite_bracket&) = delete;
    sqlite_bracket& operator=(const sqlite_bracket&) = delete;
    bool commit();
    bool active() const { return active_; }

protected:
    sqlite_bracket(sqlite_db& db, const char* begin, const char* commit, const char* rollback);

private:
    sqlite_db& db_;
    const char* commit_;
    const char* rollback_;
    bool active_ = false;
};

// BEGIN on construction, ROLLBACK unless commit() succeeded.
class sqlite_transaction : public sqlite_bracket {
public:
    explicit sqlite_transaction(sqlite_db& db);
};

// One statement prepared once and run many times: bulk reads and writes bind new values and step,
// without preparing the SQL again for every row. Failures are logged like the other forms.
class sqlite_statement {
public:
    sqlite_statement(sqlite_db& db, const QString& sql);
    ~sqlite_statement();
    sqlite_statement(const sqlite_statement&) = delete;
    sqlite_statement& operator=(const sqlite_statement&) = delete;

    bool prepared() const { return stmt_ != nullptr; }
    // Resets the statement and binds the values as the bound query forms do.
    bool bind(const QVariantList& params);
    // The next row; false at the end and on a failure (failed() tells them apart).
    bool next();
    // Binds and runs a statement without rows; whether it succeeded.
    bool exec(const QVariantList& params);
    // Rows written in bulk bind value by value (indices from 1) after reset(), then run().
    void reset();
    bool bindValue(int index, qlonglong value);
    bool bindValue(int index, double value);
    bool bindValue(int index, const QString& value);
    // By the value's type: whole numbers and bool as integer, floating point as real, a null
    // (but not a null QString) as NULL, anything else as its text.
    bool bindValue(int index, const QVariant& value);
    bool run();
    bool failed() const { return failed_; }
    // SQLite's message of the last failure.
    const QString& errorText() const { return error_; }

    int columnCount() const;
    // -1 when the result has no column of that name.
    int columnIndex(const char* name) const;
    const char* columnName(int column) const;
    // The current row's value as SQLite gives it (UTF-8; "" for NULL).
    const char* utf8(int column) const;
    QString text(int column) const;

private:
    void fail();
    void failOn(const QString& error);

    sqlite_db& db_;
    sqlite3* owner_ = nullptr; // the connection stmt_ was prepared on
    QString sql_;
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
    QString error_;
};

// A bracket that nests: inside a transaction it is a savepoint of it, outside it is a transaction of
// its own. Released by commit(), else rolled back to where it began.
class sqlite_savepoint : public sqlite_bracket {
public:
    explicit sqlite_savepoint(sqlite_db& db);
};

// A column of a row as Unicode text ("" when the column is absent).
QString FieldText(const sqlite_fields& row, const char* column);
