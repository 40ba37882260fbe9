// The pause panel of both revolver modes. The game goes on under it.
#pragma once

#include "sidegames/revolver_choices.hpp"

namespace snooker {

class GamePause : public Component {
public:
    // The on-picture shows while the feature is on, and a tap on it switches the feature off.
    Ref<Object> vibrationOn;
    Ref<Object> vibrationOff;
    Ref<Object> FlashLightOn;
    Ref<Object> FlashLightOff;

    void OnVibrateClick() { flip(keys::Vibration, kOff); }
    void OffVibrateClick() { flip(keys::Vibration, kOn); }
    void OnflashLightClick() { flip(keys::FlashLight, kOff); }
    void OffFlashLightClick() { flip(keys::FlashLight, kOn); }

    void OnBackClick();
    void OnClickReStart();
    void OnQuitClick() { revolver::quitToMenu(); }

    void onEnable() override { PlayerGameSetting(); }

private:
    static constexpr int kOn = 0;
    static constexpr int kOff = 1;

    void PlayerGameSetting();
    void flip(const IntKey& feature, int state);
};

}  // namespace snooker
