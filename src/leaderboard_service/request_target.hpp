// The path and the query of a request's target, such as "/a/next.php?pos=8".
#pragma once

#include "leaderboard_service/endpoints.hpp"

#include <string>
#include <string_view>

namespace snooker::leaderboard {

struct Target {
    std::string path;
    Query query;
};

/// Unescapes "%xx" everywhere, and "+" as a space in the query. A "%" without two hexadecimal
/// digits behind it stands for itself.
Target parseTarget(std::string_view target);

}  // namespace snooker::leaderboard
