// The leaderboard's entries, in an SQLite file.
#pragma once

#include "engine/platform/database.hpp"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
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
    std::int64_t rank = 0;  ///< From 1.
};

struct CountryTotal {
    std::int64_t country = 0;
    std::int64_t players = 0;
    std::int64_t points = 0;
};

/// Lists are best first; of two equal players, the one who registered first leads. Any thread may
/// call. A failure of the file is a DatabaseError.
class Standings {
public:
    enum class Field { Score, Level, BestBreak };

    explicit Standings(const std::string& path);

    /// A uid that is there already gets the new name, country and score.
    void add(const Entry& entry);
    /// False if there is no such player.
    bool update(const std::string& uid, Field field, int value);
    void remove(const std::string& uid);

    [[nodiscard]] std::int64_t playerCount();
    [[nodiscard]] std::optional<Standing> find(const std::string& uid);
    [[nodiscard]] std::vector<Entry> byScore(int skipped, int count);
    [[nodiscard]] std::vector<Entry> ofCountry(int country, int count);
    /// Only players who have made a break.
    [[nodiscard]] std::vector<Entry> byBreak(int count);
    [[nodiscard]] std::vector<CountryTotal> countries();

private:
    using Values = std::initializer_list<engine::Database::Value>;

    std::vector<engine::Database::Row> run(std::string_view sql, Values values = {});
    std::vector<Entry> select(std::string_view clauses, Values values);

    std::recursive_mutex mutex_;
    engine::Database database_;
};

}  // namespace snooker::leaderboard
