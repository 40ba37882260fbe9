/*
 * Keeps both switches in the store and redraws the buttons from it after a change, so what is
 * shown is what is stored. A change of the music also reaches its AudioSource at once.
 */
#include "frontend/options_menu.hpp"

#include "engine/audio/audio_source.hpp"
#include "frontend/menu_room.hpp"

namespace snooker {
namespace {

void setMusic(bool on) {
    store().set(keys::myMusic, on);
    const Object* player = findObject(kMusicObject);
    // Without the music's object the setting is only stored.
    if (player == nullptr) return;
    auto& aud = player->get<AudioSource>();
    if (!on) {
        aud.stop();
    } else if (!aud.isLooping()) {
        aud.play();
    }
}

}  // namespace

void OptionsMenuUIController::OnResetClick() {
    switchSound(true);
    // Not switchMusic(), which would click a second time.
    setMusic(true);
    showSwitches();
}

void OptionsMenuUIController::switchSound(bool on) {
    // Comes before the new value is stored, so switching the sounds off is still heard.
    click();
    store().set(keys::mySound, on);
    showSwitches();
}

void OptionsMenuUIController::switchMusic(bool on) {
    click();
    setMusic(on);
    showSwitches();
}

void OptionsMenuUIController::showSwitches() {
    SoundUp->setActive(isOn(keys::mySound));
    SoundDown->setActive(!isOn(keys::mySound));
    MusicUp->setActive(isOn(keys::myMusic));
    MusicDown->setActive(!isOn(keys::myMusic));
}

}  // namespace snooker
