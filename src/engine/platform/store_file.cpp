#include "engine/platform/store_file.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// The kernel drops this lock however the process ends, so none is ever left stale.
int lockFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const int lock = ::open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) {
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder,
                                             error ? error.message() : std::strerror(errno)));
    }
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        throw std::runtime_error("another game is already using the data folder " + folder);
    }
    return lock;
}

Database::Value toColumn(const StoredValue& value) {
    if (const auto* integer = std::get_if<int>(&value)) return std::int64_t{*integer};
    if (const auto* real = std::get_if<float>(&value)) return double{*real};
    return std::get<std::string>(value);
}

StoredValue fromColumn(const Database::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return static_cast<int>(*integer);
    if (const auto* real = std::get_if<double>(&value)) return static_cast<float>(*real);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return 0.0F;  // SQLite keeps a NaN as NULL.
}

}  // namespace

StoreFile::StoreFile(const std::string& folder)
    : path_(folder + "/store.db"), lock_(lockFolder(folder)) {}

StoreFile::~StoreFile() {
    database_.reset();
    ::close(lock_);
}

StoreFile::Entries StoreFile::load() {
    try {
        return openAndRead();
    } catch (const DatabaseError& error) {
        if (!error.isDamage) {
            throw std::runtime_error(fmt::format("cannot open {}: {}", path_, error.what()));
        }
    }
    database_.reset();
    damagedCopy_ = moveDatabaseAside(path_);
    return openAndRead();
}

StoreFile::Entries StoreFile::openAndRead() {
    Database& database = database_.emplace(path_);
    database.setTidyOnClose(false);  // Nothing is written until the file has proved sound.
    if (database.run("PRAGMA quick_check(1)").at(0).at(0) != Database::Value("ok")) {
        throw DatabaseError("the file fails its check", true);
    }
    Entries entries;
    if (!database.run("SELECT 1 FROM sqlite_schema").empty()) {
        for (const Database::Row& row : database.run("SELECT key, value FROM settings")) {
            const auto* key = std::get_if<std::string>(&row[0]);
            if (key == nullptr) throw DatabaseError("a key is not a text", true);
            entries.emplace_back(*key, fromColumn(row[1]));
        }
    }
    database.setTidyOnClose(true);
    database.runScript(R"(
        PRAGMA synchronous = NORMAL;
        PRAGMA journal_mode = WAL;
        CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
    )");
    return entries;
}

void StoreFile::write(const Entries& entries, bool flush) {
    database_->transaction([&] {
        for (const auto& [key, value] : entries) {
            database_->run("REPLACE INTO settings VALUES (?, ?)", {key, toColumn(value)});
        }
    });
    if (flush) database_->run("PRAGMA wal_checkpoint");
}

}  // namespace engine
