// The booster shop, as the match sees it.
#pragma once

#include "engine/core/world.hpp"
#include "shared/keys.hpp"
#include "shared/scenes.hpp"

#include <algorithm>

namespace snooker {

/// The shop's video button starts game time again, but the player's clocks wait until it is closed.
inline bool isShopOverTable() {
    return engine::isOn(keys::FromIngame) &&
           std::ranges::count(engine::world().loadedScenes(), scenes::BoosterMenuIngame) > 0;
}

}  // namespace snooker
