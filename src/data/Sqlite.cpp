/*
 * Wraps the SQLite C interface so that failed opens, prepares, binds and steps throw Error. A
 * caller prepares a statement, binds its parameters (counted from 1), steps, and reads columns
 * (counted from 0) while step() returns true. A Statement keeps a plain pointer to its Connection
 * for error texts, so the Connection must outlive it.
 */
#include "data/Sqlite.h"

#include <sqlite3.h>

namespace sqlite {

Connection::Connection(const std::string& path, OpenMode mode) : path_(path) {
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (mode) {
        case OpenMode::ReadWriteCreate:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case OpenMode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case OpenMode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
    }
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        // A failed open can still leave a handle. It is closed here, after its message is copied,
        // because the destructor doesn't run when a constructor throws.
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error("cannot open database " + path + ": " + msg);
    }
    // Waits up to 2000 ms for another connection's lock before failing.
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_extended_result_codes(db_, 1);
}

Connection::~Connection() {
    // The v2 close waits for statements not yet finalized.
    if (db_) sqlite3_close_v2(db_);
}

// Reads the connection's latest error, so call it before any other SQLite call there.
void Connection::fail(const std::string& what) const {
    throw Error(what + " (" + path_ + "): " + sqlite3_errmsg(db_));
}

void Connection::exec(const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw Error("SQL failed (" + path_ + "): " + msg);
    }
}

Statement Connection::prepare(const std::string& sql) {
    return Statement(*this, sql);
}

int64_t Connection::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

int Connection::changes() const {
    return sqlite3_changes(db_);
}

Statement::Statement(Connection& c, const std::string& sql) : conn_(&c) {
    if (sqlite3_prepare_v2(c.raw(), sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
        c.fail("cannot prepare \"" + sql + "\"");
}

Statement::~Statement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& o) noexcept : conn_(o.conn_), stmt_(o.stmt_) {
    // Leaves only one owner to finalize the statement.
    o.stmt_ = nullptr;
}

Statement& Statement::bind(int index, int64_t v) {
    if (sqlite3_bind_int64(stmt_, index, v) != SQLITE_OK) conn_->fail("cannot bind");
    return *this;
}

Statement& Statement::bind(int index, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so v may be a temporary.
    if (sqlite3_bind_text(stmt_, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        conn_->fail("cannot bind");
    return *this;
}

Statement& Statement::bind(int index, const std::optional<std::string>& v) {
    // No value binds NULL, while an empty string stays text.
    return v ? bind(index, *v) : bindNull(index);
}

Statement& Statement::bindNull(int index) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) conn_->fail("cannot bind");
    return *this;
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    conn_->fail("statement failed");
}

void Statement::run() {
    while (step()) {
    }
}

void Statement::reset() {
    // Resetting alone would keep the old bindings.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

bool Statement::isNull(int col) const {
    return sqlite3_column_type(stmt_, col) == SQLITE_NULL;
}

int Statement::getInt(int col) const {
    // NULL reads as 0; isNull tells them apart.
    return sqlite3_column_int(stmt_, col);
}

int64_t Statement::getInt64(int col) const {
    return sqlite3_column_int64(stmt_, col);
}

std::string Statement::getText(int col) const {
    // Fetched before the byte count, since conversion to text can change the length.
    const unsigned char* t = sqlite3_column_text(stmt_, col);
    if (!t) return {};
    return std::string(reinterpret_cast<const char*>(t),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, col)));
}

std::optional<std::string> Statement::getOptText(int col) const {
    // Tested before getText, whose conversion can make the column type unreliable.
    if (isNull(col)) return std::nullopt;
    return getText(col);
}

}  // namespace sqlite
