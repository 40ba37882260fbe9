/*
 * Runs each line as a request against one in-memory table of standings and checks the replies. The
 * table outlives the lines, so a later request can act on a player whom an earlier one registered.
 */
#include "fuzz/targets.hpp"
#include "leaderboard_service/endpoints.hpp"
#include "shared/leaderboard_protocol.hpp"
#include "shared/text.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace snooker::fuzz {
namespace {

using namespace leaderboard;

constexpr std::string_view kSecret = "secret";

Query queryOf(const std::string& text) {
    Query query;
    httplib::detail::parse_query_text(text, query);
    // A missing key reads as empty, so only a hash that is present can equal "*" and the find
    // below it succeeds.
    const auto value = [&query](const char* key) {
        return query.contains(key) ? query.find(key)->second : "";
    };
    if (value("hash") == "*") {
        query.find("hash")->second =
            submissionHash(value("uname"), wholeNumber(value("uscore")).value_or(0), kSecret);
    }
    return query;
}

std::string firstPage(Standings& standings) {
    return answer(std::string(kServicePath) + "next.php", {}, standings, kSecret).body;
}

}  // namespace

void leaderboardRequests(std::string_view lines) {
    Standings standings(":memory:");
    std::istringstream stream{std::string(lines)};
    for (std::string line; std::getline(stream, line);) {
        const std::size_t mark = line.find('?');
        // Without a '?' the whole line is the path. Adding 1 to npos would give 0 and parse that
        // path as a query, hence the test.
        const Query query = mark != std::string::npos ? queryOf(line.substr(mark + 1)) : Query();
        // Taken before the request, to compare with the page after a refusal.
        const std::string before = firstPage(standings);
        const Reply reply = answer(line.substr(0, mark), query, standings, kSecret);

        require(reply.status == 200 || firstPage(standings) == before, "a refusal changes nothing");
        const bool isList = std::string_view(reply.contentType).starts_with("application/json");
        require(!isList || nlohmann::json::accept(reply.body), "a list is JSON");
    }
}

}  // namespace snooker::fuzz
