// The revolver game's stored choices, brought into range, and the ways from scene to scene.
#pragma once

#include "shared/game.hpp"
#include "shared/keys.hpp"
#include "shared/scenes.hpp"

namespace snooker::revolver {

inline constexpr int kChambers = 6;
inline constexpr int kLevels = 5;
inline constexpr int kGuns = 3;

/// The values of the stored `GameMode`.
enum Mode { NoMode, Challenge, Endless, Rapid };

/// 1 to kLevels; also the number of bullets to load.
inline int level() {
    return std::clamp(store().get(keys::DWL_LevelNo), 1, kLevels);
}

/// 1 to kGuns.
inline int gun() {
    const int stored = store().get(keys::GunSelect);
    return stored >= 1 && stored <= kGuns ? stored : 1;
}

inline void reloadSceneOf(const Component& component) {
    loadScene(component.object().scene().name());
}

inline void quitToMenu() {
    store().set(keys::TwoRandomAds, 1);
    loadScene(scenes::MainMenu);
}

}  // namespace snooker::revolver
