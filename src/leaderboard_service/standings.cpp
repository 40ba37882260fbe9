#include "leaderboard_service/standings.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>

namespace snooker::leaderboard {

using engine::Database;
using engine::DatabaseError;

namespace {

constexpr const char* kConnection = R"(
    PRAGMA busy_timeout = 2000;
    PRAGMA cache_size = -32000;
)";

// Every index ends in the row id, which settles ties, so no list has to be sorted. Totals are kept
// as the players change, so that no request needs a pass over every player: those of each country,
// 0 among them, and the number of players in each band of scores, 16 and 4096 points wide, by which
// a rank counts the players ahead of it.
constexpr const char* kSchema = R"(
    PRAGMA wal_autocheckpoint = 0;
    PRAGMA synchronous = NORMAL;
    PRAGMA journal_mode = WAL;
    BEGIN IMMEDIATE;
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

    CREATE TABLE IF NOT EXISTS countries (
        country INTEGER PRIMARY KEY,
        players INTEGER NOT NULL,
        points INTEGER NOT NULL
    ) STRICT;
    CREATE TABLE IF NOT EXISTS score_bands (
        shift INTEGER NOT NULL,
        band INTEGER NOT NULL,
        players INTEGER NOT NULL,
        PRIMARY KEY (shift, band)
    ) STRICT, WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS counted AFTER INSERT ON players BEGIN
        INSERT INTO countries VALUES (new.country, 1, new.score) ON CONFLICT (country)
            DO UPDATE SET players = players + 1, points = points + new.score;
        INSERT INTO score_bands VALUES (4, new.score >> 4, 1), (12, new.score >> 12, 1)
            ON CONFLICT (shift, band) DO UPDATE SET players = players + 1;
    END;
    CREATE TRIGGER IF NOT EXISTS uncounted AFTER DELETE ON players BEGIN
        UPDATE countries SET players = players - 1, points = points - old.score
            WHERE country = old.country;
        UPDATE score_bands SET players = players - 1
            WHERE (shift = 4 AND band = old.score >> 4) OR (shift = 12 AND band = old.score >> 12);
    END;
    CREATE TRIGGER IF NOT EXISTS recounted AFTER UPDATE OF country, score ON players BEGIN
        UPDATE countries SET players = players - 1, points = points - old.score
            WHERE country = old.country;
        INSERT INTO countries VALUES (new.country, 1, new.score) ON CONFLICT (country)
            DO UPDATE SET players = players + 1, points = points + new.score;
        UPDATE score_bands SET players = players - 1
            WHERE (shift = 4 AND band = old.score >> 4) OR (shift = 12 AND band = old.score >> 12);
        INSERT INTO score_bands VALUES (4, new.score >> 4, 1), (12, new.score >> 12, 1)
            ON CONFLICT (shift, band) DO UPDATE SET players = players + 1;
    END;
    COMMIT;
)";

/// How often the write-ahead log is folded into the file. The writer does not do it itself, since
/// folding waits for the disk, and every write would wait with it.
constexpr auto kFoldingInterval = std::chrono::milliseconds(500);

/// A file from before the totals were kept has them counted once.
constexpr int kVersionWithTotals = 1;
constexpr const char* kCountAll = R"(
    BEGIN IMMEDIATE;
    DELETE FROM countries;
    INSERT INTO countries SELECT country, count(*), sum(score) FROM players GROUP BY country;
    DELETE FROM score_bands;
    INSERT INTO score_bands SELECT 4, score >> 4, count(*) FROM players GROUP BY 2;
    INSERT INTO score_bands SELECT 12, score >> 12, count(*) FROM players GROUP BY 2;
    PRAGMA user_version = 1;
    COMMIT;
)";

/// The players ahead of the row `found`: those in higher wide bands, in higher narrow bands of its
/// wide band, higher in its narrow band, and those equal to it who registered earlier.
constexpr const char* kPlayersAhead = R"(
    (SELECT coalesce(sum(players), 0) FROM score_bands WHERE shift = 12 AND band > found.score >> 12)
    + (SELECT coalesce(sum(players), 0) FROM score_bands
           WHERE shift = 4 AND band > found.score >> 4 AND band < ((found.score >> 12) + 1) << 8)
    + (SELECT count(*) FROM players
           WHERE score > found.score AND score < ((found.score >> 4) + 1) << 4)
    + (SELECT count(*) FROM players WHERE score = found.score AND id < found.id)
)";

/// Reads only, and through the file's memory map, which all readers share.
constexpr const char* kReader = R"(
    PRAGMA query_only = 1;
    PRAGMA mmap_size = 268435456;
)";

std::int64_t integer(const Database::Value& value) {
    return std::get<std::int64_t>(value);
}

