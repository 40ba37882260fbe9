/*
 * Looks up an achievement's title in a fixed table kept in the order of the achievement numbers.
 */
#include "shared/achievements.hpp"

#include <array>

namespace snooker {

std::string_view achievementTitle(int number) {
    // Too many titles fail to compile, but a missing one leaves an empty title at the end.
    static constexpr std::array<std::string_view, kAchievementCount> kTitles{
        "Pink Panther",    "Black Label",      "Blue Chip",       "Green Party",
        "Sweet Brown",     "Shades of Yellow", "Double Blast",    "Triple Treat",
        "Power Striker",   "Power Break",      "Free Ball",       "Got Free Ball",
        "5 Star",          "7 Star",           "Blunder",         "Loser",
        "T-Twenty",        "Half Century",     "Diamond Jubilee", "Full Century",
        "50 plus Century", "Double Century",   "147 God",         "All Out",
        "Chalk Out",       "2 Potter",         "4 Potter",        "6 Potter",
        "Underdog",        "Bite Friend",      "Frame All",
    };
    if (number < 1 || number > kAchievementCount) return {};
    // Numbers start at 1 and indexes at 0: 31 reads index 30, "Frame All".
    return kTitles[static_cast<std::size_t>(number - 1)];
}

}  // namespace snooker
