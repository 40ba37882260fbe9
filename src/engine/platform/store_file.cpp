#include "engine/platform/store_file.hpp"

#include "engine/core/log.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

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
    if (const auto* real = std::get_if<float>(&value)) {
        if (std::isnan(*real)) return {};  // SQLite keeps a NaN as NULL.
        return double{*real};
    }
    return std::get<std::string>(value);
}

/// A row's checksum, which finds a flipped bit in its key or value that the file's own checks miss.
std::int64_t sealOf(std::string_view key, const Database::Value& value) {
    std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
    const auto mix = [&hash](std::string_view bytes) {
        for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    };
    const auto mixNumber = [&mix](std::uint64_t bits) {
        for (int shift = 0; shift < 64; shift += 8) mix(std::string(1, char(bits >> shift)));
    };
    mix(key);
    mix(std::string(1, char(value.index())));
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        mixNumber(static_cast<std::uint64_t>(*integer));
    } else if (const auto* real = std::get_if<double>(&value)) {
        mixNumber(std::bit_cast<std::uint64_t>(*real));
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        mix(*text);
    }
    return static_cast<std::int64_t>(hash);
}

/// What a column holds as a stored value, if it fits one of the three kinds.
std::optional<StoredValue> fromColumn(const Database::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        using Limits = std::numeric_limits<int>;
        if (*integer < Limits::min() || *integer > Limits::max()) return std::nullopt;
        return static_cast<int>(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        if (!std::isfinite(*real) || std::abs(*real) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return static_cast<float>(*real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return 0.0F;  // SQLite keeps a NaN as NULL.
}

std::string describe(const Database::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}", *real);
    return "a blob";
}

std::optional<StoreFile::TimePoint> madeAt(const std::string& path) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    return std::chrono::time_point_cast<StoreFile::TimePoint::duration>(
        std::chrono::file_clock::to_sys(time));
}

bool isEmptyFile(const std::string& path) {
    std::error_code error;
    return fs::file_size(path, error) == 0 && !error;
}

}  // namespace

StoreFile::StoreFile(const std::string& folder)
    : path_(folder + "/store.db"), copyPath_(path_ + ".copy"), lock_(lockFolder(folder)) {}

StoreFile::~StoreFile() {
    database_.reset();
    ::close(lock_);
}

StoreFile::Entries StoreFile::load() {
    const auto damageOnly = [this](const DatabaseError& error) {
        if (!error.isDamage) {
            throw std::runtime_error(fmt::format("cannot open {}: {}", path_, error.what()));
        }
        database_.reset();
    };
    const bool hasCopy = fs::exists(copyPath_);
    try {
        // With a copy there was a player, and the empty file is what is left of their save.
        if (hasCopy && isEmptyFile(path_)) throw DatabaseError("the file is empty", true);
        return openAndRead(path_);
    } catch (const DatabaseError& error) {
        damageOnly(error);
        logWarning("The saved game is damaged: {}", error.what());
    }
    damagedCopy_ = moveDatabaseAside(path_);
    if (hasCopy) {
        try {
            fs::copy_file(copyPath_, path_);
            Entries entries = openAndRead(path_);
            restoredFrom_ = madeAt(copyPath_);
            if (!restoredFrom_) restoredFrom_ = std::chrono::system_clock::now();
            return entries;
        } catch (const DatabaseError& error) {
            damageOnly(error);
            logWarning("The copy of the saved game is damaged too: {}", error.what());
            fs::remove(path_);
            fs::remove(path_ + "-wal");
        }
    }
    return openAndRead(path_);
}

StoreFile::Entries StoreFile::openAndRead(const std::string& path) {
    Database& database = database_.emplace(path);
    database.setTidyOnClose(false);  // Nothing is written until the file has proved sound.
    Entries entries = readChecked(true);
    database.setTidyOnClose(true);
    database.runScript(R"(
        PRAGMA synchronous = NORMAL;
        PRAGMA journal_mode = WAL;
        CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value, seal) WITHOUT ROWID;
    )");
    sealOldRows();
    return entries;
}

StoreFile::Entries StoreFile::readChecked(bool isFirstReading) {
    Database& database = *database_;
    if (database.run("PRAGMA quick_check(1)").at(0).at(0) != Database::Value("ok")) {
        throw DatabaseError("the file fails its check", true);
    }
    Entries entries;
    if (database.run("SELECT 1 FROM sqlite_schema").empty()) return entries;
    const bool isSealed = database.run("PRAGMA table_info(settings)").size() > 2;
    const char* query = isSealed ? "SELECT key, value, typeof(value) = 'blob', seal FROM settings"
                                 : "SELECT key, value, typeof(value) = 'blob' FROM settings";
    for (const Database::Row& row : database.run(query)) {
        const auto* key = std::get_if<std::string>(&row[0]);
        if (key == nullptr) throw DatabaseError("a key is not a text", true);
        const bool isBlob = row[2] != Database::Value(std::int64_t{0});
        if (isSealed && !std::holds_alternative<std::monostate>(row[3]) &&
            (isBlob || row[3] != Database::Value(sealOf(*key, row[1])))) {
            throw DatabaseError(fmt::format("the value of {} fails its check", *key), true);
        }
        std::optional<StoredValue> value = isBlob ? std::nullopt : fromColumn(row[1]);
        if (!value) {
            if (!isFirstReading) continue;
            logWarning("The saved value of {}, {}, does not fit its kind; it reads as unset.", *key,
                       describe(isBlob ? Database::Value() : row[1]));
            continue;
        }
        entries.emplace_back(*key, std::move(*value));
    }
    return entries;
}

/// A save of an earlier version has no checksums. Its rows get theirs once they have proved sound.
void StoreFile::sealOldRows() {
    Database& database = *database_;
    if (database.run("PRAGMA table_info(settings)").size() < 3) {
        database.run("ALTER TABLE settings ADD COLUMN seal");
    }
    const std::vector<Database::Row> unsealed = database.run(
        "SELECT key, value FROM settings WHERE seal IS NULL AND typeof(value) != 'blob'");
    if (unsealed.empty()) return;
    database.transaction([&] {
        for (const Database::Row& row : unsealed) {
            const auto& key = std::get<std::string>(row[0]);
            database.run("UPDATE settings SET seal = ? WHERE key = ?", {sealOf(key, row[1]), key});
        }
    });
}

void StoreFile::write(const Entries& entries, bool flush) {
    database_->transaction([&] {
        for (const auto& [key, value] : entries) {
            const Database::Value column = toColumn(value);
            database_->run("REPLACE INTO settings VALUES (?, ?, ?)",
                           {key, column, sealOf(key, column)});
        }
    });
    if (flush) database_->run("PRAGMA wal_checkpoint");
}

void StoreFile::keepCopy() {
    readChecked(false);
    const std::string fresh = copyPath_ + ".new";
    database_->copyTo(fresh);
    fs::rename(fresh, copyPath_);
}

}  // namespace engine
