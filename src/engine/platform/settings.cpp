/*
 * Loads settings from JSON into a map of functions, keyed by dotted path. readSettings() flattens
 * a file into paths and texts; the constructor applies the asset first and the override file
 * second, so the later value wins. text() calls the stored function at each read, which lets fixed
 * and on-demand values share one map.
 */
#include "engine/platform/settings.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/files.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, std::string, std::less<>>;

// Keeps the message to one line: a newline inside a key becomes a space. The byte is unsigned so
// that UTF-8 bytes above 127 are not taken for control characters.
[[noreturn]] void reject(const std::string& file, std::string reason) {
    // The reason may quote a key, which can hold any character.
    std::ranges::replace_if(
        reason, [](unsigned char byte) { return byte < ' '; }, ' ');
    throw std::runtime_error(fmt::format("the services file {} {}", file, reason));
}

Json parse(const std::string& file) {
    const std::optional<std::string> text = readFile(file);
    if (!text) reject(file, "cannot be read");
    try {
        return Json::parse(*text);
    } catch (const Json::parse_error& error) {
        // Not the parser's own message: that quotes the text, which may be the secret.
        reject(file, fmt::format("is not valid JSON (at byte {})", error.byte));
    } catch (const Json::exception&) {
        reject(file, "is not valid JSON");
    }
}

/// A file is an object of groups, and a group an object of texts.
Values readSettings(const std::string& file) {
    const Json groups = parse(file);
    if (!groups.is_object()) reject(file, "is not a JSON object");
    Values values;
    const auto take = [&](const std::string& path, const Json& value) {
        // null counts as the empty text. Numbers and booleans are refused, so a number has to be
        // written in quotes.
        if (!value.is_string() && !value.is_null()) reject(file, "needs a text for " + path);
        values[path] = value.is_null() ? "" : value.get<std::string>();
    };
    for (const auto& [group, members] : groups.items()) {
        if (members.is_object()) {
            // A member "address" of the group "leaderboard" becomes leaderboard.address, the same
            // path that the flat spelling gives.
            for (const auto& [name, value] : members.items()) take(group + '.' + name, value);
        } else if (group.find('.') != std::string::npos) {
            take(group, members);  // A setting under its whole path.
        } else {
            reject(file, "needs an object for " + group);
        }
    }
    return values;
}

}  // namespace

Settings::Settings(const std::string& overrideFile) {
    for (const auto& [path, value] : readSettings(assetPath("services.json"))) set(path, value);
    if (overrideFile.empty()) return;
    for (const auto& [path, value] : readSettings(overrideFile)) {
        // Only a warning: the unknown path is still set.
        if (!values_.contains(path)) logWarning("{}: there is no setting {}", overrideFile, path);
        set(path, value);
    }
}

std::string Settings::text(std::string_view path) const {
    const auto found = values_.find(path);
    return found != values_.end() ? found->second() : "";
}

void Settings::set(std::string_view path, std::string value) {
    // The function owns the text, so it outlives the caller's string.
    setOnDemand(path, [fixed = std::move(value)] { return fixed; });
}

void Settings::setOnDemand(std::string_view path, std::function<std::string()> source) {
    values_[std::string(path)] = std::move(source);
}

}  // namespace engine
