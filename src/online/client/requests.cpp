/*
 * Builds the leaderboard's request addresses as text and sends nothing. Most go through endpoint,
 * which joins the configured server, the service path and a script name with its query. Names, ids
 * and country texts are escaped on the way in, while numbers and the hash go in as they are.
 * Settings are read at each call, so a change applies from the next address on.
 */
#include "online/client/requests.hpp"

#include "engine/platform/settings.hpp"
#include "engine/platform/web.hpp"
#include "shared/leaderboard_protocol.hpp"

#include <fmt/core.h>

namespace snooker::leaderboard::url {

using engine::escapeUrl;
using engine::settings;

namespace {

// Drops every trailing slash and adds a scheme where none is given. An empty setting stays empty
// instead of turning into a bare scheme, and secondaryScoreUpdate relies on that to notice that
// there is no second server.
std::string server(std::string_view setting) {
    std::string address = settings().text(setting);
    while (address.ends_with('/')) address.pop_back();
    if (address.empty() || address.find("://") != std::string::npos) return address;
    return "http://" + address;
}

template <class... Args>
std::string endpoint(fmt::format_string<Args...> nameAndQuery, Args&&... args) {
    // The inner call fills in the query first. Its result is then a mere argument, so braces in it
    // are not read as placeholders.
    return fmt::format("{}{}{}", server(setting::Address), kServicePath,
                       fmt::format(nameAndQuery, std::forward<Args>(args)...));
}

}  // namespace

std::string addScore(std::string_view name, int score, std::string_view country,
                     std::string_view id) {
    // The hash is made from the name as given, before escaping; for a name with a space, the
    // escaped form would be a different input.
    const std::string hash = submissionHash(name, score, settings().text(setting::Secret));
    return endpoint("addscore.php?uname={}&uscore={}&ucountry={}&hash={}&uid={}", escapeUrl(name),
                    score, escapeUrl(country), hash, escapeUrl(id));
}

std::string scoreUpdate(std::string_view id, int score) {
    return endpoint("scoreupdate.php?uid={}&uscore={}", escapeUrl(id), score);
}

std::string secondaryScoreUpdate(std::string_view id, int score) {
    std::string address = server(setting::SecondaryAddress);
    // Only the server falls back; the path remains kSecondaryPath in both cases.
    if (address.empty()) address = server(setting::Address);
    return fmt::format("{}{}scoreupdate.php?uid={}&uscore={}", address, kSecondaryPath,
                       escapeUrl(id), score);
}

std::string levelUpdate(std::string_view id, int level) {
    return endpoint("levelupdate.php?uid={}&ulevel={}", escapeUrl(id), level);
}

std::string breakUpdate(std::string_view id, int points) {
    return endpoint("breakupdate.php?uid={}&ubreak={}", escapeUrl(id), points);
}

std::string deletePlayer(std::string_view id) {
    return endpoint("deleteplayer.php?uid={}", escapeUrl(id));
}
std::string myRank(std::string_view id) {
    return endpoint("my_rank.php?uid={}", escapeUrl(id));
}
std::string rankText(std::string_view id) {
    return endpoint("ranking.php?uid={}", escapeUrl(id));
}
std::string firstPage() {
    return endpoint("next.php?");
}
std::string firstPage(std::string_view id) {
    return endpoint("next.php?uid={}", escapeUrl(id));
}
std::string pageAfter(int places) {
    return endpoint("next.php?pos={}", places);
}
std::string national(int country) {
    return endpoint("nationaljson.php?ucountry={}", country);
}
std::string international() {
    return endpoint("internationaljson.php");
}
std::string bestBreaks() {
    return endpoint("break.php");
}

}  // namespace snooker::leaderboard::url
