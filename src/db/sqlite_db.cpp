/*
 * Wraps one SQLite connection. The plain query and exec hand the whole text to sqlite3_exec, which
 * runs each statement in it; the bound forms go through sqlite_statement, which accepts exactly
 * one statement. When a sqlite_statement ends, its prepared statement goes back to the
 * connection's cache of at most 32, keyed by SQL text, and a later statement with the same text
 * takes it out again instead of preparing anew. close finalizes every cached statement before the
 * handle is closed. The bracket classes run their begin SQL on construction and their rollback SQL
 * on destruction unless commit succeeded.
 */
#include "db/sqlite_db.h"

#include "app/folders.h"
#include "app/prompt.h"

#include <QApplication>
#include <QFileInfo>

#include <sqlite3.h>

sqlite_db::sqlite_db() = default;

sqlite_db::~sqlite_db() { close(); }

void sqlite_db::open(const QString& name)
{
    try {
        // A ":memory:" name has no file, so is_new and read_only keep their earlier values; for a
        // file that does not yet exist, read_only is not touched.
        if (name != QLatin1String(":memory:")) {
            QFileInfo info(name);
            is_new = !info.exists();
            if (info.exists()) {
                read_only = !info.isWritable();
                if (read_only)
                    WriteErrorLog("Filename " + name + " is readonly!");
            }
        }
        // Closing first also finalizes the old connection's cached statements.
        close();
        const QByteArray utf8 = name.toUtf8();
        if (sqlite3_open(utf8.constData(), &handle) != SQLITE_OK) {
            // sqlite3_open can hand back a handle even when it fails, and that handle still has to
            // be closed.
            if (handle) {
                sqlite3_close(handle);
                handle = nullptr;
            }
            WriteErrorLog(name);
            is_new = true;
            CurrentPrompt().plainMessage("Can't open database file " + name);
        }
    } catch (...) {
        WriteErrorLog(name);
    }
}

void sqlite_db::close()
{
    dropPrepared();
    if (handle) {
        sqlite3_close(handle);
        handle = nullptr;
    }
}

namespace {
constexpr std::size_t kPreparedKept = 32;
}

sqlite3_stmt* sqlite_db::takePrepared(const QString& sql)
{
    // Searching from the newest end finds the most recently kept copy. Taking it out of the cache
    // means two live statements never share one prepared statement.
    for (auto it = prepared_.rbegin(); it != prepared_.rend(); ++it) {
        if (it->first == sql) {
            sqlite3_stmt* stmt = it->second;
            // std::next(it).base() is the forward iterator of the element that it points to.
            prepared_.erase(std::next(it).base());
            return stmt;
        }
    }
    return nullptr;
}

void sqlite_db::keepPrepared(const QString& sql, sqlite3_stmt* stmt)
{
    // Reset, so that a kept statement holds no read and blocks no ROLLBACK or close.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // Once 32 are kept, the oldest at the front is finalized to make room; the newest always goes
    // to the back.
    if (prepared_.size() >= kPreparedKept) {
        sqlite3_finalize(prepared_.front().second);
        prepared_.erase(prepared_.begin());
    }
    prepared_.emplace_back(sql, stmt);
}

void sqlite_db::dropPrepared()
{
    for (const auto& kept : prepared_)
        sqlite3_finalize(kept.second);
    prepared_.clear();
}

int sqlite_db::row_callback(void* result, int columns, char** values, char** names)
{
    try {
        sqlite_fields row;
        for (int i = 0; i < columns; ++i)
            row[names[i] ? names[i] : ""] = values[i] ? values[i] : "";
        static_cast<sqlite_result*>(result)->push_back(std::move(row));
    } catch (...) {
        // Loses this row only.
    }
    // Returning 0 lets sqlite3_exec go on with the next row.
    return 0;
}

