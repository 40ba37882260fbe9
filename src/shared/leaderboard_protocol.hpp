// What the game and the leaderboard service agree on.
#pragma once

#include "shared/md5.hpp"

#include <string>
#include <string_view>

namespace snooker::leaderboard {

inline constexpr std::string_view kServicePath = "/leaderboard/snooker/";
inline constexpr std::string_view kSecondaryPath = "/snooker/";
inline constexpr int kRowsPerPage = 8;
/// The body, under status 200, that answers for a country without players.
inline constexpr std::string_view kNoEntries = "404";

namespace setting {
inline constexpr std::string_view Address = "leaderboard.address";
inline constexpr std::string_view SecondaryAddress = "leaderboard.secondaryAddress";
inline constexpr std::string_view Secret = "leaderboard.secret";
inline constexpr std::string_view PingAddress = "leaderboard.pingAddress";
}  // namespace setting

/// Shows that a registration comes from a game that knows the secret.
inline std::string submissionHash(std::string_view name, int score, std::string_view secret) {
    return MD5Test::Md5Sum(std::string(name).append(std::to_string(score)).append(secret));
}

}  // namespace snooker::leaderboard
