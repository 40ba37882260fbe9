/*
 * Clears the ticks, then shows and counts the earned achievements in one pass, so the tally
 * matches the ticks.
 */
#include "modes/missions_menu.hpp"

#include "shared/achievements.hpp"

namespace snooker {

void MissionMenuUIController::onCreate() {
    for (const Ref<Object>& tick : TickObject) tick->setActive(false);
    int earned = 0;
    for (int number = 1; number <= kAchievementCount; ++number) {
        if (!hasAchievement(number)) continue;
        UnlockAchievement(number);
        ++earned;
    }
    tally->text = fmt::format("{} of {}", earned, kAchievementCount);
}

void MissionMenuUIController::UnlockAchievement(int number) {
    // Achievement 1 is at index 0; at() throws if there is no such tick.
    TickObject.at(static_cast<std::size_t>(number - 1))->setActive(true);
}

}  // namespace snooker