sqlite_result sqlite_db::query(const QString& sql)
{
    sqlite_result result;
    if (!handle)
        return result;
    try {
        const QByteArray utf8 = sql.toUtf8();
        char* message = nullptr;
        // sqlite3_exec stops at the first failing statement, and the rows collected up to then are
        // kept.
        if (sqlite3_exec(handle, utf8.constData(), &sqlite_db::row_callback, &result, &message) != SQLITE_OK)
            WriteErrorLog(sql);
        sqlite3_free(message);
    } catch (...) {
        WriteErrorLog(sql);
        QApplication::beep();
    }
    return result;
}

bool sqlite_db::exec(const QString& sql)
{
    if (!handle)
        return false;
    const QByteArray utf8 = sql.toUtf8();
    char* message = nullptr;
    // With no callback, the rows of every statement are discarded.
    const bool ok = sqlite3_exec(handle, utf8.constData(), nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok)
        WriteErrorLog(sql + QString::fromUtf8(sqlite3_errmsg(handle)));
    sqlite3_free(message);
    return ok;
}

sqlite_result sqlite_db::query(const QString& sql, const QVariantList& params, bool* ok)
{
    sqlite_result result;
    if (ok)
        *ok = false;
    if (!handle)
        return result;
    sqlite_statement statement(*this, sql);
    if (!statement.bind(params))
        return result;
    const int columns = statement.columnCount();
    while (statement.next()) {
        sqlite_fields row;
        for (int c = 0; c < columns; ++c) {
            const char* name = statement.columnName(c);
            // utf8 gives "" for NULL, so NULL and empty text look the same in the result.
            row[name ? name : ""] = statement.utf8(c);
        }
        result.push_back(std::move(row));
    }
    if (ok)
        *ok = !statement.failed();
    return result;
}

bool sqlite_db::exec(const QString& sql, const QVariantList& params)
{
    // The temporary statement is destroyed at the end of this line, which puts it back in the
    // cache.
    return handle && sqlite_statement(*this, sql).exec(params);
}

long long sqlite_db::lastInsertRowId() const { return handle ? sqlite3_last_insert_rowid(handle) : 0; }

QString sqlite_db::lastError() const
{
    return handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString();
}

sqlite_bracket::sqlite_bracket(sqlite_db& db, const char* begin, const char* commit, const char* rollback)
    : db_(db), commit_(commit), rollback_(rollback)
{
    // active_ is true only if the begin succeeded, so a failed begin is never rolled back.
    active_ = db_.exec(QString::fromLatin1(begin));
}

sqlite_bracket::~sqlite_bracket()
{
    if (active_)
        db_.exec(QString::fromLatin1(rollback_));
}

bool sqlite_bracket::commit()
{
    // A commit that fails leaves active_ true, so the destructor still runs the rollback.
    if (!active_ || !db_.exec(QString::fromLatin1(commit_)))
        return false; // the destructor rolls back
    active_ = false;
    return true;
}

sqlite_transaction::sqlite_transaction(sqlite_db& db) : sqlite_bracket(db, "BEGIN;", "COMMIT;", "ROLLBACK;") {}

sqlite_statement::sqlite_statement(sqlite_db& db, const QString& sql) : db_(db), sql_(sql)
{
    if (!db_.handle) {
        failed_ = true;
        return;
    }
    // Recording the connection lets the destructor tell whether the database was reopened in the
    // meantime.
    owner_ = db_.handle;
    stmt_ = db_.takePrepared(sql);
    // A cached statement skips the check below, since it already passed that check when it was
    // first prepared.
    if (stmt_)
        return;
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_.handle, utf8.constData(), int(utf8.size()), &stmt_, &tail) != SQLITE_OK) {
        stmt_ = nullptr;
        fail();
        return;
    }
    // Preparing succeeds without a statement when the text is empty or holds only blanks or
    // comments.
    if (!stmt_) {
        failOn(QStringLiteral(" - no statement"));
        return;
    }
    // Only the first statement would run, and the rest be reported as done: such a text is refused.
    sqlite3_stmt* next = nullptr;
    const char* const end = utf8.constData() + utf8.size();
    // For "SELECT 1; SELECT 2" the tail " SELECT 2" prepares a second statement, so the whole text
    // is refused; a tail of only blanks yields none.
    const int rest = sqlite3_prepare_v2(db_.handle, tail, int(end - tail), &next, nullptr);
    sqlite3_finalize(next);
    if (rest != SQLITE_OK || next) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        failOn(QStringLiteral(" - more than one statement"));
    }
}

