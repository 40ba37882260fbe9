/*
 * Wraps an SQLite connection so that statements run with bound values and return their rows as
 * variants. run takes its statement from a cache that prepared fills, binds the values, steps
 * through the rows and resets the statement for its next use. Result codes go through check, which
 * turns a failure into a DatabaseError carrying SQLite's message and whether the file seems
 * damaged.
 */
#include "engine/platform/database.hpp"

#include <sqlite3.h>

#include <filesystem>

namespace engine {

namespace {

int bindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT has SQLite copy the text at once, so the value need not outlive the
        // call.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

Database::Value readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_column_text(statement, column);
            // The byte count is asked for after the text, since fetching the text may convert it.
            // Using the count also keeps any zero bytes inside the string.
            return std::string(text, text + sqlite3_column_bytes(statement, column));
        }
        default: return {};
    }
}

}  // namespace

void Database::Release::operator()(sqlite3* connection) const {
    // sqlite3_close refuses while statements are still unfinalized, so they must be released
    // before the connection.
    sqlite3_close(connection);
}
void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    // SQLite usually hands back a connection even when opening fails. It is owned before the
    // check, so that check can read its message and the throw still closes it.
    connection_.reset(connection);
    check(status);
}

std::vector<Database::Row> Database::run(std::string_view sql,
                                         std::initializer_list<Value> values) {
    sqlite3_stmt* statement = prepared(sql);
    // Resets the statement on every way out, exceptions included. A cached statement left half
    // stepped could not be bound again and might hold its lock.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rewind(statement, sqlite3_reset);
    int index = 0;
    // SQLite numbers parameters from 1, hence the increment before use.
    for (const Value& value : values) check(bindValue(statement, ++index, value));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(readColumn(statement, column));
        }
    }
    if (status != SQLITE_DONE) check(status);
    return rows;
}

void Database::runScript(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::transaction(const std::function<void()>& work) {
    // Stands outside the try: if it fails, as it does inside another transaction, there is nothing
    // of its own to roll back. IMMEDIATE takes the write lock now rather than at the first write.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, and then this one fails harmlessly.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::setTidyOnClose(bool tidy) {
    // The option switches the checkpoint on close off, so the flag is inverted: tidy passes 0.
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, tidy ? 0 : 1, nullptr);
}

void Database::copyTo(const std::string& path) {
    const Database target(path);
    sqlite3_backup* backup =
        sqlite3_backup_init(target.connection_.get(), "main", connection_.get(), "main");
    // A failed init leaves its error on the target connection, not on the source.
    if (backup == nullptr) target.check(sqlite3_errcode(target.connection_.get()));
    sqlite3_backup_step(backup, -1);
    target.check(sqlite3_backup_finish(backup));
}

sqlite3_stmt* Database::prepared(std::string_view sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) {
        return known->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()),
                             &statement, nullptr));
    // Stored only once preparing has succeeded, so a faulty statement never enters the cache. The
    // map owns it from here, and callers merely borrow the pointer.
    statements_[std::string(sql)].reset(statement);
    return statement;
}

void Database::check(int status) const {
    if (status == SQLITE_OK) return;
    // A plain error is a statement that does not fit the file's tables.
    const bool damaged =
        status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    // The low byte is the primary code: an extended 2067 becomes 2067 - 8 * 256 = 19, a constraint
    // failure.
    throw DatabaseError(sqlite3_errmsg(connection_.get()), damaged, status & 0xFF);
}

std::string moveDatabaseAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = path + ".damaged-" + std::to_string(number);
    }
    // The database itself goes last. If a move fails midway, its new name is still free, so the
    // next call picks the same number and brings the rest to join the files already moved.
    for (const char* suffix : {"-journal", "-wal", "-shm", ""}) {
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace engine
