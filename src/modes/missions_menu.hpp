// The list of achievements, with a tick on each that the active profile has earned.
#pragma once

#include "engine/ui/text.hpp"
#include "frontend/menu_overlay.hpp"

#include <vector>

namespace snooker {

class MissionMenuUIController : public MenuOverlay {
public:
    std::vector<Ref<Object>> TickObject;  ///< Achievement n is at n - 1.
    Ref<Text> tally;

    /// Shows its tick.
    void UnlockAchievement(int number);
    void OnBackClick() { leaveBack(); }

    void onCreate() override;
};

}  // namespace snooker
