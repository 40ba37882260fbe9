/*
 * Starts the real service on a database in a temporary folder and talks to it over HTTP, as a game
 * would. Most tests register players with signed requests, change them, and compare a list,
 * flattened to a short text, with the expected rows. The fixture gives each test its own server
 * and file. Restarting on the same file shows what was kept, and a second connection to that file
 * shows how the service behaves while the database is locked.
 */
#include "drive/temporary_folder.hpp"
#include "engine/platform/database.hpp"
#include "engine/platform/web.hpp"
#include "leaderboard_service/server.hpp"
#include "shared/leaderboard_protocol.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace snooker::leaderboard {
namespace {

using engine::escapeUrl;
using Json = nlohmann::json;

constexpr const char* kSecret = "fourteen-chars";

// Signs the name and score as they are and escapes only the name and uid for the URL. Malformed
// values are signed as well, so their refusal comes from the value and not from the hash. Another
// secret gives a hash that the service must reject.
std::string registration(const std::string& name, int score, const std::string& country,
                         const std::string& uid, const char* secret = kSecret) {
    return fmt::format("addscore.php?uname={}&uscore={}&ucountry={}&hash={}&uid={}",
                       escapeUrl(name), score, country, submissionHash(name, score, secret),
                       escapeUrl(uid));
}

struct ServiceTest : testing::Test {
    [[nodiscard]] httplib::Response get(const std::string& endpoint) const {
        // Each call has its own client, so several threads can call this at once.
        httplib::Client client(server->address());
        // The endpoints are escaped already; a second pass would turn their '%' into "%25".
        client.set_url_encode(false);
        const auto result =
            client.Get(endpoint.starts_with('/') ? endpoint : std::string(kServicePath) + endpoint);
        // A failed connection gives a default response, whose status is not 200, so the caller's
        // check fails.
        return result ? *result : httplib::Response();
    }
    void send(const std::string& endpoint) const {
        EXPECT_EQ(get(endpoint).status, 200) << endpoint;
    }

    /// Some values of each row of a list, such as "Ann 20, Bob 10".
    [[nodiscard]] std::string list(const std::string& endpoint,
                                   const std::vector<std::string>& columns) const {
        const Json reply = Json::parse(get(endpoint).body);
        std::string text;
        // The reply is an object around one array, and front() is that array whatever its key.
        for (const Json& row : reply.front()) {
            // The text ends in a space here, so the comma goes before it: "Ann 20 " becomes "Ann
            // 20, ".
            if (!text.empty()) text.insert(text.size() - 1, ",");
            for (const std::string& key : columns)
                text +=
                    (row.at(key).is_string() ? row[key].get<std::string>() : row[key].dump()) + ' ';
        }
        // Drops the last space. For no rows the length wraps round to the greatest value, which
        // substr cuts to the size, and the result is empty.
        return text.substr(0, text.size() - 1);
    }

