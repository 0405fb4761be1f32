#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// What a "?" in a statement stands for. Values are always bound, never spliced into the SQL.
using SqlValue = std::variant<int64_t, double, std::string_view>;
using SqlValues = std::initializer_list<SqlValue>;

/// The rows of a query. Columns count from 0.
///     for (auto row = db.Query("SELECT gold FROM wallet WHERE id = ?", {id}); row.Next();) Use(row.Int(0));
class Rows {
public:
    /// Moves to the next row, at first to the first. False when there is none. Throws `IoError`.
    bool Next();

    int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

/// One SQLite file. Every failure throws `IoError`; a failed write raises `onWriteFailed` first.
class Database {
public:
    /// Opens or creates `file` and runs `schema`, whose statements should say IF NOT EXISTS. A damaged file
    /// is set aside and the database starts empty.
    Database(const Path& file, const char* schema);

    /// Runs one statement and returns how many rows it changed.
    int Execute(std::string_view sql, SqlValues values = {});
    Rows Query(std::string_view sql, SqlValues values = {});

    /// Keeps all the changes that `work` makes or, when it throws, none. May be nested.
    void Transaction(const std::function<void()>& work);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void Open(const Path& file);
    bool IsDamaged();

    std::unique_ptr<sqlite3, Close> connection_;
};

}  // namespace platform
