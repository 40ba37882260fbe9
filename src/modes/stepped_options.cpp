/*
 * Steps the selectors on screen and writes their choices to the store when the match starts.
 */
#include "modes/stepped_options.hpp"

namespace snooker {

void MultiplayerOptions::Selector::step(int by) {
    const int last = static_cast<int>(values.size()) - 1;
    // Stops at the ends: with five values, a step up from index 4 stays at 4.
    index = std::clamp(index + by, 0, last);
    int each = 0;
    for (const Ref<Object>& value : values) value->setActive(each++ == index);
    down->setActive(index > 0);
    up->setActive(index < last);
}

void MultiplayerOptions::onCreate() {
    // A step of 0 keeps the index but brings values and arrows in line with it.
    for (Selector* selector : {&difficulty, &frames, &cloth, &aim, &chalk}) selector->step(0);
}

void MultiplayerOptions::OnSinglePlayerPress() {
    store().zero(keys::MYSCORE, keys::AISCORE, keys::PLAYED_FRAME, keys::CURRENT_BALLTYPE);
    // Stored as a count, not an index: index 2 gives 10 frames.
    store().set(keys::CURRENT_FRAME, kFrameCounts.at(static_cast<std::size_t>(frames.index)));
    store().set(keys::CURRENT_DIFFICULTY, difficulty.index);
    store().set(keys::CURRENT_CLOTH_TYPE, cloth.index);
    store().set(keys::CURRENT_AIM_ASSIST_TYPE, aim.index);
    store().set(keys::CURRENT_AUTO_CHALK_TYPE, chalk.index);
    startMatch();
}

}  // namespace snooker
