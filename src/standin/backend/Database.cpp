/*
 * Runs SQL over one SQLite connection, opened on first use, and hands the results back as JSON.
 * Row and Write both go through Rows, which prepares, binds and steps a statement to its end. When
 * Check meets an unexpected result it drops the connection and throws, so the next call to Rows
 * opens the file and applies the schema again.
 */
#include "standin/backend/Database.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tessaline::standin::backend {
namespace {

constexpr int kBusyMilliseconds = 250;  // A second copy of the game may be using the same folder.

// A role is an account's presence on one game server.
constexpr const char* kSchema = R"(
    BEGIN;
    CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY, salt TEXT NOT NULL, hash TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS roles (
        uid INTEGER PRIMARY KEY, server TEXT NOT NULL, account TEXT NOT NULL, nickname TEXT,
        secret TEXT NOT NULL, save_password TEXT NOT NULL, login_order INTEGER NOT NULL,
        UNIQUE (server, account), UNIQUE (server, nickname));
    CREATE TABLE IF NOT EXISTS saves (
        uid INTEGER PRIMARY KEY, version INTEGER NOT NULL, data TEXT NOT NULL, written_under TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS scores (
        server TEXT, kind INTEGER, period_end INTEGER, player TEXT, score INTEGER, time INTEGER,
        nickname TEXT, country TEXT, continent TEXT, icon TEXT, iconk TEXT, ext1 TEXT, ext2 TEXT,
        PRIMARY KEY (server, kind, period_end, player));
    CREATE TABLE IF NOT EXISTS levels (id TEXT PRIMARY KEY, data TEXT NOT NULL, extras TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS used_gift_codes (player TEXT, code TEXT, PRIMARY KEY (player, code));
    CREATE TABLE IF NOT EXISTS orders (number TEXT PRIMARY KEY, details TEXT NOT NULL);
    COMMIT;
)";

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL and a NOT NULL column
    // would reject. SQLITE_STATIC means the text is not copied, so it must outlive the statement.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Json ReadColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    // Must come before sqlite3_column_bytes, since fetching the text may convert the value and
    // change its length. A null pointer here stands for SQL NULL.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return nullptr;
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

// sqlite3_close_v2 matters: when a Check inside Rows fails, the connection is dropped while the
// statement is still alive, and this variant puts off the real close until the statement is
// finalized.
Database::Database(std::filesystem::path file) : file_(std::move(file)), connection_(nullptr, sqlite3_close_v2) {}

Json Database::Rows(std::string_view sql, Values values) {
    if (!connection_) Open();
    sqlite3_stmt* statement = nullptr;
    // With no tail pointer passed, only the first statement in `sql` is compiled; anything after
    // it would be ignored.
    Check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr),
          SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    // SQLite numbers parameters from 1, hence the increment before each use.
    int index = 0;
    for (const auto& value : values)
        Check(std::visit([&](auto held) { return Bind(statement, ++index, held); }, value), SQLITE_OK);

    Json rows = Json::array();
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        // Starts as null and becomes an object with its first column. Columns that share a name
        // would overwrite one another, so joins need distinct names or aliases.
        Json& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row[sqlite3_column_name(statement, column)] = ReadColumn(statement, column);
    }
    // A statement without rows goes straight to SQLITE_DONE. A lock that outlasts the timeout or a
    // broken constraint ends the loop with another code and throws.
    Check(result, SQLITE_DONE);
    return rows;
}

Json Database::Row(std::string_view sql, Values values) {
    Json rows = Rows(sql, values);
    return rows.empty() ? Json() : std::move(rows.front());
}

bool Database::Write(std::string_view sql, Values values) {
    Rows(sql, values);
    // Counts the rows of the latest INSERT, UPDATE or DELETE on this connection. Another kind of
    // statement would leave the previous count standing.
    return sqlite3_changes(connection_.get()) > 0;
}

void Database::Open() {
    // Made absolute first because a bare file name has an empty parent path, which cannot be
    // created.
    std::filesystem::create_directories(std::filesystem::absolute(file_).parent_path());
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file_.c_str(), &connection);
    // Owned before the check, because a failed open usually still yields a handle that carries the
    // error message and has to be closed.
    connection_.reset(connection);
    Check(result, SQLITE_OK);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    Check(sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr), SQLITE_OK);
}

void Database::Check(int result, int expected) {
    if (result == expected) return;
    // Copied before the reset, as the message belongs to the connection.
    const std::string reason = sqlite3_errmsg(connection_.get());
    connection_.reset();
    throw std::runtime_error("Database error: " + reason);
}

}  // namespace tessaline::standin::backend
