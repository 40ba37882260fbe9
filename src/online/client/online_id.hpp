// The online id: the name of a player's leaderboard entry, made on the device.
#pragma once

#include "engine/platform/calendar.hpp"

#include <string>
#include <string_view>

namespace snooker::leaderboard {

/// Two characters of the name, then the time, the game clock in microseconds and a drawn number in
/// hexadecimal. Each number wraps at 32 bits, so an id never has more than 26 characters.
std::string formatOnlineId(std::string_view name, engine::Timestamp now, float gameSeconds,
                           int drawn);

/// Makes an id, and saves it as the one that the requests name from now on.
std::string newOnlineId(std::string_view name);
/// The same, and keeps it as the active profile's, which choosing the profile brings back.
std::string newProfileOnlineId(std::string_view name);

}  // namespace snooker::leaderboard
