#include "drive/temporary_folder.hpp"
#include "engine/core/random.hpp"
#include "leaderboard_service/server.hpp"
#include "leaderboard_service/standings.hpp"
#include "shared/countries.hpp"
#include "shared/leaderboard_protocol.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace snooker::leaderboard {
namespace {

constexpr int kPlayers = 100'000;
constexpr const char* kSecret = "fourteen-chars";

/// Given host and port apart: the client's own reading of a whole address costs more than an
/// answer of the service.
httplib::Client clientOf(const std::string& address) {
    const std::size_t host = address.find("//") + 2;
    const std::size_t colon = address.rfind(':');
    return httplib::Client(address.substr(host, colon - host),
                           std::stoi(address.substr(colon + 1)));
}

/// A real server, over loopback, with kPlayers stored. Player "p0" ranks last.
struct CrowdedService {
    CrowdedService() {
        engine::RandomStream random(1);
        for (int n = 0; n < kPlayers; ++n) {
            standings.add({.uid = fmt::format("p{}", n),
                           .name = fmt::format("Player {}", n),
                           .country = random.integer(1, kCountryCount),
                           .score = n == 0 ? 0 : random.integer(1, 50'000),
                           .bestBreak = random.integer(0, 147)});
        }
    }

    static CrowdedService& shared() {
        static CrowdedService service;
        return service;
    }

    [[nodiscard]] bool serves(const std::string& endpoint) const {
        return serves(server, endpoint);
    }
    [[nodiscard]] static bool serves(const Server& by, const std::string& endpoint) {
        const auto result =
            clientOf(by.address())
                .Get(endpoint.starts_with('/') ? endpoint : std::string(kServicePath) + endpoint);
        return result && result->status == 200;
    }

    TemporaryFolder folder;
    std::string file = folder.path() + "/players.db";
    Standings standings{file};
    Server server{{.databaseFile = file, .secret = kSecret}};
    /// The reference: every request in turn, as when one connection served them all.
    Server oneThread{{.databaseFile = file, .secret = kSecret, .threads = 1}};
};

std::string registration(const std::string& uid) {
    return fmt::format("addscore.php?uname=New&uscore=1&ucountry=1&hash={}&uid={}",
                       submissionHash("New", 1, kSecret), uid);
}

/// Each request has a connection of its own, as the game's do. A "{}" in `pattern` is the round's
/// number, so that every write really changes something.
void leaderboardEndpoint(benchmark::State& state, const std::string& pattern) {
    const CrowdedService& service = CrowdedService::shared();
    std::chrono::duration<double, std::milli> slowest{0};
    int round = 0;
    for ([[maybe_unused]] auto each : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!service.serves(fmt::format(fmt::runtime(pattern), ++round))) {
            state.SkipWithError("the request failed");
            break;
        }
        slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
    }
    state.counters["slowest_ms"] = slowest.count();
}

#define ENDPOINT(name, pattern)                           \
    BENCHMARK_CAPTURE(leaderboardEndpoint, name, pattern) \
        ->Iterations(200)                                 \
        ->UseRealTime()                                   \
        ->Unit(benchmark::kMillisecond)

ENDPOINT(first_page, "next.php?");
ENDPOINT(last_page, "next.php?pos=99992");
ENDPOINT(my_rank, "my_rank.php?uid=p0");
ENDPOINT(ranking, "ranking.php?uid=p0");
ENDPOINT(national, "nationaljson.php?ucountry={}");
ENDPOINT(international, "internationaljson.php");
ENDPOINT(breaks, "break.php");
ENDPOINT(add_score, registration("new{}"));
ENDPOINT(score_update, "scoreupdate.php?uid=p{0}&uscore={0}");
ENDPOINT(secondary_score_update, "/snooker/scoreupdate.php?uid=p1{0}&uscore={0}");
ENDPOINT(level_update, "levelupdate.php?uid=p{0}&ulevel={0}");
ENDPOINT(break_update, "breakupdate.php?uid=p{0}&ubreak={0}");
ENDPOINT(delete_player, "deleteplayer.php?uid=new{}");

/// Each of 32 clients registers players and updates their scores; then every write is looked for.
void leaderboardWith32Clients(benchmark::State& state) {
    constexpr int kClients = 32;
    constexpr int kPlayersEach = 50;
    CrowdedService& service = CrowdedService::shared();
    const auto uidOf = [](int number) { return fmt::format("c{}", number); };
    const auto play = [&](int client) {
        for (int n = client * kPlayersEach; n < (client + 1) * kPlayersEach; ++n) {
            if (service.serves(registration(uidOf(n)))) {
                std::ignore = service.serves(
                    fmt::format("scoreupdate.php?uid={}&uscore={}", uidOf(n), 60'000 + n));
            }
        }
    };
    for ([[maybe_unused]] auto each : state) {
        std::vector<std::jthread> clients;
        for (int client = 0; client < kClients; ++client) clients.emplace_back(play, client);
    }

    int lost = 0;
    for (int n = 0; n < kClients * kPlayersEach; ++n) {
        const auto found = service.standings.find(uidOf(n));
        if (!found || found->entry.score != 60'000 + n) ++lost;
    }
    state.counters["writes"] = 2 * kClients * kPlayersEach;
    state.counters["lost"] = lost;
    if (lost > 0) state.SkipWithError("writes were lost");
}
BENCHMARK(leaderboardWith32Clients)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// What one opening of the leaderboard screen asks of the service: a registration, three uploads
/// and the lists and ranks that it shows, for a player of its own. Returns the writes that were
/// acknowledged, to be looked for afterwards.
struct ScreenOpening {
    int number;
    std::string player = fmt::format("p{}", 50'000 + number);
    std::string newcomer = fmt::format("m{}", number);
    int score = 70'000 + number;

    [[nodiscard]] std::vector<std::string> requests() const {
        return {registration(newcomer),
                fmt::format("scoreupdate.php?uid={}&uscore={}", player, score),
                fmt::format("levelupdate.php?uid={}&ulevel=7", player),
                fmt::format("breakupdate.php?uid={}&ubreak=99", player),
                "my_rank.php?uid=" + player,
                "next.php?uid=" + player,
                "ranking.php?uid=" + player,
                fmt::format("nationaljson.php?ucountry={}", 1 + number % kCountryCount),
                "internationaljson.php",
                "break.php",
                "next.php?pos=8"};
    }
};

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// 32 clients open the screen again and again, each request on a connection of its own; then every
/// acknowledged registration and score is looked for in the database. The argument 1 sends the
/// load to the server with one thread, for reference.
void leaderboardMixedLoad(benchmark::State& state) {
    constexpr int kClients = 32;
    constexpr int kOpeningsEach = 40;
    CrowdedService& service = CrowdedService::shared();
    const Server& server = state.range(0) == 1 ? service.oneThread : service.server;
    // Each run has players of its own.
    const int first = static_cast<int>(state.range(0)) * kClients * kOpeningsEach;
    std::atomic<int> requests = 0;
    std::atomic<int> failures = 0;
    std::vector<char> isAcknowledged(kClients * kOpeningsEach * 2);
    const auto open = [&](int client) {
        for (int n = client * kOpeningsEach; n < (client + 1) * kOpeningsEach; ++n) {
            const std::vector<std::string> sent = ScreenOpening{first + n}.requests();
            for (std::size_t each = 0; each < sent.size(); ++each) {
                const bool isServed = CrowdedService::serves(server, sent[each]);
                if (each < 2) isAcknowledged[2 * n + each] = static_cast<char>(isServed);
                failures += isServed ? 0 : 1;
                ++requests;
            }
        }
    };
    const double cpuBefore = processSeconds();
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto each : state) {
        std::vector<std::jthread> clients;
        for (int client = 0; client < kClients; ++client) clients.emplace_back(open, client);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double cpuSeconds = processSeconds() - cpuBefore;

    int lost = 0;
    for (int n = 0; n < kClients * kOpeningsEach; ++n) {
        const ScreenOpening opening{first + n};
        const auto newcomer = service.standings.find(opening.newcomer);
        const auto player = service.standings.find(opening.player);
        if (isAcknowledged[2 * n] != 0 && !newcomer) ++lost;
        if (isAcknowledged[2 * n + 1] != 0 && (!player || player->entry.score != opening.score))
            ++lost;
    }
    state.counters["requests_per_second"] = requests / took.count();
    // Of the clients and the server together, which tells more than the rate on a busy machine.
    state.counters["cpu_us_per_request"] = 1e6 * cpuSeconds / requests;
    state.counters["failed"] = failures.load();
    state.counters["lost"] = lost;
    if (lost > 0) state.SkipWithError("acknowledged writes were lost");
}
BENCHMARK(leaderboardMixedLoad)
    ->ArgName("one_thread")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace snooker::leaderboard
