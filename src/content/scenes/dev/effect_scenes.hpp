// The development scenes that show the visual effects.
#pragma once

#include "shared/game.hpp"

namespace snooker {

void addEffectScenes(SceneList& list);

}  // namespace snooker
