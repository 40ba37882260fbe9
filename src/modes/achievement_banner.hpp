// The banner that drops in when an achievement is earned.
#pragma once

#include "shared/game.hpp"

namespace snooker {

/// Each time it is enabled it plays these clips of its object's Animator, then deactivates it.
class AchBehaviour : public Component {
public:
    static constexpr const char* kDownClip = "achanimdown";
    static constexpr const char* kUpClip = "achanimup";

    void onEnable() override { startRoutine(showBanner()); }

private:
    Routine showBanner();
};

}  // namespace snooker
