/*
 * Waits out the splash, and counts frames before it sends the player to the scene of the chosen
 * mode.
 */
#include "sidegames/revolver_loading.hpp"

#include "sidegames/revolver_choices.hpp"

namespace snooker {
namespace {
constexpr float kSplashSeconds = 1;
}

void MP_Preload::onStart() {
    after(kSplashSeconds, [] { loadScene(scenes::MainMenu); });
}

void LoadingText::onFrame() {
    LoadingNumber->text = std::to_string(++loadingcount);
    // Testing for equality lets the load run only once, even if more frames follow before the
    // scene changes.
    if (loadingcount != kFrames) return;

    switch (store().get(keys::GameMode)) {
        case revolver::NoMode: loadScene(scenes::MainMenu); break;
        case revolver::Challenge:
            store().set(keys::DWL_LevelNo, 1);
            loadScene(scenes::Dustwheel);
            break;
        case revolver::Endless:
            store().set(keys::IsArcadeFirst, 0);
            loadScene(scenes::RiriviVizeZor);
            break;
        case revolver::Rapid: loadScene(scenes::MultiplayerWiFiMode); break;
        default: break;
    }
    // Cleared only after the switch has read it; a later pass without a new choice then leads to
    // the main menu.
    store().set(keys::GameMode, revolver::NoMode);
}

}  // namespace snooker
