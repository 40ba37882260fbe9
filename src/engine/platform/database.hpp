// An SQLite file. Values reach a statement only by being bound to it.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged, int code = 0)
        : std::runtime_error(message), isDamage(damaged), status(code) {}

    /// The file's content is at fault, and not the disk or the access rights.
    bool isDamage;
    /// SQLite's primary result code, or 0 if the fault was found by the caller.
    int status;
};

/// For one thread at a time. Every failure is a DatabaseError.
class Database {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    /// Opens the file, or makes it.
    explicit Database(const std::string& path);

    /// Runs one statement, with `values` in place of its question marks.
    std::vector<Row> run(std::string_view sql, std::initializer_list<Value> values = {});
    /// Runs several statements that take no values.
    void runScript(const char* sql);
    /// All that `work` writes takes effect, or none of it.
    void transaction(const std::function<void()>& work);

    /// Whether closing folds the write-ahead log into the file, as it does by default.
    void setTidyOnClose(bool tidy);
    /// Writes a consistent copy of the whole database to `path`, replacing what is there.
    void copyTo(const std::string& path);

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(std::string_view sql);
    void check(int status) const;

    std::unique_ptr<sqlite3, Release> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>, std::less<>> statements_;
};

/// Renames a closed database, with its journal or log, to a name that is free. Returns that name.
std::string moveDatabaseAside(const std::string& path);

}  // namespace engine
