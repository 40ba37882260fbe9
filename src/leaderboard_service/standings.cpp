#include "leaderboard_service/standings.hpp"

namespace snooker::leaderboard {

using engine::Database;

namespace {

// Every index ends in the row id, which settles ties, so no list has to be sorted.
constexpr const char* kSchema = R"(
    PRAGMA busy_timeout = 2000;
    PRAGMA synchronous = NORMAL;
    PRAGMA journal_mode = WAL;
    PRAGMA cache_size = -32000;
    BEGIN;
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY,
        uid TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        country INTEGER NOT NULL,
        score INTEGER NOT NULL,
        level INTEGER NOT NULL,
        best_break INTEGER NOT NULL
    ) STRICT;
    CREATE INDEX IF NOT EXISTS by_score ON players (score DESC);
    CREATE INDEX IF NOT EXISTS by_country ON players (country, score DESC);
    CREATE INDEX IF NOT EXISTS by_break ON players (best_break DESC);
    COMMIT;
)";

std::int64_t integer(const Database::Value& value) {
    return std::get<std::int64_t>(value);
}

std::string_view updateOf(Standings::Field field) {
    switch (field) {
        case Standings::Field::Score:
            return "UPDATE players SET score = ? WHERE uid = ? RETURNING id";
        case Standings::Field::Level:
            return "UPDATE players SET level = ? WHERE uid = ? RETURNING id";
        case Standings::Field::BestBreak: break;
    }
    return "UPDATE players SET best_break = ? WHERE uid = ? RETURNING id";
}

}  // namespace

Standings::Standings(const std::string& path) : database_(path) {
    database_.runScript(kSchema);
}

void Standings::add(const Entry& entry) {
    run(R"(INSERT INTO players (uid, name, country, score, level, best_break)
           VALUES (?1, ?2, ?3, ?4, ?5, ?6)
           ON CONFLICT (uid) DO UPDATE SET name = ?2, country = ?3, score = ?4)",
        {entry.uid, entry.name, entry.country, entry.score, entry.level, entry.bestBreak});
}

bool Standings::update(const std::string& uid, Field field, int value) {
    return !run(updateOf(field), {value, uid}).empty();
}

void Standings::remove(const std::string& uid) {
    run("DELETE FROM players WHERE uid = ?", {uid});
}

std::int64_t Standings::playerCount() {
    return integer(run("SELECT count(*) FROM players")[0][0]);
}

std::optional<Standing> Standings::find(const std::string& uid) {
    const std::scoped_lock lock(mutex_);
    const std::vector<Entry> found = select("WHERE uid = ?", {uid});
    if (found.empty()) return std::nullopt;
    const auto ahead = run(R"(SELECT (SELECT count(*) FROM players WHERE score > ?1)
                                   + (SELECT count(*) FROM players WHERE score = ?1 AND id < ?2))",
                           {found[0].score, found[0].id});
    return Standing{found[0], integer(ahead[0][0]) + 1};
}

std::vector<Entry> Standings::byScore(int skipped, int count) {
    return select("ORDER BY score DESC, id LIMIT ? OFFSET ?", {count, skipped});
}

std::vector<Entry> Standings::ofCountry(int country, int count) {
    return select("WHERE country = ? ORDER BY score DESC, id LIMIT ?", {country, count});
}

std::vector<Entry> Standings::byBreak(int count) {
    return select("WHERE best_break > 0 ORDER BY best_break DESC, id LIMIT ?", {count});
}

std::vector<CountryTotal> Standings::countries() {
    std::vector<CountryTotal> totals;
    for (const Database::Row& row : run(R"(SELECT country, count(*), sum(score) AS points
                                           FROM players WHERE country > 0
                                           GROUP BY country ORDER BY points DESC, country)")) {
        totals.push_back({integer(row[0]), integer(row[1]), integer(row[2])});
    }
    return totals;
}

std::vector<Database::Row> Standings::run(std::string_view sql, Values values) {
    const std::scoped_lock lock(mutex_);
    return database_.run(sql, values);
}

std::vector<Entry> Standings::select(std::string_view clauses, Values values) {
    std::string sql = "SELECT uid, name, country, score, level, best_break, id FROM players ";
    std::vector<Entry> entries;
    for (const Database::Row& row : run(sql.append(clauses), values)) {
        entries.push_back({std::get<std::string>(row[0]), std::get<std::string>(row[1]),
                           integer(row[2]), integer(row[3]), integer(row[4]), integer(row[5]),
                           integer(row[6])});
    }
    return entries;
}

}  // namespace snooker::leaderboard
