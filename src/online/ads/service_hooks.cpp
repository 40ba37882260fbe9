/*
 * Reports analytics when one scene starts, and in another leaves for the menu room half a second
 * after a pointer press.
 */
#include "online/ads/service_hooks.hpp"

#include "engine/platform/input.hpp"
#include "shared/ad_messages.hpp"
#include "shared/scenes.hpp"

namespace snooker {

void AnalyticsHook::onStart() {
    analyticsTracker->logScreen("Main Menu");
    analyticsTracker->logTiming("First load");
}

void TapToMenuRoom::onFrame() {
    constexpr float kDelaySeconds = 0.5F;
    // Only the frame in which a press begins counts, so holding the pointer down starts nothing
    // more.
    if (input().pointer().began) startRoutine(ReturnToMenuRoom(kDelaySeconds));
}

Routine TapToMenuRoom::ReturnToMenuRoom(float delay) {
    co_await seconds(delay);
    loadScene(scenes::MenuRoom);
}

const MessageTable& TapToMenuRoom::messages() const {
    static const MessageTable table{{ad_messages::ShowMoreApps, &TapToMenuRoom::ShowMoreApps}};
    return table;
}

}  // namespace snooker