std::string text(const Database::Value& value) {
    return std::get<std::string>(value);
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

[[noreturn]] void refuseAsDamaged(std::string finding) {
    std::ranges::replace(finding, '\n', ' ');
    throw DatabaseError(fmt::format("the file is damaged ({}), and is left untouched", finding),
                        true);
}

/// Before the first write, which would go on spreading the damage. Not even closing may write, as
/// it would fold the log of a file in WAL mode into it.
void checkSoundness(Database& database) {
    database.setTidyOnClose(false);
    std::vector<Database::Row> findings;
    try {
        database.runScript(kConnection);
        findings = database.run("PRAGMA quick_check");
    } catch (const DatabaseError& error) {
        if (!error.isDamage) throw;
        refuseAsDamaged(error.what());
    }
    if (findings.size() != 1 || text(findings[0][0]) != "ok")
        refuseAsDamaged(findings.empty() ? "no answer" : text(findings[0][0]));
    database.setTidyOnClose(true);
}

Entry entryOf(const Database::Row& row) {
    return {text(row[0]),    text(row[1]),    integer(row[2]), integer(row[3]),
            integer(row[4]), integer(row[5]), integer(row[6])};
}

}  // namespace

Standings::Standings(const std::string& path)
    : path_(path), writer_(path), isInMemory_(path.empty() || path.starts_with(":memory:")) {
    checkSoundness(writer_);
    writer_.runScript(kSchema);
    if (integer(writer_.run("PRAGMA user_version")[0][0]) < kVersionWithTotals)
        writer_.runScript(kCountAll);
    if (!isInMemory_)
        folding_ = std::jthread([this](const std::stop_token& stop) { keepFolding(stop); });
}

Standings::~Standings() = default;

Standings::Registration Standings::add(const Entry& entry) {
    const std::scoped_lock lock(writing_);
    const Rows made = writer_.run(
        R"(INSERT INTO players (uid, name, country, score, level, best_break)
                                     VALUES (?, ?, ?, ?, ?, ?)
                                     ON CONFLICT (uid) DO NOTHING RETURNING id)",
        {entry.uid, entry.name, entry.country, entry.score, entry.level, entry.bestBreak});
    if (!made.empty()) return Registration::Made;
    const Rows same =
        writer_.run("SELECT 1 FROM players WHERE uid = ? AND name = ? AND country = ?",
                    {entry.uid, entry.name, entry.country});
    return same.empty() ? Registration::Refused : Registration::Repeated;
}

bool Standings::update(const std::string& uid, Field field, int value) {
    return !write(updateOf(field), {value, uid}).empty();
}

void Standings::remove(const std::string& uid) {
    write("DELETE FROM players WHERE uid = ?", {uid});
}

/// One statement, so that the rank and the total come from the same moment.
std::optional<Standing> Standings::find(const std::string& uid) {
    static const std::string sql = fmt::format(R"(
        SELECT uid, name, country, score, level, best_break, id, {} + 1,
               (SELECT sum(players) FROM countries)
        FROM players AS found WHERE uid = ?)",
                                               kPlayersAhead);
    const Rows found = read(sql, {uid});
    if (found.empty()) return std::nullopt;
    return Standing{entryOf(found[0]), integer(found[0][7]), integer(found[0][8])};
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
    for (const Database::Row& row : read(R"(SELECT country, players, points FROM countries
                                            WHERE country > 0 AND players > 0
                                            ORDER BY points DESC, country)")) {
        totals.push_back({integer(row[0]), integer(row[1]), integer(row[2])});
    }
    return totals;
}

Standings::Rows Standings::write(std::string_view sql, Values values) {
    const std::scoped_lock lock(writing_);
    return writer_.run(sql, values);
}

/// A database in memory has only the one connection. A reader that fails is dropped, in case the
/// failure was its own.
Standings::Rows Standings::read(std::string_view sql, Values values) {
    if (isInMemory_) return write(sql, values);
    std::unique_ptr<Database> reader;
    {
        const std::scoped_lock lock(lending_);
        if (!idleReaders_.empty()) {
            reader = std::move(idleReaders_.back());
            idleReaders_.pop_back();
        }
    }
    if (!reader) {
        reader = std::make_unique<Database>(path_);
        reader->runScript(kConnection);
        reader->runScript(kReader);
    }
    Rows rows = reader->run(sql, values);
    const std::scoped_lock lock(lending_);
    idleReaders_.push_back(std::move(reader));
    return rows;
}

/// Never in the way of a reader or the writer. What is left when the service stops, the writer's
/// closing folds.
void Standings::keepFolding(const std::stop_token& stop) const {
    Database folder(path_);
    folder.runScript(kConnection);
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::unique_lock lock(mutex);
    while (!wakeUp.wait_for(lock, stop, kFoldingInterval, [] { return false; }) &&
           !stop.stop_requested()) {
        try {
            folder.run("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const DatabaseError&) {
            // The next round tries again.
        }
    }
}

std::vector<Entry> Standings::select(std::string_view clauses, Values values) {
    std::string sql = "SELECT uid, name, country, score, level, best_break, id FROM players ";
    std::vector<Entry> entries;
    for (const Database::Row& row : read(sql.append(clauses), values)) {
        entries.push_back(entryOf(row));
    }
    return entries;
}

}  // namespace snooker::leaderboard
