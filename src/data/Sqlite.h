#pragma once
// A thin RAII layer over SQLite 3: a connection with its own lock, and prepared statements whose
// values always travel as bound parameters.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite {

// Any failure of the data layer that the caller has to hear about: SQLite errors, a missing row
// where one is required, an unreadable file.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class OpenMode { ReadWriteCreate, ReadWrite, ReadOnly };

class Statement;

class Connection {
  public:
    // Opens (or creates) the database file at path; throws Error on failure.
    Connection(const std::string& path, OpenMode mode);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one or more statements without parameters (schema text, pragmas).
    void exec(const std::string& sql);
    Statement prepare(const std::string& sql);
    int64_t lastInsertRowId() const;
    int changes() const;
    const std::string& path() const { return path_; }

    // One operation at a time: every data operation holds this for its whole run.
    std::recursive_mutex& mutex() { return mutex_; }

    sqlite3* raw() const { return db_; }
    [[noreturn]] void fail(const std::string& what) const;

  private:
    sqlite3* db_ = nullptr;
    std::string path_;
    std::recursive_mutex mutex_;
};

class Statement {
  public:
    Statement(Connection& c, const std::string& sql);
    ~Statement();
    Statement(Statement&& o) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, in the order of the "?" marks.
    Statement& bind(int index, int64_t v);
    Statement& bind(int index, int v) { return bind(index, static_cast<int64_t>(v)); }
    Statement& bind(int index, const std::string& v);
    Statement& bind(int index, const char* v) { return bind(index, std::string(v)); }
    Statement& bind(int index, const std::optional<std::string>& v);
    Statement& bindNull(int index);

    // Binds every argument in order, from parameter 1.
    template <class... A>
    Statement& with(const A&... args) {
        int i = 0;
        (bind(++i, args), ...);
        return *this;
    }

    // Advances to the next row: true while a row is there, false when done. Throws on error.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    void reset();

    int columnCount() const;
    bool isNull(int col) const;
    int getInt(int col) const;
    int64_t getInt64(int col) const;
    // Text of the column; an empty text for null.
    std::string getText(int col) const;
    std::optional<std::string> getOptText(int col) const;

  private:
    Connection* conn_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Runs f inside one transaction (commit on success, rollback on a throw).
template <class F>
auto transaction(Connection& c, F&& f) {
    c.exec("BEGIN IMMEDIATE");
    try {
        if constexpr (std::is_void_v<decltype(f())>) {
            f();
            c.exec("COMMIT");
        } else {
            auto r = f();
            c.exec("COMMIT");
            return r;
        }
    } catch (...) {
        try {
            c.exec("ROLLBACK");
        } catch (...) {
        }
        throw;
    }
}

}  // namespace sqlite
