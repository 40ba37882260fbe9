#include "engine/platform/store_file.hpp"

#include "engine/core/log.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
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

/// Waits until what was written to the file, or the names in the folder, are on the disk.
void sync(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = file >= 0 && ::fsync(file) == 0;
    const std::error_code error(errno, std::generic_category());
    if (file >= 0) ::close(file);
    if (!synced) throw fs::filesystem_error("cannot reach the disk", path, error);
}

/// A database and what SQLite may have left beside it.
void removeDatabase(const std::string& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(path + suffix);
}

/// The journal that ends each transaction by being emptied. It is kept open between them, and the
/// file is held from the first reading for as long as the game runs, with no memory shared with
/// other processes, which the disk could take away under the game's feet.
constexpr const char* kHeldAlone = "PRAGMA locking_mode = EXCLUSIVE";
/// A commit survives the death of the process without waiting for the disk.
constexpr const char* kUnflushed = "PRAGMA synchronous = OFF";
constexpr const char* kFlushed = "PRAGMA synchronous = FULL";

}  // namespace

StoreFile::StoreFile(const std::string& folder)
    : folder_(folder),
      path_(folder + "/store.db"),
      copyPath_(path_ + ".copy"),
      restoringPath_(copyPath_ + ".restoring"),
      markPath_(path_ + ".restored"),
      lock_(lockFolder(folder)) {
    // Else the kernel ends the process at the first write past a limit on file sizes.
    std::signal(SIGXFSZ, SIG_IGN);
}

StoreFile::~StoreFile() {
    database_.reset();
    ::close(lock_);
}

void StoreFile::refuseUnlessDamaged(const DatabaseError& error) {
    database_.reset();
    if (error.isDamage) return;
    if (error.status == SQLITE_BUSY || error.status == SQLITE_LOCKED) {
        throw std::runtime_error("another game is already using the data folder " + folder_);
    }
    throw std::runtime_error(fmt::format("cannot open {}: {}", path_, error.what()));
}

StoreFile::Entries StoreFile::load() {
    removeDatabase(restoringPath_);  // A restore cut short; its copy is still there.
    const bool hasCopy = fs::exists(copyPath_);
    wasMissing_ = hasCopy && !fs::exists(path_);
    if (!wasMissing_) {
        try {
            // With a copy there was a player, and the empty file is what is left of their save.
            if (hasCopy && isEmptyFile(path_)) throw DatabaseError("the file is empty", true);
            Entries entries = openAndRead(path_);
            readRestoreMark();
            return entries;
        } catch (const DatabaseError& error) {
            refuseUnlessDamaged(error);
            logWarning("The saved game is damaged: {}", error.what());
        }
        damagedCopy_ = moveDatabaseAside(path_);
    } else {
        logWarning("The saved game is missing; its last good copy takes its place.");
    }
    if (hasCopy) {
        try {
            return restoreCopy();
        } catch (const DatabaseError& error) {
            refuseUnlessDamaged(error);
            logWarning("The copy of the saved game is damaged too: {}", error.what());
            removeDatabase(restoringPath_);
            if (wasMissing_) damagedCopy_ = moveDatabaseAside(copyPath_);
        }
    }
    fs::remove(markPath_);
    return openAndRead(path_);
}

/// Each step leaves what the next start takes up: a copy half made is made again, and the mark,
/// which is on the disk before the file is, brings the notice back if it was never shown.
StoreFile::Entries StoreFile::restoreCopy() {
    fs::copy_file(copyPath_, restoringPath_, fs::copy_options::overwrite_existing);
    openAndRead(restoringPath_);
    database_.reset();
    sync(restoringPath_);
    const TimePoint made = madeAt(copyPath_).value_or(std::chrono::system_clock::now());
    {
        std::ofstream mark(markPath_, std::ios::trunc);
        mark << std::chrono::system_clock::to_time_t(made) << '\n' << damagedCopy_ << '\n';
        if (!mark.flush()) throw fs::filesystem_error("cannot write", markPath_, {});
    }
    sync(markPath_);
    fs::remove(restoringPath_ + "-journal");
    fs::rename(restoringPath_, path_);
    sync(folder_);
    Entries entries = openAndRead(path_);
    restoredFrom_ = made;
    return entries;
}

