/*
 * Brings the game from launch to its menu, and from there into a match. The stored defaults,
 * launch flags and any unfinished profile are dealt with before the opening pictures start. After
 * them comes a loading scene, whose loader picks the next scene with `chooseScene`, loads it in
 * the background and moves the bar.
 */
#include "frontend/startup.hpp"

#include "engine/platform/input.hpp"
#include "frontend/stored_defaults.hpp"
#include "shared/match_mode.hpp"
#include "shared/profile.hpp"
#include "shared/scenes.hpp"

namespace snooker {
namespace {

constexpr float kLicenseSeconds = 1.5F;
constexpr float kSplashSeconds = 2;
constexpr float kLoaderPause = 0.1F;

}  // namespace

void PreloadScript::onStart() {
    input().multiTouch = false;
    writeFirstRunDefaults();
    clearLaunchFlags();
    endUnfinishedProfile();
    startRoutine(showPictures());
}

Routine PreloadScript::showPictures() {
    co_await seconds(kLicenseSeconds);
    License->setActive(false);
    Splash->setActive(true);
    co_await seconds(kSplashSeconds);
    loadScene(scenes::index::MenuLoading);
}

void SceneLoader::onStart() {
    // `load` goes on after the new scene has come in, so its object must outlive the old one and
    // destroy itself at the end.
    object().keepAcrossLoads();
    startRoutine(load());
}

// In real time, since the scene that comes in may pause the game at once.
Routine SceneLoader::load() {
    co_await realSeconds(kLoaderPause);
    const auto loading = loadSceneInBackground(chooseScene());
    while (!loading->isDone) {
        LoadingBg->setValue(loading->progress);
        co_await nextFrame();
    }
    // The loop ends without showing the last progress, so the bar is filled here.
    LoadingBg->setValue(1);
    co_await realSeconds(kLoaderPause);
    object().destroy();
}

SceneId MenuLoading::chooseScene() {
    return scenes::MenuRoom;
}

SceneId IngameLoading::chooseScene() {
    store().zero(keys::isAchShown[activeProfile()]);
    // Practice is tested first, then a challenge, so the early removal below applies to neither.
    if (isOn(keys::Practice)) return scenes::PracticeMode;
    if (isChallengeMatch()) return scenes::index::ChallengeTable;
    // A quick game's screen does not wait for the load.
    if (isOn(keys::OnlineMP)) after(kLoaderPause, [this] { object().destroy(); });
    return scenes::index::GamePlay;
}

}  // namespace snooker
