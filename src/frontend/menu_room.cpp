/*
 * Prepares the room when it starts and decides from the stored flags which overlay opens over it.
 * A routine checks the flags in a fixed order and loads one overlay. The music starts separately,
 * from a component on its own object.
 */
#include "frontend/menu_room.hpp"

#include "engine/audio/audio_source.hpp"
#include "shared/pages.hpp"
#include "shared/profile.hpp"
#include "shared/scenes.hpp"

namespace snooker {
namespace {

constexpr float kFirstVisitSeconds = 0.5F;

/// The trial's free aim assists go with it.
void endTrialMatch() {
    store().zero(keys::IsTrialMatch);
    for (int profile = 1; profile <= kProfileCount; ++profile) {
        store().zero(keys::AimAssistValue[profile]);
    }
    // Read by the profile menu, which opens next and then asks for an interstitial.
    store().set(keys::isFromPause, 1);
}

}  // namespace

void LoadMenu::OnAdClick() {
    openPage(pages::PromotedGame);
}

void LoadMenu::onEnable() {
    setTimeScale(1);
}

void LoadMenu::onStart() {
    device().setSleepTimeout(SleepTimeout::SystemSetting);
    TableMat.setMainTexture(TableTex);
    store().set(keys::CurrentTable, 1);
    startRoutine(openFirstOverlay());
}

// The first flag that is on wins, so a trial match goes before a tournament, and a tournament
// before a challenge.
Routine LoadMenu::openFirstOverlay() {
    if (isOn(keys::IsTrialMatch)) {
        endTrialMatch();
        loadSceneAdditive(scenes::ProfileMenu);
    } else if (isOn(keys::FromTournament)) {
        co_await nextFrame();
        loadSceneAdditive(scenes::TournamentMenu);
    } else if (isOn(keys::FromChallenge)) {
        loadSceneAdditive(scenes::ChallengeMenu);
        // Left on, it would open the challenge menu again at the next start of the room.
        store().zero(keys::FromChallenge);
    } else if (!isOn(keys::IsStart)) {
        co_await seconds(kFirstVisitSeconds);
        loadSceneAdditive(scenes::ProfileMenu);
        store().set(keys::IsStart, 1);
    } else {
        co_await nextFrame();
        loadSceneAdditive(scenes::MainMenu);
    }
}

void SoundScript::onStart() {
    if (isOn(keys::myMusic)) object().get<AudioSource>().play();
}

}  // namespace snooker
