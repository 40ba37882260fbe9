/*
 * Turns a server's reply into rows of text, within limits on rows, characters and waiting time. A
 * caller makes a ListRequest, awaits finished, checks succeeded and then reads rows.
 */
#include "online/client/lists.hpp"

#include "shared/keys.hpp"
#include "shared/text.hpp"

#include <nlohmann/json.hpp>

namespace snooker::leaderboard {

namespace {

using Json = nlohmann::json;

constexpr float kPatienceSeconds = 10;
constexpr std::size_t kMostRows = 300;
constexpr std::size_t kMostCharacters = 80;

// A number keeps its JSON spelling, so 12 becomes "12". A boolean, null, array or object becomes
// an empty text.
std::string textOf(const Json& value) {
    if (value.is_number()) return value.dump();
    if (!value.is_string()) return {};
    return oneLine(value.get_ref<const std::string&>(), kMostCharacters);
}

}  // namespace

std::string Row::text(std::string_view key) const {
    const auto found = values.find(key);
    return found != values.end() ? found->second : "";
}

std::optional<int> Row::number(std::string_view key) const {
    return wholeNumber(text(key));
}

// Without the check for an empty id, a player who has none would own every row that lacks a uid.
bool isOwn(const Row& row) {
    const std::string id = store().get(keys::ID);
    return !id.empty() && row.text("uid") == id;
}

std::optional<Rows> parseRows(std::string_view body, std::string_view key) {
    // Parsing and destroying a document do not recurse; copying or dumping a nested one would.
    const Json reply = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    // A body that fails to parse, or is not an object, also ends up here, as find then returns
    // end().
    const auto list = reply.find(key);
    if (list == reply.end() || !list->is_array()) return std::nullopt;

    Rows rows;
    for (const Json& fields : *list) {
        // The first element that is not an object ends the list, but the rows before it are kept.
        if (!fields.is_object() || rows.size() == kMostRows) break;
        Row& row = rows.emplace_back();
        for (const auto& [name, value] : fields.items()) row.values[name] = textOf(value);
    }
    return rows;
}

ListRequest::ListRequest(const std::string& url)
    : request_(web().get(url, kPatienceSeconds + 1)),
      deadline_(gameClock().time() + kPatienceSeconds) {}

Wait ListRequest::finished() const {
    // The wait holds its own copies, so it does not depend on this object staying alive.
    return until([request = request_, deadline = deadline_] {
        return request.isDone() || gameClock().time() >= deadline;
    });
}

void ListRequest::logFailure(LogLevel level) const {
    writeLog(level, "Fail Whale!\n" + (request_.isDone() ? request_.error() : "No reply in time"));
}

}  // namespace snooker::leaderboard
