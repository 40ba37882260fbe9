/*
 * Matches a request's path to a handler and turns the outcome into a Reply. answer() wraps the
 * request in a Call, whose accessors check each parameter as it is read and throw a Refusal at the
 * first bad one; answer() catches that and makes it the reply. Handlers finish their checks before
 * they change Standings, so a refused request changes nothing. Other exceptions pass through to
 * the caller.
 */
#include "leaderboard_service/endpoints.hpp"

#include "shared/leaderboard_protocol.hpp"
#include "shared/text.hpp"

#include <openssl/crypto.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace snooker::leaderboard {

namespace {

using Json = nlohmann::json;

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kConflict = 409;

constexpr std::size_t kLongestText = 64;  // Characters.
constexpr std::size_t kLongestId = 26;
constexpr int kAnyNumber = std::numeric_limits<int>::max();
constexpr int kHighestBreak = 9999;
constexpr int kHighestCountry = 999;
constexpr int kListLength = 50;

/// Ends a request with a failure.
struct Refusal {
    int status;
    std::string reason;
};

/// UTF-8 without control characters.
bool isPrintable(const std::string& text) {
    const auto dump = [&](Json::error_handler_t onBadByte) {
        return Json(text).dump(-1, ' ', false, onBadByte);
    };
    // The byte is unsigned because the bytes of non-ASCII characters, 0x80 and up, could be
    // negative as plain char and would then count as control characters.
    return std::ranges::none_of(text,
                                [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }) &&
           dump(Json::error_handler_t::ignore) == dump(Json::error_handler_t::replace);
}

/// One request. Its values can be had only after they have been checked.
struct Call {
    // Borrowed, not copied: the references that text() returns point into this query and last as
    // long as it does.
    const Query& query;
    Standings& standings;
    std::string_view secret;

    [[nodiscard]] const std::string& text(const std::string& key,
                                          std::size_t longest = kLongestText) const {
        // The query is a multimap, so a key may come twice; that is refused like a missing one,
        // rather than picking either value.
        if (query.count(key) != 1) throw Refusal{kBadRequest, "Expected one " + key};
        const std::string& value = query.find(key)->second;
        // Cutting the value to `longest` characters changes it only if it was longer.
        if (value.empty() || firstCharacters(value, longest) != value || !isPrintable(value)) {
            throw Refusal{kBadRequest, "Bad " + key};
        }
        return value;
    }

    [[nodiscard]] int number(const std::string& key, int highest) const {
        // Text that is no whole number becomes -1 and fails the same test as a negative one. The
        // range is 0 to `highest`, both included.
        const int value = wholeNumber(text(key)).value_or(-1);
        if (value < 0 || value > highest) throw Refusal{kBadRequest, "Bad " + key};
        return value;
    }

    [[nodiscard]] const std::string& uid() const { return text("uid", kLongestId); }

