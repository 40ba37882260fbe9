// The development scene in which the pocket finder turns the cue.
#pragma once

#include "shared/game.hpp"

namespace snooker {

void addPocketFinderScene(SceneList& list);

}  // namespace snooker
