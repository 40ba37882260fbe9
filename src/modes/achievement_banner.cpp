/*
 * Runs the banner as one routine: each wait starts with its clip, so kShownSeconds includes the
 * drop, and deactivating within the rise would cut it off.
 */
#include "modes/achievement_banner.hpp"

#include "engine/ui/animator.hpp"

namespace snooker {
namespace {

constexpr float kShownSeconds = 3;
constexpr float kLeavingSeconds = 1.5F;

}  // namespace

Routine AchBehaviour::showBanner() {
    object().get<Animator>().play(kDownClip);
    co_await seconds(kShownSeconds);
    object().get<Animator>().play(kUpClip);
    co_await seconds(kLeavingSeconds);
    object().setActive(false);
}

}  // namespace snooker