/// The mark's being there is what tells of the going back; what it says, the time of the copy and
/// where the damaged file went, may be damaged in its turn: a time that cannot be read, or that has
/// not come yet, gives way to the copy's own time.
void StoreFile::readRestoreMark() {
    std::ifstream mark(markPath_);
    if (!mark) return;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::time_t made = 0;
    if (!(mark >> made)) mark.clear();
    if (made > 0 && made <= now) restoredFrom_ = std::chrono::system_clock::from_time_t(made);
    mark.ignore();
    std::getline(mark, damagedCopy_);
    wasMissing_ = damagedCopy_.empty();
    if (!restoredFrom_) {
        restoredFrom_ = madeAt(copyPath_).value_or(std::chrono::system_clock::now());
    }
}

void StoreFile::forgetRestore() {
    std::error_code ignored;
    if (restoredFrom_) fs::remove(markPath_, ignored);
}

StoreFile::Entries StoreFile::openAndRead(const std::string& path) {
    Database& database = database_.emplace(path);
    database.setTidyOnClose(false);  // Nothing is written until the file has proved sound.
    database.runScript(kHeldAlone);
    Entries entries = readChecked(true);
    database.setTidyOnClose(true);
    database.runScript(R"(
        PRAGMA journal_mode = TRUNCATE;
        CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value, seal) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS total (seal);
        BEGIN EXCLUSIVE;
        COMMIT;
    )");
    database.runScript(kUnflushed);
    std::error_code ignored;
    fs::remove(path + "-shm", ignored);  // An earlier version's, which nothing uses now.
    sealOldRows();
    return entries;
}

StoreFile::Entries StoreFile::readChecked(bool isFirstReading) {
    Database& database = *database_;
    if (database.run("PRAGMA quick_check(1)").at(0).at(0) != Database::Value("ok")) {
        throw DatabaseError("the file fails its check", true);
    }
    Entries entries;
    total_ = 0;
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
        if (isSealed) {
            if (const auto* seal = std::get_if<std::int64_t>(&row[3])) {
                total_ ^= static_cast<std::uint64_t>(*seal);
            }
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
    // A transaction that is half undone, or a row that is lost, leaves its seal out of the whole.
    const bool hasTotal = !database.run("SELECT 1 FROM sqlite_schema WHERE name = 'total'").empty();
    const std::vector<Database::Row> total =
        hasTotal ? database.run("SELECT seal FROM total") : std::vector<Database::Row>{};
    if (total.size() > 1 ||
        (total.size() == 1 &&
         total[0].at(0) != Database::Value(static_cast<std::int64_t>(total_)))) {
        throw DatabaseError("the values do not add up to their seal", true);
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
    const bool hasTotal = !database.run("SELECT 1 FROM total").empty();
    if (unsealed.empty() && hasTotal) return;
    database.transaction([&] {
        for (const Database::Row& row : unsealed) {
            const auto& key = std::get<std::string>(row[0]);
            const std::int64_t seal = sealOf(key, row[1]);
            database.run("UPDATE settings SET seal = ? WHERE key = ?", {seal, key});
            total_ ^= static_cast<std::uint64_t>(seal);
        }
        database.run("DELETE FROM total");
        database.run("INSERT INTO total VALUES (?)", {static_cast<std::int64_t>(total_)});
    });
}

void StoreFile::write(const Entries& entries, bool flush) {
    database_->runScript(flush ? kFlushed : kUnflushed);
    std::uint64_t total = total_;
    database_->transaction([&] {
        for (const auto& [key, value] : entries) {
            const auto before = database_->run("SELECT seal FROM settings WHERE key = ?", {key});
            if (!before.empty()) {
                if (const auto* seal = std::get_if<std::int64_t>(&before[0].at(0))) {
                    total ^= static_cast<std::uint64_t>(*seal);
                }
            }
            const Database::Value column = toColumn(value);
            const std::int64_t seal = sealOf(key, column);
            database_->run("REPLACE INTO settings VALUES (?, ?, ?)", {key, column, seal});
            total ^= static_cast<std::uint64_t>(seal);
        }
        database_->run("UPDATE total SET seal = ?", {static_cast<std::int64_t>(total)});
    });
    total_ = total;
}

void StoreFile::keepCopy() {
    readChecked(false);
    const std::string fresh = copyPath_ + ".new";
    removeDatabase(fresh);  // What a copy cut short left, whatever it holds.
    database_->copyTo(fresh);
    sync(fresh);
    fs::rename(fresh, copyPath_);
    sync(folder_);
}

}  // namespace engine
