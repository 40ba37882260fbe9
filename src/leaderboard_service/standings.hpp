// The leaderboard's entries, in an SQLite file.
#pragma once

#include "engine/platform/database.hpp"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace snooker::leaderboard {

struct Entry {
    std::string uid;
    std::string name;
    std::int64_t country = 0;  ///< 0 is none.
    std::int64_t score = 0;
    std::int64_t level = 1;
    std::int64_t bestBreak = 0;
    std::int64_t id = 0;  ///< Given by the service, in the order of registration.
};

struct Standing {
    Entry entry;
    std::int64_t rank = 0;   ///< From 1.
    std::int64_t total = 0;  ///< Of all players, at the same moment.
};

struct CountryTotal {
    std::int64_t country = 0;
    std::int64_t players = 0;
    std::int64_t points = 0;
};

/// Lists are best first; of two equal players, the one who registered first leads. Any thread may
/// call: writes take turns on one connection, and reads have connections of their own, so that they
/// wait neither for writes nor for each other. A failure of the file is a DatabaseError.
class Standings {
public:
    enum class Field { Score, Level, BestBreak };
    enum class Registration {
        Made,
        /// The uid is there already with the same name and country: nothing changes.
        Repeated,
        /// The uid belongs to someone else, whose entry stays as it was.
        Refused,
    };

    /// Refuses a file that fails SQLite's quick check, as damaged, before anything is written.
    explicit Standings(const std::string& path);
    ~Standings();

    /// A new uid makes an entry; a known one never changes the entry, since nothing in a
    /// registration shows that it comes from the player who made it.
    Registration add(const Entry& entry);
    /// False if there is no such player.
    bool update(const std::string& uid, Field field, int value);
    void remove(const std::string& uid);

    [[nodiscard]] std::optional<Standing> find(const std::string& uid);
    [[nodiscard]] std::vector<Entry> byScore(int skipped, int count);
    [[nodiscard]] std::vector<Entry> ofCountry(int country, int count);
    /// Only players who have made a break.
    [[nodiscard]] std::vector<Entry> byBreak(int count);
    [[nodiscard]] std::vector<CountryTotal> countries();

private:
    using Values = std::initializer_list<engine::Database::Value>;
    using Rows = std::vector<engine::Database::Row>;

    Rows write(std::string_view sql, Values values = {});
    Rows read(std::string_view sql, Values values = {});
    std::vector<Entry> select(std::string_view clauses, Values values);
    void keepFolding(const std::stop_token& stop) const;

    std::string path_;
    std::mutex writing_;
    engine::Database writer_;
    std::mutex lending_;
    std::vector<std::unique_ptr<engine::Database>> idleReaders_;
    bool isInMemory_;
    /// Last, so that it stops first.
    std::jthread folding_;
};

}  // namespace snooker::leaderboard
