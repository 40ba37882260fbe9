// The leaderboard overlay.
#pragma once

#include "shared/game.hpp"

namespace snooker {

void buildLeaderBoard(Scene& scene);

}  // namespace snooker
