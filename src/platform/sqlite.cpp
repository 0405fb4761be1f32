/*
 * Wraps a SQLite connection and its statements so that failures surface as IoError. Opening checks
 * the file, replaces a damaged one and applies the schema in a transaction. Query prepares and
 * binds a statement but does not run it; Rows::Next runs it step by step, and Execute drives the
 * same path to its end.
 */
#include "platform/sqlite.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace platform {
namespace {

/// How long to wait for a second copy of the game to finish its write.
constexpr int kBusyMilliseconds = 250;

std::string Describe(sqlite3* connection) {
    const char* file = sqlite3_db_filename(connection, "main");
    return fmt::format("Database {}: {}", file ? file : "", sqlite3_errmsg(connection));
}

[[noreturn]] void FailWrite(const std::string& message) {
    onWriteFailed.Raise();
    throw IoError(message);
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    // Only the text alternative is left here. SQLITE_TRANSIENT makes SQLite copy it, so the view
    // need not live as long as the rows.
    const auto text = std::get<std::string_view>(value);
    // A null pointer would be bound as NULL rather than as an empty text.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

void Rows::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// Once this has returned false, another call would run the statement again from its start.
bool Rows::Next() {
    const int result = sqlite3_step(statement_.get());
    if (result == SQLITE_ROW || result == SQLITE_DONE) return result == SQLITE_ROW;
    const std::string message = Describe(sqlite3_db_handle(statement_.get()));
    // A broken constraint is the caller's doing, not the device's.
    if (result == SQLITE_CONSTRAINT || sqlite3_stmt_readonly(statement_.get())) throw IoError(message);
    FailWrite(message);
}

int64_t Rows::Int(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double Rows::Real(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string Rows::Text(int column) const {
    // sqlite3_column_text comes first because it may convert the value, which changes the byte
    // count. NULL reads as an empty text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

void Database::Close::operator()(sqlite3* connection) const {
    // With statements still open, close_v2 puts off the real closing until the last is finalized,
    // so Rows may outlive the Database.
    sqlite3_close_v2(connection);
}

Database::Database(const Path& file, const char* schema) {
    Open(file);
    if (IsDamaged()) {
        connection_.reset();
        const Path kept = SetAside(file, Path(file).replace_extension(".damaged"));
        engine::LogError("A database was damaged; it is kept as " + kept.string());
        Open(file);
    }
    Transaction([&] {
        if (sqlite3_exec(connection_.get(), schema, nullptr, nullptr, nullptr) != SQLITE_OK)
            FailWrite(Describe(connection_.get()));
    });
}

void Database::Open(const Path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Even a failed open can hand back a connection that needs closing, so it is owned before the
    // result is checked.
    connection_.reset(connection);
    if (result != SQLITE_OK) FailWrite(fmt::format("Database {}: {}", file.string(), sqlite3_errstr(result)));
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
}

// sqlite3_open does not read the file's contents, so damage first shows here, either as a report
// other than "ok" or as an error code when the check cannot run.
bool Database::IsDamaged() {
    try {
        Rows check = Query("PRAGMA quick_check(1)");
        return check.Next() && check.Text(0) != "ok";
    } catch (const IoError&) {
        const int error = sqlite3_errcode(connection_.get());
        if (error == SQLITE_CORRUPT || error == SQLITE_NOTADB) return true;
        // Other errors, such as a locked file, are no proof of damage and must not get the
        // database set aside.
        throw;
    }
}

Rows Database::Query(std::string_view sql, SqlValues values) {
    sqlite3_stmt* statement = nullptr;
    int result =
        sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    Rows rows;
    rows.statement_.reset(statement);
    int index = 0;
    for (const SqlValue& value : values) {
        // The first failure stops the binding. A value too many gives SQLITE_RANGE and throws; a
        // "?" without a value stays NULL.
        if (result == SQLITE_OK) result = Bind(statement, ++index, value);
    }
    if (result != SQLITE_OK) throw IoError(Describe(connection_.get()));
    return rows;
}

int Database::Execute(std::string_view sql, SqlValues values) {
    for (Rows rows = Query(sql, values); rows.Next();) {
    }
    return sqlite3_changes(connection_.get());
}

void Database::Transaction(const std::function<void()>& work) {
    const auto run = [&](const char* sql) {
        return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    // Must be read before SAVEPOINT, which starts a transaction if none is running and so ends
    // autocommit.
    const bool outermost = sqlite3_get_autocommit(connection_.get());
    if (!run("SAVEPOINT work")) FailWrite(Describe(connection_.get()));
    try {
        work();
        // Releasing the outermost savepoint is the commit; if it fails, the catch below rolls
        // back.
        if (!run("RELEASE work")) FailWrite(Describe(connection_.get()));
    } catch (...) {
        // ROLLBACK TO undoes the changes but keeps the savepoint, hence the RELEASE. Nested calls
        // can share the name because SQLite takes the latest: when an inner call throws and the
        // outer work catches it, only the inner changes are lost.
        run(outermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work");
        throw;
    }
}

}  // namespace platform
