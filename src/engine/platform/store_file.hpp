// The store on disk: an SQLite file in a folder that one game at a time may use, and beside it the
// last copy of that file that was found sound. The file alone holds what was committed: its journal
// holds only what a transaction cut short would undo, so no damage to the journal can take back a
// commit, and a damaged journal that leaves a transaction half undone fails the seal of the whole.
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

    /// Takes the folder for this process, or throws. From then on a write that the system refuses
    /// for the size of a file fails, and no longer ends the process.
    explicit StoreFile(const std::string& folder);
    ~StoreFile();

    /// Opens the file and returns what it holds, and holds it until the end. A damaged or missing
    /// one gives way to the last good copy, or to an empty store if there is none that is sound; a
    /// damaged one is moved aside first. A value that does not fit its kind is logged and left out.
    /// Throws, with one line for the player, if another game holds the file.
    Entries load();
    /// Where load() moved a damaged file; empty if it found none.
    [[nodiscard]] const std::string& damagedCopy() const { return damagedCopy_; }
    /// Whether load() found no file, only its copy.
    [[nodiscard]] bool wasMissing() const { return wasMissing_; }
    /// When the copy that load() went back to was made; none if it went back to none. This is
    /// also told after a start whose player may not have seen it, as when the game was killed as
    /// it went back, until forgetRestore().
    [[nodiscard]] std::optional<TimePoint> restoredFrom() const { return restoredFrom_; }
    /// The player has been told of the going back.
    void forgetRestore();

    /// Writes all of `entries`, or throws and writes none. What is written survives the death of
    /// the process; with `flush`, which waits for the disk, also a power cut.
    void write(const Entries& entries, bool flush);
    /// Makes the file the last good copy, if it passes its checks. Throws if it cannot.
    void keepCopy();

private:
    Entries openAndRead(const std::string& path);
    /// Throws a DatabaseError that is damage if the file, a row or the whole fails its check.
    Entries readChecked(bool isFirstReading);
    void sealOldRows();
    Entries restoreCopy();
    void readRestoreMark();
    /// Passes on what is damage, and turns the rest into one line for the player.
    void refuseUnlessDamaged(const DatabaseError& error);

    std::string folder_;
    std::string path_;
    std::string copyPath_;
    std::string restoringPath_;  ///< Where the copy goes before it takes the file's place.
    std::string markPath_;       ///< Says that the file was brought back from the copy, and when.
    std::string damagedCopy_;
    bool wasMissing_ = false;
    std::optional<TimePoint> restoredFrom_;
    std::uint64_t total_ = 0;  ///< The seals of every row taken together.
    int lock_ = -1;
    std::optional<Database> database_;
};

}  // namespace engine
