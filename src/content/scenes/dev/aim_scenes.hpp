// Development scenes for the aiming components that a match does not use.
#pragma once

#include "shared/game.hpp"

namespace snooker {

void addAimScenes(SceneList& list);

}  // namespace snooker
