// The leaderboard's overlay, and the development scenes of the online components.
#pragma once

#include "shared/game.hpp"

namespace snooker {

void addOnlineScenes(SceneList& list);

}  // namespace snooker
