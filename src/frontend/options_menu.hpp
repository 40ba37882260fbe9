// The options: one switch for the sounds and one for the music.
#pragma once

#include "frontend/menu_overlay.hpp"

namespace snooker {

/// A switch is two buttons, of which the one for its state is shown. The handlers are named for the
/// state that was pressed, so OnSoundOnClick switches the sound off.
class OptionsMenuUIController : public MenuOverlay {
public:
    Ref<Object> SoundUp;
    Ref<Object> SoundDown;
    Ref<Object> MusicUp;
    Ref<Object> MusicDown;

    void OnSoundOnClick() { switchSound(false); }
    void OnSoundOffClick() { switchSound(true); }
    void OnMusicOnClick() { switchMusic(false); }
    void OnMusicOffClick() { switchMusic(true); }
    /// Switches both on.
    void OnResetClick();
    void OnBackClick() { leaveTo(scenes::MainMenu); }

    void onStart() override { showSwitches(); }

private:
    void switchSound(bool on);
    void switchMusic(bool on);
    void showSwitches();
};

}  // namespace snooker
