/*
 * Opens an SQLite file and runs statements on it, turning SQLite's error codes into DatabaseError.
 * query() prepares a statement, binds its parameters through Binder, then steps through the result
 * and copies each row with currentRow(). Copies of a Database share one connection, which closes
 * with the last of them.
 */
#include "platform/database.h"

#include <sqlite3.h>

#include "platform/url.h"

namespace platform {
namespace {

constexpr int lockPatienceMilliseconds = 500;

// Reads the error that the connection holds from its latest call, so call it before using the
// connection again. SQLITE_ERROR also covers a missing table or column, so a file with the wrong
// schema counts as damaged; a lock or a full disk has a code of its own.
[[noreturn]] void fail(sqlite3* connection, const std::string& prefix = "") {
    const int code = sqlite3_errcode(connection);
    throw DatabaseError(prefix + sqlite3_errmsg(connection),
                        code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& value) const {
        // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the text must outlive
        // the statement's use. In query() the caller's parameters do.
        return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()),
                                 SQLITE_STATIC);
    }
};

Database::Row currentRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Creates the cell before looking at the value, so a NULL column is still present in the
        // row, as an empty optional.
        auto& cell = row[sqlite3_column_name(statement, column)];
        if (const auto* text = sqlite3_column_text(statement, column)) {
            // The byte count is asked for after the text, because fetching the text may convert
            // the value and change its length.
            cell.emplace(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
        }
    }
    return row;
}

}  // namespace

Database::Database(const std::string& path, Access access) {
    const int flags =
        access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const std::string uri = "file:" + url::escape(path) + (access == Access::Snapshot ? "?immutable=1" : "");
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands back a connection even when opening fails, and that one needs closing
    // too, so it gets its owner before the result is checked.
    connection_.reset(connection, sqlite3_close);
    if (result != SQLITE_OK) fail(connection, path + ": ");
    sqlite3_busy_timeout(connection, lockPatienceMilliseconds);
}

std::vector<Database::Row> Database::query(const std::string& sql,
                                           const std::vector<Parameter>& parameters) const {
    sqlite3* connection = connection_.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) fail(connection);
    // Finalizes the statement on return and on a throw alike. By then fail() has already copied
    // the message.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) {
        // SQLite numbers parameters from 1, hence the increment first. One parameter too many is
        // an error; a question mark left without one reads as NULL.
        if (std::visit(Binder{statement, ++index}, parameter) != SQLITE_OK) fail(connection);
    }
    std::vector<Row> rows;
    for (int result = sqlite3_step(statement); result != SQLITE_DONE; result = sqlite3_step(statement)) {
        if (result != SQLITE_ROW) fail(connection);
        rows.push_back(currentRow(statement));
    }
    return rows;
}

bool Database::inTransaction() const {
    // Autocommit is off from BEGIN until COMMIT or ROLLBACK.
    return sqlite3_get_autocommit(connection_.get()) == 0;
}

void Database::checkIntegrity() const {
    const auto verdict = query("PRAGMA quick_check(1)").at(0).begin()->second;
    // The verdict runs to several lines about pages and cells, which would tell a player nothing.
    if (verdict != "ok") throw DatabaseError("it fails the integrity check", true);
}

}  // namespace platform
