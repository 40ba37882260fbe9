// The store on disk: an SQLite file in a folder that one game at a time may use.
#pragma once

#include "engine/platform/database.hpp"
#include "engine/platform/store.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class StoreFile {
public:
    using Entries = std::vector<std::pair<std::string, StoredValue>>;

    /// Takes the folder for this process, or throws.
    explicit StoreFile(const std::string& folder);
    ~StoreFile();

    /// Opens the file and returns what it holds. A damaged one gives way to an empty one.
    Entries load();
    /// Where load() moved a damaged file; empty if it found none.
    [[nodiscard]] const std::string& damagedCopy() const { return damagedCopy_; }

    /// Writes all of `entries`, or throws and writes none. What is written survives the death of
    /// the process; with `flush`, which waits for the disk, also a power cut.
    void write(const Entries& entries, bool flush);

private:
    Entries openAndRead();

    std::string path_;
    std::string damagedCopy_;
    int lock_ = -1;
    std::optional<Database> database_;
};

}  // namespace engine
