// The leaderboard's endpoints: what each checks, does and answers.
#pragma once

#include "leaderboard_service/standings.hpp"

#include <map>
#include <string>
#include <string_view>

namespace snooker::leaderboard {

/// A request's keys and values, unescaped.
using Query = std::multimap<std::string, std::string>;

struct Reply {
    int status = 200;
    std::string body;
    const char* contentType = "text/plain; charset=utf-8";
};

/// Answers 400 to a value that is missing or out of bounds, 403 to a wrong hash, and 404 to an
/// unknown path or player.
Reply answer(std::string_view path, const Query& query, Standings& standings,
             std::string_view secret);

}  // namespace snooker::leaderboard