sqlite_statement::~sqlite_statement()
{
    // A statement prepared on a connection that is no longer the current one is finalized instead
    // of cached.
    if (stmt_ && db_.handle == owner_)
        db_.keepPrepared(sql_, stmt_);
    else
        sqlite3_finalize(stmt_);
}

void sqlite_statement::fail() { failOn(db_.lastError()); }

void sqlite_statement::failOn(const QString& error)
{
    failed_ = true;
    error_ = error;
    WriteErrorLog(sql_ + error_);
}

bool sqlite_statement::bind(const QVariantList& params)
{
    if (!stmt_)
        return false;
    // Clears earlier bindings and failed_; parameters are numbered from 1.
    reset();
    for (int i = 0; i < params.size(); ++i)
        if (!bindValue(i + 1, params.at(i)))
            return false;
    return true;
}

bool sqlite_statement::next()
{
    if (!stmt_ || failed_)
        return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    // Any result other than a row or done marks the statement failed, and next keeps returning
    // false until reset.
    if (rc != SQLITE_DONE)
        fail();
    return false;
}

bool sqlite_statement::exec(const QVariantList& params) { return bind(params) && run(); }

void sqlite_statement::reset()
{
    if (!stmt_)
        return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    failed_ = false;
}

bool sqlite_statement::bindValue(int index, qlonglong value)
{
    if (stmt_ && sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK)
        return true;
    fail();
    return false;
}

bool sqlite_statement::bindValue(int index, double value)
{
    if (stmt_ && sqlite3_bind_double(stmt_, index, value) == SQLITE_OK)
        return true;
    fail();
    return false;
}

bool sqlite_statement::bindValue(int index, const QString& value)
{
    const QByteArray text = value.toUtf8();
    if (stmt_ && sqlite3_bind_text(stmt_, index, text.constData(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK)
        return true;
    fail();
    return false;
}

bool sqlite_statement::bindValue(int index, const QVariant& value)
{
    // A null QString is bound as empty text, not as NULL.
    if (value.isNull() && value.typeId() != QMetaType::QString) {
        if (stmt_ && sqlite3_bind_null(stmt_, index) == SQLITE_OK)
            return true;
        fail();
        return false;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        // bool binds as 0 or 1.
        return bindValue(index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return bindValue(index, value.toDouble());
    default:
        return bindValue(index, value.toString());
    }
}

bool sqlite_statement::run()
{
    // Steps through every row and discards it; a failed step ends the loop.
    while (next()) {
    }
    return stmt_ && !failed_;
}

int sqlite_statement::columnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

int sqlite_statement::columnIndex(const char* name) const
{
    // The first column with that exact name wins.
    for (int c = 0; c < columnCount(); ++c)
        if (const char* own = sqlite3_column_name(stmt_, c); own && qstrcmp(own, name) == 0)
            return c;
    return -1;
}

const char* sqlite_statement::columnName(int column) const
{
    return stmt_ ? sqlite3_column_name(stmt_, column) : nullptr;
}

const char* sqlite_statement::utf8(int column) const
{
    // A negative column or a missing statement gives "".
    const unsigned char* value = stmt_ && column >= 0 ? sqlite3_column_text(stmt_, column) : nullptr;
    return value ? reinterpret_cast<const char*>(value) : "";
}

QString sqlite_statement::text(int column) const { return QString::fromUtf8(utf8(column)); }

sqlite_savepoint::sqlite_savepoint(sqlite_db& db)
    : sqlite_bracket(db, "SAVEPOINT bracket;", "RELEASE bracket;", "ROLLBACK TO bracket; RELEASE bracket;")
{
}

QString FieldText(const sqlite_fields& row, const char* column)
{
    const auto it = row.find(column);
    // fromStdString reads the bytes as UTF-8.
    return it == row.end() ? QString() : QString::fromStdString(it->second);
}
