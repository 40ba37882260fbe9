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

    void OnVibrateClick() { flip(keys::Vibration, kOff, vibrationOn, vibrationOff); }
    void OffVibrateClick() { flip(keys::Vibration, kOn, vibrationOff, vibrationOn); }
    void OnflashLightClick() { flip(keys::FlashLight, kOff, FlashLightOn, FlashLightOff); }
    void OffFlashLightClick() { flip(keys::FlashLight, kOn, FlashLightOff, FlashLightOn); }

    void OnBackClick();
    void OnClickReStart();
    void OnQuitClick() { revolver::quitToMenu(); }

    /// At each showing, since hiding the panel ends a change of pictures that is still to come.
    void onEnable() override { PlayerGameSetting(); }

private:
    static constexpr int kOn = 0;
    static constexpr int kOff = 1;

    void PlayerGameSetting();
    /// Stores the state at once, and a moment later shows `to` in place of `from`.
    void flip(const IntKey& feature, int state, Ref<Object> from, Ref<Object> to);
};

}  // namespace snooker