    /// The old registration form sends a country's name, which stands for no country.
    [[nodiscard]] int country() const {
        // One character other than a sign or digit makes it a name: "12a" gives 0, while "-5" goes
        // on to number() and is refused.
        const bool isName = text("ucountry").find_first_not_of("+-0123456789") != std::string::npos;
        return isName ? 0 : number("ucountry", kHighestCountry);
    }
};

Reply done() {
    return {.body = "OK"};
}

Reply list(const char* key, const Json::array_t& rows) {
    return {.body = Json{{key, rows}}.dump(), .contentType = "application/json; charset=utf-8"};
}

// The rank comes from the caller, since it depends on the other entries and not on this one.
Json scoreRow(const Entry& entry, std::int64_t rank) {
    return {{"id", entry.id},
            {"name", entry.name},
            {"score", entry.score},
            {"uid", entry.uid},
            {"country", entry.country},
            {"level", entry.level},
            {"ubreak", entry.bestBreak},
            {"rank", rank}};
}

Reply addScore(const Call& call) {
    const int score = call.number("uscore", kAnyNumber);
    Entry entry;
    entry.uid = call.uid();
    entry.name = call.text("uname");
    entry.country = call.country();
    entry.score = score;

    const std::string& hash = call.text("hash");
    const std::string expected = submissionHash(entry.name, score, call.secret);
    // CRYPTO_memcmp reads the same length from both, so the sizes must match first. Its time does
    // not depend on where the bytes differ, which a plain comparison would give away.
    if (hash.size() != expected.size() ||
        CRYPTO_memcmp(hash.data(), expected.data(), hash.size()) != 0) {
        throw Refusal{kForbidden, "Wrong hash"};
    }
    // The game makes a new uid for every registration, so a known one comes from someone else.
    if (call.standings.add(entry) == Standings::Registration::Refused)
        throw Refusal{kConflict, "That uid is taken"};
    return done();
}

// The value is already checked, as the callers evaluate number() for this argument; the uid is
// checked here, before Standings is called.
Reply update(const Call& call, Standings::Field field, int value) {
    if (!call.standings.update(call.uid(), field, value))
        throw Refusal{kNotFound, "No such player"};
    return done();
}

Reply scoreUpdate(const Call& call) {
    return update(call, Standings::Field::Score, call.number("uscore", kAnyNumber));
}
Reply levelUpdate(const Call& call) {
    return update(call, Standings::Field::Level, call.number("ulevel", kAnyNumber));
}
Reply breakUpdate(const Call& call) {
    return update(call, Standings::Field::BestBreak, call.number("ubreak", kHighestBreak));
}

/// Succeeds also if the player is gone already: the game repeats a deletion that seemed to fail.
Reply deletePlayer(const Call& call) {
    call.standings.remove(call.uid());
    return done();
}

/// A player who is unknown, or has no id yet, has no row: the game would show a failure as a lost
/// connection.
Reply myRank(const Call& call) {
    Json::array_t rows;
    // Matches only a query made of one empty uid and nothing else. With another key beside it, the
    // empty uid reaches call.uid() and is refused with 400.
    if (call.query == Query{{"uid", ""}}) return list("scores", rows);
    if (const auto standing = call.standings.find(call.uid())) {
        rows.push_back(scoreRow(standing->entry, standing->rank));
        rows.back()["total"] = standing->total;
    }
    return list("scores", rows);
}

Reply rankText(const Call& call) {
    const auto standing = call.standings.find(call.uid());
    // Unlike myRank(), which answers with an empty list, this has only a bare number to give, so
    // an unknown player is a 404.
    if (!standing) throw Refusal{kNotFound, "No such player"};
    return {.body = std::to_string(standing->rank)};
}

Reply page(const Call& call) {
    // The number of entries to skip, not a page number; without it the list starts at the top.
    const int skipped = call.query.contains("pos") ? call.number("pos", kAnyNumber) : 0;
    Json::array_t rows;
    for (const Entry& entry : call.standings.byScore(skipped, kRowsPerPage)) {
        // The size is read before the row is added: with pos=8 the first row gets 8 + 0 + 1 = 9,
        // the next 10.
        rows.push_back(scoreRow(entry, skipped + std::ssize(rows) + 1));
    }
    return list("scores", rows);
}

Reply national(const Call& call) {
    Json::array_t rows;
    for (const Entry& entry :
         call.standings.ofCountry(call.number("ucountry", kHighestCountry), kListLength)) {
        rows.push_back({{"name", entry.name},
                        {"country", entry.country},
                        {"score", entry.score},
                        {"level", entry.level}});
    }
    // A country without players gets the plain text kNoEntries, not JSON with an empty list.
    return rows.empty() ? Reply{.body = std::string(kNoEntries)} : list("national", rows);
}

Reply international(const Call& call) {
    Json::array_t rows;
    for (const CountryTotal& total : call.standings.countries()) {
        rows.push_back(
            {{"players", total.players}, {"points", total.points}, {"country", total.country}});
    }
    return list("international", rows);
}

Reply bestBreaks(const Call& call) {
    Json::array_t rows;
    for (const Entry& entry : call.standings.byBreak(kListLength)) {
        rows.push_back(
            {{"name", entry.name}, {"ubreak", entry.bestBreak}, {"country", entry.country}});
    }
    return list("break", rows);
}

// A path is served when it equals the folder followed directly by the name.
struct Route {
    std::string_view folder;
    std::string_view name;
    Reply (*serve)(const Call&);
};

// The score update is listed under both folders; the other endpoints answer only under
// kServicePath.
constexpr Route kRoutes[] = {
    {kServicePath, "addscore.php", addScore},
    {kServicePath, "scoreupdate.php", scoreUpdate},
    {kServicePath, "levelupdate.php", levelUpdate},
    {kServicePath, "breakupdate.php", breakUpdate},
    {kServicePath, "deleteplayer.php", deletePlayer},
    {kServicePath, "my_rank.php", myRank},
    {kServicePath, "ranking.php", rankText},
    {kServicePath, "next.php", page},
    {kServicePath, "nationaljson.php", national},
    {kServicePath, "internationaljson.php", international},
    {kServicePath, "break.php", bestBreaks},
    {kSecondaryPath, "scoreupdate.php", scoreUpdate},
};

}  // namespace

Reply answer(std::string_view path, const Query& query, Standings& standings,
             std::string_view secret) {
    const auto* route = std::ranges::find_if(kRoutes, [path](const Route& each) {
        // starts_with() has to come first: substr() throws when the folder is longer than the
        // path.
        return path.starts_with(each.folder) && path.substr(each.folder.size()) == each.name;
    });
    if (route == std::end(kRoutes)) return {kNotFound, "No such endpoint"};
    try {
        return route->serve({query, standings, secret});
    } catch (const Refusal& refusal) {
        return {refusal.status, refusal.reason};
    }
}

}  // namespace snooker::leaderboard
