// The store on disk: an SQLite file in a folder that one game at a time may use, and beside it the
// last copy of that file that was found sound.
#pragma once

#include "engine/platform/database.hpp"
#include "engine/platform/store.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class StoreFile {
public:
    using Entries = std::vector<std::pair<std::string, StoredValue>>;
    using TimePoint = std::chrono::system_clock::time_point;

    /// Takes the folder for this process, or throws.
    explicit StoreFile(const std::string& folder);
    ~StoreFile();

    /// Opens the file and returns what it holds. A damaged one is moved aside, and gives way to
    /// the last good copy, or to an empty store if there is none that is sound. A value that does
    /// not fit its kind is logged and left out.
    Entries load();
    /// Where load() moved a damaged file; empty if it found none.
    [[nodiscard]] const std::string& damagedCopy() const { return damagedCopy_; }
    /// When the copy that load() went back to was made; none if it went back to none.
    [[nodiscard]] std::optional<TimePoint> restoredFrom() const { return restoredFrom_; }

    /// Writes all of `entries`, or throws and writes none. What is written survives the death of
    /// the process; with `flush`, which waits for the disk, also a power cut.
    void write(const Entries& entries, bool flush);
    /// Makes the file the last good copy, if it passes its checks. Throws if it cannot.
    void keepCopy();

private:
    Entries openAndRead(const std::string& path);
    /// Throws a DatabaseError that is damage if the file or a row fails its check.
    Entries readChecked(bool isFirstReading);
    void sealOldRows();

    std::string path_;
    std::string copyPath_;
    std::string damagedCopy_;
    std::optional<TimePoint> restoredFrom_;
    int lock_ = -1;
    std::optional<Database> database_;
};

}  // namespace engine
