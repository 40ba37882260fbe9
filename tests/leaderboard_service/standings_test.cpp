#include "leaderboard_service/standings.hpp"
#include "drive/temporary_folder.hpp"
#include "engine/core/random.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace snooker::leaderboard {
namespace {

using engine::Database;
using engine::DatabaseError;

struct StandingsTest : testing::Test {
    /// Every rank and every country's totals, counted the slow way from the whole list.
    static void expectTotalsOfTheWholeList(Standings& standings) {
        const std::vector<Entry> all = standings.byScore(0, 1'000'000);
        std::map<std::int64_t, CountryTotal> countries;
        for (std::size_t place = 0; place < all.size(); ++place) {
            const std::optional<Standing> found = standings.find(all[place].uid);
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->rank, static_cast<std::int64_t>(place) + 1)
                << all[place].uid << " with " << all[place].score;
            EXPECT_EQ(found->total, std::ssize(all));
            CountryTotal& total = countries[all[place].country];
            total = {all[place].country, total.players + 1, total.points + all[place].score};
        }
        std::vector<CountryTotal> expected;
        for (const auto& [country, total] : countries)
            if (country > 0) expected.push_back(total);
        std::ranges::sort(expected, [](const CountryTotal& one, const CountryTotal& other) {
            return std::pair(-one.points, one.country) < std::pair(-other.points, other.country);
        });
        const std::vector<CountryTotal> kept = standings.countries();
        ASSERT_EQ(kept.size(), expected.size());
        for (std::size_t n = 0; n < kept.size(); ++n) {
            EXPECT_EQ(std::tie(kept[n].country, kept[n].players, kept[n].points),
                      std::tie(expected[n].country, expected[n].players, expected[n].points));
        }
    }

    TemporaryFolder folder;
    std::string file = folder.path() + "/players.db";
};

// Scores that fall on either side of the bands by which ranks are counted.
TEST_F(StandingsTest, RanksAndCountryTotalsFollowEveryChange) {
    Standings standings(file);
    engine::RandomStream random(7);
    const auto score = [&random] {
        constexpr int kEdges[] = {0, 15, 16, 17, 4095, 4096, 4097, 8191, 2'147'483'647};
        return random.integer(0, 2) == 0 ? random.integer(0, 9000)
                                         : kEdges[random.integer(0, std::ssize(kEdges) - 1)];
    };
    for (int n = 0; n < 300; ++n) {
        std::ignore = standings.add({.uid = fmt::format("u{}", n),
                                     .name = "P",
                                     .country = random.integer(0, 4),
                                     .score = score()});
    }
    for (int n = 0; n < 300; ++n) {
        const std::string uid = fmt::format("u{}", random.integer(0, 299));
        switch (random.integer(0, 3)) {
            case 0: standings.remove(uid); break;
            case 1: std::ignore = standings.update(uid, Standings::Field::Level, score()); break;
            default: std::ignore = standings.update(uid, Standings::Field::Score, score());
        }
    }
    expectTotalsOfTheWholeList(standings);
}

TEST_F(StandingsTest, AFileFromBeforeTheTotalsHasThemCountedWhenItOpens) {
    {
        Database old(file);
        old.runScript(R"(
            CREATE TABLE players (id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE,
                name TEXT NOT NULL, country INTEGER NOT NULL, score INTEGER NOT NULL,
                level INTEGER NOT NULL, best_break INTEGER NOT NULL) STRICT;
            INSERT INTO players VALUES (1, 'a', 'Ann', 7, 5000, 1, 0), (2, 'b', 'Bob', 7, 20, 1, 0),
                (3, 'c', 'Cy', 0, 4100, 1, 0), (4, 'd', 'Di', 2, 20, 1, 0);
        )");
    }
    Standings standings(file);
    expectTotalsOfTheWholeList(standings);
    EXPECT_EQ(standings.find("d")->rank, 4);
}

TEST_F(StandingsTest, ARegistrationCannotTakeAnEntryThatIsThere) {
    Standings standings(file);
    EXPECT_EQ(standings.add({.uid = "a", .name = "Ann", .country = 7}),
              Standings::Registration::Made);
    ASSERT_TRUE(standings.update("a", Standings::Field::Score, 50));
    const std::pair<Entry, Standings::Registration> attempts[] = {
        {{.uid = "a", .name = "Eve", .country = 7, .score = 9999},
         Standings::Registration::Refused},
        {{.uid = "a", .name = "Ann", .country = 3, .score = 9999},
         Standings::Registration::Refused},
        {{.uid = "a", .name = "Ann", .country = 7, .score = 0}, Standings::Registration::Repeated},
    };
    for (const auto& [entry, outcome] : attempts) {
        EXPECT_EQ(standings.add(entry), outcome) << entry.name << ' ' << entry.country;
        const Entry kept = standings.find("a")->entry;
        EXPECT_EQ(std::tie(kept.name, kept.country, kept.score),
                  std::tuple(std::string("Ann"), 7, 50));
    }
}

/// A page of the file, past its first, overwritten with bytes that no page can hold.
void damage(const std::string& file) {
    constexpr std::streamoff kPageSize = 4096;
    const auto size = static_cast<std::streamoff>(std::filesystem::file_size(file));
    ASSERT_GT(size, 4 * kPageSize);
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp((size / kPageSize - 2) * kPageSize);
    const std::string garbage(kPageSize, '\xA5');
    stream.write(garbage.data(), kPageSize);
}

/// What a refusal must leave as it was: the file and its write-ahead log.
std::vector<std::pair<std::uintmax_t, std::filesystem::file_time_type>> stateOf(
    const std::string& file) {
    std::vector<std::pair<std::uintmax_t, std::filesystem::file_time_type>> state;
    std::error_code gone;
    for (const std::string& each : {file, file + "-wal"}) {
        state.emplace_back(std::filesystem::file_size(each, gone),
                           std::filesystem::last_write_time(each, gone));
    }
    return state;
}

TEST_F(StandingsTest, ADamagedFileIsRefusedWithOneLineAndLeftUntouched) {
    {
        Standings standings(file);
        for (int n = 0; n < 500; ++n) {
            std::ignore = standings.add(
                {.uid = fmt::format("u{}", n), .name = fmt::format("Player {}", n), .score = n});
        }
    }
    {
        // A log that has not been folded in yet, as after a crash, away from the damaged page.
        Database crashed(file);
        crashed.setTidyOnClose(false);
        crashed.run("CREATE TABLE notes (text TEXT)");
    }
    damage(file);
    const auto before = stateOf(file);
    try {
        Standings standings(file);
        ADD_FAILURE() << "the damaged file was taken";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.isDamage);
        EXPECT_THAT(error.what(), testing::HasSubstr("damaged"));
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("\n")));
    }
    EXPECT_EQ(stateOf(file), before);
}

}  // namespace
}  // namespace snooker::leaderboard
