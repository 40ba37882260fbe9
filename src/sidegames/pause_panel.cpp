/*
 * Shows and flips the stored vibration and torch switches, and closes the panel or restarts the
 * scene after a short delay.
 */
#include "sidegames/pause_panel.hpp"

namespace snooker {
namespace {
constexpr float kResponseSeconds = 0.3F;
}

void GamePause::PlayerGameSetting() {
    // The switches are stored inverted: a stored 0 means on, so the on-picture shows when isOn is
    // false.
    vibrationOn->setActive(!isOn(keys::Vibration));
    vibrationOff->setActive(isOn(keys::Vibration));
    FlashLightOn->setActive(!isOn(keys::FlashLight));
    FlashLightOff->setActive(isOn(keys::FlashLight));
}

void GamePause::flip(const IntKey& feature, int state, Ref<Object> from, Ref<Object> to) {
    store().set(feature, state);
    // The callback owns both references, as it runs after flip has returned.
    after(kResponseSeconds, [from = std::move(from), to = std::move(to)] {
        from->setActive(false);
        to->setActive(true);
    });
}

void GamePause::OnBackClick() {
    after(kResponseSeconds, [this] { object().setActive(false); });
}

void GamePause::OnClickReStart() {
    after(kResponseSeconds, [this] {
        object().setActive(false);
        revolver::reloadSceneOf(*this);
    });
}

}  // namespace snooker