    // The order of these three members matters: the options need the folder's path and the server
    // needs the options. They are destroyed in reverse, so the server stops before its folder
    // goes.
    TemporaryFolder folder;
    Server::Options options{
        .databaseFile = folder.path() + "/players.db", .secret = kSecret, .threads = 8};
    std::optional<Server> server{options};
};

TEST_F(ServiceTest, StartsEmptyAndKeepsEveryChangeAcrossARestart) {
    EXPECT_EQ(get("next.php?").body, R"({"scores":[]})");
    send(registration("Ann", 10, "7", "a"));
    send(registration("Bob", 30, "7", "b"));
    send(registration("Cy", 20, "9", "c"));
    send(registration("Di", 20, "France", "d"));
    send(registration("Gone", 99, "3", "g"));
    // A score may fall, as Bob's does from 30 to 5. Deleting a player twice succeeds both times.
    for (const char* change :
         {"scoreupdate.php?uid=a&uscore=25", "/snooker/scoreupdate.php?uid=b&uscore=5",
          "levelupdate.php?uid=a&ulevel=4", "breakupdate.php?uid=b&ubreak=61",
          "breakupdate.php?uid=c&ubreak=147", "deleteplayer.php?uid=g", "deleteplayer.php?uid=g"}) {
        send(change);
    }
    // emplace destroys the old server before it builds the new one, so the two never hold the file
    // together.
    server.emplace(options);

    // Cy and Di both have 20; the one who registered first ranks higher.
    EXPECT_EQ(list("next.php?uid=b", {"rank", "name", "score", "uid"}),
              "1 Ann 25 a, 2 Cy 20 c, 3 Di 20 d, 4 Bob 5 b");
    // Di is third of the four left after the deletion. Her country, which is no number, is held as
    // 0.
    EXPECT_EQ(list("my_rank.php?uid=d", {"id", "rank", "total", "country"}), "4 3 4 0");
    EXPECT_EQ(list("my_rank.php?uid=g", {"rank"}), "");
    EXPECT_EQ(get("ranking.php?uid=c").body, "2");
    EXPECT_EQ(list("nationaljson.php?ucountry=7", {"name", "score", "level"}), "Ann 25 4, Bob 5 1");
    // Country 7 has 25 + 5 = 30 points. Di's country 0 is left out.
    EXPECT_EQ(list("internationaljson.php", {"country", "players", "points"}), "7 2 30, 9 1 20");
    // Ann and Di have sent no break and so are not listed.
    EXPECT_EQ(list("break.php", {"name", "ubreak", "country"}), "Cy 147 9, Bob 61 7");

    // A country without players is no error: the status is 200, and only the body says 404.
    const httplib::Response nobody = get("nationaljson.php?ucountry=3");
    EXPECT_EQ(nobody.status, 200);
    EXPECT_EQ(nobody.body, "404");
}

TEST_F(ServiceTest, RefusesWhatIsMalformedUnsignedOrUnknown) {
    send(registration("Ann", 10, "7", "a"));
    // 403 stands for a wrong signature, 409 for a uid that is taken, 400 for a missing, repeated
    // or malformed value, and 404 for an unknown player or path. Several values lie just past a
    // limit, such as 2147483648, one more than an int holds.
    const std::pair<std::string, int> refusals[] = {
        {registration("Eve", 10, "7", "e", "another secret"), 403},
        {registration("Eve", 99, "7", "a"), 409},
        {"addscore.php?uname=Eve&uscore=10&ucountry=7&uid=e&hash=0", 403},
        {"addscore.php?uname=Eve&uscore=10&ucountry=7&uid=e", 400},
        {registration("", 10, "7", "e"), 400},
        {registration(std::string(65, 'n'), 10, "7", "e"), 400},
        {registration("Eve\n", 10, "7", "e"), 400},
        {registration("Eve\xFF", 10, "7", "e"), 400},
        {registration("Eve", -1, "7", "e"), 400},
        {registration("Eve", 10, "1000", "e"), 400},
        {registration("Eve", 10, "7", std::string(27, 'e')), 400},
        {"scoreupdate.php?uid=a&uscore=2147483648", 400},
        {"scoreupdate.php?uid=a&uscore=1&uscore=2", 400},
        {"levelupdate.php?uid=a&ulevel=1.5", 400},
        {"breakupdate.php?uid=a&ubreak=10000", 400},
        {"next.php?pos=-8", 400},
        {"nationaljson.php?ucountry=7+OR+1", 400},
        {"deleteplayer.php?uid=", 400},
        {"scoreupdate.php?uscore=1&uid=" + escapeUrl("' OR ''='"), 404},
        {"ranking.php?uid=e", 404},
        {"players.db", 404},
        {"/snooker/deleteplayer.php?uid=a", 404},
    };
    for (const auto& [endpoint, status] : refusals)
        EXPECT_EQ(get(endpoint).status, status) << endpoint;
    // Ann is alone and unchanged; level 1 and break 0 are what a new player starts with.
    EXPECT_EQ(list("next.php?", {"name", "score", "level", "ubreak"}), "Ann 10 1 0");
}

TEST_F(ServiceTest, HoldsABreakUpToTheHighestAndRefusesOneAboveIt) {
    send(registration("Ann", 10, "7", "a"));
    // The rows run in order on one player, so after a refusal the value held is that of the row
    // before: 10000 leaves 9999. A lower break replaces a higher one.
    const struct {
        int sent;
        int status;
        int held;
    } cases[] = {
        {147, 200, 147}, {9999, 200, 9999}, {10000, 400, 9999},     {0, 200, 0},
        {-1, 400, 0},    {155, 200, 155},   {2147483647, 400, 155},
    };
    for (const auto& [sent, status, held] : cases) {
        EXPECT_EQ(get(fmt::format("breakupdate.php?uid=a&ubreak={}", sent)).status, status) << sent;
        EXPECT_EQ(list("my_rank.php?uid=a", {"ubreak"}), std::to_string(held)) << sent;
    }
}

TEST_F(ServiceTest, KeepsAnAwkwardNameAsItWasTyped) {
    const std::string name = "Zoë \"&+=%41');DROP TABLE players;--";
    send(registration(name, 1, "1", "&+id"));
    // The uid is "&+id" escaped by hand; unescaped, the '&' would end the value and the '+' would
    // read as a space.
    EXPECT_EQ(list("my_rank.php?uid=%26%2bid", {"name"}), name);
}

TEST_F(ServiceTest, PagesPlayersWhoRegisteredAllAtOnce) {
    {
        // The threads join when this block ends, so all 32 players are registered before the first
        // list is read.
        std::vector<std::jthread> clients;
        for (int n = 1; n <= 32; ++n) {
            // Scores fall from 99 to 68 as n rises, so rank and uid are equal in whatever order
            // the requests arrive.
            clients.emplace_back(
                [this, n] { send(registration("P", 100 - n, "1", std::to_string(n))); });
        }
    }
    // A page holds eight rows and pos is the number skipped, so 8 gives the players 9 to 16.
    EXPECT_EQ(list("next.php?pos=8", {"uid"}), "9, 10, 11, 12, 13, 14, 15, 16");
    EXPECT_EQ(list("next.php?pos=30", {"rank", "uid"}), "31 31, 32 32");
    // A position past the end gives an empty list and not a refusal.
    EXPECT_EQ(list("next.php?pos=2147483647", {"uid"}), "");
}

TEST_F(ServiceTest, AnswersReadsWhileAWriteWaitsForTheFile) {
    send(registration("Ann", 10, "7", "a"));
    engine::Database other(options.databaseFile);
    // IMMEDIATE takes the write lock at once rather than at the first write, so the service's own
    // write has to wait.
    other.run("BEGIN IMMEDIATE");
    std::atomic<bool> isWritten = false;
    std::jthread writing([&] {
        send("scoreupdate.php?uid=a&uscore=20");
        isWritten = true;
    });
    // Time for the write to reach the file, well within the time that it waits for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The reads must answer with the old score of 10 while the update is still waiting.
    EXPECT_EQ(list("my_rank.php?uid=a", {"score", "rank", "total"}), "10 1 1");
    EXPECT_EQ(list("internationaljson.php", {"country", "points"}), "7 10");
    EXPECT_FALSE(isWritten);
    other.run("COMMIT");
    // Only after the join is the update sure to have been answered, so the last list must show 20.
    writing.join();
    EXPECT_EQ(list("next.php?", {"score"}), "20");
}

TEST_F(ServiceTest, DoesNotStartWithoutASecretOrOnAPortThatIsTaken) {
    Server::Options second = options;
    second.secret = "";
    EXPECT_THROW(Server{second}, std::runtime_error);
    // Restores the valid secret, so that the taken port is what is under test.
    second = options;
    // The port follows the last ':' of the address, and the fixture's server is still listening on
    // it.
    second.port = std::stoi(server->address().substr(server->address().rfind(':') + 1));
    EXPECT_THROW(Server{second}, std::runtime_error);
}

}  // namespace
}  // namespace snooker::leaderboard
