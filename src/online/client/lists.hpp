// Reading the leaderboard's lists. Nothing that a server sends is trusted.
#pragma once

#include "engine/platform/web.hpp"
#include "shared/game.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snooker::leaderboard {

/// One row of a list, with every value as text.
struct Row {
    std::map<std::string, std::string, std::less<>> values;

    /// Empty for a value that is missing, or neither a text nor a number.
    [[nodiscard]] std::string text(std::string_view key) const;
    /// Nothing unless the value is a whole number.
    [[nodiscard]] std::optional<int> number(std::string_view key) const;
};

using Rows = std::vector<Row>;

/// Whether it is the row of the active profile.
bool isOwn(const Row& row);

/// The array under `key` of a JSON object, or nothing if the body is not that. Lists and texts that
/// are longer than a screen has use for are cut.
std::optional<Rows> parseRows(std::string_view body, std::string_view key);

/// A request for a list, which is given up after ten seconds.
class ListRequest {
public:
    explicit ListRequest(const std::string& url);

    [[nodiscard]] Wait finished() const;
    [[nodiscard]] bool succeeded() const { return request_.succeeded(); }
    [[nodiscard]] const std::string& body() const { return request_.text(); }
    [[nodiscard]] std::optional<Rows> rows(std::string_view key) const {
        return parseRows(body(), key);
    }
    void logFailure(LogLevel level) const;

private:
    WebRequest request_;
    double deadline_;
};

}  // namespace snooker::leaderboard
