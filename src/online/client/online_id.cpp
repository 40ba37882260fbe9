/*
 * Makes online ids and stores them, under ID for the requests and under the active profile's own
 * key for a later return to it.
 */
#include "online/client/online_id.hpp"

#include "engine/core/random.hpp"
#include "shared/game.hpp"
#include "shared/profile.hpp"
#include "shared/text.hpp"

namespace snooker::leaderboard {

// The numbers are not padded. The name Anna at time 29055, with the clock at 1.5 and 10 drawn,
// gives An, FF (29055 - 28800 = 255), 16E360 (1500000) and A, thus AnFF16E360A.
std::string formatOnlineId(std::string_view name, Timestamp now, float gameSeconds, int drawn) {
    constexpr Timestamp kEpoch = 8 * 3600;  // 1970-01-01 08:00:00 UTC
    const auto seconds = static_cast<std::uint32_t>(now - kEpoch);
    const auto microseconds = static_cast<std::uint32_t>(std::llrint(gameSeconds * 1e6F));
    return fmt::format("{}{:X}{:X}{:X}", firstCharacters(name, 2), seconds, microseconds, drawn);
}

std::string newOnlineId(std::string_view name) {
    std::string id = formatOnlineId(name, calendar().now(), static_cast<float>(gameClock().time()),
                                    rng().integer(0, 999'999'999));
    store().set(keys::ID, id);
    store().save();
    return id;
}

std::string newProfileOnlineId(std::string_view name) {
    std::string id = newOnlineId(name);
    // Choosing a profile copies this key to ID, so without it the profile would lose its entry.
    if (activeProfile() > 0) store().set(keys::ID[activeProfile()], id);
    return id;
}

}  // namespace snooker::leaderboard
