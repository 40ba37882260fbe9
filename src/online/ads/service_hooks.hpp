// Small components on a scene's service objects.
#pragma once

#include "engine/services/analytics.hpp"
#include "shared/game.hpp"

#include <map>
#include <string>
#include <string_view>

namespace snooker {

/// Reports the start of its scene.
class AnalyticsHook : public Component {
public:
    Ref<AnalyticsTracker> analyticsTracker;

    void onStart() override;
};

/// Turns any tap into a return to the menu room.
class TapToMenuRoom : public Component {
public:
    Routine ReturnToMenuRoom(float delay);
    /// There are no other apps to show, but the message needs a receiver.
    void ShowMoreApps() {}

    [[nodiscard]] const MessageTable& messages() const override;

private:
    void onFrame() override;
};

class TestPushNotification : public Component {
public:
    using Data = std::map<std::string, std::string>;

    static void HandleNotification(std::string_view message, const Data& /*additionalData*/,
                                   bool /*isActive*/) {
        logInfo("{}", message);
    }
};

}  // namespace snooker
