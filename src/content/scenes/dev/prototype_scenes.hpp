// Development scenes for the prototypes of aiming and of the computer opponent.
#pragma once

#include "shared/game.hpp"

namespace snooker {

void addPrototypeScenes(SceneList& list);

}  // namespace snooker
